// The table of floor 27's events (ids 2700..2799): it includes the tables of the families of
// fathoms 26 to 30, each held in the family's own file (the chests with those of 21 to 29).
#include "events/content/fathoms26_30.h"
#include "events/frame/floor_rows.h"

namespace {

constexpr const FloorRows* kIncludes[] = {&kArrivalRows26[1], &kPassageRows26[1], &kSlideRows26[1],
                                          &kRecruitRows26[1], &kGateRows26[1],    &kFinaleRows26[1], &kChestRows21[6]};

}  // namespace

const FloorRows kFloorRows27 = {.includes = kIncludes};
