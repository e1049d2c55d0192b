// The table of floor 23's events (ids 2300..2399): each id a row of its family, or its own class.
#include "events/frame/floor_rows.h"

const FloorRows kFloorRows23 = {};
