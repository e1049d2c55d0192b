// The table of floor 30's events (ids 3000..3099): each id a row of its family, or its own class.
#include "events/frame/floor_rows.h"

const FloorRows kFloorRows30 = {};
