// The shared skill frame: base object, loading, veil, sequences, pools, bursts and the frame driver.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/factories.h"
#include "battle/spell.h"
#include "battle/spell_frame.h"
#include "skills/skill_blocks.h"
#include "support/content_fixture.h"

namespace {

// A skill that only counts the frames it is asked for.
class CountingSpell : public CSpell {
  public:
    // A value of -1 makes a skill that does not end, because the frames passed in count up from 0
    // or more and so do not match it.
    explicit CountingSpell(int last) : last_(last) {}
    // The frame is noted before the end is tested, so the ending frame is in the list too.
    // Returning 1 tells the driver that the skill is over, and 0 asks for another frame.
    int Update(int frame) override {
        frames.push_back(frame);
        return frame == last_ ? 1 : 0;
    }
    // Public so the tests can read how many frames were asked for and in what order, repeats
    // included.
    std::vector<int> frames;

  private:
    int last_;
};

// An empty handle slot holds -1 and not 0, and the two last-index fields start at -1 so that the
// first load lands at index 0. The base Update returns 0, so a skill that does not override it
// does not end by itself.
TEST(SpellBase, StartsZeroedWithEveryHandleSlotEmpty) {
    StartHeadlessLibraryOnceForContent();
    CSpell s;
    EXPECT_EQ(s.battle, nullptr);
    EXPECT_EQ(s.targetSide, 0);
    EXPECT_EQ(s.attackScale, 0);
    EXPECT_EQ(s.gaugeAfter, 0);
    // ASSERT rather than EXPECT: the work area has thousands of cells, and one wrong cell is
    // enough to stop at.
    for (int w : s.work) ASSERT_EQ(w, 0);
    for (int g : s.graph) EXPECT_EQ(g, -1);
    for (int h : s.sound) EXPECT_EQ(h, -1);
    EXPECT_EQ(s.lastGraph, -1);
    EXPECT_EQ(s.lastSound, -1);
    EXPECT_EQ(s.Update(0), 0);
}

// Forty loads of each kind are tried, but only indices 0 to 31 exist, so the last index stays at
// 31 and the extra eight are dropped. A cut from a loaded graph takes a slot of its own, so with
// the table full it returns -1 and leaves the index alone.
TEST(SpellBase, LoadingStopsAtTheThirtySecondEntry) {
    StartHeadlessLibraryOnceForContent();
    CSpell s;
    for (int i = 0; i < 40; ++i) AddSpellGraph(s, "img/none.png");
    for (int i = 0; i < 40; ++i) AddSpellSound(s, "wav/none.wav");
    EXPECT_EQ(s.lastGraph, 31);
    EXPECT_EQ(s.lastSound, 31);
    EXPECT_EQ(AddSpellSubGraph(s, 0, 0, 0, 4, 4), -1);
    EXPECT_EQ(s.lastGraph, 31);
}

// The skill is deleted through a CSpell pointer, the type the factories hand out. Graphs go first,
// then sounds, and exactly three releases are expected: a release tried on one of the empty slots
// would show up as a fourth call.
TEST(SpellBase, DeletionThroughTheBaseReleasesEveryLoadedHandle) {
    StartHeadlessLibraryOnceForContent();
    CSpell* s = new CSpell;
    AddSpellGraph(*s, "img/a.png");
    AddSpellGraph(*s, "img/b.png");
    AddSpellSound(*s, "wav/a.wav");
    auto calls = RecordCalls([&] { delete s; }, {"ReleaseGraph", "ReleaseSoundHandle"});
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].op, "ReleaseGraph");
    EXPECT_EQ(calls[1].op, "ReleaseGraph");
    EXPECT_EQ(calls[2].op, "ReleaseSoundHandle");
}

TEST(SpellParamsRow, ClearsTheAilmentBlockAndModifiersFirst) {
    StartHeadlessLibraryOnceForContent();
    CSpell s;
    // Stale values from an earlier use of the object. Applying a row must wipe them, although the
    // row itself names neither field.
    s.reserved = 7;
    s.statMod[11] = 9;
    SpellParams p = {.targetSide = SpellSide::ownSide,
                     .scope = SpellScope::all,
                     .spCost = 40,
                     .atkRate = -120,
                     .attackScale = 100,
                     .damageScale = 100,
                     .hitValue = 110,
                     .hasAfterEffects = 1,
                     .poison = -1,
                     .paralysis = 30,
                     .element = 6,
                     .gaugeAfter = 7000};
    // Only modifier 1 is set, so the row's other modifiers are 0. After applying, modifier 1 reads
    // 50 and the old 9 in modifier 11 is gone.
    p.statMod[1] = 50;
    ApplySpellParams(s, p);
    EXPECT_EQ(s.atkRate, -120);
    EXPECT_EQ(s.hitValue, 110);
    // The named ailments of the row land in the ailment array by position, poison at 0 and
    // paralysis at 1. The -1 is copied as it stands, not clamped to 0.
    EXPECT_EQ(s.ailment[0], -1);
    EXPECT_EQ(s.ailment[1], 30);
    EXPECT_EQ(s.reserved, 0);
    EXPECT_EQ(s.statMod[1], 50);
    EXPECT_EQ(s.statMod[11], 0);
    EXPECT_EQ(s.element, 6);
    EXPECT_EQ(s.gaugeAfter, 7000);
}

// The alpha gains 17 a frame from frame 30: frame 37 is the eighth, 8 * 17 = 136. Frame 38 jumps
// to the full 170, which holds up to and including the fade's first frame. Then 17 is lost a
// frame: at 85 with a fade from 80, 170 - 5 * 17 = 85. Ten frames in it reaches 0 and goes on
// below it, -85 at fifteen, so the value is not clamped here.
TEST(Veil, AlphaRisesHoldsAndFadesFromTheGivenFrame) {
    struct Case {
        int frame, fadeStart, alpha;
    } cases[] = {
        {30, 80, 17}, {37, 80, 136}, {38, 80, 170}, {79, 80, 170}, {80, 80, 170},
        {85, 80, 85}, {90, 80, 0},   {95, 80, -85}, {95, 90, 85},  {109, 100, 17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VeilAlpha(c.frame, c.fadeStart), c.alpha) << c.frame << "/" << c.fadeStart;
}

TEST(Veil, DrawsTheBlackScreenFromFrameThirtyOnly) {
    ContentRig rig;
    CSpell s;
    s.battle = &rig.battle;
    EXPECT_TRUE(RecordCalls([&] { DrawVeil(s, 29, 60); }).empty());
    // SetDrawTint is listened for as well, so the count of three also proves that the plain veil
    // leaves the tint alone. Frame 31 is the second of the rise, hence alpha 2 * 17 = 34.
    auto calls = RecordCalls([&] { DrawVeil(s, 31, 60); }, {"SetBlendMode", "DrawGraphAt", "SetDrawTint"});
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(DescribeCall(calls[0]), "SetBlendMode(1, 34)");
    EXPECT_EQ(calls[1].op, "DrawGraphAt");
    EXPECT_EQ(calls[1].args[0], 0);
    EXPECT_EQ(calls[1].args[3], 1);
    EXPECT_EQ(DescribeCall(calls[2]), "SetBlendMode(0, 0)");
}

// Tint and blend mode are drawing state that outlasts the call, so both have to be put back, or
// whatever is drawn next would come out red or half transparent. They are undone in reverse order:
// blend first, then the tint to white. Frame 100 with a fade from 100 still has the full 170.
TEST(Veil, TintedVeilSetsTheTintFirstAndPutsItBackLast) {
    ContentRig rig;
    CSpell s;
    s.battle = &rig.battle;
    auto calls = RecordCalls([&] { DrawTintedVeil(s, 100, 100, 255, 0, 0); },
                             {"SetBlendMode", "DrawGraphAt", "SetDrawTint"});
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(DescribeCall(calls[0]), "SetDrawTint(255, 0, 0)");
    EXPECT_EQ(DescribeCall(calls[1]), "SetBlendMode(1, 170)");
    EXPECT_EQ(calls[2].op, "DrawGraphAt");
    EXPECT_EQ(DescribeCall(calls[3]), "SetBlendMode(0, 0)");
    EXPECT_EQ(DescribeCall(calls[4]), "SetDrawTint(255, 255, 255)");
}

TEST(SpriteSequence, WindowsOfWFramesTheLastOneLonger) {
    // Three images of four frames from frame 40: 40..43 first, 44..47 second, 48..52 third.
    const int expected[][2] = {{39, -1}, {40, 5}, {43, 5}, {44, 6}, {48, 7}, {52, 7}, {53, -1}};
    // Arguments are the first image, the number of images, the frames for each, the start and the
    // current frame. Frame 52 is 12 frames in, and 12 / 4 = 3 would name a fourth image, so the
    // index is held at the last one, 5 + 2 = 7. Outside the windows the answer is -1.
    for (const auto& e : expected) EXPECT_EQ(SpriteSequenceIndex(5, 3, 4, 40, e[0]), e[1]) << e[0];
}

// The draws under three seeds, direction first (1 means up) then the amount: seed 1 gives (1, 9), so
// 100 + 9; seed 2 gives (0, 7), so 100 - 7; seed 5 gives (1, 4), so 100 + 4.
TEST(Jitter, DrawsTheDirectionFirstThenTheAmount) {
    StartHeadlessLibraryOnceForContent();
    const struct {
        uint32_t seed;
        int direction, amount, result;
    } cases[] = {{1, 1, 9, 109}, {2, 0, 7, 93}, {5, 1, 4, 104}};
    for (const auto& c : cases) {
        // Seeded anew for each case, so that its two draws do not depend on how many were made
        // before it.
        SetRandomSeed(c.seed);
        int got = 0;
        const std::vector<RecordedCall> draws =
            RecordCalls([&] { got = SignedJitter(100, 9); }, {"PickRandom"});
        ASSERT_EQ(draws.size(), 2u) << c.seed;
        // The bound given to PickRandom is itself a possible result: 1 gives 0 or 1 for the
        // direction, and 9 gives 0 to 9 for the amount, as the 9 under seed 1 shows.
        EXPECT_EQ(draws[0].args[0], 1) << c.seed;
        EXPECT_EQ(draws[1].args[0], 9) << c.seed;
        EXPECT_EQ(draws[0].result, c.direction) << c.seed;
        EXPECT_EQ(draws[1].result, c.amount) << c.seed;
        EXPECT_EQ(got, c.result) << c.seed;
    }
}

TEST(Pools, FirstFreeRecordAndBounds) {
    StartHeadlessLibraryOnceForContent();
    CSpell s;
    // A record is free when its first cell is 0. The arguments are the first cell of the pool, the
    // cells in a record and the number of records; the result is an index, not a pointer.
    EXPECT_EQ(FirstFreeRecord(s, 100, 7, 10), 0);
    // Records 0 and 1 start at cells 100 and 107. Any value but 0 marks them as taken, so the
    // first free one is record 2.
    s.work[100] = 1;
    s.work[107] = 3;
    EXPECT_EQ(FirstFreeRecord(s, 100, 7, 10), 2);
    for (int i = 0; i < 10; ++i) s.work[100 + 7 * i] = 1;
    EXPECT_EQ(FirstFreeRecord(s, 100, 7, 10), -1);
    // A record has to fit whole. Seven cells from 9995 would run to 10001 and are refused with
    // null, while seven from 9993 end at 9999 and are allowed.
    EXPECT_EQ(PoolRecord(s, 9995, 7, 0), nullptr);
    EXPECT_EQ(PoolRecord(s, 9993, 7, 0), &s.work[9993]);
    // The pool claims five records but only the first, cells 9990 to 9996, fits. The search must
    // stop at the edge of the work area and not trust the count.
    EXPECT_EQ(FirstFreeRecord(s, 9990, 7, 5), 0);
    s.work[9990] = 1;
    EXPECT_EQ(FirstFreeRecord(s, 9990, 7, 5), -1);  // the next record would leave the work area
}

// Under seed 42 the four draws are 5 of 0..12, 8 of 0..12, 15 of 0..30 and 19 of 0..20: dx 5 - 6 = -1,
// dy 8 - 6 = 2, grow 15, fade 19 + 15 = 34. At age 1 the spark is drawn at alpha 500 - 34 = 466 and
// scale 15 / 100 + 0.15 = 0.3, then steps to (199, 102).
TEST(Sparks, SpawnDrawsInOrderAndTheBurstFadesByAge) {
    ContentRig rig;
    CSpell s;
    s.battle = &rig.battle;
    // Seeded right before the spawn, so that nothing drawn while the rig is built can shift the
    // four values.
    SetRandomSeed(42);
    const std::vector<RecordedCall> draws =
        RecordCalls([&] { SpawnSparks(s, 0, 3, 1, 200, 100, 6, 30, 20, 15); }, {"PickRandom"});
    ASSERT_EQ(draws.size(), 4u);
    // The spread of 6 is drawn as 0 to 12 and then lowered by 6, which gives a step of -6 to 6 on
    // each axis.
    const int bounds[] = {12, 12, 30, 20};
    const int values[] = {5, 8, 15, 19};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(draws[i].args[0], bounds[i]) << i;
        EXPECT_EQ(draws[i].result, values[i]) << i;
    }
    // A spark's cells in order: age, x, y, step in x, step in y, growth, fade, and one that stays
    // 0 here. The age starts at 1 because 0 would mean a free record.
    EXPECT_EQ((std::vector<int>(s.work, s.work + 8)), (std::vector<int>{1, 200, 100, -1, 2, 15, 34, 0}));
    auto calls = RecordCalls([&] { DrawSparks(s, 0, 3, 0); }, {"SetBlendMode", "DrawGraphRotated"});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args[1], 466);
    // Drawn at 200, the place it was spawned; the step to 199 is taken after the draw, together
    // with the ageing to 2.
    EXPECT_EQ(calls[1].args[0], 200);
    EXPECT_DOUBLE_EQ(calls[1].args[2], 0.3);
    EXPECT_EQ(s.work[0], 2);
    EXPECT_EQ(s.work[1], 199);
    EXPECT_EQ(s.work[2], 102);
}

// Cells 0 to 2 are the age and the position, and cell 4 is the angle. At age 1 the ember is moved
// out from its centre by the radius, here 50.
TEST(EmberRing, RecordIsPushedOutOnceThenFadesAfterFortyFrames) {
    ContentRig rig;
    CSpell s;
    int32_t* r = PoolRecord(s, 500, kEmberStride, 0);
    r[0] = 1;
    r[1] = 100;
    r[2] = 100;
    r[3] = 25;
    r[4] = 90;  // degrees: straight down on the screen
    DrawEmberRing(s, 500, 1, 50, 0, 1);
    // With pi taken as 3.14 the push falls just short of the radius and is truncated to 49.
    EXPECT_EQ(r[1], 100);
    // The angle is 90 * 3.14 / 180 = 1.57, whose sine is just below 1: 100 + 49.99998 is cut to
    // 149. Using a more exact pi or rounding would shift this by a pixel.
    EXPECT_EQ(r[2], 149);
    const int x = r[1];
    for (int i = 0; i < 60; ++i) DrawEmberRing(s, 500, 1, 50, 0, 1);
    EXPECT_EQ(r[1], x);   // pushed out only at age 1
    EXPECT_EQ(r[0], 41);  // stops ageing past its lifetime
    // A spent ember keeps the age 41 and does not go back to 0, so it draws nothing but still
    // counts as taken when a free record is looked for.
    EXPECT_TRUE(RecordCalls([&] { DrawEmberRing(s, 500, 1, 50, 0, 1); }).empty());
}

TEST(DropTrail, EachDropLeavesATrailThatIsFreedAfterAgeNineteen) {
    ContentRig rig;
    CSpell s;
    int32_t* d = PoolRecord(s, 0, kDropStride, 0);
    d[0] = 1;
    d[1] = 50;
    d[2] = 60;
    d[3] = 2;
    d[4] = 1;
    d[5] = 1;
    // The drop moves by its present step first, 50 + 2 and 60 + 1, and only then does its downward
    // step grow from 1 to 2.
    DrawDropTrail(s, 0, 1, 0);
    EXPECT_EQ(d[1], 52);
    EXPECT_EQ(d[2], 61);
    EXPECT_EQ(d[4], 2);
    const int32_t* t = PoolRecord(s, kTrailBase, kTrailStride, 0);
    EXPECT_EQ(t[0], 2);  // spawned at age 1 and drawn in the same frame
    // The trail starts where the drop has just moved to, not where it was before the call.
    EXPECT_EQ(t[1], 52);
    d[0] = 0;  // no more drops: the trail ages out alone
    // The trail stands at age 2, so 17 calls bring it to 19, the last age it is kept at. The next
    // call sets it to 0, which frees the record for the next trail.
    for (int i = 0; i < 17; ++i) DrawDropTrail(s, 0, 1, 0);
    EXPECT_EQ(t[0], 19);
    DrawDropTrail(s, 0, 1, 0);
    EXPECT_EQ(t[0], 0);
    EXPECT_EQ(FirstFreeRecord(s, kTrailBase, kTrailStride, kTrailCount), 0);
}

// The half size is 10 and the centre (100, 50). With no rotation, a scale of 2 across and 0.5 down
// puts the corners 20 to each side and 5 above and below. They are passed clockwise from the top
// left: (80, 45), (120, 45), (120, 55), (80, 55).
TEST(WarpedQuad, RotatesThenScalesThenMoves) {
    ContentRig rig;
    CSpell s;
    auto calls = RecordCalls([&] { DrawWarpedQuad(s, 10.0f, 100.0f, 50.0f, 0.0f, 2.0f, 0.5f, 0); },
                             {"DrawGraphWarped"});
    ASSERT_EQ(calls.size(), 1u);
    const double expected[] = {80, 45, 120, 45, 120, 55, 80, 55};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(calls[0].args[i], expected[i]) << i;
}

// With the animation on, the caller advances the frame and the driver only passes it on. Frames 0
// to 70 make 71 calls of Update, and only the one that returns 1 makes the driver return true.
TEST(FrameDriver, PlaysOneFramePerCallWithTheAnimationOn) {
    StartHeadlessLibraryOnceForContent();
    CountingSpell s(70);
    int32_t frame = 0;
    for (; frame < 70; ++frame) ASSERT_FALSE(DriveSpellFrame(s, frame, 1)) << frame;
    EXPECT_TRUE(DriveSpellFrame(s, frame, 1));
    EXPECT_EQ(s.frames.size(), 71u);
}

TEST(FrameDriver, CutShortRunsFrameThirtyTwiceThenToTheEnd) {
    StartHeadlessLibraryOnceForContent();
    CountingSpell s(70);
    int32_t frame = 30;
    EXPECT_TRUE(DriveSpellFrame(s, frame, 0));
    // Frames 30 to 70 are 41 frames, and frame 30 is run once more: 42 in all, within a single
    // call of the driver.
    ASSERT_EQ(s.frames.size(), 42u);
    EXPECT_EQ(s.frames[0], 30);
    EXPECT_EQ(s.frames[1], 30);
    EXPECT_EQ(s.frames.back(), 70);
    // The frame is taken by reference and left at the ending frame, so the caller sees how far the
    // skill was run.
    EXPECT_EQ(frame, 70);
}

// With the animation off, the frames before 30 are still played one for each call, and the skill
// is not yet reported as over.
TEST(FrameDriver, OnlyFrameThirtyIsCutShort) {
    StartHeadlessLibraryOnceForContent();
    CountingSpell s(70);
    int32_t frame = 29;
    EXPECT_FALSE(DriveSpellFrame(s, frame, 0));
    EXPECT_EQ(s.frames.size(), 1u);
}

// The cut-short loop runs inside one call, so without a limit a skill that does not return 1 would
// freeze the program. The driver gives up at kMaxSpellFrames and reports the skill as finished, so
// the battle can go on.
TEST(FrameDriver, ASkillThatNeverEndsCannotHangTheBattle) {
    StartHeadlessLibraryOnceForContent();
    CountingSpell s(-1);
    int32_t frame = 30;
    EXPECT_TRUE(DriveSpellFrame(s, frame, 0));
    EXPECT_LE(s.frames.size(), static_cast<size_t>(kMaxSpellFrames + 1));
}

}  // namespace

namespace {

TEST(SkillSetUp, BannerNameIsTheRosterSlotName) {
    ContentRig rig;
    CSpell s;
    SetUpSkill(s, &rig.battle, {.id = 9, .params = {.spCost = 5, .gaugeAfter = 1}});
    EXPECT_EQ(s.battle, &rig.battle);
    EXPECT_STREQ(s.name, rig.party->chara[1]->spellName[3]);
    EXPECT_EQ(s.spCost, 5);
    // The same object is set up a second time, so the name of skill 9 has to be emptied and not
    // left standing. An unknown id gives an empty name on the skill, while the roster lookup
    // itself answers null for -1.
    SetUpSkill(s, &rig.battle, {.id = 13});  // no slot holds 13
    EXPECT_STREQ(s.name, "");
    EXPECT_EQ(RosterSkillName(-1), nullptr);
}

// The caster is found in two steps: the acting slot gives a formation entry, and the entry gives
// the member. Both 255 and -1 stand for an empty slot and give null, so code that uses the caster
// has to check for it.
TEST(SkillSetUp, CasterOfAnEmptySlotIsNobody) {
    ContentRig rig;
    CSpell s;
    s.battle = &rig.battle;
    struct Case {
        int slot, entry;
        bool found;
    } cases[] = {{0, 5, true}, {2, 255, false}, {3, -1, false}, {11, 7, true}};
    for (const Case& c : cases) {
        rig.party->formation[c.slot] = c.entry;
        rig.battle.actorSlot = c.slot;
        CChara* caster = SpellCaster(s);
        EXPECT_EQ(caster != nullptr, c.found) << c.slot;
        if (c.found) {
            EXPECT_EQ(caster, rig.party->chara[c.entry]);
        }
    }
    // Slot 11 is the last of the formation. Slot 12 has to be refused before the formation is
    // read, or the read would go past its end.
    rig.battle.actorSlot = 12;
    EXPECT_EQ(SpellCaster(s), nullptr);
}

TEST(SkillSetUp, StripCellsAreCutInIndexOrder) {
    ContentRig rig;
    CSpell s;
    AddSpellBlankGraph(s, 64, 16);
    auto calls = RecordCalls(
        [&] {
            // The strip's fields are the source graph, the first corner, the cell size, the number
            // of cells and the step in x and y. Four cells of 16 fill the 64 wide blank, and they
            // take indices 1 to 4 after the source at 0.
            LoadSpellArt(s, {.graphs = {SpellStrip{0, 0, 0, 16, 16, 4, 16, 0}}});
        },
        {"CreateSubGraph"});
    ASSERT_EQ(calls.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i].args[0], 16 * i);
        EXPECT_EQ(calls[i].args[4], s.graph[0]);
    }
    EXPECT_EQ(s.lastGraph, 4);
}

TEST(SkillArt, EveryKindOfStepLoadsInIndexOrder) {
    ContentRig rig;
    CSpell s;
    constexpr SpellPiece kPieces[] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    // The steps fill the graph table in turn: image 0, strip cells 1 and 2, pieces 3 and 4, blank
    // 5, image 6. A step put in the middle would move the index of every graph after it. The strip
    // steps by (4, 1), so its second cell starts at (14, 21).
    const SpellArt art = {
        .graphs = {"img/Spell_Spell0_Graph0.png", SpellStrip{0, 10, 20, 4, 4, 2, 4, 1},
                   SpellPieces{0, kPieces}, SpellBlank{640, 32}, "img/Spell_Spell5_Graph1.png"},
        .sounds = {"wav/hit_p00_b.wav", "wav/warp01.wav"}};
    const auto calls = RecordCalls([&] { LoadSpellArt(s, art); },
                                   {"LoadImageGraph", "CreateSubGraph", "CreateBlankGraph", "LoadSoundFile"});
    struct Want {
        const char* op;
        std::vector<double> args;  // the rectangle of a cut, the size of a blank
        const char* text;
    } want[] = {{"LoadImageGraph", {}, "img/Spell_Spell0_Graph0.png"},
                {"CreateSubGraph", {10, 20, 4, 4}, ""},
                {"CreateSubGraph", {14, 21, 4, 4}, ""},
                {"CreateSubGraph", {1, 2, 3, 4}, ""},
                {"CreateSubGraph", {5, 6, 7, 8}, ""},
                {"CreateBlankGraph", {640, 32}, ""},
                {"LoadImageGraph", {}, "img/Spell_Spell5_Graph1.png"},
                {"LoadSoundFile", {}, "wav/hit_p00_b.wav"},
                {"LoadSoundFile", {}, "wav/warp01.wav"}};
    ASSERT_EQ(calls.size(), std::size(want));
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].op, want[i].op) << i;
        EXPECT_EQ(calls[i].text, want[i].text) << i;
        // Only the listed arguments are compared; for images and sounds the list is empty and the
        // path is the check.
        for (size_t a = 0; a < want[i].args.size(); ++a) EXPECT_EQ(calls[i].args[a], want[i].args[a]) << i;
        if (calls[i].op == "CreateSubGraph") {
            EXPECT_EQ(calls[i].args[4], s.graph[0]) << "cut from graph 0";
        }
    }
    EXPECT_EQ(s.lastGraph, 6);
    EXPECT_EQ(s.lastSound, 1);
}

// What the shared animation of a row was last asked to draw.
struct PlayedFrame {
    // Starts at -1, a frame the test does not ask for, so a check cannot pass before the animation
    // has been called.
    int frame = -1;
    SpellPoint at = {};
};
// A row takes a plain function, which cannot capture a test's locals, so what it saw is handed
// back through this global.
PlayedFrame gPlayed;
void RecordPlay(CSpell& spell, int frame, const SkillRow& row) {
    gPlayed = {frame, SpotPoint(spell, row.at)};
}

TEST(RowSpell, PlaysItsAnimationAtItsSpotThenItsCuesAndEndsOnItsLastFrame) {
    ContentRig rig;
    rig.battle.targetSlot = 2;
    rig.battle.enemyPos[2] = {410, 150};
    static constexpr SkillRow kRow = {.id = 13,
                                      .lastFrame = 40,
                                      .art = {.sounds = {"wav/hit_p00_b.wav", "wav/warp01.wav"}},
                                      .plays = RecordPlay,
                                      .at = SkillSpot::targetCard,
                                      .cues = {{35, 1}}};
    const std::unique_ptr<CSpell> s = BuildSkill(kRow, &rig.battle);
    EXPECT_EQ(s->lastFrame, 40);
    // Runs one frame past the end: the result is 1 on frame 40 alone and 0 again on 41, where the
    // animation is still called.
    for (int f = 0; f <= 41; ++f) {
        std::vector<RecordedCall> plays;
        int r = -1;
        plays = RecordCalls([&] { r = s->Update(f); }, {"PlaySoundHandle"});
        EXPECT_EQ(r, f == 40 ? 1 : 0) << f;
        EXPECT_EQ(gPlayed.frame, f);
        // The card's place comes from the target slot alone, 242 + 114 * 2 = 470, and has nothing
        // to do with the enemy position set above.
        EXPECT_EQ(gPlayed.at.x, 242 + 114 * 2);
        EXPECT_EQ(gPlayed.at.y, 406);
        ASSERT_EQ(plays.size(), f == 35 ? 1u : 0u) << f;
        if (f == 35) {
            EXPECT_EQ(plays[0].args[0], s->sound[1]);
        }
    }
    const struct {
        SkillSpot spot;
        int x, y;
    } spots[] = {
        {SkillSpot::screen, 320, 240}, {SkillSpot::enemyTarget, 410, 150}, {SkillSpot::targetCard, 470, 406}};
    for (const auto& c : spots) {
        EXPECT_EQ(SpotPoint(*s, c.spot).x, c.x);
        EXPECT_EQ(SpotPoint(*s, c.spot).y, c.y);
    }
}

// Every row of every block belongs to an id with a class, stands once in all the tables, and makes that
// id's own skill, ending on the row's last frame.
TEST(SkillTables, EachIdHasOneRowAndItsRowMakesIt) {
    // The check goes both ways: first from each row to the skill made for its id, then from each
    // id with a class to a real skill. The first way alone would miss an id that has no row.
    ContentRig rig;
    std::set<int> seen;
    for (SkillBlock block : kSkillBlocks) {
        for (const SkillRow& row : block()) {
            EXPECT_TRUE(SkillIdHasClass(row.id)) << row.id;
            EXPECT_TRUE(seen.insert(row.id).second) << "two rows for " << row.id;
            // A row needs a maker of its own or a shared animation to play; with neither there
            // would be nothing to show.
            EXPECT_TRUE(row.make != nullptr || row.plays != nullptr) << row.id;
            EXPECT_GT(row.lastFrame, kSpellEffectStart) << row.id;
            const std::unique_ptr<CSpell> s = MakeSpell(row.id, &rig.battle);
            ASSERT_NE(s, nullptr) << row.id;
            EXPECT_FALSE(IsStandInSpell(s.get())) << row.id;
            EXPECT_EQ(s->id, row.id);
            EXPECT_EQ(s->lastFrame, row.lastFrame) << row.id;
        }
    }
    // Ids from both ends of the tables must have turned up, so the loop above cannot pass by
    // having walked empty blocks.
    EXPECT_TRUE(seen.count(0) == 1 && seen.count(191) == 1);
    // Every skill is written: no id with a class is left to the stand-in.
    for (int id = 0; id < kSkillIdCount; ++id) {
        if (!SkillIdHasClass(id)) continue;
        const std::unique_ptr<CSpell> s = MakeSpell(id, &rig.battle);
        EXPECT_TRUE(s != nullptr && !IsStandInSpell(s.get())) << id;
    }
}

TEST(FrameWindows, BothEndsIncludedAndStepsFromTheFirst) {
    EXPECT_TRUE(InWindow(30, 30, 44));
    EXPECT_TRUE(InWindow(44, 30, 44));
    EXPECT_FALSE(InWindow(45, 30, 44));
    EXPECT_TRUE(FromFrame(30, 30));
    EXPECT_FALSE(FromFrame(29, 30));
    // Both the window and the step count: 150 is 90 frames after 60 and is still inside. 155 fits
    // a step of 5 but lies past the end, and 65 is inside but only half a step of 10 from the
    // start.
    EXPECT_TRUE(EveryNth(150, 60, 150, 10));
    EXPECT_FALSE(EveryNth(155, 60, 150, 5));
    EXPECT_FALSE(EveryNth(65, 60, 150, 10));
    // The result is what Update returns, and it is 1 on the exact frame only; a skill whose last
    // frame is skipped would not end through it.
    EXPECT_EQ(LastFrame(70, 70), 1);
    EXPECT_EQ(LastFrame(71, 70), 0);
}

TEST(CueTable, PlaysEveryCueOfTheFrameInTableOrderAndNothingWithoutASound) {
    ContentRig rig;
    CSpell s;
    AddSpellSound(s, "wav/hit_p00_b.wav");
    AddSpellSound(s, "wav/hit_p02_b.wav");
    // Each cue is a frame and a sound index. Frame 30 has three, and they are played as listed,
    // sound 1 before sound 0, not sorted by index.
    const SoundCue cues[] = {{30, 1}, {31, 0}, {30, 0}, {30, 5}};
    auto calls = RecordCalls([&] { PlayCues(s, 30, cues); }, {"PlaySoundHandle"});
    ASSERT_EQ(calls.size(), 2u);  // the cue of sound 5 has nothing behind it
    EXPECT_EQ(calls[0].args[0], s.sound[1]);
    EXPECT_EQ(calls[1].args[0], s.sound[0]);
}

TEST(RecordPools, LiveWalkSpawnAndBounds) {
    CSpell s;
    RecordPool pool(s, 100, 3, 4);
    ASSERT_NE(pool.At(3), nullptr);
    EXPECT_EQ(pool.At(4), nullptr);  // a frame-numbered record past the table is refused
    EXPECT_EQ(pool.At(-1), nullptr);
    EXPECT_EQ(pool.SpawnLowestFree(), &s.work[100]);
    pool.At(1)[0] = 7;
    // Record 2 is the answer because the first spawn has already marked record 0 as taken and the
    // line above took record 1. Spawning marks the record itself, so two spawns in a row do not
    // get the same one.
    EXPECT_EQ(pool.SpawnLowestFree(), &s.work[106]);
    std::vector<int> live;
    pool.ForEachLive([&](int i, int32_t* r) {
        live.push_back(i);
        r[1] = 9;
    });
    EXPECT_EQ(live, (std::vector<int>{0, 1, 2}));
    // Cell 104 is the second cell of record 1, 100 + 3 + 1: the walk hands out pointers into the
    // work area itself, so writes through them stay.
    EXPECT_EQ(s.work[104], 9);
    EXPECT_NE(pool.SpawnLowestFree(), nullptr);
    EXPECT_EQ(pool.SpawnLowestFree(), nullptr);  // full: nothing is spawned
    // The first record fits with one cell to spare; the second would need two cells more than
    // there are.
    RecordPool edge(s, CSpell::kWorkSize - 4, 3, 5);
    EXPECT_NE(edge.At(0), nullptr);
    EXPECT_EQ(edge.At(1), nullptr);  // would leave the work area
}

// Even modifiers start lowered at -20 and odd ones raised at 30, so one pass shows that only the
// negative ones are cleared. The front row is slots 0 to 3.
TEST(BattleWrites, LoweredModifiersClearAndRaisesCap) {
    ContentRig rig;
    CSpell s;
    s.battle = &rig.battle;
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 12; ++j) rig.battle.partyBuff[i][j] = j % 2 == 0 ? -20 : 30;
    }
    rig.party->formation[2] = 255;
    ClearLoweredFrontRowBuffs(s, 12);
    EXPECT_EQ(rig.battle.partyBuff[0][0], 0);
    EXPECT_EQ(rig.battle.partyBuff[0][1], 30);
    EXPECT_EQ(rig.battle.partyBuff[3][10], 0);
    EXPECT_EQ(rig.battle.partyBuff[2][0], -20);  // empty slot untouched
    EXPECT_EQ(rig.battle.partyBuff[4][0], -20);  // reserve untouched
    // A count of 6 covers modifiers 0 to 5, so the -5 at index 6 has to survive the call.
    rig.battle.partyBuff[1][6] = -5;
    ClearLoweredPartyBuffs(s, 1, 6);
    EXPECT_EQ(rig.battle.partyBuff[1][6], -5);
    ClearLoweredPartyBuffs(s, 7, 12);  // outside the front row: nothing
    RaisePartyBuff(s, 1, 4, 30);       // cleared to 0 above
    EXPECT_EQ(rig.battle.partyBuff[1][4], 30);
    RaisePartyBuff(s, 1, 4, 60);
    EXPECT_EQ(rig.battle.partyBuff[1][4], 90);
    // 90 + 30 would be 120, so the sum is held at 100.
    RaisePartyBuff(s, 1, 4, 30);
    EXPECT_EQ(rig.battle.partyBuff[1][4], 100);
}

}  // namespace
