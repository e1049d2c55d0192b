#pragma once
// Key-frame checks for the skill classes: a battle with the shared screens wired, the calls of one
// frame of Update compared with a table written from the skill's timeline (handles as placeholders,
// numbers within 1e-9), and runs over many frames.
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
