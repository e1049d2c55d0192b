// The plain attack: parameters, resources and its frame-by-frame drawing and sound.
#include <gtest/gtest.h>

#include <memory>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "skills/spell_0.h"
#include "support/content_fixture.h"

namespace {

// Also lists draw operations the attack is not expected to use, so a stray DrawGraphAt or
// DrawGraphWarped is kept in the recording and breaks the comparison. RecordCalls drops operations
// not listed.
const std::vector<std::string> kAnimationOps = {"SetBlendMode",     "SetDrawTint",        "DrawGraphAt",
                                                "DrawGraphRotated", "DrawGraphStretched", "DrawGraphWarped",
                                                "PlaySoundHandle"};

// One growing copy: drawn on frames first to last inclusive, at the target point plus (dx, dy),
// with scale (f - zero) / 15. With {30, 44, 29, ...} it goes from 1/15 on frame 30 to 15/15 on
// frame 44.
struct Copy {
    int first, last, zero, dx, dy;
};

// The timeline as written for the attack: three growing copies of graph 0 and three plays of sound 0.
std::vector<std::string> ExpectedFrames(const CSpell& s, int x0, int y0, const Copy (&copies)[3]) {
    std::vector<RecordedCall> calls;
    for (int f = 0; f <= 70; ++f) {
        // Each of the 71 frames sets and resets the blend mode even when no copy is due, so frame
        // 0 still yields two calls.
        calls.push_back({"SetBlendMode", {2, 255}, ""});
        // Copies overlap and are drawn in array order: with zeros 29, 34 and 39, frame 40 draws
        // them at 11/15, 6/15 and 1/15.
        for (const Copy& c : copies) {
            if (f >= c.first && f <= c.last) {
                calls.push_back({"DrawGraphRotated",
                                 {double(x0 + c.dx), double(y0 + c.dy), (f - c.zero) / 15.0, 0.0,
                                  double(s.graph[0]), 1, 0},
                                 ""});
            }
        }
        if (f == 30 || f == 35 || f == 40)
            calls.push_back({"PlaySoundHandle", {double(s.sound[0]), 1, 1}, ""});
        calls.push_back({"SetBlendMode", {0, 0}, ""});
    }
    return DescribeCalls(calls);
}

TEST(PlainAttack, ParameterRow) {
    ContentRig rig;
    CSpell0 s(&rig.battle);
    EXPECT_EQ(s.battle, &rig.battle);
    EXPECT_EQ(s.targetSide, SpellSide::opponents);
    EXPECT_EQ(s.scope, SpellScope::single);
    EXPECT_EQ(s.spCost, 0);
    EXPECT_EQ(s.atkRate, 100);
    EXPECT_EQ(s.magRate, 0);
    EXPECT_EQ(s.defRate, 50);
    EXPECT_EQ(s.mndRate, 0);
    EXPECT_EQ(s.attackScale, 100);
    EXPECT_EQ(s.damageScale, 100);
    EXPECT_EQ(s.hitValue, 100);
    EXPECT_EQ(s.hasAfterEffects, 0);
    for (int a : s.ailment) EXPECT_EQ(a, 0);
    EXPECT_EQ(s.deathChance, 0);
    for (int m : s.statMod) EXPECT_EQ(m, 0);
    EXPECT_EQ(s.element, 0);
    EXPECT_EQ(s.gaugeAfter, 5000);
    EXPECT_STRNE(s.name, "");
}

TEST(PlainAttack, LoadsOneImageAndTwoSounds) {
    ContentRig rig;
    std::unique_ptr<CSpell> s;
    auto calls = RecordCalls([&] { s = MakeSpell(0, &rig.battle); }, {"LoadImageGraph", "LoadSoundFile"});
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].op, "LoadImageGraph");
    EXPECT_EQ(calls[0].text, "img/Spell_Spell0_Graph0.png");
    EXPECT_EQ(calls[1].text, "wav/hit_p00_b.wav");
    EXPECT_EQ(calls[2].text, "wav/hit_p02_b.wav");
    // Indices of the last loaded entry, not counts: one image gives 0, two sounds give 1.
    EXPECT_EQ(s->lastGraph, 0);
    EXPECT_EQ(s->lastSound, 1);
    EXPECT_FALSE(IsStandInSpell(s.get()));
}

TEST(PlainAttack, EnemyStrikingTheFourthCardMatchesItsTimeline) {
    ContentRig rig;
    rig.battle.actorSide = BattleSide::enemy;
    rig.battle.targetSlot = 3;
    CSpell0 s(&rig.battle);
    auto calls = RecordCalls(
        [&] {
            for (int f = 0; f <= 70; ++f) s.Update(f);
        },
        kAnimationOps);
    // Copies at x 594, 582 and 566 on the fourth card, 1/15 of full size on their first frame.
    const Copy copies[3] = {{30, 44, 29, 10, -10}, {35, 49, 34, -2, 8}, {40, 54, 39, -18, 2}};
    // Slot 3 puts the target point at 114 * 3 + 242 = 584. The skill must still be alive here,
    // because its graph and sound handles are read for the expected calls.
    EXPECT_EQ(DescribeCalls(calls), ExpectedFrames(s, 114 * 3 + 242, 406, copies));
}

TEST(PlainAttack, MemberStrikingAnEnemyFollowsItsPosition) {
    ContentRig rig;
    rig.battle.actorSide = BattleSide::party;
    rig.battle.targetSlot = 2;
    rig.battle.enemyPos[2] = {410, 180};
    CSpell0 s(&rig.battle);
    auto calls = RecordCalls(
        [&] {
            for (int f = 0; f <= 70; ++f) s.Update(f);
        },
        kAnimationOps);
    // Against an enemy each copy lasts 20 frames and has zero equal to first, so it starts at
    // scale 0 and ends at 19/15.
    const Copy copies[3] = {{30, 49, 30, 10, -10}, {35, 54, 35, 2, 8}, {40, 59, 40, -18, 2}};
    EXPECT_EQ(DescribeCalls(calls), ExpectedFrames(s, 410, 180, copies));
}

TEST(PlainAttack, EndsOnFrameSeventyOnly) {
    ContentRig rig;
    CSpell0 s(&rig.battle);
    // Frame 71 is included to show that the result is 1 on frame 70 alone and falls back to 0.
    for (int f = 0; f <= 71; ++f) EXPECT_EQ(s.Update(f), f == 70 ? 1 : 0) << "frame " << f;
}

TEST(PlainAttack, StrayTargetSlotNeverIndexesOutside) {
    ContentRig rig;
    rig.battle.actorSide = BattleSide::party;
    rig.battle.targetSlot = 9;
    rig.battle.enemyPos[3] = {500, 100};
    CSpell0 s(&rig.battle);
    auto calls = RecordCalls([&] { s.Update(40); }, {"DrawGraphRotated"});
    ASSERT_FALSE(calls.empty());
    // Slot 9 is drawn at slot 3's position: 500 plus the first copy's offset of 10.
    EXPECT_EQ(calls[0].args[0], 510);
}

TEST(PlainAttack, SkippedAnimationRunsFromThirtyToTheEndInOneCall) {
    ContentRig rig;
    CSpell0 s(&rig.battle);
    int32_t frame = 30;
    std::vector<RecordedCall> calls;
    bool done = false;
    // The skill outlives the recording, so the three releases counted below come from this call
    // and not from its destructor.
    calls = RecordCalls([&] { done = DriveSpellFrame(s, frame, 0); }, {"ReleaseGraph", "ReleaseSoundHandle"});
    EXPECT_TRUE(done);
    EXPECT_EQ(frame, 70);
    EXPECT_EQ(calls.size(), 3u);  // one image, two sounds
}

}  // namespace
