#pragma once
// Skills 120 to 129: heavy strikes, wind and petal storms, a guard, cold, heat and spirit magic, and
// the rally of an ally.
#include "skills/enemy_spells.h"

DECLARE_ENEMY_SPELL(120, 200);  // cuts from every side of one member, then a final blow
DECLARE_ENEMY_SPELL(121, 180);  // a gale with slashes over the party
DECLARE_ENEMY_SPELL(122, 210);  // petals, impacts and blooming explosions
DECLARE_ENEMY_SPELL(123, 100);  // the caster braces (mnd up, no head start)
DECLARE_ENEMY_SPELL(124, 110);  // a cold vortex over the party
DECLARE_ENEMY_SPELL(125, 110);  // binding rings on one member (paralysis)
DECLARE_ENEMY_SPELL(126, 70);   // an ally is rallied (atk up, def and mnd down)
DECLARE_ENEMY_SPELL(127, 70);   // two fangs cross on one member
DECLARE_ENEMY_SPELL(128, 60);   // a diving strike on one member
DECLARE_ENEMY_SPELL(129, 110);  // a heat vortex over the party
