/*
 * Records what a skill draws and plays in one frame and checks it against a table of expected
 * calls. Tables are written with placeholder handles, which are turned into the spell's real
 * handles only at comparison, so one table serves whatever numbers the handles have. The rig and
 * the fixture put known numbers into the shared screens, images and sounds, and the shorthand
 * builders fix the argument order of each call. The last function runs a skill to its end without
 * recording it.
 */
#include "support/skill_frames.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"

const std::vector<std::string>& AnimationOps() {
    static const std::vector<std::string> ops = {
        "SetBlendMode",          "SetDrawTint",        "DrawGraphAt",     "DrawGraphRotated",
        "DrawGraphRotatedAbout", "DrawGraphStretched", "DrawGraphWarped", "PlaySoundHandle"};
    return ops;
}

SkillRig::SkillRig() {
    // Resolve returns these same three numbers for kBlack, kWhite and kGray, so a change here must
    // be made there too.
    system.blackScreenImage = 7001;
    system.whiteScreenImage = 7002;
    system.grayScreenImage = 7003;
    rig.battle.system = &system;
}

void RunFrames(CSpell& spell, int from, int to) {
    for (int f = from; f <= to; ++f) spell.Update(f);
}

std::vector<RecordedCall> FrameCalls(CSpell& spell, int frame, const std::vector<std::string>& ops) {
    return RecordCalls([&] { spell.Update(frame); }, ops);
}

namespace {

// The argument of each drawing or sound call that holds a handle. Only that one can be a placeholder: a
// coordinate that happens to lie in a placeholder's range stays a coordinate.
int HandleArgument(const std::string& op) {
    if (op == "DrawGraphAt") return 2;
    if (op == "DrawGraphRotated" || op == "DrawGraphStretched") return 4;
    if (op == "DrawGraphRotatedAbout") return 6;
    if (op == "DrawGraphWarped") return 8;
    if (op == "PlaySoundHandle") return 0;
    return -1;
}

// Turns an expected argument into the number the call should carry. Any argument outside the
// handle position comes back unchanged, so an x of -1005 stays a coordinate, while -1005 as a
// handle means graph[5] and -3002 means sound[2].
double Resolve(const CSpell& s, const std::string& op, size_t arg, double v) {
    if (static_cast<int>(arg) != HandleArgument(op)) return v;
    // Sounds are tried first and graphs last, because sound and screen placeholders also lie below
    // -1000 and would otherwise be taken for graph indexes.
    const int sound = static_cast<int>(-3000.0 - v);
    if (v <= -3000.0 && sound < CSpell::kMaxSounds) return s.sound[sound];
    if (v == kBlack) return 7001;
    if (v == kWhite) return 7002;
    if (v == kGray) return 7003;
    const int graph = static_cast<int>(-1000.0 - v);
    if (v <= -1000.0 && graph < CSpell::kMaxGraphs) return s.graph[graph];
    return v;
}

}  // namespace

void ExpectCalls(const CSpell& spell, int frame, const std::vector<RecordedCall>& got,
                 const std::vector<Want>& want) {
    // The ASSERT checks leave the function on a mismatch. Both lengths must agree before the loops
    // index `got` by positions of `want`, and a differing operation would make its arguments
    // meaningless to compare.
    ASSERT_EQ(got.size(), want.size()) << "frame " << frame << ": got\n"
                                       << ::testing::PrintToString(DescribeCalls(got));
    for (size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(got[i].op, want[i].op) << "frame " << frame << ", call " << i;
        ASSERT_EQ(got[i].args.size(), want[i].args.size()) << "frame " << frame << ", call " << i;
        for (size_t a = 0; a < want[i].args.size(); ++a) {
            EXPECT_NEAR(got[i].args[a], Resolve(spell, want[i].op, a, want[i].args[a]), 1e-9)
                << "frame " << frame << ", call " << i << " (" << got[i].op << "), argument " << a;
        }
    }
}

void ExpectFrame(CSpell& spell, int frame, const std::vector<Want>& want) {
    ExpectCalls(spell, frame, FrameCalls(spell, frame, AnimationOps()), want);
}

std::vector<Want> VeilCalls(int alpha) {
    return {
        {"SetBlendMode", {1, double(alpha)}}, {"DrawGraphAt", {0, 0, kBlack, 1}}, {"SetBlendMode", {0, 0}}};
}

Want Add(double p) {
    return {"SetBlendMode", {2, p}};
}
Want Alpha(double p) {
    return {"SetBlendMode", {1, p}};
}
Want Sub(double p) {
    return {"SetBlendMode", {3, p}};
}
Want None(double p) {
    return {"SetBlendMode", {0, p}};
}
Want Tint(int r, int g, int b) {
    return {"SetDrawTint", {double(r), double(g), double(b)}};
}
Want At(double x, double y, double g, int transparent) {
    return {"DrawGraphAt", {x, y, g, double(transparent)}};
}
Want Screen(double layer, int transparent) {
    return At(0, 0, layer, transparent);
}
Want White(int transparent) {
    return Screen(kWhite, transparent);
}
Want Spin(double x, double y, double k, double a, double g) {
    return {"DrawGraphRotated", {x, y, k, a, g, 1, 0}};
}
Want Pivot(double x, double y, double cx, double cy, double k, double a, double g) {
    return {"DrawGraphRotatedAbout", {x, y, cx, cy, k, a, g, 1, 0}};
}
Want Stretch(double x1, double y1, double x2, double y2, double g) {
    return {"DrawGraphStretched", {x1, y1, x2, y2, g, 1}};
}
Want Play(int i) {
    return {"PlaySoundHandle", {S(i), 1, 1}};
}

// Each step is multiplied on the right of m, so the order of the blocks is the order of the
// effects. With h = 10, a = 0, sx = 2, sy = 1 and the centre at (100, 50), the corners are (80,
// 40), (120, 40), (120, 60) and (80, 60).
Want WarpedSquare(double g, float h, float x, float y, float a, float sx, float sy) {
    Matrix m;
    Matrix step;
    MakeIdentityMatrix(&m);
    MakeRotationZMatrix(&step, a);
    MultiplyMatrix(&m, &m, &step);
    MakeScaleMatrix(&step, sx, sy, 1.0f);
    MultiplyMatrix(&m, &m, &step);
    MakeTranslationMatrix(&step, x, y, 0.0f);
    MultiplyMatrix(&m, &m, &step);
    Want out{"DrawGraphWarped", {}};
    const float corners[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    for (const auto& c : corners) {
        Vector3 v{c[0], c[1], 0.0f};
        TransformVector(&v, &v, &m);
        // Truncation goes toward zero, so 79.9 becomes 79 and -0.5 becomes 0; rounding would miss
        // the expected value by a whole pixel.
        out.args.push_back(std::trunc(v.x));
        out.args.push_back(std::trunc(v.y));
    }
    out.args.push_back(g);
    out.args.push_back(1);
    return out;
}

std::vector<Want> Join(std::initializer_list<std::vector<Want>> parts) {
    std::vector<Want> out;
    for (const std::vector<Want>& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
std::vector<Want> Join(std::vector<Want> a, const std::vector<Want>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

SkillKeyFrames::SkillKeyFrames(int actorSlot) {
    rig.battle().targetSlot = 1;
    rig.battle().enemyPos[1] = {300, 200};
    rig.battle().actorSlot = actorSlot;
}

// The fixture owns the skill, and the next Make replaces it, so a reference from an earlier call
// must not be used after that.
CSpell& SkillKeyFrames::Make(int id) {
    spell = MakeSpell(id, &rig.battle());
    // Released before the loops below overwrite the handles, since the spell no longer holds the
    // real ones afterwards.
    ReleaseSpellResources(*spell);
    // lastGraph and lastSound are the last used indexes, hence the inclusive loops. Images count
    // up from 90000 and sounds from 91000, clear of the shared screens at 7001 to 7003.
    for (int i = 0; i <= spell->lastGraph; ++i) spell->graph[i] = 90000 + i;
    for (int i = 0; i <= spell->lastSound; ++i) spell->sound[i] = 91000 + i;
    return *spell;
}

int DriveToEnd(CSpell& spell, int showAnimation) {
    int32_t frame = 0;
    // Calls are counted apart from `frame`, so the limit holds whatever value the frame has.
    for (int calls = 0; calls < 1000; ++calls) {
        if (DriveSpellFrame(spell, frame, showAnimation)) return frame;
        ++frame;
    }
    return -1;
}
