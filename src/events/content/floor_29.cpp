// The table of floor 29's events (ids 2900..2999): it includes the tables of the families of
// fathoms 26 to 30, each held in the family's own file (the chests with those of 21 to 29).
#include "events/content/fathoms26_30.h"
#include "events/frame/floor_rows.h"

namespace {

constexpr const FloorRows* kIncludes[] = {&kArrivalRows26[3], &kPassageRows26[3], &kSlideRows26[3],
                                          &kRecruitRows26[3], &kGateRows26[3],    &kFinaleRows26[3], &kChestRows21[8]};

}  // namespace

const FloorRows kFloorRows29 = {.includes = kIncludes};
