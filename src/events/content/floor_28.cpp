// The table of floor 28's events (ids 2800..2899): each id a row of its family, or its own class.
#include "events/frame/floor_rows.h"

const FloorRows kFloorRows28 = {};
