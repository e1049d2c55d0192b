// The recruitments of fathoms 21 and 24 (Sorrel, Ashe, Briar, Dex): the first frame of every page
// as the player sees it, read off the drawing and checked against a table; the join and what it
// writes; the fixed battles' hand-over and the resume after a win; a lost battle that writes
// nothing; the join notice and its lock; and that every line fits its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event.h"
#include "events/frame/event_list.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/recruit_scene.h"
#include "support/road_steer.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

// The expected run of one recruitment. The table drives the page checks, and the other tests look
// a scene up here by its id, so member, slots and battleId must agree with kJoins and the battle
// cases further down.
struct Scene {
    int id;
    int member;
    // Order matters: entry i stands for graph slot i + 1, since slot 0 holds no portrait. In scene
    // 2108 member 35 is the fourth entry and so is drawn from slot 4.
    std::vector<int> slots;  // the roster members of graph slots 1, 2, ...
    // 0 marks a scene without a fight, which matches the 0 that the join test puts in
    // driver.lastBattle before it plays.
    int battleId;
    // Each entry gives the step, the member on the left, the member on the right, the side that
    // speaks, the number of lines, and whether the same speaker simply goes on from the page
    // before. {160, 0, 35, 'R', 4, true} follows {150, 0, 35, 'R', 4, false}: same pair, same
    // side, so true. The NoPage steps are the two between the battle page and the first page after
    // the fight.
    std::vector<SceneKeyFrame> frames;
};

// clang-format off
const Scene kScenes[] = {
    {2108, 35, {0, 1, 18, 35, 26}, 0, {
        {0, 0, kNobody, 'L', 2, false}, {10, 0, 18, 'R', 2, false}, {20, 35, 18, 'L', 3, false},
        {30, 35, 26, 'R', 2, false}, {40, 35, 26, 'L', 2, false}, {50, 35, 26, 'R', 2, false},
        {60, 35, 26, 'L', 4, false}, {70, 35, 0, 'R', 2, false}, {80, 1, 0, 'L', 3, false},
        {90, 1, 18, 'R', 2, false}, {100, 26, 18, 'L', 2, false}, {110, 26, 0, 'R', 2, false},
        {120, 18, 0, 'L', 1, false}, {130, 18, 26, 'R', 1, false}, {140, 0, 26, 'L', 4, false},
        {150, 0, 35, 'R', 4, false}, {160, 0, 35, 'R', 4, true}, {170, 0, 35, 'R', 4, true},
        {180, 1, 35, 'L', 2, false}, {190, 1, 35, 'R', 4, false}, {200, 1, 35, 'R', 4, true},
        {210, 1, 35, 'L', 1, false}, {220, 1, 35, 'R', 2, false}, {230, 1, 35, 'L', 1, false},
        {240, 1, 0, 'R', 2, false}, {250, 35, 0, 'L', 3, false}, {260, 35, 1, 'R', 3, false},
        {270, 35, 1, 'L', 4, false}, {280, 35, 1, 'L', 3, true}, {290, 35, 1, 'R', 2, false},
        {300, 0, 1, 'L', 1, false}, {310, 0, 1, 'L', 1, true}}},
    {2125, 34, {0, 1, 34, 35}, 75, {
        {0, 0, kNobody, 'L', 1, false}, {10, 0, 1, 'R', 2, false}, {20, 34, 1, 'L', 2, false},
        {30, 34, 1, 'R', 2, false}, {40, 0, 1, 'L', 2, false}, {50, 0, 34, 'R', 4, false},
        {60, 35, 34, 'L', 4, false}, {70, 35, 34, 'R', 4, false}, {80, 35, 34, 'R', 1, true},
        {90, 35, 34, 'L', 3, false}, {100, 35, 0, 'R', 1, false}, {110, 1, 0, 'L', 3, false},
        {120, 1, 35, 'R', 4, false}, {130, 1, 35, 'R', 3, true}, {140, 34, 35, 'L', 2, false},
        {150, 34, 0, 'R', 1, false}, {160, 1, 0, 'L', 1, false}, {170, 1, 34, 'R', 3, false},
        NoPage(180), NoPage(190),
        {200, 0, kNobody, 'L', 2, false}, {210, 0, 34, 'R', 2, false}, {220, 1, 34, 'L', 1, false},
        {230, 1, 34, 'R', 1, false}, {240, 0, 34, 'L', 2, false}, {250, 0, 1, 'R', 3, false},
        {260, 34, 1, 'L', 2, false}, {270, 34, 0, 'R', 1, false}, {280, 34, 0, 'L', 3, false},
        {290, 34, 1, 'R', 2, false}, {300, 34, 1, 'R', 2, true}}},
    {2429, 36, {0, 1, 36}, 72, {
        {0, 0, kNobody, 'L', 1, false}, {10, 0, 1, 'R', 2, false}, {20, kNobody, 1, 'L', 2, false},
        {30, kNobody, 1, 'R', 2, false}, {40, 36, 1, 'L', 3, false}, {50, 36, 0, 'R', 3, false},
        {60, 36, 0, 'L', 4, false}, {70, 36, 1, 'R', 1, false}, {80, 0, 1, 'L', 1, false},
        {90, 0, 1, 'R', 4, false}, {100, 36, 1, 'L', 3, false}, {110, 36, 1, 'R', 3, false},
        {120, 36, 1, 'L', 3, false}, {130, 36, 0, 'R', 2, false}, {140, 36, 0, 'L', 3, false},
        {150, 36, 1, 'R', 2, false}, {160, 0, 1, 'L', 3, false}, {170, 0, 1, 'R', 2, false},
        {180, 36, 1, 'L', 4, false}, NoPage(190), NoPage(200),
        {210, 1, kNobody, 'L', 4, false}, {220, 1, 36, 'R', 1, false}, {230, 0, 36, 'L', 2, false},
        {240, 0, 36, 'R', 4, false}, {250, 0, 36, 'L', 3, false}, {260, 0, 1, 'R', 1, false},
        {270, 0, 1, 'R', 1, true}}},
    {2430, 38, {0, 1, 38}, 0, {
        {0, 38, kNobody, 'L', 2, false}, {10, 38, 1, 'R', 2, false}, {20, 0, 1, 'L', 2, false},
        {30, 0, 38, 'R', 4, false}, {40, 0, 38, 'R', 4, true}, {50, 0, 38, 'L', 2, false},
        {60, 0, 38, 'R', 2, false}, {70, 0, 38, 'R', 3, true}, {80, 1, 38, 'L', 3, false},
        {90, 1, 0, 'R', 2, false}, {100, 38, 0, 'L', 2, false}, {110, 38, 0, 'L', 2, true},
        {120, 38, 0, 'R', 1, false}, {130, 1, 0, 'L', 2, false}, {140, 1, 38, 'R', 4, false},
        {150, 1, 38, 'R', 4, true}}},
};
// clang-format on

const Scene& SceneOf(int id) {
    // The result of the search is dereferenced as it comes, so the id must be one listed in
    // kScenes. The reference stays good for the whole run, because the table is a constant at
    // namespace scope.
    return *std::find_if(std::begin(kScenes), std::end(kScenes), [id](const Scene& s) { return s.id == id; });
}

// Shares one world between all the scenes that a test loops over, so each test resets what its
// scene reads before it calls Make.
class FathomRecruitsTest : public RecruitSceneTest {
  protected:
    // Builds the scene armed and ready for its first frame. The dungeon goes back to idle on each
    // call because an earlier scene in the same loop may have left it in partyLeave, as 2125 and
    // 2429 do.
    std::unique_ptr<CEvent> Make(int id) {
        world.dungeon->state = DungeonState::idle;
        return MakeArmedEvent(world, id);
    }
};

// ---- Pages --------------------------------------------------------------------------------------

TEST_F(FathomRecruitsTest, EveryPageShowsItsSpeakersAndItsLinesFit) {
    BorrowGeneratedPictures();
    *world.system = CSystem();
    ApplyLibrarySettings();
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.id);
        world.party->joined[scene.member] = 0;
        // Cleared just before the event is built, so the loads that ExpectPortraitsLoaded reads
        // are the constructor's alone and not those of the set-up or of the scene before.
        ClearRecordedCalls();
        auto ev = Make(scene.id);
        ASSERT_NE(ev, nullptr);
        // The constructor loads the portraits of its pages in slot order, and nothing else.
        ASSERT_NO_FATAL_FAILURE(ExpectPortraitsLoaded(*ev, scene.slots));
        // Slots count from 1, so the last one used equals the number of portraits: 5 for scene
        // 2108, 3 for 2429.
        EXPECT_EQ(ev->lastGraph, static_cast<int>(scene.slots.size()));
        // A fatal failure inside a helper only returns from the helper. The wrapper ends the test
        // here, so a broken scene does not bury its first error under those of the next.
        ASSERT_NO_FATAL_FAILURE(ExpectKeyFrames(*ev, scene.slots, scene.frames));
    }
}

// ---- The join -----------------------------------------------------------------------------------

struct JoinCase {
    int id;
    int member;
    int recovery;
    // The six values are compared by index with elementResist. They don't fit in a byte: scene
    // 2125 gives 282 for the first.
    int element[6];
    int ailment[5];
    int tp;
    // True for the two scenes with a fight, 2125 and 2429. The other two must end in some other
    // dungeon state, and the test does not say which.
    bool partyLeave;
};
// clang-format off
const JoinCase kJoins[] = {
    {2108, 35, 12, {112, 123, 238, 145, 100, 126}, {24, 24, 24, 8, 8}, 9, false},
    {2125, 34, 10, {282, 54, 187, 76, 186, 61}, {4, 4, 4, 4, 30}, 6, true},
    {2429, 36, 8, {76, 78, 142, 254, 176, 120}, {30, 30, 8, 16, 8}, 5, true},
    {2430, 38, 16, {133, 133, 129, 131, 140, 139}, {10, 10, 16, 16, 16}, 14, false},
};
// clang-format on

TEST_F(FathomRecruitsTest, EachSceneJoinsItsMemberWithTheScenesValues) {
    // The leader at level 30 with 984 EXP unspent: 4 x 30 x 31 x 32 - 24 = 119016 for the levels,
    // 120000 in all; 120000 x 0.9f is 107999.997, which single precision holds as 108000.
    CChara& leader = *world.party->chara[0];
    // Set once, ahead of the loop: all four members are measured against the same leader, so each
    // must arrive with the same 108000 EXP.
    leader.level = 30;
    leader.expRate = 100;
    leader.exp = 984;
    for (const JoinCase& c : kJoins) {
        SCOPED_TRACE(c.id);
        world.party->joined[c.member] = 0;
        CChara& member = *world.party->chara[c.member];
        // Neither -1 nor the 99 below occurs among the expected values, so a field that the join
        // fails to write shows up as a mismatch.
        member.recovery = -1;
        member.maxTp = member.tp = 99;
        // Reset for every scene, as Play only changes it when there is a fight. Without this,
        // scene 2430, which has none, would still see the 72 left by 2429.
        driver.lastBattle = 0;
        auto ev = Make(c.id);
        EXPECT_GT(Play(*ev), 0);
        EXPECT_EQ(driver.lastBattle, SceneOf(c.id).battleId);
        EXPECT_EQ(world.party->joined[c.member], 1);
        EXPECT_EQ(member.exp, 108000);
        EXPECT_EQ(member.recovery, c.recovery);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(member.elementResist[i], c.element[i]) << i;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(member.ailmentResist[i], c.ailment[i]) << i;
        EXPECT_EQ(member.maxTp, c.tp);
        EXPECT_EQ(member.tp, c.tp);
        EXPECT_EQ(member.hp, member.maxHp);
        EXPECT_EQ(member.sp, member.maxSp);
        EXPECT_EQ(States()[c.id], EventState::done);
        EXPECT_EQ(world.events->running, 0);
        EXPECT_EQ(world.dungeon->active, 1);
        EXPECT_EQ(world.dungeon->state == DungeonState::partyLeave, c.partyLeave);
        // The prologue's preset of the roster gives the same values.
        member.recovery = 0;
        member.maxTp = 0;
        // Recovery and maximum TP were zeroed just above, so a match now can only come from the
        // presets and not from what the scene wrote.
        world.party->ApplyJoinPresets();
        EXPECT_EQ(member.recovery, c.recovery);
        EXPECT_EQ(member.maxTp, c.tp);
    }
}

TEST_F(FathomRecruitsTest, SorrelsJoinArmsHerFourCampsWhateverTheyHeld) {
    const int camps[] = {2109, 2205, 2305, 2405};
    // One camp for each kind of earlier state, including 7, which is none of the three named ones.
    // The join has to overwrite them without looking at what was there.
    const int held[] = {EventState::off, EventState::done, EventState::armed, 7};
    for (int i = 0; i < 4; ++i) States()[camps[i]] = held[i];
    // Two neighbouring events that the join must leave alone. They start as off, so arming them by
    // mistake would be seen at the end.
    States()[2106] = States()[2107] = EventState::off;
    world.Join(35);  // nor does it ask whether Sorrel has joined
    auto ev = Make(2108);
    EXPECT_GT(Play(*ev), 0);
    for (int id : camps) EXPECT_EQ(States()[id], EventState::armed) << id;
    EXPECT_EQ(States()[2106], EventState::off);
    EXPECT_EQ(States()[2107], EventState::off);
    EXPECT_EQ(States()[2108], EventState::done);
}

TEST_F(FathomRecruitsTest, AMemberWhoHasJoinedKeepsTheRecordButStillFights) {
    world.Join(34);
    CChara& ashe = *world.party->chara[34];
    // This and the next two values differ from what the join would write (108000 or another share
    // of the leader's EXP, TP 6, recovery 10), so any write to the record is noticed.
    ashe.exp = 777;
    ashe.tp = 2;
    ashe.recovery = 55;
    driver.lastBattle = 0;
    auto ev = Make(2125);
    EXPECT_GT(Play(*ev), 0);
    EXPECT_EQ(driver.lastBattle, 75);
    EXPECT_EQ(ashe.exp, 777);
    EXPECT_EQ(ashe.tp, 2);
    EXPECT_EQ(ashe.recovery, 55);
    EXPECT_EQ(States()[2125], EventState::done);
}

// ---- The join notice ------------------------------------------------------------------------------

TEST_F(FathomRecruitsTest, TheJoinNoticeStandsOverThePageAndWaitsWhereItMust) {
    struct Case {
        int id;
        // The last page of the scene, where accepting the notice also ends the scene.
        int joinStep;
        const char* notice;
        int framesToAccept;  // decide held from the join page's first frame
    };
    // The two scenes without a fight hold the notice until the 120th frame; the two with one take
    // decide on the first.
    const Case cases[] = {{2108, 310, "Sorrel joined the company!", 120},
                          {2125, 300, "Ashe joined the company!", 1},
                          {2429, 270, "Briar joined the company!", 1},
                          {2430, 150, "Dex joined the company!", 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Scene& scene = SceneOf(c.id);
        world.party->joined[scene.member] = 0;
        auto ev = Make(c.id);
        ASSERT_GT(Play(*ev, nullptr, c.joinStep), 0);
        // Decide held from the notice's first frame, which shows the large box and its line.
        int frames = 1;
        int ended = Frame(*ev, kButtonDecide);
        const JoinNotice notice = ReadJoinNotice(*world.system, c.notice);
        EXPECT_TRUE(notice.box);
        EXPECT_TRUE(notice.line);
        // Decide stays down throughout, so the loop measures the lock itself. The member must not
        // have joined while the notice still waits. The limit of 200 turns a notice that never
        // ends into a failed count instead of an endless loop.
        while (ended == 0 && frames < 200) {
            EXPECT_EQ(world.party->joined[scene.member], 0);
            ended = Frame(*ev, kButtonDecide);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToAccept);
        EXPECT_EQ(world.party->joined[scene.member], 1);
    }
}

TEST_F(FathomRecruitsTest, OnlyDecideMovesAScene) {
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.id);
        auto ev = Make(scene.id);
        // Cancel on even frames and down on odd ones, 40 in all, must leave the scene on its first
        // page.
        for (int f = 0; f < 40; ++f) Frame(*ev, f % 2 == 0 ? kButtonCancel : kButtonDown);
        EXPECT_EQ(ev->step, 0);
        // 0 means the scene goes on; a single decide takes it exactly one page further, from step
        // 0 to step 10.
        EXPECT_EQ(Frame(*ev, kButtonDecide), 0);
        EXPECT_EQ(ev->step, 10);
    }
}

// ---- The fixed battles --------------------------------------------------------------------------

TEST_F(FathomRecruitsTest, TheBattleTakesOverAndTheSceneResumesAfterAWin) {
    struct Case {
        int id;
        int battlePage;
        int battleId;
        int bgmSet;
        const char* track;
        int pressOnFrame;  // of the battle page: the tick it hands over
        int wait;          // frames from the decide to the battle's start
    };
    // The track follows bgmSet: 0 gives the bgm3 one, 1 and 2 the bgm2 one. The wait is 60 less
    // the tick at the hand-over: pressed on frame 2 the tick is 2 and 58 frames remain; on frame 5
    // it has stopped at 4 and 56 remain.
    const Case cases[] = {{2125, 170, 75, 0, "bgm3/戦闘04.OGG", 5, 56},
                          {2429, 180, 72, 1, "bgm2/戦闘11.OGG", 5, 56},
                          {2125, 170, 75, 2, "bgm2/戦闘11.OGG", 1, 59},
                          {2429, 180, 72, 0, "bgm3/戦闘04.OGG", 2, 58}};
    // A second driver for the frames around the fight. The fixture's Play runs through a fight in
    // one call, while here the test has to look at the world between the hand-over, the start of
    // the battle and the win.
    EventDriver holder(world, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        world.party->bgmSet = c.bgmSet;
        world.battle->eventBgm = LoadSoundFile("bgm3/戦闘10.OGG", 3, -1);
        // Kept because the scene replaces eventBgm; HandOverSounds needs the old handle to
        // recognise its release.
        const int previous = world.battle->eventBgm;
        world.dungeon->floorBgm = LoadSoundFile("bgm3/dungeon.OGG", 3, -1);
        auto ev = Make(c.id);
        ASSERT_GT(Play(*ev, nullptr, c.battlePage), 0);
        // Starts at 1 so that decide itself falls on frame pressOnFrame: four idle frames come
        // first for 5, none for 1.
        for (int i = 1; i < c.pressOnFrame; ++i) Frame(*ev, 0);
        // Drops the loads made above and the sounds of the earlier pages, leaving only what the
        // decide frame does.
        ClearRecordedCalls();
        EXPECT_EQ(holder.Frame(*ev, kButtonDecide), 0);
        // The hand-over, in its order: the old music freed, the track loaded, the floor music
        // stopped, the track played looped from its start.
        const std::vector<std::string> wanted = {"release", std::string("load ") + c.track, "stop", "play"};
        EXPECT_EQ(HandOverSounds(previous), wanted);
        EXPECT_EQ(world.battle->battleId, c.battleId);
        EXPECT_EQ(world.system->fadeMode, kFadeWarp);
        EXPECT_EQ(ev->step, c.battlePage + 10);
        // The tick is carried over from the battle page, not restarted, which is why the wait
        // depends on when decide was pressed.
        EXPECT_EQ(ev->tick, std::min(c.pressOnFrame, 4));
        // The battle takes over once the tick has counted on to 60.
        EXPECT_EQ(FramesUntilTheBattle(holder, *ev), c.wait);
        EXPECT_EQ(world.events->running, 0);
        EXPECT_EQ(ev->step, c.battlePage + 20);
        EXPECT_EQ(ev->tick, 0);
        // The scene is marked done only at its end, so during the fight it still counts as armed
        // and a defeat can bring it back.
        EXPECT_EQ(States()[c.id], EventState::armed);
        // A win hands the scene back: 40 frames of the dungeon alone, then the next page slides in.
        WinAndExpectFortyFramesOfDungeon(holder, *ev, SceneOf(c.id).slots);
        EXPECT_EQ(ev->step, c.battlePage + 30);
        EXPECT_EQ(ev->tick, 0);
        EXPECT_GT(Play(*ev), 0);
        EXPECT_EQ(States()[c.id], EventState::done);
    }
}

TEST_F(FathomRecruitsTest, ALostBattleWritesNothingAndTheSceneStartsOverOnTheNextVisit) {
    // Only these two scenes have a fight to lose.
    for (int id : {2125, 2429}) {
        SCOPED_TRACE(id);
        const Scene& scene = SceneOf(id);
        world.party->joined[scene.member] = 0;
        auto ev = Make(id);
        // Taken after Make has armed the scene, so the arming belongs to the baseline and any
        // difference later comes from the scene or the lost fight.
        const std::vector<std::int32_t> states(States(), States() + kEventCount);
        const std::vector<std::int32_t> joined(std::begin(world.party->joined),
                                               std::end(world.party->joined));
        const int exp = world.party->chara[scene.member]->exp;
        ASSERT_NO_FATAL_FAILURE(PlayToTheBattleAndLose(ev));
        EXPECT_EQ(std::vector<std::int32_t>(States(), States() + kEventCount), states);
        EXPECT_EQ(std::vector<std::int32_t>(std::begin(world.party->joined), std::end(world.party->joined)),
                  joined);
        EXPECT_EQ(world.party->chara[scene.member]->exp, exp);
        EXPECT_EQ(world.dungeon->state, DungeonState::idle);
        // Still armed: the next stop on the cell plays the scene again from its first page.
        world.battle->active = 0;
        auto again = Make(id);
        Frame(*again, 0);
        EXPECT_EQ(again->step, 0);
        // One frame has been counted on page 0, so the new event started from the beginning and
        // did not pick up where the fight broke off.
        EXPECT_EQ(again->tick, 1);
    }
}

// ---- One scene on screen ------------------------------------------------------------------------

// With EVENT_SHOTS_DIR set, Ashe's first page after the fight and her join notice are saved.
TEST_F(FathomRecruitsTest, ShotsOfAsheJoining) {
    const char* dir = std::getenv("EVENT_SHOTS_DIR");
    if (dir == nullptr) GTEST_SKIP() << "EVENT_SHOTS_DIR not set";
    BorrowGeneratedPictures();
    *world.system = CSystem();
    ApplyLibrarySettings();
    world.dungeon->floor = 21;
    world.dungeon->EnterFloor(21);
    world.dungeon->x = 24;
    world.dungeon->y = 10;
    auto ev = Make(2125);
    bool page = false, notice = false;
    Play(*ev, [&](int step, int inStep) {
        const std::string base = std::string(dir) + "/recruit2125_";
        // Step 200 shows only the leader; 210 is the first page after the fight with Ashe on it.
        // The flag is set only if the file was saved, and it stops a second save.
        if (step == 210 && inStep == 5 && !page) page = SaveScreenPng((base + "page210.png").c_str());
        // Her notice would take decide on its first frame, so this shot relies on Play staying on
        // the page until the count reaches 5.
        if (step == 300 && inStep == 5 && !notice) notice = SaveScreenPng((base + "join.png").c_str());
    });
    EXPECT_TRUE(page);
    EXPECT_TRUE(notice);
}

}  // namespace
