// The table of floor 21's events (ids 2100..2199): it includes the tables of the families of
// fathoms 21 to 25, each held in the family's own file.
#include "events/content/fathoms21_25.h"
#include "events/frame/floor_rows.h"

namespace {

constexpr const FloorRows* kIncludes[] = {&kArrivalRows21[0], &kPassageRows21[0], &kRecruitRows21[0],
                                          &kGateRows21[0],    &kTalkRows21[0],    &kCrystalRows21[0],
                                          &kChestRows21[0]};

}  // namespace

const FloorRows kFloorRows21 = {.includes = kIncludes};
