#pragma once
// What the enemies' skills (ids 100 to 199) add to the skill frame: their banner names, which no
// roster slot holds, their particle pools and the battle state they change.
#include "battle/spell.h"
#include "battle/spell_frame.h"

// The banner name of enemy skill `skillId` (100 to 199); "" for an id outside the table.
const char* EnemySkillName(int skillId);

// SetUpSpell for an enemy skill: the battle, the enemy banner name and the parameter row.
void SetUpEnemySpell(CSpell& spell, CBattle* battle, int skillId, const SpellParams& row);

// CEnemy::level of the casting enemy (CBattle::enemy[actorSlot]); 0 when that slot is empty.
int EnemyCasterLevel(const CSpell& spell);

// Drifting mist: records of 4 ints (age, dir, x, y). `perFrame` spawns into the lowest free records:
// dir = 1 when PickRandom(1) is 1 else 0, x = xBase + PickRandom(xRange), y = yBase + PickRandom(yRange).
struct MistArea {
    int xBase = 40;
    int xRange = 560;
    int yBase = 320;
    int yRange = 140;
};
void SpawnMist(CSpell& spell, int base, int poolSize, int perFrame, const MistArea& area = {});
// Each of the first `walked` records with 0 < age < life: add rate x age in the first half of its life,
// then rate x (life - age); spin at scale 2 of `graphIndex`; 2 px left (dir 1) or right; age + 1.
void DrawMist(CSpell& spell, int base, int walked, int graphIndex, int life = 60, int rate = 3);

// Twinkles: records of 4 ints (age, x, y, deg); record `index` := (1, xBase + PickRandom(xRange),
// yBase + PickRandom(yRange), PickRandom(359)). Drawn for ages 1..10: add 255 - 20 age, spin at
// 0.1 + 0.05 age turned deg degrees, plain 0, age + 1.
void SpawnTwinkle(CSpell& spell, int base, int poolSize, int index, const MistArea& area);
void DrawTwinkles(CSpell& spell, int base, int poolSize, int graphIndex);

// The centre swirl: records of 2 ints (age, angle) from work[0]; on the frames 30..lastSpawn that are
// a multiple of `every` from 30, record (f - 30) / 2 := (1, PickRandom(359)), the angle used as radians;
// each record of age 1..40: add alphaBase - 8 age, spin at (320, 240) scaled 0.5 age, age + 1.
void DrawCentreSwirl(CSpell& spell, int frame, int every, int graphIndex, int lastSpawn = 90,
                     int alphaBase = 255);

// Streaks sweeping left to right in two pools, spawned one frame at a time: pool A of 6-int records
// (age, x, y, vx, len, h) at work[0], record `index` := (1, -100, yBase + PickRandom(yRange),
// 8 + PickRandom(8), 40 + PickRandom(80), 6 + PickRandom(24)); pool B of 3-int records (age, v, y) at
// work[3000], records 3 index + k := (1, 20 + PickRandom(30), yBase + PickRandom(yRange)) for k = 0..2.
// Drawn while age <= life with add alpha0 - alphaRate x age: A stretched from (x, y) to
// (x + len age, y + h), then x += vx; B from (v age - 140, y) to (v age + 20, y + 3).
struct StreakPools {
    int yBase;
    int yRange;
    int life;
    int alpha0;
    int alphaRate;
    int graph;
};
void SpawnStreaks(CSpell& spell, int index, const StreakPools& streaks);
void DrawStreaks(CSpell& spell, const StreakPools& streaks);

// Rising sparks: 50 records of 6 ints (age, x, y, rise, len, width) from work[0]. Record `index` :=
// age PickRandom(10) (0 never shows), x + PickRandom(30) - PickRandom(60), y + PickRandom(30),
// rise 4 + PickRandom(4), len 10 + PickRandom(20), width 4 + PickRandom(4), drawn in that order.
// Each live one: add 255 - fadeRate age, a streak stretched from (x, y - len age) to
// (x + width, y - rise age), age + 1; then blend none.
void SpawnRisingSpark(CSpell& spell, int index, int x, int y);
void DrawRisingSparks(CSpell& spell, int fadeRate, int graphIndex);

// A drop thrown down from a card that falls back up past it (drawn by DrawDropTrail): drop record
// `index` from work[0] := (1, x, 406, PickRandom(2 sway) - sway, PickRandom(12) + 6, -1 - PickRandom(2)).
void SpawnCardDrop(CSpell& spell, int index, int x, int sway);

// Petals: records of 6 ints (age, x, y, dx, lift, piece). Each live one: add 255, spin at 0.8 of graph
// firstPiece + piece; age + 1, x += dx, y -= lift div 10, dx + 1 when `drift`, lift - 3 while above -20,
// and on every fifth age the next of six pieces.
void DrawPetals(CSpell& spell, int base, int poolSize, int firstPiece, bool drift);

// Thin streaks: records of 3 ints (age, speed, y), three spawned together into 3 index .. 3 index + 2:
// speed = PickRandom(speedRange) + speedMin, y = PickRandom(yRange) + yMin. Each live one, with add
// `alpha` first unless it is -1 (then the blend already set stays): the graph stretched from
// (speed age - 140, y) to (speed age + 20, y + 3); age + 1.
struct ThinStreaks {
    int base;
    int poolSize;
    int speedMin;
    int speedRange;
    int yMin;
    int yRange;
    int graph;
    int alpha;
};
void SpawnThinStreaks(CSpell& spell, const ThinStreaks& streaks, int index);
void DrawThinStreaks(CSpell& spell, const ThinStreaks& streaks);

// hitBurst with its two spins of graph A turned by angleA and angleB instead of +-0.1 age.
void DrawTurnedHitBurst(const CSpell& spell, int x, int y, int age, double angleA, double angleB, int graphA,
                        int graphB);

// Tethers (166 on every card, 170 on one): 60 sparks of a pool of 300 at work[0], records
// first .. first + 59, burst from the centre of card `slot` with spread 12, grow PickRandom(2) and fade
// PickRandom(10) + 10; drawn while younger than 50.
void SpawnTetherSparks(CSpell& spell, int first, int slot);
void DrawTetherSparks(CSpell& spell, int graphIndex);
// The tether's two rings on card `slot`, `c` frames after its burst, turning with the frame: add
// 255 - 5 c, scales 0.2 + 0.05 c and 0.5 + 0.06 c; then add 120 - 8 c, the white screen with
// transparency.
void DrawTetherRings(const CSpell& spell, int frame, int c, int slot, int graphIndex);

// ---- Battle state the enemies' skills change ----
// The member in front slot `slot` loses `amount` SP, not below 0. An empty slot (255), a slot outside
// 0..3 or a roster index without a record changes nothing.
void DrainFrontMemberSp(const CSpell& spell, int slot, int amount);
// Puts a new enemy of `enemyId` into enemy slot `slot` (1..3 or 0) centred on (x, y). The newcomer
// starts clean: gauge 0, no ailments, no modifiers, whatever the enemy that stood there before left.
void SummonEnemy(const CSpell& spell, int slot, int enemyId, int x, int y);
// True when enemy slot 0..3 holds no enemy.
bool EnemySlotEmpty(const CSpell& spell, int slot);
