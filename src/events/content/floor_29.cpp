// The table of floor 29's events (ids 2900..2999): each id a row of its family, or its own class;
// the chests are held with those of fathoms 21 to 29.
#include "events/content/fathoms21_25.h"
#include "events/frame/floor_rows.h"

namespace {

constexpr const FloorRows* kIncludes[] = {&kChestRows21[8]};

}  // namespace

const FloorRows kFloorRows29 = {.includes = kIncludes};
