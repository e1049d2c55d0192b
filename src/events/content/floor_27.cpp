// The table of floor 27's events (ids 2700..2799): each id a row of its family, or its own class;
// the chests are held with those of fathoms 21 to 29.
#include "events/content/fathoms21_25.h"
#include "events/frame/floor_rows.h"

namespace {

constexpr const FloorRows* kIncludes[] = {&kChestRows21[6]};

}  // namespace

const FloorRows kFloorRows27 = {.includes = kIncludes};
