// Morrow's recruitment on the Inverted Shore (2625): the first frame of every page as the player
// sees it, read off the drawing and checked against a table; the Pale Watcher's fight handed over on
// the 56th frame and the scene taken up again after a win; the join and its values whatever Morrow's
// new-game record held; a member who has joined already; a lost fight that writes nothing; and that
// every line fits its box.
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

constexpr int kId = 2625;
constexpr int kMorrow = 39;
constexpr int kBattlePage = 200;
constexpr int kJoinPage = 360;
// The roster members of graph slots 1 to 4.
const std::vector<int> kSlots = {0, 1, 39, 16};

// clang-format off
const SceneKeyFrame kFrames[] = {
    {0, kNobody, kNobody, 'L', 1, false}, {10, kNobody, 1, 'R', 2, false}, {20, 16, 1, 'L', 1, false},
    {30, 16, 39, 'R', 2, false}, {40, 16, 39, 'R', 4, true}, {50, 16, 39, 'L', 4, false},
    {60, 16, 0, 'R', 1, false}, {70, 1, 0, 'L', 2, false}, {80, 1, 39, 'R', 4, false},
    {90, 16, 39, 'L', 1, false}, {100, 16, 1, 'R', 1, false}, {110, 39, 1, 'L', 3, false},
    {120, 39, 0, 'R', 2, false}, {130, 39, 0, 'L', 4, false}, {140, 39, 0, 'L', 4, true},
    {150, 39, 0, 'L', 4, true}, {160, 39, 0, 'R', 2, false}, {170, 1, 0, 'L', 2, false},
    {180, 1, 16, 'R', 2, false}, {190, 39, 16, 'L', 3, false}, {200, 39, 16, 'L', 3, true},
    NoPage(210), NoPage(220),
    {230, 39, kNobody, 'L', 3, false}, {240, 39, 1, 'R', 2, false}, {250, 0, 1, 'L', 3, false},
    {260, 0, 39, 'R', 3, false}, {270, 0, 39, 'L', 3, false}, {280, 0, 1, 'R', 3, false},
    {290, 16, 1, 'L', 1, false}, {300, 16, 39, 'R', 3, false}, {310, 0, 39, 'L', 1, false},
    {320, 0, 1, 'R', 1, false}, {330, 16, 1, 'L', 2, false}, {340, 16, 39, 'R', 2, false},
    {350, 16, 39, 'R', 3, true}, {360, 16, 39, 'R', 3, true},
};
// clang-format on

class FathomRecruit26Test : public RecruitSceneTest {
  protected:
    std::unique_ptr<CEvent> Make() {
        world.dungeon->state = DungeonState::idle;
        return MakeArmedEvent(world, kId, 24, 27);
    }
};

// ---- Pages --------------------------------------------------------------------------------------

TEST_F(FathomRecruit26Test, EveryPageShowsItsSpeakersAndItsLinesFit) {
    BorrowGeneratedPictures();
    *world.system = CSystem();
    ApplyLibrarySettings();
    world.party->joined[kMorrow] = 0;
    ClearRecordedCalls();
    auto ev = Make();
    ASSERT_NE(ev, nullptr);
    // The constructor loads the four portraits in slot order, and nothing else.
    ASSERT_NO_FATAL_FAILURE(ExpectPortraitsLoaded(*ev, kSlots));
    EXPECT_EQ(ev->graphs[0], 0);
    EXPECT_EQ(ev->lastGraph, 4);
    ExpectKeyFrames(*ev, kSlots, kFrames);
}

TEST_F(FathomRecruit26Test, TheFirstPageIsAVoiceWithNoPortraitOnEitherSide) {
    BorrowGeneratedPictures();
    *world.system = CSystem();
    auto ev = Make();
    for (int slot = 1; slot <= 4; ++slot) ASSERT_GT(ev->graphs[slot], 0);
    for (int f = 1; f <= 6; ++f) {
        Frame(*ev, 0);
        int portraits = 0;
        bool bubble = false;
        for (const RecordedCall& c : GetRecordedCalls()) {
            const bool picture = c.op == "DrawGraphAt" || c.op == "DrawGraphMirrored";
            for (int slot = 1; slot <= 4; ++slot)
                if (picture && c.args[2] == ev->graphs[slot]) ++portraits;
            if (c.op == "DrawGraphAt" && c.args[0] == 168 && c.args[1] == 200 &&
                c.args[2] == world.system->speechBubbleImage)
                bubble = true;
        }
        EXPECT_EQ(portraits, 0) << "frame " << f;
        EXPECT_TRUE(bubble) << "frame " << f;
    }
    EXPECT_EQ(ev->step, 0);
}

TEST_F(FathomRecruit26Test, OnlyDecideMovesTheScene) {
    auto ev = Make();
    for (int f = 0; f < 40; ++f) Frame(*ev, f % 2 == 0 ? kButtonCancel : kButtonDown);
    EXPECT_EQ(ev->step, 0);
    EXPECT_EQ(Frame(*ev, kButtonDecide), 0);
    EXPECT_EQ(ev->step, 10);
}

// ---- The join -----------------------------------------------------------------------------------

// Morrow's new-game record as the file holds it: its level, and values the join must overwrite.
struct RecordCase {
    const char* name;
    int level;
    int fill;  // written into the record's TP, resistances and recovery
};
const RecordCase kRecords[] = {{"low and empty", 3, 0}, {"high and odd", 40, 0xEE}, {"mid and small", 25, 7}};

// The values the join gives Morrow, whatever the record held.
constexpr int kRecovery = 10;
constexpr int kElement[6] = {108, 171, 105, 112, 125, 169};
constexpr int kAilment[5] = {8, 12, 32, 50, 12};
constexpr int kTp = 10;

std::string MorrowRecord(const RecordCase& c) {
    // Fields of more than one byte are stored high byte first.
    std::string bytes(84, '\0');
    bytes[1] = static_cast<char>(c.level);
    bytes[6] = static_cast<char>(c.fill);                                        // max TP
    for (int i = 7; i < 23; ++i) bytes[i] = static_cast<char>(i % 2 ? 0 : 100);  // rates of 100
    for (int i = 23; i < 35; ++i) bytes[i] = static_cast<char>(c.fill);          // element resistances
    bytes[75] = static_cast<char>(c.fill);                                       // recovery
    for (int i = 76; i < 81; ++i) bytes[i] = static_cast<char>(c.fill);          // ailment resistances
    for (int i = 81; i < 84; ++i) bytes[i] = static_cast<char>(0xFF);            // nothing equipped
    return bytes;
}

TEST_F(FathomRecruit26Test, MorrowJoinsWithTheScenesValuesWhateverHisRecordHeld) {
    // The leader at level 30 with 984 EXP unspent: 4 x 30 x 31 x 32 - 24 = 119016 for the levels,
    // 120000 in all; 120000 x 0.9f is 107999.997, which single precision holds as 108000.
    CChara& leader = *world.party->chara[0];
    leader.level = 30;
    leader.expRate = 100;
    leader.exp = 984;
    for (const RecordCase& c : kRecords) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteBytes("save/data/C39.vqe", MorrowRecord(c)));
        world.party->joined[kMorrow] = 0;
        CChara& morrow = *world.party->chara[kMorrow];
        morrow.recovery = -1;
        morrow.maxTp = morrow.tp = 99;
        driver.lastBattle = 0;
        auto ev = Make();
        EXPECT_GT(Play(*ev), 0);
        EXPECT_EQ(driver.lastBattle, 74);
        EXPECT_EQ(world.party->joined[kMorrow], 1);
        EXPECT_EQ(morrow.level, c.level);  // the record's own
        EXPECT_EQ(morrow.exp, 108000);
        EXPECT_EQ(morrow.recovery, kRecovery);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(morrow.elementResist[i], kElement[i]) << i;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(morrow.ailmentResist[i], kAilment[i]) << i;
        EXPECT_EQ(morrow.maxTp, kTp);
        EXPECT_EQ(morrow.tp, kTp);
        EXPECT_EQ(morrow.hp, morrow.maxHp);
        EXPECT_EQ(morrow.sp, morrow.maxSp);
        EXPECT_EQ(States()[kId], EventState::done);
        EXPECT_EQ(world.events->running, 0);
        EXPECT_EQ(world.dungeon->active, 1);
        EXPECT_EQ(world.dungeon->state, DungeonState::partyLeave);
        // The prologue's preset of the roster gives the same values.
        morrow.recovery = 0;
        morrow.maxTp = 0;
        morrow.ailmentResist[3] = 0;
        world.party->ApplyJoinPresets();
        EXPECT_EQ(morrow.recovery, kRecovery);
        EXPECT_EQ(morrow.maxTp, kTp);
        EXPECT_EQ(morrow.ailmentResist[3], kAilment[3]);
    }
}

TEST_F(FathomRecruit26Test, TheJoinWritesOnlyItsOwnStateAndTheJoin) {
    world.party->joined[kMorrow] = 0;
    auto ev = Make();
    std::vector<std::int32_t> before(States(), States() + kEventCount);
    const std::vector<std::int32_t> joined(std::begin(world.party->joined), std::end(world.party->joined));
    EXPECT_GT(Play(*ev), 0);
    before[kId] = EventState::done;
    EXPECT_EQ(std::vector<std::int32_t>(States(), States() + kEventCount), before);
    std::vector<std::int32_t> joinedAfter(std::begin(world.party->joined), std::end(world.party->joined));
    joinedAfter[kMorrow] = 0;
    EXPECT_EQ(joinedAfter, joined);
}

TEST_F(FathomRecruit26Test, AMorrowWhoHasJoinedKeepsHisRecordButTheFightStillPlays) {
    world.Join(kMorrow);
    CChara& morrow = *world.party->chara[kMorrow];
    morrow.exp = 777;
    morrow.tp = 2;
    morrow.recovery = 55;
    morrow.elementResist[0] = 3;
    driver.lastBattle = 0;
    auto ev = Make();
    bool notice = false;
    EXPECT_GT(Play(*ev,
                   [&](int step, int) {
                       for (const RecordedCall& c : GetRecordedCalls())
                           if (step == kJoinPage && c.op == "DrawFormattedText" && c.args[0] == 188 &&
                               c.args[1] == 182)
                               notice = true;
                   }),
              0);
    EXPECT_EQ(driver.lastBattle, 74);
    EXPECT_TRUE(notice);
    EXPECT_EQ(morrow.exp, 777);
    EXPECT_EQ(morrow.tp, 2);
    EXPECT_EQ(morrow.recovery, 55);
    EXPECT_EQ(morrow.elementResist[0], 3);
    EXPECT_EQ(States()[kId], EventState::done);
}

TEST_F(FathomRecruit26Test, TheJoinNoticeStandsOverThePageAndTakesDecideAtOnce) {
    BorrowGeneratedPictures();
    *world.system = CSystem();
    world.party->joined[kMorrow] = 0;
    auto ev = Make();
    ASSERT_GT(Play(*ev, nullptr, kJoinPage), 0);
    EXPECT_EQ(ev->tick, 0);
    EXPECT_EQ(Frame(*ev, kButtonDecide), 1);
    const JoinNotice notice = ReadJoinNotice(*world.system, "Morrow joined the company!");
    EXPECT_TRUE(notice.box);
    EXPECT_TRUE(notice.line);
    // Under it the page at rest: Nyx dimmed on the left, Morrow speaking on the right.
    const SceneSeen seen = ReadSceneFrame(*ev, kSlots, *world.system);
    EXPECT_EQ(seen.side, 'R');
    EXPECT_EQ(seen.left, 16);
    EXPECT_EQ(seen.leftX, -16);
    EXPECT_EQ(seen.right, kMorrow);
    EXPECT_EQ(seen.rightX, 340);
    EXPECT_EQ(seen.lines.size(), 3u);
    EXPECT_EQ(world.party->joined[kMorrow], 1);
}

// ---- The fight ----------------------------------------------------------------------------------

TEST_F(FathomRecruit26Test, TheWatchersFightTakesOverAndTheSceneResumesAfterAWin) {
    struct Case {
        int bgmSet;
        const char* track;
        int pressOnFrame;  // of the battle page: its tick when decide hands over (kept from 190)
        int wait;          // frames from the decide to the battle's start
    };
    // Page 200 keeps page 190's tick: once 190 has slid in, the hand-over comes on the 56th frame
    // after the decide whenever it is pressed; pressed before 190's slide-in ended, later.
    const Case cases[] = {
        {0, "bgm3/戦闘04.OGG", 1, 56}, {1, "bgm2/戦闘11.OGG", 9, 56}, {0, "bgm3/戦闘04.OGG", -2, 57}};
    EventDriver holder(world, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressOnFrame);
        world.party->bgmSet = c.bgmSet;
        world.battle->eventBgm = LoadSoundFile("bgm3/戦闘10.OGG", 3, -1);
        const int previous = world.battle->eventBgm;
        world.dungeon->floorBgm = LoadSoundFile("bgm3/dungeon.OGG", 3, -1);
        auto ev = Make();
        ASSERT_GT(Play(*ev, nullptr, 190), 0);
        if (c.pressOnFrame < 0) {
            // Page 190 left on its second frame: its tick (2) is carried into the battle page.
            Frame(*ev, 0);
            Frame(*ev, kButtonDecide);
        } else {
            for (int i = 0; i < 5; ++i) Frame(*ev, 0);
            Frame(*ev, kButtonDecide);
            for (int i = 1; i < c.pressOnFrame; ++i) Frame(*ev, 0);
        }
        ASSERT_EQ(ev->step, kBattlePage);
        const int tick = ev->tick;
        ClearRecordedCalls();
        EXPECT_EQ(holder.Frame(*ev, kButtonDecide), 0);
        // The hand-over, in its order: the old music freed, the track loaded, the floor music
        // stopped, the track played looped from its start.
        const std::vector<std::string> wanted = {"release", std::string("load ") + c.track, "stop", "play"};
        EXPECT_EQ(HandOverSounds(previous), wanted);
        EXPECT_EQ(world.battle->battleId, 74);
        EXPECT_EQ(world.system->fadeMode, kFadeWarp);
        EXPECT_EQ(ev->step, 210);
        EXPECT_EQ(ev->tick, std::min(tick + 1, 4));
        EXPECT_EQ(FramesUntilTheBattle(holder, *ev), c.wait);
        EXPECT_EQ(world.events->running, 0);
        EXPECT_EQ(ev->step, 220);
        EXPECT_EQ(ev->tick, 0);
        EXPECT_EQ(States()[kId], EventState::armed);
        // A win hands the scene back: 40 frames of the dungeon alone, then page 230 slides in.
        WinAndExpectFortyFramesOfDungeon(holder, *ev, kSlots);
        EXPECT_EQ(ev->step, 230);
        EXPECT_EQ(ev->tick, 0);
        EXPECT_GT(Play(*ev), 0);
        EXPECT_EQ(States()[kId], EventState::done);
    }
}

TEST_F(FathomRecruit26Test, ALostFightWritesNothingAndTheSceneStartsOverOnTheNextVisit) {
    world.party->joined[kMorrow] = 0;
    auto ev = Make();
    const std::vector<std::int32_t> states(States(), States() + kEventCount);
    const int exp = world.party->chara[kMorrow]->exp;
    ASSERT_NO_FATAL_FAILURE(PlayToTheBattleAndLose(ev));
    EXPECT_EQ(std::vector<std::int32_t>(States(), States() + kEventCount), states);
    EXPECT_EQ(world.party->joined[kMorrow], 0);
    EXPECT_EQ(world.party->chara[kMorrow]->exp, exp);
    EXPECT_EQ(world.dungeon->state, DungeonState::idle);
    // Still armed: the next stop on the cell plays the scene again from its first page.
    world.battle->active = 0;
    auto again = Make();
    Frame(*again, 0);
    EXPECT_EQ(again->step, 0);
    EXPECT_EQ(again->tick, 1);
}

// ---- On screen ----------------------------------------------------------------------------------

// With EVENT_SHOTS_DIR set, Morrow's first words, his page after the fight and his join are saved.
TEST_F(FathomRecruit26Test, ShotsOfMorrowJoining) {
    const char* dir = std::getenv("EVENT_SHOTS_DIR");
    if (dir == nullptr) GTEST_SKIP() << "EVENT_SHOTS_DIR not set";
    BorrowGeneratedPictures();
    *world.system = CSystem();
    ApplyLibrarySettings();
    world.system->fadeMode = kFadeNone;
    world.dungeon->floor = 26;
    world.dungeon->EnterFloor(26);
    world.party->joined[kMorrow] = 0;
    auto ev = Make();
    std::vector<std::string> saved;
    const std::string base = std::string(dir) + "/recruit2625_";
    Play(*ev, [&](int step, int inStep) {
        for (int shot : {0, 40, 230, kJoinPage}) {
            const std::string name = base + "page" + std::to_string(shot) + ".png";
            if (step == shot && inStep == 5 && SaveScreenPng(name.c_str())) saved.push_back(name);
        }
    });
    EXPECT_EQ(saved.size(), 4u);
}

}  // namespace
