// The table of floor 30's events (ids 3000..3099): it includes the tables of the families of
// fathoms 26 to 30, each held in the family's own file (the chests with those of 21 to 29).
#include "events/content/fathoms26_30.h"
#include "events/frame/floor_rows.h"

namespace {

constexpr const FloorRows* kIncludes[] = {&kArrivalRows26[4], &kPassageRows26[4], &kSlideRows26[4],
                                          &kRecruitRows26[4], &kGateRows26[4],    &kFinaleRows26[4]};

}  // namespace

const FloorRows kFloorRows30 = {.includes = kIncludes};
