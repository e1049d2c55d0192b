// Every join notice says it the same way: "<name> joined the company!", with the name of the member
// the scene adds. Each notice is read off the screen of its scene's join step, the scene made from
// its floor's table as the game makes it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "events/content/templates.h"
#include "events/frame/event.h"
#include "events/frame/floor_rows.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/road_steer.h"
#include "support/town_fixture.h"

namespace {

// A join as a floor's table holds it: the scene, the step that shows the notice, the member.
struct Join {
    int id;
    int step;
    int member;
};

void CollectJoins(const FloorRows& rows, std::set<const FloorRows*>& seen, std::map<int, Join>& joins) {
    if (!seen.insert(&rows).second) return;
    for (const RecruitRow& r : rows.recruits) joins[r.id] = {r.id, r.noticeStep, r.member};
    for (const StoryRow& s : rows.stories)
        for (const StoryJoin& j : s.joins) joins[s.id * 10000 + j.step] = {s.id, j.step, j.member};
    for (const FloorRows* included : rows.includes) CollectJoins(*included, seen, joins);
}

// The lines drawn where the join notice stands, on one frame of the scene at that step.
std::vector<std::string> NoticeLinesAt(TownWorld& world, int id, int step) {
    std::unique_ptr<CEvent> ev = MakeArmedEvent(world, id);
    if (ev == nullptr) return {"(no scene " + std::to_string(id) + ")"};
    ev->step = step;
    ev->tick = 0;
    world.Release();
    ClearRecordedCalls();
    ev->Update();
    std::vector<std::string> lines;
    for (const RecordedCall& c : GetRecordedCalls())
        if (c.op == "DrawFormattedText" && c.args[0] == 188 && c.args[1] == 182) lines.push_back(c.text);
    ClearRecordedCalls();
    return lines;
}

std::string Wanted(const TownWorld& world, int member) {
    return std::string(world.party->chara[member]->name) + " joined the company!";
}

TEST(JoinNoticesTest, EveryJoinOfEveryFloorTableSaysNameJoinedTheCompany) {
    TownWorld world;
    std::set<const FloorRows*> seen;
    std::map<int, Join> joins;
    for (int f = 0; f <= 30; ++f) CollectJoins(FloorTemplateRows(f), seen, joins);
    // 40 members less the five who start and Pip and Thorne, who come up after the throne without a
    // notice: 33, of which Tamsin's stands in the relic finds below, not in a join row.
    EXPECT_EQ(joins.size(), 32u);
    for (const auto& [key, join] : joins) {
        const std::vector<std::string> lines = NoticeLinesAt(world, join.id, join.step);
        EXPECT_EQ(lines, std::vector<std::string>{Wanted(world, join.member)})
            << "scene " << join.id << " step " << join.step;
    }
}

TEST(JoinNoticesTest, TamsinsJoinInEveryRelicFindSaysNameJoinedTheCompany) {
    TownWorld world;
    const int tamsin = 17, joinStep = 320;
    for (int id : kRelicFindIds) {
        EXPECT_EQ(NoticeLinesAt(world, id, joinStep), std::vector<std::string>{Wanted(world, tamsin)})
            << "scene " << id;
    }
}

}  // namespace
