#include "support/road_palace_deep.h"

#include <gtest/gtest.h>

#include <iterator>

#include "app/shell/game.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "events/frame/event.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_list.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/party_preset.h"
#include "town/town.h"

namespace {

constexpr int kSixteenthStartPoint = 14;

struct Goal {
    int floor;
    WalkCell cell;
    bool leaves = false;  // stairs: reached once the party is on another floor
};

// The road: each floor's scenes, its fights and its stairs, in the order the story plays them.
const std::vector<Goal> kRoad = {
    {16, {23, 21}},      {16, {26, 21}},       {16, {26, 20}, true},  // arrival, Quill, stairs
    {17, {25, 5}, true},                                              // the warp maze
    {18, {24, 47}},      {18, {24, 48}, true},                        // Valka, stairs
    {19, {1, 12}},       {19, {23, 10}},       {19, {26, 10}},
    {19, {29, 8}},       {19, {24, 39}, true},  // sigils
    {20, {24, 10}},                             // the relay, the Well Gate's way back here
    {20, {24, 5}},                              // the throne
};

int RunningId(const GameSession& s) {
    return s.eventList->running && s.eventList->currentEvent != nullptr ? s.eventList->currentEvent->id : -1;
}

}  // namespace

std::vector<std::pair<int, int>> PalaceDeepStates() {
    std::vector<std::pair<int, int>> s = {{0, 2}, {6, 2}, {115, 2}, {116, 2}, {129, 2}, {1602, 2}, {1603, 1}};
    for (int id : {1600, 1601, 1612, 1613, 1700, 1701, 1773, 1800, 1801, 1804, 1816,
                   1900, 1901, 1902, 1903, 1904, 1905, 1906, 1907, 1908, 1909, 1910,
                   1916, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2019})
        s.push_back({id, 1});
    for (int id = 1702; id <= 1772; ++id) s.push_back({id, 1});
    return s;
}

PalaceDeepRoad::PalaceDeepRoad() {
    for (int f = 16; f <= 20; ++f) LoadGeneratedWallMap(maps_[f - 16], f);
}

bool PalaceDeepRoad::Done() const {
    return goal_ >= kRoad.size() && handBack >= 0;
}

std::string PalaceDeepRoad::Trail() const {
    return std::string(lost_ ? "the Well Gate does not offer the sixteenth fathom; " : "") +
           "stopped before goal " + std::to_string(goal_) + "\n";
}

// Walks the road goal by goal, planning each goal's route (warps included) from where the party
// stands with the warps armed at that moment, and presses decide through every scene and battle.
int PalaceDeepRoad::WalkPad(int64_t frame, const GameSession& s) {
    if (s.battle->active) {
        HoldTheLine(s);
        return frame % 8 == 0 ? kPadDecide : 0;
    }
    if (s.eventList->running && s.eventList->currentEvent != nullptr) return frame % 8 == 0 ? kPadDecide : 0;
    if (!s.dungeon->active || goal_ >= kRoad.size()) return 0;
    s.dungeon->encounterMeter = 0.0f;
    const Goal& goal = kRoad[goal_];
    const WalkCell here{s.dungeon->x, s.dungeon->y};
    if (goal.leaves ? s.dungeon->floor != goal.floor
                    : (s.dungeon->floor == goal.floor && here == goal.cell)) {
        ++goal_;
        return 0;
    }
    if (s.dungeon->floor != goal.floor || s.dungeon->state != 0 || frame - lastPress_ < 12) return 0;
    int armed[100];
    for (int i = 0; i < 100; ++i) armed[i] = s.eventList->eventState[goal.floor * 100 + i];
    std::vector<int> walk = FindWarpRoute(Map(goal.floor), goal.floor, here, goal.cell, armed);
    if (walk.empty()) {
        // No way keeps off every armed scene: the road crosses the cells of those that neither move
        // the party nor hold it back (they play out of the planned order), still keeping off the rest.
        for (int i = 0; i < 100; ++i) {
            const EventCatalogueEntry* e = FindEventEntry(goal.floor * 100 + i);
            if (e != nullptr && e->dest < 0 && !e->blocks) armed[i] = 0;
        }
        walk = FindWarpRoute(Map(goal.floor), goal.floor, here, goal.cell, armed);
    }
    if (walk.empty()) return 0;
    static const int kDirectionPad[4] = {kPadLeft, kPadDown, kPadRight, kPadUp};
    lastPress_ = frame;
    return kDirectionPad[walk.front()];
}

// Pages are taken at rest, the pictures once faded in, the veils half way.
void PalaceDeepRoad::NoteShots(int64_t frame, const GameSession& s, int id) {
    if (id == 2019 && s.eventList->currentEvent->step != lastStep_) {
        const int step = s.eventList->currentEvent->step;
        for (const auto& [want, after] : {std::pair{390, 3},
                                          {820, 20},
                                          {1030, 40},
                                          {1040, 3},
                                          {1370, 150},
                                          {1390, 70},
                                          {1410, 70},
                                          {1430, 70},
                                          {1450, 180}})
            if (step == want) shots.push_back({frame + after, "throne_" + std::to_string(step) + ".png"});
        lastStep_ = step;
    }
    if (id == 1612 && lastId_ != 1612) shots.push_back({frame + 300, "quill_scene.png"});
    if (id == 1816 && lastId_ != 1816) shots.push_back({frame + 300, "valka_scene.png"});
    if (id == 2000 && lastId_ != 2000) shots.push_back({frame + 90, "fathom20_card.png"});
    lastId_ = id;
}

bool PalaceDeepRoad::Steer(int64_t frame, const GameSession& s, int& pad) {
    if (!prepared_ && s.town->active && goal_ == 0) {
        pad = GatePad(frame, s, kSixteenthStartPoint);
        lost_ = pad < 0;
        return !lost_;
    }
    if (!prepared_ && s.dungeon->active && s.dungeon->floor == 16) {
        // A seasoned company: the front row trained, and every member up to 29 met on the way down.
        RaiseFrontRow(*s.party, 70);
        for (int k = 0; k < 30; ++k) s.party->joined[k] = 1;
        prepared_ = true;
    }
    const int id = RunningId(s);
    if (s.battle->active && s.dungeon->floor == 20 && throneBattle < 0) throneBattle = s.battle->battleId;
    NoteShots(frame, s, id);
    if (goal_ >= kRoad.size() && handBack < 0 && s.town->active && s.dungeon->floor == 0) handBack = frame;
    pad = WalkPad(frame, s);
    // A road that stops moving ends the run instead of idling to the frame cap.
    if (goal_ != goals_) {
        goals_ = goal_;
        goalFrame_ = frame;
    }
    if (frame - goalFrame_ > 30000) return false;
    if (handBack >= 0) {
        stars.assign(std::begin(s.party->stars), std::end(s.party->stars));
        joined.assign(std::begin(s.party->joined) + 30, std::begin(s.party->joined) + 34);
        townActive = s.town->active;
        if (end < 0 && id < 0) end = frame;
        return end < 0 || frame - end < 30;
    }
    return true;
}

void ExpectPalaceDeepRoad(const PalaceDeepRoad& run, const BandResult& result) {
    const std::string& s = result.replay.stateJson;
    ASSERT_TRUE(run.Done()) << run.Trail() << s;
    // The barriers stood: the ordinary last battle, no fifth star, no joins of the two.
    EXPECT_EQ(run.throneBattle, 46);
    for (const char* done :
         {"\"1600\":2", "\"1612\":2", "\"1700\":2", "\"1800\":2", "\"1816\":2", "\"1900\":2", "\"1903\":2",
          "\"1904\":2", "\"1905\":2", "\"1906\":2", "\"2000\":2"})
        EXPECT_NE(s.find(done), std::string::npos) << done << " " << s;
    // The throne stays armed, and the hand-back armed the post-game and the next fathom.
    for (const char* armed : {"\"2019\":1", "\"2020\":1", "\"2031\":1", "\"2037\":1", "\"2038\":1",
                              "\"2042\":1", "\"2050\":1", "\"2100\":1", "\"2104\":1", "\"919\":1"})
        EXPECT_NE(s.find(armed), std::string::npos) << armed << " " << s;
    // Star 0 for the ending, star 1 for the whole company of 0 to 31 (Quill and Valka joined on the
    // way); no star 2 (items unseen), 3 (symbol battles), 5 (barriers).
    EXPECT_EQ(run.stars, (std::vector<int>{1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(run.joined, (std::vector<int>{1, 1, 0, 0}));
    EXPECT_TRUE(run.townActive);
    EXPECT_NE(s.find("\"floor\":0"), std::string::npos) << s;
}
