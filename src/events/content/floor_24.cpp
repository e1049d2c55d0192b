// The table of floor 24's events (ids 2400..2499): each id a row of its family, or its own class.
#include "events/frame/floor_rows.h"

const FloorRows kFloorRows24 = {};
