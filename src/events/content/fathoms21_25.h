#pragma once
// The events of fathoms 21 to 25 and the chests of fathoms 21 to 29, one file per family. Each
// family file holds one table per floor (index 0 = fathom 21), which that floor's own table includes.
#include "events/frame/floor_rows.h"

inline constexpr int kFirstDeepFathom = 21;

// The fixed battles of fathoms 21 to 30 share one track of the arranged set; the default set plays
// the recruit fights' track or the guardians' own.
inline constexpr const char* kDeepArrangedBattleTrack = "bgm2/戦闘11.OGG";
inline constexpr BattleTrack kDeepRecruitTrack = {"bgm3/戦闘04.OGG", kDeepArrangedBattleTrack};
inline constexpr BattleTrack kDeepGuardianTrack = {"bgm3/戦闘10.OGG", kDeepArrangedBattleTrack};

extern const FloorRows kPassageRows21[5];  // stairs, relay points and warps (passages_21_25.cpp)
extern const FloorRows kArrivalRows21[5];  // the area introductions (arrivals_21_25.cpp)
extern const FloorRows kRecruitRows21[5];  // the recruitments (recruits_21_25.cpp)
extern const FloorRows kGateRows21[5];     // star gates, sealed warps, sigil barriers (gates_21_25.cpp)
extern const FloorRows kTalkRows21[5];     // dialogues and fixed battles (talks_21_25.cpp)
extern const FloorRows kCrystalRows21[5];  // crystal switches, gates and barriers (crystals_21_25.cpp)
extern const FloorRows kChestRows21[9];    // item and skill-point chests of 21..29 (chests_21_29.cpp)
