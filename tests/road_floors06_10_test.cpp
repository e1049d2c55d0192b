// The road through the Coral Halls, end to end in the real frame loop: a slot saved at the relay of
// fathom 5 by a company that has come that far, loaded from the title, sent down by the Well Gate,
// and walked down the stairs to fathom 6 and on through fathoms 6 to 10 to fathom 11. Every scene on
// the way is played, the fixed battles and random encounters fought with plain attacks, the members
// on the way recruited, the warp maze walked stone by stone, the blade-ward opened by Kestrel and the
// tide gates opened by throwing the blue lever. The steering only presses buttons, reading where the
// party stands and which screen is up.
//
// The company (our choice, saved in the slot): members 0 to 14, 16, 17, 19, 24 and 25 have joined
// (twenty, so that Aud comes; Corvin joins on the way), the front row Arden, Mirelle, Gorrick and
// Tess at level 160 with full HP and SP (their bosses here hold 80 000 to 200 000 HP); the
// skill-animation option is off. The story scenes of fathoms 1 to 5 that arm the deeper floors
// count as played; the relay and the guardian of fathom 5 are done.
//
// ROAD_SHOT_FRAMES="f1,f2,..." and ROAD_SHOT_DIR save the screen of those frames for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/frame/event_scene.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/party_preset.h"
#include "support/replay_tempdir.h"
#include "support/world_walk.h"
#include "town/town.h"

namespace {

constexpr int kRoadLevel = 160;
constexpr int kSlot = 1;
constexpr int kRelayStartPoint = 6;  // fathom 5's relay
constexpr int kGateHubEntry = 3;     // the hub's fourth entry: the Well Gate

// The members who have joined when the slot is saved.
constexpr int kCompany[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 24, 25};

// What the scenes of fathoms 1 to 5 have armed by the time the company reaches the fifth relay.
struct IdRun {
    int first, last;
};
constexpr IdRun kArmed[] = {
    {504, 507}, {513, 513}, {600, 613}, {615, 616}, {618, 618}, {700, 702},
    {704, 760}, {762, 763}, {765, 771}, {773, 774}, {800, 802}, {807, 809},
    {812, 814}, {900, 902}, {904, 904}, {907, 915}, {917, 917}, {1000, 1001},
};
// Seen already: the town's scenes, fathom 5's relay and its guardian (whose circle leads to the stairs).
constexpr int kDone[] = {0, 1, 2, 3, 5, 6, 7, 502, 508};

// Title: new game; the first town frame is then steered.
constexpr const char* kNewGame = "300 -\n2 decide\n150 -\n";
// Title: load slot 1.
constexpr const char* kLoadSlot = "185 -\n1 down\n1 -\n1 decide\n3 -\n1 decide\n100 -\n";

// One leg of the road: walk to `target` on `floor`; it is done once the party stands on `expect`
// (after the event on the target has moved it, if it does).
struct Leg {
    int floor;
    WalkCell target;
    int expectFloor;
    WalkCell expect;
};

// clang-format off
const std::vector<Leg> kRoad = {
    {5, {16, 31}, 5, {17, 32}},   // fathom 5's open circle
    {5, {18, 33}, 6, {4, 33}},    // the stairs down of fathom 5
    {6, {26, 17}, 6, {26, 17}},   // Corvin
    {6, {48, 9}, 7, {28, 14}},    // the stairs down
    {7, {19, 20}, 7, {19, 20}},   // the west pillar
    {7, {29, 20}, 7, {29, 20}},   // the east pillar
    {7, {14, 25}, 7, {44, 29}},   // the maze: to the south-east pocket
    {7, {40, 33}, 7, {41, 4}},    // ... to the north-east pocket
    {7, {40, 10}, 7, {18, 10}},   // ... to the arch's side
    {7, {24, 10}, 7, {24, 10}},   // the relay
    {7, {24, 7}, 7, {24, 5}},     // the arch
    {7, {24, 2}, 7, {24, 2}},     // the lantern eel
    {7, {24, 1}, 7, {24, 1}},     // Aud's challenge
    {7, {24, 0}, 8, {24, 1}},     // the stairs down
    {8, {43, 2}, 8, {43, 2}},     // Aud's test and join
    {8, {41, 31}, 9, {26, 12}},   // the stairs down
    {9, {18, 11}, 9, {18, 11}},   // the relay before the ward
    {9, {19, 11}, 9, {19, 11}},   // the blade-ward, danced open
    {9, {21, 11}, 9, {21, 11}},   // Caspian
    {9, {24, 11}, 10, {23, 26}},  // the stairs down
    {10, {3, 39}, 10, {3, 39}},   // the green gate into the lever room
    {10, {0, 42}, 10, {0, 42}},   // the blue lever, thrown
    {10, {3, 39}, 10, {3, 39}},   // back out
    {10, {24, 40}, 10, {24, 40}}, // the blue gate
    {10, {17, 40}, 11, {17, 41}}, // the stairs down to fathom 11
};
// clang-format on

int PadFor(int dir) {
    static const int kDirectionPad[4] = {kPadLeft, kPadDown, kPadRight, kPadUp};
    return kDirectionPad[dir];
}

std::vector<std::pair<int64_t, std::string>> ShotsFromEnvironment() {
    std::vector<std::pair<int64_t, std::string>> shots;
    const char* frames = std::getenv("ROAD_SHOT_FRAMES");
    const char* dir = std::getenv("ROAD_SHOT_DIR");
    if (frames == nullptr || dir == nullptr) return shots;
    std::stringstream in(frames);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.empty()) continue;
        shots.push_back({std::stoll(item), std::string(dir) + "/road_" + item + ".png"});
    }
    return shots;
}

// The slot: a new game whose first town frame is turned into the company above, then saved.
bool SaveRoadSlot(const std::string& dir) {
    ReplayOptions options;
    options.seed = 5;
    options.dir = dir;
    std::string error;
    if (!ParseReplayScript(kNewGame, options.input, error)) return false;
    options.frames = 2000;
    bool saved = false;
    options.steer = [&](int64_t, const GameSession& s, int&) {
        if (!s.town->active || s.system->fadeMode != 0 || s.eventList->running != 0) return true;
        CParty& party = *s.party;
        for (int k : kCompany) scene::JoinMember(&party, k, false);
        for (int slot = 0; slot < 4; ++slot) party.formation[slot] = slot;
        RaiseFrontRow(party, kRoadLevel);
        for (const IdRun& run : kArmed)
            for (int id = run.first; id <= run.last; ++id) s.eventList->eventState[id] = EventState::armed;
        for (int id : kDone) s.eventList->eventState[id] = EventState::done;
        party.deepestFloor = 5;
        saved = s.town->SaveSlot(kSlot);
        return false;
    };
    return RunReplay(options).ok && saved;
}

TEST(CoralHallsRoad, FromTheFifthRelayThroughFathomsSixToTenToFathomEleven) {
    ScopedGameDir scratch("road");
    const std::string dir = scratch.path() + "/game";
    ASSERT_TRUE(PrepareGameDirWithEventsDone(dir, {0, 1, 2, 3, 5, 6, 7}));
    // The player's option that cuts skill animations short after their name banners: the road is
    // about the floors, not the pictures of each blow.
    std::string setting = ReadTestFile(dir + "/setting");
    ASSERT_GT(setting.size(), 8u);
    setting[8] = 0;
    ASSERT_TRUE(WriteTestFile(dir + "/setting", setting));
    ASSERT_TRUE(SaveRoadSlot(dir));

    ReplayOptions options;
    options.seed = 11;
    options.dir = dir;
    options.shots = ShotsFromEnvironment();
    std::string error;
    ASSERT_TRUE(ParseReplayScript(kLoadSlot, options.input, error)) << error;
    options.frames = 400000;

    size_t leg = 0;
    int64_t lastPress = 0, lastProgress = 0, finished = -1;
    std::string stuck;
    std::vector<int64_t> legFrames;
    int fights = 0;
    bool inBattle = false;
    std::vector<int> joinedAtEnd, statesAtEnd;
    int blueAtEnd = -1;
    options.steer = [&](int64_t frame, const GameSession& s, int& pad) {
        if (finished >= 0) return frame - finished < 120;
        if (frame - lastProgress > 60000) {
            stuck = "no progress on leg " + std::to_string(leg);
            return false;
        }
        const bool battle = s.battle->active != 0;
        if (battle && !inBattle) ++fights;
        inBattle = battle;
        if (s.system->fadeMode != 0) return true;
        CTown& town = *s.town;
        if (town.active) {
            // The Well Gate, then the fifth relay's start point.
            if (frame - lastPress < 10) return true;
            lastPress = frame;
            if (town.place == TownPlace::hub) {
                pad = town.hubCursor == kGateHubEntry ? kPadDecide : kPadDown;
            } else if (town.place == TownPlace::dungeonEntry) {
                const bool there = town.entryPoints[town.entryCursor] == kRelayStartPoint;
                pad = there ? kPadDecide : kPadDown;
            } else {
                pad = kPadCancel;
            }
            return true;
        }
        const CDungeon& d = *s.dungeon;
        if (battle || s.eventList->running != 0 || d.active == 0 || d.state != DungeonState::idle) {
            if (frame % 8 == 0) pad = kPadDecide;  // every page, prompt (yes) and command (attack)
            return true;
        }
        const WalkCell here{d.x, d.y};
        while (leg < kRoad.size() && d.floor == kRoad[leg].expectFloor && here == kRoad[leg].expect) {
            legFrames.push_back(frame);
            ++leg;
            lastProgress = frame;
        }
        if (leg == kRoad.size()) {
            finished = frame;
            for (int k : {15, 18, 20}) joinedAtEnd.push_back(s.party->joined[k]);
            for (int id : {600, 604, 700, 706, 773, 763, 800, 810, 900, 907, 908, 1000})
                statesAtEnd.push_back(s.eventList->eventState[id]);
            blueAtEnd = s.eventList->eventState[1202];
            return true;
        }
        if (d.floor != kRoad[leg].floor || frame - lastPress < 12) return true;
        if (here == kRoad[leg].target) {
            // On the target without its event having run (a random battle took the step): step off
            // and come back.
            for (int dir = 0; dir < 4; ++dir) {
                if (d.CanMove(dir) == 0) continue;
                pad = PadFor(dir);
                lastPress = frame;
                return true;
            }
        }
        const std::vector<int> walk = FindWalk(d, d.floor, here, kRoad[leg].target);
        if (walk.empty()) {
            stuck = "no way from (" + std::to_string(here.first) + ", " + std::to_string(here.second) +
                    ") on floor " + std::to_string(d.floor) + " for leg " + std::to_string(leg);
            return false;
        }
        pad = PadFor(walk.front());
        lastPress = frame;
        return true;
    };
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    std::string frames;
    for (int64_t f : legFrames) frames += std::to_string(f) + " ";
    EXPECT_TRUE(stuck.empty()) << stuck << "; legs done at frames " << frames;
    EXPECT_EQ(leg, kRoad.size()) << "legs done at frames " << frames << "\n" << result.stateJson;
    EXPECT_GE(fights, 3) << "the eel, Aud's spirits and Caspian at least";
    std::cout << "road: " << result.framesRun << " frames, " << fights << " battles; legs at " << frames
              << "\n";

    // What the road leaves behind: Corvin, Aud and Caspian joined; the scenes on the way played
    // (the arch stays armed, as passages do); the blue lever thrown.
    EXPECT_EQ(joinedAtEnd, (std::vector<int>{1, 1, 1}));
    const std::vector<int> played = {2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2};
    EXPECT_EQ(statesAtEnd, played);
    EXPECT_EQ(blueAtEnd, 1);
}

}  // namespace
