// The guardians of fathoms 27 and 30 and the Tide-Heart: where each stands and what it loads, every
// page as the player sees it (who stands where, who speaks, how many lines, whether the portraits
// slide in), the hand-over to each fixed battle frame by frame, the lulls counted after each win over
// the Tide-Heart (stopping at 255), the lost battle, the re-fights the records house arms, and the fit
// of every line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "dungeon/dungeon.h"
#include "events/content/fathoms26_30.h"
#include "events/content/finale_26_30.h"
#include "events/frame/event.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_list.h"
#include "events/frame/floor_rows.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/road_steer.h"
#include "support/talk_scene.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"
#include "town/town.h"

namespace {

constexpr int L = kSpeakLeft;
constexpr int R = kSpeakRight;

// clang-format off
const std::vector<PageKey> kShepherd = {
    {0, 1, 0, L, 2}, {10, 1, 2, R, 1}, {20, 1, 2, L, 3}, {90, 2, 0, L, 2}, {140, 2, 1, R, 2}};
const std::vector<PageKey> kKeeper = {
    {0, 4, 0, L, 1}, {10, 4, 1, R, 1}, {20, 4, 1, L, 3}, {30, 4, 2, R, 2}, {60, 4, 1, L, 2},
    {90, 4, 0, L, 1}, {100, 4, 0, L, 3, false}, {110, 4, 3, R, 3}, {120, 4, 3, L, 2}, {130, 4, 2, R, 1},
    {140, 4, 2, L, 2}};
std::vector<PageKey> KingsPages(int page90Lines) {
    return {{0, 1, 0, L, 2}, {10, 1, 2, R, 2}, {20, 1, 2, R, 1, false}, {60, 1, 2, L, 1},
            {90, 2, 0, L, page90Lines}, {100, 2, 1, R, 2}, {110, 2, 1, L, 1}, {120, 2, 1, R, 1},
            {130, 2, 1, L, 1}, {140, 2, 1, R, 1}};
}
const std::vector<PageKey> kTideHeart = {
    {0, 2, 0, L, 1}, {10, 2, 1, R, 2}, {20, 2, 1, L, 1}, {60, 2, 3, R, 1}, {90, 2, 0, L, 3},
    {100, 2, 3, R, 4}, {110, 2, 3, R, 4, false}, {120, 2, 3, L, 1}, {130, 2, 4, R, 2}, {140, 2, 4, L, 1},
    {150, 2, 1, R, 2}, {160, 4, 1, L, 1}};
// clang-format on

struct Scene {
    int id;
    int x;
    int y;
    int battle;
    int page;  // the battle page, whose decide hands over
    const char* track;
    std::vector<PageKey> pages;
};

constexpr const char* kNerys = "img/Chara_Nerys_Stand.png";
constexpr const char* kShepherdTrack = "bgm3/戦闘10.OGG";
constexpr const char* kCradleTrack = "bgm3/戦闘09.OGG";

const std::vector<Scene>& Scenes() {
    static const std::vector<Scene> scenes = {
        {2729, 24, 6, 76, 20, kShepherdTrack, kShepherd},
        {3010, 37, 8, 77, 60, kCradleTrack, kKeeper},
        {3014, 37, 8, 77, 60, kCradleTrack, kKeeper},
        {3011, 11, 8, 78, 60, kCradleTrack, KingsPages(3)},
        {3015, 11, 8, 78, 60, kCradleTrack, KingsPages(2)},
        {3012, 24, 38, 79, 60, kCradleTrack, kTideHeart},
        {3016, 24, 38, 79, 60, kCradleTrack, kTideHeart},
    };
    return scenes;
}
const Scene& SceneOf(int id) {
    return *std::find_if(Scenes().begin(), Scenes().end(), [&](const Scene& s) { return s.id == id; });
}

class FathomFinaleTest : public TalkSceneTest {
  protected:
    std::unique_ptr<CEvent> Make(const Scene& s) {
        world.events->eventState[s.id] = EventState::armed;
        return MakeEventOn(world, s.id / 100, s.id, s.x, s.y);
    }
    // Plays a scene through with its battle won; the frame it ended on.
    int PlayWon(int id) {
        auto ev = Make(SceneOf(id));
        return EventDriver(world).Run(*ev, DecideEvery(2), 2000);
    }
    std::int32_t& State(int id) { return world.events->eventState[id]; }
};

// ---- Where they stand and what they load ---------------------------------------------------------

TEST_F(FathomFinaleTest, EachGuardianStandsOnItsCellWithTheBattleSymbolAndLoadsItsPortraitsInOrder) {
    for (const Scene& s : Scenes()) {
        SCOPED_TRACE(s.id);
        const EventCatalogueEntry* entry = FindEventEntry(s.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->pos, (s.id / 100) * 10000 + s.x * 100 + s.y);
        EXPECT_EQ(entry->symbol, 4);
        EXPECT_EQ(CountFloorRows(s.id / 100, s.id), 1);
        ClearRecordedCalls();
        auto ev = Make(s);
        ASSERT_NE(ev, nullptr);
        std::map<int, std::string> loaded = LoadedByHandle();
        // Arden, Mirelle and Oriel; the Cradle Heart's scenes add Nerys, even where she is not shown.
        const int roster[3] = {0, 1, 4};
        EXPECT_EQ(ev->lastGraph, s.id == 2729 ? 3 : 4);
        ASSERT_NO_FATAL_FAILURE(ExpectStandPortraits(*ev, loaded, roster));
        if (s.id != 2729) {
            EXPECT_EQ(loaded[ev->graphs[4]], kNerys);
        }
    }
}

// ---- Every page, as the player sees it -----------------------------------------------------------

TEST_F(FathomFinaleTest, EveryPageShowsItsSpeakersItsLinesAndSlidesInUnlessItCarriesOn) {
    for (const Scene& s : Scenes()) {
        SCOPED_TRACE(s.id);
        auto ev = Make(s);
        ASSERT_NO_FATAL_FAILURE(ExpectPagesAsKeyed(*ev, Play(*ev), s.pages));
    }
}

// The kings' re-fight shows the page after its battle with the first two lines alone, the third row
// left empty; the first fight has all three.
TEST_F(FathomFinaleTest, TheKingsRefightLeavesTheThirdLineOfItsFirstPageAfterTheBattleEmpty) {
    for (int id : {3011, 3015}) {
        SCOPED_TRACE(id);
        auto ev = Make(SceneOf(id));
        for (const auto& [step, shown] : Play(*ev)) {
            if (step != 90) continue;
            EXPECT_EQ(shown.LinesAt(230), 1u);
            EXPECT_EQ(shown.LinesAt(247), 1u);
            EXPECT_EQ(shown.LinesAt(264), id == 3011 ? 1u : 0u);
            EXPECT_EQ(shown.LinesAt(281), 0u);
        }
    }
}

// ---- The hand-over to each fixed battle ----------------------------------------------------------

// For each guardian and both music sets: the frame of the press frees the last track, loads and
// starts its own, stops the floor's, sets the battle and asks for the warp; the wait runs on from the
// page's tick to 60; a win brings the scene back 40 frames before its next page slides in; the end
// marks it done and leaves the dungeon its party-leave check.
TEST_F(FathomFinaleTest, EachFixedBattleHandsOverFrameByFrameAndFinishesAfterTheWin) {
    for (const Scene& s : Scenes()) {
        for (int bgmSet : {0, 1}) {
            SCOPED_TRACE(testing::Message() << s.id << " set " << bgmSet);
            world.party->bgmSet = bgmSet;
            world.system->fadeMode = kFadeNone;
            world.system->fadeCounter = 0;
            world.dungeon->state = DungeonState::idle;
            world.battle->eventBgm = 777001;  // the last fixed battle's track
            auto ev = Make(s);
            for (int guard = 0; ev->step != s.page && guard < 400; ++guard) Frame(*ev, ev->tick == 4);
            ASSERT_EQ(ev->step, s.page);
            for (int f = 0; f < 3; ++f) Frame(*ev, false);

            ASSERT_EQ(Frame(*ev, true), 0);
            int loaded = 0;
            const std::vector<std::string> sound = SoundCallsOfFrame(loaded);
            const std::string track = bgmSet == 0 ? s.track : kDeepArrangedBattleTrack;
            EXPECT_EQ(sound, (std::vector<std::string>{"release 777001", "load " + track,
                                                       "stop " + std::to_string(world.dungeon->floorBgm),
                                                       "play " + std::to_string(loaded) + " 3 1"}));
            EXPECT_EQ(world.battle->battleId, s.battle);
            EXPECT_EQ(world.system->fadeMode, kFadeWarp);
            EXPECT_EQ(ev->step, 70);
            EXPECT_EQ(ev->tick, 4) << "the wait counts on from the page's tick";

            int waited = 0;
            while (world.events->running == 1 && waited < 100) {
                Frame(*ev, false);
                ++waited;
            }
            EXPECT_EQ(waited, 56);
            EXPECT_EQ(world.battle->active, 1);
            EXPECT_EQ(ev->step, 80);

            WinBattle();
            for (int f = 1; f < 40; ++f) Frame(*ev, true);
            EXPECT_EQ(ev->step, 80) << "decide is not read while the fade-in plays";
            Frame(*ev, false);
            EXPECT_EQ(ev->step, 90);
            Frame(*ev, false);
            EXPECT_EQ(ev->tick, 1) << "the first page after the battle slides in";

            ASSERT_GT(EventDriver(world, false).Run(*ev, DecideEvery(2), 400), 0);
            EXPECT_EQ(State(s.id), EventState::done);
            EXPECT_EQ(world.events->running, 0);
            EXPECT_EQ(world.dungeon->active, 1);
            EXPECT_EQ(world.dungeon->state, DungeonState::partyLeave);
        }
    }
}

// ---- The lulls of the Tide-Heart -----------------------------------------------------------------

struct LullCase {
    int id;
    int before;
    int after;
};
// Every win over the Tide-Heart, first fight or re-fight, counts one lull, up to 255 and no further;
// the other guardians count nothing.
const LullCase kLulls[] = {
    {3012, 0, 1}, {3016, 1, 2}, {3016, 17, 18},   {3016, 254, 255}, {3016, 255, 255}, {3012, 255, 255},
    {3010, 0, 0}, {3011, 7, 7}, {3014, 255, 255}, {3015, 3, 3},     {2729, 0, 0},
};

TEST_F(FathomFinaleTest, EachWinOverTheTideHeartCountsOneLullUpTo255) {
    for (const LullCase& c : kLulls) {
        SCOPED_TRACE(testing::Message() << c.id << " from " << c.before);
        State(kCompletionCounter) = c.before;
        std::vector<std::int32_t> before(std::begin(world.events->eventState),
                                         std::end(world.events->eventState));
        ASSERT_GT(PlayWon(c.id), 0);
        EXPECT_EQ(State(kCompletionCounter), c.after);
        EXPECT_EQ(State(c.id), EventState::done);
        for (int id = 0; id < kEventCount; ++id) {
            if (id != c.id && id != kCompletionCounter) {
                EXPECT_EQ(world.events->eventState[id], before[id]) << id;
            }
        }
    }
}

TEST_F(FathomFinaleTest, TheCountStaysInsideItsByteWhateverItHeld) {
    const int cases[][2] = {{0, 1}, {254, 255}, {255, 255}, {256, 255}, {100000, 255}, {-4, 1}};
    for (const auto& c : cases) {
        State(kCompletionCounter) = c[0];
        CountLull(*world.events);
        EXPECT_EQ(State(kCompletionCounter), c[1]) << c[0];
    }
}

// The next fight is built from the count the last win left: the first with 0, the one after with 1.
TEST_F(FathomFinaleTest, TheTideHeartOfTheNextFightIsBuiltFromTheLullsCounted) {
    State(kCompletionCounter) = 0;
    ASSERT_GT(PlayWon(3012), 0);
    ASSERT_EQ(State(kCompletionCounter), 1);
    world.battle->battleId = 79;
    world.battle->SetupFormation();
    ASSERT_NE(world.battle->enemy[0], nullptr);
    const int afterOne = world.battle->enemy[0]->maxHp;
    State(kCompletionCounter) = 0;
    world.battle->SetupFormation();
    EXPECT_GT(afterOne, world.battle->enemy[0]->maxHp);
}

// The Tide-Heart can be fought without end; the skill points of its wins stop at the pool's limit
// instead of wrapping round.
TEST_F(FathomFinaleTest, TheTideHeartsSkillPointsStopAtThePoolsLimit) {
    world.battle->battleId = 79;
    world.battle->SetupFormation();
    ASSERT_NE(world.battle->enemy[0], nullptr);
    const int reward = world.battle->enemy[0]->skillPoints;
    ASSERT_EQ(reward, 1280000);
    const std::int64_t starts[] = {0, INT32_MAX - 2 * std::int64_t{reward} + 5, INT32_MAX};
    for (std::int64_t start : starts) {
        world.party->skillPoints = static_cast<std::int32_t>(start);
        for (int win = 1; win <= 3; ++win) {
            world.battle->rewardSkillPoints = reward;
            world.battle->resultFrame = 80;
            world.Press(kButtonDecide);
            world.battle->Victory();
            EXPECT_EQ(world.party->skillPoints,
                      std::min<std::int64_t>(start + win * std::int64_t{reward}, INT32_MAX))
                << start << " win " << win;
        }
    }
}

// A lost fight: the battle throws the scene away; neither its state nor the count is written, and the
// slot loaded holds the scene armed, so the next stop plays it from its first page.
TEST_F(FathomFinaleTest, ALostFightWritesNeitherTheStateNorTheCount) {
    for (int id : {2729, 3010, 3012, 3016}) {
        SCOPED_TRACE(id);
        const Scene& s = SceneOf(id);
        State(kCompletionCounter) = 9;
        State(id) = EventState::armed;
        std::vector<std::int32_t> before(std::begin(world.events->eventState),
                                         std::end(world.events->eventState));
        ASSERT_NO_FATAL_FAILURE(LoseTheBattle(id, id / 100, s.x, s.y));
        EXPECT_TRUE(world.events->currentEvent == nullptr);
        for (int k = 0; k < kEventCount; ++k) EXPECT_EQ(world.events->eventState[k], before[k]) << k;
        world.town->SetActive(0);
        auto again = MakeEventOn(world, id / 100, id, s.x, s.y);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(Frame(*again, false), 0);
        EXPECT_EQ(again->step, 0);
    }
}

// ---- The re-fights and the records house ---------------------------------------------------------

// The first fights done, nothing stands on their cells until the records house is visited; each visit
// arms all three re-fights again, even when only one of them was fought since.
TEST_F(FathomFinaleTest, TheRecordsHouseArmsTheRefightsOnEveryVisit) {
    const int cells[3][2] = {{37, 8}, {11, 8}, {24, 38}};
    auto cellEvent = [&](int k) {
        world.dungeon->floor = 30;
        world.dungeon->x = cells[k][0];
        world.dungeon->y = cells[k][1];
        return world.dungeon->FindCellEvent();
    };
    auto visitRecords = [&] {
        world.town->place = TownPlace::hub;
        world.town->openMenu = 0;
        world.town->hubCursor = 4;
        world.town->OnFadeEnd();
        ASSERT_EQ(world.town->place, TownPlace::records);
    };
    for (int id = 3000; id < 3100; ++id) State(id) = EventState::off;
    for (int id : {3010, 3011, 3012}) State(id) = EventState::armed;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(cellEvent(k), 3010 + k);
    for (int id : {3010, 3011}) ASSERT_GT(PlayWon(id), 0);
    visitRecords();  // the Tide-Heart is not beaten yet: no re-fight
    for (int id : {3014, 3015, 3016}) EXPECT_EQ(State(id), EventState::off) << id;
    ASSERT_GT(PlayWon(3012), 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(cellEvent(k), -1) << "nothing before a visit";

    visitRecords();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(cellEvent(k), 3014 + k);
    ASSERT_GT(PlayWon(3015), 0);
    EXPECT_EQ(cellEvent(1), -1);
    visitRecords();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(cellEvent(k), 3014 + k) << "the one fought is armed again";
    EXPECT_EQ(State(kCompletionCounter), 1);
}

// The records show the lulls once the Cradle Heart has been reached and the count is at least 1.
TEST_F(FathomFinaleTest, TheRecordsShowTheLullsOnceTheCradleHeartIsReachedAndOneWasCounted) {
    struct Case {
        int arrival;
        int count;
        std::string line;
    };
    const Case cases[] = {
        {2, 0, ""}, {1, 5, ""}, {2, 1, "Tide-Heart lulls: 1"}, {2, 255, "Tide-Heart lulls: 255"}};
    for (const Case& c : cases) {
        State(3000) = c.arrival;
        State(kCompletionCounter) = c.count;
        ClearRecordedCalls();
        world.town->DrawRecords();
        std::string shown;
        for (const RecordedCall& call : GetRecordedCalls())
            if (call.op == "DrawFormattedText" && call.text.rfind("Tide-Heart", 0) == 0) shown = call.text;
        EXPECT_EQ(shown, c.line) << c.arrival << " " << c.count;
    }
}

// ---- Pictures to look at ----------------------------------------------------------------------------

// With FATHOM_SHOTS_DIR set, a few pages are saved as the player sees them.
TEST_F(FathomFinaleTest, PagesToLookAt) {
    const char* dir = std::getenv("FATHOM_SHOTS_DIR");
    if (dir == nullptr) GTEST_SKIP() << "FATHOM_SHOTS_DIR not set";
    ApplyLibrarySettings();
    const std::pair<int, int> shots[] = {{2729, 20}, {3010, 100}, {3015, 90}, {3012, 110}, {3012, 160}};
    for (const auto& [id, step] : shots) {
        world.system->fadeMode = kFadeNone;
        auto ev = Make(SceneOf(id));
        for (int f = 0; f < 900 && ev->step != step; ++f) {
            if (world.battle->active != 0) WinBattle();
            Frame(*ev, ev->tick == 4);
        }
        for (int f = 0; f < 6; ++f) Frame(*ev, false);
        const std::string name =
            std::string(dir) + "/finale_" + std::to_string(id) + "_" + std::to_string(step) + ".png";
        EXPECT_TRUE(SaveScreenPng(name.c_str())) << name;
    }
}

// ---- Texts -------------------------------------------------------------------------------------------

TEST_F(FathomFinaleTest, EveryLineFitsTheBubble) {
    ApplyLibrarySettings();
    DrawnLines seen;
    for (const Scene& s : Scenes()) {
        auto ev = Make(s);
        EventDriver(world).Run(*ev, DecideEvery(7), 3000, [&seen](int, int) {
            seen.Collect();
            return false;
        });
    }
    // Every line of the pages, each once (a pair's shared pages once for both).
    std::set<std::string> lines;
    for (const DeepPageTable& t : FinalePageTables())
        for (const TalkPage& page : t.pages)
            for (const char* line : page.lines)
                if (line != nullptr && line[0] != '\0') lines.insert(line);
    EXPECT_EQ(lines.size(), 69u);
    EXPECT_EQ(seen.ExpectEachFits(*world.system), 69);
}

}  // namespace
