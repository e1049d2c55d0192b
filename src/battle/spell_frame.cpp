/*
 * Shared toolkit of the skill classes: it builds a skill from its row, draws its frames and edits
 * the battle around it. BuildSkill makes the object and SetUpSkill fills it; from then on
 * DriveSpellFrame calls Update with the frame number. Particles live as fixed-stride records in
 * CSpell::work, where cell 0 is the age and 0 marks a free record. Spawn functions write a record,
 * and the matching draw functions paint it and then age and move it, so a pool should be drawn
 * once per frame. Blend mode and tint are global drawing state, and some helpers leave them set
 * for their caller.
 */
#include "battle/spell_frame.h"

#include <cmath>

#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

// Pulls a slot number to the nearest valid one, so the position arrays can be indexed without a
// further test: -1 becomes 0 and 7 becomes 3.
int ClampSlot(int slot) {
    return slot < 0 ? 0 : slot > 3 ? 3 : slot;
}

}  // namespace

// The order of the steps decides the index of every image. A strip or a set of pieces names its
// source sheet by such an index, so the step that loads the sheet has to come before the steps
// that cut it.
void LoadSpellArt(CSpell& spell, const SpellArt& art) {
    for (const SpellGraphStep& step : art.graphs) {
        switch (step.kind) {
            case SpellGraphStep::Kind::path:
                AddSpellGraph(spell, step.path);
                break;
            case SpellGraphStep::Kind::strip: {
                // Piece i starts i steps from the first corner: with x = 0, dx = 64 and count = 3
                // the pieces start at x = 0, 64 and 128. A dy of 0 keeps them in one row.
                const SpellStrip& c = step.strip;
                for (int i = 0; i < c.count; ++i)
                    AddSpellSubGraph(spell, c.source, c.x + i * c.dx, c.y + i * c.dy, c.width, c.height);
                break;
            }
            case SpellGraphStep::Kind::pieces:
                for (const SpellPiece& p : step.pieces.pieces)
                    AddSpellSubGraph(spell, step.pieces.source, p.x, p.y, p.width, p.height);
                break;
            case SpellGraphStep::Kind::blank:
                AddSpellBlankGraph(spell, step.blank.width, step.blank.height);
                break;
            case SpellGraphStep::Kind::gap:
                // Every entry starts empty: the gap only moves lastGraph past its slots.
                for (int i = 0; i < step.gap.count && spell.lastGraph + 1 < CSpell::kMaxGraphs; ++i)
                    spell.graph[++spell.lastGraph] = -1;
                break;
        }
    }
    // Sounds count in their own list, so their indexes do not depend on how many images were
    // loaded before them.
    for (const char* path : art.sounds) AddSpellSound(spell, path);
}

// Turns a named spot into screen coordinates. The screen spot, like any value without a case,
// falls through to the fixed point (320, 240).
SpellPoint SpotPoint(const CSpell& spell, SkillSpot spot) {
    switch (spot) {
        case SkillSpot::enemyTarget:
            return {EnemyTargetX(spell), EnemyTargetY(spell)};
        case SkillSpot::targetCard:
            return {TargetCardX(spell), kCardCenterY};
        case SkillSpot::screen:
            break;
    }
    return {320, 240};
}

// The row is read again through its pointer on every frame, so it must stay alive as long as the
// skill does. A row without a plays function still sounds its cues and ends on lastFrame.
int CRowSpell::Update(int frame) {
    if (row->plays != nullptr) row->plays(*this, frame, *row);
    PlayCues(*this, frame, row->cues);
    return LastFrame(frame, lastFrame);
}

// Asks the enemy skill names first and goes on to the roster names when that answer is null or
// empty. A null from the second lookup becomes an empty string, so the caller can use the result
// without a null test.
const char* SkillBannerName(int skillId) {
    const char* name = EnemySkillName(skillId);
    if (name != nullptr && name[0] != '\0') return name;
    name = RosterSkillName(skillId);
    return name != nullptr ? name : "";
}

// The order matters. The battle, the parameters and lastFrame are in place before prepare runs, so
// prepare can read or override them. The art is loaded last, so any image or sound that prepare
// adds takes the lower indexes. The skill id is not written here.
void SetUpSkill(CSpell& spell, CBattle* battle, const SkillRow& row) {
    spell.battle = battle;
    spell.name = row.name != nullptr ? row.name : SkillBannerName(row.id);
    ApplySpellParams(spell, row.params);
    spell.lastFrame = row.lastFrame;
    if (row.prepare != nullptr) row.prepare(spell);
    LoadSpellArt(spell, row.art);
}

// A row with its own make function chooses the class; the others get a CRowSpell, which plays the
// row itself. Both kinds then pass through the same SetUpSkill, so a make function need not load
// the row's art or parameters.
std::unique_ptr<CSpell> BuildSkill(const SkillRow& row, CBattle* battle) {
    std::unique_ptr<CSpell> spell = row.make != nullptr ? row.make(row) : std::make_unique<CRowSpell>(row);
    SetUpSkill(*spell, battle, row);
    return spell;
}

// A linear search in which the first row with the id wins. The result points into the caller's
// table and lives only as long as that table.
const SkillRow* FindSkillRow(std::span<const SkillRow> rows, int id) {
    for (const SkillRow& row : rows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// Goes from actorSlot through the formation to the roster and gives null as soon as one step is
// out of range. The acting side is not looked at: the slot is read as a party slot, so the result
// means something only while a party member acts.
CChara* SpellCaster(const CSpell& spell) {
    if (spell.battle == nullptr || spell.battle->party == nullptr) return nullptr;
    const int slot = spell.battle->actorSlot;
    if (slot < 0 || slot >= kFormationSize) return nullptr;
    const int member = spell.battle->party->formation[slot];
    if (member < 0 || member >= kRosterSize) return nullptr;
    return spell.battle->party->chara[member];
}

// Grows faster than the level, since the level is both a factor and part of the bonus. With
// perLevel 5 at level 10 the base is 50, times 1.303 gives 65.15, cut to 65; at level 33 the base
// of 165 doubles to 330.
int LevelPoison(const CSpell& spell, int perLevel) {
    const CChara* caster = SpellCaster(spell);
    if (caster == nullptr) return 0;
    const int level = caster->level;
    const int base = perLevel * level;
    return static_cast<int>(static_cast<double>(base) * (level / 33.0 + 1.0));
}

// This and the next two are short forms of SetBlendMode. The mode stays in force until the next
// change, so a skill that ends on another mode passes it to whatever is drawn after it.
void BlendNone() {
    SetBlendMode(kBlendNone, 0);
}

void BlendAlpha(int alpha) {
    SetBlendMode(kBlendAlpha, alpha);
}

void BlendAdd(int alpha) {
    SetBlendMode(kBlendAdd, alpha);
}

namespace {

struct TintColour {
    int r, g, b;
};
constexpr TintColour kColourTints[7] = {{255, 100, 100}, {255, 175, 100}, {255, 255, 100}, {175, 255, 100},
                                        {100, 255, 255}, {100, 100, 255}, {255, 100, 255}};

}  // namespace

// The double remainder brings negative indexes into 0..6 as well: -1 gives 6 and 9 gives 2. The
// tint stays set afterwards; ResetDrawState takes it off.
void TintByColourIndex(int index) {
    const TintColour& c = kColourTints[((index % 7) + 7) % 7];
    SetDrawTint(c.r, c.g, c.b);
}

// 255 is the formation's mark for an empty slot. A true result also proves that the battle and its
// party exist, which SpellFrontMember relies on.
bool SpellFrontSlotOccupied(const CSpell& spell, int slot) {
    if (spell.battle == nullptr || spell.battle->party == nullptr || slot < 0 || slot > 3) return false;
    return spell.battle->party->formation[slot] != 255;
}

// Without a battle the position is 0; a slot outside 0..3 reads the nearest slot instead.
int EnemySpotX(const CSpell& spell, int slot) {
    return spell.battle != nullptr ? spell.battle->enemyPos[ClampSlot(slot)].x : 0;
}

int EnemySpotY(const CSpell& spell, int slot) {
    return spell.battle != nullptr ? spell.battle->enemyPos[ClampSlot(slot)].y : 0;
}

int SpellTargetSlot(const CSpell& spell) {
    return spell.battle != nullptr ? ClampSlot(spell.battle->targetSlot) : 0;
}

int SpellActorSlot(const CSpell& spell) {
    return spell.battle != nullptr ? ClampSlot(spell.battle->actorSlot) : 0;
}

int SpellActorSide(const CSpell& spell) {
    return spell.battle != nullptr ? spell.battle->actorSide : 0;
}

// Party members are shown as cards and enemies at their formation spots. A member aiming at the
// own side and an enemy aiming at its opponents both hit the party, so the card is right exactly
// when the two flags agree; the other two combinations hit an enemy.
SpellPoint SingleTargetPoint(const CSpell& spell) {
    const bool memberCasts = SpellActorSide(spell) == BattleSide::party;
    const bool onOwnSide = spell.targetSide == SpellSide::ownSide;
    if (memberCasts == onOwnSide) return {TargetCardX(spell), kCardCenterY};
    return {EnemyTargetX(spell), EnemyTargetY(spell)};
}

// Gives -1 when there is no battle or system to take the image from, the same value that
// SpellGraph gives for a missing image.
int ScreenLayerGraph(const CSpell& spell, ScreenLayer layer) {
    if (spell.battle == nullptr || spell.battle->system == nullptr) return -1;
    const CSystem& system = *spell.battle->system;
    switch (layer) {
        case ScreenLayer::black:
            return system.blackScreenImage;
        case ScreenLayer::white:
            return system.whiteScreenImage;
        case ScreenLayer::gray:
            return system.grayScreenImage;
    }
    return -1;
}

// Rises by 17 a frame from 17 at frame 30 to 136 at frame 37, holds 170 from frame 38, then falls
// by 17 a frame from fadeStart and reaches 0 ten frames later. The rise is tested first, so a
// fadeStart below 38 takes effect only from frame 38.
int VeilAlpha(int frame, int fadeStart) {
    if (frame <= 37) return 17 * (frame - 29);
    if (frame < fadeStart) return 170;
    return 170 - 17 * (frame - fadeStart);
}

void DrawVeil(const CSpell& spell, int frame, int fadeStart) {
    if (frame < kSpellEffectStart) return;
    SetBlendMode(kBlendAlpha, VeilAlpha(frame, fadeStart));
    DrawGraphAt(0, 0, ScreenLayerGraph(spell, ScreenLayer::black), 1);
    SetBlendMode(kBlendNone, 0);
}

// The rise ends at 8 * rise on frame 37 and hold applies from the next frame. With rise 17 and
// hold 170 the veil goes 17, 34, ..., 136 and then stays at 170; there is no fade, so it lasts
// until the skill stops drawing it.
int HeldVeilAlpha(int frame, int rise, int hold) {
    return frame <= 37 ? rise * (frame - 29) : hold;
}

void DrawHeldVeil(const CSpell& spell, int frame, int rise, int hold) {
    if (frame < kSpellEffectStart) return;
    BlackWash(spell, HeldVeilAlpha(frame, rise, hold), 1);
    BlendNone();
}

// Same timing as DrawVeil, with the gray layer coloured by a tint. The tint has to go back to full
// white at the end, or it would colour everything drawn later.
void DrawTintedVeil(const CSpell& spell, int frame, int fadeStart, int r, int g, int b) {
    if (frame < kSpellEffectStart) return;
    SetDrawTint(r, g, b);
    SetBlendMode(kBlendAlpha, VeilAlpha(frame, fadeStart));
    DrawGraphAt(0, 0, ScreenLayerGraph(spell, ScreenLayer::gray), 1);
    SetBlendMode(kBlendNone, 0);
    SetDrawTint(255, 255, 255);
}

// Leaves the given blend mode set, unlike DrawTintedLayer. A caller that draws something normal
// afterwards has to restore the mode itself.
void DrawScreenFlash(const CSpell& spell, int mode, int alpha, ScreenLayer layer, int transparent) {
    SetBlendMode(mode, alpha);
    DrawGraphAt(0, 0, ScreenLayerGraph(spell, layer), transparent);
}

void DrawTintedLayer(const CSpell& spell, int mode, int alpha, int r, int g, int b) {
    SetBlendMode(mode, alpha);
    SetDrawTint(r, g, b);
    DrawGraphAt(0, 0, ScreenLayerGraph(spell, ScreenLayer::gray), 1);
    SetDrawTint(255, 255, 255);
    SetBlendMode(kBlendNone, 0);
}

void ResetDrawState() {
    SetBlendMode(kBlendNone, 0);
    SetDrawTint(255, 255, 255);
}

// An index that was not filled gives -1 instead of a read past the list. The test against
// kMaxGraphs holds even if lastGraph was moved beyond the array.
int SpellGraph(const CSpell& spell, int index) {
    if (index < 0 || index > spell.lastGraph || index >= CSpell::kMaxGraphs) return -1;
    return spell.graph[index];
}

void SpinDraw(const CSpell& spell, int x, int y, double scale, double angle, int index) {
    DrawGraphRotated(x, y, scale, angle, SpellGraph(spell, index), 1, 0);
}

// The point (cx, cy) of the image lands on (x, y), and the image turns and scales about it.
// CornerSpinDraw uses (0, 0) for this, the image's own corner.
void PivotSpinDraw(const CSpell& spell, int x, int y, int cx, int cy, double scale, double angle, int index) {
    DrawGraphRotatedAbout(x, y, cx, cy, scale, angle, SpellGraph(spell, index), 1, 0);
}

void CornerSpinDraw(const CSpell& spell, int x, int y, double scale, double angle, int index) {
    PivotSpinDraw(spell, x, y, 0, 0, scale, angle, index);
}

void PlainDraw(const CSpell& spell, int x, int y, int index, int transparent) {
    DrawGraphAt(x, y, SpellGraph(spell, index), transparent);
}

void StretchDraw(const CSpell& spell, int x1, int y1, int x2, int y2, int index, int transparent) {
    DrawGraphStretched(x1, y1, x2, y2, SpellGraph(spell, index), transparent);
}

// Both edges rise from the same line at different speeds, so the streak lengthens as it climbs.
// With y = 400, up = 20 and low = 5, age 4 covers 320 to 380, a length of 60; at age 0 it has no
// height.
void DrawRisingStreak(const CSpell& spell, int x, int y, int width, int up, int low, int age, int index) {
    StretchDraw(spell, x, y - up * age, x + width, y - low * age, index, 1);
}

// Builds one matrix from a turn, a scale and a move, multiplied in that order. The order cannot be
// changed freely: with sx and sy unequal, scaling before the turn gives another shape, and a move
// placed earlier would itself be turned or scaled.
WarpedCorners ComputeWarpedCorners(float h, float x, float y, float theta, float sx, float sy) {
    Matrix m;
    Matrix step;
    MakeIdentityMatrix(&m);
    MakeRotationZMatrix(&step, theta);
    MultiplyMatrix(&m, &m, &step);
    MakeScaleMatrix(&step, sx, sy, 1.0f);
    MultiplyMatrix(&m, &m, &step);
    MakeTranslationMatrix(&step, x, y, 0.0f);
    MultiplyMatrix(&m, &m, &step);
    // The corners go round the square of half-size h, not row by row. DrawOnCorners hands them on
    // in this order as x, y pairs, so a swap here would fold the image over itself.
    Vector3 corner[4] = {{-h, -h, 0.0f}, {h, -h, 0.0f}, {h, h, 0.0f}, {-h, h, 0.0f}};
    WarpedCorners q{};
    for (int i = 0; i < 4; ++i) {
        TransformVector(&corner[i], &corner[i], &m);
        // The cast cuts toward zero, so each corner lands on a whole pixel.
        q.xy[2 * i] = static_cast<int>(corner[i].x);
        q.xy[2 * i + 1] = static_cast<int>(corner[i].y);
    }
    return q;
}

void DrawOnCorners(const CSpell& spell, const WarpedCorners& q, int index) {
    DrawGraphWarped(q.xy[0], q.xy[1], q.xy[2], q.xy[3], q.xy[4], q.xy[5], q.xy[6], q.xy[7],
                    SpellGraph(spell, index), 1);
}

void DrawWarpedQuad(const CSpell& spell, float h, float x, float y, float theta, float sx, float sy,
                    int index) {
    DrawOnCorners(spell, ComputeWarpedCorners(h, x, y, theta, sx, sy), index);
}

// Leaves the given blend mode set after the quad is drawn.
void DrawWarpedQuadBlended(const CSpell& spell, float h, float x, float y, float theta, float sx, float sy,
                           int index, int mode, int alpha) {
    const WarpedCorners q = ComputeWarpedCorners(h, x, y, theta, sx, sy);
    SetBlendMode(mode, alpha);
    DrawOnCorners(spell, q, index);
}

// Shows each of count images for w frames, and the last one for one frame more because the end is
// inclusive. With first 4, count 3, w 2 and f0 30, frames 30 and 31 give 4, 32 and 33 give 5, 34
// to 36 give 6, and 37 gives -1.
int SpriteSequenceIndex(int first, int count, int w, int f0, int frame) {
    if (count <= 0 || w <= 0 || frame < f0 || frame > f0 + w * count) return -1;
    int step = (frame - f0) / w;
    // On the closing frame the division gives count itself; this holds it on the last image.
    if (step > count - 1) step = count - 1;
    return first + step;
}

// A cue for a sound that was not loaded into the list is skipped without a call.
void PlayCue(const CSpell& spell, int index) {
    if (index < 0 || index > spell.lastSound || index >= CSpell::kMaxSounds) return;
    PlaySoundHandle(spell.sound[index], kPlayBackground, 1);
}

// A cue sounds only when its frame is met exactly, so a frame number that is passed over loses its
// cues. Several cues may share a frame, and they all start.
void PlayCues(const CSpell& spell, int frame, std::span<const SoundCue> cues) {
    for (const SoundCue& cue : cues) {
        if (cue.frame == frame) PlayCue(spell, cue.sound);
    }
}

// Closing step for an Update with its own drawing: it sounds the cues, takes off the blend mode
// that the drawing left, and gives the value that Update should return.
int EndSpellFrame(const CSpell& spell, int frame, std::span<const SoundCue> cues, int last) {
    PlayCues(spell, frame, cues);
    BlendNone();
    return LastFrame(frame, last);
}

void WhiteFlash(const CSpell& spell, int alpha) {
    DrawScreenFlash(spell, kBlendAdd, alpha, ScreenLayer::white, 0);
}

void BlackWash(const CSpell& spell, int alpha, int transparent) {
    DrawScreenFlash(spell, kBlendAlpha, alpha, ScreenLayer::black, transparent);
}

// Each open window draws its own layer, so overlapping windows add up. The strength falls from
// alpha by rate a frame: alpha 200, rate 20 and first 40 give 140 on frame 43. The additive mode
// stays set when a window was drawn.
void DrawFlashWindows(const CSpell& spell, int frame, std::span<const FlashWindow> flashes, int transparent) {
    for (const FlashWindow& f : flashes) {
        if (InWindow(frame, f.first, f.last)) {
            DrawScreenFlash(spell, kBlendAdd, f.alpha - f.rate * (frame - f.first), ScreenLayer::white,
                            transparent);
        }
    }
}

// PickRandom(n) gives 0..n, so the result lies in value - n to value + n. The rolls are separate
// statements, which fixes their order: direction first, then amount.
int SignedJitter(int value, int n) {
    const int direction = PickRandom(1);
    const int amount = PickRandom(n);
    return direction == 1 ? value + amount : value - amount;
}

// Gives centre - down to centre + up. The two rolls stand in statements of their own because C++
// does not fix the order of calls inside one expression.
int Scatter(int centre, int up, int down) {
    const int plus = PickRandom(up);
    const int minus = PickRandom(down);
    return centre + plus - minus;
}

int NegatedOnRoll(int value) {
    return PickRandom(1) == 1 ? -value : value;
}

// The way into a pool: it gives the address of one record in work, or null when the record would
// not fit whole. The sum is made in 64 bits so that a large index cannot wrap round. Base 3000,
// stride 3 and index 599 start at 4797 and end just before 4800, well inside the 10000 cells.
int32_t* PoolRecord(CSpell& spell, int base, int stride, int index) {
    if (base < 0 || stride <= 0 || index < 0) return nullptr;
    const int64_t start = static_cast<int64_t>(base) + static_cast<int64_t>(stride) * index;
    if (start + stride > CSpell::kWorkSize) return nullptr;
    return &spell.work[start];
}

// Adds the pool's own size to the bounds of PoolRecord. Without it an index past the pool would
// still lie inside work and could write into a neighbouring pool.
int32_t* RecordPool::At(int index) const {
    if (index < 0 || index >= count_) return nullptr;
    return PoolRecord(spell_, base_, stride_, index);
}

// Sets the age to 1 at once, so the next search in the same frame passes over the record. The
// other cells keep what an earlier use left there, and the caller has to write them. A full pool
// gives null.
int32_t* RecordPool::SpawnLowestFree() const {
    const int index = FirstFreeRecord(spell_, base_, stride_, count_);
    int32_t* r = At(index);
    if (r != nullptr) r[0] = 1;
    return r;
}

// Gives -1 both when every record is taken and when the next one would run past the end of work.
// The bounds match those of PoolRecord, so an index found here yields a record there.
int FirstFreeRecord(const CSpell& spell, int base, int stride, int count) {
    for (int i = 0; i < count; ++i) {
        const int64_t start = static_cast<int64_t>(base) + static_cast<int64_t>(stride) * i;
        if (base < 0 || stride <= 0 || start + stride > CSpell::kWorkSize) return -1;
        if (spell.work[start] == 0) return i;
    }
    return -1;
}

// Each part is cut to a whole number on its own before it is added, so slow slanted moves lose
// their fraction. Speed 5 at 60 degrees adds 2 and 4, not 2.5 and 4.33.
void PolarStep(int32_t& x, int32_t& y, int degrees, int speed) {
    x += static_cast<int32_t>(std::cos(degrees * kDegree) * speed);
    y += static_cast<int32_t>(std::sin(degrees * kDegree) * speed);
}

// Writes the spark layout that DrawSparkPool reads: age, x, y, step in x, step in y, growth and
// fade. The steps run from -spread to spread, so a spread of 12 rolls 0..24 and takes 12 off. A
// null record is ignored, which lets callers pass a pool lookup straight in.
void SpawnSpark(CSpell&, int32_t* record, int x, int y, int spread, int growMax, int fadeRange, int fadeMin,
                int growMin) {
    if (record == nullptr) return;
    record[0] = 1;
    record[1] = x;
    record[2] = y;
    const int dx = PickRandom(2 * spread);
    record[3] = dx - spread;
    const int dy = PickRandom(2 * spread);
    record[4] = dy - spread;
    record[5] = PickRandom(growMax) + growMin;
    const int fade = PickRandom(fadeRange);
    record[6] = fade + fadeMin;
}

// Takes the lowest free record for each spark and stops when the pool is full, so a burst can come
// out smaller than count.
void SpawnSparks(CSpell& spell, int base, int poolSize, int count, int x, int y, int spread, int growMax,
                 int fadeRange, int fadeMin) {
    for (int n = 0; n < count; ++n) {
        const int index = FirstFreeRecord(spell, base, kSparkStride, poolSize);
        if (index < 0) return;
        SpawnSpark(spell, PoolRecord(spell, base, kSparkStride, index), x, y, spread, growMax, fadeRange,
                   fadeMin);
    }
}

void DrawSparks(CSpell& spell, int base, int poolSize, int graphIndex) {
    DrawSparkPool(spell, base, poolSize, graphIndex,
                  {.alphaBase = 500, .divisor = 100.0, .offset = 0.15, .ageLimit = 0});
}

// Draws each spark and then ages and moves it. The scale is age * growth / divisor + offset: age
// 10 with growth 10, divisor 100 and offset 0.15 gives 1.15. The strength is alphaBase less age *
// fade, so 500 with fade 20 is still 260 at age 12. Sparks past ageLimit are skipped but keep
// their age, so their records do not become free again; the pool needs room for the whole effect.
void DrawSparkPool(CSpell& spell, int base, int poolSize, int graphIndex, const SparkLook& look) {
    for (int i = 0; i < poolSize; ++i) {
        int32_t* r = PoolRecord(spell, base, kSparkStride, i);
        if (r == nullptr) return;
        if (r[0] <= 0 || (look.ageLimit > 0 && r[0] >= look.ageLimit)) continue;
        SetBlendMode(look.subtract ? kBlendSubtract : kBlendAdd, look.alphaBase - r[0] * r[6]);
        SpinDraw(spell, r[1], r[2], (r[0] * r[5]) / look.divisor + look.offset, 0.0, graphIndex);
        r[0] += 1;
        r[1] += r[3];
        r[2] += r[4];
    }
}

// Starts above the top edge at y = -32 with x in 40..600 and a sideways step of -2..2. The cells
// follow the spark layout, so DrawSparkPool can draw the result.
void SpawnFallingFleck(int32_t* record, int dyRange, int dyMin, int growRange, int growMin, int fadeRange,
                       int fadeMin) {
    if (record == nullptr) return;
    record[0] = 1;
    record[1] = PickRandom(560) + 40;
    record[2] = -32;
    record[3] = PickRandom(4) - 2;
    record[4] = PickRandom(dyRange) + dyMin;
    record[5] = PickRandom(growRange) + growMin;
    record[6] = PickRandom(fadeRange) + fadeMin;
}

// Writes records first to first + count - 1 and gives shard j the image pieceBase + j, so the
// pieces of a broken picture must lie next to each other in the image list. Records already in use
// there are overwritten.
void SpawnShards(CSpell& spell, int base, int poolSize, int first, int count, int x, int y,
                 const ShardBurst& burst) {
    const RecordPool pool(spell, base, kShardStride, poolSize);
    for (int j = 0; j < count; ++j) {
        int32_t* r = pool.At(first + j);
        if (r == nullptr) return;
        // A negative ageRange starts all shards together at age 1. Otherwise the ages start at
        // 1..ageRange + 1, so the shards fade at different times.
        r[0] = burst.ageRange < 0 ? 1 : PickRandom(burst.ageRange) + 1;
        r[1] = x;
        r[2] = y;
        r[3] = PickRandom(burst.vxMax);
        if (PickRandom(1) == 1) r[3] = -r[3];
        r[4] = PickRandom(burst.vyRange) + burst.vyMin;
        r[5] = burst.pieceBase + j;
    }
}

// The rise shrinks by one each frame, which bends the path like a throw: a shard with rise 2
// climbs 2, then 1, then 0, and then falls by 1, 2 and so on. The strength is 750 - 25 * age,
// exactly 0 at age 30, where the drawing stops. Age 31 is kept, so the record stays taken.
void DrawShards(CSpell& spell, int base, int poolSize, double scale, double angle, double agedAngle) {
    RecordPool(spell, base, kShardStride, poolSize).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 30) return;
        BlendAdd(750 - 25 * r[0]);
        SpinDraw(spell, r[1], r[2], scale, angle + agedAngle * r[0], r[5]);
        ++r[0];
        r[1] += r[3];
        r[2] -= r[4];
        --r[4];
    });
}

// Four copies shrink onto the point while they brighten by 8 a frame. The two smallest start at
// scale 5 and lose 0.35 a frame, which leaves 0.1 at k = 14, so the caller's window should be no
// longer than that.
void DrawCollapse(const CSpell& spell, int x, int y, int frame, int first, int index) {
    const int k = frame - first;
    SetBlendMode(kBlendAdd, 8 * k);
    SpinDraw(spell, x, y, 5 - 0.35 * k, 0.0, index);
    SpinDraw(spell, x, y, 5 - 0.35 * k, 3.14, index);
    SpinDraw(spell, x, y, 10 - 0.6 * k, 3.14, index);
    SpinDraw(spell, x, y, 16 - k, 0.0, index);
}

// Two copies of graphA turn against each other under a third layer that does not turn, and
// mirrored swaps their directions. The layers fade at different speeds: the first reaches 0 at age
// 15, the second at age 12, and the third is down to 20 at age 8.
void DrawStepBurst(const CSpell& spell, int x, int y, int age, const BurstSteps& k, int graphA, int graphB,
                   bool mirrored) {
    const double turn = mirrored ? -0.1 * age : 0.1 * age;
    BlendAdd(600 - 40 * age);
    SpinDraw(spell, x, y, 0.4 + k.k1 * age, turn, graphA);
    BlendAdd(600 - 50 * age);
    SpinDraw(spell, x, y, 0.3 + k.k2 * age, -turn, graphA);
    BlendAdd(500 - 60 * age);
    SpinDraw(spell, x, y, 0.2 + k.k3 * age, 0.0, graphB);
}

void DrawHitBurst(const CSpell& spell, int x, int y, int age, int graphA, int graphB) {
    DrawStepBurst(spell, x, y, age, {0.12, 0.15, 0.24}, graphA, graphB);
}

void DrawEmberRing(CSpell& spell, int base, int poolSize, int radius, int graphA, int graphB) {
    DrawEmbers(spell, base, poolSize, {.radius = radius}, graphA, graphB);
}

namespace {

// Rolls anew on every call. With radius 50, radiusStep 10 and radiusDraw 3 the push is 50, 60, 70
// or 80; a radiusDraw of 0 or less uses the plain radius and makes no roll.
int EmberPush(const EmberLook& look) {
    if (look.radiusDraw <= 0) return look.radius;
    return look.radius + look.radiusStep * PickRandom(look.radiusDraw);
}

}  // namespace

// An ember lives for ages 1 to 40 and is drawn as a body and a weaker halo. The body brightens by
// 30 a frame up to brightUntil and then fades at the rate of the look. Age 41 stays in the record,
// so it is skipped from then on but not freed.
void DrawEmbers(CSpell& spell, int base, int poolSize, const EmberLook& look, int graphA, int graphB) {
    for (int i = 0; i < poolSize; ++i) {
        int32_t* r = PoolRecord(spell, base, look.stride, i);
        if (r == nullptr) return;
        const int age = r[0];
        if (age < 1 || age > 40) continue;
        // Only on its first drawn frame is an ember moved out from the spawn point, along the
        // angle in cell 4. Doing so on later frames would throw it outward again and again.
        // Records shorter than kEmberStride have no such cell, so the stride is tested before it
        // is read.
        if (age == 1 && look.stride >= kEmberStride) {
            r[1] += static_cast<int32_t>(std::cos(DegreeAngle(r[4])) * EmberPush(look));
            r[2] += static_cast<int32_t>(std::sin(DegreeAngle(r[4])) * EmberPush(look));
        }
        SetBlendMode(kBlendAdd, age <= look.brightUntil ? 30 * age : look.fadeBase - look.fadeRate * age);
        SpinDraw(spell, r[1], r[2], look.grow * age + r[3] / 10, 0.0, graphA);
        SetBlendMode(kBlendAdd, 128 - 10 * age);
        SpinDraw(spell, r[1], r[2], look.haloGrow * age + 0.3, 0.0, graphB);
        r[0] += 1;
    }
}

void DrawDropTrail(CSpell& spell, int dropBase, int dropCount, int graphIndex) {
    DrawDropTrailWith(spell, dropBase, dropCount, graphIndex,
                      {.dropScale = 1.0, .dropGrow = 0.0, .trailScale = 0.35});
}

// The angle comes from the frame number itself, not from an age, so the wheel keeps no state. The
// array reference makes the compiler accept only a table of exactly eight spokes.
void DrawSpokeWheel(const CSpell& spell, int x, int y, int frame, const Spoke (&spokes)[8], int graphIndex) {
    for (const Spoke& s : spokes) {
        SetBlendMode(kBlendAdd, s.strength);
        SpinDraw(spell, x, y, 1.0, s.angle + s.rate * frame, graphIndex);
    }
}

// Counts from frame 100, where the rings have scale 0.2 and strength 175; the strength is down to
// 7 on frame 121. The image indexes are fixed, so the skill must have loaded its ring images as 1,
// 4 and 7.
void DrawShockRings(const CSpell& spell, int frame, int x, int y) {
    const int b = frame - 100;
    BlendAdd(975 - 8 * frame);
    SpinDraw(spell, x, y, 0.2 + 0.3 * b, 0.0, 7);
    SpinDraw(spell, x, y, 0.2 + 0.5 * b, 0.0, 7);
    SpinDraw(spell, x, y, 0.2 + 0.8 * b, 3.14, 7);
    SpinDraw(spell, x, y, 0.2 + 0.3 * b, 0.0, 4);
    SpinDraw(spell, x, y, 0.2 + 0.5 * b, 0.0, 4);
    SpinDraw(spell, x, y, 0.2 + 0.8 * b, 3.14, 1);
}

// Adds up to perFrame puffs and stops early when the pool is full. Cell 1 holds the direction of
// drift that DrawMist reads.
void SpawnMist(CSpell& spell, int base, int poolSize, int perFrame, const MistArea& area) {
    const RecordPool pool(spell, base, 4, poolSize);
    for (int k = 0; k < perFrame; ++k) {
        int32_t* r = pool.SpawnLowestFree();
        if (r == nullptr) return;
        r[1] = PickRandom(1) == 1 ? 1 : 0;
        r[2] = area.xBase + PickRandom(area.xRange);
        r[3] = area.yBase + PickRandom(area.yRange);
    }
}

// The strength climbs to the middle of the life and falls again. With life 40 and rate 5 it is 95
// at age 19, 100 at age 20 and 5 at age 39. A puff that reaches its life is no longer drawn but
// keeps its record.
void DrawMist(CSpell& spell, int base, int walked, int graphIndex, int life, int rate) {
    RecordPool(spell, base, 4, walked).ForEachLive([&](int, int32_t* r) {
        if (r[0] >= life) return;
        BlendAdd(r[0] < life / 2 ? rate * r[0] : rate * life - rate * r[0]);
        SpinDraw(spell, r[2], r[3], 2.0, 0.0, graphIndex);
        r[2] += r[1] == 1 ? -2 : 2;
        ++r[0];
    });
}

// The caller names the record, so spawning twice on one index replaces the first twinkle. Cell 3
// is a fixed angle in degrees.
void SpawnTwinkle(CSpell& spell, int base, int poolSize, int index, const MistArea& area) {
    int32_t* r = RecordPool(spell, base, 4, poolSize).At(index);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = area.xBase + PickRandom(area.xRange);
    r[2] = area.yBase + PickRandom(area.yRange);
    r[3] = PickRandom(359);
}

// Over ages 1 to 10 a twinkle grows from scale 0.15 to 0.6 while its strength falls from 235 to
// 55.
void DrawTwinkles(CSpell& spell, int base, int poolSize, int graphIndex) {
    RecordPool(spell, base, 4, poolSize).ForEachLive([&](int, int32_t* r) {
        if (r[0] > 10) return;
        BlendAdd(255 - 20 * r[0]);
        SpinDraw(spell, r[1], r[2], 0.1 + 0.05 * r[0], DegreeAngle(r[3]), graphIndex);
        BlendNone();
        ++r[0];
    });
}

// Owns work[0..99], 50 records of two cells, so the skill must keep its other pools out of that
// range.
void DrawCentreSwirl(CSpell& spell, int frame, int every, int graphIndex, int lastSpawn, int alphaBase) {
    const RecordPool swirl(spell, 0, 2, 50);
    if (EveryNth(frame, 30, lastSpawn, every)) {
        // The index is half the number of frames since 30. Frame 129 gives 49, the last record, so
        // lastSpawn must not go beyond it. Spawns at least two frames apart each get their own
        // record.
        int32_t* r = swirl.At((frame - 30) / 2);
        r[0] = 1;
        r[1] = PickRandom(359);
    }
    swirl.ForEachLive([&](int, int32_t* r) {
        if (r[0] > 40) return;
        BlendAdd(alphaBase - 8 * r[0]);
        SpinDraw(spell, 320, 240, 0.5 * r[0], r[1], graphIndex);
        ++r[0];
    });
}

namespace {
// The wide streaks take 200 records of six cells, work[0..1199], and the thin ones 600 records of
// three cells, work[3000..4799]. A skill that uses them has to leave both ranges alone.
constexpr int kStreakPoolA = 200;
constexpr int kStreakBaseB = 3000;
constexpr int kStreakPoolB = 600;
}  // namespace

// One index starts one wide streak and three thin ones.
void SpawnStreaks(CSpell& spell, int index, const StreakPools& streaks) {
    if (int32_t* a = RecordPool(spell, 0, 6, kStreakPoolA).At(index)) {
        a[0] = 1;
        a[1] = -100;
        a[2] = streaks.yBase + PickRandom(streaks.yRange);
        a[3] = 8 + PickRandom(8);
        a[4] = 40 + PickRandom(80);
        a[5] = 6 + PickRandom(24);
    }
    const RecordPool b(spell, kStreakBaseB, 3, kStreakPoolB);
    // Index i owns the thin records 3 * i to 3 * i + 2. Index 199 therefore ends at record 599,
    // and both pools run out together.
    for (int k = 0; k < 3; ++k) {
        int32_t* r = b.At(3 * index + k);
        if (r == nullptr) continue;
        r[0] = 1;
        r[1] = 20 + PickRandom(30);
        r[2] = streaks.yBase + PickRandom(streaks.yRange);
    }
}

void DrawStreaks(CSpell& spell, const StreakPools& streaks) {
    // A life of 0 or less means no limit. In the same way a negative alpha0 leaves the blend mode
    // as the caller set it.
    const auto over = [&](int age) { return streaks.life > 0 && age > streaks.life; };
    const auto blend = [&](int age) {
        if (streaks.alpha0 >= 0) BlendAdd(streaks.alpha0 - streaks.alphaRate * age);
    };
    RecordPool(spell, 0, 6, kStreakPoolA).ForEachLive([&](int, int32_t* a) {
        if (over(a[0])) return;
        blend(a[0]);
        // The left edge moves by its stored step while the width is a multiple of the age, so the
        // streak stretches as it flies.
        StretchDraw(spell, a[1], a[2], a[1] + a[4] * a[0], a[2] + a[5], streaks.graph);
        ++a[0];
        a[1] += a[3];
    });
    RecordPool(spell, kStreakBaseB, 3, kStreakPoolB).ForEachLive([&](int, int32_t* b) {
        if (over(b[0])) return;
        blend(b[0]);
        // The place is worked out from speed and age and not stored: speed 30 at age 5 covers x =
        // 10 to 170. Every thin streak is 160 wide and 3 high.
        StretchDraw(spell, b[1] * b[0] - 140, b[2], b[1] * b[0] + 20, b[2] + 3, streaks.graph);
        ++b[0];
    });
}

void SpawnRisingSpark(CSpell& spell, int index, int x, int y) {
    SpawnRisingSparkIn(spell, 0, index, x, y);
}

void DrawRisingSparks(CSpell& spell, int fadeRate, int graphIndex) {
    DrawRisingSparksIn(spell, 0, fadeRate, graphIndex);
}

// Cell 4 is the step down the screen, 6..18, and cell 5 the change made to it each frame, -1..-3.
// DrawDropTrailWith adds them, so the drop sinks first and then turns upward: a step of 6 with
// change -3 runs 6, 3, 0, -3.
void SpawnCardDrop(CSpell& spell, int index, int x, int sway) {
    int32_t* r = PoolRecord(spell, 0, kDropStride, index);
    if (r == nullptr) return;
    r[0] = 1;
    r[1] = x;
    r[2] = kCardCenterY;
    r[3] = PickRandom(2 * sway) - sway;
    r[4] = PickRandom(12) + 6;
    r[5] = -1 - PickRandom(2);
}

// Cell 4 is the rise in tenths of a pixel. It drops by 3 a frame until it is -20 or less, and
// whole-number division then gives a steady fall of 2 pixels. The image steps on every fifth age
// through six pieces, so firstPiece to firstPiece + 5 must be loaded.
void DrawPetals(CSpell& spell, int base, int poolSize, int firstPiece, bool drift) {
    RecordPool(spell, base, 6, poolSize).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255);
        SpinDraw(spell, r[1], r[2], 0.8, 0.0, firstPiece + r[5]);
        ++r[0];
        r[1] += r[3];
        r[2] -= r[4] / 10;
        if (drift) ++r[3];
        if (r[4] > -20) r[4] -= 3;
        if (r[0] % 5 == 0) r[5] = (r[5] + 1) % 6;
    });
}

// Index i fills records 3 * i to 3 * i + 2, as in SpawnStreaks, but base, pool size and ranges
// come from the caller's description. DrawThinStreaks must be given the same base and pool size.
void SpawnThinStreaks(CSpell& spell, const ThinStreaks& streaks, int index) {
    const RecordPool pool(spell, streaks.base, 3, streaks.poolSize);
    for (int k = 0; k < 3; ++k) {
        int32_t* r = pool.At(3 * index + k);
        if (r == nullptr) return;
        r[0] = 1;
        r[1] = PickRandom(streaks.speedRange) + streaks.speedMin;
        r[2] = PickRandom(streaks.yRange) + streaks.yMin;
    }
}

void DrawThinStreaks(CSpell& spell, const ThinStreaks& streaks) {
    RecordPool(spell, streaks.base, 3, streaks.poolSize).ForEachLive([&](int, int32_t* r) {
        if (streaks.alpha >= 0) BlendAdd(streaks.alpha);
        StretchDraw(spell, r[1] * r[0] - 140, r[2], r[1] * r[0] + 20, r[2] + 3, streaks.graph);
        ++r[0];
    });
}

// Scales and strengths follow the same course as DrawHitBurst, but the first two layers stand at
// the angles given instead of turning with the age.
void DrawTurnedHitBurst(const CSpell& spell, int x, int y, int age, double angleA, double angleB, int graphA,
                        int graphB) {
    BlendAdd(600 - 40 * age);
    SpinDraw(spell, x, y, 0.12 * age + 0.4, angleA, graphA);
    BlendAdd(600 - 50 * age);
    SpinDraw(spell, x, y, 0.15 * age + 0.3, angleB, graphA);
    BlendAdd(500 - 60 * age);
    SpinDraw(spell, x, y, 0.24 * age + 0.2, 0.0, graphB);
}

namespace {
constexpr int kTetherPool = 300;
}  // namespace

// Overwrites 60 records from first on, so a burst meant to leave earlier ones alone needs a first
// 60 higher; the pool of 300 holds five such bursts. Records past its end come back null and are
// ignored by SpawnSpark.
void SpawnTetherSparks(CSpell& spell, int first, int slot) {
    const RecordPool sparks(spell, 0, kSparkStride, kTetherPool);
    for (int i = first; i < first + 60; ++i)
        SpawnSpark(spell, sparks.At(i), CardCenterX(slot), 406, 12, 2, 10, 10);
}

void DrawTetherSparks(CSpell& spell, int graphIndex) {
    DrawSparkPool(spell, 0, kTetherPool, graphIndex,
                  {.alphaBase = 500, .divisor = 100.0, .offset = 0.15, .ageLimit = 50});
}

// c sets the size and strength, frame only the turning. The rings reach strength 0 at c = 51 and
// the white flash already at c = 15. The additive mode is still set on return.
void DrawTetherRings(const CSpell& spell, int frame, int c, int slot, int graphIndex) {
    const int x = CardCenterX(slot);
    BlendAdd(255 - 5 * c);
    SpinDraw(spell, x, kCardCenterY, 0.2 + 0.05 * c, 0.1 * frame, graphIndex);
    SpinDraw(spell, x, kCardCenterY, 0.5 + 0.06 * c, -0.1 * frame, graphIndex);
    DrawScreenFlash(spell, kBlendAdd, 120 - 8 * c, ScreenLayer::white, 1);
}

void SpawnRisingSparkIn(CSpell& spell, int base, int index, int x, int y, int poolSize) {
    int32_t* r = RecordPool(spell, base, 6, poolSize).At(index);
    if (r == nullptr) return;
    r[0] = PickRandom(10);
    const int right = PickRandom(30);
    const int left = PickRandom(60);
    r[1] = x + right - left;
    r[2] = y + PickRandom(30);
    r[3] = PickRandom(4) + 4;
    r[4] = PickRandom(20) + 10;
    r[5] = PickRandom(4) + 4;
}

// Walks 50 records whatever pool size the spawn was given, so a spark at index 50 or above would
// not be drawn.
void DrawRisingSparksIn(CSpell& spell, int base, int fadeRate, int graphIndex) {
    RecordPool(spell, base, 6, 50).ForEachLive([&](int, int32_t* r) {
        BlendAdd(255 - fadeRate * r[0]);
        DrawRisingStreak(spell, r[1], r[2], r[5], r[4], r[3], r[0], graphIndex);
        ++r[0];
    });
    BlendNone();
}

// Eight rings start four frames apart, on frames 30, 34, ..., 58. Each widens faster than the one
// before, from 0.1 to 0.31 a frame, so the late rings catch up with the early ones. A ring fades
// by 10 a frame and is down to 5 after 25 frames.
void DrawWideningRings(const CSpell& spell, int frame, int x, int y, int graphIndex) {
    SetDrawTint(255, 180, 180);
    for (int k = 0; k < 8; ++k) {
        const int start = 30 + 4 * k;
        if (!FromFrame(frame, start)) continue;
        BlendAdd(255 - 10 * (frame - start));
        SpinDraw(spell, x, y, 0.5 + (0.1 + 0.03 * k) * (frame - start), 0.0, graphIndex);
    }
    ResetDrawState();
}

// Moves the drops and lets each leave a spark behind every frame. The trail sparks have a fixed
// place at kTrailBase, so the drop pool must not reach into it, and two drop pools in one skill
// share the same trail.
void DrawDropTrailWith(CSpell& spell, int dropBase, int dropCount, int graphIndex,
                       const DropTrailLook& look) {
    for (int i = 0; i < dropCount; ++i) {
        int32_t* d = PoolRecord(spell, dropBase, kDropStride, i);
        if (d == nullptr) break;
        if (d[0] <= 0) continue;
        SetBlendMode(kBlendAdd, 255);
        const double scale = look.dropScale + look.dropGrow * d[0];
        // Drawn twice on purpose in additive mode: the second copy adds its light to the first.
        SpinDraw(spell, d[1], d[2], scale, 0.0, graphIndex);
        SpinDraw(spell, d[1], d[2], scale, 0.0, graphIndex);
        d[0] += 1;
        d[1] += d[3];
        d[2] += d[4];
        d[4] += d[5];
        // When the trail is full the drop flies on without leaving a spark. The search uses the
        // same bounds as PoolRecord, so t below needs no null test.
        const int free = FirstFreeRecord(spell, kTrailBase, kTrailStride, kTrailCount);
        if (free >= 0) {
            int32_t* t = PoolRecord(spell, kTrailBase, kTrailStride, free);
            t[0] = 1;
            t[1] = d[1];
            t[2] = d[2];
            const int rise = PickRandom(6);
            t[3] = rise + 2;
        }
    }
    for (int i = 0; i < kTrailCount; ++i) {
        int32_t* t = PoolRecord(spell, kTrailBase, kTrailStride, i);
        if (t == nullptr) break;
        const int age = t[0];
        if (age < 1 || age > 19) continue;
        SetBlendMode(kBlendAdd, 255 - 15 * age);
        // t[2] keeps the starting height and the climb comes from the age: a rise of 3 at age 5
        // draws the spark 15 pixels higher.
        SpinDraw(spell, t[1], t[2] - age * t[3], look.trailScale, 0.0, graphIndex);
        // Zero in cell 0 gives the record back to FirstFreeRecord, so the trail goes on for as
        // long as drops fall.
        if (age == 19) {
            t[0] = t[1] = t[2] = t[3] = 0;
        } else {
            t[0] += 1;
        }
    }
}

// Writes a fixed run of records from first on, whether they are in use or not, while SpawnSparks
// looks for free ones. It suits bursts whose place in the pool is planned beforehand.
void SpawnSparkBurst(CSpell& spell, int base, int poolSize, int first, int count, int x, int y, int spread,
                     int growMax) {
    const RecordPool sparks(spell, base, kSparkStride, poolSize);
    for (int i = first; i < first + count; ++i)
        SpawnSpark(spell, sparks.At(i), x, y, spread, growMax, 20, 15);
}

// e counts frames from the start of the effect. The layers that begin at 200 are down to 8 at e =
// 16, those that begin at 300 reach 0 at e = 25, and the middle copy drops 150 pixels a frame at
// full strength. Images 1 and 2 must be loaded, and the additive mode stays set.
void DrawCardBrand(const CSpell& spell, int x, int e, int wideCopies) {
    const int c = 12 * e;
    BlendAdd(200 - c);
    SpinDraw(spell, x, kCardCenterY, 2.0, DegreeAngle(90), 1);
    BlendAdd(200 - c);
    // Copies drawn over each other add their light, so wideCopies sets the brightness and not a
    // number of visible shapes.
    for (int i = 0; i < wideCopies; ++i) SpinDraw(spell, x, kCardCenterY, 5 + 0.3 * e, DegreeAngle(-115), 1);
    BlendAdd(255);
    SpinDraw(spell, x, 106 + 150 * e, 1.0 + e, DegreeAngle(90), 1);
    BlendAdd(300 - c);
    SpinDraw(spell, x, kCardCenterY, 0.8 + 0.14 * e, 0.07 * e, 2);
    BlendAdd(300 - c);
    SpinDraw(spell, x, kCardCenterY, 1 + 0.15 * e, -0.07 * e, 2);
}

// All embers start on the same point. The angle in cell 4 does nothing until DrawEmbers first
// draws them and pushes each one outward.
void SpawnEmberSpray(CSpell& spell, int base, int first, int count, int x, int y) {
    for (int i = first; i < first + count; ++i) {
        int32_t* r = PoolRecord(spell, base, kEmberStride, i);
        if (r == nullptr) return;
        r[0] = 1;
        r[1] = x;
        r[2] = y;
        r[3] = PickRandom(6) + 4;
        r[4] = PickRandom(359);
    }
}

namespace {
constexpr int kLightStride = 6;
}  // namespace

// Starts one light per call, or none when the pool is full. Cell 3 is 0 or 180 degrees, cell 4 the
// size in hundredths (30..150), and cell 5 one of two neighbouring images, so firstGraph + 1 must
// be loaded too.
void SpawnLight(CSpell& spell, int base, int count, int firstGraph) {
    int32_t* r = RecordPool(spell, base, kLightStride, count).SpawnLowestFree();
    if (r == nullptr) return;
    r[1] = PickRandom(640);
    r[2] = PickRandom(120) + 200;
    r[3] = 180 * PickRandom(1);
    r[4] = PickRandom(120) + 30;
    r[5] = PickRandom(1) + firstGraph;
}

void DrawLights(CSpell& spell, int base, int count, int haloGraph) {
    RecordPool(spell, base, kLightStride, count).ForEachLive([&](int, int32_t* r) {
        BlendAdd(5 * r[0]);
        SpinDraw(spell, r[1], r[2], r[4] / 100.0, DegreeAngle(r[3]), r[5]);
        // The halo joins at age 20, where r[4] / 2000 * 20 equals r[4] / 100, the size of the
        // light itself. It therefore starts without a jump and then keeps growing: a light of size
        // 1.0 has a halo of 2.0 at age 40.
        if (r[0] >= 20) SpinDraw(spell, r[1], r[2], r[4] / 2000.0 * r[0], -1.5700000000000003, haloGraph);
        ++r[0];
    });
}

// The skill is const here, but the battle behind its pointer is not, so this and the helpers below
// do change the battle. Raised modifiers are left as they are.
void ClearLoweredPartyBuffs(const CSpell& spell, int slot, int entries) {
    EditLoweredPartyBuffs(spell, slot, entries, [](int32_t) { return int32_t{0}; });
}

void ClearLoweredFrontRowBuffs(const CSpell& spell, int entries) {
    EditLoweredFrontRowBuffs(spell, entries, [](int32_t) { return int32_t{0}; });
}

// Adds and then caps at 100: 80 + 50 gives 100, and -30 + 50 gives 20. There is no lower limit
// here; LowerPartyBuff has the one at -50.
void RaisePartyBuff(const CSpell& spell, int slot, int index, int amount) {
    if (spell.battle == nullptr || slot < 0 || slot > 3 || index < 0 || index >= 12) return;
    int32_t& value = spell.battle->partyBuff[slot][index];
    value += amount;
    if (value > 100) value = 100;
}

// Clears raised and lowered entries alike. More than 12 entries are cut to the 12 that exist.
void ZeroPartyBuffs(const CSpell& spell, int slot, int entries) {
    if (spell.battle == nullptr || slot < 0 || slot > 3) return;
    const int n = entries < 12 ? entries : 12;
    for (int j = 0; j < n; ++j) spell.battle->partyBuff[slot][j] = 0;
}

// Random encounters have battle id 0 and fixed battles a positive one, so one cut or the other
// applies, not both. The gauge stops at 0: 800 less 1000 gives 0.
void SlowEnemyGauge(const CSpell& spell, int slot, int randomCut, int fixedCut) {
    if (spell.battle == nullptr || slot < 0 || slot > 3) return;
    int32_t& gauge = spell.battle->enemyGauge[slot];
    if (spell.battle->battleId == 0) gauge -= randomCut;
    if (spell.battle->battleId > 0) gauge -= fixedCut;
    if (gauge < 0) gauge = 0;
}

void ClearRaisedEnemyBuffsByChance(const CSpell& spell, int slot, int entries, int chance) {
    if (spell.battle == nullptr || slot < 0 || slot > 3) return;
    int32_t* row = spell.battle->enemyBuff[slot];
    const int n = entries < 12 ? entries : 12;
    for (int j = 0; j < n; ++j) {
        // The roll is 0..99, so a chance of 30 matches 30 of the 100 values, 0 matches none and
        // 100 all. It is made before the entry is looked at, so the number of rolls does not
        // depend on which modifiers are raised.
        const int roll = PickRandom(99);
        if (roll < chance && row[j] > 0) row[j] = 0;
    }
}

// The occupied test comes first because it also proves that battle and party are not null; the
// next lines use both untested.
CChara* SpellFrontMember(const CSpell& spell, int slot) {
    if (!SpellFrontSlotOccupied(spell, slot)) return nullptr;
    const int member = spell.battle->party->formation[slot];
    if (member < 0 || member >= kRosterSize) return nullptr;
    return spell.battle->party->chara[member];
}

// Works on the slots from 4 up, behind the front row, and passes over the empty ones. The cap of
// 100 is the same as in RaisePartyBuff.
void RaiseReserveBuffs(const CSpell& spell, int index, int amount) {
    if (spell.battle == nullptr || spell.battle->party == nullptr || index < 0 || index >= 12) return;
    for (int slot = 4; slot < kFormationSize; ++slot) {
        if (spell.battle->party->formation[slot] == 255) continue;
        int32_t& value = spell.battle->partyBuff[slot][index];
        value += amount;
        if (value > 100) value = 100;
    }
}

// Without a battle, or for a slot out of range, it answers with the mark of an empty slot, so
// callers need only one test.
int SpellFormationEntry(const CSpell& spell, int slot) {
    if (spell.battle == nullptr || spell.battle->party == nullptr || slot < 0 || slot >= kFormationSize)
        return kEmptySlot;
    return spell.battle->party->formation[slot];
}

int PartyGauge(const CSpell& spell, int slot) {
    if (spell.battle == nullptr || slot < 0 || slot >= kFormationSize) return 0;
    return spell.battle->partyGauge[slot];
}

// Stores the value as given, without a limit. Like PartyGauge it takes every slot of the
// formation, not only the front row.
void SetPartyGauge(const CSpell& spell, int slot, int value) {
    if (spell.battle == nullptr || slot < 0 || slot >= kFormationSize) return;
    spell.battle->partyGauge[slot] = value;
}

void SetCasterTp(const CSpell& spell, int tp) {
    if (CChara* caster = SpellCaster(spell)) caster->tp = tp;
}

// Whole-number division cuts the share: maxHp 250 with divisor 4 heals 62. A member at 220 would
// reach 282 and is held at 250.
void HealFrontRowShare(const CSpell& spell, int divisor) {
    if (divisor == 0) return;
    for (int slot = 0; slot < 4; ++slot) {
        CChara* member = SpellFrontMember(spell, slot);
        if (member == nullptr) continue;
        member->hp += member->maxHp / divisor;
        if (member->hp > member->maxHp) member->hp = member->maxHp;
    }
}

// Hands only the negative entries to edit and stores what it returns, so the edit function need
// not check the sign. The clearing helpers pass one that returns 0.
void EditLoweredPartyBuffs(const CSpell& spell, int slot, int entries, LoweredBuffEdit edit) {
    if (spell.battle == nullptr || slot < 0 || slot > 3) return;
    int32_t* row = spell.battle->partyBuff[slot];
    const int n = entries < 12 ? entries : 12;
    for (int j = 0; j < n; ++j) {
        if (row[j] < 0) row[j] = edit(row[j]);
    }
}

void EditLoweredFrontRowBuffs(const CSpell& spell, int entries, LoweredBuffEdit edit) {
    for (int slot = 0; slot < 4; ++slot) {
        if (SpellFrontSlotOccupied(spell, slot)) EditLoweredPartyBuffs(spell, slot, entries, edit);
    }
}

// Clears entries 0 to 2. SetPartyAilment accepts 0 to 4, so entries 3 and 4 keep their values.
void CurePartyAilments(const CSpell& spell, int slot) {
    if (spell.battle == nullptr || slot < 0 || slot >= kFormationSize) return;
    for (int a = 0; a < 3; ++a) spell.battle->partyAilment[slot][a] = 0;
}

// Looks a character up by roster number and not by slot, so it also reaches members who are not in
// the formation.
CChara* RosterMember(const CSpell& spell, int member) {
    if (spell.battle == nullptr || spell.battle->party == nullptr || member < 0 || member >= kRosterSize)
        return nullptr;
    return spell.battle->party->chara[member];
}

// The wound cannot knock the member out: 30 hp less 50 leaves 1. No slot has to be emptied here,
// unlike in DivideFrontRowHp.
void WoundRosterMember(const CSpell& spell, int member, int amount) {
    CChara* c = RosterMember(spell, member);
    if (c == nullptr) return;
    c->hp -= amount;
    if (c->hp < 1) c->hp = 1;
}

// Stops at -50, the lower limit that LowerEnemyBuff uses too: -40 less 20 gives -50.
void LowerPartyBuff(const CSpell& spell, int slot, int index, int amount) {
    if (spell.battle == nullptr || slot < 0 || slot > 3 || index < 0 || index >= 12) return;
    int32_t& value = spell.battle->partyBuff[slot][index];
    value -= amount;
    if (value < -50) value = -50;
}

void ClearLoweredEnemyBuffs(const CSpell& spell, int slot, int entries) {
    if (spell.battle == nullptr || slot < 0 || slot > 3) return;
    int32_t* row = spell.battle->enemyBuff[slot];
    const int n = entries < 12 ? entries : 12;
    for (int j = 0; j < n; ++j) {
        if (row[j] < 0) row[j] = 0;
    }
}

void LowerEnemyBuff(const CSpell& spell, int slot, int index, int amount) {
    if (spell.battle == nullptr || slot < 0 || slot > 3 || index < 0 || index >= 12) return;
    int32_t& value = spell.battle->enemyBuff[slot][index];
    value -= amount;
    if (value < -50) value = -50;
}

// Whole-number division can end at 0: 3 hp with divisor 4 gives 0, and the member falls and leaves
// the formation. 9 hp gives 2, and the member stays.
void DivideFrontRowHp(const CSpell& spell, int divisor) {
    if (divisor == 0) return;
    for (int slot = 0; slot < 4; ++slot) {
        CChara* member = SpellFrontMember(spell, slot);
        if (member == nullptr) continue;
        member->hp /= divisor;
        if (member->hp > 0) continue;
        // SpellFrontMember gave a member, so battle and party are known to exist. Ailments,
        // modifiers and gauge are stored by slot, so they are cleared along with the entry;
        // otherwise they would pass to whoever takes the slot next.
        CBattle& b = *spell.battle;
        b.party->formation[slot] = kEmptySlot;
        for (int32_t& a : b.partyAilment[slot]) a = 0;
        for (int32_t& m : b.partyBuff[slot]) m = 0;
        b.partyGauge[slot] = 0;
    }
}

void SetPartyAilment(const CSpell& spell, int slot, int ailment, int value) {
    if (spell.battle == nullptr || slot < 0 || slot >= kFormationSize || ailment < 0 || ailment >= 5) return;
    spell.battle->partyAilment[slot][ailment] = value;
}

// True tells the caller that the skill is over. With the animation on, or on any frame but
// kSpellEffectStart, there is one Update per call and the caller advances actionFrame itself.
bool DriveSpellFrame(CSpell& spell, int32_t& actionFrame, int showAnimation) {
    if (spell.Update(actionFrame) == 1) return true;
    if (actionFrame != kSpellEffectStart || showAnimation != 0) return false;
    // The handles go first, so the frames rushed through below neither draw nor sound. The loop
    // begins with the current frame again and advances the caller's counter through the reference.
    // kMaxSpellFrames ends it for a skill whose Update does not return 1.
    ReleaseSpellResources(spell);
    while (spell.Update(actionFrame) == 0 && actionFrame < kMaxSpellFrames) ++actionFrame;
    return true;
}
