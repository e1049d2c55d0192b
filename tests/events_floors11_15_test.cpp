// The scenes of the Sunken Streets (floors 11 to 15): the thresholds that open the veterans'
// scenes and Ragna's trial, the crystal code and the teleporter's table, the switches that leave a
// strange flag alone, the fail-safe door, the notes, and every text inside its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "app/shell/game.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/content/floor_stories.h"
#include "events/frame/event.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_list.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/platform_harness.h"
#include "support/road_steer.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

class StreetsTest : public ::testing::Test {
  protected:
    void TearDown() override { ClearRecordedCalls(); }

    // The scene of that id, armed, the party on its floor.
    std::unique_ptr<CEvent> Make(int id, int x = 0, int y = 0) { return MakeArmedEvent(world, id, x, y); }
    // Decide every fifth frame (a won battle hands the scene back at once) until the scene ends;
    // the frames run, or -1 when it never ends.
    int PressOn(CEvent& ev, int maxFrames = 20000) {
        return EventDriver(world).Run(ev, DecideEvery(5), maxFrames, [](int f, int ended) {
            if (ended == 0 && f % 32 == 0) ClearRecordedCalls();
            return false;
        });
    }
    int Decide(CEvent& ev) {
        world.Press(kButtonDecide);
        return ev.Update();
    }
    void SetBattles(int member, int n) {
        ASSERT_NE(world.party->chara[member], nullptr);
        world.party->chara[member]->battles = n;
    }
    TownWorld world;
};

// Moss's join page waits for its tick to reach 120; a decide before that changes nothing.
TEST_F(StreetsTest, MossJoinsOnlyOnADecideAtTheFullTick) {
    for (int id : {324, 618, 774, 917, 1122, 1230}) world.events->eventState[id] = EventState::done;
    world.party->joined[28] = 0;
    auto ev = Make(1412, 16, 36);
    for (int i = 0; i < 20000 && ev->step != 600; ++i) {
        if (i % 5 == 0) {
            world.Press(kButtonDecide);
        } else {
            world.Release();
        }
        ASSERT_EQ(ev->Update(), 0);
    }
    ASSERT_EQ(ev->step, 600);
    EXPECT_EQ(Decide(*ev), 0);
    EXPECT_EQ(world.party->joined[28], 0);
    for (int i = 0; i < 119; ++i) {
        world.Release();
        ev->Update();
    }
    EXPECT_EQ(Decide(*ev), 1);
    EXPECT_EQ(world.party->joined[28], 1);
    EXPECT_EQ(world.party->chara[28]->maxTp, 16);
    EXPECT_EQ(world.events->eventState[1412], EventState::done);
}

// Sabine's scene waits for the fourteenth fathom's arrival; a member who has joined before keeps
// her record, and the scene still ends and arms Lioren's.
TEST_F(StreetsTest, SabinesJoinLeavesAnEarlierRecordAlone) {
    auto early = Make(1225, 25, 16);
    EXPECT_GT(PressOn(*early), 0);
    EXPECT_EQ(world.events->eventState[1225], EventState::armed);

    world.events->eventState[1400] = EventState::done;
    world.Join(24);
    world.party->chara[24]->exp = 12345;
    world.party->chara[24]->recovery = 1;
    auto ev = Make(1225, 25, 16);
    EXPECT_GT(PressOn(*ev), 0);
    EXPECT_EQ(world.party->chara[24]->exp, 12345);
    EXPECT_EQ(world.party->chara[24]->recovery, 1);
    EXPECT_EQ(world.events->eventState[1225], EventState::done);
    EXPECT_EQ(world.events->eventState[1231], EventState::armed);
}

TEST_F(StreetsTest, TheTeleporterTriesExactCodesBeforeRanges) {
    struct Case {
        int code, x, y;
    };
    const Case cases[] = {
        {77, 25, 6},  {76, 18, 34}, {78, 31, 34},  {0, 3, 48},    {127, 36, 3}, {11, 2, 30},  {30, 14, 17},
        {59, 5, 10},  {64, 45, 10}, {101, 48, 30}, {121, 36, 17}, {10, 3, 48},  {12, 47, 48}, {21, 47, 48},
        {22, 10, 38}, {33, 40, 38}, {44, 2, 31},   {55, 48, 31},  {65, 48, 31}, {87, 31, 34}, {88, 16, 22},
        {97, 16, 22}, {98, 34, 22}, {107, 34, 22}, {108, 14, 3},  {117, 14, 3}, {118, 36, 3},
    };
    for (const Case& c : cases) {
        const TeleporterCell cell = TeleporterDestination(c.code);
        EXPECT_EQ(std::make_pair(cell.x, cell.y), std::make_pair(c.x, c.y)) << "code " << c.code;
    }
}

TEST_F(StreetsTest, OnlyACrystalFlagOfExactlyOneIsLit) {
    std::int32_t* s = world.events->eventState;
    for (int k = 0; k < kCrystalCount; ++k) s[kFirstCrystalFlag + k] = 0;
    s[1311] = 1;  // crystal 1
    s[1313] = 1;  // crystal 3
    s[1314] = 1;  // crystal 4
    s[1317] = 1;  // crystal 7
    EXPECT_EQ(CrystalCode(s), 77);
    s[1312] = 2;  // neither on nor off: counts as off
    s[1315] = -1;
    EXPECT_EQ(CrystalCode(s), 77);
    s[1317] = 2;
    EXPECT_EQ(CrystalCode(s), 13);
}

TEST_F(StreetsTest, TheTeleporterMovesThePartyByTheCodeAndStaysArmed) {
    std::int32_t* s = world.events->eventState;
    for (int k = 0; k < kCrystalCount; ++k) s[kFirstCrystalFlag + k] = k == 1 ? 1 : 0;  // code 2
    auto ev = Make(1318, 25, 25);
    EXPECT_GT(PressOn(*ev), 40);
    EXPECT_EQ(std::make_pair(world.dungeon->x, world.dungeon->y), std::make_pair(3, 48));
    EXPECT_EQ(s[1318], EventState::armed);
}

// Oriel's lectern and Kestrel's ring: 200 battles leave the scene armed on its first road; 201 play
// the second road, which ends the scene and arms the witch's scene only with the other three done.
TEST_F(StreetsTest, TheVeteransNeedTwoHundredAndOneBattles) {
    struct Case {
        int id, member, battles;
        bool othersDone;
        int state1406, own;
    };
    const Case cases[] = {
        {1123, 4, 200, true, EventState::off, EventState::armed},
        {1123, 4, 201, false, EventState::off, EventState::done},
        {1123, 4, 201, true, EventState::armed, EventState::done},
        {1124, 5, 200, true, EventState::off, EventState::armed},
        {1124, 5, 5000, true, EventState::armed, EventState::done},
    };
    for (const Case& c : cases) {
        world.Join(c.member);
        SetBattles(c.member, c.battles);
        std::int32_t* s = world.events->eventState;
        s[1406] = EventState::off;
        const int other = c.id == 1123 ? 1124 : 1123;
        for (int id : {918, 1021, other}) s[id] = c.othersDone ? EventState::done : EventState::armed;
        auto ev = Make(c.id);
        EXPECT_GT(PressOn(*ev), 0) << c.id;
        EXPECT_EQ(s[c.id], c.own) << c.id << " with " << c.battles;
        EXPECT_EQ(s[1406], c.state1406) << c.id << " with " << c.battles;
        EXPECT_EQ(world.system->work[1], 0);
    }
    EXPECT_FALSE(VeteranOf(*world.party, 1));
}

TEST_F(StreetsTest, RagnasTrialCountsTheFirstCompanyAndHale) {
    world.Join(6);
    world.Join(5);
    for (int k : {0, 1, 2, 3, 4, 6}) SetBattles(k, 500);
    SetBattles(5, 9999);  // Kestrel is not one of the first company
    SetBattles(6, 499);
    EXPECT_FALSE(RagnaTrialMet(*world.party));  // 2999
    auto early = Make(1505, 2, 47);
    EXPECT_GT(PressOn(*early), 0);
    EXPECT_EQ(world.events->eventState[1505], EventState::armed);
    EXPECT_EQ(world.party->joined[25], 0);

    SetBattles(6, 500);
    EXPECT_TRUE(RagnaTrialMet(*world.party));  // 3000
    auto trial = Make(1505, 2, 47);
    EXPECT_GT(PressOn(*trial), 0);
    EXPECT_EQ(world.events->eventState[1505], EventState::done);
    ASSERT_EQ(world.party->joined[25], 1);
    EXPECT_EQ(world.party->chara[25]->maxTp, 7);
    EXPECT_EQ(world.party->chara[25]->recovery, 10);
    EXPECT_EQ(world.dungeon->state, DungeonState::partyLeave);
}

// Each switch on a flag that holds neither 0 nor 1: floor 11's red switch and the crystals leave
// it alone; the shared colour switches set it to 1.
TEST_F(StreetsTest, StrictSwitchesLeaveAStrangeFlagAlone) {
    struct Case {
        int id, flag, before, after;
    };
    const Case cases[] = {
        {1112, 1200, 2, 2}, {1112, 1200, 0, 1}, {1112, 1200, 1, 0}, {1209, 1201, 2, 1},
        {1304, 1311, 2, 2}, {1304, 1311, 0, 1}, {1310, 1317, 1, 0},
    };
    for (const Case& c : cases) {
        world.events->eventState[c.flag] = c.before;
        auto ev = Make(c.id);
        EXPECT_GT(PressOn(*ev), 0) << c.id;
        EXPECT_EQ(world.events->eventState[c.flag], c.after) << c.id << " from " << c.before;
        EXPECT_EQ(world.events->eventState[c.id], EventState::armed) << c.id;
    }
}

TEST_F(StreetsTest, TheDoorWaitsForAllFourLocks) {
    std::int32_t* s = world.events->eventState;
    for (int lock : {1121, 1222, 1223}) s[lock] = EventState::done;
    s[1017] = EventState::armed;
    auto shut = Make(1221, 25, 20);
    EXPECT_GT(PressOn(*shut), 0);
    EXPECT_EQ(world.dungeon->y, 21);
    EXPECT_EQ(s[1221], EventState::armed);

    s[1017] = EventState::done;
    auto open = Make(1221, 25, 20);
    EXPECT_GT(PressOn(*open), 0);
    EXPECT_EQ(world.dungeon->y, 20);
    EXPECT_EQ(s[1221], EventState::done);
}

TEST_F(StreetsTest, TheMasterSwitchLightsAllThreeColours) {
    std::int32_t* s = world.events->eventState;
    s[1200] = 0;
    s[1201] = 2;
    s[1202] = 0;
    auto ev = Make(1229, 25, 45);
    EXPECT_GT(PressOn(*ev), 0);
    EXPECT_EQ(s[1200], 1);
    EXPECT_EQ(s[1201], 1);
    EXPECT_EQ(s[1202], 1);
    EXPECT_EQ(s[1229], EventState::armed);
}

TEST_F(StreetsTest, ANoteClearsItsNoticeCounterAndStaysArmed) {
    for (int id = 1320; id <= 1331; ++id) {
        auto ev = Make(id);
        EXPECT_GT(PressOn(*ev), 0) << id;
        EXPECT_EQ(world.system->work[0], 0) << id;
        EXPECT_EQ(world.events->eventState[id], EventState::armed) << id;
    }
}

// Every scene of the five fathoms played on each of its roads, every text measured against its box.
TEST_F(StreetsTest, EveryTextFitsItsBox) {
    BorrowGeneratedPictures();
    *world.system = CSystem();
    world.system->fadeMode = kFadeNone;
    struct Seen {
        std::string text;
        int x, y;
        bool operator<(const Seen& o) const { return std::tie(text, x, y) < std::tie(o.text, o.x, o.y); }
    };
    std::set<Seen> seen;
    const auto play = [&](int id) {
        auto ev = Make(id);
        EventDriver(world).Run(*ev, DecideEvery(7), 20000, [&seen](int, int) {
            for (const RecordedCall& c : GetRecordedCalls())
                if (c.op == "DrawFormattedText" && c.args.size() >= 2)
                    seen.insert({c.text, static_cast<int>(c.args[0]), static_cast<int>(c.args[1])});
            ClearRecordedCalls();
            return false;
        });
    };
    const int scenes[] = {1112, 1123, 1124, 1125, 1221, 1224, 1225, 1229, 1231, 1232, 1300, 1304, 1318,
                          1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327, 1328, 1329, 1330, 1331, 1333,
                          1400, 1403, 1406, 1407, 1408, 1409, 1410, 1411, 1412, 1413, 1500, 1505, 1516};
    for (int id : scenes) play(id);  // the first roads
    for (int k : {4, 5, 0, 1, 2, 3, 6}) {
        world.Join(k);
        SetBattles(k, 3000);
    }
    for (int id : {324, 618, 774, 917, 1122, 1230, 1400, 1421, 1121, 1222, 1223, 1017})
        world.events->eventState[id] = EventState::done;
    for (int id : {1123, 1124, 1221, 1225, 1412, 1505, 1516}) play(id);  // the second roads
    world.events->eventState[1304 + 0] = 1;
    play(1304);

    const CSystem& sys = *world.system;
    ASSERT_GT(TextRightLimit(sys, 208, 230), 168 - 12);  // the speech bubble has its real size
    ApplyLibrarySettings();
    int checked = 0;
    for (const Seen& t : seen) {
        const bool console = t.x >= 180 && t.y >= 160 && t.y <= 220 && t.x < 200;  // the door's console
        const int limit = console ? 620 : TextRightLimit(sys, t.x, t.y);
        if (limit == 0) continue;
        ++checked;
        EXPECT_LE(t.x + InkRight(t.text), limit) << "\"" << t.text << "\" at (" << t.x << ", " << t.y << ")";
    }
    EXPECT_GT(checked, 1000);
    ClearRecordedCalls();
}

}  // namespace
