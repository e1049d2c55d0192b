#pragma once
// Key-frame checks for the skill classes: a battle with the shared screens wired, the calls of one
// frame of Update compared with a table written from the skill's timeline (handles as placeholders,
// numbers within 1e-9), and runs over many frames.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/system.h"
#include "battle/spell.h"
#include "support/content_fixture.h"

// Placeholders for handles in an expected call: graph[i], sound[i] and the shared screens.
constexpr double G(int i) {
    return -1000.0 - i;
}
constexpr double S(int i) {
    return -3000.0 - i;
}
inline constexpr double kBlack = -2000.0;
inline constexpr double kWhite = -2001.0;
inline constexpr double kGray = -2002.0;

struct Want {
    std::string op;
    std::vector<double> args;
};

// The drawing, blending, tint and sound calls (no random draws).
const std::vector<std::string>& AnimationOps();

struct SkillRig {
    SkillRig();
    ContentRig rig;
    CSystem system;
    CBattle& battle() { return rig.battle; }
};

// Runs Update(from) .. Update(to) unrecorded (to < from runs nothing).
void RunFrames(CSpell& spell, int from, int to);
// Compares calls recorded from Update(frame) with `want` (for tables read from the records afterwards).
void ExpectCalls(const CSpell& spell, int frame, const std::vector<RecordedCall>& got,
                 const std::vector<Want>& want);
// Records Update(frame) and compares its animation calls with `want`; failures name the frame.
void ExpectFrame(CSpell& spell, int frame, const std::vector<Want>& want);
// Records Update(frame) and returns the calls of the given operations.
std::vector<RecordedCall> FrameCalls(CSpell& spell, int frame, const std::vector<std::string>& ops);
// The veil's three calls at alpha `alpha`.
std::vector<Want> VeilCalls(int alpha);

// Shorthands for the rows of a key-frame table.
Want Add(double p);    // blend add at strength p
Want Alpha(double p);  // blend alpha
Want Sub(double p);    // blend subtract
Want None(double p = 0);
Want Tint(int r, int g, int b);
Want At(double x, double y, double g, int transparent = 1);
Want Screen(double layer, int transparent);
Want White(int transparent = 0);
Want Spin(double x, double y, double k, double a, double g);
Want Pivot(double x, double y, double cx, double cy, double k, double a, double g);
Want Stretch(double x1, double y1, double x2, double y2, double g);
Want Play(int i);
// A square of half side h turned by a, scaled by (sx, sy) and moved to (x, y) through the library's
// matrices (identity x rotation x scale x translation), corners truncated.
Want WarpedSquare(double g, float h, float x, float y, float a, float sx, float sy);
std::vector<Want> Join(std::initializer_list<std::vector<Want>> parts);
std::vector<Want> Join(std::vector<Want> a, const std::vector<Want>& b);

// A battle aimed at enemy slot 1 at (300, 200), the caster in front slot `actorSlot`. Make gives the
// skill with its handles swapped for distinct stand-in numbers, so every image and sound can be told
// apart in the recorded calls whether or not the files exist here.
class SkillKeyFrames : public ::testing::Test {
  protected:
    explicit SkillKeyFrames(int actorSlot = 0);
    CSpell& Make(int id);
    SkillRig rig;
    std::unique_ptr<CSpell> spell;
};

// Runs a skill to its end as the battle does, from frame 0: shown whole (showAnimation 1), or cut short
// at frame 30. Returns the frame that ended it, or -1 when it never did within 1000 display frames.
int DriveToEnd(CSpell& spell, int showAnimation);
