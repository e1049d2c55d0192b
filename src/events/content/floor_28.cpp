// The table of floor 28's events (ids 2800..2899): it includes the tables of the families of
// fathoms 26 to 30, each held in the family's own file (the chests with those of 21 to 29).
#include "events/content/fathoms26_30.h"
#include "events/frame/floor_rows.h"

namespace {

constexpr const FloorRows* kIncludes[] = {&kArrivalRows26[2], &kPassageRows26[2], &kSlideRows26[2],
                                          &kRecruitRows26[2], &kGateRows26[2],    &kFinaleRows26[2], &kChestRows21[7]};

}  // namespace

const FloorRows kFloorRows28 = {.includes = kIncludes};
