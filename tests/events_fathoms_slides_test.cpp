// The slide tiles of the Glass Tides and the Lower Tides (fathoms 28 and 29): where each stands, the
// slide's frames (the white veil, the move under it, the view at the new cell), the landing one
// cell on through any wall, and on foot through the floor's loop: no chaining, a tile slides again
// on every visit, a turn pressed as the tile fires, and the one of two tiles on a cell that answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "dungeon/dungeon_texts.h"
#include "events/content/fathoms26_30.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_scene.h"
#include "events/frame/event_templates.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/floor_loop.h"
#include "support/replay_tempdir.h"
#include "support/road_steer.h"
#include "support/town_fixture.h"
#include "support/world_walk.h"

namespace {

struct Tile {
    int id, floor, x, y;
};
// clang-format off
constexpr Tile kTiles[] = {
    {2803, 28, 6, 14}, {2804, 28, 6, 16}, {2805, 28, 9, 16}, {2806, 28, 11, 35}, {2807, 28, 10, 40},
    {2808, 28, 14, 20}, {2809, 28, 14, 23}, {2810, 28, 14, 33}, {2811, 28, 14, 35}, {2812, 28, 16, 38},
    {2813, 28, 23, 12}, {2814, 28, 23, 14}, {2815, 28, 23, 20}, {2816, 28, 23, 23}, {2817, 28, 23, 31},
    {2818, 28, 25, 12}, {2819, 28, 25, 14}, {2820, 28, 25, 20}, {2821, 28, 25, 23}, {2822, 28, 25, 31},
    {2823, 28, 25, 31}, {2824, 28, 25, 33}, {2825, 28, 25, 38}, {2826, 28, 27, 12}, {2827, 28, 27, 23},
    {2828, 28, 27, 29}, {2829, 28, 29, 12}, {2830, 28, 29, 17}, {2831, 28, 31, 17}, {2832, 28, 31, 27},
    {2833, 28, 35, 9}, {2834, 28, 35, 17}, {2835, 28, 37, 17}, {2836, 28, 37, 20}, {2837, 28, 37, 22},
    {2838, 28, 37, 24}, {2839, 28, 37, 27}, {2840, 28, 37, 33}, {2841, 28, 39, 17}, {2842, 28, 39, 20},
    {2843, 28, 39, 22}, {2844, 28, 39, 24}, {2845, 28, 39, 27}, {2846, 28, 41, 40}, {2847, 28, 41, 42},
    {2848, 28, 43, 27}, {2917, 29, 12, 34}, {2918, 29, 16, 14}, {2919, 29, 16, 18}, {2920, 29, 16, 22},
    {2921, 29, 16, 26}, {2922, 29, 16, 30}, {2923, 29, 16, 34}, {2924, 29, 20, 18}, {2925, 29, 20, 30},
    {2926, 29, 24, 26}, {2927, 29, 24, 30}, {2928, 29, 28, 14}, {2929, 29, 28, 18}, {2930, 29, 28, 30},
    {2931, 29, 32, 14}, {2932, 29, 32, 18}, {2933, 29, 32, 26}, {2934, 29, 32, 34}, {2935, 29, 36, 18},
    {2936, 29, 36, 26}, {2937, 29, 36, 30},
};
// clang-format on

const Tile& TileOf(int id) {
    return *std::find_if(std::begin(kTiles), std::end(kTiles), [id](const Tile& t) { return t.id == id; });
}

bool SameCall(const RecordedCall& a, const RecordedCall& b) {
    return a.op == b.op && a.args == b.args && a.text == b.text;
}
// True when the calls recorded this frame begin with `prefix`.
bool FrameBeginsWith(const std::vector<RecordedCall>& prefix) {
    const std::vector<RecordedCall>& calls = GetRecordedCalls();
    return calls.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), calls.begin(), SameCall);
}

class FathomSlidesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        OpenField(world);
        for (const Tile& t : kTiles) States()[t.id] = EventState::armed;
    }
    void TearDown() override { ClearRecordedCalls(); }

    // The party idle on (x, y), facing `facing`, its cell searched already.
    void StandOn(int floor, int x, int y, int facing) {
        StandIdleOn(world, floor, x, y);
        world.dungeon->facing = facing;
    }
    // The tile's event made with the party on its cell, facing the way it walked on.
    std::unique_ptr<CEvent> Make(const Tile& t, int facing) {
        StandOn(t.floor, t.x, t.y, facing);
        return MakeEventOn(world, t.floor, t.id, t.x, t.y);
    }
    int Frame(CEvent& ev) {
        ClearRecordedCalls();
        world.Release();
        return ev.Update();
    }
    // The dungeon behind the event as it stands now, recorded alone.
    std::vector<RecordedCall> Backdrop(CEvent& ev) {
        ClearRecordedCalls();
        scene::DungeonBackdrop(ev);
        std::vector<RecordedCall> calls = GetRecordedCalls();
        ClearRecordedCalls();
        return calls;
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("EVENT_SHOTS_DIR"))
            SaveScreenPng((std::string(dir) + "/" + name).c_str());
    }
    std::int32_t* States() { return world.events->eventState; }
    TownWorld world;
};

// ---- Where they stand -----------------------------------------------------------------------------

TEST_F(FathomSlidesTest, EveryTileStandsOnItsCellAndPlaysTheSlide) {
    EXPECT_EQ(kSlideRows26[2].slides.size() + kSlideRows26[3].slides.size(), std::size(kTiles));
    EXPECT_EQ(std::size(kTiles), 46u + 21u);
    for (const Tile& t : kTiles) {
        SCOPED_TRACE(t.id);
        const EventCatalogueEntry* e = FindEventEntry(t.id);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->pos, EventPosCode(t.floor, t.x, t.y));
        EXPECT_EQ(e->dest, -1) << "a slide leads one cell on, wherever the party faces";
        EXPECT_EQ(CountFloorRows(t.floor, t.id), 1);
        auto ev = Make(t, Direction::south);
        ASSERT_NE(dynamic_cast<CSlideEvent*>(ev.get()), nullptr);
        EXPECT_EQ(ev->lastGraph, 0);
        EXPECT_EQ(ev->lastSound, -1);
        // Six cells from every edge: the landing and the cells it observes stay on the floor.
        EXPECT_TRUE(t.x >= 6 && t.x <= 43 && t.y >= 6 && t.y <= 43);
        // Nothing stands beside a tile, so no slide lands on another event.
        for (const EventCatalogueEntry& other : EventCatalogue()) {
            const bool beside =
                EventPosFloor(other.pos) == t.floor &&
                std::abs(EventPosX(other.pos) - t.x) + std::abs(EventPosY(other.pos) - t.y) == 1;
            EXPECT_FALSE(beside) << other.id;
        }
    }
    EXPECT_EQ(FindEventEntry(2822)->pos, FindEventEntry(2823)->pos);
}

// ---- One slide, frame by frame ------------------------------------------------------------------

// The veil rises 7 a tick to 280 and falls back; the screen is pure white on frames 37 to 44, the
// party moves on frame 41, and frame 81 ends the slide without the veil. The meter stands.
TEST_F(FathomSlidesTest, TheSlideRisesMovesAndFallsOverEightyOneFrames) {
    struct Key {
        int frame, step, tick, veil, dx;  // veil -1: none drawn
    };
    const Key keys[] = {
        {1, 0, 1, 7, 0},      {36, 0, 36, 252, 0},  {37, 0, 37, 259, 0},  {39, 0, 39, 273, 0},
        {40, 10, 40, 280, 0}, {41, 20, 40, 280, 1}, {42, 20, 39, 273, 1}, {44, 20, 37, 259, 1},
        {45, 20, 36, 252, 1}, {80, 20, 1, 7, 1},    {81, 20, 0, -1, 1},
    };
    for (int id : {2803, 2937}) {
        const Tile& t = TileOf(id);
        SCOPED_TRACE(id);
        world.dungeon->EnterFloor(t.floor);  // the floor's pictures, for the shots
        OpenField(world);
        world.dungeon->encounterMeter = 42.5f;
        auto ev = Make(t, Direction::east);
        const std::string meter = "42.5\xEF\xBC\x85";
        int white = 0;
        const Key* key = keys;
        for (int f = 1; f <= 81; ++f) {
            ASSERT_EQ(Frame(*ev), f == 81 ? 1 : 0) << f;
            const std::vector<int> veil = AddStrengths();
            white += !veil.empty() && veil.back() >= 255;
            EXPECT_EQ(TextDrawnAt(74, 360), meter) << f;
            // The footer stands on every frame, the last one too, so the dungeon takes the screen
            // back without a blink.
            EXPECT_EQ(CaptionDrawnX(), 400) << f;
            EXPECT_EQ(TextDrawnAt(400, 31), FloorCaptionText(t.floor));
            EXPECT_EQ(TextDrawnAt(512, 14), std::to_string(t.floor) + "F");
            if (id == 2803 && (f == 20 || f == 41 || f == 62))
                Shot("slide_2803_frame" + std::to_string(f) + ".png");
            if (f != key->frame) continue;
            EXPECT_EQ(ev->step, key->step) << f;
            EXPECT_EQ(ev->tick, key->tick) << f;
            EXPECT_EQ(veil, key->veil < 0 ? std::vector<int>{} : std::vector<int>{key->veil}) << f;
            EXPECT_EQ(world.dungeon->x, t.x + key->dx) << f;
            EXPECT_EQ(world.dungeon->y, t.y) << f;
            ++key;
        }
        EXPECT_EQ(key, std::end(keys));
        EXPECT_EQ(white, 8) << "frames 37 to 44";
        EXPECT_EQ(world.dungeon->encounterMeter, 42.5f);
        EXPECT_EQ(States()[id], EventState::armed);
    }
}

// The body of frame 41 is drawn before the move, so it still shows the old cell; frame 42 shows
// the new one.
TEST_F(FathomSlidesTest, TheMoveFrameShowsTheOldCellAndTheNextOneTheNew) {
    const Tile& t = TileOf(2836);
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x) world.dungeon->observedMap[y][x] = 1;
    auto ev = Make(t, Direction::south);
    for (int f = 1; f <= 40; ++f) ASSERT_EQ(Frame(*ev), 0);
    const std::vector<RecordedCall> oldView = Backdrop(*ev);
    ASSERT_EQ(Frame(*ev), 0);  // 41: the move
    EXPECT_TRUE(FrameBeginsWith(oldView));
    EXPECT_EQ(world.dungeon->y, t.y + 1);
    const std::vector<RecordedCall> newView = Backdrop(*ev);
    EXPECT_FALSE(std::equal(oldView.begin(), oldView.end(), newView.begin(), newView.end(), SameCall));
    ASSERT_EQ(Frame(*ev), 0);  // 42
    EXPECT_TRUE(FrameBeginsWith(newView));
}

// ---- The landing -----------------------------------------------------------------------------------

// One cell on along the facing, a wall on that side or not; the facing, the meter, the latch and
// the tile's state stay as they were, and the dungeon is idle again once the event is gone.
TEST_F(FathomSlidesTest, TheSlideLandsOneCellOnThroughAnyWall) {
    struct Case {
        int facing, dx, dy;
    };
    const Case cases[] = {{Direction::west, -1, 0},
                          {Direction::south, 0, 1},
                          {Direction::east, 1, 0},
                          {Direction::north, 0, -1}};
    for (const Case& c : cases) {
        for (bool walled : {false, true}) {
            SCOPED_TRACE(c.facing * 10 + walled);
            const Tile& t = TileOf(2926);
            OpenField(world);
            if (walled) BuildWall(world, t.x, t.y, c.facing);
            world.dungeon->encounterMeter = 12.5f;
            world.dungeon->observedMap[t.y + c.dy][t.x + c.dx] = 0;
            auto ev = Make(t, c.facing);
            int frames = 1;
            while (Frame(*ev) == 0 && frames < 200) ++frames;
            EXPECT_EQ(frames, 81);
            EXPECT_EQ(world.dungeon->x, t.x + c.dx);
            EXPECT_EQ(world.dungeon->y, t.y + c.dy);
            EXPECT_EQ(world.dungeon->observedMap[t.y + c.dy][t.x + c.dx], 1);
            EXPECT_EQ(world.dungeon->facing, c.facing);
            EXPECT_EQ(world.dungeon->encounterMeter, 12.5f);
            EXPECT_EQ(world.dungeon->eventChecked, 1) << "the landing waits for a step";
            EXPECT_EQ(world.events->running, 0);
            EXPECT_EQ(world.dungeon->active, 1);
            EXPECT_EQ(States()[t.id], EventState::armed);
            world.dungeon->state = DungeonState::stepping;
            world.dungeon->stepFrame = 5;
            ev.reset();
            EXPECT_EQ(world.dungeon->state, DungeonState::idle);
            EXPECT_EQ(world.dungeon->stepFrame, 0);
        }
    }
}

// ---- On foot ---------------------------------------------------------------------------------------

// East over 2835 and 2841, then back west over both: every visit slides the party one more cell,
// and standing on a landing starts nothing.
TEST_F(FathomSlidesTest, OnFootEveryVisitSlidesAndNoLandingFires) {
    struct Leg {
        int button, tile, x;
    };
    const Leg legs[] = {
        {kButtonRight, 2835, 38}, {kButtonRight, 2841, 40}, {kButtonLeft, 2841, 38}, {kButtonLeft, 2835, 36}};
    StandOn(28, 36, 17, Direction::east);
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.x);
        ASSERT_EQ(WalkUntilEvent(world, leg.button, 40), leg.tile);
        EXPECT_EQ(FinishEvent(world, 200), 81);
        EXPECT_EQ(world.dungeon->x, leg.x);
        EXPECT_EQ(world.dungeon->y, 17);
        for (int f = 0; f < 30; ++f) LoopFrame(world, 0);
        EXPECT_EQ(world.events->currentEvent, nullptr);
        EXPECT_EQ(world.dungeon->x, leg.x);
    }
    EXPECT_EQ(States()[2835], EventState::armed);
    EXPECT_EQ(States()[2841], EventState::armed);
}

// The slide reads the facing as it moves: a direction pressed on the frame the tile fired turns the
// party where that side is open, and the slide goes that way.
TEST_F(FathomSlidesTest, ATurnPressedAsTheTileFiresSetsTheWay) {
    struct Case {
        int turn;
        bool eastWall;
        int x, y, facing;
    };
    const Case cases[] = {
        {0, false, 37, 21, Direction::south},
        {kButtonRight, false, 38, 20, Direction::east},
        {kButtonRight, true, 37, 21, Direction::south},
        {kButtonUp, false, 37, 19, Direction::north},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn * 10 + c.eastWall);
        OpenField(world);
        if (c.eastWall) BuildWall(world, 37, 20, Direction::east);
        StandOn(28, 37, 19, Direction::south);
        ASSERT_EQ(WalkUntilEvent(world, kButtonDown, 40, c.turn), 2836);
        EXPECT_EQ(FinishEvent(world, 200), 81);
        EXPECT_EQ(world.dungeon->x, c.x);
        EXPECT_EQ(world.dungeon->y, c.y);
        EXPECT_EQ(world.dungeon->facing, c.facing);
        EXPECT_EQ(world.dungeon->state, DungeonState::idle);
    }
}

// Two tiles share (25, 31) of fathom 28: the lower id answers while it is armed, and nothing but a
// state written by hand would let the other one run.
TEST_F(FathomSlidesTest, OnTheSharedCellTheLowerIdAnswers) {
    struct Case {
        int state2822, runs;
    };
    for (const Case& c : {Case{EventState::armed, 2822}, Case{EventState::off, 2823}}) {
        SCOPED_TRACE(c.runs);
        States()[2822] = c.state2822;
        EXPECT_EQ(world.events->FindDungeonEvent(28, 25, 31), c.runs);
        StandOn(28, 25, 30, Direction::south);
        ASSERT_EQ(WalkUntilEvent(world, kButtonDown, 40), c.runs);
        EXPECT_EQ(FinishEvent(world, 200), 81);
        EXPECT_EQ(world.dungeon->y, 32) << "one slide, not two";
        EXPECT_EQ(States()[2823], EventState::armed);
    }
}

// ---- Through the game ------------------------------------------------------------------------------

// From the Well Gate to the Lower Tides' start point, the party walks (through the floor's warps)
// beside the first tile it can reach and steps onto it: the slide runs its 81 frames and leaves the party one cell beyond, facing
// the way it stepped. With EVENT_SHOTS_DIR set the run is played again and its key frames saved there.
TEST(FathomSlidesReplay, AStepOntoATileOfTheLowerTidesCarriesThePartyOn) {
    ScopedGameDir scratch("slides_replay");
    ReplayOptions options;
    options.seed = 7;
    options.dir = scratch.path() + "/game";
    std::vector<std::pair<int, int>> states = {{0, 2},   {6, 2},    {115, 2},  {116, 2},
                                               {129, 2}, {2915, 2}, {2916, 1}, {2900, 2}};
    for (const Tile& t : kTiles) {
        if (t.floor == 29) states.push_back({t.id, 1});
    }
    for (int id = 2903; id <= 2914; ++id) states.push_back({id, 1});  // the warps, as 2100 leaves them
    int armed[100] = {};
    for (const auto& [id, state] : states)
        if (id / 100 == 29) armed[id % 100] = state;
    ASSERT_TRUE(SetStates(options.dir, states));
    std::string error;
    ASSERT_TRUE(ParseReplayScript(GateScript(2), options.input, error)) << error;
    options.frames = 6000;
    CDungeon floor29;
    ASSERT_TRUE(LoadGeneratedWallMap(floor29, 29));

    // The first tile with an open side the party can walk up to from the start point.
    constexpr int kDx[4] = {-1, 0, 1, 0};
    constexpr int kDy[4] = {0, 1, 0, -1};
    constexpr int kPads[4] = {kPadLeft, kPadDown, kPadRight, kPadUp};  // by Direction
    const WalkCell start{28, 4};
    const Tile* tile = nullptr;
    int facing = -1;
    for (const Tile& t : kTiles) {
        for (int d = 0; d < 4 && tile == nullptr && t.floor == 29; ++d) {
            const WalkCell beside{t.x - kDx[d], t.y - kDy[d]};
            const bool reached = beside == start || !FindWarpRoute(floor29, 29, start, beside, armed).empty();
            if (reached && FindWalk(floor29, 29, beside, {t.x, t.y}).size() == 1) {
                tile = &t;
                facing = d;
            }
        }
    }
    ASSERT_NE(tile, nullptr) << "no tile of the Lower Tides can be walked onto from the start point";
    const WalkCell beside{tile->x - kDx[facing], tile->y - kDy[facing]};

    struct Seen {
        int64_t start = -1, end = -1;
        int endX = 0, endY = 0, endFacing = -1;
        bool stepped = false;
        int64_t lastPress = 0;
        std::vector<std::pair<int64_t, std::string>> shots;
    } seen;
    options.steer = [&](int64_t frame, const GameSession& s, int& pad) {
        pad = 0;
        s.dungeon->encounterMeter = 0.0f;
        const bool running = s.eventList->running && s.eventList->currentEvent != nullptr;
        const CEvent* ev = running ? s.eventList->currentEvent.get() : nullptr;
        if (ev != nullptr && ev->id == tile->id) {
            if (seen.start < 0) seen.start = frame;
            if (ev->step == 0 && ev->tick == 20) seen.shots.push_back({frame, "slides_rising.png"});
            if (ev->step == 10) seen.shots.push_back({frame, "slides_white.png"});
            if (ev->step == 20 && ev->tick == 20) seen.shots.push_back({frame, "slides_falling.png"});
            return true;
        }
        if (seen.start >= 0) {
            if (seen.end < 0) {
                seen.end = frame;
                seen.endX = s.dungeon->x;
                seen.endY = s.dungeon->y;
                seen.endFacing = s.dungeon->facing;
                seen.shots.push_back({frame + 10, "slides_landed.png"});
            }
            return frame - seen.end < 30;
        }
        // Once the step onto the tile is taken nothing more is pressed: a direction on the frame the
        // tile fires would turn the party, and the slide with it.
        if (running || !s.dungeon->active || s.dungeon->floor != 29 || seen.stepped) return true;
        const WalkCell here{s.dungeon->x, s.dungeon->y};
        if (here == beside) {
            const bool idle = s.dungeon->state == DungeonState::idle && s.dungeon->eventChecked == 1;
            if (idle) {
                pad = kPads[facing];
                seen.stepped = true;
            }
            return true;
        }
        // On the way there, the floor's warps are taken and its tiles kept off.
        if (s.dungeon->state != DungeonState::idle || s.dungeon->eventChecked == 0 || frame - seen.lastPress < 12)
            return true;
        const std::vector<int> walk = FindWarpRoute(floor29, 29, here, beside, armed);
        if (!walk.empty()) {
            pad = kPads[walk.front()];
            seen.lastPress = frame;
        }
        return true;
    };
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_GE(seen.start, 0) << result.stateJson;
    EXPECT_EQ(seen.end - seen.start, 81);
    EXPECT_EQ(seen.endX, tile->x + kDx[facing]);
    EXPECT_EQ(seen.endY, tile->y + kDy[facing]);
    EXPECT_EQ(seen.endFacing, facing);

    EXPECT_TRUE(ReplayForShots(options, states, seen.shots, [&] { seen = Seen{}; }));
}

}  // namespace
