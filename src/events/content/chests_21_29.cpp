// The item and skill-point chests of fathoms 21 to 29, one table per floor.
#include "events/content/fathoms21_25.h"

const FloorRows kChestRows21[9] = {};
