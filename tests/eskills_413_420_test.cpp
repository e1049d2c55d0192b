// Enemy skills 413 to 420: rows, key frames, the pools each animation fills, 418's mending of every
// enemy (on its last frame, with the animation on and cut short), and 420 playing the dream skill.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

// Both ends are included. The pools in work carry over from frame to frame, so a test steps
// through every earlier frame before it looks at one.
void RunFrames(CSpell& s, int from, int to) {
    for (int f = from; f <= to; ++f) s.Update(f);
}

// Whole calls are compared, so the same function with another strength or position is not counted.
int CountOf(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

TEST(EnemySkills413To416, TheBuffsShareOneName) {
    EnemySkillRig r;
    // STREQ compares the text, not the pointers, as each Make gives a separate spell.
    for (int id : {414, 415, 416}) EXPECT_STREQ(r.Make(id)->name, r.Make(413)->name) << id;
}

// 416 is made and checked by its own row test below rather than from the table of rows: its frames here.
TEST(EnemySkills416, EveryFrameLeavesTheLibraryResetAndTheBannerFramesDark) {
    EnemySkillRig r;
    ExpectEveryFrameLeavesReset(r, 416, 150 + 2, {None()}, [&](int f, const std::vector<std::string>& calls) {
        if (f >= 30) return;
        for (const std::string& c : calls) {
            // A fragment is enough here: it matches each drawing call whose name holds it,
            // DrawGraphRotated and DrawGraphWarped alike.
            EXPECT_EQ(c.find("DrawGraph"), std::string::npos) << f;
            EXPECT_EQ(c.find("PlaySound"), std::string::npos) << f;
        }
    });
}

TEST(EnemySkills416, CutShortEndsOnFrame150) {
    EnemySkillRig r;
    ExpectCutShortEndsOn(r, 416, 150);
}

// 420 plays the dream skill, whose banner is over at frame 20.
TEST(EnemySkills420, NothingDrawnOrPlayedBeforeFrame20) {
    EnemySkillRig r;
    auto s = r.Make(420);
    for (int f = 0; f < 20; ++f) {
        // SpellFrame runs the frame as well as returning its calls, so no Update goes beside it; a
        // second run would step the pools twice.
        for (const std::string& c : SpellFrame(*s, f)) {
            EXPECT_EQ(c.find("DrawGraph"), std::string::npos) << f;
            EXPECT_EQ(c.find("PlaySound"), std::string::npos) << f;
        }
    }
}

// ---- 413 to 415 ----

TEST(EnemySkills413To415, EachBuffWashesItsLayersAcrossAndPlaysAllItsSoundsAtThirty) {
    EnemySkillRig r;
    struct Case {
        int id, layers, sounds;
    };
    // Each id adds one layer and one sound to the one before, so the expected calls are prefixes
    // of one shared list.
    for (const Case c : {Case{413, 1, 2}, Case{414, 2, 3}, Case{415, 3, 4}}) {
        auto s = r.Make(c.id);
        RunFrames(*s, 0, 29);
        std::vector<std::string> at30 = Veil(17);
        at30.push_back(Add(0));
        at30.push_back(Rot(240, 300, 1, 0, "g0"));
        at30.push_back(Rot(-560, 300, 1, 0, "g0"));
        // The sounds come after the frame's drawing and before the reset, in slot order.
        for (int k = 0; k < c.sounds; ++k) at30.push_back(Play(k));
        at30.push_back(None());
        EXPECT_EQ(SpellFrame(*s, 30), at30) << c.id;
        // Frame 30 has already been run by SpellFrame, so stepping resumes at 31.
        RunFrames(*s, 31, 59);
        // Frame 60: the first layer past full strength, the second at 300, the third at 150.
        const std::vector<std::string> layers[3] = {
            {Add(450), Rot(540, 270, 1, 0, "g0"), Rot(-260, 270, 1, 0, "g0")},
            {Add(300), Rot(480, 540, 1.5, 1.5700000000000003, "g0"), Rot(480, -660, 1.5, 1.5700000000000003, "g0")},
            {Add(150), Rot(350, 80, 2, 0, "g0"), Rot(-1250, 80, 2, 0, "g0")},
        };
        std::vector<std::string> at60 = Veil(170);
        // A layer is its strength and two copies standing 800 px times its scale apart: 540 and
        // -260 at scale 1, 540 and -660 at 1.5, 350 and -1250 at 2. The second is turned a
        // quarter, so its copies are stacked in y. From frame 30 the first layer has moved 300 px
        // right and 30 up.
        for (int i = 0; i < c.layers; ++i) at60.insert(at60.end(), layers[i].begin(), layers[i].end());
        at60.push_back(None());
        EXPECT_EQ(SpellFrame(*s, 60), at60) << c.id;
    }
}

TEST(EnemySkills413To415, LayersFadeFromTheirPeakAndTheVeilIsGoneOnTheLastFrame) {
    EnemySkillRig r;
    auto s = r.Make(415);
    RunFrames(*s, 0, 109);
    const std::vector<std::string> last = SpellFrame(*s, 110);
    // The veil is still issued at strength 0 rather than skipped, so its blend call and the reset
    // after it open the list below. The fades are not held at zero either: 255 - 400 reaches the
    // library as -145.
    EXPECT_EQ(last.front(), Blend(1, 0));
    // 255 - 10 (110 - 70), 255 - 10 (110 - 80), 255 - 10 (110 - 90).
    EXPECT_EQ(Only(last, "SetBlendMode"),
              (std::vector<std::string>{Blend(1, 0), None(), Add(-145), Add(-45), Add(55), None()}));
}

// ---- 416 ----

TEST(EnemySkills416, RowArtAndEmptySlots) {
    EnemySkillRig r;
    auto s = r.Make(416);
    EXPECT_EQ(s->targetSide, 1);
    EXPECT_EQ(s->scope, 3);
    EXPECT_EQ(s->magRate, 140);
    EXPECT_EQ(s->mndRate, 50);
    EXPECT_EQ(s->attackScale, 100);
    EXPECT_EQ(s->damageScale, 600);
    EXPECT_EQ(s->hitValue, 999999);
    EXPECT_EQ(s->hasAfterEffects, 0);
    EXPECT_EQ(s->element, 6);
    EXPECT_EQ(s->gaugeAfter, 0);
    // lastGraph is the index of the last slot, not a count: 16 means slots 0 to 16, and lastSound
    // 8 means nine sounds.
    EXPECT_EQ(s->lastGraph, 16);
    EXPECT_EQ(s->lastSound, 8);
    for (int i = 0; i <= 16; ++i) {
        // The gap lies inside the range up to lastGraph, so whatever walks the slots to lastGraph
        // meets -1 at 6, 7 and 8.
        if (i >= 6 && i <= 8) {
            EXPECT_EQ(s->graph[i], -1) << i;
        } else {
            EXPECT_GT(s->graph[i], 0) << i;
        }
    }
    for (int i = 0; i <= 8; ++i) EXPECT_GT(s->sound[i], 0) << i;
}

TEST(EnemySkills416, StreakSpawnsWidenWithTheFrameAndNeverFree) {
    EnemySkillRig r;
    // The seed fixes the rolls, so the bounds below are checked on the same streaks in every run.
    SetRandomSeed(416);
    auto s = r.Make(416);
    RunFrames(*s, 0, 30);
    for (int i = 0; i < 6; ++i) {
        const int* p = &s->work[4900 + 7 * i];
        // Field 0 is the age and zero marks an unused slot, whose other fields say nothing about a
        // streak.
        if (p[0] == 0) continue;
        EXPECT_GE(p[1], 230);
        EXPECT_LE(p[1], 410);
        EXPECT_GE(p[2], 280);
        EXPECT_LE(p[2], 480);
        EXPECT_TRUE(p[6] >= 1 && p[6] <= 3);
    }
    // The bounds on x fit a half width of three times the frame about 320: 90 on frame 30 gives
    // 230 to 410, and 360 on frame 120 gives -40 to 680.
    RunFrames(*s, 31, 119);
    const int before = LiveCount(*s, 4900, 7, 500);
    EXPECT_GT(before, 400);
    s->Update(120);
    const int after = LiveCount(*s, 4900, 7, 500);
    // The count may not drop while the pool is close to full, and it can never pass its 500 slots.
    EXPECT_GE(after, before);
    EXPECT_LE(after, 500);
    for (int i = 0; i < 500; ++i) {
        const int* p = &s->work[4900 + 7 * i];
        if (p[0] == 0) continue;
        EXPECT_GE(p[1], -40);
        EXPECT_LE(p[1], 680);
    }
}

TEST(EnemySkills416, FrameThirtyCuesEverySoundButTheRayOneThenTheRay) {
    EnemySkillRig r;
    auto s = r.Make(416);
    RunFrames(*s, 0, 29);
    // The comparison is ordered, so slot 8 has to sound before slot 7, which comes last.
    EXPECT_EQ(Only(SpellFrame(*s, 30), "PlaySoundHandle"),
              (std::vector<std::string>{Play(0), Play(1), Play(2), Play(3), Play(4), Play(5), Play(6), Play(8),
                                        Play(7)}));
    EXPECT_TRUE(Only(SpellFrame(*s, 31), "PlaySoundHandle").empty());
    // Frame 32 is run without a look at its calls, only so that frame 33 follows on from it.
    RunFrames(*s, 32, 32);
    EXPECT_EQ(Only(SpellFrame(*s, 33), "PlaySoundHandle"), (std::vector<std::string>{Play(7)}));
}

TEST(EnemySkills416, EmbersFallTwoToSevenPixelsAndCycleSixCells) {
    EnemySkillRig r;
    SetRandomSeed(4160);
    auto s = r.Make(416);
    RunFrames(*s, 0, 29);
    // DrawsOf runs the frame and keeps both the bound and the result of each random roll, so the
    // order of the rolls can be checked apart from what they produce.
    const Draws d = DrawsOf(*s, 30);
    // After the streaks' 53 draws, each ember draws its age, x, y, the sign of vx, vx, vy and its cell.
    ASSERT_EQ(d.bounds.size(), 53u + 700u);
    // Two embers of seven rolls each, after the 53 of the streaks. A bound is itself a possible
    // result: ember 1 rolls 5 under a bound of 5.
    EXPECT_EQ((std::vector<int>(d.bounds.begin() + 53, d.bounds.begin() + 67)),
              (std::vector<int>{5, 120, 80, 1, 2, 50, 5, 5, 120, 80, 1, 2, 50, 5}));
    EXPECT_EQ((std::vector<int>(d.values.begin() + 53, d.values.begin() + 67)),
              (std::vector<int>{3, 50, 46, 1, 1, 25, 1, 5, 12, 36, 1, 0, 30, 0}));
    // Ember 0: age 1 + 3, x 260 + 50, y 46 - 140 = -94, vx +1, vy -20 - 25 = -45, cell 11. Ember 1: age 6,
    // x 272, y 36 - 140 = -104, vx 0, vy -50, cell 10. Drawn and stepped on frame 30: ember 0 falls
    // -45 / 10 = 4 (toward zero) to -90 at age 5, and its cell moves on to 12; ember 1 falls 5 to -99.
    EXPECT_EQ(std::vector<int>(&s->work[3000], &s->work[3012]),
              (std::vector<int>{5, 311, -90, 1, -45, 12, 7, 272, -99, 0, -50, 10}));
    // The limits are the roll ranges after one step: age 1 + 0..5 + 1 is 2 to 7, x 260 + 0..120
    // moved by up to 2 either way is 258 to 382, vy is -20 - 0..50, and the cell is 10 + 0..5.
    for (int i = 0; i < 100; ++i) {
        const int* e = &s->work[3000 + 6 * i];
        EXPECT_GE(e[0], 2);
        EXPECT_LE(e[0], 7);
        EXPECT_GE(e[1], 258);
        EXPECT_LE(e[1], 382);
        EXPECT_GE(e[4], -70);
        EXPECT_LE(e[4], -20);
        EXPECT_GE(e[5], 10);
        EXPECT_LE(e[5], 15);
    }
    // The heights are copied first because the update overwrites them in place.
    int prevY[100];
    for (int i = 0; i < 100; ++i) prevY[i] = s->work[3000 + 6 * i + 2];
    s->Update(31);
    // Frame 31: ember 0 falls 4 more to -86 at age 6, ember 1 falls 5 to -94 at age 8.
    EXPECT_EQ(std::vector<int>(&s->work[3000], &s->work[3012]),
              (std::vector<int>{6, 312, -86, 1, -45, 12, 8, 272, -94, 0, -50, 10}));
    for (int i = 0; i < 100; ++i) {
        // The fall is -vy / 10 cut to a whole number, so vy from -20 to -70 gives 2 to 7. Down the
        // screen is a growing y.
        const int fell = s->work[3000 + 6 * i + 2] - prevY[i];
        EXPECT_TRUE(fell >= 2 && fell <= 7) << i;
    }
    RunFrames(*s, 32, 150);
    // By now the cells have moved on many times, so one that leaves 15 must come back to 10
    // instead of running on to the next picture.
    for (int i = 0; i < 100; ++i) {
        const int c = s->work[3000 + 6 * i + 5];
        EXPECT_TRUE(c >= 10 && c <= 15) << i;
    }
}

TEST(EnemySkills416, PuffsStopAtFrameOneFortyAndTheFlashDropsThere) {
    EnemySkillRig r;
    auto s = r.Make(416);
    RunFrames(*s, 0, 138);
    const std::vector<std::string> f139 = SpellFrame(*s, 139);
    const std::vector<std::string> f140 = SpellFrame(*s, 140);
    // Puffs are found by two fragments, the 240 and the picture g3, because the rest of the call
    // differs from puff to puff.
    auto puffs = [](const std::vector<std::string>& calls) {
        return std::count_if(calls.begin(), calls.end(),
                             [](const std::string& c) { return c.find(", 240, ") != std::string::npos &&
                                                                c.find("g3,") != std::string::npos; });
    };
    EXPECT_EQ(puffs(f139), 15);
    EXPECT_EQ(puffs(f140), 0);
    // The flash is one call at 228 on frame 139 and drops to 120 on 140, the same frame on which
    // the puffs stop.
    EXPECT_EQ(CountOf(f139, Add(228)), 1);
    EXPECT_EQ(CountOf(f139, Screen("white", 0)), 1);
    EXPECT_EQ(CountOf(f140, Add(120)), 1);
    // The last three calls show that the flash covers everything drawn before it and that the
    // blend mode is reset after it.
    const std::vector<std::string> tail(f140.end() - 3, f140.end());
    EXPECT_EQ(tail, (std::vector<std::string>{Add(120), Screen("white", 0), None()}));
}

// ---- 417 ----

TEST(EnemySkills417, ShotsStartByTheTargetCardAndBurstIntoFortyMotes) {
    EnemySkillRig r;
    // The slot is set before the spell is made and run; slot 3 is what puts the shots around x
    // 584.
    r.rig.battle.targetSlot = 3;
    SetRandomSeed(417);
    auto s = r.Make(417);
    RunFrames(*s, 0, 60);
    for (int i = 0; i < 3; ++i) {
        const int* shot = &s->work[5 * i];
        // A nonzero age in all three records shows that every shot has been fired by frame 60.
        EXPECT_GE(shot[0], 1);
        EXPECT_GE(shot[3], -2);
        EXPECT_LE(shot[3], 2);
    }
    // The third shot was written on frame 60 and drawn once: near (584, 406).
    const int* third = &s->work[10];
    EXPECT_EQ(third[0], 2);
    // The shot has moved once, so taking its velocity off gives back its start. Each axis rolls 0
    // to 80, which spreads it 40 either side of the middle.
    EXPECT_LE(std::abs(third[1] - third[3] - 584), 40);
    EXPECT_LE(std::abs(third[2] - third[4] - 406), 40);
    // Shot 0 reached age 20 on frame 48: 40 motes from where it stopped.
    EXPECT_EQ(LiveCount(*s, 60, 6, 300), 40);
    RunFrames(*s, 61, 110);
    // Three bursts of forty, all still held on frame 110: no mote's slot has been given up by
    // then.
    EXPECT_EQ(LiveCount(*s, 60, 6, 300), 120);
}

TEST(EnemySkills417, AStoppedShotTurnsAndFadesAndItsMotesStartOnIt) {
    EnemySkillRig r;
    SetRandomSeed(4170);
    auto s = r.Make(417);
    RunFrames(*s, 0, 29);
    const Draws shot = DrawsOf(*s, 30);
    // One shot takes four rolls, in the order x, y, vx, vy, and nothing else rolls on this frame.
    EXPECT_EQ(shot.bounds, (std::vector<int>{80, 80, 4, 4}));
    EXPECT_EQ(shot.values, (std::vector<int>{70, 46, 3, 3}));
    // The generator is not seeded again, so the rolls on frame 48 depend on how many were made
    // before it. An extra roll anywhere earlier changes the values below.
    RunFrames(*s, 31, 47);
    const Draws motes = DrawsOf(*s, 48);
    ASSERT_EQ(motes.bounds.size(), 40u * 3u);
    EXPECT_EQ((std::vector<int>(motes.bounds.begin(), motes.bounds.begin() + 3)),
              (std::vector<int>{12, 12, 5}));
    // A mote's speeds are 6 less its first two rolls: 6 - 6 = 0 across and 6 - 1 = 5 down. The
    // third roll is its piece.
    EXPECT_EQ((std::vector<int>(motes.values.begin(), motes.values.begin() + 3)),
              (std::vector<int>{6, 1, 3}));
    // Shot 0 starts at (282 + 114 - 70, 446 - 46) = (326, 400) with vx = vy = 2 - 3 = -1 and moves on
    // frames 30 to 48 (ages 1 to 19): (307, 381). Its first mote starts there with vx 0, vy 5, piece 3 and
    // is moved once at once.
    EXPECT_EQ(std::vector<int>(&s->work[0], &s->work[5]), (std::vector<int>{20, 307, 381, -1, -1}));
    EXPECT_EQ(std::vector<int>(&s->work[60], &s->work[66]), (std::vector<int>{2, 307, 386, 0, 5, 3}));
    const std::vector<std::string> f49 = SpellFrame(*s, 49);
    // At age 20: scale 0.2 + 0.04 x 0, angle 0.07 x 49 = 3.43.
    const std::vector<std::string> ring = {Add(255), Rot(307, 381, 0.2, 3.43, "g1"),
                                           Rot(307, 381, 0.2, 3.43, "g1")};
    // The three calls must stand next to each other somewhere in the frame; a search is used
    // because other calls surround them.
    EXPECT_NE(std::search(f49.begin(), f49.end(), ring.begin(), ring.end()), f49.end());
    EXPECT_EQ(s->work[1], 307) << "a stopped shot no longer moves";
}

// ---- 418 ----

struct Mended {
    int hp, maxHp, after;
};

TEST(EnemySkills418, MendsEveryEnemyOnItsLastFrameOnlyCappedAtItsMaximum) {
    // The table is indexed by enemy slot. The row for slot 2 only keeps the others in place, as
    // the loops pass over it.
    const Mended cases[4] = {
        {2900000, 3000000, 3000000},  // 100 000 short: only up to the maximum
        {1000000, 3000000, 2500000},  // 2 000 000 short: exactly 1 500 000 more
        {0, 0, 0},                    // slot 2 is left empty
        {3000000, 3000000, 3000000},  // whole already
    };
    std::vector<int> ends[2];
    // Both paths run on a rig of their own, so the second starts from the table's hit points and
    // not from mended ones. The flag also picks the list in ends.
    for (int showAnimation : {1, 0}) {
        EnemySkillRig r;
        for (int slot : {0, 1, 3}) {
            r.rig.battle.enemy[slot] = new CEnemy();
            r.rig.battle.enemy[slot]->hp = cases[slot].hp;
            r.rig.battle.enemy[slot]->maxHp = cases[slot].maxHp;
        }
        auto s = r.Make(418);
        if (showAnimation == 1) {
            RunFrames(*s, 0, 149);
            EXPECT_EQ(r.rig.battle.enemy[1]->hp, 1000000) << "nothing before the last frame";
        }
        // Both paths report frame 150 as their end.
        EXPECT_EQ(RunToEnd(*s, showAnimation), 150);
        // The mending has to step over an empty slot and leave it null.
        EXPECT_EQ(r.rig.battle.enemy[2], nullptr);
        for (int slot : {0, 1, 3}) {
            // Slot 1 is the case that shows a single mending: 1 000 000 + 1 500 000 is 2 500 000,
            // while a second round would reach the maximum of 3 000 000. Slot 0 meets its cap
            // either way.
            EXPECT_EQ(r.rig.battle.enemy[slot]->hp, cases[slot].after) << slot << " animation " << showAnimation;
            ends[showAnimation].push_back(r.rig.battle.enemy[slot]->hp);
        }
    }
    EXPECT_EQ(ends[0], ends[1]) << "the cut-short path mends exactly once, like the full one";
}

TEST(EnemySkills418, TheDiscTurnsFlatAboutItsCentreAndSpiralsClimb) {
    EnemySkillRig r;
    SetRandomSeed(418);
    auto s = r.Make(418);
    RunFrames(*s, 0, 29);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    const std::vector<std::string> warped = Only(f30, "DrawGraphWarped");
    ASSERT_EQ(warped.size(), 1u);
    // At frame 30 the square is turned 3 radians; its corners stay 225 sqrt 2 out across and a third of
    // that down.
    const WarpedCorners c = ComputeWarpedCorners(225.0f, 320.0f, 338.0f, 3.0f, 1.0f, 0.33f);
    // xy holds x and y in turn for the four corners. 225 sqrt 2 is 318.2 and 0.33 of that is
    // 105.0, so the limits leave about a pixel of slack.
    for (int k = 0; k < 4; ++k) {
        EXPECT_LE(std::abs(c.xy[2 * k] - 320), 319);
        EXPECT_LE(std::abs(c.xy[2 * k + 1] - 338), 106);
    }
    EXPECT_NE(std::find(f30.begin(), f30.end(), Add(0)), f30.end());
    RunFrames(*s, 31, 60);
    EXPECT_EQ(LiveCount(*s, 0, 7, 500), 5);
    // The second pool begins where the first ends, after 500 records of 7 ints.
    EXPECT_EQ(LiveCount(*s, 3500, 7, 500), 5);
    // A spiral of age 2: on its circle of radius 50 + 2 spread, raised 2 rise.
    // Seed 418: spiral 0 drew 81 degrees, rise 8 and spread 2, so it stands on radius 54 at
    // (320 + 8.49, 338 - 16 + 17.78); the others as worked the same way.
    const int spirals[5][5] = {{328, 339, 86, 8, 2},
                               {292, 302, 252, 7, 10},
                               {259, 303, 199, 15, 6},
                               {372, 316, 333, 5, 6},
                               {298, 300, 253, 10, 3}};
    // The sine part is divided by 3 for the flat view, and positions are cut to whole pixels:
    // 328.49 is kept as 328 and 339.78 as 339. The stored angle has already turned 5 degrees, 81
    // to 86.
    for (int i = 0; i < 5; ++i) {
        const int* p = &s->work[7 * i];
        EXPECT_EQ(p[0], 2);
        EXPECT_EQ((std::vector<int>(p + 1, p + 6)), (std::vector<int>(spirals[i], spirals[i] + 5))) << i;
    }
    // The last int of work keeps the latest angle rolled, here 248.
    EXPECT_EQ(s->work[CSpell::kWorkSize - 1], 253 - 5)
        << "the last angle rolled: spiral 4's, before its turn";
    RunFrames(*s, 61, 150);
    // The pools are half full at the end, so the spawns never come near the 500 slots.
    EXPECT_EQ(LiveCount(*s, 0, 7, 500), 250);
    EXPECT_EQ(LiveCount(*s, 3500, 7, 500), 250);
}

// ---- 419 ----

TEST(EnemySkills419, SeventeenBurstsThrowFiveHundredTenMotes) {
    EnemySkillRig r;
    SetRandomSeed(419);
    auto s = r.Make(419);
    RunFrames(*s, 0, 120);
    // Finished bursts keep their records, so this counts every burst made. Twenty records of 3
    // ints fill the space up to the motes at 60.
    EXPECT_EQ(LiveCount(*s, 0, 3, 20), 17);
    EXPECT_EQ(LiveCount(*s, 60, 6, 600), 510);
    for (int i = 0; i < 17; ++i) {
        const int* b = &s->work[3 * i];
        // The position is 120 plus a roll up to 400 and 60 plus a roll up to 360.
        EXPECT_TRUE(b[1] >= 120 && b[1] <= 520 && b[2] >= 60 && b[2] <= 420) << i;
        EXPECT_LE(b[0], 40) << "bursts stop ageing at 40";
    }
    for (int i = 0; i < 510; ++i) EXPECT_LE(s->work[60 + 6 * i], 40) << i;
}

TEST(EnemySkills419, ABurstsFirstFrame) {
    EnemySkillRig r;
    SetRandomSeed(4190);
    auto s = r.Make(419);
    RunFrames(*s, 0, 29);
    const std::vector<std::string> f30 = SpellFrame(*s, 30);
    // Seed 4190 draws 294 and 185: the burst at (120 + 294, 60 + 185).
    const int x = 414;
    const int y = 245;
    EXPECT_EQ(std::vector<int>(&s->work[0], &s->work[3]), (std::vector<int>{2, x, y}));
    // The burst is drawn at age 1 before it ages to 2, hence the single step of 0.04 in the scale,
    // while the angle of g0 follows the frame number. Strengths above 255 are passed on as they
    // are.
    std::vector<std::string> want = Join({Veil(17),
                                          {Add(249), Rot(x, y, 0.2 + 0.04, 0.07 * 30, "g0"), Rot(x, y, 0.2 + 0.04, 0.07 * 30, "g0"),
                                           Add(230), Rot(x, y, 1.01, 0, "g10"), Add(568),
                                           Rot(x, y, 1.2 + 0.1, 0.1, "g11"), Add(560),
                                           Rot(x, y, 0.9 + 0.14, 0.1, "g11")}});
    // Only the calls up to the motes are compared in full, since the motes' own calls depend on
    // further rolls.
    const std::vector<std::string> head(f30.begin(), f30.begin() + static_cast<long>(want.size()));
    EXPECT_EQ(head, want);
    // Then its thirty motes, each drawn once at add 249 as pieces g4..g9, and the reset.
    EXPECT_EQ(CountOf(f30, Add(249)), 31);
    // Each mote makes two calls, its blend and its draw, which gives the 60; the 1 is the closing
    // reset.
    EXPECT_EQ(static_cast<int>(f30.size()), static_cast<int>(want.size()) + 60 + 1);
}

// ---- 420 ----

TEST(EnemySkills420, PlaysTheDreamSkillFrameForFrame) {
    EnemySkillRig r;
    SetRandomSeed(420);
    auto dream = r.Make(284);
    // The same seed is set before each Make, so rolls made while a spell is built would match as
    // well.
    SetRandomSeed(420);
    auto s = r.Make(420);
    for (int f = 0; f <= 161; ++f) {
        // Both spells draw from one generator. Without a new seed before each of the two calls,
        // the second spell would carry on from the first one's rolls and differ.
        SetRandomSeed(1000 + f);
        const std::vector<std::string> a = SpellFrame(*dream, f);
        SetRandomSeed(1000 + f);
        EXPECT_EQ(SpellFrame(*s, f), a) << f;
    }
}

TEST(EnemySkills420, DrawsFromTwentyAndItsVeilHoldsToTheLastFrame) {
    EnemySkillRig r;
    auto s = r.Make(420);
    RunFrames(*s, 0, 19);
    const std::vector<std::string> f20 = SpellFrame(*s, 20);
    // There is no veil yet on this frame: the list opens with the picture itself at strength 0,
    // turned 0.2 x 20 = 4 radians.
    EXPECT_EQ(f20, (std::vector<std::string>{Add(0), Rot(320, 240, 8, 0.2 * 20, "g3"), Play(0), None()}));
    RunFrames(*s, 21, 159);
    // The veil's blend call comes first in the frame and is still at 170, where 415's has gone
    // down to 0 on its last frame.
    EXPECT_EQ(SpellFrame(*s, 160).front(), Blend(1, 170));
    EXPECT_EQ(s->spCost, 0);
}

}  // namespace
