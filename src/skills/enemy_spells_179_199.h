#pragma once
// Skills 179 to 199 of the deeper enemies (191, the call of the deep, lives in spells_190_199.cpp).
#include "skills/enemy_spells.h"

DECLARE_ENEMY_SPELL(179, 100);  // drops with trails rise from one member
DECLARE_ENEMY_SPELL(180, 70);   // three waves from the caster over the party (poison by its level)
DECLARE_ENEMY_SPELL(181, 110);  // petals and wind streaks over the front row
DECLARE_ENEMY_SPELL(182, 140);  // six rings turn about one member
DECLARE_ENEMY_SPELL(183, 120);  // snow and flakes under a blue veil
DECLARE_ENEMY_SPELL(184, 150);  // two unseen emitters circle one member and scatter specks
DECLARE_ENEMY_SPELL(185, 150);  // growing rings turn over the whole screen
DECLARE_ENEMY_SPELL(186, 85);   // two turning arcs and embers on one member
DECLARE_ENEMY_SPELL(187, 140);  // streams, shards and flakes fall over the front row
DECLARE_ENEMY_SPELL(188, 100);  // a growing turning graph sends out spikes
DECLARE_ENEMY_SPELL(189, 90);   // turning rings at the caster (its guards rise)
DECLARE_ENEMY_SPELL(190, 140);  // rings, a descending graph and a burst on one member
DECLARE_ENEMY_SPELL(192, 90);   // a red veil, rings and arcs (def and mnd down)
DECLARE_ENEMY_SPELL(193, 80);   // six comets burst over the party (every stat down)
DECLARE_ENEMY_SPELL(194, 90);   // pieces scatter over one member (every stat down hard)
DECLARE_ENEMY_SPELL(195, 130);  // drifting motes over the whole screen (poison)
DECLARE_ENEMY_SPELL(196, 100);  // rings and rising bubbles at the caster (every stat up)
DECLARE_ENEMY_SPELL(197, 100);  // warped quads, rings and rising drops on one member (death)
DECLARE_ENEMY_SPELL(198, 120);  // a purple turning graph; drops rise from every front member (death)
DECLARE_ENEMY_SPELL(199, 150);  // orbs rise and burst over the front row

// A new object of the class of `id` in 179..199 (191 excepted); null for any other id.
CSpell* MakeEnemySpells179To199(int id, CBattle* battle);
