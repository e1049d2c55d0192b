// The table of floor 26's events (ids 2600..2699): each id a row of its family, or its own class.
#include "events/frame/floor_rows.h"

const FloorRows kFloorRows26 = {};
