#include "support/skill_frames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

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

double Resolve(const CSpell& s, double v) {
    if (v <= -3000.0 && v > -3100.0) return s.sound[static_cast<int>(-3000.0 - v)];
    if (v == kBlack) return 7001;
    if (v == kWhite) return 7002;
    if (v == kGray) return 7003;
    if (v <= -1000.0 && v > -1100.0) return s.graph[static_cast<int>(-1000.0 - v)];
    return v;
}

// The argument that carries the handle; placeholders are read only there, so a coordinate that happens
// to equal a placeholder's number is compared as the number it is.
int HandleArgument(const std::string& op) {
    static const std::map<std::string, int> kAt = {{"DrawGraphAt", 2},           {"DrawGraphRotated", 4},
                                                   {"DrawGraphRotatedAbout", 6}, {"DrawGraphStretched", 4},
                                                   {"DrawGraphWarped", 8},       {"PlaySoundHandle", 0}};
    const auto it = kAt.find(op);
    return it == kAt.end() ? -1 : it->second;
}

}  // namespace

void ExpectCalls(const CSpell& spell, int frame, const std::vector<RecordedCall>& got,
                 const std::vector<Want>& want) {
    ASSERT_EQ(got.size(), want.size()) << "frame " << frame << ": got\n"
                                       << ::testing::PrintToString(DescribeCalls(got));
    for (size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(got[i].op, want[i].op) << "frame " << frame << ", call " << i;
        ASSERT_EQ(got[i].args.size(), want[i].args.size()) << "frame " << frame << ", call " << i;
        const int handleAt = HandleArgument(want[i].op);
        for (size_t a = 0; a < want[i].args.size(); ++a) {
            const double v = want[i].args[a];
            EXPECT_NEAR(got[i].args[a], int(a) == handleAt ? Resolve(spell, v) : v, 1e-9)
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
