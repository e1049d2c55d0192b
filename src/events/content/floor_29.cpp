// The table of floor 29's events (ids 2900..2999): each id a row of its family, or its own class.
#include "events/frame/floor_rows.h"

const FloorRows kFloorRows29 = {};
