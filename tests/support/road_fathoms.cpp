#include "support/road_fathoms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "app/shell/game.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "events/frame/event.h"
#include "events/frame/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/party_preset.h"
#include "support/world_walk.h"
#include "town/town.h"

namespace {

constexpr int kTwentiethStartPoint = 17;
constexpr int kCradleStartPoint = 22;
constexpr int kCradleHeartStartPoint = 25;
constexpr int64_t kSettleFrames = 120;

int RunningId(const GameSession& s) {
    return s.eventList->running && s.eventList->currentEvent != nullptr ? s.eventList->currentEvent->id : -1;
}

WalkCell CellOf(const CEventList& list, int id) {
    const int p = list.eventPos[id];
    return {(p % 10000) / 100, p % 100};
}

// Stars the company holds at least, whatever it held before.
void HoldStars(CParty& party, const int (&stars)[6]) {
    for (int k = 0; k < 6; ++k) party.stars[k] = std::max(party.stars[k], stars[k]);
}

bool Saw(const FathomRoad& run, int id) {
    return std::find(run.seen.begin(), run.seen.end(), id) != run.seen.end();
}
bool SawAny(const FathomRoad& run, int first, int last) {
    return std::any_of(run.seen.begin(), run.seen.end(), [&](int id) { return id >= first && id <= last; });
}
void ExpectStates(const std::string& s, std::initializer_list<int> ids, int state) {
    for (int id : ids) {
        const std::string want = "\"" + std::to_string(id) + "\":" + std::to_string(state);
        EXPECT_NE(s.find(want), std::string::npos) << want << " " << s;
    }
}

::testing::AssertionResult Showed(const BandResult& result, const std::string& line) {
    if (std::find(result.records.begin(), result.records.end(), line) != result.records.end())
        return ::testing::AssertionSuccess();
    std::string shown;
    for (const std::string& text : result.records) shown += "\n  " + text;
    return ::testing::AssertionFailure() << "the records house did not show \"" << line << "\"; it showed:" << shown;
}

}  // namespace

FathomRoad::FathomRoad(int startPoint, std::vector<FathomGoal> goals, std::function<void(CParty&)> presets,
                       std::map<int, std::pair<int, std::string>> shotsAt)
    : startPoint_(startPoint), goals_(std::move(goals)), presets_(std::move(presets)), shotsAt_(std::move(shotsAt)) {
    for (int f = 20; f <= 30; ++f) LoadGeneratedWallMap(maps_[f], f);
}

std::string FathomRoad::Trail() const {
    std::string order;
    for (int id : seen) order += std::to_string(id) + " ";
    const std::string at = goal_ < goals_.size() ? std::to_string(goals_[goal_].id) : "the end";
    return std::string(lost_ ? "the Well Gate does not offer the start point; " : "") + "stopped before " + at +
           " after " + order + "\n";
}

void FathomRoad::Note(int64_t frame, const GameSession& s) {
    const int id = RunningId(s);
    if (id >= 0 && id != lastId_) {
        if (std::find(seen.begin(), seen.end(), id) == seen.end()) seen.push_back(id);
        const auto shot = shotsAt_.find(id);
        if (shot != shotsAt_.end()) shots.push_back({frame + shot->second.first, shot->second.second + ".png"});
    }
    lastId_ = id;
    if (s.battle->active && !inBattle_) battles.push_back(s.battle->battleId);
    inBattle_ = s.battle->active;
}

int FathomRoad::WalkPad(int64_t frame, const GameSession& s) {
    if (s.battle->active) {
        HoldTheLine(s);
        return frame % 8 == 0 ? kPadDecide : 0;
    }
    if (s.eventList->running && s.eventList->currentEvent != nullptr) return frame % 8 == 0 ? kPadDecide : 0;
    if (!s.dungeon->active || Done()) return 0;
    s.dungeon->encounterMeter = 0.0f;
    const CEventList& list = *s.eventList;
    const FathomGoal& goal = goals_[goal_];
    const int floor = list.eventPos[goal.id] / 10000;
    const WalkCell here{s.dungeon->x, s.dungeon->y};
    if (goal.leaves ? s.dungeon->floor == floor + 1 : (s.dungeon->floor == floor && here == CellOf(list, goal.id))) {
        ++goal_;
        return 0;
    }
    if (s.dungeon->floor != floor || s.dungeon->state != 0 || frame - lastPress_ < 12) return 0;
    const int dir = walk_.NextStep(maps_[floor], list, floor, here, CellOf(list, goal.id));
    if (dir < 0) return 0;
    if (walk_.CrossedScene() && (crossings.empty() || crossings.back() != goal.id)) crossings.push_back(goal.id);
    static const int kDirectionPad[4] = {kPadLeft, kPadDown, kPadRight, kPadUp};
    lastPress_ = frame;
    return kDirectionPad[dir];
}

bool FathomRoad::Steer(int64_t frame, const GameSession& s, int& pad) {
    if (!prepared_ && s.town->active && goal_ == 0) {
        pad = GatePad(frame, s, startPoint_);
        lost_ = pad < 0;
        return !lost_;
    }
    if (!prepared_ && s.dungeon->active) {
        presets_(*s.party);
        prepared_ = true;
    }
    if (s.dungeon->active && s.dungeon->floor != lastFloor_) {
        lastFloor_ = s.dungeon->floor;
        RestoreFrontRowTp(*s.party);
    }
    Note(frame, s);
    pad = WalkPad(frame, s);
    // A road that stops moving ends the run instead of idling to the frame cap.
    if (goal_ != goalsSeen_) {
        goalsSeen_ = goal_;
        goalFrame_ = frame;
    }
    if (frame - goalFrame_ > 30000) return false;
    if (Done()) {
        joined.assign(std::begin(s.party->joined), std::end(s.party->joined));
        // The last goal's scene, and any fight it starts, play out first: the road ends once
        // neither has run for a while (a scene starts a few frames after the step onto its cell).
        if (RunningId(s) >= 0 || s.battle->active) busyFrame_ = frame;
        return frame - std::max(busyFrame_, goalFrame_) < kSettleFrames;
    }
    return true;
}

// ---- The Roots -------------------------------------------------------------------------------------

RootsRoad::RootsRoad()
    : FathomRoad(kTwentiethStartPoint,
                 {
                     {2050, true},                                  // the twentieth fathom's stairs down
                     {2105}, {2108}, {2125}, {2111},                // the root door talk, Sorrel, Ashe, the Dream Sentinel
                     {2126}, {2114}, {2104, true},                  // through its barrier to a blood seal; a chest
                     {2257}, {2258}, {2259}, {2209}, {2206, true},  // the Reef's three bells, the Star Sentinel
                     {2302, true},                                  // the Black Current's stairs
                     {2429}, {2430}, {2406}, {2434}, {2402, true},  // Briar, Dex, the Solar Sentinel, a garden bed
                     {2503}, {2505}, {2502, true},                  // the relay, the Cradle Sentinel, the stairs to 26
                 },
                 [](CParty& party) {
                     // The company the ending leaves, trained; every member up to 33 met; the stars
                     // of the star gates (no fifth: the deep's barriers were never opened).
                     RaiseFrontRow(party, 70);
                     for (int k = 0; k < 34; ++k) party.joined[k] = 1;
                     HoldStars(party, {1, 1, 1, 1, 0, 1});
                 },
                 {{2108, {300, "sorrel"}},
                  {2125, {60, "ashe"}},
                  {2217, {200, "reef_crystal"}},
                  {2261, {60, "bone_reef_way"}},
                  {2422, {60, "garden_barrier"}},
                  {2502, {90, "stairs_26"}}}) {}

std::vector<std::pair<int, int>> RootsStates() {
    std::vector<std::pair<int, int>> s = {{0, 2},   {6, 2},    {115, 2},  {116, 2},
                                          {129, 2}, {2010, 2}, {2011, 1}, {2050, 1}};
    for (int id = 2100; id <= 2104; ++id) s.push_back({id, 1});
    return s;
}

void ExpectRootsRoad(const RootsRoad& run, const BandResult& result) {
    const std::string& s = result.replay.stateJson;
    ASSERT_TRUE(run.Done()) << run.Trail() << s;
    EXPECT_TRUE(run.crossings.empty()) << "a walk crossed a scene on the way to " << run.crossings.front() << "; "
                                       << run.Trail();
    // Ashe, Sorrel, Briar and Dex joined; 37 and 39 are met elsewhere.
    ASSERT_EQ(run.joined.size(), 40u);
    EXPECT_EQ(std::vector<int>(run.joined.begin() + 34, run.joined.end()), (std::vector<int>{1, 1, 1, 0, 1, 0}));
    // Every introduction, recruitment, sentinel, bell, the seal and the chests ran and are done.
    ExpectStates(s, {2100, 2108, 2125, 2111, 2126, 2114, 2200, 2257, 2258, 2259, 2209, 2300, 2400, 2429, 2430, 2406,
                     2434, 2500, 2503, 2505},
                 2);
    // The star gates passed; the Reef's stairs reached through its sealed way, the garden bed by a
    // crystal barrier, crystals turned on the way.
    for (int crossed : {2102, 2203, 2261}) EXPECT_TRUE(Saw(run, crossed)) << crossed;
    EXPECT_TRUE(SawAny(run, 2415, 2422));
    EXPECT_TRUE(SawAny(run, 2217, 2224));
}

// ---- The Root Gate's seals ------------------------------------------------------------------------

RootGateSealsRoad::RootGateSealsRoad()
    : FathomRoad(kTwentiethStartPoint,
                 {
                     {2050, true},                             // down to the Root Gate
                     {2127}, {2128}, {2129}, {2104, true},     // the other three blood seals
                     {2206, true}, {2302, true}, {2402, true}, // the Roots once more
                     {2502, true}, {2603},                     // down to the Cradle, its relay
                 },
                 [](CParty& party) { RaiseFrontRow(party, 70); }, {}) {}

void ExpectRootGateSealsRoad(const RootGateSealsRoad& run, const BandResult& result) {
    const std::string& s = result.replay.stateJson;
    ASSERT_TRUE(run.Done()) << run.Trail() << s;
    EXPECT_TRUE(run.crossings.empty()) << "a walk crossed a scene on the way to " << run.crossings.front() << "; "
                                       << run.Trail();
    // All four seals broken (the first by the Roots' road), each behind its own sigil barrier; the
    // Cradle's relay lit, so the Well Gate offers the twenty-sixth fathom.
    ExpectStates(s, {2126, 2127, 2128, 2129, 2600, 2603}, 2);
}

// ---- The Cradle ------------------------------------------------------------------------------------

CradleRoad::CradleRoad()
    : FathomRoad(kCradleStartPoint,
                 {
                     {2625}, {2602, true},                                  // Morrow and the Pale Watcher
                     {2707}, {2708}, {2709}, {2710}, {2729}, {2702, true},  // the circles, the Star Shepherd
                     {2802, true}, {2902, true},                            // the glass tides
                     {3002}, {3010}, {3011}, {3012},                        // the relay, the three guards
                 },
                 [](CParty& party) {
                     // The whole company of forty, and the six stars the Nursery's gate asks for.
                     RaiseFrontRow(party, 70);
                     for (int k = 0; k < kRosterSize; ++k) party.joined[k] = 1;
                     HoldStars(party, {1, 1, 1, 1, 1, 1});
                 },
                 {{2625, {200, "morrow"}},
                  {2707, {60, "nursery_circle"}},
                  {2729, {60, "star_shepherd"}},
                  {3004, {30, "roster_gate"}},
                  {3012, {60, "tide_heart"}}}) {}

void ExpectCradleRoad(const CradleRoad& run, const BandResult& result) {
    const std::string& s = result.replay.stateJson;
    ASSERT_TRUE(run.Done()) << run.Trail() << s;
    EXPECT_TRUE(run.crossings.empty()) << "a walk crossed a scene on the way to " << run.crossings.front() << "; "
                                       << run.Trail();
    ExpectStates(s, {2625, 2700, 2707, 2708, 2709, 2710, 2729, 2800, 2900, 3000, 3002,
                     3010, 3011, 3012},
                 2);
    // The fights of Morrow, the Star Shepherd, the Cradle Keeper, the two kings and the Tide-Heart.
    for (int battle : {74, 76, 77, 78, 79})
        EXPECT_NE(std::find(run.battles.begin(), run.battles.end(), battle), run.battles.end()) << battle;
    // The six-star gate, the circles' sealed warp, slides of both glass floors and the three gates of
    // the Cradle Heart were crossed.
    EXPECT_TRUE(SawAny(run, 2705, 2706));
    EXPECT_TRUE(SawAny(run, 2713, 2714));
    EXPECT_TRUE(SawAny(run, 2803, 2848));
    EXPECT_TRUE(SawAny(run, 2917, 2937));
    EXPECT_TRUE(SawAny(run, 3004, 3005));
    EXPECT_TRUE(SawAny(run, 3006, 3007));
    EXPECT_TRUE(SawAny(run, 3008, 3009));
    // One lull counted; the records house, where the company saved, armed the three re-fights and
    // showed the count.
    ExpectStates(s, {3013}, 1);
    if (!result.saved) return;
    ExpectStates(s, {3014, 3015, 3016}, 1);
    EXPECT_TRUE(Showed(result, "Tide-Heart lulls: 1"));
}

// ---- The Tide-Heart again -------------------------------------------------------------------------

TideHeartAgainRoad::TideHeartAgainRoad()
    : FathomRoad(kCradleHeartStartPoint, {{3016}}, [](CParty& party) { RaiseFrontRow(party, 70); },
                 {{3016, {60, "tide_heart_again"}}}) {}

void ExpectTideHeartAgainRoad(const TideHeartAgainRoad& run, const BandResult& result) {
    const std::string& s = result.replay.stateJson;
    ASSERT_TRUE(run.Done()) << run.Trail() << s;
    EXPECT_NE(std::find(run.battles.begin(), run.battles.end(), 79), run.battles.end());
    // The second lull; the records house armed the re-fight again.
    ExpectStates(s, {3013}, 2);
    if (!result.saved) return;
    ExpectStates(s, {3016}, 1);
    EXPECT_TRUE(Showed(result, "Tide-Heart lulls: 2"));
}
