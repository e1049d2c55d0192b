// The table of floor 27's events (ids 2700..2799): each id a row of its family, or its own class.
#include "events/frame/floor_rows.h"

const FloorRows kFloorRows27 = {};
