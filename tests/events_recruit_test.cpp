// The recruitment scenes of fathoms 1 to 5: who joins, what each end writes, the opening tests and
// their refusals, the join notice's lock, the garden's interlude, and that every line fits its box.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "events/content/recruit_scenes.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_factory.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/platform_harness.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

// Plays recruitment scenes frame by frame against one town world and checks what they leave in the
// event states, the party and the dungeon. A test first sets the flags, battle count or joined
// marks its scene reads, then arms and builds the scene with Make, and drives it with Frame,
// PressOn or PressTo. Cases in a table share that world, so each resets what the case before it
// may have changed. The last two tests play nothing: they check the scene ids and measure the
// rows' text against the box pictures.
constexpr int kRecruitIds[] = {113, 116, 125, 136, 210, 214, 225, 226, 314, 413, 512, 516, 517};

class RecruitTest : public ::testing::Test {
  protected:
    // The call log outlives a fixture, so it is emptied here to keep one test's drawing out of the
    // next.
    void TearDown() override { ClearRecordedCalls(); }

    std::unique_ptr<CEvent> Make(int id) {
        world.events->eventState[id] = EventState::armed;
        // The hundreds of a scene's id give its fathom: 413 is played on floor 4.
        world.dungeon->floor = id / 100;
        // These start values are the opposite of what a finished scene leaves (active 1, running
        // 0), so the checks after a run can't pass on stale state.
        world.dungeon->active = 0;
        world.dungeon->state = DungeonState::idle;
        world.events->running = 1;
        return world.events->MakeEvent(id);
    }
    // One frame; a battle the scene hands over to is won at once and hands the scene back.
    int Frame(CEvent& ev, bool decide) {
        const int ended = driver.Frame(ev, decide ? kButtonDecide : 0);
        // Emptied on every frame, because a run may last 20000 frames and nothing here reads the
        // calls.
        ClearRecordedCalls();
        return ended;
    }
    // Decide every fifth frame until the scene ends; the frames run, or -1.
    int PressOn(CEvent& ev, int maxFrames = 20000) {
        // Counting from 1 puts the first press on frame 5 and makes every finished run return a
        // positive number, which is why callers test for more than 0.
        for (int i = 1; i <= maxFrames; ++i)
            if (Frame(ev, i % 5 == 0) == 1) return i;
        return -1;
    }
    // Presses on until the scene stands on the step (its first frame drawn).
    bool PressTo(CEvent& ev, int step) {
        for (int i = 1; i <= 20000; ++i) {
            // Tested before a frame is run, so the scene is handed back on arrival and the
            // caller's own count of frames starts there.
            if (ev.step == step) return true;
            if (Frame(ev, i % 5 == 0) == 1) return false;
        }
        return false;
    }
    TownWorld world;
    // Built from world, so it must stay declared after it; fought in turn refers into driver.
    EventDriver driver{world};
    int& fought = driver.lastBattle;  // the battle id of the last fight won for the scene
};

TEST_F(RecruitTest, EveryScenePlaysThroughItsBattleAndJoinsItsMemberOnce) {
    struct Case {
        int id;
        int member;
        int battle;
        std::vector<int> done;
        std::vector<int> armed;
        bool partyLeave;
    };
    // The scenes with a battle here are the same ones that end in partyLeave; a battle of 0 means
    // no fight was handed over.
    const std::vector<Case> cases = {
        {113, 5, 1, {113}, {}, true},         {116, 6, 2, {116}, {}, true},
        {125, 8, 0, {125}, {126}, false},     {136, 37, 0, {136}, {}, false},
        {210, 7, 4, {206, 210}, {211}, true}, {214, 9, 5, {214}, {}, true},
        {225, 12, 0, {225}, {}, false},       {226, 14, 0, {226}, {}, false},
        {314, 11, 13, {314}, {918}, true},    {413, 10, 10, {413}, {500, 501}, true},
        {512, 13, 16, {512}, {}, true},
    };
    // The first four open scene 225 and the other five open 226; with one missing, the scene would
    // turn the party away and nobody would join.
    for (int id : {130, 224, 312, 416, 132, 220, 315, 417, 515})
        world.events->eventState[id] = EventState::done;
    // 400 is the lowest count scene 512 accepts; the opening test below shows 399 refused.
    world.party->battleCount = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        world.party->joined[c.member] = 0;
        fought = 0;
        // Read before the scene runs, as the EXP the newcomer must hold afterwards.
        const int exp = world.party->JoinExp();
        auto ev = Make(c.id);
        ASSERT_NE(ev, nullptr);
        EXPECT_FALSE(IsStandInEvent(ev.get()));
        EXPECT_GT(PressOn(*ev), 0);
        EXPECT_EQ(fought, c.battle);
        EXPECT_EQ(world.party->joined[c.member], 1);
        EXPECT_EQ(world.party->chara[c.member]->exp, exp);
        for (int id : c.done) EXPECT_EQ(world.events->eventState[id], EventState::done) << id;
        for (int id : c.armed) EXPECT_EQ(world.events->eventState[id], EventState::armed) << id;
        EXPECT_EQ(world.dungeon->state == DungeonState::partyLeave, c.partyLeave);
        EXPECT_EQ(world.events->running, 0);
        EXPECT_EQ(world.dungeon->active, 1);
    }
    // The presets stand after the recalculation.
    EXPECT_EQ(world.party->chara[11]->maxTp, 14);
    // Members 13 and 37 joined through scenes 512 and 136 in the loop above.
    EXPECT_EQ(world.party->chara[13]->tp, 25);
    EXPECT_EQ(world.party->chara[37]->recovery, 20);
    EXPECT_EQ(world.party->chara[37]->elementResist[0], 90);
    EXPECT_EQ(world.party->chara[37]->ailmentResist[3], 10);
}

TEST_F(RecruitTest, AMemberWhoHasJoinedAlreadyKeepsTheRecord) {
    world.party->joined[12] = 1;
    // 777 and 3 are marks: a join that wrote its starting EXP or TP again would replace them,
    // though the scene itself must still end as done.
    world.party->chara[12]->exp = 777;
    world.party->chara[12]->tp = 3;
    for (int id : {130, 224, 312, 416}) world.events->eventState[id] = EventState::done;
    auto ev = Make(225);
    EXPECT_GT(PressOn(*ev), 0);
    EXPECT_EQ(world.events->eventState[225], EventState::done);
    EXPECT_EQ(world.party->chara[12]->exp, 777);
    EXPECT_EQ(world.party->chara[12]->tp, 3);
}

TEST_F(RecruitTest, AJoinSetsOnlyTheNewcomersPresets) {
    // Ilse has spent TP on the way; Rook's join must not refill or reset it.
    world.party->joined[11] = 1;
    // Differs from the 14 that Ilse's own join gives, so presets applied to her again would show
    // here as well as in her TP.
    world.party->chara[11]->maxTp = 16;
    world.party->chara[11]->tp = 2;
    world.party->joined[12] = 0;
    for (int id : {130, 224, 312, 416}) world.events->eventState[id] = EventState::done;
    auto ev = Make(225);
    EXPECT_GT(PressOn(*ev), 0);
    EXPECT_EQ(world.party->chara[12]->maxTp, 15);
    EXPECT_EQ(world.party->chara[11]->maxTp, 16);
    EXPECT_EQ(world.party->chara[11]->tp, 2);
}

TEST_F(RecruitTest, OpeningTestsTurnThePartyAwayUntilTheyHold) {
    struct Case {
        int id;
        int member;
        std::vector<int> done;
        int battles;
        bool joins;
    };
    // Each pair stands on both sides of the condition: 399 and 400 battles, or the full list of
    // scenes with and without its last one.
    const std::vector<Case> cases = {
        {512, 13, {}, 399, false},
        {512, 13, {}, 400, true},
        {225, 12, {130, 224, 312}, 0, false},
        {225, 12, {130, 224, 312, 416}, 0, true},
        {226, 14, {132, 220, 315, 417}, 0, false},
        {226, 14, {132, 220, 315, 417, 515}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Cleared before the case's own list is set, since a joining case leaves its scenes done
        // for the next.
        for (int id : {130, 224, 312, 416, 132, 220, 315, 417, 515})
            world.events->eventState[id] = EventState::armed;
        for (int id : c.done) world.events->eventState[id] = EventState::done;
        world.party->battleCount = c.battles;
        world.party->joined[c.member] = 0;
        fought = 0;
        auto ev = Make(c.id);
        // The test draws no page and picks its branch on the first frame.
        Frame(*ev, false);
        EXPECT_EQ(ev->step,
                  c.joins ? FindRecruitRow(c.id)->test.passStep : FindRecruitRow(c.id)->test.failStep);
        EXPECT_GT(PressOn(*ev), 0);
        EXPECT_EQ(world.party->joined[c.member], c.joins ? 1 : 0);
        // A refusal leaves the scene armed, so the party can come back and try again.
        EXPECT_EQ(world.events->eventState[c.id], c.joins ? EventState::done : EventState::armed);
        if (!c.joins) {
            EXPECT_EQ(fought, 0);
        }
    }
}

TEST_F(RecruitTest, TheJoinNoticeWaitsForItsLock) {
    struct Case {
        int id;
        int framesToAccept;  // decide pressed on every frame from the notice's first one
        bool endsThere;
    };
    // 116 and 210 enter their notice with the page's tick kept; 314 and 512 take decide at once;
    // 413 shows its notice and goes on talking; 113 joins on the page after its notice.
    const Case cases[] = {{113, 120, false}, {116, 116, true}, {210, 116, true},
                          {314, 1, true},    {512, 1, true},   {413, 120, false}};
    world.party->battleCount = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const RecruitRow& row = *FindRecruitRow(c.id);
        world.party->joined[row.member] = 0;
        auto ev = Make(c.id);
        ASSERT_TRUE(PressTo(*ev, row.noticeStep));
        int frames = 0, ended = 0;
        // The check on ended is needed because a scene may finish while still on its notice step;
        // the cap of 200 stops a notice that never accepts.
        while (ev->step == row.noticeStep && frames < 200 && ended == 0) {
            ended = Frame(*ev, true);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToAccept);
        EXPECT_EQ(ended == 1, c.endsThere);
        // Where the scene goes on after the notice, the member has not joined yet, and the rest of
        // the scene must bring the join.
        EXPECT_EQ(world.party->joined[row.member], c.endsThere ? 1 : 0);
        if (!c.endsThere) {
            EXPECT_EQ(world.events->eventState[c.id], EventState::armed);
            EXPECT_GT(PressOn(*ev), 0);
            EXPECT_EQ(world.party->joined[row.member], 1);
        }
    }
}

TEST_F(RecruitTest, HaleClosesTheDetourOnlyWhileItIsArmed) {
    struct Case {
        int state114;
        int after114;
        int after134;
    };
    // With 114 armed, Hale's scene sets it to done and arms 134; with 114 already done, 134 stays
    // off.
    const Case cases[] = {{EventState::armed, EventState::done, EventState::armed},
                          {EventState::done, EventState::done, EventState::off}};
    for (const Case& c : cases) {
        world.events->eventState[114] = c.state114;
        world.events->eventState[134] = EventState::off;
        world.party->joined[6] = 0;
        auto ev = Make(116);
        EXPECT_GT(PressOn(*ev), 0);
        EXPECT_EQ(world.events->eventState[114], c.after114);
        EXPECT_EQ(world.events->eventState[134], c.after134);
    }
}

TEST_F(RecruitTest, TheGardenGoesDarkAndComesBack) {
    auto ev = Make(125);
    ASSERT_TRUE(PressTo(*ev, 9));
    // Black rises with the tick and the interlude box waits on black for decide.
    int frames = 0;
    // No decide is pressed, so the fade has to move on by itself; the bound of 100 makes a stuck
    // fade fail instead of hang.
    while (ev->step == 9 && frames < 100) {
        Frame(*ev, false);
        ++frames;
    }
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(ev->step, 10);
    // Thirty idle frames show that step 10 does not time out; the single decide after them moves
    // it to 11.
    for (int i = 0; i < 30; ++i) Frame(*ev, false);
    EXPECT_EQ(ev->step, 10);
    Frame(*ev, true);
    EXPECT_EQ(ev->step, 11);
    frames = 0;
    while (ev->step == 11 && frames < 100) {
        Frame(*ev, false);
        ++frames;
    }
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(ev->step, 12);
}

TEST_F(RecruitTest, NoRecruitmentStandsIn) {
    // Covers 516 and 517 too, which no test above plays.
    for (int id : kRecruitIds) EXPECT_FALSE(EventIdStandsIn(id)) << id;
}

TEST_F(RecruitTest, EveryLineFitsItsBox) {
    BorrowGeneratedPictures();
    *world.system = CSystem();
    const int bubble = GraphWidth(world.system->speechBubbleImage);
    const int banner = GraphWidth(world.system->lllChoicesImage);
    // Without a loaded picture the width would be 0 and the limits below would mean nothing, so
    // the test stops here.
    ASSERT_GT(bubble, 0);
    ASSERT_GT(banner, 0);
    ApplyLibrarySettings();
    int checked = 0;
    for (std::span<const RecruitRow> rows : {RecruitRowsFloor1(), RecruitRowsFloors2To5()}) {
        for (const RecruitRow& row : rows) {
            for (const TalkPage& page : row.pages) {
                const int x = scene::LineX(page.side);
                // The bubble's left edge is 168 for a left speaker and 88 otherwise, and 12 pixels
                // stay free at its right: a bubble 400 wide would give limits of 556 and 476.
                const int limit = (page.side == kSpeakLeft ? 168 : 88) + bubble - 12;
                for (const char* line : page.lines) {
                    if (line == nullptr) continue;
                    ++checked;
                    EXPECT_LE(x + InkRight(line), limit) << row.id << " step " << page.step << ": " << line;
                }
            }
            EXPECT_LE(kBannerJoin.textX + InkRight(row.noticeLine), kBannerJoin.x + banner - 10) << row.id;
        }
    }
    EXPECT_LE(kBannerJoin.textX + InkRight(kGardenInterludeLine), kBannerJoin.x + banner - 10);
    // Guards against an empty pass: with tables that held no lines, every check in the loop would
    // be skipped.
    EXPECT_GT(checked, 600);
}

}  // namespace
