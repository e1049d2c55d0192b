#pragma once
// What skills 144 to 159 share between their files.
#include "battle/spell.h"

// The tinted wash and swirl of 144 and 152 to 155: every frame the tint, from 30 an additive grey wash
// (17 (f - 29) rising, 170 to 99, then falling to 0 at 110), plain 0 and the tint put back; the centre
// swirl spawned every `every` frames; the standard veil ending at 100; `sounds` sounds at 30.
struct TintedSwirl {
    int r, g, b;
    int every;
    int sounds;
};
int DrawTintedSwirl(CSpell& spell, int frame, const TintedSwirl& look, int lastFrame);

// The veil and calming glow of 151, which 159 plays too (each with its own sounds).
void DrawCalmingGlow(CSpell& spell, int frame, int lastFrame);
