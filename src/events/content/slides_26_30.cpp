// The slides of fathoms 26 to 30, one table per floor (index 0 = fathom 26).
#include "events/content/fathoms26_30.h"

const FloorRows kSlideRows26[5] = {};
