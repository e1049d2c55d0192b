#pragma once
// The frame every skill stands on: its row (parameters, art, class or shared animation), the routines
// its animation is built from (screen points, the veil, flashes, rotated and warped draws, sprite
// sequences, sound cues, record pools and their particle kits), the battle state a skill may change,
// and the frame driver with its cut-short path.
//
// How a skill is written (the skill files under skills/ are worked examples):
//   1. Its row, in the table at the end of the file of its id range, columns in the order of the skill
//      tables:
//        {.id = 7,
//         .params = {.targetSide = SpellSide::opponents, .scope = SpellScope::all, ..., .gaugeAfter = 5000},
//         .lastFrame = 200,
//         .art = {.graphs = {"img/Spell_Spell7_Graph0.png", ...}, .sounds = {"wav/...", ...}},
//         .make = MakeSkill<CSpellOf<7>>},
//      The factory applies it: the battle, the banner name (the enemy book's or the roster slot's name
//      for the id), the parameters and the last frame, the skill's own preparation (`prepare`: values
//      from the caster for level-scaled skills, starting cells of the work area) and the images and
//      sounds in index order (a strip or pieces cut from an image loaded before them, or a blank image,
//      where the art says so). Art another skill borrows is a named SpellArt (skills/shared_art.h). The
//      work area starts zeroed.
//   2. Its own behaviour, `template <> int CSpellOf<7>::Update(int f)`, saying only what is its own, in
//      drawing order: DrawVeil, windows written with InWindow / FromFrame / EveryNth, blends with
//      BlendAdd / BlendAlpha / BlendNone, SpinDraw and DrawWarpedQuad for images, WhiteFlash for
//      flashes, a RecordPool over work[] for particles (ForEachLive walks live records in index order,
//      SpawnLowestFree takes the first free one, At(i) refuses an index past the table, so frame-indexed
//      records stop at the end of their pool), PlayCues with a frame -> sound table. It ends with
//      ResetDrawState() (or BlendNone when no tint was set) and returns LastFrame(f, lastFrame);
//      EndSpellFrame does the usual cues, reset and return in one.
//      A skill that only plays an animation other skills play too has no Update of its own: its row
//      names the animation (`plays`), where it is drawn (`at`) and any cues of its own (`cues`).
//   3. State the battle keeps goes through the named writes of this frame (and, for the enemies' skills,
//      battle/enemy_spell_frame.h), never straight into CBattle's tables.
//
// Conventions the routines keep: angles in degrees become radians with kDegree (3.14 / 180); blend
// parameters are passed as computed and the library clamps them; doubles stored into integers are
// truncated toward zero; every random draw is its own statement, in the order the skills need them.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>

#include "battle/spell.h"

class CBattle;
class CChara;

inline constexpr double kDegree = 0.017444444444444446;  // 3.14 / 180: the skills take pi as 3.14
inline constexpr int kSpellEffectStart = 30;             // frames before this belong to the name banner
inline constexpr int kMaxSpellFrames = 100000;           // no skill runs this long; guards the skip loop

inline double DegreeAngle(double degrees) {
    return degrees * kDegree;
}

// ---- Setting up ----
// Rectangles of one sheet, each cut into the next graph entry in table order.
struct SpellPiece {
    int x, y, width, height;
};
// The ice sheet of skill 36 cut into six overlapping shards, which every skill drawing that sheet uses.
inline constexpr SpellPiece kIceShardPieces[6] = {{0, 0, 73, 76},    {73, 0, 135, 76}, {111, 0, 67, 76},
                                                  {178, 0, 102, 76}, {208, 0, 72, 76}, {239, 0, 33, 76}};
// A strip of `count` cells of width x height cut from graph[source]: cell i at (x + i dx, y + i dy).
struct SpellStrip {
    int source, x, y, width, height, count, dx, dy;
};
// Pieces of their own sizes cut from graph[source], in table order.
struct SpellPieces {
    int source;
    std::span<const SpellPiece> pieces;
};
// An empty image that the skill fills with a copy of the screen.
struct SpellBlank {
    int width, height;
};
// Entries the skill leaves empty (-1), so that the images after them keep their indices.
struct SpellGap {
    int count;
};
// One step of a skill's image list: an image loaded from its path, or cells of an entry filled before it,
// or a blank image, or empty entries. The constructors convert, so that a list reads as the paths and
// cuts it holds.
struct SpellGraphStep {
    enum class Kind { path, strip, pieces, blank, gap };
    constexpr SpellGraphStep(const char* path) : kind(Kind::path), path(path) {}
    constexpr SpellGraphStep(const SpellStrip& strip) : kind(Kind::strip), strip(strip) {}
    constexpr SpellGraphStep(const SpellPieces& pieces) : kind(Kind::pieces), pieces(pieces) {}
    constexpr SpellGraphStep(const SpellBlank& blank) : kind(Kind::blank), blank(blank) {}
    constexpr SpellGraphStep(const SpellGap& gap) : kind(Kind::gap), gap(gap) {}
    Kind kind;
    const char* path = nullptr;
    SpellStrip strip = {};
    SpellPieces pieces = {};
    SpellBlank blank = {};
    SpellGap gap = {};
};
// A sound entry kept in use but empty (-1): the enemies' skills from 400 on that load no sound still
// own sound slot 0, so their cues and releases find it and do nothing.
inline constexpr const char* kEmptySoundSlot = nullptr;
// A skill's images and sounds, each list in index order (graph[0], graph[1], ...; sound[0], ...).
struct SpellArt {
    std::initializer_list<SpellGraphStep> graphs = {};
    std::initializer_list<const char*> sounds = {};
};
// Loads the art onto the entries filled before, images first; lastGraph and lastSound follow.
void LoadSpellArt(CSpell& spell, const SpellArt& art);

// One row of a cue table: on `frame` play sound `sound`.
struct SoundCue {
    int frame;
    int sound;
};

// Where a shared animation is drawn.
enum class SkillSpot {
    screen,       // over the whole screen
    enemyTarget,  // the target enemy's centre (the caster itself for an enemy's self skill)
    targetCard,   // the centre of the single target's party card
};
struct SpellPoint {
    int x, y;
};
// The point of a spot this frame; the screen's centre for `screen`.
SpellPoint SpotPoint(const CSpell& spell, SkillSpot spot);

struct SkillRow;
struct Summons;
// Makes the object of a row: its class, or the row's own player.
using SkillMaker = std::unique_ptr<CSpell> (*)(const SkillRow& row);
// An animation skills share: one frame of it for the playing skill, which reads the spot, the last frame
// and whatever else the row gives it.
using SharedAnimation = void (*)(CSpell& spell, int frame, const SkillRow& row);
// What a skill sets up of its own when it is made, after its parameters: values from the caster
// (level-scaled skills), starting cells of the work area.
using SkillPreparation = void (*)(CSpell& spell);

// Everything the factory needs of a skill id.
struct SkillRow {
    int id = -1;
    SpellParams params = {};
    int lastFrame = 0;  // the frame on which Update returns 1
    SpellArt art = {};
    SkillMaker make = nullptr;  // its own class (MakeSkill<CSpellOf<N>>); null: it plays `plays`
    SharedAnimation plays = nullptr;
    SkillSpot at = SkillSpot::screen;
    std::initializer_list<SoundCue> cues = {};  // played after the shared animation
    const Summons* summons = nullptr;           // the enemies a summoning animation places
    SkillPreparation prepare = nullptr;
    const char* name = nullptr;  // the banner name when the books have none for the id
};

template <typename T>
std::unique_ptr<CSpell> MakeSkill(const SkillRow&) {
    return std::make_unique<T>();
}

// The class of skill `Id` (CSpell7 is CSpellOf<7>): its behaviour is the Update written for it,
//   template <>
//   int CSpellOf<7>::Update(int f) { ... }
// in the file of its id range, before the table that makes it.
template <int Id>
class CSpellOf : public CSpell {
  public:
    int Update(int frame) override;
};

// A skill whose class is its row: each frame the shared animation, then the row's cues; 1 on its last
// frame.
class CRowSpell : public CSpell {
  public:
    explicit CRowSpell(const SkillRow& row) : row(&row) {}
    int Update(int frame) override;

    const SkillRow* row;
};

// The banner name of a skill id: the enemy book's, else the roster slot's that holds it (so menu and
// banner agree), else "".
const char* SkillBannerName(int skillId);
// What every skill is made with: the battle, the banner name, the parameter row and last frame, its own
// preparation, then the art.
void SetUpSkill(CSpell& spell, CBattle* battle, const SkillRow& row);
// A new skill of the row, set up for the battle.
std::unique_ptr<CSpell> BuildSkill(const SkillRow& row, CBattle* battle);
// The row of `id` in a table of rows; null when the table has none.
const SkillRow* FindSkillRow(std::span<const SkillRow> rows, int id);

// The caster of a party skill, CParty::chara[CParty::formation[actorSlot]]; null when the slot is empty
// (255) or holds no record, so a preparation never indexes the roster with an empty-slot marker.
CChara* SpellCaster(const CSpell& spell);
// Poison that grows with the party caster's level L: trunc(perLevel L (L / 33 + 1)), the product formed as
// an integer first. A slot without a member (255) has no caster to read: the skill then poisons with 0.
int LevelPoison(const CSpell& spell, int perLevel);
// The preparation of the skills whose poison grows with their member's level.
template <int PerLevel>
void PoisonByMemberLevel(CSpell& spell) {
    spell.ailment[0] = LevelPoison(spell, PerLevel);
}

// ---- Frame windows ----
// "a-b": both ends included.
inline bool InWindow(int frame, int first, int last) {
    return frame >= first && frame <= last;
}
// "from a".
inline bool FromFrame(int frame, int first) {
    return frame >= first;
}
// "at a, a + step, ... up to b".
inline bool EveryNth(int frame, int first, int last, int step) {
    return InWindow(frame, first, last) && (frame - first) % step == 0;
}
// 1 on the last frame only; frames past it return 0 like every other.
inline int LastFrame(int frame, int last) {
    return frame == last ? 1 : 0;
}

// ---- Blend words ----
void BlendNone();
void BlendAlpha(int alpha);
void BlendAdd(int alpha);
// SetDrawTint with colour `index` of the skills' colour table: 0 (255, 100, 100), 1 (255, 175, 100),
// 2 (255, 255, 100), 3 (175, 255, 100), 4 (100, 255, 255), 5 (100, 100, 255), 6 (255, 100, 255); an
// index outside 0..6 wraps into the table.
void TintByColourIndex(int index);

// ---- Screen points ----
// Centre of the party card of front slot 0..3 (58 px right of, 50 px below the card's corner).
inline int CardCenterX(int slot) {
    return 242 + 114 * slot;
}
inline constexpr int kCardCenterY = 406;
// True when front slot 0..3 holds a member (the frontCards loop skips the others).
bool SpellFrontSlotOccupied(const CSpell& spell, int slot);
// Screen centre of enemy slot 0..3 (the last position written for it, occupied or not).
int EnemySpotX(const CSpell& spell, int slot);
int EnemySpotY(const CSpell& spell, int slot);
// CBattle::targetSlot and CBattle::actorSlot clamped to 0..3, so a stray value never indexes out of bounds.
int SpellTargetSlot(const CSpell& spell);
int SpellActorSlot(const CSpell& spell);
// CBattle::actorSide: 0 a party member casts, 1 an enemy.
int SpellActorSide(const CSpell& spell);
// The target enemy's screen centre (the caster itself for an enemy's self skill).
inline int EnemyTargetX(const CSpell& spell) {
    return EnemySpotX(spell, SpellTargetSlot(spell));
}
inline int EnemyTargetY(const CSpell& spell) {
    return EnemySpotY(spell, SpellTargetSlot(spell));
}
// The centre of the single target's party card.
inline int TargetCardX(const CSpell& spell) {
    return CardCenterX(SpellTargetSlot(spell));
}
// The centre of a single-target skill's target, whoever casts it: the target card when the target
// stands on the party's side (a member's skill on its own side, an enemy's on its opponents), else the
// target enemy's centre.
SpellPoint SingleTargetPoint(const CSpell& spell);

// ---- Whole-screen layers (the shared images of CSystem) ----
enum class ScreenLayer { black, white, gray };
int ScreenLayerGraph(const CSpell& spell, ScreenLayer layer);

// Alpha of the standard veil on `frame`: 17 (f - 29) on 30..37, 170 up to fadeStart - 1, then
// 170 - 17 (f - fadeStart), so it is gone at fadeStart + 10. A skill whose veil lasts to its end frame E
// passes E - 10; one whose veil lifts earlier passes the frame its fade begins.
int VeilAlpha(int frame, int fadeStart);
// The veil: from frame 30 on, alpha VeilAlpha, the black screen at (0, 0) with transparency, blend reset.
// Nothing is drawn and no blend call is made before frame 30.
void DrawVeil(const CSpell& spell, int frame, int fadeStart);
// A veil that rises by `rise` per frame over frames 30..37 (rise x (f - 29)) and then holds `hold` to the
// skill's end.
int HeldVeilAlpha(int frame, int rise, int hold);
// That veil: alpha HeldVeilAlpha, the black screen with transparency, blend reset. Nothing before 30.
void DrawHeldVeil(const CSpell& spell, int frame, int rise, int hold);
// The same with the grey screen under a tint (a coloured veil); the tint is put back after the reset.
void DrawTintedVeil(const CSpell& spell, int frame, int fadeStart, int r, int g, int b);
// A full-screen flash or wash: SetBlendMode(mode, alpha), the layer at (0, 0); no reset.
void DrawScreenFlash(const CSpell& spell, int mode, int alpha, ScreenLayer layer, int transparent = 1);
// The grey screen under mode, alpha and a tint, then tint and blend put back.
void DrawTintedLayer(const CSpell& spell, int mode, int alpha, int r, int g, int b);
// Blend mode none and neutral tint: how every Update leaves the library.
void ResetDrawState();

// ---- Images ----
// The skill's graph[index], or -1 for an index outside the loaded range.
int SpellGraph(const CSpell& spell, int index);
// DrawGraphRotated(x, y, scale, angle, graph[index], 1, 0).
void SpinDraw(const CSpell& spell, int x, int y, double scale, double angle, int index);
// DrawGraphRotatedAbout(x, y, cx, cy, scale, angle, graph[index], 1, 0): the image point (cx, cy) on (x, y).
void PivotSpinDraw(const CSpell& spell, int x, int y, int cx, int cy, double scale, double angle, int index);
// The same pivoting on the image's top-left corner.
void CornerSpinDraw(const CSpell& spell, int x, int y, double scale, double angle, int index);
// DrawGraphAt(x, y, graph[index], transparent).
void PlainDraw(const CSpell& spell, int x, int y, int index, int transparent = 1);
// DrawGraphStretched(x1, y1, x2, y2, graph[index], transparent).
void StretchDraw(const CSpell& spell, int x1, int y1, int x2, int y2, int index, int transparent = 1);
// A rising streak of age `age`: a thin image stretched from (x, y - up * age) to (x + width, y - low * age);
// with up above low it grows as it rises from its spawn point.
void DrawRisingStreak(const CSpell& spell, int x, int y, int width, int up, int low, int age, int index);
// An image laid as a turned, scaled and moved square of half-size h: corners (-h, -h), (h, -h), (h, h),
// (-h, h) through identity x rotation(theta) x scale(sx, sy, 1) x translation(x, y, 0), in single
// precision, truncated and drawn warped. A small sy against sx lays the square flat as a ring.
void DrawWarpedQuad(const CSpell& spell, float h, float x, float y, float theta, float sx, float sy,
                    int index);
// The same with the blend word set between the corner computation and the drawing.
void DrawWarpedQuadBlended(const CSpell& spell, float h, float x, float y, float theta, float sx, float sy,
                           int index, int mode, int alpha);
// The corners of such a square, truncated, for the skills that draw one square with several images.
struct WarpedCorners {
    int xy[8];  // top-left, top-right, bottom-right, bottom-left: x then y
};
WarpedCorners ComputeWarpedCorners(float h, float x, float y, float theta, float sx, float sy);
// DrawGraphWarped of graph[index] onto the corners, transparency 1.
void DrawOnCorners(const CSpell& spell, const WarpedCorners& corners, int index);
// spriteSequence: the graph index shown on `frame` for `count` images of `w` frames each from f0 (the
// last one a frame longer), or -1 outside f0 .. f0 + w * count.
int SpriteSequenceIndex(int first, int count, int w, int f0, int frame);

// ---- Sounds ----
// PlaySoundHandle(sound[index], 1, 1); an index outside the loaded range plays nothing.
void PlayCue(const CSpell& spell, int index);
// Plays every cue of this frame, in table order.
void PlayCues(const CSpell& spell, int frame, std::span<const SoundCue> cues);

// How most Updates end: this frame's cues, blend mode none, then LastFrame(frame, last).
int EndSpellFrame(const CSpell& spell, int frame, std::span<const SoundCue> cues, int last);

// ---- Flashes ----
// add alpha, then the white screen at (0, 0) without transparency; no reset.
void WhiteFlash(const CSpell& spell, int alpha);
// alpha `alpha`, then the black screen at (0, 0) with the given transparency flag; no reset.
void BlackWash(const CSpell& spell, int alpha, int transparent);
// A flash table row: on frames first..last, add alpha - rate (f - first), then the white screen.
struct FlashWindow {
    int first;
    int last;
    int alpha;
    int rate;
};
// Every row whose window holds `frame`, in table order; the white screen with the given transparency flag.
void DrawFlashWindows(const CSpell& spell, int frame, std::span<const FlashWindow> flashes,
                      int transparent = 0);

// ---- Random ----
// d := PickRandom(1), then v + PickRandom(n) when d is 1, else v - PickRandom(n).
int SignedJitter(int value, int n);
// `value`, negated when the PickRandom(1) drawn now is 1 (the sign drawn after the size).
int NegatedOnRoll(int value);
// centre + PickRandom(up) - PickRandom(down), drawn in that order.
int Scatter(int centre, int up, int down);

// ---- Record pools in CSpell::work ----
// A pool of `count` records of `stride` ints from work[base]; entry 0 of a record is its age or state,
// 0 meaning free or not started.
class RecordPool {
  public:
    RecordPool(CSpell& spell, int base, int stride, int count)
        : spell_(spell), base_(base), stride_(stride), count_(count) {}
    // Record i, or null when i lies outside the pool (or the pool outside the work area).
    int32_t* At(int index) const;
    // The lowest-numbered free record, its age set to 1; null when every record is taken.
    int32_t* SpawnLowestFree() const;
    // Calls body(index, record) for the first `walked` records whose age is at least 1, in index order.
    template <typename Body>
    void ForEachLive(int walked, Body body) const {
        for (int i = 0; i < walked; ++i) {
            int32_t* r = At(i);
            if (r == nullptr) return;
            if (r[0] >= 1) body(i, r);
        }
    }
    template <typename Body>
    void ForEachLive(Body body) const {
        ForEachLive(count_, body);
    }

  private:
    CSpell& spell_;
    int base_;
    int stride_;
    int count_;
};

// Record i of a pool of `stride` ints starting at work[base]; null when it would leave the work area.
int32_t* PoolRecord(CSpell& spell, int base, int stride, int index);
// The lowest record of the pool whose first entry (its age) is 0, or -1 when none is free.
int FirstFreeRecord(const CSpell& spell, int base, int stride, int count);
// A position moved by `speed` along `degrees`: x += trunc(cos(deg) * speed), y += trunc(sin(deg) * speed).
void PolarStep(int32_t& x, int32_t& y, int degrees, int speed);

// Spark burst: records of 7 ints (age, x, y, dx, dy, grow, fade). One spark: age 1 at (x, y),
// dx := PickRandom(2 spread) - spread, dy likewise, grow := PickRandom(growMax) + growMin,
// fade := PickRandom(fadeRange) + fadeMin, drawn in that order.
inline constexpr int kSparkStride = 7;
void SpawnSpark(CSpell& spell, int32_t* record, int x, int y, int spread, int growMax, int fadeRange,
                int fadeMin, int growMin = 0);
// `count` sparks into the first free records of the pool; a full pool spawns nothing more.
void SpawnSparks(CSpell& spell, int base, int poolSize, int count, int x, int y, int spread, int growMax,
                 int fadeRange, int fadeMin);
// Every spark with age > 0 in record order: add 500 - age * fade, spin at (age * grow) / 100.0 + 0.15,
// then age + 1 and the move. Sparks are never freed.
void DrawSparks(CSpell& spell, int base, int poolSize, int graphIndex);
// The same walk with its own numbers: add alphaBase - age * fade, scale (age * grow) / divisor + offset;
// with ageLimit above 0 only records of age below it are drawn and moved; `subtract` darkens instead of
// brightening (blend subtract at the same strength).
struct SparkLook {
    int alphaBase;
    double divisor;
    double offset;
    int ageLimit;
    bool subtract = false;
};
void DrawSparkPool(CSpell& spell, int base, int poolSize, int graphIndex, const SparkLook& look);
// A fleck falling from above the screen into a spark record: age 1, x := PickRandom(560) + 40, y := -32,
// dx := PickRandom(4) - 2, dy := PickRandom(dyRange) + dyMin, grow := PickRandom(growRange) + growMin,
// fade := PickRandom(fadeRange) + fadeMin, drawn in that order.
void SpawnFallingFleck(int32_t* record, int dyRange, int dyMin, int growRange, int growMin, int fadeRange,
                       int fadeMin);

// Ice shards: records of 6 ints (age, x, y, vx, vy, piece). A burst fills records first..first + count - 1
// with, for the j-th one and in this order of draws: age = PickRandom(ageRange) + 1, the point,
// vx = PickRandom(vxMax) negated when PickRandom(1) is 1, vy = PickRandom(vyRange) + vyMin and piece
// pieceBase + j.
inline constexpr int kShardStride = 6;
struct ShardBurst {
    int ageRange;  // -1: every shard starts at age 1 without a draw
    int vxMax;
    int vyRange;
    int vyMin;
    int pieceBase;
};
void SpawnShards(CSpell& spell, int base, int poolSize, int first, int count, int x, int y,
                 const ShardBurst& burst);
// Every shard with 1 <= age <= 30 in record order: add 750 - 25 age, spin at `scale` turned by
// `angle` + `agedAngle` x age, then age + 1, x += vx, y -= vy, vy - 1.
void DrawShards(CSpell& spell, int base, int poolSize, double scale, double angle, double agedAngle);

// Collapse at (x, y) from frame `first`, k = f - first: add 8 k; graph[index] with the scales
// 5 - 0.35 k (angle 0), 5 - 0.35 k (3.14), 10 - 0.6 k (3.14) and 16 - k (0): four shells closing in.
void DrawCollapse(const CSpell& spell, int x, int y, int frame, int first, int index);

// The three-layer burst B(x, y, a; k1, k2, k3): add 600 - 40a, spin 0.4 + k1 a turned 0.1a (graph A);
// add 600 - 50a, spin 0.3 + k2 a turned -0.1a (graph A); add 500 - 60a, spin 0.2 + k3 a (graph B).
// Mirrored swaps the signs of the two turns.
struct BurstSteps {
    double k1, k2, k3;
};
void DrawStepBurst(const CSpell& spell, int x, int y, int age, const BurstSteps& steps, int graphA,
                   int graphB, bool mirrored = false);
// Hit burst of age a at (x, y): the three-layer burst with steps 0.12, 0.15 and 0.24.
void DrawHitBurst(const CSpell& spell, int x, int y, int age, int graphA, int graphB);

// Ember ring: records of 5 ints (age, x, y, size, deg). A record of age 1 is first pushed out by
// radius along deg; while age is 1..40 it draws two additive spins and ages by one.
inline constexpr int kEmberStride = 5;
void DrawEmberRing(CSpell& spell, int base, int poolSize, int radius, int graphA, int graphB);
// The same walk with its own numbers. Each record of age 1..40: add 30 age up to brightUntil, then
// fadeBase - fadeRate age, graph A at size div 10 + grow age; add 128 - 10 age, graph B at
// haloGrow age + 0.3; age + 1. Records of 4 ints (age, x, y, size) have no direction and never move.
struct EmberLook {
    int stride = kEmberStride;
    int brightUntil = 20;
    int fadeBase = 655;
    int fadeRate = 20;
    double haloGrow = 0.18;
    int radius = 0;      // the push at age 1 along deg
    int radiusDraw = 0;  // above 0: each axis pushes radius + radiusStep PickRandom(radiusDraw), x first
    int radiusStep = 0;
    double grow = 0.1;  // graph A's growth per age
};
void DrawEmbers(CSpell& spell, int base, int poolSize, const EmberLook& look, int graphA, int graphB);

// Drops of 6 ints (age, x, y, dx, dy, ddy) leaving a trail of 4-int records (age, x, y, rise) in a pool
// of 2000 at work[1000]; a trail record is freed after it is drawn at age 19.
inline constexpr int kDropStride = 6;
inline constexpr int kTrailBase = 1000;
inline constexpr int kTrailStride = 4;
inline constexpr int kTrailCount = 2000;
void DrawDropTrail(CSpell& spell, int dropBase, int dropCount, int graphIndex);

// Spoke wheel: one graph drawn eight times at (x, y), scale 1, additive strength[i], angle a[i] + r[i] f.
struct Spoke {
    int strength;
    double angle;
    double rate;
};
void DrawSpokeWheel(const CSpell& spell, int x, int y, int frame, const Spoke (&spokes)[8], int graphIndex);

// Shock rings: graphs 7, 4 and 1 widening on (x, y) from frame 100 under one additive blend.
void DrawShockRings(const CSpell& spell, int frame, int x, int y);

// ---- More particle kits ----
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
// Drawn while age <= life (life 0: for good) with add alpha0 - alphaRate x age (alpha0 -1: the blend
// already set stays): A stretched from (x, y) to (x + len age, y + h), then x += vx; B from (v age - 140, y)
// to (v age + 20, y + 3).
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

// Rising sparks kept in a pool of 50 records of 6 ints from work[base] rather than work[0]: the same
// spawn draws and the same drawing as SpawnRisingSpark and DrawRisingSparks. A skill that fills more
// records than it draws passes the size of its filled pool; only the first 50 are drawn.
void SpawnRisingSparkIn(CSpell& spell, int base, int index, int x, int y, int poolSize = 50);
void DrawRisingSparksIn(CSpell& spell, int base, int fadeRate, int graphIndex);

// Eight rings widening on (x, y) under the tint (255, 180, 180): ring k from frame 30 + 4k, add
// 255 - 10 (f - start), scale 0.5 + (0.1 + 0.03 k)(f - start); then blend none and the tint put back.
void DrawWideningRings(const CSpell& spell, int frame, int x, int y, int graphIndex);
// DrawDropTrail with its own looks: each drop drawn twice at dropScale + dropGrow x age, each trail
// record at trailScale.
struct DropTrailLook {
    double dropScale;
    double dropGrow;
    double trailScale;
};
void DrawDropTrailWith(CSpell& spell, int dropBase, int dropCount, int graphIndex, const DropTrailLook& look);
// The common spark burst into fixed records first .. first + count - 1 of a pool of `poolSize` sparks
// from work[base] (records past the pool are skipped): SpawnSpark from (x, y) with fade
// PickRandom(20) + 15. Thrown again, it lands in the same records. DrawSparks draws it.
void SpawnSparkBurst(CSpell& spell, int base, int poolSize, int first, int count, int x, int y, int spread,
                     int growMax);
// A brand striking the card centred on (x, 406), e frames into its strike: add 200 - 12e, graph 1 upright
// (90 degrees) at 2.0; add 200 - 12e, graph 1 at 5 + 0.3e turned -115 degrees, `wideCopies` times; add
// 255, graph 1 falling from 106 + 150e at 1 + e, upright; add 300 - 12e, graph 2 at 0.8 + 0.14e turned
// 0.07e; add 300 - 12e, graph 2 at 1 + 0.15e turned -0.07e.
void DrawCardBrand(const CSpell& spell, int x, int e, int wideCopies);

// A spray of embers for DrawEmberRing: records first .. first + count - 1 of the pool of 5-int records
// at work[base] := (1, x, y, PickRandom(6) + 4, PickRandom(359)), drawn in that order; a record past the
// work area is skipped.
void SpawnEmberSpray(CSpell& spell, int base, int first, int count, int x, int y);

// Lights in a band across the middle of the screen: records of 6 ints (age, x, y, deg, size in
// hundredths, graph) from work[base]. SpawnLight takes the first free one: x := PickRandom(640),
// y := PickRandom(120) + 200, deg := 180 PickRandom(1), size := PickRandom(120) + 30, graph :=
// PickRandom(1) + firstGraph, drawn in that order. Each live one: add 5 age, its graph at size / 100
// turned deg; from age 20 also graph haloGraph at size / 2000 x age, upright; age + 1. They never go out.
void SpawnLight(CSpell& spell, int base, int count, int firstGraph);
void DrawLights(CSpell& spell, int base, int count, int haloGraph);

// ---- Battle state a skill changes ----
// The only writes a skill makes to the battle's own tables.
// Every lowered modifier (below 0) among entries 0 .. entries - 1 of front slot `slot`'s row of
// CBattle::partyBuff becomes 0; raised ones stay. A slot outside 0..3 is left alone.
void ClearLoweredPartyBuffs(const CSpell& spell, int slot, int entries);
// The same for every occupied front slot (formation entry not 255).
void ClearLoweredFrontRowBuffs(const CSpell& spell, int entries);
// CBattle::partyBuff[slot][index] += amount, capped at 100.
void RaisePartyBuff(const CSpell& spell, int slot, int index, int amount);
// Entries 0 .. entries - 1 of front slot `slot`'s row of CBattle::partyBuff become 0, raised and lowered
// alike. A slot outside 0..3 is left alone.
void ZeroPartyBuffs(const CSpell& spell, int slot, int entries);
// Holds enemy slot `slot` back: CBattle::enemyGauge[slot] loses `randomCut` in a random encounter
// (battleId 0) or `fixedCut` in a fixed battle (battleId above 0), and a gauge below 0 becomes 0. Every
// slot 0..3 counts, empty or not; a slot outside 0..3 is left alone.
void SlowEnemyGauge(const CSpell& spell, int slot, int randomCut, int fixedCut);
// Entries 0 .. entries - 1 of enemy slot `slot`'s row of CBattle::enemyBuff, in index order: one
// PickRandom(99) each, whatever the entry holds; a raised entry (above 0) becomes 0 when its draw is
// below `chance`. Lowered entries stay. A slot outside 0..3 draws nothing and changes nothing.
void ClearRaisedEnemyBuffsByChance(const CSpell& spell, int slot, int entries, int chance);

// The member standing in front slot `slot` (0..3), or null when the slot is empty (255) or out of range,
// so no write ever goes through an empty formation entry.
CChara* SpellFrontMember(const CSpell& spell, int slot);
// CBattle::partyBuff[s][index] += amount, capped at 100, for every reserve slot s (4..11) that holds a
// member; empty reserve slots keep their rows.
void RaiseReserveBuffs(const CSpell& spell, int index, int amount);
// The roster index formation slot 0..11 holds; 255 (nobody) for an empty slot, a slot outside 0..11 or
// a battle without its party.
int SpellFormationEntry(const CSpell& spell, int slot);
// CBattle::partyGauge of formation slot 0..11 (0 outside), and its write (a slot outside is left alone).
int PartyGauge(const CSpell& spell, int slot);
void SetPartyGauge(const CSpell& spell, int slot, int value);
// The caster's CChara::tp := tp; nothing when the caster's slot holds nobody.
void SetCasterTp(const CSpell& spell, int tp);
// Every member of the front row gains maxHp / divisor HP, not past its maximum; empty slots are skipped.
void HealFrontRowShare(const CSpell& spell, int divisor);
// Every lowered modifier (below 0) among entries 0 .. entries - 1 of front slot `slot`'s row of
// CBattle::partyBuff becomes edit(value); raised ones stay. A slot outside 0..3 is left alone.
using LoweredBuffEdit = int32_t (*)(int32_t value);
void EditLoweredPartyBuffs(const CSpell& spell, int slot, int entries, LoweredBuffEdit edit);
// The same for every occupied front slot (formation entry not 255).
void EditLoweredFrontRowBuffs(const CSpell& spell, int entries, LoweredBuffEdit edit);
// Poison, paralysis and silence (entries 0..2 of CBattle::partyAilment) of formation slot 0..11 end; the
// battle's own entries 3 and 4 stay.
void CurePartyAilments(const CSpell& spell, int slot);
// The record of roster member `member` (0..39) wherever it stands, or null when there is none.
CChara* RosterMember(const CSpell& spell, int member);
// Roster member `member` loses `amount` HP, but is left with at least 1: the cost of a skill never knocks
// its payer out. A missing record changes nothing.
void WoundRosterMember(const CSpell& spell, int member, int amount);
// CBattle::partyBuff[slot][index] -= amount, floored at -50.
void LowerPartyBuff(const CSpell& spell, int slot, int index, int amount);
// Every lowered modifier (below 0) among entries 0 .. entries - 1 of enemy slot `slot`'s row of
// CBattle::enemyBuff becomes 0; raised ones stay. A slot outside 0..3 is left alone.
void ClearLoweredEnemyBuffs(const CSpell& spell, int slot, int entries);
// CBattle::enemyBuff[slot][index] -= amount, floored at -50 (a value already below comes up to it). A
// slot or index outside the table is left alone.
void LowerEnemyBuff(const CSpell& spell, int slot, int index, int amount);
// Every member of the front row keeps hp / divisor of its HP (rounded toward zero); one left at 0 leaves
// the formation as the damage step's knock-out takes it: the slot empties and its ailments, modifiers
// and gauge are cleared. Empty slots are skipped.
void DivideFrontRowHp(const CSpell& spell, int divisor);

// Entry `ailment` (0..4) of formation slot 0..11's row of CBattle::partyAilment := value, whatever it
// held and without a resistance roll. A slot or entry outside the table is left alone.
void SetPartyAilment(const CSpell& spell, int slot, int ailment, int value);

// ---- Frame driver ----
// One frame of the animation step, as the battle drives it: Update(actionFrame). With the animation
// option off, on frame 30 after the ordinary call the skill's handles are released and Update runs on
// from 30 within this same call until it reports anything but 0; the loop also stops once actionFrame
// reaches kMaxSpellFrames, so a skill that never ends cannot hang the game. actionFrame is left on the
// frame that ended it. True when the animation step is over.
bool DriveSpellFrame(CSpell& spell, int32_t& actionFrame, int showAnimation);
