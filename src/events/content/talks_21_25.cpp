// The dialogues and fixed battles of fathoms 21 to 25, one table per floor.
#include "events/content/fathoms21_25.h"

const FloorRows kTalkRows21[5] = {};
