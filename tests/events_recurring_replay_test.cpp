// End to end on fathom 9 through the real frame loop: from its first relay point the party walks
// onto the warp 921 and lands in the seal's pocket (24, 15); a step out and back takes the warp 922
// there to (24, 16); it walks on to the star gate 920 and, holding two stars, passes to (9, 0). The party is put on
// fathom 9 by a prepared state (the floor loaded, the warp and the gate armed, two stars held) instead of a
// whole playthrough. A button pressed on the very frame an event fires changes nothing of what the
// event does: a gate that refuses the party still puts it back where it stepped from, and a stairs
// still takes it down the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/kept_shots.h"
#include "support/replay_tempdir.h"
#include "support/road_steer.h"
#include "support/world_walk.h"
#include "town/menu.h"

namespace {

constexpr WalkCell kRelay{26, 12};  // beside the first relay point

// One leg of the run: walk to a cell; an event there (if any) leaves the party on arrival.
struct Leg {
    WalkCell to;
    WalkCell arrival;
};
constexpr Leg kLegs[] = {
    {{24, 16}, {24, 15}},  // warp 921 into the seal's pocket, arming 922
    {{23, 15}, {23, 15}},  // a step out of it ...
    {{24, 15}, {24, 16}},  // ... and back on: warp 922 out again
    {{31, 18}, {9, 0}},    // the star gate 920 lets two stars through
};
constexpr int kLegCount = 4;

// The frames on which each leg's event began and on which the party stood on its arrival.
struct Seen {
    int64_t onFloorNine = -1;
    int64_t start[kLegCount] = {-1, -1, -1, -1};
    int64_t arrived[kLegCount] = {-1, -1, -1, -1};
};

// Puts the party on fathom 9's relay cell with the warp and the gate armed and two stars held.
void PrepareFathomNine(const GameSession& s) {
    CDungeon& d = *s.dungeon;
    d.ReleaseFloor();
    d.floor = 9;
    d.EnterFloor(9);
    d.x = kRelay.first;
    d.y = kRelay.second;
    d.Observe(d.x, d.y);
    d.encounterGrowth = 0.0f;  // no random battle on the way: this run is about the events
    d.eventChecked = 1;
    for (int id : {921, 922, 920}) s.eventList->eventState[id] = EventState::armed;
    for (int& star : s.party->stars) star = 0;
    s.party->stars[0] = 1;
    s.party->stars[4] = 1;
}

ReplayResult RunFathomNine(const std::string& dir, Seen& seen,
                           const std::vector<std::pair<int64_t, std::string>>& shots) {
    static CDungeon map;
    ReplayOptions options;
    options.seed = 5;
    options.dir = dir;
    options.frames = 20000;
    options.shots = shots;
    std::string error;
    EXPECT_TRUE(ParseReplayScript(GateScript(1), options.input, error)) << error;
    EXPECT_TRUE(LoadGeneratedWallMap(map, 9));
    RouteWalker walker;
    int leg = -1;
    options.steer = [&](int64_t frame, const GameSession& s, int& pad) {
        CDungeon& d = *s.dungeon;
        if (leg < 0) {
            if (d.floor == 1 && d.active && d.state == 0 && !s.battle->active) {
                PrepareFathomNine(s);
                seen.onFloorNine = frame;
                leg = 0;
                walker.Plan(map, 9, kRelay, kLegs[0].to);
            } else if (frame % 8 == 0) {
                pad = kPadDecide;
            }
            return true;
        }
        if (leg >= kLegCount) return frame - seen.arrived[kLegCount - 1] < 30;
        if (!d.active) {  // an event runs: a warp needs nothing, the gate's notice wants decide
            if (seen.start[leg] < 0) seen.start[leg] = frame;
            if (frame - seen.start[leg] >= 24 && frame % 8 == 0) pad = kPadDecide;  // the notice shows first
            return true;
        }
        const WalkCell here{d.x, d.y};
        const bool moved = kLegs[leg].to == kLegs[leg].arrival || seen.start[leg] >= 0;
        if (here == kLegs[leg].arrival && moved && d.state == 0) {
            seen.arrived[leg] = frame;
            ++leg;
            if (leg < kLegCount) walker.Plan(map, 9, here, kLegs[leg].to);
            return true;
        }
        if (const int step = walker.Pad(frame, d); step != 0) pad = step;
        return true;
    };
    return RunReplay(options);
}

TEST(RecurringReplay, FathomNineWarpThenStarGate) {
    ScopedGameDir scratch("fathom9");
    const std::string dir = scratch.path() + "/game";
    ASSERT_TRUE(PrepareGameDirWithEventsDone(dir, {0, 6}));
    Seen seen;
    const ReplayResult first = RunFathomNine(dir, seen, {});
    ASSERT_TRUE(first.ok) << first.error;
    ASSERT_GE(seen.onFloorNine, 0);
    for (int k = 0; k < kLegCount; ++k)
        ASSERT_GE(seen.arrived[k], 0) << "leg " << k << ": " << first.stateJson;
    EXPECT_GE(seen.arrived[0] - seen.start[0], 80);  // the veil rises and falls: 81 frames
    EXPECT_GE(seen.arrived[2] - seen.start[2], 80);
    EXPECT_GE(seen.start[3], 0);  // the gate ran its notice and its veil
    EXPECT_NE(first.stateJson.find("\"floor\":9,\"x\":9,\"y\":0"), std::string::npos) << first.stateJson;
    EXPECT_NE(first.stateJson.find("\"922\":1"), std::string::npos);  // warps stay armed

    // The same run again (same seed, same input) with pictures: the veil at full white, the
    // arrival, the gate's notice and the far side of the gate.
    const std::vector<std::pair<int64_t, std::string>> shots = {
        {seen.start[0] + 30, ShotPath("event_shots/fathom9_warp_veil.png")},
        {seen.arrived[0] + 2, ShotPath("event_shots/fathom9_warp_arrival.png")},
        {seen.start[3] + 12, ShotPath("event_shots/fathom9_gate_notice.png")},
        {seen.arrived[3] + 2, ShotPath("event_shots/fathom9_gate_passed.png")},
    };
    ScopedGameDir again("fathom9b");
    const std::string dir2 = again.path() + "/game";
    ASSERT_TRUE(PrepareGameDirWithEventsDone(dir2, {0, 6}));
    Seen second;
    const ReplayResult replayed = RunFathomNine(dir2, second, shots);
    ASSERT_TRUE(replayed.ok) << replayed.error;
    EXPECT_EQ(second.arrived[3], seen.arrived[3]);
    for (const auto& shot : shots) EXPECT_TRUE(std::filesystem::exists(shot.second)) << shot.second;
}

// What a press on the frame an event fires leaves behind: where the party stood once the event was
// over, the fades the event ran (mode and counter, frame by frame) and whether the camp menu ever
// came up.
struct TriggerRun {
    int64_t fired = -1;
    int64_t over = -1;
    int floor = 0;
    WalkCell cell{-1, -1};
    bool menuOpened = false;
    std::vector<std::pair<int, int>> fades;
};

// From the relay cell the party walks onto `to` and, on the frame its event fires, presses
// `triggerPad` (0: nothing). During the event decide is pressed now and then (the gate's notice, the
// stairs' question).
TriggerRun RunTriggerFrame(const std::string& dir, WalkCell to, int stars, int triggerPad) {
    static CDungeon map;
    EXPECT_TRUE(LoadGeneratedWallMap(map, 9));
    ReplayOptions options;
    options.seed = 5;
    options.dir = dir;
    options.frames = 6000;
    std::string error;
    EXPECT_TRUE(ParseReplayScript(GateScript(1), options.input, error)) << error;
    TriggerRun run;
    RouteWalker walker;
    bool prepared = false;
    options.steer = [&](int64_t frame, const GameSession& s, int& pad) {
        CDungeon& d = *s.dungeon;
        if (s.menu->active) run.menuOpened = true;
        if (!prepared) {
            if (d.floor == 1 && d.active && d.state == 0 && !s.battle->active) {
                PrepareFathomNine(s);
                for (int& star : s.party->stars) star = 0;
                for (int k = 0; k < stars; ++k) s.party->stars[k] = 1;
                walker.Plan(map, 9, kRelay, to);
                prepared = true;
            } else if (frame % 8 == 0) {
                pad = kPadDecide;
            }
            return true;
        }
        if (run.over >= 0) return frame - run.over < 30;
        const WalkCell here{d.x, d.y};
        if (run.fired < 0 && d.active && here == to && d.state == 0 && d.eventChecked == 0) {
            run.fired = frame;  // the dungeon finds the cell's event on this frame
            pad = triggerPad;
            return true;
        }
        if (run.fired >= 0) {
            run.fades.emplace_back(s.system->fadeMode, s.system->fadeCounter);
            if (d.active && d.state == 0 && !s.eventList->running) {
                run.over = frame;
                run.floor = d.floor;
                run.cell = here;
            } else if (frame - run.fired >= 24 && frame % 8 == 0) {
                pad = kPadDecide;
            }
            return true;
        }
        if (const int step = walker.Pad(frame, d); step != 0) pad = step;
        return true;
    };
    const ReplayResult result = RunReplay(options);
    EXPECT_TRUE(result.ok) << result.error;
    return run;
}

TEST(RecurringReplay, APressOnTheFrameAnEventFiresChangesNothingOfWhatItDoes) {
    struct Case {
        const char* what;
        WalkCell to;     // the event's cell
        int stars;       // stars held
        int pad;         // pressed on the frame the event fires
        int floor;       // where the event leaves the party
        WalkCell cell;
    };
    // The gate 920 on (31, 18) is open to the south only; holding no stars the party is put back on
    // (31, 19), where it stepped from. Pressing down on the frame the gate fires turns the party round;
    // the gate must still put it back south, not north into the rock. The stairs up 901 on (25, 12)
    // take it to fathom 8's (42, 31); a cancel on the frame they fire must not start the camp menu
    // under them.
    const Case cases[] = {
        {"gate, nothing pressed", {31, 18}, 0, 0, 9, {31, 19}},
        {"gate, turned round", {31, 18}, 0, kPadDown, 9, {31, 19}},
        {"stairs, nothing pressed", {25, 12}, 0, 0, 8, {42, 31}},
        {"stairs, cancel", {25, 12}, 0, kPadCancel, 8, {42, 31}},
    };
    std::vector<std::pair<int, int>> plainFades[2];
    for (const Case& c : cases) {
        ScopedGameDir scratch("trigger");
        const std::string dir = scratch.path() + "/game";
        ASSERT_TRUE(PrepareGameDirWithEventsDone(dir, {0, 6}));
        const TriggerRun run = RunTriggerFrame(dir, c.to, c.stars, c.pad);
        ASSERT_GE(run.fired, 0) << c.what;
        ASSERT_GE(run.over, 0) << c.what;
        EXPECT_EQ(run.floor, c.floor) << c.what;
        EXPECT_EQ(run.cell, c.cell) << c.what;
        EXPECT_FALSE(run.menuOpened) << c.what;
        // The event fades exactly as it does with nothing pressed: nothing darkens the screen before
        // the player answers, and its transitions count from their own start.
        std::vector<std::pair<int, int>>& plain = plainFades[c.floor == 9 ? 0 : 1];
        if (c.pad == 0) plain = run.fades;
        else EXPECT_EQ(run.fades, plain) << c.what;
    }
}

}  // namespace
