#pragma once
// The events of fathoms 26 to 30, one file per family (their chests are held with those of 21 to
// 29). Each family file holds one table per floor (index 0 = fathom 26), which that floor's own
// table includes.
#include "events/content/fathoms21_25.h"
#include "events/frame/floor_rows.h"

extern const FloorRows kPassageRows26[5];   // stairs, relay points and warps (passages_26_30.cpp)
extern const FloorRows kSlideRows26[5];     // the slide tiles of 28 and 29 (slides_26_30.cpp)
extern const FloorRows kArrivalRows26[5];   // the area introductions (arrivals_26_30.cpp)
extern const FloorRows kRecruitRows26[5];   // the recruitment of fathom 26 (recruits_26_30.cpp)
extern const FloorRows kGateRows26[5];      // fathom 27's star gate, circles and sealed warp (gates_26_30.cpp)
extern const FloorRows kFinaleRows26[5];    // the guardians, the final fights and the roster gates (finale_26_30.cpp)
