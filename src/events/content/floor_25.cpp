// The table of floor 25's events (ids 2500..2599): each id a row of its family, or its own class.
#include "events/frame/floor_rows.h"

const FloorRows kFloorRows25 = {};
