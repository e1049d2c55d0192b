// The chests of fathoms 21 to 29: the scene's key frames, opening and leaving, the rewards at the
// stock's and the pool's limits, and every chest's reward, cell and notice against the chest list.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_factory.h"
#include "events/frame/floor_rows.h"
#include "platform/platform.h"
#include "registry/ledger.h"
#include "support/road_steer.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

// One chest of the chest list: its id, floor, cell and reward (an item id, or skill points).
struct ListedChest {
    int id;
    int floor;
    int x;
    int y;
    int reward;
};

// clang-format off
constexpr ListedChest kItemChests[] = {
    {2119, 21, 4, 3, 80}, {2120, 21, 7, 32, 110}, {2121, 21, 22, 32, 127}, {2122, 21, 30, 38, 112},
    {2123, 21, 31, 26, 78}, {2124, 21, 48, 4, 71}, {2269, 22, 10, 17, 125}, {2270, 22, 18, 16, 128},
    {2271, 22, 4, 24, 76}, {2272, 22, 16, 33, 122}, {2273, 22, 8, 44, 74}, {2274, 22, 35, 21, 100},
    {2275, 22, 49, 22, 103}, {2276, 22, 47, 35, 69}, {2277, 22, 40, 42, 138}, {2278, 22, 33, 47, 79},
    {2321, 23, 13, 5, 109}, {2322, 23, 3, 10, 77}, {2323, 23, 1, 33, 132}, {2324, 23, 19, 33, 75},
    {2325, 23, 5, 46, 106}, {2326, 23, 24, 44, 86}, {2327, 23, 43, 3, 115}, {2328, 23, 42, 8, 118},
    {2329, 23, 36, 27, 84}, {2433, 24, 22, 26, 87}, {2434, 24, 31, 20, 134}, {2435, 24, 29, 29, 104},
    {2436, 24, 36, 32, 123}, {2437, 24, 32, 48, 106}, {2531, 25, 10, 15, 119}, {2532, 25, 14, 23, 100},
    {2533, 25, 0, 41, 107}, {2534, 25, 17, 41, 103}, {2535, 25, 19, 45, 129}, {2536, 25, 49, 19, 116},
    {2537, 25, 32, 20, 115}, {2538, 25, 48, 25, 131}, {2539, 25, 41, 32, 101}, {2540, 25, 35, 38, 109},
    {2541, 25, 26, 49, 130}, {2633, 26, 21, 8, 76}, {2634, 26, 18, 10, 133}, {2635, 26, 19, 19, 126},
    {2636, 26, 22, 22, 124}, {2637, 26, 22, 24, 93}, {2638, 26, 48, 6, 121}, {2639, 26, 40, 23, 110},
    {2640, 26, 42, 38, 90}, {2719, 27, 0, 6, 85}, {2720, 27, 11, 21, 105}, {2721, 27, 11, 32, 135},
    {2722, 27, 0, 43, 137}, {2723, 27, 1, 43, 125}, {2724, 27, 48, 0, 122}, {2725, 27, 46, 3, 113},
    {2726, 27, 31, 5, 123}, {2727, 27, 41, 33, 100}, {2728, 27, 38, 45, 112}, {2855, 28, 1, 9, 128},
    {2856, 28, 5, 17, 127}, {2857, 28, 20, 20, 104}, {2858, 28, 18, 29, 44}, {2859, 28, 2, 36, 68},
    {2860, 28, 4, 44, 124}, {2861, 28, 7, 46, 107}, {2862, 28, 49, 5, 80}, {2863, 28, 46, 8, 94},
    {2864, 28, 48, 34, 119}, {2865, 28, 37, 36, 141}, {2866, 28, 43, 49, 116}, {2942, 29, 14, 4, 138},
    {2943, 29, 6, 11, 135}, {2944, 29, 15, 10, 121}, {2945, 29, 12, 17, 101}, {2946, 29, 21, 14, 126},
    {2947, 29, 23, 18, 140}, {2948, 29, 33, 4, 142}, {2949, 29, 38, 19, 136},
};
constexpr ListedChest kPointChests[] = {
    {2114, 21, 2, 0, 100000}, {2115, 21, 20, 14, 100000}, {2116, 21, 4, 21, 60000},
    {2117, 21, 22, 35, 240000}, {2118, 21, 27, 25, 60000}, {2262, 22, 11, 20, 80000},
    {2263, 22, 12, 47, 80000}, {2264, 22, 15, 47, 80000}, {2265, 22, 34, 26, 60000},
    {2266, 22, 42, 32, 60000}, {2267, 22, 46, 40, 60000}, {2268, 22, 36, 44, 660000},
    {2316, 23, 15, 13, 100000}, {2317, 23, 22, 17, 100000}, {2318, 23, 4, 32, 144000},
    {2319, 23, 47, 7, 240000}, {2320, 23, 45, 29, 112000}, {2431, 24, 22, 20, 488000},
    {2432, 24, 33, 48, 156000}, {2524, 25, 1, 7, 124000}, {2525, 25, 16, 10, 100000},
    {2526, 25, 6, 39, 72000}, {2527, 25, 12, 39, 80000}, {2528, 25, 45, 2, 320000}, {2529, 25, 46, 18, 80000},
    {2530, 25, 49, 25, 214000}, {2626, 26, 1, 7, 96000}, {2627, 26, 12, 12, 100000},
    {2628, 26, 14, 16, 100000}, {2629, 26, 0, 23, 132000}, {2630, 26, 1, 28, 144000},
    {2631, 26, 47, 14, 188000}, {2632, 26, 33, 31, 120000}, {2715, 27, 1, 10, 148000},
    {2716, 27, 11, 14, 324000}, {2717, 27, 36, 32, 158000}, {2718, 27, 47, 37, 264000},
    {2849, 28, 3, 16, 196000}, {2850, 28, 19, 29, 128000}, {2851, 28, 8, 49, 218000},
    {2852, 28, 12, 48, 120000}, {2853, 28, 45, 12, 168000}, {2854, 28, 47, 11, 128000},
    {2938, 29, 16, 7, 368000}, {2939, 29, 2, 23, 448000}, {2940, 29, 46, 7, 300000},
    {2941, 29, 33, 49, 560000},
};
// clang-format on

// The row of a chest in its floor's table, the tables it includes too; nullptr when none.
const ChestRow* FindChest(const FloorRows& rows, int id) {
    for (const ChestRow& r : rows.chests)
        if (r.id == id) return &r;
    for (const FloorRows* inner : rows.includes)
        if (const ChestRow* r = FindChest(*inner, id)) return r;
    return nullptr;
}

int CountChests(const FloorRows& rows) {
    int n = static_cast<int>(rows.chests.size());
    for (const FloorRows* inner : rows.includes) n += CountChests(*inner);
    return n;
}

// "660,000": the amount as a notice writes it.
std::string Grouped(int n) {
    std::string s = std::to_string(n);
    for (int k = static_cast<int>(s.size()) - 3; k > 0; k -= 3) s.insert(static_cast<std::size_t>(k), ",");
    return s;
}

// What one frame of the chest scene drew.
struct Seen {
    int chestX = -1, chestY = -1;
    int chestBlend = -1;  // the alpha set right before the chest, -1 when drawn unblended
    int choiceX = -1, choiceY = -1;
    int labelX = -1, labelY = -1;
    bool box = false;    // the found box at (160, 160)
    std::string notice;  // the text at (182, 162)
};

class FathomsChestsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The real pictures, so that the chest, the answers and the box have handles of their own.
        BorrowGeneratedPictures();
        *world.system = CSystem();
        world.system->fadeMode = kFadeNone;
        world.events->running = 1;
    }
    void TearDown() override { ClearRecordedCalls(); }

    std::unique_ptr<CEvent> Make(int id) {
        world.events->eventState[id] = EventState::armed;
        const EventCatalogueEntry* e = FindEventEntry(id);
        return MakeEventOn(world, id / 100, id, EventPosX(e->pos), EventPosY(e->pos));
    }
    // One frame with these buttons newly pressed (none: nothing held); the Update's result.
    int Frame(CEvent& ev, std::initializer_list<int> buttons, Seen* seen = nullptr) {
        if (buttons.size() == 0) {
            world.Release();
        } else {
            world.Press(buttons);
        }
        ClearRecordedCalls();
        const int ended = ev.Update();
        if (seen != nullptr) *seen = Look(ev);
        return ended;
    }
    Seen Look(const CEvent& ev) const {
        Seen s;
        const auto& calls = GetRecordedCalls();
        const CSystem& sys = *world.system;
        for (std::size_t k = 0; k < calls.size(); ++k) {
            const RecordedCall& c = calls[k];
            if (c.op == "DrawFormattedText" && c.args[0] == 182 && c.args[1] == 162) s.notice = c.text;
            if (c.op != "DrawGraphAt") continue;
            const int x = static_cast<int>(c.args[0]), y = static_cast<int>(c.args[1]);
            const int graph = static_cast<int>(c.args[2]);
            if (graph == ev.graphs[3]) {
                s.chestX = x;
                s.chestY = y;
                if (k > 0 && calls[k - 1].op == "SetBlendMode")
                    s.chestBlend = static_cast<int>(calls[k - 1].args[1]);
            } else if (graph == sys.lChoicesImage && s.choiceX < 0) {
                s.choiceX = x;
                s.choiceY = y;
                if (k + 1 < calls.size() && calls[k + 1].op == "DrawFormattedText") {
                    s.labelX = static_cast<int>(calls[k + 1].args[0]);
                    s.labelY = static_cast<int>(calls[k + 1].args[1]);
                }
            } else if (graph == sys.lllChoicesImage && x == 160 && y == 160) {
                s.box = true;
            }
        }
        return s;
    }
    // From the first frame to the answers at rest (step 5), pressing decide wherever it leads on.
    void ToTheAnswers(CEvent& ev) {
        Frame(ev, {kButtonDecide});
        for (int i = 0; i < 9; ++i) Frame(ev, {});
        for (int i = 0; i < 3; ++i) Frame(ev, {kButtonDecide});
        for (int i = 0; i < 5; ++i) Frame(ev, {});
        ASSERT_EQ(ev.step, 5);
    }
    // Decide on every frame until the event ends; the frames run, -1 when it did not within 40.
    int DecideToTheEnd(CEvent& ev) {
        for (int i = 1; i <= 40; ++i)
            if (Frame(ev, {kButtonDecide}) == 1) return i;
        return -1;
    }
    TownWorld world;
};

// --- The scene ----------------------------------------------------------------------------------

// One frame of the opening of a chest: the button pressed, what it drew, where the scene went.
struct KeyFrame {
    int frame;
    bool decide;
    int chestX, chestBlend;
    int choiceX;
    bool box;
    int stepAfter, tickAfter;
    int ended;
};

// clang-format off
// Frames between the listed ones press nothing. Decide is ignored while the chest slides in
// (frame 3), while the answers slide in (frames 14 to 18) and while the chest fades (frame 25).
constexpr KeyFrame kOpening[] = {
    {1,  true,  -1,  -1, -1,  false, 1,  0,  0},  // spotted: no chest yet; decide at once goes on
    {2,  false, 580, -1, -1,  false, 1,  1,  0},  // the chest slides in from the right ...
    {3,  true,  540, -1, -1,  false, 1,  2,  0},
    {6,  false, 420, -1, -1,  false, 1,  5,  0},
    {11, true,  220, -1, -1,  false, 2,  0,  0},  // ... and rests at x 220, where decide counts
    {12, true,  220, -1, -1,  false, 3,  0,  0},
    {13, true,  220, -1, -1,  false, 4,  0,  0},
    {14, true,  220, -1, 580, false, 4,  1,  0},  // the answers slide in from the right ...
    {16, true,  220, -1, 500, false, 4,  3,  0},
    {18, true,  220, -1, 420, false, 5,  5,  0},  // ... and rest at x 420, read from the next frame
    {19, true,  220, -1, 420, false, 10, 4,  0},  // opened: the next page stands at rest at once
    {20, true,  220, -1, -1,  false, 11, 0,  0},
    {21, false, 220, 229, -1, true,  11, 1,  0},  // the chest fades under the found box
    {25, true,  220, 125, -1, true,  11, 5,  0},
    {29, false, 220, 21,  -1, true,  11, 9,  0},
    {30, true,  220, -5,  -1, true,  11, 10, 1},  // gone (the library clamps to 0); decide ends it
};
// clang-format on

TEST_F(FathomsChestsTest, TheChestSceneSlidesTheChestAndTheAnswersAndFadesTheChest) {
    auto ev = Make(2119);
    ASSERT_GT(ev->graphs[3], 0);
    ASSERT_GT(world.system->lChoicesImage, 0);
    ASSERT_NE(ev->graphs[3], world.system->lChoicesImage);
    EXPECT_EQ(ev->graphs[0], 0);
    std::size_t next = 0;
    for (int f = 1; f <= 30; ++f) {
        const bool listed = next < std::size(kOpening) && kOpening[next].frame == f;
        Seen seen;
        const int ended =
            listed && kOpening[next].decide ? Frame(*ev, {kButtonDecide}, &seen) : Frame(*ev, {}, &seen);
        if (!listed) continue;
        // Screenshots to look at: with CHEST_SHOTS_DIR set, each key frame is saved.
        if (const char* dir = std::getenv("CHEST_SHOTS_DIR"))
            SaveScreenPng((std::string(dir) + "/chest_" + std::to_string(f) + ".png").c_str());
        const KeyFrame& k = kOpening[next++];
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(seen.chestX, k.chestX);
        EXPECT_EQ(seen.chestY, k.chestX >= 0 ? 35 : -1);
        EXPECT_EQ(seen.chestBlend, k.chestBlend);
        EXPECT_EQ(seen.choiceX, k.choiceX);
        if (k.choiceX >= 0) {
            EXPECT_EQ(seen.choiceY, 300);
            EXPECT_EQ(seen.labelX, k.choiceX + 12);
            EXPECT_EQ(seen.labelY, 302);
        }
        EXPECT_EQ(seen.box, k.box);
        EXPECT_EQ(seen.notice, k.box ? "Found: Surface Compass" : "");
        EXPECT_EQ(ended, k.ended);
        if (ended == 0) {
            EXPECT_EQ(ev->step, k.stepAfter);
            EXPECT_EQ(ev->tick, k.tickAfter);
        }
    }
    EXPECT_EQ(next, std::size(kOpening));
}

// Open with decide (also when cancel comes on the same frame), or leave with cancel.
struct AnswerCase {
    const char* name;
    bool decide, cancel;
    int nextStep;
    int framesToEnd;  // pressing decide on every frame
    int state;
    int copies;
};

TEST_F(FathomsChestsTest, OpeningGivesTheItemAndLeavingKeepsTheChestArmed) {
    const AnswerCase cases[] = {
        {"open", true, false, 10, 11, EventState::done, 1},
        {"both buttons", true, true, 10, 11, EventState::done, 1},
        {"leave", false, true, 20, 1, EventState::armed, 0},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        CParty& party = *world.party;
        party.itemStock[110] = 3;
        party.itemObtained[110] = 0;
        const int points = party.skillPoints;
        auto ev = Make(2120);  // the Holy Cord, fathom 21
        ToTheAnswers(*ev);
        const int ended = c.decide && c.cancel ? Frame(*ev, {kButtonDecide, kButtonCancel})
                          : c.decide           ? Frame(*ev, {kButtonDecide})
                                               : Frame(*ev, {kButtonCancel});
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(ev->step, c.nextStep);
        EXPECT_EQ(ev->tick, 4);
        EXPECT_EQ(DecideToTheEnd(*ev), c.framesToEnd);
        EXPECT_EQ(world.events->eventState[2120], c.state);
        EXPECT_EQ(world.events->running, 0);
        EXPECT_EQ(world.dungeon->active, 1);
        EXPECT_EQ(party.itemStock[110], 3 + c.copies);
        EXPECT_EQ(party.itemObtained[110], c.copies);
        EXPECT_EQ(party.skillPoints, points);
        // A left chest still starts on its cell; an opened one no longer does.
        EXPECT_EQ(world.events->FindDungeonEvent(21, 7, 32) == 2120, c.state == EventState::armed);
    }
}

TEST_F(FathomsChestsTest, ALeftChestPlaysAgainAndGivesOneCopyWhenOpened) {
    world.party->itemStock[71] = 0;
    auto first = Make(2124);
    ToTheAnswers(*first);
    Frame(*first, {kButtonCancel});
    EXPECT_EQ(DecideToTheEnd(*first), 1);
    auto again = Make(2124);
    EXPECT_EQ(again->step, 0);
    ToTheAnswers(*again);
    Frame(*again, {kButtonDecide});
    EXPECT_EQ(DecideToTheEnd(*again), 11);
    EXPECT_EQ(world.party->itemStock[71], 1);
    EXPECT_EQ(world.events->eventState[2124], EventState::done);
}

TEST_F(FathomsChestsTest, AChestOfAnItemAtTheStockLimitIsDoneWithoutACopy) {
    CParty& party = *world.party;
    party.itemStock[44] = 255;
    party.itemObtained[44] = 0;
    auto ev = Make(2858);  // the Root Stone, fathom 28
    ToTheAnswers(*ev);
    Frame(*ev, {kButtonDecide});
    EXPECT_EQ(DecideToTheEnd(*ev), 11);
    EXPECT_EQ(party.itemStock[44], 255);
    EXPECT_EQ(party.itemObtained[44], 1);
    EXPECT_EQ(world.events->eventState[2858], EventState::done);
}

struct PoolCase {
    int before;
    int chest;
    int after;
};

TEST_F(FathomsChestsTest, SkillPointsAddOnceAndThePoolStopsAtItsLimit) {
    const PoolCase cases[] = {
        {0, 2114, 100000},
        {5, 2115, 100005},
        {INT_MAX - 660000, 2268, INT_MAX},
        {INT_MAX - 100, 2268, INT_MAX},
        {INT_MAX, 2116, INT_MAX},
    };
    for (const PoolCase& c : cases) {
        SCOPED_TRACE(c.chest);
        world.party->skillPoints = c.before;
        const int stock = world.party->itemStock[0];
        auto ev = Make(c.chest);
        ToTheAnswers(*ev);
        Frame(*ev, {kButtonDecide});
        EXPECT_EQ(DecideToTheEnd(*ev), 11);
        EXPECT_EQ(world.party->skillPoints, c.after);
        EXPECT_EQ(world.party->itemStock[0], stock);
        EXPECT_EQ(world.events->eventState[c.chest], EventState::done);
    }
}

// --- The chest list -----------------------------------------------------------------------------

TEST_F(FathomsChestsTest, EveryChestHoldsItsListedRewardOnItsListedCell) {
    const CEquip& items = *world.party->catalogue;
    const auto check = [&](const ListedChest& c, bool item) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CountFloorRows(c.floor, c.id), 1);
        const ChestRow* row = FindChest(FloorTemplateRows(c.floor), c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->item, item ? c.reward : -1);
        EXPECT_EQ(row->skillPoints, item ? 0 : c.reward);
        EXPECT_EQ(row->chestY, 35);
        ASSERT_NE(row->notice, nullptr);
        const std::string named = item ? items.itemName[c.reward] : Grouped(c.reward) + " skill points";
        EXPECT_NE(std::string(row->notice).find(named), std::string::npos) << row->notice;
        const EventCatalogueEntry* e = FindEventEntry(c.id);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->pos, c.floor * 10000 + c.x * 100 + c.y);
        EXPECT_EQ(e->symbol, 1);  // the general symbol, shown while armed
        EXPECT_EQ(e->dest, -1);
        EXPECT_FALSE(e->blocks);
    };
    for (const ListedChest& c : kItemChests) check(c, true);
    for (const ListedChest& c : kPointChests) check(c, false);
    int rows = 0;
    for (int f = 21; f <= 29; ++f) rows += CountChests(FloorTemplateRows(f));
    EXPECT_EQ(rows, 79 + 47);
    EXPECT_EQ(std::size(kItemChests), 79u);
    EXPECT_EQ(std::size(kPointChests), 47u);
}

TEST_F(FathomsChestsTest, AllHundredAndTwentySixChestsAreBuilt) {
    std::vector<int> ids;
    for (const ListedChest& c : kItemChests) ids.push_back(c.id);
    for (const ListedChest& c : kPointChests) ids.push_back(c.id);
    const std::vector<LedgerLine> ledger = EventLedger();
    for (int id : ids) {
        SCOPED_TRACE(id);
        int lines = 0;
        for (const LedgerLine& l : ledger) {
            if (l.id != id) continue;
            ++lines;
            EXPECT_TRUE(l.built);
        }
        EXPECT_EQ(lines, 1);
        auto ev = MakeFloorEvent(id / 100, id, world.events.get());
        ASSERT_NE(ev, nullptr);
        EXPECT_FALSE(IsStandInEvent(ev.get()));
        EXPECT_EQ(ev->lastSound, -1);
    }
}

// Two chests of the third fathom of the Roots never open: nothing arms them in a new game.
TEST_F(FathomsChestsTest, TheTwoUnarmedChestsStayOffInANewGame) {
    for (int id : {2316, 2317}) {
        EXPECT_EQ(FindEventEntry(id)->state, EventState::off) << id;
        EXPECT_EQ(world.events->eventState[id], EventState::off) << id;
        const EventCatalogueEntry* e = FindEventEntry(id);
        EXPECT_NE(world.events->FindDungeonEvent(23, EventPosX(e->pos), EventPosY(e->pos)), id);
    }
}

TEST_F(FathomsChestsTest, EveryFoundNoticeFitsItsBox) {
    ApplyLibrarySettings();
    const CSystem& sys = *world.system;
    const int limit = TextRightLimit(sys, 182, 162);
    ASSERT_GT(limit, 182);
    for (int f = 21; f <= 29; ++f) {
        const std::function<void(const FloorRows&)> visit = [&](const FloorRows& rows) {
            for (const ChestRow& r : rows.chests) EXPECT_LE(182 + InkRight(r.notice), limit) << r.notice;
            for (const FloorRows* inner : rows.includes) visit(*inner);
        };
        visit(FloorTemplateRows(f));
    }
}

}  // namespace
