// The introductions of fathoms 26 to 30: whose portraits each loads, every page as it is drawn (its
// portraits, where they stand on its first frame, its speaker and its lines), the pages that keep
// their tick and the one after them, what each end writes and the deepest-floor record. With
// EVENT_SHOTS_DIR set, each introduction's cards and two of its pages are saved as pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "events/frame/event_scene.h"
#include "platform/platform.h"
#include "support/arrival_scene.h"
#include "support/event_driver.h"
#include "support/road_steer.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

enum class Then { reset, kept, end };
constexpr Then R = Then::reset, K = Then::kept, E = Then::end;
constexpr int L = kSpeakLeft, Rt = kSpeakRight;

// A page by the graph slots it shows (0: none), who speaks, its number of lines and what its decide
// does with the tick.
struct Page {
    int left, right, side, lines;
    Then then;
};

// clang-format off
const Page kPages2600[] = {{3, 0, L, 2, R}, {3, 4, Rt, 2, R}, {7, 4, L, 1, R}, {7, 4, Rt, 1, R}, {5, 4, L, 2, R},
                           {5, 6, Rt, 2, R}, {5, 6, L, 3, R}, {5, 6, Rt, 1, R}, {4, 6, L, 1, E}};
const Page kPages2700[] = {{5, 0, L, 2, K}, {5, 0, L, 4, R}, {5, 6, Rt, 4, R}, {5, 6, L, 3, R}, {5, 4, Rt, 3, R},
                           {6, 4, L, 2, R}, {6, 4, Rt, 1, R}, {3, 4, L, 1, R}, {3, 4, Rt, 2, R}, {3, 4, L, 1, K},
                           {3, 4, L, 3, R}, {3, 4, Rt, 1, R}, {6, 4, L, 1, R}, {6, 3, Rt, 2, E}};
const Page kPages2800[] = {{4, 0, L, 1, R}, {4, 5, Rt, 1, R}, {4, 5, L, 2, R}, {4, 6, Rt, 4, R},
                           {4, 6, L, 2, R}, {4, 3, Rt, 3, R}, {4, 3, L, 2, R}, {4, 6, Rt, 2, E}};
const Page kPages2900[] = {{4, 0, L, 3, R}, {4, 5, Rt, 1, R}, {4, 5, L, 3, R}, {4, 3, Rt, 2, R}, {4, 3, L, 3, R},
                           {4, 5, Rt, 2, R}, {4, 5, L, 3, R}, {4, 6, Rt, 2, R}, {3, 6, L, 1, R}, {3, 5, Rt, 3, R},
                           {4, 5, L, 2, R}, {4, 3, Rt, 1, R}, {4, 3, L, 2, E}};
const Page kPages3000[] = {{5, 0, L, 1, R}, {5, 4, Rt, 2, R}, {5, 4, L, 3, R}, {5, 4, Rt, 2, R}, {6, 4, L, 2, K},
                           {6, 4, L, 2, R}, {6, 3, Rt, 1, R}, {4, 3, L, 1, R}, {4, 6, Rt, 3, R}, {3, 6, L, 1, R},
                           {3, 4, Rt, 1, R}, {6, 4, L, 3, E}};
// clang-format on

// Slots 3 and up by the picture each loads: a stand portrait's word, or the outsider's file.
struct Arrival {
    int id;
    int x, y;
    std::vector<std::string> portraits;
    std::span<const Page> pages;
};
// clang-format off
const Arrival kArrivals[] = {
    {2600, 1, 2, {"Chara_Arden_", "Chara_Mirelle_", "Chara_Sigrun_", "Chara_Tamsin_", "Chara_Tess_"}, kPages2600},
    {2700, 25, 2, {"Chara_Arden_", "Chara_Mirelle_", "Chara_Halvard_", "Chara_Lioren_"}, kPages2700},
    {2800, 24, 2, {"Chara_Arden_", "Chara_Mirelle_", "Chara_Vesper_", "Chara_Caspian_"}, kPages2800},
    {2900, 25, 2, {"Chara_Arden_", "Chara_Mirelle_", "img/Chara_Nerys_Stand.png", "Chara_Dorran_"}, kPages2900},
    {3000, 24, 1, {"Chara_Arden_", "Chara_Mirelle_", "img/Chara_Nerys_Stand.png", "Chara_Oriel_"}, kPages3000},
};
// clang-format on

// Where a talk page's two portraits stand at tick t.
struct Placed {
    int left, right;
};
Placed PortraitX(int side, int t) {
    return side == kSpeakLeft ? Placed{4 * t - 16, 340 + 4 * t} : Placed{-4 * t, 356 - 4 * t};
}

class Arrivals26Test : public ArrivalSceneTest {
  protected:
    std::unique_ptr<CEvent> Make(const Arrival& a) { return MakeArmedEvent(world, a.id, a.x, a.y); }
    // The cards' 180 frames; the first page is next.
    void PastTheCards(CEvent& ev) {
        for (int f = 0; f < 180; ++f) Frame(ev, false);
        ASSERT_EQ(ev.step, 10);
    }
    // Where the last frame drew the picture of `slot` at y 30, or -999 when it did not.
    int DrawnX(const CEvent& ev, int slot) const {
        for (const RecordedCall& c : GetRecordedCalls())
            if (c.op == "DrawGraphAt" && c.args[1] == 30 && static_cast<int>(c.args[2]) == ev.graphs[slot])
                return static_cast<int>(c.args[0]);
        return -999;
    }
    // The portraits of slots 3 and up that the last frame drew.
    int PortraitsDrawn(const CEvent& ev) const {
        int n = 0;
        for (const RecordedCall& c : GetRecordedCalls())
            for (int slot = 3; slot <= ev.lastGraph; ++slot)
                n += c.op == "DrawGraphAt" && c.args[1] == 30 &&
                     static_cast<int>(c.args[2]) == ev.graphs[slot];
        return n;
    }
    // The lines with text that the last frame drew in the speech window at x.
    int LinesDrawn(int x) const {
        int n = 0;
        for (const RecordedCall& c : GetRecordedCalls())
            n += c.op == "DrawFormattedText" && c.args[0] == x && c.args[1] >= 230 && c.args[1] <= 281 &&
                 !c.text.empty();
        return n;
    }
};

TEST_F(Arrivals26Test, EachIntroductionLoadsItsCardsThenItsPortraitsInOrder) {
    for (const Arrival& a : kArrivals) {
        ClearRecordedCalls();
        auto ev = Make(a);
        std::vector<std::string> loads;
        for (const RecordedCall& c : GetRecordedCalls())
            if (c.op == "LoadImageGraph") loads.push_back(c.text);
        ASSERT_EQ(loads.size(), 2 + a.portraits.size()) << a.id;
        const std::string card = "img2/Event_EV" + std::to_string(a.id) + "_Graph";
        EXPECT_EQ(loads[0], card + "1.png");
        EXPECT_EQ(loads[1], card + "2.png");
        for (std::size_t k = 0; k < a.portraits.size(); ++k)
            EXPECT_NE(loads[2 + k].find(a.portraits[k]), std::string::npos) << a.id << ": " << loads[2 + k];
        EXPECT_EQ(ev->lastGraph, static_cast<int>(2 + a.portraits.size())) << a.id;
        for (int slot = 1; slot <= ev->lastGraph; ++slot)
            EXPECT_GT(ev->graphs[slot], 0) << a.id << " " << slot;
    }
}

// Every page read at rest (decide on its fifth frame): on its first frame the portraits stand where
// its tick puts them (1 after a page that resets it, 4 after one that keeps it), only its own two are
// drawn, and its lines stand at its speaker's side; cancel never moves it on.
TEST_F(Arrivals26Test, EveryPageDrawsItsPortraitsSpeakerAndLines) {
    for (const Arrival& a : kArrivals) {
        auto ev = Make(a);
        PastTheCards(*ev);
        int tickIn = 1;
        for (std::size_t k = 0; k < a.pages.size(); ++k) {
            const Page& p = a.pages[k];
            const std::string at = std::to_string(a.id) + " page " + std::to_string(10 * (k + 1));
            ASSERT_EQ(ev->step, static_cast<int>(10 * (k + 1))) << at;
            ClearRecordedCalls();
            world.Press(kButtonCancel);
            ASSERT_EQ(ev->Update(), 0) << at;
            EXPECT_EQ(ev->tick, tickIn) << at;
            const Placed want = PortraitX(p.side, tickIn);
            EXPECT_EQ(DrawnX(*ev, p.left), want.left) << at;
            if (p.right != 0) {
                EXPECT_EQ(DrawnX(*ev, p.right), want.right) << at;
            }
            EXPECT_EQ(PortraitsDrawn(*ev), p.right != 0 ? 2 : 1) << at;
            EXPECT_EQ(LinesDrawn(p.side == kSpeakLeft ? 208 : 128), p.lines) << at;
            EXPECT_EQ(LinesDrawn(p.side == kSpeakLeft ? 128 : 208), 0) << at;
            for (int f = 0; f < 3; ++f) ASSERT_EQ(Frame(*ev, false), 0) << at;
            const int ended = Frame(*ev, true);
            ASSERT_EQ(ended, p.then == Then::end ? 1 : 0) << at;
            if (p.then == Then::kept) {
                // The page after a kept one shows the same two portraits and speaker.
                ASSERT_LT(k + 1, a.pages.size());
                EXPECT_EQ(a.pages[k + 1].left, p.left) << at;
                EXPECT_EQ(a.pages[k + 1].right, p.right) << at;
                EXPECT_EQ(a.pages[k + 1].side, p.side) << at;
            }
            tickIn = p.then == Then::kept ? 4 : 1;
        }
        EXPECT_EQ(States()[a.id], EventState::done) << a.id;
    }
}

// A kept page confirmed before its portraits have come to rest: the next page goes on from the tick
// reached, one step further on its first frame; and a decide on that first frame is honoured at once.
struct KeptCase {
    int arrival;      // index into kArrivals
    int keptPage;     // its step
    int framesShown;  // decide on this frame of the kept page
    int tickNext;     // the tick the next page's first frame draws
};
const KeptCase kKeptCases[] = {
    {1, 10, 1, 2}, {1, 10, 2, 3}, {1, 10, 3, 4}, {1, 10, 9, 4}, {1, 100, 1, 2}, {4, 50, 2, 3}, {4, 50, 4, 4},
};

TEST_F(Arrivals26Test, AfterAKeptPageTheSlideInGoesOnAndTheFirstDecideCounts) {
    for (const KeptCase& c : kKeptCases) {
        const Arrival& a = kArrivals[c.arrival];
        const std::string at = std::to_string(a.id) + " step " + std::to_string(c.keptPage) + " frame " +
                               std::to_string(c.framesShown);
        auto ev = Make(a);
        PastTheCards(*ev);
        while (ev->step < c.keptPage) {
            Frame(*ev, false);
            ASSERT_EQ(Frame(*ev, true), 0) << at;
        }
        for (int f = 1; f < c.framesShown; ++f) Frame(*ev, false);
        Frame(*ev, true);
        ASSERT_EQ(ev->step, c.keptPage + 10) << at;
        const Page& next = a.pages[c.keptPage / 10];
        ClearRecordedCalls();
        ASSERT_EQ(Frame(*ev, true), 0) << at;
        EXPECT_EQ(DrawnX(*ev, next.left), PortraitX(next.side, c.tickNext).left) << at;
        if (next.right != 0) {
            EXPECT_EQ(DrawnX(*ev, next.right), PortraitX(next.side, c.tickNext).right) << at;
        }
        EXPECT_EQ(ev->step, c.keptPage + 20) << at << ": the first frame's decide moves on";
        EXPECT_EQ(ev->tick, 0) << at;
    }
}

// What each end writes: its own done mark, the dungeon back and the record raised to the floor when
// it lies below, whatever sign it has; no other state, no skill point, item or star.
struct EndCase {
    int arrival;
    int deepestBefore;
    int deepestAfter;
};
const EndCase kEnds[] = {
    {0, 25, 26}, {0, 28, 28}, {1, 26, 27}, {2, -3, 28}, {3, 29, 29},
    {4, 29, 30}, {4, 30, 30}, {4, 31, 31}, {4, -1, 30}, {4, 0, 30},
};

TEST_F(Arrivals26Test, EachEndMarksItselfDoneRaisesTheRecordAndDrawsNoFooter) {
    for (const EndCase& c : kEnds) {
        const Arrival& a = kArrivals[c.arrival];
        for (int id = 2100; id < kEventCount; ++id) States()[id] = id % 3;
        world.party->deepestFloor = c.deepestBefore;
        world.party->skillPoints = 91;
        world.party->itemStock[7] = 4;
        std::vector<int> before(States(), States() + kEventCount);
        const std::vector<int> stars(std::begin(world.party->stars), std::end(world.party->stars));
        auto ev = Make(a);
        bool footerOnLast = true;
        const int frames = EventDriver(world).Run(*ev, DecideEvery(5), 3000, [&](int, int ended) {
            if (ended == 1) {
                footerOnLast = false;
                for (const RecordedCall& call : GetRecordedCalls())
                    footerOnLast = footerOnLast || (call.op == "DrawFormattedText" && call.args[1] == 14);
            }
            ClearRecordedCalls();
            return false;
        });
        ASSERT_NE(frames, -1) << a.id;
        EXPECT_FALSE(footerOnLast) << a.id;
        EXPECT_EQ(world.party->deepestFloor, c.deepestAfter) << a.id << " from " << c.deepestBefore;
        EXPECT_EQ(world.events->running, 0) << a.id;
        EXPECT_EQ(world.dungeon->active, 1) << a.id;
        EXPECT_EQ(world.party->skillPoints, 91) << a.id;
        EXPECT_EQ(world.party->itemStock[7], 4) << a.id;
        EXPECT_EQ(std::vector<int>(std::begin(world.party->stars), std::end(world.party->stars)), stars);
        before[a.id] = EventState::done;
        EXPECT_EQ(std::vector<int>(States(), States() + kEventCount), before) << a.id;
    }
}

TEST_F(Arrivals26Test, EveryLineFitsItsSpeechWindow) {
    *world.system = CSystem();
    world.system->fadeMode = kFadeNone;
    DrawnLines seen;
    for (const Arrival& a : kArrivals) {
        auto ev = Make(a);
        EventDriver(world).Run(*ev, DecideEvery(6), 3000, [&seen](int, int) {
            seen.Collect();
            return false;
        });
    }
    int lines = 0;
    for (const Arrival& a : kArrivals)
        for (const Page& p : a.pages) lines += p.lines;
    EXPECT_GE(seen.ExpectEachFits(*world.system), lines);  // the empty positions are checked too
}

TEST_F(Arrivals26Test, EachIntroductionOnScreen) {
    const char* dir = std::getenv("EVENT_SHOTS_DIR");
    if (dir == nullptr) GTEST_SKIP() << "EVENT_SHOTS_DIR not set";
    *world.system = CSystem();
    world.system->fadeMode = kFadeNone;
    ApplyLibrarySettings();
    for (const Arrival& a : kArrivals) {
        world.dungeon->EnterFloor(a.id / 100);
        auto ev = Make(a);
        const std::string base = std::string(dir) + "/arrival_" + std::to_string(a.id) + "_";
        for (int f = 1; f <= 300; ++f) {
            Frame(*ev, f > 180 && f % 20 == 0);
            if (f == 40 || f == 90 || f == 190 || f == 250) {
                EXPECT_TRUE(SaveScreenPng((base + std::to_string(f) + ".png").c_str())) << f;
            }
            if (f % 32 == 0) ClearRecordedCalls();
        }
    }
}

}  // namespace
