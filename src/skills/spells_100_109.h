#pragma once
// Skills 100 to 109: the first enemies' frost, murk, leaves, blows, flame and war cry.
#include "skills/enemy_spells.h"

DECLARE_ENEMY_SPELL(100, 80);   // frost drifting over every card
DECLARE_ENEMY_SPELL(101, 90);   // a murk that slows the party
DECLARE_ENEMY_SPELL(102, 120);  // a squall of leaves
DECLARE_ENEMY_SPELL(103, 120);  // leaves that fall as thorns
DECLARE_ENEMY_SPELL(104, 120);  // a crushing blow on one member
DECLARE_ENEMY_SPELL(105, 100);  // a spirit lance on one member
DECLARE_ENEMY_SPELL(106, 120);  // a spinning ram and a spray of sparks
DECLARE_ENEMY_SPELL(107, 90);   // eleven claw strikes
DECLARE_ENEMY_SPELL(108, 110);  // a wing of flame over the party
DECLARE_ENEMY_SPELL(109, 70);   // the caster's war cry

// The veil, rings and rising sparks of 109 at the caster, without sound (126 plays them too).
void DrawWarCry(CSpell& spell, int frame);
