// The whole road of the Upper Well through the real start-up and frame loop: a new game from the
// title, the prologue and the town's square scene, the Well Gate, then fathoms 1 to 5 on foot in
// story order (the opening scenes, the story scenes, the recruitments with their fights, the chests
// on the way, the fixed fights of each fathom) down the stairs of the fifth fathom to the sixth.
// The road steers by the game's state: it walks to the next planned cell, presses through whatever
// plays there, and checks the states and the joins the scenes wrote. A picture of every recruitment
// scene (its join notice) is saved under road_shots/ of the build for review.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/replay.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/event_factory.h"
#include "events/event_scene.h"
#include "events/recruitments.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/party_preset.h"
#include "support/replay_tempdir.h"
#include "support/road_driver.h"

namespace {

// Title, then new game; the road steers from there.
constexpr const char* kNewGame = "300 -\n2 decide\n";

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

// What the story scenes that open the next link of the road write, for as long as one of them is
// still played by the stand-in (which only marks itself done): the road then opens the link itself,
// so that it can go on to the scenes after it. A built scene writes its own.
struct Link {
    int scene;
    std::vector<int> arms;
    std::vector<int> finishes;
};
const std::vector<Link> kLinks = {
    {111, {112}, {}},
    {112, {113}, {}},
    {117, {127, 128, 617}, {}},
    {131, {221}, {}},
    {134, {135}, {}},
    {205, {206, 207}, {}},
    {207, {208}, {}},
    {208, {209}, {}},
    {209, {210}, {}},
    {211, {125}, {123, 124, 212}},
    {221, {313}, {}},
    {223, {130, 224, 225, 312, 416}, {}},
    {304, {308, 408, 409, 410, 411, 412, 413}, {}},
    {309, {415}, {}},
    {313, {314}, {}},
};

void OpenLinkOfStandIn(int scene, CEventList& list) {
    if (!EventIdStandsIn(scene)) return;
    for (const Link& link : kLinks) {
        if (link.scene != scene) continue;
        scene::ArmIds(list, link.arms);
        for (int id : link.finishes) list.eventState[id] = EventState::done;
    }
}

TEST(RoadReplay, FromANewGameThroughTheUpperWellToTheSixthFathom) {
    ScopedGameDir scratch("road");
    const std::string shots = std::string(TEST_BINARY_DIR) + "/road_shots";
    std::filesystem::remove_all(shots);
    std::filesystem::create_directories(shots);
    ReplayOptions options;
    options.seed = 11;
    options.dir = scratch.path() + "/game";
    std::string error;
    ASSERT_TRUE(ParseReplayScript(kNewGame, options.input, error)) << error;
    options.frames = 120000;

    RoadDriver road(kStops, kAnswers);
    bool raised = false;
    int64_t sixth = -1;
    int lastId = -1;
    std::set<int> shot;
    int joinedBefore[kRosterSize] = {};
    int64_t expAtJoin[kRosterSize] = {};
    int64_t expAfterJoin[kRosterSize] = {};
    // The company and the states as the road reaches the sixth fathom.
    int joinedAtEnd[kRosterSize] = {};
    std::vector<int> statesAtEnd(kEventCount, 0);
    std::vector<int> battlesFought;
    options.steer = [&](int64_t frame, const GameSession& s, int& pad) {
        // The fathoms' own foes beat a first-level company; the front row goes down trained, so
        // that its members end each fight unhurt and spend one TP a fight. Random encounters are
        // held off (the meter stays at 0): the road fights the fixed battles of its scenes.
        if (!raised && s.dungeon->active) {
            RaiseFrontRow(*s.party, kRoadLevel);
            for (int k = 0; k < kRosterSize; ++k) joinedBefore[k] = s.party->joined[k];
            raised = true;
        }
        s.dungeon->encounterMeter = 0.0f;
        const int id = RoadDriver::RunningId(s);
        if (id != lastId && lastId >= 0) OpenLinkOfStandIn(lastId, *s.eventList);
        // Pictures of the recruitment scenes (the frame drawn last is saved): the first page at
        // rest, and the join notice (at rest, or on its first frame where decide counts at once).
        if (id >= 0 && IsRecruitId(id)) {
            const CEvent& ev = *s.eventList->currentEvent;
            if (ev.step > 0 && ev.tick == 4 && shot.insert(id * 10).second)
                SaveScreenPng((shots + "/recruit_" + std::to_string(id) + "_page.png").c_str());
            const RecruitRow* row = FindRecruitRow(id);
            if (row != nullptr && ev.step == row->noticeStep && ev.tick == (row->noticeAtOnce ? 1 : 60) &&
                shot.insert(id).second)
                SaveScreenPng((shots + "/recruit_" + std::to_string(id) + ".png").c_str());
            if (row != nullptr) expAtJoin[row->member] = s.party->JoinExp();
        }
        // The record of a recruit as its scene hands back.
        if (id != lastId && lastId >= 0) {
            if (const RecruitRow* row = FindRecruitRow(lastId))
                expAfterJoin[row->member] = s.party->chara[row->member]->exp;
        }
        lastId = id;
        if (s.battle->active) {
            if (battlesFought.empty() || battlesFought.back() != s.battle->battleId)
                battlesFought.push_back(s.battle->battleId);
            // The fights run the whole battle (commands, victory, rewards, the scene resumed) with
            // every foe at 1 HP: how hard each foe hits is the battle's and the enemies' own tests.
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
                for (int k = 0; k < kRosterSize; ++k) {
                    joinedAtEnd[k] = s.party->joined[k];
                }
                for (int id = 0; id < kEventCount; ++id) statesAtEnd[id] = s.eventList->eventState[id];
            }
            return frame - sixth < 30;
        }
        return true;
    };
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    const std::string& s = result.stateJson;
    std::string problems;
    for (const std::string& p : road.Problems()) problems += p + "\n";
    EXPECT_TRUE(road.Done()) << "stopped at stop " << road.StopsDone() << " of " << kStops.size() << "\n"
                             << problems << s;
    EXPECT_GE(sixth, 0) << "never reached the sixth fathom after " << result.framesRun << " frames\n"
                        << problems;
    EXPECT_TRUE(road.Problems().empty()) << problems;
    // Every recruit on the road joined in its own scene, with the experience of that moment.
    for (const Join& j : kJoins) {
        EXPECT_EQ(joinedBefore[j.member], 0) << j.member;
        EXPECT_EQ(joinedAtEnd[j.member], 1) << j.member;
        EXPECT_EQ(expAfterJoin[j.member], expAtJoin[j.member]) << j.member;
        EXPECT_EQ(statesAtEnd[j.scene], EventState::done) << j.scene;
        EXPECT_TRUE(shot.count(j.scene)) << "no picture of " << j.scene;
    }
    // The scenes that turn the company away stay armed for a later visit.
    for (int refusing : {225, 226, 512}) EXPECT_EQ(statesAtEnd[refusing], EventState::armed) << refusing;
    // The fixed fights of the road, in order: Hale's and Kestrel's, the foreman, Sigrun's wyrm,
    // the nests, Dorran's, Ilse's, the dolls, the guardian, Vesper's, the fifth fathom's guardian.
    const std::vector<int> fights = {2, 1, 28, 4, 12, 5, 12, 13, 12, 6, 7, 8, 9, 12, 11, 10, 14};
    EXPECT_EQ(battlesFought, fights);
    for (const std::string& n : road.Notes()) std::cout << "road: " << n << "\n";
    std::cout << "road: " << result.framesRun << " frames\n";
}

}  // namespace
