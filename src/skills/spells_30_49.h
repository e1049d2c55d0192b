#pragma once
// Skills 31 to 49: roster members 6 (Hale) to 9 (Dorran). Each class is its parameter row, its resources
// and its timeline; the classes live in the file of their id range (spells_30_39.cpp, spells_40_49.cpp).
#include <span>

#include "battle/spell.h"
#include "battle/spell_frame.h"

#define SKILL_CLASS(N, LAST)                    \
    class CSpell##N : public CSpell {           \
      public:                                   \
        static constexpr int kLastFrame = LAST; \
        explicit CSpell##N(CBattle* battle);    \
        int Update(int frame) override;         \
    }

// Hale: the spirit monk.
SKILL_CLASS(31, 100);  // a blue-lit blast of turning rings on one foe
SKILL_CLASS(32, 120);  // a pillar, a spinning mark and coloured debris on one foe
SKILL_CLASS(33, 160);  // a floor circle and rising rings on Hale's own card
SKILL_CLASS(34, 96);   // motes and rising sparks on a member's card
// Sigrun: the ice knight.
SKILL_CLASS(36, 120);  // three shards fall on one foe and shatter
SKILL_CLASS(37, 160);  // five shards thrown from the centre over the enemy line
SKILL_CLASS(38, 180);  // a field of ice crystals spreads and shatters
SKILL_CLASS(39, 140);  // an ice shell forms over Sigrun's own card
// Fenna: leaves and wards of the reef gardens.
SKILL_CLASS(41, 120);  // leaves fall on one foe and burst
SKILL_CLASS(42, 152);  // a whirl of leaves about the screen centre
SKILL_CLASS(43, 120);  // a sigil settles on a member's card
SKILL_CLASS(44, 130);  // rings and sparkles over a member's card
// Dorran: the veteran's sword.
SKILL_CLASS(46, 90);   // one wide slash and four spark bursts
SKILL_CLASS(47, 200);  // a spinning seal, twenty-three slashes and a finale
SKILL_CLASS(48, 180);  // wind over the whole field, then six blades
SKILL_CLASS(49, 210);  // a shower of petals, three bursts and three blossoms

#undef SKILL_CLASS

// Sigrun's ice animations, which enemies' skills replay with their own timing (116 to 118). Each draws
// over the veil its caller drew, then its flashes and cues, and leaves the blend reset.

// A shard falls for 30 frames onto (x + landX, y + landY) and shatters there into six shards at `land`;
// while falling it stands at (x + ax d + landX, y + ay d + landY), d = land - f, turning 0.3 per frame
// from `turnFrom`. From `land` a glow grows at (x + glowX, y + glowY).
struct FallingShard {
    int land, ax, ay, landX, landY, turnFrom, glowX, glowY;
};
struct ShardFall {
    std::span<const FallingShard> shards;
    ShardBurst burst;  // into a pool of 30 shard records at work[0], six per falling shard
    std::span<const FlashWindow> flashes;
    std::span<const SoundCue> cues;
};
void DrawShardFall(CSpell& spell, int frame, int x, int y, const ShardFall& fall);

// Rings turn out of the screen centre while shards fly from it for 30 frames, (320 + dx a, 240 + dy a),
// and land at (x, y) on `land`, where a glow grows from scale 0.3 (f - glowFrom) + 0.3.
struct ThrownShard {
    int land, x, y, glowFrom, dx, dy;
    bool turnsWithFrame;  // turned 0.3 f rather than 0.3 a
};
struct ShardThrow {
    std::span<const ThrownShard> shards;
    int lastRing;      // the last frame a ring may start (one every 8 frames from 30, 20 at the most)
    ShardBurst burst;  // into a pool of 100 shard records at work[0], six per thrown shard
    std::span<const FlashWindow> flashes;
    std::span<const SoundCue> cues;
};
void DrawShardThrow(CSpell& spell, int frame, const ShardThrow& toss);

// The crystal field of 38: from 50 the centre lights up, from 60 a grid of crystals spreads ring by ring
// from the centre, each shattering at age 60; two white flashes and the field's cues.
void DrawIceField(CSpell& spell, int frame);

// Dorran's wide slash and four spark bursts of 46 about the point (ex, ey), which skill 119 cuts on a
// member's card: its veil, the slash, the bursts, flashes and cues; the blend is left reset.
void DrawWideSlash(CSpell& spell, int frame, int ex, int ey);

// Dorran's seal and twenty-three slashes of 47 about the point (ex, ey), which skill 120 cuts on a
// member's card: its veil, the seal, the slashes, the finale, flashes and cues; the blend is left reset.
void DrawSealSlashes(CSpell& spell, int frame, int ex, int ey);
