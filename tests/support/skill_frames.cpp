#include "support/skill_frames.h"

#include <gtest/gtest.h>

#include <cmath>

const std::vector<std::string>& AnimationOps() {
    static const std::vector<std::string> ops = {
        "SetBlendMode",          "SetDrawTint",        "DrawGraphAt",     "DrawGraphRotated",
        "DrawGraphRotatedAbout", "DrawGraphStretched", "DrawGraphWarped", "PlaySoundHandle"};
    return ops;
}

SkillRig::SkillRig() {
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

double Resolve(const CSpell& s, const std::string& op, size_t arg, double v) {
    if (static_cast<int>(arg) != HandleArgument(op)) return v;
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
