#pragma once
// A battle for the enemy skills: the caster in enemy slot 2, the enemies' screen centres set, the
// four front cards filled, run in the game directory so every skill finds its pictures and sounds;
// and the recorded calls of one frame with their image and sound arguments named (g<i>, s<i>,
// black, white, gray).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/system.h"
#include "battle/spell.h"
#include "support/content_fixture.h"

struct EnemySkillRig {
    // Below every handle the library hands out (they count up from 1): a skill's own picture is never
    // taken for a screen, however many pictures the test run has loaded before.
    static constexpr int kBlack = -9001;
    static constexpr int kWhite = -9002;
    static constexpr int kGray = -9003;

    EnemySkillRig();
    ~EnemySkillRig();
    std::unique_ptr<CSpell> Make(int id);

    std::filesystem::path previous;
    ContentRig rig;
    std::unique_ptr<CSystem> system;
};

// The calls one Update(frame) makes to the drawing, blending and sound operations, named.
std::vector<std::string> SpellFrame(CSpell& spell, int frame);

// Builders of expected calls, in the words of the timelines.
std::string Num(double v);
std::string Blend(int mode, int p);
std::string Add(int p);
std::string None();
std::string Rot(int x, int y, double k, double a, const std::string& g);
std::string About(int x, int y, int cx, int cy, double k, double a, const std::string& g);
std::string AtXY(int x, int y, const std::string& g, int transparent);
std::string Screen(const std::string& g, int transparent);
std::string Stretch(int x1, int y1, int x2, int y2, const std::string& g);
std::string Play(int i);
std::string Tint(int r, int g, int b);
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts);
// Only the calls of one operation.
std::vector<std::string> Only(const std::vector<std::string>& calls, const std::string& op);
// The black veil over the screen at alpha.
std::vector<std::string> Veil(int alpha);
// A warped draw of picture g through the four corners xy (x0, y0 .. x3, y3).
std::string Warped(const std::vector<int>& xy, const std::string& g);
// The records of a pool (base, stride, count) that are alive (age 1 or more).
int LiveCount(const CSpell& s, int base, int stride, int count);

// The random draws one frame makes: the bound of each and what it gave.
struct Draws {
    std::vector<int> bounds;
    std::vector<int> values;
};
Draws DrawsOf(CSpell& s, int f);
// Two copies of a skill run under the same seed to `f` - 1: frame f of one gives its draws, frame f
// of the other its named calls, so a table can be written from the draws.
struct SeededFrame {
    Draws draws;
    std::vector<std::string> calls;
};
SeededFrame SeededFrameOf(EnemySkillRig& r, int id, int f, uint32_t seed);

// Runs a skill as the battle does, with the animation option on or off; returns the frame it ended on
// (-1 when it never ends).
int RunToEnd(CSpell& s, int showAnimation);
// Skill `id` as made: `graphs` pictures and `sounds` sounds, all live, the slots past them empty, the
// work area zeroed.
void ExpectHandles(const CSpell& s, int id, int graphs, int sounds);
// Checks of the caller's own on one frame's named calls.
using FrameCheck = std::function<void(int frame, const std::vector<std::string>& calls)>;
// Frames 0 to `last` of skill `id` each leave the blend at one of `resets` and the tint white; `also`
// sees every frame's calls.
void ExpectEveryFrameLeavesReset(EnemySkillRig& r, int id, int last, const std::vector<std::string>& resets,
                                 const FrameCheck& also = {});
// Cut short (animations off), skill `id` goes on through frame 29 and jumps from frame 30 to `last`.
void ExpectCutShortEndsOn(EnemySkillRig& r, int id, int last);

// Skill `id` aimed at front slot 1 while it is empty runs (animations on or off) to `last` and leaves
// every member's SP as it was.
void ExpectEmptyTargetLeavesSp(int id, int showAnimation, int last);

// A skill's parameter row as its table gives it, the frame it ends on and how many pictures and sounds
// it loads.
struct EnemySkillRow {
    int id, targetSide, scope, atkRate, magRate, defRate, mndRate, attackScale, damageScale, hitValue,
        hasAfterEffects, deathChance, element, gaugeAfter, last, graphs, sounds;
    int ailment[3];
    int statMod[6];  // the later six are 0
};
// The row as made: built, its parameters (no SP cost), its own name, its handles (when `whole`: every
// picture and sound live and the work area zero), and its last frame the only one of last - 1 to
// last + 1 that ends it.
void ExpectEnemySkillRow(EnemySkillRig& r, const EnemySkillRow& row, bool whole = true);
