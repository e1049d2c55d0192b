#include "support/road_upper_well.h"

#include <gtest/gtest.h>

#include <iostream>

#include "app/shell/game.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "dungeon/dungeon.h"
#include "events/content/recruit_scenes.h"
#include "events/frame/event.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "support/party_preset.h"

namespace {

// The planned order of the road's stops (event ids, each visited on its own cell).
const std::vector<int> kStops = {
    // Fathom 1: the opening, the story chain to Kestrel, Hale and the foreman, chests, stairs.
    129, 110, 111, 132, 117, 118, 112, 120, 131, 123, 121, 115, 116, 113, 134, 135, 122,
    // Fathom 2: arrival and relay, the chain to Sigrun, the nest's call, Dorran, chests; then up
    // to the first fathom for Fenna and its nest, and back down.
    200, 202, 203, 205, 216, 207, 208, 209, 210, 211, 223, 225, 226, 220, 219, 221, 224, 214, 201, 125, 130,
    122, 222,
    // Fathom 3: arrival and relay, the scenes that open Ilse, the dolls and the guardian, a nest.
    300, 302, 304, 315, 318, 313, 314, 312, 309, 308, 305,
    // Fathom 4: the dolls that seal the circle to Vesper, the last nest, the guardian of the sigil,
    // the circle, Vesper's fight and the stairs.
    400, 408, 409, 410, 416, 415, 417, 411, 413, 414,
    // Fathom 5: arrival and relay, two relic finds, Bram (who waits for a seasoned company), the
    // guardian and the circle it held, the stairs down.
    500, 502, 516, 512, 515, 517, 508, 506, 513};

// The blood seal is left sealed: the road does not fight what sleeps behind it.
const std::vector<RoadAnswer> kAnswers = {{.id = 127, .step = 3, .pad = kPadCancel}};

// Members who join on the road, and their scenes.
struct Join {
    int member;
    int scene;
};
const std::vector<Join> kJoins = {{5, 113}, {6, 116}, {7, 210}, {9, 214}, {8, 125}, {11, 314}, {10, 413}};

constexpr int kRoadLevel = 60;

}  // namespace

UpperWellRoad::UpperWellRoad() : road(kStops, kAnswers) {}

void UpperWellRoad::Picture(int64_t frame, int key, const std::string& name) {
    if (pictured.insert(key).second) pictures.push_back({frame - 1, name});
}

// Pictures of the recruitment scenes: the first page at rest, and the join notice (at rest, or on
// its first frame where decide counts at once); the record of a recruit as its scene hands back.
void UpperWellRoad::NoteScene(int64_t frame, const GameSession& s, int id) {
    if (id >= 0 && IsRecruitId(id)) {
        const CEvent& ev = *s.eventList->currentEvent;
        if (ev.step > 0 && ev.tick == 4)
            Picture(frame, id * 10, "recruit_" + std::to_string(id) + "_page.png");
        const RecruitRow* row = FindRecruitRow(id);
        if (row != nullptr && ev.step == row->noticeStep && ev.tick == (row->noticeAtOnce ? 1 : 60))
            Picture(frame, id, "recruit_" + std::to_string(id) + ".png");
        if (row != nullptr) expAtJoin[row->member] = s.party->JoinExp();
    }
    if (id != lastId && lastId >= 0) {
        if (const RecruitRow* row = FindRecruitRow(lastId))
            expAfterJoin[row->member] = s.party->chara[row->member]->exp;
    }
    lastId = id;
}

bool UpperWellRoad::Steer(int64_t frame, const GameSession& s, int& pad) {
    // The road is about the scenes, not the fights: the front row goes down trained far beyond the
    // new-game company, so that its members end each fight unhurt and spend one TP a fight. Random
    // encounters are held off (the meter stays at 0): the road fights the fixed battles of its scenes.
    if (!raised && s.dungeon->active) {
        RaiseFrontRow(*s.party, kRoadLevel);
        for (int k = 0; k < kRosterSize; ++k) joinedBefore[k] = s.party->joined[k];
        raised = true;
    }
    s.dungeon->encounterMeter = 0.0f;
    // Each new fathom starts with the front row's tether whole, as after a night in town: the road
    // does not go back up to rest, and a member whose TP runs out would leave it.
    if (s.dungeon->floor != lastFloor) {
        lastFloor = s.dungeon->floor;
        RestoreFrontRowTp(*s.party);
    }
    NoteScene(frame, s, RoadDriver::RunningId(s));
    if (s.battle->active) {
        if (battlesFought.empty() || battlesFought.back() != s.battle->battleId)
            battlesFought.push_back(s.battle->battleId);
        // The fights run the whole battle (commands, victory, rewards, the scene resumed) with every
        // foe at 1 HP: how hard each foe hits is the battle's and the enemies' own tests.
        for (CEnemy* e : s.battle->enemy)
            if (e != nullptr && e->hp > 1) e->hp = 1;
    }
    pad = road.Pad(frame, s);
    // A road that lost its way stops at once rather than wander to the frame cap.
    for (const std::string& p : road.Problems())
        if (p.find("another floor") != std::string::npos) return false;
    if (s.dungeon->floor == 6 && s.dungeon->active) {
        if (sixth < 0) {
            sixth = frame;
            for (int k = 0; k < kRosterSize; ++k) joinedAtEnd[k] = s.party->joined[k];
            for (int e = 0; e < kEventCount; ++e) statesAtEnd[e] = s.eventList->eventState[e];
        }
        return frame - sixth < 30;
    }
    return true;
}

std::string UpperWellRoad::Trail() const {
    std::string trail =
        "stopped at stop " + std::to_string(road.StopsDone()) + " of " + std::to_string(kStops.size()) + "\n";
    for (const std::string& p : road.Problems()) trail += p + "\n";
    return trail;
}

void ExpectUpperWellRoad(const UpperWellRoad& run, const BandResult& result) {
    EXPECT_TRUE(result.roadDone) << run.Trail() << result.replay.stateJson;
    const RoadDriver& road = run.road;
    EXPECT_TRUE(road.Done()) << run.Trail();
    EXPECT_GE(run.sixth, 0) << "never reached the sixth fathom\n" << run.Trail();
    EXPECT_TRUE(road.Problems().empty()) << run.Trail();
    // Every recruit on the road joined in its own scene, with the experience of that moment.
    for (const Join& j : kJoins) {
        EXPECT_EQ(run.joinedBefore[j.member], 0) << j.member;
        EXPECT_EQ(run.joinedAtEnd[j.member], 1) << j.member;
        EXPECT_EQ(run.expAfterJoin[j.member], run.expAtJoin[j.member]) << j.member;
        EXPECT_EQ(run.statesAtEnd[j.scene], EventState::done) << j.scene;
        EXPECT_TRUE(run.pictured.count(j.scene)) << "no picture of " << j.scene;
    }
    // The scenes that turn the company away stay armed for a later visit.
    for (int refusing : {225, 226, 512}) EXPECT_EQ(run.statesAtEnd[refusing], EventState::armed) << refusing;
    // The fixed fights of the road, in order: Hale's and Kestrel's, the foreman, Sigrun's wyrm, the
    // nests, Dorran's, Ilse's, the dolls, the guardian, Vesper's, the fifth fathom's guardian.
    const std::vector<int> fights = {2, 1, 28, 4, 12, 5, 12, 13, 12, 6, 7, 8, 9, 12, 11, 10, 14};
    EXPECT_EQ(run.battlesFought, fights);
    for (const std::string& n : road.Notes()) std::cout << "road: " << n << "\n";
}
