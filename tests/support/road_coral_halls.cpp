#include "support/road_coral_halls.h"

#include <gtest/gtest.h>

#include "app/shell/game.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "events/frame/event_scene.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/party_preset.h"
#include "support/world_walk.h"
#include "town/town.h"

namespace {

constexpr int kRoadLevel = 160;
constexpr int kRelayStartPoint = 6;  // fathom 5's relay
constexpr int kTerminal = 1017;      // the tenth fathom's terminal, one of the fail-safe door's locks

// The members who have joined when the band starts.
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
    {10, {47, 15}, 10, {47, 15}}, // the tenth fathom's terminal, released for the fail-safe door below
    {10, {24, 40}, 10, {24, 40}}, // the blue gate
    {10, {17, 40}, 11, {17, 41}}, // the stairs down to fathom 11
};
// clang-format on

int PadFor(int dir) {
    static const int kDirectionPad[4] = {kPadLeft, kPadDown, kPadRight, kPadUp};
    return kDirectionPad[dir];
}

void SetCompany(CParty& party) {
    for (int k : kCompany) scene::JoinMember(&party, k, false);
    // The first five in roster order: the front four and Oriel behind them, each in one slot.
    for (int slot = 0; slot < 5; ++slot) party.formation[slot] = slot;
    RaiseFrontRow(party, kRoadLevel);
}

}  // namespace

void SetCoralHallsStart(CEventList& list, CParty& party) {
    for (const IdRun& run : kArmed)
        for (int id = run.first; id <= run.last; ++id) list.eventState[id] = EventState::armed;
    for (int id : kDone) list.eventState[id] = EventState::done;
    party.deepestFloor = 5;
}

bool CoralHallsRoad::Done() const {
    return leg == kRoad.size() && stuck.empty();
}

std::string CoralHallsRoad::Trail() const {
    std::string frames;
    for (int64_t f : legFrames) frames += std::to_string(f) + " ";
    return stuck + "; legs done at frames " + frames + "\n";
}

bool CoralHallsRoad::Steer(int64_t frame, const GameSession& s, int& pad) {
    if (finished_ >= 0) return frame - finished_ < 120;
    if (frame - lastProgress_ > 60000) {
        stuck = "no progress on leg " + std::to_string(leg);
        return false;
    }
    // Each new fathom starts with the front row's tether whole, as after a night in town: the road
    // does not go back up to rest, and a member whose TP runs out would leave it.
    if (s.dungeon->active && s.dungeon->floor != lastFloor_) {
        lastFloor_ = s.dungeon->floor;
        RestoreFrontRowTp(*s.party);
    }
    const bool battle = s.battle->active != 0;
    if (battle && !inBattle_) ++fights;
    inBattle_ = battle;
    if (s.system->fadeMode != 0) return true;
    if (s.town->active) {
        if (!preset_ && s.eventList->running == 0) {
            SetCompany(*s.party);
            preset_ = true;
        }
        pad = GatePad(frame, s, kRelayStartPoint);
        if (pad < 0) stuck = "the Well Gate does not offer the fifth relay";
        return pad >= 0;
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
        lastProgress_ = frame;
    }
    if (leg == kRoad.size()) {
        finished_ = frame;
        for (int k : {15, 18, 20}) joinedAtEnd.push_back(s.party->joined[k]);
        for (int id : {600, 604, 700, 706, 773, 763, 800, 810, 900, 907, 908, 1000})
            statesAtEnd.push_back(s.eventList->eventState[id]);
        blueAtEnd = s.eventList->eventState[1202];
        terminalAtEnd = s.eventList->eventState[kTerminal];
        return true;
    }
    pad = WalkPad(frame, s);
    return stuck.empty();
}

int CoralHallsRoad::WalkPad(int64_t frame, const GameSession& s) {
    const CDungeon& d = *s.dungeon;
    const WalkCell here{d.x, d.y};
    if (d.floor != kRoad[leg].floor || frame - lastPress_ < 12) return 0;
    if (here == kRoad[leg].target) {
        // On the target without its event having run (a random battle took the step): step off
        // and come back.
        for (int dir = 0; dir < 4; ++dir) {
            if (d.CanMove(dir) == 0) continue;
            lastPress_ = frame;
            return PadFor(dir);
        }
    }
    const std::vector<int> walk = FindWalk(d, d.floor, here, kRoad[leg].target);
    if (walk.empty()) {
        stuck = "no way from (" + std::to_string(here.first) + ", " + std::to_string(here.second) +
                ") on floor " + std::to_string(d.floor) + " for leg " + std::to_string(leg);
        return 0;
    }
    lastPress_ = frame;
    return PadFor(walk.front());
}

void ExpectCoralHallsRoad(const CoralHallsRoad& run, const BandResult& result) {
    EXPECT_TRUE(result.roadDone) << run.Trail() << result.replay.stateJson;
    EXPECT_TRUE(run.stuck.empty()) << run.Trail();
    EXPECT_EQ(run.leg, kRoad.size()) << run.Trail();
    EXPECT_GE(run.fights, 3) << "the eel, Aud's spirits and Caspian at least";
    // Corvin, Aud and Caspian joined; the scenes on the way played (the arch stays armed, as
    // passages do); the blue lever thrown.
    EXPECT_EQ(run.joinedAtEnd, (std::vector<int>{1, 1, 1}));
    const std::vector<int> played = {2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2};
    EXPECT_EQ(run.statesAtEnd, played);
    EXPECT_EQ(run.blueAtEnd, 1);
    EXPECT_EQ(run.terminalAtEnd, 2);
}
