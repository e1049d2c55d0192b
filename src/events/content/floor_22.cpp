// The table of floor 22's events (ids 2200..2299): each id a row of its family, or its own class.
#include "events/frame/floor_rows.h"

const FloorRows kFloorRows22 = {};
