#pragma once
// Turn logic that creatures of the Palace Deep share with creatures of the Abyssal Roots.
#include "battle/enemy_frame.h"

// 149 and 234: an even pick for 133 (falling through to 320 on an empty slot), else 178 or 322.
inline constexpr Band kVeilBands[] = {
    {.below = 25, .skill = 133, .aim = Aim::pick, .table = &kPickEven, .onEmpty = OnEmpty::fall},
    {.below = 50, .skill = 320, .aim = Aim::pick, .table = &kPickEven},
    {.below = 75, .skill = 178},
    {.below = 100, .skill = 322},
};
inline constexpr Rule kVeilRules[] = {{.bands = kVeilBands}};
inline constexpr Chain kChainVeil = {.steps = kActionRoll, .rules = kVeilRules};

// 163 and 226: a weighted pick for 137, else 132, 356 or 366.
inline constexpr Band kGaleBands[] = {
    {.below = 25, .skill = 137, .aim = Aim::pick},
    {.below = 50, .skill = 132},
    {.below = 75, .skill = 356},
    {.below = 100, .skill = 366},
};
inline constexpr Rule kGaleRules[] = {{.bands = kGaleBands}};
inline constexpr Chain kChainGale = {.steps = kActionRoll, .rules = kGaleRules};
