#pragma once
// Turn logic that enemies of the Sunken Streets share across their files.
#include "battle/enemy_frame.h"

// 92 and 113, the wardens: a weighted 45/80/95 pick for each of their three skills.
inline constexpr Band kWardenBands[] = {
    {.below = 25, .skill = 111, .aim = Aim::pick, .table = &kPick45},
    {.below = 65, .skill = 127, .aim = Aim::pick, .table = &kPick45},
    {.below = 100, .skill = 160, .aim = Aim::pick, .table = &kPick45},
};
inline constexpr Rule kWardenRules[] = {{.bands = kWardenBands}};
inline constexpr Chain kChainWardens = {.steps = kActionRoll, .rules = kWardenRules};

// 102, 118 and 121: the plain attack on a weighted pick, every turn (the roll is drawn all the same).
inline constexpr Rule kPlainAttackerRules[] = {{.band = {.skill = 0, .aim = Aim::pick}}};
inline constexpr Chain kChainPlainAttacker = {.steps = kActionRoll, .rules = kPlainAttackerRules};
