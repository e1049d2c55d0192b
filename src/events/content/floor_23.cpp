// The table of floor 23's events (ids 2300..2399): it includes the tables of the families of
// fathoms 21 to 25, each held in the family's own file.
#include "events/content/fathoms21_25.h"
#include "events/frame/floor_rows.h"

namespace {

constexpr const FloorRows* kIncludes[] = {&kArrivalRows21[2], &kPassageRows21[2], &kRecruitRows21[2],
                                          &kGateRows21[2],    &kTalkRows21[2],    &kCrystalRows21[2],
                                          &kChestRows21[2]};

}  // namespace

const FloorRows kFloorRows23 = {.includes = kIncludes};
