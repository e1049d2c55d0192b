// Enemy skills 100 to 109: rows, key frames of the timelines, pools and windows, and the cut-short path.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "battle/enemy_spell_frame.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "support/enemy_skill_rig.h"

namespace {

// Pins what enemy skills 100 to 109 draw, play and store by building them on the rig, moving them
// to chosen frames and comparing the results with values worked out by hand. SpellFrame runs one
// Update and returns its calls as text in the order they were made, so the skill's state moves on
// with it. Skills whose pictures follow from the frame number are sampled at scattered frames.
// Those that keep records in work are stepped from frame 0, since a skipped frame would lose its
// spawns and ageing.
TEST(EnemySkills100To109, FrostDriftsOverOccupiedCardsOnly) {
    EnemySkillRig r;
    // 255 marks an empty slot, so slot 1 must be passed over, while 0 is a real card.
    r.rig.SetFront(0, 255, 2, 3);
    auto s = r.Make(100);
    EXPECT_EQ(SpellFrame(*s, 30), (std::vector<std::string>{Play(0), Play(1)}));
    std::vector<std::string> want;
    for (int i : {0, 2, 3}) {
        const std::vector<std::string> card = {Add(50), Rot(230 + 114 * i, 380, 1, 0, "g0"), Add(30),
                                               Rot(255 + 114 * i, 400, 1, 0, "g0"), None()};
        want.insert(want.end(), card.begin(), card.end());
    }
    EXPECT_EQ(SpellFrame(*s, 40), want);
    // Changing the row under a running skill shows that occupancy is read again per frame: just
    // slot 3 draws now. Between frames 40 and 80 its first layer drifts right from 572 to 612 and
    // its second left from 597 to 557, one pixel a frame.
    r.rig.SetFront(255, 255, 255, 1);
    const std::vector<std::string> late = SpellFrame(*s, 80);
    EXPECT_EQ(late, (std::vector<std::string>{Add(250), Rot(612, 380, 1, 0, "g0"), Add(270),
                                              Rot(557, 400, 1, 0, "g0"), Add(320), Rot(600, 416, 1, 0, "g0"),
                                              None()}));
}

struct Spin {
    int x, y;
    std::string graph;
};
// Reads position and picture back out of the recorded text, so a call with a random x can be
// checked without matching the whole string. The two %*[^,] fields skip scale and angle, and %15
// leaves room in g for the terminator.
std::vector<Spin> Spins(const std::vector<std::string>& calls) {
    std::vector<Spin> out;
    for (const std::string& c : Only(calls, "DrawGraphRotated")) {
        int x = 0, y = 0;
        char g[16] = {};
        std::sscanf(c.c_str(), "DrawGraphRotated(%d, %d, %*[^,], %*[^,], %15[^,]", &x, &y, g);
        out.push_back({x, y, g});
    }
    return out;
}

TEST(EnemySkills100To109, MurkStreamsStepThroughTheirPicturesWithJitter) {
    EnemySkillRig r;
    r.rig.SetFront(255, 4, 255, 255);
    auto s = r.Make(101);
    EXPECT_EQ(SpellFrame(*s, 20), (std::vector<std::string>{Play(0)}));
    // A picture lasts eight frames and the fifth is held to the end. Stream 1 runs from 30 to 70:
    // frame 38 gives (38 - 30) / 8 = 1, so g1, and 70 still shows g4. Stream 3 starts on 40 with
    // g5 to g9, ahead of stream 2 on 50, which is why frame 40 pairs g1 with g5.
    struct Case {
        int frame;
        std::vector<std::string> graphs;  // streams 1, 2, 3 in drawing order
    } cases[] = {
        {30, {"g0"}},
        {37, {"g0"}},
        {38, {"g1"}},
        {40, {"g1", "g5"}},
        {50, {"g2", "g0", "g6"}},
        {70, {"g4", "g2", "g8"}},
        {71, {"g2", "g8"}},
        {80, {"g3", "g9"}},
        {90, {"g4"}},
    };
    const int baseX[] = {230, 262, 248};
    const int baseY[] = {391, 399, 408};
    for (const Case& c : cases) {
        const std::vector<Spin> spins = Spins(SpellFrame(*s, c.frame));
        ASSERT_EQ(spins.size(), c.graphs.size()) << c.frame;
        for (size_t k = 0; k < spins.size(); ++k) {
            EXPECT_EQ(spins[k].graph, c.graphs[k]) << c.frame;
            int stream = 0;
            // The x jitters up to 6 pixels to the left, so a stream is recognised by its y, which
            // is fixed and differs between the three.
            for (int j = 0; j < 3; ++j) {
                if (spins[k].y == baseY[j]) stream = j;
            }
            const int x0 = baseX[stream] + 114;
            EXPECT_TRUE(spins[k].x <= x0 && spins[k].x >= x0 - 6) << c.frame << " x " << spins[k].x;
        }
    }
}

TEST(EnemySkills100To109, LeavesFillRecordsInOrderAnd103LetsThemFall) {
    EnemySkillRig r;
    for (int id : {102, 103}) {
        auto s = r.Make(id);
        // A leaf spawns every third frame from 30, which gives (120 - 30) / 3 + 1 = 31 records
        // once SpellFrame has run frame 120.
        for (int f = 0; f < 120; ++f) s->Update(f);
        const std::vector<std::string> last = SpellFrame(*s, 120);
        int live = 0;
        // A record is three ints with its age first, and 0 means unused. Age starts at 1 and rises
        // with each draw, so record 30, spawned on 120, already holds 2.
        for (int i = 0; i < 100; ++i) live += s->work[3 * i] > 0 ? 1 : 0;
        EXPECT_EQ(live, 31) << id;
        EXPECT_EQ(s->work[0], 92) << id;  // spawned on 30, drawn 91 times
        EXPECT_EQ(s->work[3 * 30], 2) << id;
        // Leaves spawned on 84 .. 120 are still turning; the rest show only as 103's thorns.
        EXPECT_EQ(Only(last, "DrawGraphRotatedAbout").size(), 13u) << id;
        // The 18 leaves spawned on 30 to 81 have stopped turning; with the 13 counted above they
        // make up all 31.
        EXPECT_EQ(Only(last, "DrawGraphStretched").size(), id == 103 ? 18u : 0u) << id;
        EXPECT_EQ(Only(last, "SetBlendMode").back(), Blend(0, 255)) << id;
    }
}

TEST(EnemySkills100To109, CrushingBlowKeyFrames) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;
    auto s = r.Make(104);
    const int x = 242 + 114 * 3;
    EXPECT_EQ(SpellFrame(*s, 30),
              (std::vector<std::string>{Blend(1, 17), Screen("black", 1), None(), Add(255),
                                        Rot(x, 406, 3.8, 0, "g0"), Add(255), Rot(x, 406, 5.4, 1, "g0"),
                                        Add(255), Rot(x, 406, 4, 0, "g1"), Blend(0, 255), Play(0), Play(1)}));
    EXPECT_EQ(SpellFrame(*s, 75),
              (std::vector<std::string>{
                  Blend(1, 170), Screen("black", 1), None(), Add(220), Rot(x, 406, 0.25 * 5 + 0.5, 0, "g1"),
                  Rot(x, 406, 0.35 * 5 + 0.2, 0, "g1"), Blend(1, 105), Screen("white", 0), Blend(0, 255)}));
    // Both g1 layers age from frame 70, so the scales use 5 on frame 75 and 45 here. Their blend
    // value falls by 7 a frame and is passed on unclamped: 255 - 7 * 45 = -60.
    EXPECT_EQ(SpellFrame(*s, 115),
              (std::vector<std::string>{Blend(1, 85), Screen("black", 1), None(), Add(-60),
                                        Rot(x, 406, 0.25 * 45 + 0.5, 0, "g1"),
                                        Rot(x, 406, 0.35 * 45 + 0.2, 0, "g1"), Blend(0, 255)}));
}

TEST(EnemySkills100To109, SpiritLanceVeilAndLayers) {
    EnemySkillRig r;
    auto s = r.Make(105);
    const std::vector<std::string> f44 = SpellFrame(*s, 44);
    EXPECT_EQ(std::vector<std::string>(f44.begin(), f44.begin() + 3),
              (std::vector<std::string>{Blend(1, 128), Screen("black", 1), None()}));
    const std::vector<std::string> f80 = SpellFrame(*s, 80);
    EXPECT_EQ(std::vector<std::string>(f80.begin(), f80.begin() + 10),
              (std::vector<std::string>{Blend(1, 668 - 960), Screen("black", 1), None(), Add(280),
                                        Tint(0, 0, 255), Screen("gray", 1), Tint(255, 255, 255), None(),
                                        Add(0), Screen("white", 1)}));
    EXPECT_EQ(Only(f80, "DrawGraphRotated").size(), 10u);
    EXPECT_EQ(Only(f80, "DrawGraphRotated")[9], Rot(356, 406, 1.2 * 50 + 2.5, -0.5233333333333334, "g3"));
}

TEST(EnemySkills100To109, RamSparksFlyFromFrame90InTheirTints) {
    EnemySkillRig r;
    auto s = r.Make(106);
    for (int f = 0; f < 90; ++f) s->Update(f);
    const std::vector<std::string> f90 = SpellFrame(*s, 90);
    EXPECT_EQ(Only(f90, "DrawGraphAt").size(), 1u + 30u + 1u);  // veil, sparks, flash
    EXPECT_EQ(Only(f90, "SetDrawTint").size(), 31u);
    for (int i = 0; i < 30; ++i) {
        const int32_t* p = &s->work[6 * i];
        EXPECT_GE(p[0], 1);  // drawn once already
        EXPECT_TRUE(p[5] >= 0 && p[5] <= 5);
        EXPECT_TRUE((p[3] >= 2 && p[3] <= 12) || (p[3] <= -2 && p[3] >= -12));
    }
    EXPECT_EQ(f90.back(), None());
    // Jumping from 90 to 101 costs the sparks a single Update of age, so all thirty are still
    // drawn beside the veil.
    const std::vector<std::string> f101 = SpellFrame(*s, 101);
    EXPECT_EQ(Only(f101, "DrawGraphAt").size(), 31u);  // the flash is over
}

TEST(EnemySkills100To109, ClawStrikesElevenAndLastStreakOn81) {
    EnemySkillRig r;
    auto s = r.Make(107);
    int strikes = 0;
    int lastStreak = -1;
    for (int f = 0; f <= 90; ++f) {
        const std::vector<std::string> calls = SpellFrame(*s, f);
        int plays = 0;
        for (const std::string& c : calls) plays += c.rfind("PlaySoundHandle", 0) == 0 ? 1 : 0;
        if (plays > 0) {
            ++strikes;
            EXPECT_EQ(plays, 4);
            EXPECT_EQ(Only(calls, "PlaySoundHandle").front(), Play(1));
        }
        for (const Spin& sp : Spins(calls)) {
            // Overwritten on each frame that shows g0, so it ends as the last one; running on to
            // 90 would reveal a streak after 81.
            if (sp.graph == "g0") lastStreak = f;
        }
    }
    EXPECT_EQ(strikes, 11);
    EXPECT_EQ(lastStreak, 81);
    EXPECT_EQ(s->work[4 * 10], 21);  // the eleventh strike stopped ageing after 20
    EXPECT_EQ(s->work[4 * 11], 0);
}

TEST(EnemySkills100To109, FlameStreaksLastTwentyFrames) {
    EnemySkillRig r;
    auto s = r.Make(108);
    std::vector<size_t> stretched;
    for (int f = 0; f <= 110; ++f) stretched.push_back(Only(SpellFrame(*s, f), "DrawGraphStretched").size());
    EXPECT_EQ(stretched[30], 1u + 3u + 1u);
    // A streak lives twenty frames, so those spawned on 31 to 50 are alive here: one a frame in
    // pool A and three a frame in pool B.
    EXPECT_EQ(stretched[50], 20u + 60u + 4u);  // pool A, pool B, wings from 30, 36, 42, 48
    EXPECT_EQ(stretched[99], 0u + 0u + 5u);
    EXPECT_EQ(stretched[100], 5u);
    const std::vector<std::string> last = SpellFrame(*s, 100);
    EXPECT_EQ(Only(last, "DrawGraphAt").back(), Screen("gray", 0));
    // The final SetBlendMode is the reset, so the grey screen's own blend is the entry before it.
    EXPECT_EQ(Only(last, "SetBlendMode")[Only(last, "SetBlendMode").size() - 2], Add(140));
}

TEST(EnemySkills100To109, WarCryCentresOnTheCaster) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 2;
    auto s = r.Make(109);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    EXPECT_EQ(std::vector<std::string>(f30.begin(), f30.begin() + 8),
              (std::vector<std::string>{Blend(1, 13), Screen("black", 1), None(), Tint(255, 180, 180),
                                        Add(255), Rot(380, 140, 0.5, 0, "g0"), None(), Tint(255, 255, 255)}));
    const std::vector<std::string> f60 = SpellFrame(*s, 60);
    // Rings start every fourth frame from 30, so 30 to 58 gives eight. The newest is drawn last
    // and is 2 frames old.
    EXPECT_EQ(Only(f60, "DrawGraphRotated").size(), 8u);
    EXPECT_EQ(Only(f60, "DrawGraphRotated").back(), Rot(380, 140, 0.2 * 2 + 0.5, 0, "g0"));
    // Moving the slot in mid-skill shifts the rings at once, so their centre is looked up while
    // drawing. The oldest ring comes first, aged 61 - 30 = 31.
    r.rig.battle.targetSlot = 0;
    EXPECT_EQ(Only(SpellFrame(*s, 61), "DrawGraphRotated").front(), Rot(120, 160, 0.2 * 31 + 0.5, 0, "g0"));
}

}  // namespace
