#pragma once
// Skills 51 to 99: roster members 10 (Vesper) to 19 (Hollis). Each class is its parameter row, its
// resources and its timeline; the classes live in the file of their id range (spells_50_59.cpp ...).
#include <cstdint>

#include "battle/spell.h"

#define SKILL_CLASS(N, LAST)                    \
    class CSpell##N : public CSpell {           \
      public:                                   \
        static constexpr int kLastFrame = LAST; \
        explicit CSpell##N(CBattle* battle);    \
        int Update(int frame) override;         \
    }

// Vesper: fire and withering hexes.
SKILL_CLASS(51, 120);  // a burning shape falls on one foe
SKILL_CLASS(52, 200);  // twinkles over the field sap every foe's MAG
SKILL_CLASS(53, 180);  // orbiting shards burst over every foe
SKILL_CLASS(54, 180);  // a hollow star collapses over every foe
// Ilse: starlight and blessing.
SKILL_CLASS(56, 150);  // two star emitters strike one foe
SKILL_CLASS(57, 160);  // glints rain on every foe
SKILL_CLASS(58, 150);  // four rings heal the party and lift lowered stats
// Rook: venom and arrows.
SKILL_CLASS(61, 140);  // four runners leave poison marks around one foe
SKILL_CLASS(62, 140);  // wandering motes poison every foe
SKILL_CLASS(63, 140);  // motes and wheels of arrows over every foe
// Bram: fists.
SKILL_CLASS(66, 110);  // four loops through one foe
SKILL_CLASS(67, 160);  // a spinning nerve mark on one foe
SKILL_CLASS(68, 160);  // leaves and wind streaks over every foe
SKILL_CLASS(69, 180);  // splinters burst and return, then a blast
// Lark: wind.
SKILL_CLASS(71, 100);  // a thrust with rising halos
SKILL_CLASS(72, 180);  // bursts, wheels and swirls at the centre
SKILL_CLASS(73, 110);  // halos and rising streaks on a member's card
SKILL_CLASS(74, 210);  // twenty-three slashes; Lark's own SPD rises
// Corvin: armour-breaking wind.
SKILL_CLASS(76, 140);  // a vortex and six exploding orbs
SKILL_CLASS(77, 150);  // beams from above the screen
SKILL_CLASS(78, 150);  // bubbles and motes on a member's card
SKILL_CLASS(79, 150);  // swimmers spiral out of the centre
// Nyx: the killing touch.
SKILL_CLASS(81, 140);  // two cuts and a falling blade
SKILL_CLASS(82, 140);  // fog drifting across the field
SKILL_CLASS(83, 150);  // rising embers over a turning floor sigil
SKILL_CLASS(84, 90);   // a great shadow closes on one foe
// Tamsin: steel and spell.
SKILL_CLASS(86, 140);  // six rings turning about one foe
SKILL_CLASS(87, 120);  // a cold rain under a blue veil
SKILL_CLASS(88, 150);  // two spiralling emitters scatter sparks
SKILL_CLASS(89, 150);  // rings breathe in and out at the centre
// Aud: the spirit cleric.
SKILL_CLASS(91, 120);  // two wheels loose rings of stars
SKILL_CLASS(92, 80);   // blades cross the screen
SKILL_CLASS(93, 120);  // discs and motes on a member's card; lowered stats lifted
SKILL_CLASS(94, 100);  // coloured sparkles on a member's card
// Hollis: the shield guardian.
SKILL_CLASS(96, 140);  // frost streaks and flakes over every foe
SKILL_CLASS(97, 100);  // four rings of stars at the centre
SKILL_CLASS(98, 90);   // Hollis braces on his own card
SKILL_CLASS(99, 140);  // one crushing blow

#undef SKILL_CLASS

// Poison that grows with the caster's level L (skills 61, 62, 67 and 83): perLevel x L as an integer, then
// times (L / 33.0 + 1.0), truncated. 0 when the caster's formation slot holds no member.
int LevelPoison(const CSpell& spell, int perLevel);

// Ilse's strike of 56 on the point (x, y), which skill 134 brings down on a member's card: its veil, the
// two star emitters above and below, the bursts and three strikes, flashes and cues; the blend is left
// reset.
void DrawTwinStarStrike(CSpell& spell, int frame, int x, int y);

// Vesper's twinkles of 52, which skill 147 plays whole: its veil, fifteen twinkles from the upper corners,
// their bolts and flashes, and the cues; the blend is left reset.
void DrawTwinkleField(CSpell& spell, int frame);

// Vesper's orbiting shards of 53, which skill 148 casts too: shard k (of 40) starts swinging out of
// (320, 180) and, ten frames on, sets off its burst somewhere on the field.
void SpawnShardOrbit(CSpell& spell, int k);
// Every live shard and burst drawn and aged, in that order.
void DrawShardOrbits(CSpell& spell);

// Ilse's glints of 57, which skill 135 rains too. Its own veil: rising to 230, held, then a step down
// to 220 as it fades from 150.
void DrawGlintVeil(const CSpell& spell, int frame);
// A glint record (age, x, y) of age 1..23 drawn and aged; an older one is left alone.
void DrawGlint(const CSpell& spell, int32_t* record);
// The collapse at (320, 180) from 110 and the blast from 126 with its flash.
void DrawGlintBlast(const CSpell& spell, int frame);

// Vesper's blaze of 51, which the falling orbs of 146 and 149 end with, `b` frames after it lands on
// (ex, ey): two fire rings and a pillar (with `wide` two more rings and a second, mirrored pillar), then
// the glow.
void DrawFlameBurst(const CSpell& spell, int b, int ex, int ey, bool wide);
// The eight shards turning over that blaze.
void DrawFlameShards(const CSpell& spell, int b, int ex, int ey);

// Tamsin's cold rain of 87, which skill 183 lets fall on the party: its blue veil, the falling drops,
// the flakes and the cues; the blend is left reset.
void DrawColdRain(CSpell& spell, int frame);

// Tamsin's breathing rings of 89, which skill 185 turns over the screen too: its veil, the rings growing,
// lingering and swelling away, three bursts and the cues; the blend is left reset.
void DrawBreathingRings(CSpell& spell, int frame);

// Hollis's frost rain of 96, which skill 187 lets fall on the party: its veil, the hanging streaks, two
// kinds of falling flakes and the cues; the blend is left reset.
void DrawFrostRain(CSpell& spell, int frame);

// Hollis's four rings of stars of 97, which skill 188 sends out too: its veil, the turning centre, the
// rings of 36 stars flying off along the tangent and the cues; the blend is left reset.
void DrawStarRings(CSpell& spell, int frame);

// Hollis's crushing blow of 99 on the point (x, y), which skill 190 brings down on a member's card: its
// veil, rings, impact, sparks, blast and cues; the blend is left reset.
void DrawCrushingBlow(CSpell& spell, int frame, int x, int y);

// Bram's animations about a point (ex, ey), which some enemies' skills play over a member's card
// (skills 174 to 176): each draws its veil, pools, flashes and cues, and leaves the blend reset.
// The four loops of 66.
void DrawFourLoops(CSpell& spell, int frame, int ex, int ey);
// The nerve mark and its two flat rings of 67.
void DrawNerveMark(CSpell& spell, int frame, int ex, int ey);
// The splinters and blasts of 69; the first wave of splinters scatters `firstWaveDrop` px lower.
void DrawSplinterBlast(CSpell& spell, int frame, int ex, int ey, int firstWaveDrop);
