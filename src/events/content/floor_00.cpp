// The table of the town's events (ids 0..99).
#include "events/content/town_events.h"
#include "events/frame/floor_rows.h"

namespace {

constexpr EventMaker kTownScenes[] = {
    {0, MakeOwn<CEvent0>}, {1, MakeOwn<CEvent1>}, {2, MakeOwn<CEvent2>}, {3, MakeOwn<CEvent3>},
    {5, MakeOwn<CEvent5>}, {6, MakeOwn<CEvent6>}, {7, MakeOwn<CEvent7>},
};

}  // namespace

const FloorRows kFloorRows00 = {.own = kTownScenes};
