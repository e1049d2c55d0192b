// The table of floor 21's events (ids 2100..2199): each id a row of its family, or its own class.
#include "events/frame/floor_rows.h"

const FloorRows kFloorRows21 = {};
