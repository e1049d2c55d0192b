// The table of floor 24's events (ids 2400..2499): it includes the tables of the families of
// fathoms 21 to 25, each held in the family's own file.
#include "events/content/fathoms21_25.h"
#include "events/frame/floor_rows.h"

namespace {

constexpr const FloorRows* kIncludes[] = {&kArrivalRows21[3], &kPassageRows21[3], &kRecruitRows21[3],
                                          &kGateRows21[3],    &kTalkRows21[3],    &kCrystalRows21[3],
                                          &kChestRows21[3]};

}  // namespace

const FloorRows kFloorRows24 = {.includes = kIncludes};
