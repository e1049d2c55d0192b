// The stairs, relay points and warps of fathoms 21 to 25, one table per floor.
#include "events/content/fathoms21_25.h"

const FloorRows kPassageRows21[5] = {};
