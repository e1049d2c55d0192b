// The Palace Deep's scenes (fathoms 16 to 20) on the shared frame: the throne's hand-back as a
// table of conditions, the joins' first values, the orbs and their wards, the sigil guardians, the
// barrier switches, the twentieth fathom's arrival, the gauntlets' chained fights, and the texts.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/content/deep_scenes.h"
#include "events/frame/event_factory.h"
#include "events/frame/event_scene.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/platform_harness.h"
#include "support/road_steer.h"
#include "support/town_fixture.h"

namespace {

// One world of party, dungeon, event list and battle for each test. Loops inside a test share that
// world, so whatever an earlier pass changed has to be set again by hand.
class DeepEventsTest : public ::testing::Test {
  protected:
    void TearDown() override { ClearRecordedCalls(); }

    std::unique_ptr<CEvent> Make(int floor, int id, int x = 0, int y = 0) {
        return MakeEventOn(world, floor, id, x, y);
    }
    // Returns the frames run: the full n when the event is still going, fewer when it ended on the
    // way.
    int Idle(CEvent& ev, int n) { return IdleEvent(world, ev, n); }
    // One frame with decide pressed. The result is the event's own: 0 while it goes on, 1 on the
    // frame it ends.
    int Decide(CEvent& ev) {
        world.Press(kButtonDecide);
        return ev.Update();
    }
    // Decide every fifth frame until the event ends or its step reaches `stopAt`; -1 when neither.
    int PressOn(CEvent& ev, int maxFrames, int stopAt = -1) {
        // A battle the event hands over to is left running: WinBattle wins it.
        return EventDriver(world, false).Run(ev, DecideEvery(5), maxFrames, [&ev, stopAt](int f, int ended) {
            // A stopAt of -1 never matches a step, so such a run ends only with the event or at
            // maxFrames. The recorded calls are dropped every 32 frames to keep the log of a long
            // scene small.
            if (ended == 1 || (stopAt >= 0 && ev.step == stopAt)) return true;
            if (f % 32 == 0) ClearRecordedCalls();
            return false;
        });
    }
    // Stands in for a won battle: the battle hands the event back at the step it reached.
    void WinBattle() {
        // No battle frame is run and the event is not updated here; it goes on at its next Update.
        world.battle->active = 0;
        world.events->running = 1;
    }
    // Indexed by event id. The tests compare with 0, 1 and 2 for off, armed and done.
    std::int32_t* States() { return world.events->eventState; }
    TownWorld world;
};

// ---- The throne's hand-back --------------------------------------------------------------------

struct HandBackCase {
    const char* name;
    int barriers[4];    // the flags 2046..2049
    int missingMember;  // a member of 0..31 left out, -1 none
    int missingItem;    // an item of 0..99 never found, -1 none
    // The id ThroneBattleId must give: 68 only when all four barrier flags are exactly 1,
    // otherwise 46.
    int battle;
    // Expected values of stars 1, 2 and 5 and of the joins. Star 1 needs all of members 0..31 and
    // star 2 all of items 0..99; star 5 and the joins need the four barrier flags. join32 stands
    // for members 32 and 33 alike.
    int star1, star2, star5, join32;
};

// clang-format off
const HandBackCase kHandBackCases[] = {
    {.name = "everything", .barriers = {1, 1, 1, 1}, .missingMember = -1, .missingItem = -1, .battle = 68, .star1 = 1, .star2 = 1, .star5 = 1, .join32 = 1},
    {.name = "first barrier up", .barriers = {0, 1, 1, 1}, .missingMember = -1, .missingItem = -1, .battle = 46, .star1 = 1, .star2 = 1, .star5 = 0, .join32 = 0},
    {.name = "last barrier up", .barriers = {1, 1, 1, 0}, .missingMember = -1, .missingItem = -1, .battle = 46, .star1 = 1, .star2 = 1, .star5 = 0, .join32 = 0},
    {.name = "barrier flag 2", .barriers = {1, 2, 1, 1}, .missingMember = -1, .missingItem = -1, .battle = 46, .star1 = 1, .star2 = 1, .star5 = 0, .join32 = 0},
    {.name = "member 31 missing", .barriers = {1, 1, 1, 1}, .missingMember = 31, .missingItem = -1, .battle = 68, .star1 = 0, .star2 = 1, .star5 = 1, .join32 = 1},
    {.name = "member 0 missing", .barriers = {0, 0, 0, 0}, .missingMember = 0, .missingItem = -1, .battle = 46, .star1 = 0, .star2 = 1, .star5 = 0, .join32 = 0},
    {.name = "item 99 missing", .barriers = {0, 0, 0, 0}, .missingMember = -1, .missingItem = 99, .battle = 46, .star1 = 1, .star2 = 0, .star5 = 0, .join32 = 0},
    {.name = "item 0 missing", .barriers = {1, 1, 1, 1}, .missingMember = 5, .missingItem = 0, .battle = 68, .star1 = 0, .star2 = 0, .star5 = 1, .join32 = 1},
};
// clang-format on

TEST_F(DeepEventsTest, TheHandBackFollowsItsConditions) {
    for (const HandBackCase& c : kHandBackCases) {
        SCOPED_TRACE(c.name);
        CParty& party = *world.party;
        for (int k = 0; k < 32; ++k) party.joined[k] = k == c.missingMember ? 0 : 1;
        // The hand-back itself may join these two, so without this a row with fallen barriers
        // would pass its joins on to the next row.
        party.joined[32] = party.joined[33] = 0;
        for (int i = 0; i < 100; ++i) party.itemObtained[i] = i == c.missingItem ? 0 : 1;
        // Cleared for the same reason: a star earned once is kept, and would hide a later row that
        // must not earn it.
        for (std::int32_t& s : party.stars) s = 0;
        for (int i = 0; i < 4; ++i) States()[kBarrierFlags[i]] = c.barriers[i];
        EXPECT_EQ(ThroneBattleId(*world.events), c.battle);
        ThroneHandBackRecords(*world.events);
        // Star 0 is given and star 3 withheld in every row, whatever is missing.
        EXPECT_EQ(party.stars[0], 1);
        EXPECT_EQ(party.stars[1], c.star1);
        EXPECT_EQ(party.stars[2], c.star2);
        EXPECT_EQ(party.stars[3], 0);
        EXPECT_EQ(party.stars[5], c.star5);
        EXPECT_EQ(party.joined[32], c.join32);
        EXPECT_EQ(party.joined[33], c.join32);
    }
}

TEST_F(DeepEventsTest, TheHandBackArmsThePostGameOnlyWhereItMay) {
    CParty& party = *world.party;
    for (int k = 0; k < 32; ++k) party.joined[k] = 1;
    // With one member missing this hand-back cannot earn star 1 itself, so the gauntlet 2037 can
    // only be armed by the star set on the next line.
    party.joined[24] = 0;  // 1817 belongs to member 24
    party.stars[1] = 1;    // earned on an earlier ending
    States()[2037] = 0;
    States()[2032] = 2;  // a won symbol battle stays won
    States()[1932] = 0;
    States()[117] = 1;  // the hidden bosses wait for 117
    // Three starting values for one rule: 0 and 3 both become 1, while 2 stays as it is.
    States()[2100] = 0;
    States()[2101] = 2;
    States()[2102] = 3;
    States()[919] = 0;
    ThroneHandBackRecords(*world.events);
    EXPECT_EQ(States()[2037], 1) << "star 1 opens the first gauntlet";
    EXPECT_EQ(States()[1817], 0);
    EXPECT_EQ(States()[2032], 2);
    EXPECT_EQ(States()[1932], 1);
    EXPECT_EQ(States()[923], 0);
    EXPECT_EQ(States()[2041], 0);
    EXPECT_EQ(States()[2100], 1);
    EXPECT_EQ(States()[2101], 2);
    EXPECT_EQ(States()[2102], 1);
    for (int id : {919, 920, 921, 2020, 2031, 2038, 2042, 2045, 2050}) EXPECT_EQ(States()[id], 1) << id;
    // The second hand-back runs on the states the first one left. With 117 done, 923 and 2041 are
    // armed at last; with star 1 gone and a member missing, 2037 stays off.
    States()[117] = 2;
    party.joined[31] = 0;
    party.stars[1] = 0;
    States()[2037] = 0;
    ThroneHandBackRecords(*world.events);
    EXPECT_EQ(States()[923], 1);
    EXPECT_EQ(States()[2041], 1);
    EXPECT_EQ(States()[2037], 0) << "no star 1, no gauntlet";
}

TEST_F(DeepEventsTest, ThroneJoinsKeepAMemberWhoJoinedBefore) {
    CParty& party = *world.party;
    // All four barriers must be down, or the hand-back would not join 32 and 33 at all.
    for (int flag : kBarrierFlags) States()[flag] = 1;
    world.Join(32);
    // A mark no join sets. It survives for member 32, who had joined already, while 33 joins now
    // and gets the first values checked below.
    party.chara[32]->recovery = 77;
    ThroneHandBackRecords(*world.events);
    EXPECT_EQ(party.chara[32]->recovery, 77);
    ASSERT_EQ(party.joined[33], 1);
    EXPECT_EQ(party.chara[33]->recovery, 16);
    EXPECT_EQ(party.chara[33]->elementResist[5], 156);
    EXPECT_EQ(party.chara[33]->maxTp, 14);
}

// The final battle is chosen on the decide of its page, and after the win the scene goes on.
TEST_F(DeepEventsTest, TheThroneFightsBattle68OnlyBehindFallenBarriers) {
    for (int down : {0, 1}) {
        for (int flag : kBarrierFlags) States()[flag] = 1;
        // One barrier left up out of four is enough to turn battle 68 into 46.
        if (down == 0) States()[2048] = 0;
        States()[2019] = 1;
        auto ev = Make(20, 2019, 24, 5);
        ASSERT_NE(ev, nullptr);
        // At step 400 the battle has been chosen but the scene is still running; the 60 idle
        // frames below let it hand over, which is when running drops to 0.
        ASSERT_NE(PressOn(*ev, 5000, 400), -1);
        EXPECT_EQ(world.battle->battleId, down == 1 ? 68 : 46);
        Idle(*ev, 60);
        EXPECT_EQ(world.events->running, 0);
        WinBattle();
        ASSERT_NE(PressOn(*ev, 200, 420), -1);
        // Most scenes end as done, but the throne keeps its armed state so that it can be fought
        // again.
        EXPECT_EQ(States()[2019], 1) << "the throne stays armed";
    }
}

// ---- Joins ------------------------------------------------------------------------------------

TEST_F(DeepEventsTest, QuillJoinsWithTheScenesValuesAfterTheWardenFalls) {
    States()[1612] = 1;
    auto ev = Make(16, 1612, 26, 21);
    ASSERT_NE(ev, nullptr);
    ASSERT_NE(PressOn(*ev, 3000, 570), -1);
    EXPECT_EQ(world.battle->battleId, 25);
    Idle(*ev, 60);
    WinBattle();
    ASSERT_NE(PressOn(*ev, 3000, 800), -1);
    // The notice holds for 120 frames before decide counts.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Decide(*ev), 0);
    // The hundred presses were ignored and nobody has joined yet: the join belongs to the decide
    // that closes the notice.
    EXPECT_EQ(world.party->joined[30], 0);
    // 100 + 30 = 130 frames, past the 120 of the hold, so the next decide is taken and ends the
    // scene.
    Idle(*ev, 30);
    EXPECT_EQ(Decide(*ev), 1);
    CChara& quill = *world.party->chara[30];
    EXPECT_EQ(world.party->joined[30], 1);
    EXPECT_EQ(quill.recovery, 10);
    EXPECT_EQ(quill.elementResist[0], 87);
    EXPECT_EQ(quill.elementResist[5], 181);
    EXPECT_EQ(quill.ailmentResist[4], 20);
    EXPECT_EQ(quill.maxTp, 6);
    EXPECT_EQ(States()[1612], 2);
    // An event's deletion resets other dungeon states to idle but leaves this one in place.
    EXPECT_EQ(world.dungeon->state, DungeonState::partyLeave);
}

TEST_F(DeepEventsTest, AJoinLeavesTheOtherMembersOwnValuesAlone) {
    world.Join(18);
    // A value unlike the joined one, so that a join writing to more than its own member would
    // show.
    world.party->chara[18]->recovery = 55;
    EXPECT_TRUE(scene::JoinMember(world.party.get(), 31, true));
    EXPECT_EQ(world.party->chara[31]->recovery, 6);
    EXPECT_EQ(world.party->chara[31]->tp, 2);
    EXPECT_EQ(world.party->chara[18]->recovery, 55);
}

// ---- Orbs, wards and guardians -----------------------------------------------------------------

TEST_F(DeepEventsTest, AWardTurnsThePartyBackUntilItsOrbIsPutOut) {
    States()[1605] = 1;
    // The ward reads the direction of arrival and puts the party one cell back: at y 27, coming
    // north, that is y 28.
    world.dungeon->eventFacing = Direction::north;
    auto ward = Make(16, 1605, 24, 27);
    ASSERT_NE(ward, nullptr);
    EXPECT_LT(Idle(*ward, 200), 200);
    EXPECT_EQ(world.dungeon->y, 28) << "arrived facing north, put back south";
    // Turning the party back does not use the ward up; it stays armed for the next try.
    EXPECT_EQ(States()[1605], 1);
    States()[1609] = 1;
    auto orb = Make(16, 1609, 40, 13);
    ASSERT_NE(PressOn(*orb, 2000), -1);
    // Finishing the orb marks both itself and its ward as done, and that is what stops the ward
    // from starting again.
    EXPECT_EQ(States()[1609], 2);
    EXPECT_EQ(States()[1605], 2);
    EXPECT_EQ(world.system->work[0], 0);
}

TEST_F(DeepEventsTest, TheFourthSigilGuardianArmsTheThroneHall) {
    const int guards[] = {1903, 1904, 1905, 1906};
    const int cells[][2] = {{1, 12}, {23, 10}, {26, 10}, {29, 8}};
    // The guardians are beaten one after another in the same world, so the states of the earlier
    // ones count: 2000 stays off after three and is armed by the fourth.
    for (int i = 0; i < 4; ++i) {
        States()[guards[i]] = 1;
        auto ev = Make(19, guards[i], cells[i][0], cells[i][1]);
        ASSERT_NE(PressOn(*ev, 500, 30), -1);
        // Lets the scene finish handing over before the win, since WinBattle sets running back to
        // 1 and a later hand-over would clear it again.
        Idle(*ev, 60);
        WinBattle();
        ASSERT_NE(PressOn(*ev, 500), -1);
        EXPECT_EQ(States()[2000], i == 3 ? 1 : 0) << guards[i];
    }
}

TEST_F(DeepEventsTest, TheThroneHallsArrivalResetsTheStarsAndOpensTheThrone) {
    States()[2000] = 1;
    // 767 is done and must stay so, while 770 is off and must be armed: arrival opens only what
    // has not been finished.
    States()[767] = 2;
    States()[770] = 0;
    States()[2019] = 0;
    world.party->deepestFloor = 19;
    for (std::int32_t& s : world.party->stars) s = 1;
    auto ev = Make(20, 2000, 24, 38);
    ASSERT_NE(PressOn(*ev, 3000), -1);
    EXPECT_EQ(States()[2000], 2);
    EXPECT_EQ(States()[2019], 1);
    EXPECT_EQ(States()[767], 2);
    EXPECT_EQ(States()[770], 1);
    EXPECT_EQ(world.party->deepestFloor, 20);
    for (std::int32_t s : world.party->stars) EXPECT_EQ(s, 0);
}

// ---- Barrier switches ---------------------------------------------------------------------------

TEST_F(DeepEventsTest, ABarrierSwitchTakesItsBarrierDownAndPutsItBack) {
    States()[2044] = 1;
    // Each pass needs a new event, as the last one has ended. The flag 2048 starts at 0, goes to 1
    // (down), back to 0 (up) and to 1 again, while the neighbouring flag 2046 is untouched.
    for (int expected : {1, 0, 1}) {
        auto ev = Make(20, 2044, 23, 25);
        ASSERT_NE(PressOn(*ev, 1000), -1);
        EXPECT_EQ(States()[2048], expected);
        EXPECT_EQ(States()[2044], 1) << "the switch stays armed";
        EXPECT_EQ(States()[2046], 0);
    }
}

// ---- Gauntlets ----------------------------------------------------------------------------------

TEST_F(DeepEventsTest, TheSecondGauntletFightsEighteenBattlesBackToBackForOneReward) {
    States()[2040] = 1;
    // With the stock already at 255 the reward must not push it further, so the item's obtained
    // flag is what shows that it was given.
    world.party->itemStock[kGauntletItem] = 255;
    auto ev = Make(20, 2040, 24, 17);
    ASSERT_NE(PressOn(*ev, 500, 80), -1);
    std::vector<int> battles;
    // The first wait counts on from the page's tick, every later one from 0.
    EXPECT_EQ(Idle(*ev, 56), 56);
    // The event has handed over to its first battle, which the loop below relies on when it reads
    // battleId.
    EXPECT_EQ(world.events->running, 0);
    while (ev->step < 440) {
        battles.push_back(world.battle->battleId);
        WinBattle();
        int frames = 0;
        // Runs until the event hands over to its next battle. The limit of 200 keeps a stuck scene
        // from hanging the test.
        while (world.events->running == 1 && frames < 200) {
            // No button is held, so the frames counted are the scene's own waits and not a page
            // skipped early.
            world.Release();
            ev->Update();
            ++frames;
        }
        // After the eighteenth win the step is at 440 or beyond and no battle follows, so that
        // last count has no fixed length to compare.
        if (ev->step < 440) {
            EXPECT_EQ(frames, 40 + 60) << ev->step;
        }
    }
    EXPECT_EQ(battles,
              (std::vector<int>{48, 54, 58, 64, 59, 62, 63, 49, 60, 52, 61, 53, 50, 47, 51, 57, 56, 55}));
    ASSERT_NE(PressOn(*ev, 1000), -1);
    EXPECT_EQ(world.party->itemStock[kGauntletItem], 255);
    EXPECT_EQ(world.party->itemObtained[kGauntletItem], 1);
    EXPECT_EQ(States()[2040], 2);
    EXPECT_EQ(world.system->work[kWorkFlash], 0);
}

// ---- Texts --------------------------------------------------------------------------------------

TEST(DeepTexts, EveryLineFitsItsBox) {
    for (const DeepPageTable& t : DeepPageTables()) {
        for (const TalkPage& p : t.pages) {
            bool any = false;
            for (const char* line : p.lines) {
                // A page may leave lines unset; the check after the loop only asks that at least
                // one line has text.
                if (line == nullptr) continue;
                any = any || line[0] != '\0';
                EXPECT_LE(std::strlen(line), 40u) << t.id << " step " << p.step << ": " << line;
            }
            EXPECT_TRUE(any) << t.id << " step " << p.step;
            // Equality is allowed because picture slots count from 1, slot 0 being the empty one:
            // three pictures fill slots 1 to 3, so 3 is still valid.
            EXPECT_LE(p.left, static_cast<int>(t.graphs.size())) << t.id << " step " << p.step;
            EXPECT_LE(p.right, static_cast<int>(t.graphs.size())) << t.id << " step " << p.step;
        }
    }
    for (const char* notice : {kNoticeJoin30, kNoticeJoin31, kNoticeItem99})
        EXPECT_LE(std::strlen(notice), 34u) << notice;
}

}  // namespace
