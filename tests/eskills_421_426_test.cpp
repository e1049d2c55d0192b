// Enemy skills 421 to 426: rows, key frames, the cut-in over the banner, the pools each animation fills,
// 422's level-scaled poison and silent cues, what the skills without sound release, and 425's edit of
// its caster's modifiers on both paths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

// Frames must be run in order and once each, since every Update moves and ages what the earlier
// ones left in work. Both ends are included.
void RunFrames(CSpell& s, int from, int to) {
    for (int f = from; f <= to; ++f) s.Update(f);
}

// The expected cut-in on frame f at strength s: g0 slides left and the two g1 slide right, each by
// 10 px a frame. On frame 20 they stand at 440 and 200.
std::vector<std::string> CutIn(int f, int s) {
    return {Add(s), Rot(640 - 10 * f, 200, 1.0, 0.0, "g0"), Rot(10 * f, 120, 1.0, 0.0, "g1"),
            Rot(10 * f, 280, 1.0, 0.0, "g1")};
}

// Over the banner, 424 to 426 show only their cut-in.
TEST(EnemySkills424To426, UnderTheBannerOnlyTheCutIn) {
    EnemySkillRig r;
    for (const int id : {424, 425, 426}) {
        auto s = r.Make(id);
        // The strength climbs by 12 a frame to 240 on frame 20, then follows 495 - 12 f: 243 on
        // frame 21 and 147 on frame 29.
        for (int f = 0; f < 30; ++f)
            EXPECT_EQ(SpellFrame(*s, f), Join({CutIn(f, f <= 20 ? 12 * f : 495 - 12 * f), {None()}}))
                << id << " " << f;
    }
}

// ---- 421 ----

TEST(EnemySkills421, ColumnPairsCloseInOnTheTargetCard) {
    EnemySkillRig r;
    // Slot 0 puts the card's middle at 242. The pairs stand either side of it, first at 156 px
    // (398 and 86), and each new pair is 20 px closer.
    r.rig.battle.targetSlot = 0;
    auto s = r.Make(421);
    RunFrames(*s, 0, 29);
    EXPECT_EQ(SpellFrame(*s, 30), Join({Veil(17),
                                        {Add(249), Rot(398, 240, 1.0, 0.0, "g4"), Add(255),
                                         Rot(398, 0, 1.0, 1.57, "g5"), Add(249), Rot(86, 240, 1.0, 0.0, "g4"),
                                         Add(255), Rot(86, 0, 1.0, 1.57, "g5"), None()}}));
    // Frame 35 rises from the bottom; the first pair has fallen 48.
    const std::vector<std::string> f35 = SpellFrame(*s, 35);
    // The first three entries are the veil and each column takes four, a strength and a draw for
    // g4 and then for g5. So 3 to 6 are the right column of the first pair, 7 to 10 its left one,
    // and the second pair starts at 11.
    EXPECT_EQ(f35[3], Add(243));
    EXPECT_EQ(f35[6], Rot(398, 48, 1.0, 1.57, "g5"));
    EXPECT_EQ(f35[12], Rot(378, 240, 1.5, 0.0, "g4"));
    EXPECT_EQ(f35[14], Rot(378, 480, 1.5, 1.57, "g5"));
    // A pair starts every five frames from 30 to 60. The seventh stands 156 - 6 x 20 = 36 px from
    // the middle, at 278 and 206, and its size has grown by 50 a pair from 100 to 400.
    RunFrames(*s, 36, 60);
    // Seven pairs: the last at 278 and 206, size 400, falling from the top.
    const int* last = &s->work[500 + 5 * 12];
    EXPECT_EQ((std::vector<int>{last[0], last[1], last[2], last[3], last[4]}),
              (std::vector<int>{2, 278, 48, 48, 400}));
    // Each pair takes two records in a row, right then left, so seven pairs fill records 0 to 13
    // and record 14 must be untouched.
    EXPECT_EQ(s->work[500 + 5 * 13 + 1], 206);
    EXPECT_EQ(s->work[500 + 5 * 14], 0);
}

TEST(EnemySkills421, MotesRollInOrderAndStandFadingFromFrame90) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 2;  // T = 470
    auto s = r.Make(421);
    RunFrames(*s, 0, 89);
    // A frame can be run only once on a spell, so one spell gives up its rolls and a second,
    // brought to the same frame, its calls. Setting the same seed before each makes the two views
    // describe the same motes.
    auto twin = r.Make(421);
    RunFrames(*twin, 0, 89);
    SetRandomSeed(421);
    const Draws d = DrawsOf(*twin, 90);
    EXPECT_EQ(d.bounds,
              (std::vector<int>{400, 240, 18, 8, 400, 240, 18, 8, 400, 240, 18, 8, 400, 240, 18, 8}));
    // Four rolls for each mote, in the order x, y, size, fade, one mote after the other.
    EXPECT_EQ(d.values, (std::vector<int>{190, 232, 4, 6, 317, 28, 15, 7, 13, 209, 1, 2, 299, 233, 14, 6}));
    SetRandomSeed(421);
    const std::vector<std::string> f90 = SpellFrame(*s, 90);
    // Mote j at (470 + 200 - x, 226 + 15 j - y), size 5 + k, fade 4 + f, drawn once (age 2):
    // 0: (670 - 190, 226 - 232) = (480, -6), 9, 10; 1: (353, 241 - 28 = 213), 20, 11;
    // 2: (657, 256 - 209 = 47), 6, 6; 3: (371, 271 - 233 = 38), 19, 10.
    EXPECT_EQ(
        std::vector<int>(&s->work[0], &s->work[20]),
        (std::vector<int>{2, 480, -6, 9, 10, 2, 353, 213, 20, 11, 2, 657, 47, 6, 6, 2, 371, 38, 19, 10}));
    // After the columns: the flare, the three bars, four motes (add 255 - fade, scale size / 10), the
    // flash without transparency.
    const std::vector<std::string> tail(f90.end() - 17, f90.end());
    const std::vector<std::string> motes = {
        Add(245), Rot(480, -6, 0.9, 0.0, "g1"), Add(244), Rot(353, 213, 2.0, 0.0, "g1"),
        Add(249), Rot(657, 47, 0.6, 0.0, "g1"), Add(245), Rot(371, 38, 1.9, 0.0, "g1")};
    // The seventeen calls are 2 for the flare, 4 for the bars, 8 for the motes and 3 for the flash
    // with its reset. All but the motes are centred on the card's x of 470.
    EXPECT_EQ(tail, Join({{Add(255), Rot(470, 240, 36.0, 0.0, "g0"), Add(500), Rot(470, 486, 3.0, 1.57, "g3"),
                           Rot(470, 486, 5.0, 1.57, "g3"), Rot(470, 486, 1.0, 1.57, "g3")},
                          motes,
                          {Add(120), Screen("white", 0), None()}}));
    // 40 motes by frame 99; none after; past age 64 a mote is left alone.
    RunFrames(*s, 91, 99);
    // Four motes a frame from 90 to 99 fill records 0 to 39.
    EXPECT_GE(s->work[5 * 39], 1);
    EXPECT_EQ(s->work[5 * 40], 0);
    RunFrames(*s, 100, 160);
    // Mote 0 has age 2 after frame 90 and so 65 after frame 153; it stays there through frame 160,
    // with its record still in use.
    EXPECT_EQ(s->work[0], 65);
}

// ---- 422 ----

TEST(EnemySkills422, PoisonIsTwentyFiveTimesTheCastingMembersLevel) {
    struct Case {
        int side, actor, formation0, level, poison;
    };
    // The member in front slot 0 is number 5, whose level is set below: 25 x 40 = 1000.
    const Case cases[] = {
        {0, 0, 5, 40, 1000},  // a member casts it
        {0, 0, 255, 40, 0},   // the slot is empty: nobody to read, no index through 255
        {1, 0, 5, 40, 0},     // an enemy casts it
    };
    for (const Case& c : cases) {
        EnemySkillRig r;
        // The poison is worked out while the spell is made, so formation, level and actor must all
        // be in place before Make.
        r.rig.SetFront(c.formation0, 1, 2, 3);
        r.rig.party->chara[5]->level = c.level;
        r.rig.battle.actorSide = c.side == 0 ? BattleSide::party : BattleSide::enemy;
        r.rig.battle.actorSlot = c.actor;
        auto s = r.Make(422);
        EXPECT_EQ(s->ailment[0], c.poison) << c.formation0 << " " << c.side;
        // The second entry is 40 in all three cases, so it does not depend on finding a casting
        // member.
        EXPECT_EQ(s->ailment[1], 40);
    }
}

TEST(EnemySkills422, ItsCueOnItsEmptySlotZeroPlaysNothing) {
    EnemySkillRig r;
    auto s = r.Make(422);
    // lastSound is an index, so 0 still means that one slot is owned, though it holds the empty
    // handle -1.
    EXPECT_EQ(s->lastSound, 0);
    for (int i = 0; i < CSpell::kMaxSounds; ++i) EXPECT_EQ(s->sound[i], -1);
    // Frame 30 cues slot 0, the empty handle; the cues of slots 1 and 2 lie past the slots it owns.
    for (int f = 0; f <= 140; ++f) {
        // The call itself is still made on frame 30 and recorded; it is the handle that is empty.
        const std::vector<std::string> plays = Only(SpellFrame(*s, f), "PlaySoundHandle");
        EXPECT_EQ(plays, f == 30 ? std::vector<std::string>{Play(0)} : std::vector<std::string>{}) << f;
    }
    EXPECT_EQ(PlaySoundHandle(s->sound[0], kPlayBackground, 1), -1) << "the library starts nothing for -1";
}

TEST(EnemySkillsWithoutSound, DeletionReleasesOnlyTheEmptySlotZero) {
    EnemySkillRig r;
    for (int id : {417, 418, 419, 421, 422, 423, 424, 425, 426, 453}) {
        auto s = r.Make(id);
        // An assertion that stops the test, because the release count below only makes sense for a
        // spell that owns slot 0 alone.
        ASSERT_EQ(s->lastSound, 0) << id;
        // Deleting the spell inside the recorder catches what its destructor releases. One release
        // with -1 shows that slot 0 is passed on without a check for an empty handle.
        const std::vector<RecordedCall> releases = RecordCalls([&] { s.reset(); }, {"ReleaseSoundHandle"});
        ASSERT_EQ(releases.size(), 1u) << id;
        EXPECT_EQ(releases[0].args[0], -1.0) << id;
    }
}

TEST(EnemySkills422, StreaksRaceFromTheLeftLeavingRisingTrails) {
    EnemySkillRig r;
    auto s = r.Make(422);
    RunFrames(*s, 0, 29);
    auto twin = r.Make(422);
    RunFrames(*twin, 0, 29);
    // The seed is set after frames 0 to 29, so the five rolls belong to frame 30 whatever came
    // before it. They are y, speed, vy, bend and the rise of the trail.
    SetRandomSeed(422);
    const Draws d = DrawsOf(*twin, 30);
    EXPECT_EQ(d.bounds, (std::vector<int>{480, 20, 24, 2, 6}));
    EXPECT_EQ(d.values, (std::vector<int>{153, 10, 20, 2, 3}));
    // The streak at y 153 with speed 20 + 10, vy 20 - 12 = 8, bend 2 - 1 = 1; its trail rises 2 + 3 = 5:
    // after one step at (-20 + 30, 153 + 8 - 5) = (10, 156).
    SetRandomSeed(422);
    // The streak is drawn where it starts, before it moves, while its trail is drawn already one
    // step on. Both are made on this one frame.
    EXPECT_EQ(SpellFrame(*s, 30),
              Join({Veil(17),
                    {Add(255), Rot(-20, 153, 1.1, 0.0, "g0"), Rot(-20, 153, 1.1, 0.0, "g0"), Add(240),
                     Rot(10, 156, 0.6, 0.0, "g0"), Add(240), Screen("white", 0), Play(0), None()}}));
    // Moved to (10, 161); vy bends to 8 + 1.
    EXPECT_EQ((std::vector<int>{s->work[0], s->work[1], s->work[2], s->work[3], s->work[4], s->work[5]}),
              (std::vector<int>{2, 10, 161, 30, 9, 1}));
    // A trail is freed once drawn at age 19.
    RunFrames(*s, 31, 48);
    // The trail was drawn at age 1 on frame 30 and so reaches 19 on frame 48. Its pool starts at
    // 1000.
    EXPECT_EQ(s->work[1000], 0);
}

// ---- 423 ----

TEST(EnemySkills423, FanSpokesDartsAndTheGrowingCore) {
    EnemySkillRig r;
    auto s = r.Make(423);
    RunFrames(*s, 0, 29);
    std::vector<std::string> spokes;
    // All twelve spokes are drawn at the centre before their first move, so their calls are the
    // same and their directions show only in work.
    for (int i = 0; i < 12; ++i) {
        spokes.insert(spokes.end(), {Add(255), Rot(320, 240, 0.3, 0.0, "g0"), Rot(320, 240, 0.3, 0.0, "g0")});
    }
    EXPECT_EQ(SpellFrame(*s, 30), Join({Veil(17),
                                        {Add(255), Rot(320, 240, 1.0, 90 * kOneDegree, "g1")},
                                        spokes,
                                        {Add(255), Rot(320, 240, 1.0, 90 * kOneDegree, "g2"), Add(255),
                                         Rot(320, 240, 0.5, 0.0, "g3"), None()}}));
    // The product is not exactly 1.57, and the recorded angles are compared to the last digit, so
    // this pins the value that other tests write out in full.
    EXPECT_EQ(90 * kOneDegree, 1.5700000000000003);
    // Spoke i moved 5 along 160 + 20 i degrees, then speeds up and grows.
    const int* spoke1 = &s->work[6];
    // The step is cut to a whole number before it is added: -4.999994 becomes -4 and gives 316,
    // where cutting the sum would give 315.
    EXPECT_EQ(spoke1[1], 320 - 4);  // 180 degrees with pi as 3.14: cos * 5 = -4.999994
    EXPECT_EQ(spoke1[2], 240);      // and sin * 5 = 0.008
    // The speed goes from 5 to 6 and the size from 30 to 34, a size of 30 being drawn at scale
    // 0.3.
    EXPECT_EQ(spoke1[4], 6);
    EXPECT_EQ(spoke1[5], 34);
    // Frame 37: the second pair of the fan; frame 35: three darts at 90, 105 and 75 degrees.
    RunFrames(*s, 31, 34);
    s->Update(35);
    // Field 3 of a dart is its angle. Record 0 is already taken, so the three of this frame are
    // records 1 to 3.
    EXPECT_EQ(
        (std::vector<int>{s->work[5000 + 5 * 1 + 3], s->work[5000 + 5 * 2 + 3], s->work[5000 + 5 * 3 + 3]}),
        (std::vector<int>{90, 105, 75}));
    RunFrames(*s, 36, 36);
    const std::vector<std::string> f37 = SpellFrame(*s, 37);
    // The offset of 3 skips the veil. The first blade has faded to 220, and the new pair opens 15
    // degrees to each side of it at full strength.
    EXPECT_EQ(std::vector<std::string>(f37.begin() + 3, f37.begin() + 8),
              (std::vector<std::string>{Add(220), Rot(320, 240, 1.0, 90 * kOneDegree, "g1"), Add(255),
                                        Rot(320, 240, 1.0, 105 * kOneDegree, "g1"),
                                        Rot(320, 240, 1.0, 75 * kOneDegree, "g1")}));
    // 31 volleys of 12 spokes and 196 darts in all.
    RunFrames(*s, 38, 120);
    // 31 x 12 is 372, so record 371 is the last one used and 372 must still be zero; the darts are
    // checked the same way at 195 and 196.
    EXPECT_GE(s->work[6 * 371], 1);
    EXPECT_EQ(s->work[6 * 372], 0);
    EXPECT_GE(s->work[5000 + 5 * 195], 1);
    EXPECT_EQ(s->work[5000 + 5 * 196], 0);
}

// ---- 424 ----

TEST(EnemySkills424, TheCutInSlidesOverTheBannerAndIsGoneBy60) {
    EnemySkillRig r;
    auto s = r.Make(424);
    EXPECT_EQ(SpellFrame(*s, 0), Join({CutIn(0, 0), {None()}}));
    // The frames between can be left out because the cut-in follows from the frame number alone.
    EXPECT_EQ(SpellFrame(*s, 20), Join({CutIn(20, 240), {None()}}));
    // By frame 42 the veil is drawn first, which moves the cut-in's strength to entry 3: 495 - 12
    // x 42 = -9.
    EXPECT_EQ(SpellFrame(*s, 42)[3], Add(-9));
    RunFrames(*s, 43, 59);
    for (int f = 60; f <= 130; ++f) {
        for (const std::string& c : SpellFrame(*s, f))
            EXPECT_EQ(c.find(", g1, 1, 0)"), std::string::npos) << f;
    }
}

TEST(EnemySkills424, ADropOfSize120ShowsFortyFramesAndFifteenAtMostFall) {
    EnemySkillRig r;
    {
        auto s = r.Make(424);
        // The drop is written into record 0 by hand, with age 1 and size 120, to time one drop of
        // known size.
        s->work[0] = 1;
        s->work[1] = 100;
        s->work[2] = 40;
        s->work[3] = 7;
        s->work[4] = 120;
        s->work[5] = 3;
        int shown = 0;
        // Starting at 91 keeps new drops out of the count, as the last one falls on frame 88.
        for (int f = 91; f <= 200; ++f) {
            for (const std::string& c : SpellFrame(*s, f))
                shown += c.find(", g2, 1, 0)") != std::string::npos;
        }
        EXPECT_EQ(shown, 40);
        // An age of zero shows that the record is freed once the drop is no longer shown.
        EXPECT_EQ(s->work[0], 0);
    }
    // A new spell, so that the drop placed by hand is not counted among the fallen ones.
    auto s = r.Make(424);
    SetRandomSeed(424);
    int spawned = 0;
    // A drop is aged once in the frame it falls, so the drops of age 2 are the new ones.
    for (int f = 0; f <= 130; ++f) {
        s->Update(f);
        for (int i = 0; i < 30; ++i) {
            if (s->work[6 * i] != 2) continue;
            ++spawned;
            // Every fourth frame from 32 to 88 gives (88 - 32) / 4 + 1 = 15 chances, which is the
            // total expected below.
            EXPECT_TRUE(f >= 32 && f <= 88 && f % 4 == 0) << f;
            EXPECT_EQ(s->work[6 * i + 2], 40);
            EXPECT_LE(s->work[6 * i + 1], 640);
        }
    }
    EXPECT_EQ(spawned, 15);
}

// ---- 425 ----

TEST(EnemySkills425, BeadsAndFlecksRollTheirSignsAfterTheirSizes) {
    EnemySkillRig r;
    auto s = r.Make(425);
    RunFrames(*s, 0, 29);
    SetRandomSeed(425);
    const Draws d = DrawsOf(*s, 30);
    ASSERT_GE(d.bounds.size(), 15u);
    // Fifteen rolls make one bead and two flecks of five each: a size and its sign for dx, the
    // same for dy, then the life.
    EXPECT_EQ((std::vector<int>(d.bounds.begin(), d.bounds.begin() + 15)),
              (std::vector<int>{4, 1, 4, 1, 60, 8, 1, 8, 1, 60, 8, 1, 8, 1, 60}));
    EXPECT_EQ((std::vector<int>(d.values.begin(), d.values.begin() + 15)),
              (std::vector<int>{4, 1, 3, 0, 25, 5, 1, 0, 1, 46, 6, 1, 7, 1, 54}));
    // The bead: dx 4 + 4 turned by its sign roll 1 to -8, dy 4 + 3 kept (0), life 23 + 25; moved once from
    // 320. Fleck 1: dx -(8 + 5), dy -(8 + 0), life 22 + 46; fleck 2's life 30 + 54.
    const int* bead = &s->work[0];
    EXPECT_EQ((std::vector<int>{bead[0], bead[2], bead[4], bead[5], bead[6]}),
              (std::vector<int>{2, -8, 7, 48, 3}));
    EXPECT_EQ(bead[1], 312);
    // The flecks have a pool of their own from 350, with records of 7 ints like the beads'.
    const int* fleck1 = &s->work[350];
    const int* fleck2 = &s->work[357];
    EXPECT_EQ(fleck1[2], -13);
    // A size roll of 0 still leaves the base of 8, and its sign roll of 1 makes that -8.
    EXPECT_EQ(fleck1[4], -8);
    EXPECT_EQ(fleck1[5], 68);
    EXPECT_EQ(fleck2[5], 84);
}

TEST(EnemySkills425, TheCasterGainsMagicAndLosesGuardOnceWithinTheCaps) {
    struct Case {
        int show;
        int mag, def, mnd;
        int wantMag, wantDef, wantMnd;
    };
    // The gains are 35, -20 and -20, held at 100 and -50: 80 + 35 = 115 ends at 100. Values that
    // begin outside the caps, such as 120 and -70, are pulled back to them, while 10 - 20 = -10 is
    // kept.
    const Case cases[] = {
        {1, 80, -40, -45, 100, -50, -50}, {0, 80, -40, -45, 100, -50, -50}, {1, 100, -50, -50, 100, -50, -50},
        {1, 0, 0, 0, 35, -20, -20},       {0, 0, 0, 0, 35, -20, -20},       {1, 120, -70, 10, 100, -50, -10},
    };
    for (const Case& c : cases) {
        EnemySkillRig r;
        // Slot 2 is the caster's, and row points into the battle itself, so it shows the spell's
        // edits as they happen.
        int32_t* row = r.rig.battle.enemyBuff[2];
        row[BuffIndex::mag] = c.mag;
        row[BuffIndex::def] = c.def;
        row[BuffIndex::mnd] = c.mnd;
        auto s = r.Make(425);
        RunFrames(*s, 0, 139);
        EXPECT_EQ(row[BuffIndex::mag], c.mag) << "nothing before the last frame";
        // The full run starts on a new spell. The first one stopped a frame short and left the
        // modifiers alone, so exactly one edit is measured.
        s = r.Make(425);
        EXPECT_EQ(RunToEnd(*s, c.show), 140);
        EXPECT_EQ((std::vector<int>{row[BuffIndex::mag], row[BuffIndex::def], row[BuffIndex::mnd]}),
                  (std::vector<int>{c.wantMag, c.wantDef, c.wantMnd}))
            << c.show << " " << c.mag;
        for (int k = 0; k < 4; ++k) {
            // The other three rows must stay zero in all twelve entries, so the edit reaches
            // nobody but the caster.
            if (k == 2) continue;
            for (int j = 0; j < 12; ++j) EXPECT_EQ(r.rig.battle.enemyBuff[k][j], 0) << k;
        }
    }
}

// ---- 426 ----

TEST(EnemySkills426, HalosTurnAboveAndBelowAndTheWhiteRisesFrom100) {
    EnemySkillRig r;
    auto s = r.Make(426);
    RunFrames(*s, 0, 39);
    // Both turns follow the frame number: 1.6 radians for g3 and 2 for g4. Each g3 is drawn once
    // each way, while g4 turns one way above and the other way below.
    const double a = 0.04 * 40;
    const double w = 0.05 * 40;
    // The halos stand 640 px above and below the middle height of 240, at -400 and 880. The cut-in
    // is still shown, at 495 - 12 x 40 = 15, between the veil and the halos.
    EXPECT_EQ(SpellFrame(*s, 40),
              Join({Veil(170),
                    CutIn(40, 15),
                    {Add(70), Rot(320, -400, 6.0, 0.0, "g2"), Rot(320, -400, 8.4, a, "g3"),
                     Rot(320, -400, 8.4, -a, "g3"), Rot(320, 880, 6.0, 0.0, "g2"),
                     Rot(320, 880, 8.4, a, "g3"), Rot(320, 880, 8.4, -a, "g3"), Add(100),
                     Rot(320, -400, 0.08 * 10, w, "g4"), Rot(320, -400, 0.12 * 10, w, "g4"),
                     Rot(320, 880, 0.08 * 10, -w, "g4"), Rot(320, 880, 0.12 * 10, -w, "g4"), None()}}));
    RunFrames(*s, 41, 109);
    const std::vector<std::string> f110 = SpellFrame(*s, 110);
    // The white is the last thing drawn, over the halos, with the reset after it.
    EXPECT_EQ(std::vector<std::string>(f110.end() - 3, f110.end()),
              (std::vector<std::string>{Add(130), Screen("white", 1), None()}));
}

}  // namespace
