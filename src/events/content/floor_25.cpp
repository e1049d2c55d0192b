// The table of floor 25's events (ids 2500..2599): it includes the tables of the families of
// fathoms 21 to 25, each held in the family's own file.
#include "events/content/fathoms21_25.h"
#include "events/frame/floor_rows.h"

namespace {

constexpr const FloorRows* kIncludes[] = {&kArrivalRows21[4], &kPassageRows21[4], &kRecruitRows21[4],
                                          &kGateRows21[4],    &kTalkRows21[4],    &kCrystalRows21[4],
                                          &kChestRows21[4]};

}  // namespace

const FloorRows kFloorRows25 = {.includes = kIncludes};
