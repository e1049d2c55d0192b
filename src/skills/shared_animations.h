#pragma once
// Animations that more than one skill plays: a skill of one file replays another's with its own timing,
// or a row plays one whole (SkillRow::plays). Each draws over the veil its caller drew, or draws its own
// veil, flashes and cues where it says so, and leaves the blend reset.
#include <cstdint>
#include <span>

#include "battle/spell.h"
#include "battle/spell_frame.h"

// ---- Played whole by rows, about the row's spot ----

// Dorran's wide slash and four spark bursts (46, and 119 on a member's card): its veil, the slash, the
// bursts, flashes and cues.
void DrawWideSlash(CSpell& spell, int frame, const SkillRow& row);
// Dorran's seal and twenty-three slashes (47, and 120 on a member's card): its veil, the seal, the
// slashes, the finale, flashes and cues.
void DrawSealSlashes(CSpell& spell, int frame, const SkillRow& row);
// Ilse's strike (56, and 134 on a member's card): its veil, the two star emitters above and below, the
// bursts and three strikes, flashes and cues.
void DrawTwinStarStrike(CSpell& spell, int frame, const SkillRow& row);
// Sabine's firebird (221 at the foe struck, and 340 from a member's card): its veil, the flare, the bird
// falling below the spot and climbing past it with its trail and sparks, the flash and cues.
void DrawFirebird(CSpell& spell, int frame, const SkillRow& row);
// Sabine's storm front (222, and 341): its veil, the pulsing core and the turning volleys of blades.
void DrawStormFront(CSpell& spell, int frame, const SkillRow& row);
// Sabine's five coloured comets (223, and 342): its veil, the comets with their bands and sparks.
void DrawColourComets(CSpell& spell, int frame, const SkillRow& row);
// Sabine's rain of fire (224, and 343): its veil, the sky, five meteors that burst, embers and rings.
void DrawFireRain(CSpell& spell, int frame, const SkillRow& row);
// Bram's four loops (66, and 174 on a member's card).
void DrawFourLoops(CSpell& spell, int frame, const SkillRow& row);
// Bram's nerve mark and its two flat rings (67, and 175 on a member's card).
void DrawNerveMark(CSpell& spell, int frame, const SkillRow& row);
// Bram's splinters and blasts (69, and 176 on a member's card, where the first wave of splinters
// scatters 40 px lower, from the card's centre down past its foot).
void DrawSplinterBlast(CSpell& spell, int frame, const SkillRow& row);
// Hollis's crushing blow (99, and 190 on a member's card): its veil, rings, impact, sparks, blast and
// cues.
void DrawCrushingBlow(CSpell& spell, int frame, const SkillRow& row);

// ---- Played whole by rows, over the whole screen ----

// Vesper's twinkles (52, 147): its veil, fifteen twinkles from the upper corners, their bolts and
// flashes, and the cues.
void DrawTwinkleField(CSpell& spell, int frame, const SkillRow& row);
// Tamsin's cold rain (87, and 183 on the party): its blue veil, the falling drops, the flakes and the
// cues.
void DrawColdRain(CSpell& spell, int frame, const SkillRow& row);
// Tamsin's breathing rings (89, 185): its veil, the rings growing, lingering and swelling away, three
// bursts and the cues.
void DrawBreathingRings(CSpell& spell, int frame, const SkillRow& row);
// Hollis's frost rain (96, and 187 on the party): its veil, the hanging streaks, two kinds of falling
// flakes and the cues.
void DrawFrostRain(CSpell& spell, int frame, const SkillRow& row);
// Hollis's four rings of stars (97, 188): its veil, the turning centre, the rings of 36 stars flying off
// along the tangent and the cues.
void DrawStarRings(CSpell& spell, int frame, const SkillRow& row);
// The veil, rings and rising sparks of the war cry at the caster, without sound (109 adds its cues,
// 126 plays it silent).
void DrawWarCry(CSpell& spell, int frame, const SkillRow& row);
// The poison mist over the party (113, 150): the veil to the row's last frame, the mist and its cues.
void DrawPoisonMist(CSpell& spell, int frame, const SkillRow& row);
// The veil and calming glow (151, 159, each with its own cues).
void DrawCalmingGlow(CSpell& spell, int frame, const SkillRow& row);

// The colossus's change of form (321, and 454 with its own newcomer): the veil, the white slit opening
// over the whole screen, the new form fading in as a silhouette at (335, 95), taking its colours and
// rising away; on the frame of the row's summons the enemy in slot 0 is exchanged; the cues.
void DrawRisingForm(CSpell& spell, int frame, const SkillRow& row);

// The tinted wash and swirl of 144 and 152 to 155: every frame the tint, from 30 an additive grey wash
// (17 (f - 29) rising, 170 to 99, then falling to 0 at 110), plain 0 and the tint put back; the centre
// swirl spawned every `every` frames; the standard veil ending at 100; `sounds` sounds at 30.
struct TintedSwirl {
    int r, g, b;
    int every;
    int sounds;
};
void DrawTintedSwirl(CSpell& spell, int frame, const TintedSwirl& look);
// A row's animation: the tinted swirl in the look of its row.
template <TintedSwirl Look>
void PlayTintedSwirl(CSpell& spell, int frame, const SkillRow&) {
    DrawTintedSwirl(spell, frame, Look);
}

// Seraphine's spirit bolts (247, 330): its veil, the beam at the left, ten bolts across the field with
// their shards and splinters, and the cues.
void DrawSpiritBolts(CSpell& spell, int frame, const SkillRow& row);
// Seraphine's requiem (249, 332): its veil, the beams, the rising sprites, the spinning blades, the core,
// the stars, the four discs and their rings of sprites, and the cues. Its rows prepare the spin with
// StartRequiemSpin.
void DrawRequiem(CSpell& spell, int frame, const SkillRow& row);
void StartRequiemSpin(CSpell& spell);

// Lioren's two wheels of coloured sparks (236, and 308 cast by an enemy) about (320, 60): its veil, the
// wheels, the spatter, the growing star with its flash from 110 and the cues; the blend left off at a
// full parameter. The tint is put back after the spatter, and with `tintBetween` after the wheels too.
void DrawColourWheels(CSpell& spell, int frame, bool tintBetween);

// Briar's seeds (281 on a foe, and 417 on a member's card): its veil, three seeds thrown about `aim` on
// 30, 45 and 60 that drift, open into turning blooms and burst into forty petal sparks each.
void DrawSeedBursts(CSpell& spell, int frame, SpellPoint aim);
// Briar's turning garden (282, and 418 without sound): its veil, the flattened disc turning under the
// rising glow, spiral motes and the spray from 60 to 109. The cues, the blend's reset and the mending
// are the caller's.
void DrawTurningGarden(CSpell& spell, int frame);
// Briar's blossoms (283, and 419 without sound): its veil, blossoms over the field every third frame from
// 30 to 80, each bursting into thirty petal sparks on its second frame.
void DrawBlossomField(CSpell& spell, int frame);

// The halberd of stars (259, and 396 cast by an enemy): its veil, fourteen columns bobbing at the centre,
// from 80 comets sweeping in from the left every fourth frame, each throwing sparks and motes, the
// flash from 80 and the cues; the blend left reset.
void DrawStarHalberd(CSpell& spell, int frame);

// The red veil rings (192, and Wren's 206): the red veil, three rings widening at the centre, a pulse
// every fifth frame up to 75, the swirl of arcs and the cues; the blend left reset.
void DrawRedVeilRings(CSpell& spell, int frame);
// Six comets from the centre (193, and Wren's flasks of 207): its veil, the comets leaving marks and
// blossoms that open, hold and close, and the cues; the blend left reset.
void DrawCometBlossoms(CSpell& spell, int frame);

// Ragna's two rings of pillars, two spirals and flat rings (227, and 388 cast by an enemy): its veil, the
// pillars, the spirals, the rings and the cues; the blend left reset. The halved gauges are 227's own.
void DrawPillarSpirals(CSpell& spell, int frame);
// Valka's oath (257, and 397 cast by an enemy): its veil, the bursts and sparks from the centre and the
// cues; the blend left reset. The TP it costs is 257's own.
void DrawOathBursts(CSpell& spell, int frame);
// The court's fury (260, and 393 cast by an enemy): its veil, the turning seal, the swinging pillars, the
// rays, the sparkles, the flash from 130 and the cues; the blend left reset. The lost TP is 393's own.
void DrawCourtFury(CSpell& spell, int frame);

// ---- Replayed by other skills with their own timing ----

// Sigrun's ice animations, which enemies' skills replay with their own timing (116 to 118).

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

// Seraphine's soul needle (246 on a foe, 329 on a member's card) about (x, y): its veil, two fans of
// needles swinging out and back, two widening rings, the motes and the cues; the blend left reset. The
// skill's own change of the battle is its caller's.
void DrawSoulNeedles(CSpell& spell, int frame, int x, int y);
// Seraphine's death knell (248, 331) over the screen's centre: its veil, six rings of circling needles,
// two bursts swinging out and back, the white flash from 110 and the cues; the blend left reset.
void DrawDeathKnell(CSpell& spell, int frame);
