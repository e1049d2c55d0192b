// The table of floor 28's events (ids 2800..2899): each id a row of its family, or its own class;
// the chests are held with those of fathoms 21 to 29.
#include "events/content/fathoms21_25.h"
#include "events/frame/floor_rows.h"

namespace {

constexpr const FloorRows* kIncludes[] = {&kChestRows21[7]};

}  // namespace

const FloorRows kFloorRows28 = {.includes = kIncludes};
