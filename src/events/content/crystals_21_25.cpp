// The crystal switches, gates and barriers of fathoms 21 to 25, one table per floor.
#include "events/content/fathoms21_25.h"

const FloorRows kCrystalRows21[5] = {};
