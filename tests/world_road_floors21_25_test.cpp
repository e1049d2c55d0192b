// End to end: the Abyssal Roots, from the twentieth fathom's relay (where the throne's hand-back
// leaves a finished company) down through fathoms 21 to 25 to the stairs onto fathom 26, through
// the real start-up and frame loop. The party meets Sorrel, Ashe, Briar and Dex, beats the
// sentinels and walks through their sigil barriers to a blood seal, passes the star gates with the
// stars the ending left, solves the Bone Reef's crystals and bells and opens a garden bed of the
// Root Gardens by the number its crystals spell, opening chests on the way. Every route is planned
// from the live states at each step (tests/support/deep_walk.h); foes start at 1 HP.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/deep_walk.h"
#include "support/party_preset.h"
#include "support/replay_tempdir.h"
#include "support/road_steer.h"
#include "support/world_walk.h"

namespace {

// A goal: the cell of event `id` on its floor (reached when the party stands there), or, with
// `leaves`, the stairs of that id (reached once the party is on the floor below).
struct Goal {
    int id;
    bool leaves = false;
};

// The road in the order the story plays it.
const std::vector<Goal> kRoad = {
    {2050, true},                                  // the twentieth fathom's stairs down
    {2105}, {2108}, {2125}, {2111},                // the root door talk, Sorrel, Ashe, the Dream Sentinel
    {2126}, {2114}, {2104, true},                  // through its barrier to a blood seal; a chest
    {2257}, {2258}, {2259}, {2209}, {2206, true},  // the Reef's three bells, the Star Sentinel
    {2302, true},                                  // the Black Current's stairs
    {2429}, {2430}, {2406}, {2434}, {2402, true},  // Briar, Dex, the Solar Sentinel, a garden bed
    {2505}, {2502, true},                          // the Cradle Sentinel, the stairs to 26
};

int FloorOf(const CEventList& list, int id) {
    return list.eventPos[id] / 10000;
}
WalkCell CellOf(const CEventList& list, int id) {
    const int p = list.eventPos[id];
    return {(p % 10000) / 100, p % 100};
}

// The hand-back's states: the opening seen, the start points open up to the twentieth fathom's
// relay, and the post-game armed on fathoms 20 and 21.
std::vector<std::pair<int, int>> RoadStates() {
    std::vector<std::pair<int, int>> s = {{0, 2},    {6, 2},    {115, 2},  {116, 2},
                                          {129, 2},  {2010, 2}, {2011, 1}, {2050, 1}};
    for (int id = 2100; id <= 2104; ++id) s.push_back({id, 1});
    return s;
}

class RoadWalker {
  public:
    RoadWalker() {
        for (int f = 20; f <= 26; ++f) LoadGeneratedWallMap(maps_[f - 20], f);
    }
    size_t GoalsDone() const { return goal_; }
    bool Done() const { return goal_ >= kRoad.size(); }
    const std::vector<int>& Crossings() const { return crossings_; }

    int Pad(int64_t frame, const GameSession& s) {
        if (s.battle->active) return BattlePad(frame, s);
        if (s.eventList->running && s.eventList->currentEvent != nullptr)
            return frame % 8 == 0 ? kPadDecide : 0;
        if (!s.dungeon->active || Done()) return 0;
        s.dungeon->encounterMeter = 0.0f;
        const CEventList& list = *s.eventList;
        const Goal& goal = kRoad[goal_];
        const int floor = FloorOf(list, goal.id);
        const WalkCell here{s.dungeon->x, s.dungeon->y};
        if (goal.leaves ? s.dungeon->floor == list.eventPos[goal.id] / 10000 + 1
                        : (s.dungeon->floor == floor && here == CellOf(list, goal.id))) {
            ++goal_;
            return 0;
        }
        if (s.dungeon->floor != floor || s.dungeon->state != 0 || frame - lastPress_ < 12) return 0;
        const int dir = walk_.NextStep(maps_[floor - 20], list, floor, here, CellOf(list, goal.id));
        if (dir < 0) return 0;
        if (walk_.CrossedScene()) crossings_.push_back(goal.id);
        static const int kDirectionPad[4] = {kPadLeft, kPadDown, kPadRight, kPadUp};
        lastPress_ = frame;
        return kDirectionPad[dir];
    }

  private:
    static int BattlePad(int64_t frame, const GameSession& s) {
        for (CEnemy* e : s.battle->enemy)
            if (e != nullptr && e->hp > 1) e->hp = 1;
        // The Roots' sentinels and seals strike hard before the first command; the front row stands.
        for (int i = 0; i < 4; ++i) {
            const int k = s.party->formation[i];
            CChara* c = k >= 0 && k < kRosterSize ? s.party->chara[k] : nullptr;
            if (c == nullptr || c->hp <= 0) continue;
            c->hp = c->maxHp;
            c->atk = 200000;
            c->def = c->mnd = 200000;
        }
        return frame % 8 == 0 ? kPadDecide : 0;
    }

    CDungeon maps_[7];
    DeepWalk walk_;
    size_t goal_ = 0;
    int64_t lastPress_ = 0;
    std::vector<int> crossings_;
};

int RunningId(const GameSession& s) {
    return s.eventList->running && s.eventList->currentEvent != nullptr ? s.eventList->currentEvent->id : -1;
}

TEST(WorldRoadRoots, FromTheTwentiethFathomsRelayThroughTheRootsToFathomTwentySix) {
    ScopedGameDir scratch("roots_road");
    ReplayOptions options;
    options.seed = 34;
    options.dir = scratch.path() + "/game";
    const auto states = RoadStates();
    ASSERT_TRUE(SetStates(options.dir, states));
    std::string error;
    // The gate list's third entry is the twentieth fathom's relay.
    ASSERT_TRUE(ParseReplayScript(GateScript(2), options.input, error)) << error;
    options.frames = 400000;

    struct Seen {
        bool prepared = false;
        std::vector<int> ids;  // events seen running, in order of first sight
        std::vector<std::pair<int64_t, std::string>> shots;
        std::vector<int> joined;
        int lastId = -1;
        int64_t arrived = -1;
        size_t goals = 0;
        int64_t goalFrame = 0;
    } seen;
    RoadWalker walker;
    options.steer = [&](int64_t frame, const GameSession& s, int& pad) {
        if (!seen.prepared && s.dungeon->active && s.dungeon->floor == 20) {
            // The company the ending leaves: trained, every member up to 33 met, five stars (no
            // fifth: the barriers of the deep were never opened).
            RaiseFrontRow(*s.party, 70);
            for (int k = 0; k < 34; ++k) s.party->joined[k] = 1;
            const int stars[6] = {1, 1, 1, 1, 0, 1};
            std::copy(std::begin(stars), std::end(stars), s.party->stars);
            seen.prepared = true;
        }
        const int id = RunningId(s);
        if (id != seen.lastId && id >= 0) {
            if (std::find(seen.ids.begin(), seen.ids.end(), id) == seen.ids.end()) seen.ids.push_back(id);
            for (const auto& [want, after, name] : {std::tuple{2108, 300, "sorrel"}, {2125, 60, "ashe"},
                                                     {2217, 200, "reef_crystal"}, {2261, 60, "bone_reef_way"},
                                                     {2422, 60, "garden_barrier"}, {2502, 90, "stairs_26"}})
                if (id == want) seen.shots.push_back({frame + after, std::string(name) + ".png"});
        }
        seen.lastId = id;
        pad = walker.Pad(frame, s);
        if (walker.GoalsDone() != seen.goals) {
            seen.goals = walker.GoalsDone();
            seen.goalFrame = frame;
        }
        // A road that stops moving ends the run instead of idling to the frame cap.
        if (frame - seen.goalFrame > 30000) return false;
        if (walker.Done()) {
            if (seen.arrived < 0) seen.arrived = frame;
            seen.joined.assign(std::begin(s.party->joined) + 34, std::begin(s.party->joined) + 40);
            return frame - seen.arrived < 30;
        }
        return true;
    };
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    const std::string& s = result.stateJson;
    std::string order;
    for (int id : seen.ids) order += std::to_string(id) + " ";
    ASSERT_TRUE(walker.Done()) << "stopped before goal " << walker.GoalsDone() << " after " << order << ": " << s;
    EXPECT_TRUE(walker.Crossings().empty()) << "a walk crossed a scene on the way to " << walker.Crossings().front() << " after " << order;
    // Ashe, Sorrel, Briar and Dex joined; 37 and 39 are met elsewhere.
    EXPECT_EQ(seen.joined, (std::vector<int>{1, 1, 1, 0, 1, 0}));
    // Every introduction, recruitment, sentinel, bell, the seal and the chests ran and are done.
    for (const char* done : {"\"2100\":2", "\"2108\":2", "\"2125\":2", "\"2111\":2", "\"2126\":2", "\"2114\":2",
                             "\"2200\":2", "\"2257\":2", "\"2258\":2", "\"2259\":2", "\"2209\":2", "\"2300\":2",
                             "\"2400\":2", "\"2429\":2", "\"2430\":2", "\"2406\":2", "\"2434\":2", "\"2500\":2",
                             "\"2505\":2"})
        EXPECT_NE(s.find(done), std::string::npos) << done << " " << s;
    // The Reef's stairs were reached through its sealed way, and the garden bed by a crystal barrier.
    for (int crossed : {2261, 2203})
        EXPECT_NE(std::find(seen.ids.begin(), seen.ids.end(), crossed), seen.ids.end()) << crossed;
    EXPECT_TRUE(std::any_of(seen.ids.begin(), seen.ids.end(), [](int id) { return id >= 2415 && id <= 2422; }));
    EXPECT_TRUE(std::any_of(seen.ids.begin(), seen.ids.end(), [](int id) { return id >= 2217 && id <= 2224; }));
    EXPECT_NE(s.find("\"floor\":26"), std::string::npos) << s;

    EXPECT_TRUE(ReplayForShots(options, states, seen.shots, [&] {
        seen = Seen{};
        walker = RoadWalker();
    }));
}

}  // namespace
