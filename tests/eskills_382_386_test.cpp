// Enemy skills 382 to 386: rows, key frames, the barrier's squares laid in single precision, the
// streak and spark tables of 383 (and the work area cleared between them), the SP drain of 383 and the
// modifier clearing of 384 on their last frame with the animation on and cut short, and the picture
// swaps of 385 and 386 with the handles they release and load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

constexpr const char* kSecondForm = "img/Enemy_BOSS_BrassWarden2.png";
constexpr const char* kThirdForm = "img/Enemy_BOSS_BrassWarden3.png";

bool GraphAlive(int handle) {
    int w = 0;
    int h = 0;
    return QueryGraphSize(handle, &w, &h) == 0;
}

TEST(EnemySkills385And386, OneNameForBothCasings) {
    EnemySkillRig r;
    EXPECT_STREQ(r.Make(385)->name, r.Make(386)->name);
}

// 382 lays its own veil on every frame; under the banner its strength is nothing.
TEST(EnemySkills382, UnderTheBannerOnlyItsVeilAtNothing) {
    EnemySkillRig r;
    auto s = r.Make(382);
    // The veil's strength climbs 12 a frame to 0 on frame 29: -348 on 0, -168 on 15, -12 on 28.
    const std::pair<int, int> worked[] = {{0, -348}, {15, -168}, {28, -12}, {29, 0}};
    for (const auto& [frame, strength] : worked) {
        EXPECT_EQ(SpellFrame(*s, frame), (std::vector<std::string>{Blend(1, strength), Screen("black", 0), None()}))
            << "frame " << frame;
    }
    for (int f = 0; f < 30; ++f) {
        const std::vector<std::string> calls = SpellFrame(*s, f);
        ASSERT_EQ(calls.size(), 3u) << f;
        EXPECT_TRUE(calls[0] == Blend(1, 0) || calls[0].rfind("SetBlendMode(1, -", 0) == 0) << f << calls[0];
        EXPECT_EQ(calls[1], Screen("black", 0)) << f;
    }
}

// ---- 382 ----

TEST(EnemySkills382To386, BarrierKeyFrames) {
    EnemySkillRig r;
    auto s = r.Make(382);
    // The base square, turned 0.18 and laid flat; the veil opaque.
    EXPECT_EQ(
        SpellFrame(*s, 30),
        (std::vector<std::string>{Blend(1, 12), Screen("black", 0), None(), Add(8),
                                  Warped({275, 336, 599, 356, 540, 463, 216, 443}, "g0"), None(), Play(0)}));
    // The ring rises 3 px a frame until it holds at 374 from frame 48.
    EXPECT_EQ(Only(SpellFrame(*s, 47), "DrawGraphWarped")[1],
              Warped({580, 301, 632, 432, 235, 450, 183, 319}, "g1"));
    EXPECT_EQ(Only(SpellFrame(*s, 48), "DrawGraphWarped")[1],
              Warped({617, 311, 597, 443, 198, 436, 218, 304}, "g1"));
    // Sound 1 before sound 0 at 40 and 50; all three at 70.
    EXPECT_EQ(Only(SpellFrame(*s, 40), "PlaySoundHandle"), (std::vector<std::string>{Play(1), Play(0)}));
    EXPECT_EQ(Only(SpellFrame(*s, 50), "PlaySoundHandle"), (std::vector<std::string>{Play(1), Play(0)}));
    EXPECT_EQ(Only(SpellFrame(*s, 70), "PlaySoundHandle"),
              (std::vector<std::string>{Play(0), Play(1), Play(2)}));
}

TEST(EnemySkills382To386, PostsDropIntoPlaceAndPillarsGrowFromThem) {
    EnemySkillRig r;
    auto s = r.Make(382);
    // Frame 57: the post circles are a frame from landing, 4 px above their posts.
    const std::vector<std::string> f57 = SpellFrame(*s, 57);
    const std::vector<std::string> posts57(f57.begin() + 9, f57.begin() + 21);
    EXPECT_EQ(posts57, (std::vector<std::string>{
                           Add(160), Warped({383, 290, 531, 308, 476, 357, 328, 339}, "g2"), None(), Add(160),
                           Warped({533, 360, 681, 378, 626, 427, 478, 409}, "g2"), None(), Add(160),
                           Warped({325, 406, 473, 424, 418, 473, 270, 455}, "g2"), None(), Add(160),
                           Warped({189, 324, 337, 342, 282, 391, 134, 373}, "g2"), None()}));
    // Frame 72: the pillars, 120 px tall, under one blend.
    const std::vector<std::string> f72 = SpellFrame(*s, 72);
    const std::vector<std::string> pillars(f72.end() - 6, f72.end());
    EXPECT_EQ(pillars, (std::vector<std::string>{
                           Add(255), Stretch(422, 200, 438, 320, "g3"), Stretch(572, 270, 588, 390, "g3"),
                           Stretch(364, 316, 380, 436, "g3"), Stretch(228, 234, 244, 354, "g3"), None()}));
}

TEST(EnemySkills382To386, RisingRingsClimbSlowAndTheScreenWhitens) {
    EnemySkillRig r;
    auto s = r.Make(382);
    // Frame 95: base, ring, four posts, four pillars, two rising copies, the white screen.
    const std::vector<std::string> f95 = SpellFrame(*s, 95);
    const std::vector<std::string> warped = Only(f95, "DrawGraphWarped");
    ASSERT_EQ(warped.size(), 8u);
    // The first copy has climbed 30 + 29 + ... + 25 = 165 steps, the second 30 + 29 = 59.
    EXPECT_EQ(warped[6], Warped({490, 161, 678, 278, 325, 340, 137, 224}, "g1"));
    EXPECT_EQ(warped[7], Warped({291, 245, 665, 291, 524, 415, 150, 368}, "g1"));
    const std::vector<std::string> tail(f95.end() - 3, f95.end());
    EXPECT_EQ(tail, (std::vector<std::string>{Add(54), Screen("white", 0), None()}));
    // The widening ring on frame 95: 1.36 wide, 0.45 deep.
    EXPECT_EQ(warped[1], Warped({457, 500, 26, 390, 358, 247, 789, 357}, "g1"));
}

// ---- 383 ----

TEST(EnemySkills383, StreaksHeadForTheCentreFasterFromFartherOut) {
    EnemySkillRig r;
    SetRandomSeed(383);
    auto s = r.Make(383);
    for (int f = 0; f <= 29; ++f) s->Update(f);
    const std::vector<RecordedCall> draws = RecordCalls([&] { s->Update(30); }, {"PickRandom"});
    ASSERT_EQ(draws.size(), 20u) << "X then Y for each of ten streaks";
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(draws[2 * k].args[0], 840);
        EXPECT_EQ(draws[2 * k + 1].args[0], 580);
        const int32_t* rec = &s->work[6 * k];
        // Drawn once already: moved one step from a start on the whole pixels of -100 .. 740 by
        // -50 .. 530, in hundredths.
        EXPECT_EQ(rec[0], 2);
        const int x0 = rec[1] - rec[3];
        const int y0 = rec[2] - rec[4];
        EXPECT_TRUE(x0 % 100 == 0 && x0 >= -10000 && x0 <= 74000) << k << " " << x0;
        EXPECT_TRUE(y0 % 100 == 0 && y0 >= -5000 && y0 <= 53000) << k << " " << y0;
        // The step points at (320, 240), a twentieth of the way on each axis at most.
        EXPECT_LE(std::abs(rec[3]), std::abs(x0 - 32000) / 20);
        EXPECT_LE(std::abs(rec[4]), std::abs(y0 - 24000) / 20);
        if (rec[3] != 0) {
            EXPECT_EQ(rec[3] > 0, x0 < 32000) << k;
        }
        if (rec[4] != 0) {
            EXPECT_EQ(rec[4] > 0, y0 < 24000) << k;
        }
    }
    EXPECT_EQ(s->work[6 * 10], 0);
}

TEST(EnemySkills383, StreakWorkedValues) {
    // A streak from (0, 240) points along 0 degrees and covers 1600 hundredths a frame.
    EnemySkillRig r;
    auto s = r.Make(383);
    for (int f = 0; f <= 30; ++f) s->Update(f);
    int32_t* rec = &s->work[0];
    rec[0] = 1;
    rec[1] = 0;
    rec[2] = 24000;
    rec[3] = 1600;
    rec[4] = 0;
    rec[5] = 0;
    const std::vector<std::string> calls = SpellFrame(*s, 31);
    EXPECT_EQ(calls[5], Add(243));
    EXPECT_EQ(calls[6], Rot(0, 240, 1 - 0.04 * 1, 0, "g1"));
    EXPECT_EQ(rec[1], 1600);
}

TEST(EnemySkills383, AStreakSpawnsPointingAtTheCentre) {
    SetRandomSeed(383);
    EnemySkillRig r;
    auto s = r.Make(383);
    for (int f = 0; f <= 30; ++f) s->Update(f);
    const int32_t* rec = &s->work[0];
    // Under this seed the first streak's draws are 484 and 360: it starts at (38400, 31000)
    // hundredths, below and right of the centre (32000, 24000), and has made one step by frame 30.
    EXPECT_EQ(rec[0], 2);
    // trunc(atan2(-7000, -6400) x 180 / 3.14) = trunc(-2.31145 x 57.3248) = trunc(-132.50) = -132
    EXPECT_EQ(rec[5], -132);
    // cos(-132 x 3.14 / 180) x 6400 / 20 = -0.66826 x 320 = -213.8;
    // sin(-132 x 3.14 / 180) x 7000 / 20 = -0.74393 x 350 = -260.4
    EXPECT_EQ(rec[3], -213);
    EXPECT_EQ(rec[4], -260);
    EXPECT_EQ(rec[1], 38400 - 213);
    EXPECT_EQ(rec[2], 31000 - 260);
}

TEST(EnemySkills383, StormSpinsBothWaysUnderItsTint) {
    EnemySkillRig r;
    auto s = r.Make(383);
    for (int f = 0; f <= 89; ++f) s->Update(f);
    const std::vector<std::string> f90 = SpellFrame(*s, 90);
    const std::vector<std::string> head(f90.begin(), f90.begin() + 8);
    EXPECT_EQ(head, Join({Veil(170),
                          {Tint(200, 0, 255), Add(180), Rot(320, 240, 1, 0.2 * 90, "g0"), Add(90),
                           Rot(320, 240, 1, -0.2 * 90, "g0")}}));
    EXPECT_EQ(f90[8], Tint(255, 255, 255));
    EXPECT_EQ(Only(SpellFrame(*s, 30), "PlaySoundHandle"), (std::vector<std::string>{Play(0), Play(1)}));
    EXPECT_EQ(Only(SpellFrame(*s, 50), "PlaySoundHandle"), (std::vector<std::string>{Play(2), Play(3)}));
}

TEST(EnemySkills383, TheWorkAreaIsClearedForTheSparksAtFrame70) {
    EnemySkillRig r;
    auto s = r.Make(383);
    for (int f = 0; f <= 69; ++f) s->Update(f);
    EXPECT_EQ(LiveCount(*s, 0, 6, 300), 210) << "21 frames of ten streaks";
    s->Update(70);
    EXPECT_EQ(LiveCount(*s, 200, 6, 500), 8);
    for (int i = 0; i < CSpell::kWorkSize; ++i) {
        if (i >= 200 && i < 200 + 6 * 8) continue;
        ASSERT_EQ(s->work[i], 0) << "cell " << i;
    }
    for (int k = 0; k < 8; ++k) {
        const int32_t* spark = &s->work[200 + 6 * k];
        EXPECT_EQ(spark[0], 2);
        EXPECT_GE(spark[4], 16);
        EXPECT_LE(spark[4], 32);
    }
    // Thirty frames of eight sparks, whether the animation is shown or cut short.
    for (int show : {1, 0}) {
        auto t = r.Make(383);
        EXPECT_EQ(RunToEnd(*t, show), 140);
        EXPECT_EQ(LiveCount(*t, 200, 6, 500), 240) << show;
        EXPECT_EQ(LiveCount(*t, 200 + 6 * 240, 6, 260), 0) << show;
    }
}

TEST(EnemySkills383, SparkDrawsComeInOrder) {
    EnemySkillRig r;
    SetRandomSeed(7);
    auto s = r.Make(383);
    for (int f = 0; f <= 70; ++f) s->Update(f);
    const std::vector<RecordedCall> draws = RecordCalls([&] { s->Update(71); }, {"PickRandom"});
    ASSERT_EQ(draws.size(), 32u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(draws[4 * k].args[0], 360);
        EXPECT_EQ(draws[4 * k + 1].args[0], 16);
        EXPECT_EQ(draws[4 * k + 2].args[0], 10);
        EXPECT_EQ(draws[4 * k + 3].args[0], 1);
    }
    // Each spark draws its heading, speed, spin and the spin's sign.
    EXPECT_EQ((std::vector<int>{draws[0].result, draws[1].result, draws[2].result, draws[3].result}),
              (std::vector<int>{338, 5, 8, 0}));
    EXPECT_EQ((std::vector<int>{draws[28].result, draws[29].result, draws[30].result, draws[31].result}),
              (std::vector<int>{346, 16, 6, 0}));
    // Spark 0: speed 5 + 16, spin +8 (sign 0), turned once from 338; spark 7: speed 32, spin +6 from 346.
    const int32_t* first = &s->work[200 + 6 * 8];
    const int32_t* last = &s->work[200 + 6 * 15];
    EXPECT_EQ((std::vector<int>{first[3], first[4], first[5]}), (std::vector<int>{346, 21, 8}));
    EXPECT_EQ((std::vector<int>{last[3], last[4], last[5]}), (std::vector<int>{352, 32, 6}));
}

// Three front members and two in reserve: 0, 1, 2 in front (slot 3 empty), 5 and 9 behind.
void SetDrainFormation(EnemySkillRig& r) {
    CParty& p = *r.rig.party;
    r.rig.SetFront(0, 1, 2, 255);
    p.formation[4] = 5;
    p.formation[7] = 9;
    for (int k = 0; k < kRosterSize; ++k) p.chara[k]->sp = 80 + k;
    p.chara[1]->hp = 0;  // fallen, but standing in the formation
}

TEST(EnemySkills383, TheWholeFormationIsDrainedOnTheLastFrameOnly) {
    for (int show : {1, 0}) {
        EnemySkillRig r;
        SetDrainFormation(r);
        CParty& p = *r.rig.party;
        auto s = r.Make(383);
        if (show == 1) {
            for (int f = 0; f <= 139; ++f) s->Update(f);
            for (int k = 0; k < kRosterSize; ++k) ASSERT_EQ(p.chara[k]->sp, 80 + k) << "before 140";
            EXPECT_EQ(s->Update(140), 1);
        } else {
            EXPECT_EQ(RunToEnd(*s, 0), 140);
        }
        for (int k = 0; k < kRosterSize; ++k) {
            const bool inFormation = k == 0 || k == 1 || k == 2 || k == 5 || k == 9;
            EXPECT_EQ(p.chara[k]->sp, inFormation ? 0 : 80 + k) << "show " << show << " member " << k;
        }
        // Frames past the end drain nothing more.
        p.chara[0]->sp = 5;
        EXPECT_EQ(s->Update(141), 0);
        EXPECT_EQ(p.chara[0]->sp, 5);
    }
}

// ---- 384 ----

TEST(EnemySkills384, LightPoursFromAboveTheScreen) {
    EnemySkillRig r;
    SetRandomSeed(384);
    auto s = r.Make(384);
    for (int f = 0; f <= 29; ++f) s->Update(f);
    const std::vector<RecordedCall> draws = RecordCalls([&] { s->Update(30); }, {"PickRandom"});
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].args[0], 1);
    EXPECT_EQ(draws[1].args[0], 1);
    EXPECT_EQ(draws[2].args[0], 359);
    // The spin's size less one, its sign, the start.
    EXPECT_EQ((std::vector<int>{draws[0].result, draws[1].result, draws[2].result}), (std::vector<int>{0, 1, 251}));
    // Spin 0 + 1 degree a frame, negated by the sign 1; start 251 degrees.
    const int spin = -1;
    const int start = 251;
    EXPECT_EQ(s->work[1], spin);
    EXPECT_EQ(s->work[2], start);
    // Frame 31, no new ray: the ray at age 2, turned by its start plus twice its spin, each in radians
    // first, summed in double.
    EXPECT_EQ(SpellFrame(*s, 31),
              Join({Veil(34),
                    {Add(1090), Rot(320, -140, 3.5 + 0.04 * 1, 0, "g0"),
                     Rot(320, -800, 10 + 0.3 * 1, 0, "g0"), Add(30),
                     Rot(320, -200, 1.4, 251 * kOneDegree + -1 * kOneDegree * 2, "g1"), None()}}));
    EXPECT_EQ(Only(SpellFrame(*s, 36), "PlaySoundHandle"), (std::vector<std::string>{Play(1), Play(2)}));
}

TEST(EnemySkills384, RaysFillTwentyFourRecords) {
    EnemySkillRig r;
    auto s = r.Make(384);
    EXPECT_EQ(RunToEnd(*s, 1), 140);
    EXPECT_EQ(LiveCount(*s, 0, 3, 100), 24);
    // Each ray stops ageing once drawn at 40, the last one (from frame 99) on frame 138.
    for (int k = 0; k < 24; ++k) EXPECT_EQ(s->work[3 * k], 41) << k;
}

TEST(EnemySkills384, LoweredStatsOfTheTargetClearOnTheLastFrame) {
    for (int show : {1, 0}) {
        EnemySkillRig r;
        CBattle& b = r.rig.battle;
        b.targetSlot = 2;
        const int32_t start[12] = {-50, 30, 0, -20, -10, -5, -40, -40, 0, 0, 0, 0};
        for (int slot = 0; slot < 4; ++slot) std::copy(start, start + 12, b.enemyBuff[slot]);
        auto s = r.Make(384);
        if (show == 1) {
            for (int f = 0; f <= 139; ++f) s->Update(f);
            EXPECT_EQ(b.enemyBuff[2][0], -50) << "nothing before 140";
            EXPECT_EQ(s->Update(140), 1);
        } else {
            EXPECT_EQ(RunToEnd(*s, 0), 140);
        }
        const int32_t want[12] = {0, 30, 0, 0, 0, 0, -40, -40, 0, 0, 0, 0};
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(b.enemyBuff[2][j], want[j]) << "show " << show << " entry " << j;
        for (int slot : {0, 1, 3}) {
            for (int j = 0; j < 12; ++j) EXPECT_EQ(b.enemyBuff[slot][j], start[j]) << slot;
        }
    }
}

TEST(EnemySkills384, ATargetOutsideTheEnemySlotsClearsNothing) {
    EnemySkillRig r;
    CBattle& b = r.rig.battle;
    for (int slot = 0; slot < 4; ++slot) b.enemyBuff[slot][0] = -30;
    b.targetSlot = 7;
    auto s = r.Make(384);
    EXPECT_EQ(RunToEnd(*s, 1), 140);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(b.enemyBuff[slot][0], -30);
}

// ---- 385 and 386 ----

// The warden in slot 2 (the caster) with its first picture and that picture's size.
struct WardenRig : EnemySkillRig {
    WardenRig() {
        warden = new CEnemy();
        SetupEnemy(*warden, &rig.battle, "Brass Warden", "img/Enemy_BOSS_BrassWarden1.png");
        rig.battle.enemy[2] = warden;
        first = warden->graph;
    }
    CEnemy* warden;
    int first;
};

TEST(EnemySkills385To386, FlashAndVeil) {
    EnemySkillRig r;
    auto s = r.Make(385);
    EXPECT_EQ(SpellFrame(*s, 30), Join({Veil(17), {Add(0), Screen("white", 1), Play(0), Play(1), None()}}));
    EXPECT_EQ(SpellFrame(*s, 58), Join({Veil(170), {Add(280), Screen("white", 1), None()}}));
    EXPECT_EQ(SpellFrame(*s, 60), Join({Veil(170), {Add(255), Screen("white", 1), None()}}));
    EXPECT_EQ(SpellFrame(*s, 85), Join({Veil(85), {Add(5), Screen("white", 1), None()}}));
    EXPECT_EQ(SpellFrame(*s, 90), Join({Veil(0), {None()}}));
}

TEST(EnemySkills385To386, TheCasterTakesItsSecondFormOnFrame60) {
    WardenRig r;
    ASSERT_TRUE(GraphAlive(r.first));
    const int width = r.warden->graphWidth;
    const int height = r.warden->graphHeight;
    ASSERT_GT(width, 0);
    auto s = r.Make(385);
    std::vector<RecordedCall> loads;
    for (int f = 0; f <= 59; ++f) s->Update(f);
    EXPECT_EQ(r.warden->graph, r.first);
    loads = RecordCalls([&] { s->Update(60); }, {"LoadImageGraph", "ReleaseGraph"});
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].op, "ReleaseGraph");
    EXPECT_EQ(loads[0].args[0], r.first);
    EXPECT_EQ(loads[1].op, "LoadImageGraph");
    EXPECT_EQ(loads[1].text, kSecondForm);
    EXPECT_FALSE(GraphAlive(r.first));
    EXPECT_TRUE(GraphAlive(r.warden->graph));
    EXPECT_NE(r.warden->graph, r.first);
    EXPECT_EQ(r.warden->graphWidth, width) << "the first form's size stays";
    EXPECT_EQ(r.warden->graphHeight, height);
    int w = 0;
    int h = 0;
    QueryGraphSize(r.warden->graph, &w, &h);
    EXPECT_EQ(w, width) << "the forms are painted at the size the battle shows the warden";
    EXPECT_EQ(h, height);
    const int second = r.warden->graph;
    for (int f = 61; f <= 91; ++f) s->Update(f);
    EXPECT_EQ(r.warden->graph, second) << "one swap only";
}

TEST(EnemySkills385To386, SwapsReleaseEachPictureOnceWhicheverPathRuns) {
    struct Case {
        std::vector<int> skills;
        int show;
        const char* last;
    };
    const Case cases[] = {
        {{385}, 0, kSecondForm}, {{385, 385}, 1, kSecondForm}, {{385, 386}, 1, kThirdForm},
        {{386}, 0, kThirdForm},  {{386}, 1, kThirdForm},
    };
    for (const Case& c : cases) {
        WardenRig r;
        std::vector<int> loaded = {r.first};
        int lastLoadedCount = 0;
        for (int id : c.skills) {
            auto s = r.Make(id);
            const std::vector<RecordedCall> calls =
                RecordCalls([&] { EXPECT_EQ(RunToEnd(*s, c.show), 90); }, {"LoadImageGraph"});
            for (const RecordedCall& call : calls) {
                if (call.text.find("Enemy_BOSS_") == std::string::npos) continue;
                EXPECT_EQ(call.text, id == 385 ? kSecondForm : kThirdForm);
                loaded.push_back(call.result);
                ++lastLoadedCount;
            }
        }
        // 386 cut short runs its frame-30 swap twice; everything else swaps once per cast.
        const int swaps = static_cast<int>(c.skills.size()) + (c.skills.back() == 386 && c.show == 0 ? 1 : 0);
        EXPECT_EQ(lastLoadedCount, swaps);
        // Only the picture the warden shows is alive; every earlier one was released, none reused.
        for (size_t i = 0; i + 1 < loaded.size(); ++i) {
            EXPECT_FALSE(GraphAlive(loaded[i])) << i;
            for (size_t j = i + 1; j < loaded.size(); ++j) EXPECT_NE(loaded[i], loaded[j]);
        }
        EXPECT_EQ(r.warden->graph, loaded.back());
        EXPECT_TRUE(GraphAlive(r.warden->graph));
        // The warden leaves the battle: its picture goes with it, and no other picture is touched.
        const int shown = r.warden->graph;
        const int other = LoadImageGraph(c.last, 0);
        ReleaseEnemy(r.warden);
        r.rig.battle.enemy[2] = nullptr;
        EXPECT_FALSE(GraphAlive(shown));
        EXPECT_TRUE(GraphAlive(other));
        ReleaseGraph(other, 0);
    }
}

TEST(EnemySkills385To386, NoCasterInTheSlotChangesNothing) {
    WardenRig r;
    r.rig.battle.actorSlot = 1;  // an empty slot
    auto s = r.Make(386);
    EXPECT_EQ(RunToEnd(*s, 1), 90);
    EXPECT_EQ(r.warden->graph, r.first);
    EXPECT_TRUE(GraphAlive(r.first));
}

}  // namespace
