// The introductions of fathoms 21 to 25: the Root Gate readying the ten fathoms below the Court,
// the title cards' key frames, the pages in their order, what each end writes and the deepest-floor
// record. With EVENT_SHOTS_DIR set, the Root Gate's cards and one page are saved as pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_scene.h"
#include "platform/platform.h"
#include "support/arrival_scene.h"
#include "support/floor_loop.h"
#include "support/road_steer.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

struct Arrival {
    int id;
    int x, y;
    int pages;
    int lastGraph;
};
const Arrival kArrivals[] = {
    {2100, 24, 4, 15, 7}, {2200, 24, 46, 7, 5},  {2300, 24, 5, 6, 5},
    {2400, 7, 31, 4, 5},  {2500, 23, 33, 12, 6},
};

// What stands open once the Root Gate's introduction is over, fathom by fathom.
struct Run {
    int first, last;
};
const Run kArmedBelowTheCourt[] = {
    {2105, 2105}, {2110, 2112}, {2114, 2133},                                            // 21
    {2200, 2201}, {2203, 2204}, {2206, 2210}, {2212, 2213}, {2215, 2216}, {2221, 2278},  // 22
    {2300, 2303}, {2306, 2315}, {2318, 2329},                                            // 23
    {2400, 2403}, {2406, 2408}, {2412, 2437},                                            // 24
    {2500, 2503}, {2505, 2506}, {2508, 2541},                                            // 25
    {2600, 2603}, {2605, 2605}, {2607, 2640},                                            // 26
    {2700, 2703}, {2705, 2729},                                                          // 27
    {2800, 2866},                                                                        // 28
    {2900, 2915}, {2917, 2949},                                                          // 29
    {3000, 3002}, {3004, 3012},                                                          // 30
};
// The events of those fathoms that something later arms (the chests 2316 and 2317 never).
const Run kLeftOff[] = {
    {2106, 2109}, {2113, 2113}, {2205, 2205}, {2211, 2211}, {2214, 2214}, {2217, 2220},
    {2304, 2305}, {2316, 2317}, {2404, 2405}, {2409, 2411}, {2504, 2504}, {2507, 2507},
    {2604, 2604}, {2606, 2606}, {2704, 2704}, {2916, 2916}, {3003, 3003}, {3014, 3016},
};

bool In(const Run* runs, std::size_t n, int id) {
    return std::any_of(runs, runs + n, [id](const Run& r) { return id >= r.first && id <= r.last; });
}
bool ArmedAtStart(int id) {
    return In(kArmedBelowTheCourt, std::size(kArmedBelowTheCourt), id);
}
bool LeftOff(int id) {
    return In(kLeftOff, std::size(kLeftOff), id);
}

class ArrivalsTest : public ArrivalSceneTest {
  protected:
    std::unique_ptr<CEvent> Make(const Arrival& a) { return MakeArmedEvent(world, a.id, a.x, a.y); }
    // The banner's 180 frames, then a decide on every fifth frame; the frames run until the end.
    int PlayThrough(CEvent& ev) {
        for (int f = 1; f <= 2000; ++f) {
            if (Frame(ev, f > 180 && f % 5 == 0) == 1) return f;
            if (f % 32 == 0) ClearRecordedCalls();
        }
        return -1;
    }
};

// ---- The Root Gate readies the fathoms below -----------------------------------------------------

TEST(ArrivalTables, TheStartingTableCoversEveryEventBelowTheCourt) {
    // Every id with a class on fathoms 21 to 30 (the Root Gate's own ways in apart) is either open from
    // the start or armed later; none is both.
    for (int id = 2105; id < kEventIdCount; ++id) {
        const bool hasClass = FindEventEntry(id) != nullptr;
        EXPECT_FALSE(ArmedAtStart(id) && LeftOff(id)) << id;
        if (hasClass) {
            EXPECT_TRUE(ArmedAtStart(id) || LeftOff(id)) << id;
        }
        if (ArmedAtStart(id)) {
            EXPECT_TRUE(hasClass) << id;
        }
    }
}

TEST_F(ArrivalsTest, TheRootGateClearsEveryStateBelowItAndArmsTheStartingTable) {
    for (int id = 2101; id < kEventCount; ++id) States()[id] = id % 4 == 3 ? 200 : id % 3;
    States()[136] = EventState::done;
    States()[135] = 7;
    States()[137] = 5;
    const std::vector<int> waysIn = {States()[2101], States()[2102], States()[2103], States()[2104]};
    world.party->deepestFloor = 20;
    auto ev = Make(kArrivals[0]);
    ASSERT_NE(PlayThrough(*ev), -1);

    EXPECT_EQ(States()[2100], EventState::done);
    EXPECT_EQ(std::vector<int>(States() + 2101, States() + 2105), waysIn);
    int wrong = 0;
    for (int id = 2105; id < kEventCount; ++id) {
        const int want = ArmedAtStart(id) ? EventState::armed : EventState::off;
        if (States()[id] != want) {
            ++wrong;
            ADD_FAILURE() << "id " << id << " holds " << States()[id] << ", wants " << want;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(States()[3013], 0) << "the Tide-Heart's count starts again";
    EXPECT_EQ(States()[136], EventState::armed) << "armed again though done";
    EXPECT_EQ(States()[135], 7);
    EXPECT_EQ(States()[137], 5);
    EXPECT_EQ(world.party->deepestFloor, 21);
}

TEST_F(ArrivalsTest, TheRootGateArmsTheHermitageFromEveryState) {
    for (int before : {0, 1, 2}) {
        States()[136] = before;
        auto ev = Make(kArrivals[0]);
        ASSERT_NE(PlayThrough(*ev), -1) << before;
        EXPECT_EQ(States()[136], EventState::armed) << before;
    }
}

// ---- The cards ---------------------------------------------------------------------------------

TEST_F(ArrivalsTest, EachIntroductionLoadsItsOwnCardsAndItsPortraits) {
    for (const Arrival& a : kArrivals) {
        ClearRecordedCalls();
        auto ev = Make(a);
        const std::vector<RecordedCall> loads = CallsOf("LoadImageGraph");
        ASSERT_GE(loads.size(), 2u) << a.id;
        const std::string base = "img2/Event_EV" + std::to_string(a.id) + "_Graph";
        EXPECT_EQ(loads[0].text, base + "1.png");
        EXPECT_EQ(loads[1].text, base + "2.png");
        EXPECT_EQ(ev->graphs[1], loads[0].result);
        EXPECT_EQ(ev->graphs[2], loads[1].result);
        EXPECT_EQ(ev->lastGraph, a.lastGraph) << a.id;
        for (int slot = 1; slot <= a.lastGraph; ++slot)
            EXPECT_GT(ev->graphs[slot], 0) << a.id << " slot " << slot;
        EXPECT_EQ(ev->graphs[a.lastGraph + 1], 0) << a.id;
    }
}

// The cards on the frame that draws tick t (the tick before that frame's count).
struct CardFrame {
    int tick;
    int blend;
    int xA, xB;
};
const CardFrame kCardFrames[] = {
    {0, 0, -120, 180}, {1, 4, -118, 177}, {30, 120, -60, 90}, {59, 236, -2, 3}, {60, 720, 0, 0},
    {118, 256, 0, 0},  {119, 248, 0, 0},  {149, 8, 0, 0},     {150, 0, 0, 0},   {179, -232, 0, 0},
};

TEST_F(ArrivalsTest, TheCardsSlideInStandAndFadeUnderTheScreenFrame) {
    world.dungeon->EnterFloor(23);
    auto ev = Make(kArrivals[2]);
    const int cardA = ev->graphs[1], cardB = ev->graphs[2];
    const CardFrame* key = kCardFrames;
    for (int t = 0; t < 180; ++t) {
        ClearRecordedCalls();
        ASSERT_EQ(Frame(*ev, t % 2 == 0), 0) << "decide is not read under the cards";
        if (key == std::end(kCardFrames) || key->tick != t) continue;
        const std::vector<RecordedCall>& calls = GetRecordedCalls();
        const auto drawOf = [&](int graph) {
            return std::find_if(calls.begin(), calls.end(), [graph](const RecordedCall& c) {
                return c.op == "DrawGraphAt" && static_cast<int>(c.args[2]) == graph;
            });
        };
        const auto a = drawOf(cardA), b = drawOf(cardB);
        const auto ground = drawOf(world.dungeon->floorGroundImage);
        const auto frame = drawOf(world.dungeon->backgroundImage);
        ASSERT_NE(a, calls.end()) << t;
        ASSERT_NE(b, calls.end()) << t;
        EXPECT_EQ(a->args[0], key->xA) << t;
        EXPECT_EQ(a->args[1], 0) << t;
        EXPECT_EQ(b->args[0], key->xB) << t;
        EXPECT_EQ(b->args[1], 218) << t;
        EXPECT_LT(ground, a) << t;
        EXPECT_LT(b, frame) << t;
        // The cards' blend comes just before them, and blending is off again before the screen frame.
        const auto blend = std::find_if(std::make_reverse_iterator(a), calls.rend(),
                                        [](const RecordedCall& c) { return c.op == "SetBlendMode"; });
        ASSERT_NE(blend, calls.rend()) << t;
        EXPECT_EQ(blend->args[0], 1) << t;
        EXPECT_EQ(blend->args[1], key->blend) << t;
        const auto off = std::find_if(b, frame, [](const RecordedCall& c) { return c.op == "SetBlendMode"; });
        ASSERT_NE(off, frame) << t;
        EXPECT_EQ(off->args[0], 0) << t;
        ++key;
    }
    EXPECT_EQ(key, std::end(kCardFrames));
    EXPECT_EQ(ev->step, 10) << "the cards stand exactly 180 frames";
    EXPECT_EQ(ev->tick, 0);

    // Frame 181: the first page, its portraits one tick in (the speaker 16 px short of its rest).
    ClearRecordedCalls();
    Frame(*ev, false);
    EXPECT_EQ(ev->step, 10);
    EXPECT_EQ(ev->tick, 1);
    bool speakerIn = false;
    for (const RecordedCall& c : CallsOf("DrawGraphAt")) {
        EXPECT_NE(static_cast<int>(c.args[2]), cardA) << "the cards are gone from the pages";
        speakerIn = speakerIn ||
                    (static_cast<int>(c.args[2]) == ev->graphs[5] && c.args[0] == -12 && c.args[1] == 30);
    }
    EXPECT_TRUE(speakerIn);
}

// ---- The pages and the end ---------------------------------------------------------------------

TEST_F(ArrivalsTest, EveryPageWaitsForItsOwnDecideAndTheLastEndsTheScene) {
    for (const Arrival& a : kArrivals) {
        auto ev = Make(a);
        for (int f = 0; f < 180; ++f) Frame(*ev, true);
        ASSERT_EQ(ev->step, 10) << a.id;
        std::vector<int> steps;
        for (int page = 1; page <= a.pages; ++page) {
            steps.push_back(ev->step);
            // Cancel never moves a page on; nor does a page at rest without decide.
            world.Press(kButtonCancel);
            ASSERT_EQ(ev->Update(), 0) << a.id;
            for (int f = 0; f < 6; ++f) ASSERT_EQ(Frame(*ev, false), 0) << a.id;
            EXPECT_EQ(ev->step, steps.back()) << a.id;
            ClearRecordedCalls();
            const int ended = Frame(*ev, true);
            if (page < a.pages) {
                ASSERT_EQ(ended, 0) << a.id << " page " << page;
                EXPECT_EQ(ev->tick, 0) << a.id;
                EXPECT_EQ(world.events->running, 1) << a.id;
            } else {
                EXPECT_EQ(ended, 1) << a.id;
                // The last frame draws the page but no footer.
                const std::string floorLabel = std::to_string(a.id / 100) + "F";
                for (const RecordedCall& c : CallsOf("DrawFormattedText"))
                    EXPECT_NE(c.text, floorLabel) << a.id;
            }
        }
        std::vector<int> want;
        for (int k = 1; k <= a.pages; ++k) want.push_back(10 * k);
        EXPECT_EQ(steps, want) << a.id;
    }
}

// What each end writes: its own done mark, the dungeon back, and the record raised to the floor when
// it lies below, whatever sign it has; nothing else for the introductions after the Root Gate.
struct EndCase {
    int arrival;  // index into kArrivals
    int deepestBefore;
    int deepestAfter;
};
const EndCase kEnds[] = {
    {0, 20, 21}, {0, 30, 30}, {1, 21, 22}, {1, 22, 22}, {2, 22, 23},
    {2, -4, 23}, {3, 23, 24}, {3, 25, 25}, {4, 24, 25}, {4, 26, 26},
};

TEST_F(ArrivalsTest, EachEndMarksItselfDoneAndRaisesTheRecordOnly) {
    for (const EndCase& c : kEnds) {
        const Arrival& a = kArrivals[c.arrival];
        for (int id = 2100; id < kEventCount; ++id) States()[id] = id % 3;
        world.party->deepestFloor = c.deepestBefore;
        world.party->skillPoints = 77;
        world.party->itemStock[5] = 3;
        std::vector<int> before(States(), States() + kEventCount);
        const std::vector<int> stars(std::begin(world.party->stars), std::end(world.party->stars));
        auto ev = Make(a);
        ASSERT_NE(PlayThrough(*ev), -1) << a.id;
        EXPECT_EQ(States()[a.id], EventState::done) << a.id;
        EXPECT_EQ(world.party->deepestFloor, c.deepestAfter) << a.id << " from " << c.deepestBefore;
        EXPECT_EQ(world.events->running, 0) << a.id;
        EXPECT_EQ(world.dungeon->active, 1) << a.id;
        EXPECT_EQ(world.party->skillPoints, 77) << a.id;
        EXPECT_EQ(world.party->itemStock[5], 3) << a.id;
        EXPECT_EQ(std::vector<int>(std::begin(world.party->stars), std::end(world.party->stars)), stars)
            << a.id;
        if (a.id == 2100) continue;  // its table is checked above
        before[a.id] = EventState::done;
        EXPECT_EQ(std::vector<int>(States(), States() + kEventCount), before) << a.id;
    }
}

// ---- On screen ---------------------------------------------------------------------------------

TEST_F(ArrivalsTest, TheRootGateOnScreen) {
    const char* dir = std::getenv("EVENT_SHOTS_DIR");
    if (dir == nullptr) GTEST_SKIP() << "EVENT_SHOTS_DIR not set";
    *world.system = CSystem();  // the windows from the real pictures
    world.system->fadeMode = kFadeNone;
    ApplyLibrarySettings();
    world.dungeon->EnterFloor(21);
    auto ev = Make(kArrivals[0]);
    const std::string base = std::string(dir) + "/arrival_2100_";
    for (int f = 1; f <= 260; ++f) {
        Frame(*ev, f == 200);
        if (f == 40 || f == 90 || f == 190 || f == 260) {
            EXPECT_TRUE(SaveScreenPng((base + std::to_string(f) + ".png").c_str())) << f;
        }
        if (f % 32 == 0) ClearRecordedCalls();
    }
}

}  // namespace
