// The star gates, sealed warps and sigil barriers of fathoms 21 to 25, one table per floor.
#include "events/content/fathoms21_25.h"

const FloorRows kGateRows21[5] = {};
