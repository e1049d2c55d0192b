// The table of floor 26's events (ids 2600..2699): each id a row of its family, or its own class;
// the chests are held with those of fathoms 21 to 29.
#include "events/content/fathoms21_25.h"
#include "events/frame/floor_rows.h"

namespace {

constexpr const FloorRows* kIncludes[] = {&kChestRows21[5]};

}  // namespace

const FloorRows kFloorRows26 = {.includes = kIncludes};
