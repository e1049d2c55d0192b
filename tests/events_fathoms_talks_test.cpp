// The dialogues and fixed battles of fathoms 21 to 25: the portraits each scene loads, every page as
// the player sees it (read off the drawing: who stands where, who speaks, how many lines, whether
// the portraits slide in), Sorrel's trail-mark count at each count, the exact states each dialogue
// writes, the hand-over to each fixed battle frame by frame, the lost battle, and the texts' fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/content/fathoms21_25.h"
#include "events/content/talks_21_25.h"
#include "events/frame/event.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_list.h"
#include "platform/platform.h"
#include "platform/sound_codec.h"
#include "support/event_driver.h"
#include "support/road_steer.h"
#include "support/talk_scene.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

// ---- The scenes' tables, as the player must see them -------------------------------------------

constexpr int L = kSpeakLeft;
constexpr int R = kSpeakRight;

// clang-format off
const std::vector<PageKey> kRootDoor = {
    {100, 1, 0, L, 1}, {110, 1, 2, R, 2}, {120, 3, 2, L, 4}, {130, 3, 4, R, 4}, {140, 1, 4, L, 3},
    {150, 1, 4, R, 4}, {160, 1, 4, L, 1}, {170, 1, 2, R, 1}, {180, 3, 2, L, 3}, {190, 3, 4, R, 2},
    {200, 3, 4, L, 2}, {210, 3, 2, R, 3}};
const std::vector<PageKey> kTrailOpening = {
    {0, 3, 0, L, 1}, {10, 3, 1, R, 2}, {20, 3, 1, L, 2}, {30, 3, 2, R, 2}, {40, 3, 2, L, 3}};
const std::vector<PageKey> kTrailAllSeen = {{100, 3, 1, R, 2}, {110, 3, 1, L, 4}, {120, 3, 2, R, 2}};
const std::vector<PageKey> kTrailMore = {{300, 3, 1, R, 1}, {310, 3, 1, L, 1}, {320, 3, 2, R, 2}};
const std::vector<PageKey> kListeningRoot = {
    {0, 2, 0, L, 2}, {10, 2, 1, R, 2}, {20, 2, 1, L, 2}, {30, 2, 1, R, 2}, {40, 2, 1, L, 3},
    {50, 2, 1, L, 3, false}, {60, 2, 1, R, 2}, {70, 2, 1, L, 2}};
const std::vector<PageKey> kSluice = {
    {0, 1, 0, L, 1}, {10, 1, 2, R, 2}, {20, 1, 2, L, 3}, {30, 1, 2, R, 2}, {40, 1, 2, L, 2},
    {50, 1, 2, R, 2}, {60, 1, 2, L, 2}, {70, 1, 2, R, 3}, {80, 1, 2, L, 3}, {90, 1, 2, R, 2},
    {100, 1, 2, R, 4, false}};
const std::vector<PageKey> kSentinel = {
    {0, 1, 0, L, 2}, {10, 1, 3, R, 2}, {20, 2, 3, L, 2}, {50, 2, 0, L, 2}, {60, 2, 3, R, 2},
    {70, 1, 3, L, 1}, {80, 1, 3, R, 3}};
std::vector<PageKey> SealPages(int afterLines) {
    return {{0, 1, 0, L, 1}, {10, 1, 2, R, 2}, {20, 1, 2, L, 3}, {30, 1, 2, L, 4, false},
            {90, 2, 0, L, afterLines}, {100, 2, 1, R, 2}};
}
// clang-format on

std::vector<PageKey> Joined(std::vector<PageKey> a, const std::vector<PageKey>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Scene {
    int id;
    int floor;
    int x;
    int y;
    int symbol;
    std::vector<int> roster;  // the portraits of slots 1, 2, ...
    std::vector<PageKey> pages;
};

const std::vector<int> kFightRoster = {0, 1, 4};
const std::vector<int> kPairRoster = {0, 1};
const std::vector<int> kTrailRoster = {0, 1, 35};

// Every scene with its cell, its map symbol, its portraits and the pages of one play (the trail marks
// met first, so they end with the pages of marks still to find).
const std::vector<Scene>& Scenes() {
    static const std::vector<Scene> scenes = {
        {2105, 21, 24, 14, 6, {0, 1, 4, 18}, kRootDoor},
        {2109, 21, 16, 20, 1, kTrailRoster, Joined(kTrailOpening, kTrailMore)},
        {2205, 22, 8, 33, 1, kTrailRoster, Joined(kTrailOpening, kTrailMore)},
        {2305, 23, 42, 20, 1, kTrailRoster, Joined(kTrailOpening, kTrailMore)},
        {2405, 24, 46, 33, 1, kTrailRoster, Joined(kTrailOpening, kTrailMore)},
        {2110, 21, 16, 24, 1, kPairRoster, kListeningRoot},
        {2207, 22, 32, 33, 1, kPairRoster, kListeningRoot},
        {2306, 23, 42, 34, 1, kPairRoster, kListeningRoot},
        {2423, 24, 24, 25, 1, kPairRoster, kSluice},
        {2111, 21, 25, 21, 4, kFightRoster, kSentinel},
        {2209, 22, 4, 48, 4, kFightRoster, kSentinel},
        {2406, 24, 8, 39, 4, kFightRoster, kSentinel},
        {2505, 25, 28, 4, 4, kFightRoster, kSentinel},
        {2126, 21, 20, 3, 4, kFightRoster, SealPages(2)},
        {2127, 21, 21, 4, 4, kFightRoster, SealPages(3)},
        {2128, 21, 27, 4, 4, kFightRoster, SealPages(2)},
        {2129, 21, 28, 3, 4, kFightRoster, SealPages(3)},
    };
    return scenes;
}

// The fixed battles: the battle id, the page that hands over, the wait, the wait after a win and the
// first page after it.
struct Fight {
    int id;
    int battle;
    int page;
    int wait;
    int after;
    int resume;
};
const Fight kFights[] = {
    {2111, 69, 20, 30, 40, 50}, {2209, 70, 20, 30, 40, 50}, {2406, 71, 20, 30, 40, 50},
    {2505, 73, 20, 30, 40, 50}, {2126, 80, 30, 70, 80, 90}, {2127, 81, 30, 70, 80, 90},
    {2128, 82, 30, 70, 80, 90}, {2129, 83, 30, 70, 80, 90},
};

class FathomTalksTest : public TalkSceneTest {
  protected:
    std::unique_ptr<CEvent> Make(const Scene& s) {
        world.events->eventState[s.id] = EventState::armed;
        return MakeEventOn(world, s.floor, s.id, s.x, s.y);
    }
    int State(int id) const { return world.events->eventState[id]; }
};

// ---- Where they stand and what they load ---------------------------------------------------------

TEST_F(FathomTalksTest, EachSceneStandsOnItsCellWithItsSymbolAndLoadsItsPortraitsInOrder) {
    for (const Scene& s : Scenes()) {
        SCOPED_TRACE(s.id);
        const EventCatalogueEntry* entry = FindEventEntry(s.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->pos, s.floor * 10000 + s.x * 100 + s.y);
        EXPECT_EQ(entry->symbol, s.symbol);
        ClearRecordedCalls();
        auto ev = Make(s);
        ASSERT_NE(ev, nullptr);
        EXPECT_EQ(ev->lastGraph, static_cast<int>(s.roster.size()));
        ASSERT_NO_FATAL_FAILURE(ExpectStandPortraits(*ev, LoadedByHandle(), s.roster));
    }
}

// ---- Every page, as the player sees it -----------------------------------------------------------

TEST_F(FathomTalksTest, EveryPageShowsItsSpeakersItsLinesAndSlidesInUnlessItCarriesOn) {
    for (const Scene& s : Scenes()) {
        SCOPED_TRACE(s.id);
        // Each trail mark is met first: the pages of marks still to find.
        for (int id : kTrailMarkCount.ids) world.events->eventState[id] = EventState::off;
        auto ev = Make(s);
        ASSERT_NE(ev, nullptr);
        ASSERT_NO_FATAL_FAILURE(ExpectPagesAsKeyed(*ev, Play(*ev), s.pages));
    }
}

TEST_F(FathomTalksTest, TheRootDoorShowsOnlyTheDungeonOnItsFirstFrame) {
    auto ev = Make(Scenes()[0]);
    EXPECT_EQ(Frame(*ev, true), 0);
    EXPECT_EQ(ReadTalkFrame(*ev, *world.system).side, -1);
    EXPECT_EQ(ev->step, 100);
    EXPECT_EQ(ev->tick, 0);
    EXPECT_EQ(Frame(*ev, false), 0);
    EXPECT_EQ(ev->tick, 1);
    EXPECT_EQ(ReadTalkFrame(*ev, *world.system).side, L);
}

// ---- Sorrel's trail marks --------------------------------------------------------------------------

TEST_F(FathomTalksTest, TheTrailMarkCountsTheMarksSeenAndTheLastOneOpensTheDoor) {
    const int marks[] = {2109, 2205, 2305, 2405};
    struct Case {
        int running;            // index into marks
        std::vector<int> done;  // indices already done
        int otherState;         // what the rest hold
        int count;
    };
    const Case cases[] = {
        {0, {}, EventState::off, 1},          {2, {}, EventState::armed, 1},
        {1, {3}, EventState::armed, 2},       {3, {0, 2}, EventState::off, 3},
        {0, {1, 2, 3}, EventState::armed, 4}, {3, {0, 1, 2}, EventState::off, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mark " << marks[c.running] << ", count " << c.count);
        for (int k = 0; k < 4; ++k) world.events->eventState[marks[k]] = c.otherState;
        for (int k : c.done) world.events->eventState[marks[k]] = EventState::done;
        const Scene& s = Scenes()[1 + c.running];
        auto ev = Make(s);
        std::string countLine;
        int shownCount = -1;
        std::vector<int> pages;
        int lastStep = -1;
        for (int f = 0; f < 200; ++f) {
            const bool first = ev->step != lastStep;
            lastStep = ev->step;
            if (first) pages.push_back(ev->step);
            const int ended = Frame(*ev, !first);
            if (lastStep == 40) {
                shownCount = world.system->work[kWorkSeenCount];
                for (const auto& [y, text] : ReadTalkFrame(*ev, *world.system).texts)
                    if (y == 264) countLine = text;
            }
            if (ended == 1) break;
        }
        char want[64];
        std::snprintf(want, sizeof want, "%s%d%s", kTrailMarkCount.before, c.count, kTrailMarkCount.after);
        EXPECT_EQ(shownCount, c.count);
        EXPECT_EQ(countLine, want);
        const std::vector<int> ending =
            c.count == 4 ? std::vector<int>{100, 110, 120} : std::vector<int>{300, 310, 320};
        EXPECT_EQ(std::vector<int>(pages.end() - 3, pages.end()), ending);
        EXPECT_EQ(State(s.id), EventState::done);
        EXPECT_EQ(world.system->work[kWorkSeenCount], 0);
        for (int k = 0; k < 4; ++k) {
            if (k == c.running) continue;
            const bool wasDone = std::find(c.done.begin(), c.done.end(), k) != c.done.end();
            EXPECT_EQ(State(marks[k]), wasDone ? EventState::done : c.otherState) << marks[k];
        }
    }
}

// ---- What each dialogue writes ---------------------------------------------------------------------

TEST_F(FathomTalksTest, EachDialogueWritesExactlyItsStatesAndCancelChangesNothing) {
    struct Case {
        int scene;  // index into Scenes()
        std::map<int, int> writes;
    };
    const Case cases[] = {
        {0, {{2105, 2}, {2106, 1}, {2107, 1}, {2108, 1}}},
        {1, {{2109, 2}}},
        {2, {{2205, 2}}},
        {3, {{2305, 2}}},
        {4, {{2405, 2}}},
        {5, {{2110, 2}}},
        {6, {{2207, 2}}},
        {7, {{2306, 2}}},
        {8, {{2423, 2}}},
    };
    for (const Case& c : cases) {
        const Scene& s = Scenes()[c.scene];
        SCOPED_TRACE(s.id);
        // Neighbours in all three states: only the listed ids may change, whatever they held.
        for (int id = 2100; id < 2500; ++id) world.events->eventState[id] = id % 3;
        world.events->eventState[2106] = EventState::done;
        world.dungeon->eventChecked = 1;
        auto ev = Make(s);
        std::vector<std::int32_t> before(std::begin(world.events->eventState),
                                         std::end(world.events->eventState));
        // Cancel on every other frame, decide on every fourth: only decide turns a page.
        const int end =
            EventDriver(world, false)
                .Run(
                    *ev, [](int f) { return f % 4 == 0   ? kButtonDecide
                                            : f % 2 == 0 ? kButtonCancel
                                                         : 0; },
                    2000);
        ASSERT_GT(end, 0);
        EXPECT_EQ(end, 4 * static_cast<int>(s.pages.size())) << "one page per decide";
        for (int id = 0; id < kEventCount; ++id) {
            const auto w = c.writes.find(id);
            EXPECT_EQ(world.events->eventState[id], w != c.writes.end() ? w->second : before[id]) << id;
        }
        EXPECT_EQ(world.events->running, 0);
        EXPECT_EQ(world.dungeon->active, 1);
        EXPECT_EQ(world.dungeon->state, DungeonState::idle) << "a talk leaves no party-leave check";
        EXPECT_EQ(world.dungeon->eventChecked, 1) << "the cell is not searched again at once";
    }
}

// ---- The hand-over to a fixed battle ----------------------------------------------------------------

// For each battle, both music sets and a decide before or after the slide-in: the frame of the press
// frees the last track, loads and starts the new one, stops the floor's, sets the battle and asks for
// the warp; the wait runs on from the page's tick to 60; a win brings the scene back 40 frames before
// its next page slides in; the end marks it done and leaves the dungeon its party-leave check.
TEST_F(FathomTalksTest, EachFixedBattleHandsOverFrameByFrameAndFinishesAfterTheWin) {
    for (const Fight& fight : kFights) {
        for (int bgmSet : {0, 1}) {
            // A sentinel's battle page slides in and may be turned at once; a seal's carries on the page
            // before it and stands at rest from its first frame.
            const std::vector<int> pressTicks =
                fight.wait == 30 ? std::vector<int>{4, 1} : std::vector<int>{4};
            for (int pressTick : pressTicks) {
                SCOPED_TRACE(testing::Message()
                             << fight.id << " set " << bgmSet << " pressed at " << pressTick);
                const Scene& s = *std::find_if(Scenes().begin(), Scenes().end(),
                                               [&](const Scene& c) { return c.id == fight.id; });
                world.party->bgmSet = bgmSet;
                world.system->fadeMode = kFadeNone;
                world.system->fadeCounter = 0;
                world.dungeon->state = DungeonState::idle;
                world.battle->battleId = 0;
                world.battle->eventBgm = 777001;  // the last fixed battle's track
                auto ev = Make(s);
                for (int guard = 0; ev->step != fight.page && guard < 400; ++guard) Frame(*ev, ev->tick == 4);
                ASSERT_EQ(ev->step, fight.page);
                while (ev->tick + 1 < pressTick) Frame(*ev, false);

                ASSERT_EQ(Frame(*ev, true), 0);
                int loaded = 0;
                const std::vector<std::string> sound = SoundCallsOfFrame(loaded);
                const std::string track = bgmSet == 0 ? "bgm3/戦闘10.OGG" : kDeepArrangedBattleTrack;
                EXPECT_EQ(sound, (std::vector<std::string>{"release 777001", "load " + track,
                                                           "stop " + std::to_string(world.dungeon->floorBgm),
                                                           "play " + std::to_string(loaded) + " 3 1"}));
                EXPECT_EQ(world.battle->eventBgm, loaded);
                EXPECT_EQ(world.battle->battleId, fight.battle);
                EXPECT_EQ(world.system->fadeMode, kFadeWarp);
                EXPECT_EQ(world.system->fadeCounter, 1) << "the press frame's footer starts the warp";
                EXPECT_EQ(ev->step, fight.wait);
                EXPECT_EQ(ev->tick, pressTick) << "the wait counts on from the page's tick";

                int waited = 0;
                while (world.events->running == 1 && waited < 100) {
                    Frame(*ev, false);
                    ++waited;
                }
                EXPECT_EQ(waited, 60 - pressTick);
                EXPECT_EQ(world.system->fadeMode, kFadeWarp) << "the battle plays the rest of the warp";
                EXPECT_EQ(world.system->fadeCounter, 61 - pressTick);
                EXPECT_EQ(world.battle->active, 1);
                EXPECT_EQ(ev->step, fight.after);
                EXPECT_EQ(ev->tick, 0);

                WinBattle();
                for (int f = 1; f < 40; ++f) Frame(*ev, true);
                EXPECT_EQ(ev->step, fight.after) << "decide is not read while the fade-in plays";
                Frame(*ev, false);
                EXPECT_EQ(ev->step, fight.resume);
                EXPECT_EQ(ev->tick, 0);
                Frame(*ev, false);
                EXPECT_EQ(ev->tick, 1) << "the first page after the battle slides in";

                const int end = EventDriver(world, false).Run(*ev, DecideEvery(2), 400);
                ASSERT_GT(end, 0);
                EXPECT_EQ(State(fight.id), EventState::done);
                EXPECT_EQ(world.events->running, 0);
                EXPECT_EQ(world.dungeon->active, 1);
                EXPECT_EQ(world.dungeon->state, DungeonState::partyLeave);
                EXPECT_EQ(world.battle->battleId, fight.battle);
            }
        }
    }
}

// A lost battle: the battle throws the scene away without a state written by it; the states are the
// loaded slot's, and a scene still armed there plays again from its first page.
TEST_F(FathomTalksTest, ALostBattleDeletesTheSceneWithoutWritingItsState) {
    for (int id : {2111, 2505, 2126, 2129}) {
        SCOPED_TRACE(id);
        const Scene& s =
            *std::find_if(Scenes().begin(), Scenes().end(), [&](const Scene& c) { return c.id == id; });
        for (int k = 2100; k < 2600; ++k) world.events->eventState[k] = EventState::off;
        world.events->eventState[id] = EventState::armed;
        std::vector<std::int32_t> before(std::begin(world.events->eventState),
                                         std::end(world.events->eventState));
        ASSERT_NO_FATAL_FAILURE(LoseTheBattle(id, s.floor, s.x, s.y));
        EXPECT_TRUE(world.events->currentEvent == nullptr);
        EXPECT_EQ(world.dungeon->state, DungeonState::idle);
        EXPECT_TRUE(world.town->active);
        for (int k = 0; k < kEventCount; ++k) EXPECT_EQ(world.events->eventState[k], before[k]) << k;

        // The slot loaded holds the scene armed: the next stop on its cell starts it from the top.
        world.town->SetActive(0);
        auto again = MakeEventOn(world, s.floor, id, s.x, s.y);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(Frame(*again, false), 0);
        EXPECT_EQ(again->step, 0);
        EXPECT_EQ(again->tick, 1);
        EXPECT_EQ(ReadTalkFrame(*again, *world.system).leftHandle, again->graphs[1]);
    }
}

// ---- The arranged set's track of the deep's fixed battles --------------------------------------------

platform::SoundData DecodeTrack(const std::string& path) {
    std::ifstream in(std::filesystem::path(GAME_DATA_DIR) / std::filesystem::u8path(path), std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::SoundData sound;
    EXPECT_TRUE(platform::DecodeSound(bytes, false, sound)) << path;
    return sound;
}

TEST(FathomBattleTrack, IsABattleLoopOfItsOwnAtTheOtherTracksLevel) {
    const platform::SoundData deep = DecodeTrack(kDeepArrangedBattleTrack);
    const platform::SoundData guardian = DecodeTrack(kDeepGuardianTrack.defaultSet);
    ASSERT_GT(deep.rate, 0);
    const double seconds = static_cast<double>(deep.frames) / deep.rate;
    EXPECT_GE(seconds, 8.0) << "a loop of several bars";
    EXPECT_LE(seconds, 30.0);
    auto peak = [](const platform::SoundData& s) {
        int p = 0;
        for (int16_t v : s.pcm) p = std::max(p, std::abs(static_cast<int>(v)));
        return p;
    };
    // Normalised like every tune: loud, never clipped, as loud as the default set's track.
    EXPECT_GT(peak(deep), 20000);
    EXPECT_LT(peak(deep), 32000);
    EXPECT_NEAR(peak(deep), peak(guardian), 3000);
    EXPECT_NE(deep.frames, guardian.frames) << "not the default set's track again";
}

// ---- Pictures to look at ----------------------------------------------------------------------------

// With FATHOM_SHOTS_DIR set, a few pages are saved as the player sees them: the root door's hunter's
// sign, the trail mark's count, a sentinel's battle page and a seal's page after its battle.
TEST_F(FathomTalksTest, PagesToLookAt) {
    const char* dir = std::getenv("FATHOM_SHOTS_DIR");
    if (dir == nullptr) GTEST_SKIP() << "FATHOM_SHOTS_DIR not set";
    ApplyLibrarySettings();
    struct Shot {
        int scene;
        int step;
        const char* name;
    };
    const Shot shots[] = {{0, 130, "root_door_130.png"},
                          {4, 40, "trail_mark_40.png"},
                          {9, 20, "sentinel_2111_20.png"},
                          {16, 90, "seal_2129_90.png"}};
    for (const Shot& shot : shots) {
        for (int id : kTrailMarkCount.ids) world.events->eventState[id] = EventState::done;
        world.system->fadeMode = kFadeNone;
        const Scene& s = Scenes()[shot.scene];
        auto ev = Make(s);
        for (int f = 0; f < 600 && ev->step != shot.step; ++f) {
            if (world.battle->active != 0) WinBattle();
            Frame(*ev, ev->tick == 4);
        }
        for (int f = 0; f < 6; ++f) Frame(*ev, false);
        EXPECT_TRUE(SaveScreenPng((std::string(dir) + "/" + shot.name).c_str())) << shot.name;
    }
}

// ---- Texts -----------------------------------------------------------------------------------------

TEST_F(FathomTalksTest, EveryLineFitsTheBubble) {
    const int bubble = GraphWidth(world.system->speechBubbleImage);
    ASSERT_GT(bubble, 0);
    ApplyLibrarySettings();
    int checked = 0;
    auto check = [&](int id, const TalkPage& page, const char* line) {
        if (line == nullptr) return;
        ++checked;
        const int limit = (page.side == L ? 168 : 88) + bubble - 12;
        EXPECT_LE(scene::LineX(page.side) + InkRight(line), limit)
            << id << " step " << page.step << ": " << line;
    };
    for (const DeepPageTable& t : FathomTalkTables()) {
        for (const TalkPage& page : t.pages) {
            for (const char* line : page.lines) check(t.id, page, line);
        }
    }
    for (const char* line : kTrailMarkCount.page.lines) check(2109, kTrailMarkCount.page, line);
    char counted[64];
    std::snprintf(counted, sizeof counted, "%s%d%s", kTrailMarkCount.before, 4, kTrailMarkCount.after);
    check(2109, kTrailMarkCount.page, counted);
    EXPECT_GT(checked, 200);
}

}  // namespace
