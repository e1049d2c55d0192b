#pragma once
// Skills 110 to 119: a self-heal, blows, shadows, poison mist, fire and four frost attacks.
#include "skills/enemy_spells.h"

DECLARE_ENEMY_SPELL(110, 160);  // the caster mends under turning rings
DECLARE_ENEMY_SPELL(111, 50);   // a blade falls on one member
DECLARE_ENEMY_SPELL(112, 130);  // shadows grip the party (paralysis)
DECLARE_ENEMY_SPELL(113, 140);  // a poison mist over the party
DECLARE_ENEMY_SPELL(114, 120);  // ice falls on one member
DECLARE_ENEMY_SPELL(115, 140);  // three fireballs orbit one member and burst
DECLARE_ENEMY_SPELL(116, 108);  // three icicles shatter on one member
DECLARE_ENEMY_SPELL(117, 134);  // a frost spiral and five falling crystals
DECLARE_ENEMY_SPELL(118, 180);  // a field of crystals that shatter
DECLARE_ENEMY_SPELL(119, 90);   // a rending cut on one member

// The mist of 113, which 150 plays too.
int DrawPoisonMist(CSpell& spell, int frame, int lastFrame);
