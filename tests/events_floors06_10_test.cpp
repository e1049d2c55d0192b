// The story scenes of the Coral Halls (fathoms 6 to 10): the branches they take by the game's state,
// what they arm and clear when they end, the joins and their presets, and that their texts fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/shell/game.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_factory.h"
#include "events/frame/event_scene.h"
#include "events/frame/event_templates.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/platform_harness.h"
#include "support/road_steer.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

// Plays single story scenes with no player at the controls and reads the result out of the game
// state. A test sets event flags, joined members or battle counts in the world, builds a scene
// with Make, runs it to its end with Play, then checks flags, party and dungeon. GoogleTest builds
// a new fixture for each test, but two scenes inside one test share the same world, so a test
// writes again whatever the earlier run may have changed.
class CoralHallsTest : public ::testing::Test {
  protected:
    // The recorded calls are reached through a free function and do not belong to the fixture, so
    // they are emptied here to keep them out of the next test.
    void TearDown() override { ClearRecordedCalls(); }

    // The scene of that id, armed, the party on its floor.
    std::unique_ptr<CEvent> Make(int id, int x = 0, int y = 0) { return MakeArmedEvent(world, id, x, y); }
    // Decide every seventh frame until the event ends; a battle it hands over to is won at once.
    // The frames run, or -1 when it never ends. battles counts the hand-overs.
    int Play(CEvent& ev, int maxFrames = 6000) {
        // The callback reads record through this on each call, so a test can switch the collecting
        // on after the fixture is built.
        return driver.Run(ev, DecideEvery(7), maxFrames, [this](int, int) {
            seen.Collect(record);
            return false;
        });
    }
    int State(int id) const { return world.events->eventState[id]; }
    // The first `count` members have joined, Aud (18) left out.
    void SetJoined(int count) {
        // The test for 18 comes first and short-circuits, so passing over Aud uses up no place:
        // SetJoined(19) joins 0 to 17 and 19, and SetJoined(20) adds 20. Everyone beyond the count
        // is set to 0, so a call replaces the whole company.
        for (int k = 0; k < kRosterSize; ++k) world.party->joined[k] = (k != 18 && count-- > 0) ? 1 : 0;
    }

    TownWorld world;
    // Members are initialised in the order they are declared. The driver takes the world and the
    // two references below bind into the driver, so these four must keep their order.
    EventDriver driver{world};
    int& battles = driver.battles;
    int& lastBattle = driver.lastBattle;
    bool record = false;
    DrawnLines seen;
};

// --- Branches by the game's state ------------------------------------------------------------------

struct ThresholdCase {
    int id;
    int member;
    int battles;
    bool secondRoad;  // the scene finishes done
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct. Without it a failing case is printed as raw bytes.
void PrintTo(const ThresholdCase& c, std::ostream* os) {
    *os << "event " << c.id << ", member " << c.member << " after " << c.battles << " battles";
}

class CoralHallsThreshold : public CoralHallsTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(CoralHallsThreshold, BattleCountsChooseTheRoadExactly) {
    const ThresholdCase& c = GetParam();
    world.Join(c.member);
    world.party->chara[c.member]->battles = c.battles;
    auto ev = Make(c.id);
    ASSERT_GT(Play(*ev), 0);
    // On the first road the scene leaves itself armed, so the party can come back with more
    // battles; only the second road finishes it.
    EXPECT_EQ(State(c.id), c.secondRoad ? EventState::done : EventState::armed);
    EXPECT_EQ(world.system->work[1], 0);  // the flash counter is back at rest
}

// Each pair stands on the two sides of a limit, and the limits differ in kind: 918 opens at 150
// itself, while 1021 still refuses at 200 and opens at 201.
INSTANTIATE_TEST_SUITE_P(Roads, CoralHallsThreshold,
                         ::testing::Values(ThresholdCase{918, 11, 149, false},
                                           ThresholdCase{918, 11, 150, true},
                                           ThresholdCase{1021, 9, 200, false},
                                           ThresholdCase{1021, 9, 201, true}),
                         [](const ::testing::TestParamInfo<ThresholdCase>& info) {
                             // Names within a suite must be unique and keep to letters, digits and
                             // underscores. The battle count is part of the name because each
                             // event id appears twice.
                             return "Event" + std::to_string(info.param.id) + "_Battles" +
                                    std::to_string(info.param.battles);
                         });

TEST_F(CoralHallsTest, TheLastOfTheFourListenersArmsTheFourteenthFathomsScene) {
    world.Join(9);
    // 250 is above the limit of 200, so all three runs take the second road and only the flags of
    // the other three listeners decide what happens to 1406.
    world.party->chara[9]->battles = 250;
    for (int id : {918, 1123}) world.events->eventState[id] = EventState::done;
    world.events->eventState[1124] = EventState::armed;
    world.events->eventState[1406] = EventState::off;
    auto ev = Make(1021);
    ASSERT_GT(Play(*ev), 0);
    EXPECT_EQ(State(1406), EventState::off);
    // 1124 was the one listener still missing. With 918, 1123 and 1124 all done, the same scene
    // now arms 1406.
    world.events->eventState[1124] = EventState::done;
    auto again = Make(1021);
    ASSERT_GT(Play(*again), 0);
    EXPECT_EQ(State(1406), EventState::armed);
    // The write is a plain one: whatever 1406 held, the last listener leaves it armed.
    world.events->eventState[1406] = EventState::done;
    auto third = Make(1021);
    ASSERT_GT(Play(*third), 0);
    EXPECT_EQ(State(1406), EventState::armed);
}

TEST_F(CoralHallsTest, AudComesOnlyToACompanyOfTwentyAndKeepsHerPresets) {
    // Aud is not counted in her own company: 19 others are refused without a battle, 20 are
    // enough.
    SetJoined(19);
    auto refused = Make(810);
    ASSERT_GT(Play(*refused), 0);
    EXPECT_EQ(battles, 0);
    EXPECT_EQ(State(810), EventState::armed);
    EXPECT_EQ(world.party->joined[18], 0);

    SetJoined(20);
    // Put back to a known value, so that the partyLeave expected below can only come from this
    // run.
    world.dungeon->state = DungeonState::idle;
    auto ev = Make(810);
    ASSERT_GT(Play(*ev), 0);
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(lastBattle, 19);
    EXPECT_EQ(State(810), EventState::done);
    EXPECT_EQ(world.dungeon->state, DungeonState::partyLeave);
    // An assertion that stops the test, since the preset checks below mean nothing if she has not
    // joined.
    ASSERT_EQ(world.party->joined[18], 1);
    const CChara& aud = *world.party->chara[18];
    EXPECT_EQ(aud.recovery, 18);
    const int resist[6] = {123, 133, 101, 94, 84, 146};
    EXPECT_TRUE(std::equal(resist, resist + 6, aud.elementResist));
    EXPECT_TRUE(std::all_of(aud.ailmentResist, aud.ailmentResist + 5, [](int v) { return v == 18; }));
    EXPECT_EQ(aud.maxTp, 18);
    EXPECT_EQ(aud.tp, 18);
}

TEST_F(CoralHallsTest, JunoFightsOnlyWhenAllTenButterfliesAreDown) {
    const int butterflies[] = {133, 227, 322, 426, 522, 614, 772, 815, 916, 1020};
    for (int id : butterflies) world.events->eventState[id] = EventState::done;
    // Nine done and one armed: a single missing butterfly must be enough to refuse the fight and
    // leave the scene armed for another try.
    world.events->eventState[1020] = EventState::armed;
    // The trailing underscore is there because short is a keyword.
    auto short_ = Make(1019, 35, 23);
    ASSERT_GT(Play(*short_), 0);
    EXPECT_EQ(battles, 0);
    EXPECT_EQ(State(1019), EventState::armed);

    world.events->eventState[1020] = EventState::done;
    world.dungeon->state = DungeonState::idle;
    auto ev = Make(1019, 35, 23);
    ASSERT_GT(Play(*ev), 0);
    EXPECT_EQ(lastBattle, 23);
    EXPECT_EQ(State(1019), EventState::done);
    EXPECT_EQ(world.party->joined[23], 1);
    // Aud's scene ends with partyLeave and this one must not. The reset to idle above keeps an
    // older value from deciding the check.
    EXPECT_NE(world.dungeon->state, DungeonState::partyLeave);
}

TEST_F(CoralHallsTest, TheChallengeArmsTheTenButterfliesEvenWhenDone) {
    // These three begin done, to show that the scene overwrites finished butterflies too. Juno's
    // scene 1019 asks for all ten done, so taking up the challenge starts the hunt afresh.
    for (int id : {133, 614, 1020}) world.events->eventState[id] = EventState::done;
    auto ev = Make(1018, 35, 23);
    ASSERT_GT(Play(*ev), 0);
    for (int id : {1019, 133, 227, 322, 426, 522, 614, 772, 815, 916, 1020})
        EXPECT_EQ(State(id), EventState::armed) << id;
    EXPECT_EQ(State(1018), EventState::done);
}

// --- Moves -------------------------------------------------------------------------------------------

TEST_F(CoralHallsTest, TheWarpTrapThrowsThePartyBackEveryTime) {
    for (int visit = 0; visit < 2; ++visit) {
        auto ev = Make(603, 45, 1);
        ASSERT_GT(Play(*ev), 0);
        EXPECT_EQ(world.dungeon->x, 4);
        EXPECT_EQ(world.dungeon->y, 33);
        // Make arms the scene on each visit by itself, so this check, and not the second visit,
        // shows that the trap leaves itself armed.
        EXPECT_EQ(State(603), EventState::armed);
    }
}

TEST_F(CoralHallsTest, TheBladeWardHoldsUntilKestrelDancesIt) {
    world.party->joined[5] = 0;
    auto ev = Make(907, 19, 11);
    ASSERT_GT(Play(*ev), 0);
    // Without Kestrel, member 5, the party is moved from x 19 to 18 and the ward stays armed. Once
    // he has joined, the party keeps its cell at 19 and the ward is done.
    EXPECT_EQ(world.dungeon->x, 18);
    EXPECT_EQ(world.dungeon->y, 11);
    EXPECT_EQ(State(907), EventState::armed);

    world.Join(5);
    auto guided = Make(907, 19, 11);
    ASSERT_GT(Play(*guided), 0);
    EXPECT_EQ(world.dungeon->x, 19);
    EXPECT_EQ(State(907), EventState::done);
}

TEST_F(CoralHallsTest, TheSealedArchOpensOnceBothPillarsAreHeard) {
    world.events->eventState[704] = EventState::done;
    world.events->eventState[705] = EventState::armed;
    auto shut = Make(706, 24, 7);
    ASSERT_GT(Play(*shut), 0);
    EXPECT_EQ(world.dungeon->y, 7);
    world.events->eventState[705] = EventState::done;
    auto open = Make(706, 24, 7);
    ASSERT_GT(Play(*open), 0);
    EXPECT_EQ(world.dungeon->y, 5);
    EXPECT_EQ(State(706), EventState::armed);
    // The map is indexed by row first, so [5][24] is the cell x 24, y 5, where the party has just
    // landed.
    EXPECT_EQ(world.dungeon->observedMap[5][24], 1);
    // The way back lands unseen: the party's next step shows the arch's side.
    world.dungeon->observedMap[7][24] = 0;
    auto back = Make(707, 24, 5);
    ASSERT_GT(Play(*back), 0);
    EXPECT_EQ(world.dungeon->y, 7);
    EXPECT_EQ(world.dungeon->observedMap[7][24], 0);
}

// --- Arrivals ----------------------------------------------------------------------------------------

TEST_F(CoralHallsTest, TheGateOfTidesArmsExactlyItsListAndClearsTheStars) {
    // Every id of floors 10 to 20 starts done or off by turns, the maze's chests one done, the rest off.
    CEventList& list = *world.events;
    // No flag in this range starts armed, so an armed one afterwards was written by the scene.
    // Mixing done and off shows a stray write over either value.
    for (int id = 1000; id <= 2050; ++id)
        list.eventState[id] = (id % 2 == 0) ? EventState::done : EventState::off;
    for (int id = 765; id <= 771; ++id) list.eventState[id] = EventState::off;
    list.eventState[766] = EventState::done;
    std::fill(std::begin(world.party->stars), std::end(world.party->stars), 1);
    world.party->deepestFloor = 8;
    // The end pointer is one past id 2050, and before[0] holds id 1000, hence the index id - 1000
    // further down.
    const std::vector<int> before(list.eventState + 1000, list.eventState + 2051);
    // Both ends of a span are included, and the gaps count as much as the spans. Ids 1018 to 1020,
    // for example, must stay untouched here: scene 604 arms 1018, and 1018 arms the other two.
    const IdSpan armed[] = {
        {1002, 1017}, {1021, 1035}, {1100, 1141}, {1203, 1224}, {1226, 1227}, {1229, 1230}, {1233, 1240},
        {1300, 1302}, {1304, 1310}, {1318, 1332}, {1334, 1347}, {1400, 1404}, {1411, 1411}, {1414, 1421},
        {1500, 1502}, {1504, 1504}, {1506, 1528}, {1600, 1602}, {1604, 1630}, {1700, 1774}, {1800, 1802},
        {1804, 1816}, {1900, 1910}, {1916, 1931}, {2001, 2010}, {2012, 2019}};
    auto ev = Make(1000, 23, 26);
    ASSERT_GT(Play(*ev), 0);
    for (int id = 1001; id <= 2050; ++id) {
        const bool inList = std::any_of(std::begin(armed), std::end(armed),
                                        [&](const IdSpan& s) { return id >= s.first && id <= s.last; });
        EXPECT_EQ(list.eventState[id], inList ? EventState::armed : before[id - 1000]) << id;
    }
    EXPECT_EQ(list.eventState[1000], EventState::done);
    // Chests that were off become armed, but 766, already done, must stay done.
    for (int id = 765; id <= 771; ++id)
        EXPECT_EQ(list.eventState[id], id == 766 ? EventState::done : EventState::armed);
    EXPECT_TRUE(std::all_of(std::begin(world.party->stars), std::end(world.party->stars),
                            [](int s) { return s == 0; }));
    EXPECT_EQ(world.party->deepestFloor, 10);

    // The deepest floor is only ever raised by this scene: 8 became 10 above, while 14 has to stay
    // 14.
    world.party->deepestFloor = 14;
    auto again = Make(1000, 23, 26);
    ASSERT_GT(Play(*again), 0);
    EXPECT_EQ(world.party->deepestFloor, 14);
}

TEST_F(CoralHallsTest, TheAtriumArmsIlsesShrineOnlyWhenSheHasJoined) {
    for (bool ilse : {false, true}) {
        world.party->joined[11] = ilse ? 1 : 0;
        // The flag and the star are set again for each pass, so the second one cannot succeed on
        // what the first left behind.
        world.events->eventState[918] = EventState::off;
        world.party->stars[2] = 1;
        auto ev = Make(800, 24, 1);
        ASSERT_GT(Play(*ev), 0);
        EXPECT_EQ(State(918), ilse ? EventState::armed : EventState::off);
        EXPECT_EQ(world.party->stars[2], 0);
        EXPECT_EQ(State(800), EventState::done);
    }
}

// --- Joins ---------------------------------------------------------------------------------------------

struct JoinCase {
    int id;
    int member;
    int presetRecovery;  // 0: the new-game record's own
};

void PrintTo(const JoinCase& c, std::ostream* os) {
    *os << "event " << c.id << " joins member " << c.member;
}

class CoralHallsJoin : public CoralHallsTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(CoralHallsJoin, AMemberJoinsOnceAndAnEarlierJoinIsLeftAlone) {
    const JoinCase& c = GetParam();
    for (int id : {803, 804, 805, 806}) world.events->eventState[id] = EventState::done;
    world.party->joined[c.member] = 0;
    auto ev = Make(c.id);
    ASSERT_GT(Play(*ev), 0);
    ASSERT_EQ(world.party->joined[c.member], 1);
    EXPECT_EQ(State(c.id), EventState::done);
    // A preset of 0 skips the check, for members who join with their record as it stands.
    if (c.presetRecovery > 0) {
        EXPECT_EQ(world.party->chara[c.member]->recovery, c.presetRecovery);
    }
    // The 7 is a marker. If the second play set up the member's record again, it would be
    // overwritten.
    world.party->chara[c.member]->exp = 7;
    auto again = Make(c.id);
    ASSERT_GT(Play(*again), 0);
    EXPECT_EQ(world.party->chara[c.member]->exp, 7);
    EXPECT_EQ(State(c.id), EventState::done);
}

INSTANTIATE_TEST_SUITE_P(Members, CoralHallsJoin,
                         ::testing::Values(JoinCase{604, 15, 0}, JoinCase{761, 16, 0}, JoinCase{906, 19, 14},
                                           JoinCase{908, 20, 20}),
                         [](const ::testing::TestParamInfo<JoinCase>& info) {
                             return "Event" + std::to_string(info.param.id) + "_Member" +
                                    std::to_string(info.param.member);
                         });

TEST_F(CoralHallsTest, AJoinNoticeWaitsItsTimeButAudsTakesDecideAtOnce) {
    world.party->joined[15] = 0;
    auto corvin = Make(604);
    // Jumping straight to the notice avoids playing the talk before it, so the updates can be
    // counted exactly.
    corvin->step = 110;  // the join notice
    world.Press(kButtonDecide);
    EXPECT_EQ(corvin->Update(), 0);
    // One refused press and 118 idle updates make 119, so the press that is accepted falls on the
    // 120th update.
    for (int i = 0; i < 118; ++i) {
        world.Release();
        ASSERT_EQ(corvin->Update(), 0);
    }
    EXPECT_EQ(world.party->joined[15], 0);
    world.Press(kButtonDecide);
    EXPECT_EQ(corvin->Update(), 1);
    EXPECT_EQ(world.party->joined[15], 1);

    world.party->joined[18] = 0;
    auto aud = Make(810);
    // Aud's notice has no such wait: the press on its very first update ends the scene and joins
    // her.
    aud->step = 290;
    world.Press(kButtonDecide);
    EXPECT_EQ(aud->Update(), 1);
    EXPECT_EQ(world.party->joined[18], 1);
}

TEST_F(CoralHallsTest, CorvinsJoinArmsTheButterflyChallenge) {
    world.events->eventState[1018] = EventState::off;
    auto ev = Make(604);
    ASSERT_GT(Play(*ev), 0);
    EXPECT_EQ(State(1018), EventState::armed);
}

// --- Texts ---------------------------------------------------------------------------------------------

TEST_F(CoralHallsTest, EveryStoryTextFitsItsBox) {
    for (const char* folder : {"img", "img2"}) {
        std::error_code ec;
        // A link cannot be made over an existing path, so a leftover goes first; remove_all
        // deletes a link itself and not what it points to. The error_code forms report through ec
        // and do not throw.
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directory_symlink(std::filesystem::path(GAME_DATA_DIR) / folder, folder, ec);
    }
    *world.system = CSystem();
    record = true;
    // Both roads of every scene that has two.
    const int scenes[] = {600, 603, 604, 700, 706, 760, 761, 763,  764,  773,  800,
                          810, 811, 900, 906, 907, 908, 918, 1000, 1018, 1019, 1021};
    for (int pass = 0; pass < 2; ++pass) {
        // 10 and 25 lie on either side of the twenty that Aud asks for.
        SetJoined(pass == 0 ? 10 : 25);
        // 0 and 300 lie on either side of both limits, 150 for scene 918 and 201 for scene 1021.
        for (int k : {9, 11}) world.party->chara[k]->battles = pass == 0 ? 0 : 300;
        for (int id : {704, 705, 803, 804, 805, 806, 133, 227, 322, 426, 522, 614, 772, 815, 916, 1020})
            world.events->eventState[id] = pass == 0 ? EventState::off : EventState::done;
        for (int id : scenes) {
            auto ev = Make(id);
            ASSERT_GT(Play(*ev), 0) << id;
        }
    }
    const int checked = seen.ExpectEachFits(*world.system);
    // A floor under the number of texts measured, so the test cannot pass merely because hardly
    // any text was collected.
    EXPECT_GT(checked, 800);
}

}  // namespace
