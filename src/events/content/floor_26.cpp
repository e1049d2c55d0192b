// The table of floor 26's events (ids 2600..2699): it includes the tables of the families of
// fathoms 26 to 30, each held in the family's own file (the chests with those of 21 to 29).
#include "events/content/fathoms26_30.h"
#include "events/frame/floor_rows.h"

namespace {

constexpr const FloorRows* kIncludes[] = {&kArrivalRows26[0], &kPassageRows26[0], &kSlideRows26[0],
                                          &kRecruitRows26[0], &kGateRows26[0],    &kFinaleRows26[0], &kChestRows21[5]};

}  // namespace

const FloorRows kFloorRows26 = {.includes = kIncludes};
