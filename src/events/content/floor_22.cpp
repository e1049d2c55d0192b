// The table of floor 22's events (ids 2200..2299): it includes the tables of the families of
// fathoms 21 to 25, each held in the family's own file.
#include "events/content/fathoms21_25.h"
#include "events/frame/floor_rows.h"

namespace {

constexpr const FloorRows* kIncludes[] = {&kArrivalRows21[1], &kPassageRows21[1], &kRecruitRows21[1],
                                          &kGateRows21[1],    &kTalkRows21[1],    &kCrystalRows21[1],
                                          &kChestRows21[1]};

}  // namespace

const FloorRows kFloorRows22 = {.includes = kIncludes};
