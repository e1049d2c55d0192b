// Every recruitment ends on the recruit's yes: once the recruit has last spoken before the join
// notice, nobody puts another question, so the notice never answers for them. The scenes are found
// in the floors' own tables (every row that joins a member), so a recruitment added later is
// checked too; the page under the notice is the one the scene draws at rest beneath it, and a
// speaker counts only when the speaking side shows a portrait (the lit one is the one who speaks).
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "events/frame/floor_rows.h"

namespace {

// One join as its row plays it: the member, the page under the notice, the scene's pages and
// portraits, and the steps a fight resumes at (a page there has no page before it).
struct JoinScene {
    int id;
    int member;
    int noticePage;
    std::span<const TalkPage> pages;
    std::span<const TalkPage> shared;
    std::span<const GraphLoad> graphs;
    std::set<int> resumeSteps;
};

// Where a recruit wears a guest portrait rather than their roster one: the scene and its slot.
struct GuestPortrait {
    int id;
    int slot;
};
constexpr GuestPortrait kGuestPortraits[] = {{1816, 3}};

void Collect(const FloorRows& rows, std::set<const FloorRows*>& seen, std::vector<JoinScene>& out) {
    if (!seen.insert(&rows).second) return;
    for (const RecruitRow& r : rows.recruits) {
        out.push_back({r.id, r.member, r.noticeStep, r.pages, {}, r.graphs, {r.fight.resumeStep}});
    }
    for (const StoryRow& r : rows.stories) {
        std::set<int> resumes;
        for (const SceneFight& f : r.battles) resumes.insert(f.resumeStep);
        for (const StoryJoin& j : r.joins) out.push_back({r.id, j.member, j.pageStep, r.pages, r.sharedPages, r.graphs, resumes});
    }
    for (const FloorRows* included : rows.includes) Collect(*included, seen, out);
}

std::vector<JoinScene> AllJoinScenes() {
    std::set<const FloorRows*> seen;
    std::vector<JoinScene> out;
    for (int f = 0; f <= 30; ++f) Collect(FloorTemplateRows(f), seen, out);
    return out;
}

const TalkPage* PageAt(const JoinScene& s, int step) {
    for (std::span<const TalkPage> table : {s.pages, s.shared})
        for (const TalkPage& p : table)
            if (p.step == step) return &p;
    return nullptr;
}

// The page whose decide leads to `step`, or nullptr where the chain begins (or a fight resumes).
const TalkPage* PageBefore(const JoinScene& s, int step) {
    if (s.resumeSteps.count(step) != 0) return nullptr;
    for (std::span<const TalkPage> table : {s.pages, s.shared})
        for (const TalkPage& p : table)
            if (p.next == step && p.step != step) return &p;
    return nullptr;
}

bool SpokenByRecruit(const JoinScene& s, const TalkPage& p) {
    const int slot = p.side == kSpeakLeft ? p.left : p.right;
    if (slot <= 0 || slot > static_cast<int>(s.graphs.size())) return false;
    for (const GuestPortrait& g : kGuestPortraits)
        if (g.id == s.id && g.slot == slot) return true;
    return s.graphs[slot - 1].roster == s.member;
}

bool AsksSomething(const TalkPage& p) {
    for (const char* line : p.lines)
        if (line != nullptr && std::strchr(line, '?') != nullptr) return true;
    return false;
}

std::string Quote(const TalkPage& p) {
    std::string out;
    for (const char* line : p.lines)
        if (line != nullptr && *line != '\0') out += (out.empty() ? "" : " / ") + std::string(line);
    return "step " + std::to_string(p.step) + ": " + out;
}

// The scenes whose page under the notice is spoken by someone else than the recruit (their
// speaker fixed with the scene's pages): that one's roster index.
struct OtherSpeaker {
    int id;
    int roster;
};
constexpr OtherSpeaker kOtherSpeakers[] = {{113, 0},  {116, 2},  {136, 1},   {314, 2},  {761, 0},
                                           {1019, 1}, {1231, 22}, {1406, 0}, {1410, 20}, {1412, 0},
                                           {1505, 0}, {2108, 0},  {2125, 1}, {2429, 1}};

int SpeakerUnderNotice(const JoinScene& s) {
    for (const OtherSpeaker& o : kOtherSpeakers)
        if (o.id == s.id) return o.roster;
    return s.member;
}

TEST(RecruitLastWords, EveryJoinSceneOfTheFloorsTablesIsFound) {
    // Fathoms 1 to 26: 11 rows of the recruitment routine (113 to 512) and 21 joins of story scenes
    // (1224 joins two), each of another member.
    std::set<int> members;
    for (const JoinScene& s : AllJoinScenes()) members.insert(s.member);
    EXPECT_EQ(AllJoinScenes().size(), 32u);
    EXPECT_EQ(members.size(), 32u);
}

TEST(RecruitLastWords, TheRecruitSpeaksUnderTheNoticeUnlessTheSceneGivesThatPageToAnother) {
    for (const JoinScene& s : AllJoinScenes()) {
        const TalkPage* page = PageAt(s, s.noticePage);
        ASSERT_NE(page, nullptr) << s.id;
        const int wanted = SpeakerUnderNotice(s);
        if (wanted == s.member) {
            EXPECT_TRUE(SpokenByRecruit(s, *page)) << s.id << ": " << Quote(*page);
            continue;
        }
        const int slot = page->side == kSpeakLeft ? page->left : page->right;
        ASSERT_GT(slot, 0) << s.id << ": nobody in view speaks under the notice";
        EXPECT_EQ(s.graphs[slot - 1].roster, wanted) << s.id << ": " << Quote(*page);
    }
}

TEST(RecruitLastWords, NoQuestionIsLeftForTheNoticeToAnswer) {
    for (const JoinScene& s : AllJoinScenes()) {
        const TalkPage* page = PageAt(s, s.noticePage);
        ASSERT_NE(page, nullptr) << s.id << ": no page under the notice";
        std::vector<const TalkPage*> after;  // the pages after the recruit's last words, notice page first
        while (page != nullptr && !SpokenByRecruit(s, *page)) {
            after.push_back(page);
            page = PageBefore(s, page->step);
        }
        ASSERT_NE(page, nullptr) << s.id << ": the recruit (roster " << s.member << ") says nothing before the notice";
        for (const TalkPage* p : after) EXPECT_FALSE(AsksSomething(*p)) << s.id << ", unanswered: " << Quote(*p);
    }
}

}  // namespace
