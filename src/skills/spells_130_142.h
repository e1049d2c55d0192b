#pragma once
// Skills 130 to 142: guards, gusts, mystic strikes and stars, shards, motes, seals, fire and slashes.
#include "skills/enemy_spells.h"

DECLARE_ENEMY_SPELL(130, 80);   // the caster's shell closes (def up)
DECLARE_ENEMY_SPELL(131, 110);  // a tide wall over every enemy (def up)
DECLARE_ENEMY_SPELL(132, 70);   // a gust sweeping the front row
DECLARE_ENEMY_SPELL(133, 76);   // a mystic strike on one member
DECLARE_ENEMY_SPELL(134, 150);  // gates above and below one member, then three blasts
DECLARE_ENEMY_SPELL(135, 160);  // falling stars and a central blast
DECLARE_ENEMY_SPELL(136, 150);  // rings that swell and collapse (every modifier down)
DECLARE_ENEMY_SPELL(137, 100);  // a falling blade and a spray of shards
DECLARE_ENEMY_SPELL(138, 140);  // numbing motes and sparks (paralysis)
DECLARE_ENEMY_SPELL(139, 90);   // a seal on one member (silence)
DECLARE_ENEMY_SPELL(140, 130);  // three chains of fire pillars
DECLARE_ENEMY_SPELL(141, 90);   // four slashes across one member
DECLARE_ENEMY_SPELL(142, 100);  // flames rising around one member
