// The Cradle Heart's three gates: the company of forty (3004, 3005), the blood seals of the Root Gate
// (3006, 3007) and the two guards (3008, 3009). Where each leaves the party for each question and each
// facing, the states they never write, the veil and the notice frame by frame, and the notices' fit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "dungeon/dungeon.h"
#include "events/content/finale_26_30.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_list.h"
#include "events/frame/event_scene.h"
#include "events/frame/floor_rows.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/gate_scene.h"
#include "support/road_steer.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

struct Gate {
    int id;
    int x, y;      // its cell
    int toX, toY;  // its partner's cell
};
const Gate kGates[] = {{3004, 28, 12, 29, 8}, {3005, 29, 8, 28, 12},  {3006, 20, 12, 19, 8},
                       {3007, 19, 8, 20, 12}, {3008, 24, 16, 24, 17}, {3009, 24, 17, 24, 16}};
const Gate& GateOf(int id) {
    return kGates[id - 3004];
}

const int kFacings[] = {Direction::west, Direction::south, Direction::east, Direction::north};
// One cell back against the facing the party arrived with.
const int kBackDx[] = {1, 0, -1, 0};
const int kBackDy[] = {0, -1, 0, 1};

class RosterGatesTest : public GateSceneTest {
  protected:
    std::unique_ptr<CEvent> Make(const Gate& g, int facing) {
        return GateSceneTest::Make(g.id, g.x, g.y, facing);
    }
    void Join(int members, int lastValue = 1) {
        for (int k = 0; k < 40; ++k) world.party->joined[k] = k < members ? 1 : 0;
        if (members < 40) world.party->joined[members] = lastValue;
    }
    std::int32_t& State(int id) { return world.events->eventState[id]; }

    // Stops on the gate with each facing; expects the party carried across (open) or set back.
    void ExpectEachFacing(const Gate& g, bool open) {
        for (int f : kFacings) {
            SCOPED_TRACE(testing::Message() << g.id << " facing " << f << (open ? " open" : " shut"));
            auto ev = Make(g, f);
            std::vector<std::int32_t> before(std::begin(world.events->eventState),
                                             std::end(world.events->eventState));
            world.dungeon->eventChecked = 1;
            EXPECT_EQ(RunDecideFirst(*ev), 82);
            const int x = open ? g.toX : g.x + kBackDx[f];
            const int y = open ? g.toY : g.y + kBackDy[f];
            EXPECT_EQ(world.dungeon->x, x);
            EXPECT_EQ(world.dungeon->y, y);
            EXPECT_EQ(world.dungeon->facing, f);
            EXPECT_EQ(world.dungeon->observedMap[y][x], 1);
            EXPECT_EQ(world.dungeon->eventChecked, 1) << "the landing cell waits for the next step";
            EXPECT_EQ(world.events->running, 0);
            EXPECT_EQ(world.dungeon->active, 1);
            for (int id = 0; id < kEventCount; ++id)
                EXPECT_EQ(world.events->eventState[id], before[id]) << id;
        }
    }
};

// ---- The company of forty ----------------------------------------------------------------------

TEST_F(RosterGatesTest, TheRosterGateOpensOnlyToAllFortyFromEitherCell) {
    struct Case {
        int members;
        int lastValue;  // what the first member not counted holds
        bool open;
    };
    const Case cases[] = {{40, 1, true}, {39, 0, false}, {39, 2, false}, {0, 0, false}};
    for (const Case& c : cases) {
        Join(c.members, c.lastValue);
        for (int id : {3004, 3005}) ExpectEachFacing(GateOf(id), c.open);
    }
}

// ---- The blood seals -------------------------------------------------------------------------------

TEST_F(RosterGatesTest, TheSealGateOpensOnlyOnceAllFourBloodSealsAreBroken) {
    const int seals[] = {2126, 2127, 2128, 2129};
    Join(40);  // the roster is not asked here
    for (int unbroken = 0; unbroken < 4; ++unbroken) {
        for (int held : {EventState::off, EventState::armed}) {
            for (int s : seals) State(s) = s == seals[unbroken] ? held : EventState::done;
            for (int id : {3006, 3007}) ExpectEachFacing(GateOf(id), false);
        }
    }
    for (int s : seals) State(s) = EventState::done;
    Join(0);
    for (int id : {3006, 3007}) ExpectEachFacing(GateOf(id), true);
}

// ---- The two guards ---------------------------------------------------------------------------------

TEST_F(RosterGatesTest, TheGuardGateAsksOnlyTheKeeperAndTheKings) {
    struct Case {
        int keeper, kings, tideHeart;  // 3010, 3011, 3012
        int refight;                   // what 3014 to 3016 hold
        bool open;
    };
    const Case cases[] = {
        {2, 2, 1, 0, true},  {2, 2, 0, 0, true},  {2, 2, 2, 1, true},  {2, 2, 2, 2, true},
        {2, 1, 2, 2, false}, {1, 2, 2, 2, false}, {0, 0, 2, 2, false}, {1, 1, 2, 2, false},
    };
    for (const Case& c : cases) {
        State(3010) = c.keeper;
        State(3011) = c.kings;
        State(3012) = c.tideHeart;
        for (int id : {3014, 3015, 3016}) State(id) = c.refight;
        for (int id : {3008, 3009}) ExpectEachFacing(GateOf(id), c.open);
    }
}

// The guard gate's two cells are neighbours: walking south onto the first lands on the second, and
// walking north onto the second lands on the first.
TEST_F(RosterGatesTest, TheGuardGateCarriesThePartyBetweenItsNeighbouringCells) {
    State(3010) = State(3011) = EventState::done;
    auto south = Make(GateOf(3008), Direction::south);
    RunDecideFirst(*south);
    EXPECT_EQ(world.dungeon->x, 24);
    EXPECT_EQ(world.dungeon->y, 17);
    auto north = Make(GateOf(3009), Direction::north);
    RunDecideFirst(*north);
    EXPECT_EQ(world.dungeon->x, 24);
    EXPECT_EQ(world.dungeon->y, 16);
}

// ---- The veil and the notice, frame by frame ------------------------------------------------------

int NoticeLines() {
    int lines = 0;
    for (const RecordedCall& c : GetRecordedCalls())
        if (c.op == "DrawFormattedText" && c.args.size() >= 2 && c.args[0] == 90 && !c.text.empty()) ++lines;
    return lines;
}

struct KeyFrame {
    int frame;
    int notice;  // the box's alpha, -1 none
    int veil;    // the white veil's strength, -1 none
    int step;
    bool moved;  // the party stands on the far cell
};
// Decide on frame 5: four notice frames under a faint veil, the veil up over 40 frames, the move at
// full white on the frame the veil peaks, then 40 frames down; the last frame draws no veil.
const KeyFrame kKeyFrames[] = {
    {1, 32, 7, 0, false},     {4, 128, 28, 0, false},   {5, -1, 0, 10, false},   {6, -1, 7, 10, false},
    {42, -1, 259, 10, false}, {45, -1, 280, 20, false}, {46, -1, 280, 30, true}, {47, -1, 273, 30, true},
    {85, -1, 7, 30, true},    {86, -1, -1, 30, true},
};

TEST_F(RosterGatesTest, EachGateShowsItsNoticeThenMovesUnderTheVeil) {
    Join(40);
    for (int s : {2126, 2127, 2128, 2129, 3010, 3011}) State(s) = EventState::done;
    const int lines[] = {2, 2, 3, 3, 2, 2};
    for (const Gate& g : kGates) {
        SCOPED_TRACE(g.id);
        world.system->work[kWorkNotice] = 0;
        auto ev = Make(g, Direction::east);
        std::size_t next = 0;
        for (int f = 1; f <= 86; ++f) {
            ClearRecordedCalls();
            const int ended = EventDriver(world).Frame(*ev, f == 5 ? kButtonDecide : 0);
            if (f == 1) {
                EXPECT_EQ(NoticeLines(), lines[g.id - 3004]);
            }
            if (next < std::size(kKeyFrames) && kKeyFrames[next].frame == f) {
                const KeyFrame& k = kKeyFrames[next++];
                EXPECT_EQ(NoticeAlpha(), k.notice) << "frame " << f;
                EXPECT_EQ(VeilStrength(), k.veil) << "frame " << f;
                EXPECT_EQ(ev->step, k.step) << "frame " << f;
                EXPECT_EQ(world.dungeon->x == g.toX && world.dungeon->y == g.toY, k.moved) << "frame " << f;
                EXPECT_EQ(ended, f == 86 ? 1 : 0) << "frame " << f;
            }
        }
        EXPECT_EQ(next, std::size(kKeyFrames));
        EXPECT_EQ(world.system->work[kWorkNotice], 4) << "the notice's count is left where it stood";
    }
}

// A notice shown while the count already stands at 8 is full from its first frame.
TEST_F(RosterGatesTest, ASecondNoticeSinceTheTownIsFullFromItsFirstFrame) {
    world.system->work[kWorkNotice] = 8;
    auto ev = Make(GateOf(3006), Direction::south);
    ClearRecordedCalls();
    EventDriver(world).Frame(*ev, 0);
    EXPECT_EQ(NoticeAlpha(), 256);
}

// ---- The tables ---------------------------------------------------------------------------------

TEST_F(RosterGatesTest, EachGateHasOneRowAndSendsThePartyToItsPartner) {
    for (const Gate& g : kGates) {
        EXPECT_EQ(CountFloorRows(30, g.id), 1) << g.id;
        const EventCatalogueEntry* entry = FindEventEntry(g.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->pos, 300000 + g.x * 100 + g.y);
        const scene::EventCell to = scene::Destination(g.id);
        EXPECT_EQ(to.floor, 30);
        EXPECT_EQ(to.x, g.toX) << g.id;
        EXPECT_EQ(to.y, g.toY) << g.id;
    }
}

// With FATHOM_SHOTS_DIR set, each gate's notice is saved as the player sees it once faded in.
TEST_F(RosterGatesTest, NoticesToLookAt) {
    const char* dir = std::getenv("FATHOM_SHOTS_DIR");
    if (dir == nullptr) GTEST_SKIP() << "FATHOM_SHOTS_DIR not set";
    BorrowGeneratedPictures();
    *world.system = CSystem();
    world.system->fadeMode = kFadeNone;
    ApplyLibrarySettings();
    for (int id : {3004, 3006, 3008}) {
        world.system->work[kWorkNotice] = 0;
        auto ev = Make(GateOf(id), Direction::south);
        for (int f = 0; f < 10; ++f) EventDriver(world).Frame(*ev, 0);
        const std::string name = std::string(dir) + "/gate_" + std::to_string(id) + ".png";
        EXPECT_TRUE(SaveScreenPng(name.c_str())) << name;
    }
}

TEST_F(RosterGatesTest, EveryNoticeFitsItsBox) {
    BorrowGeneratedPictures();
    *world.system = CSystem();
    world.system->fadeMode = kFadeNone;
    ApplyLibrarySettings();
    DrawnLines seen;
    for (const Gate& g : kGates) {
        auto ev = Make(g, Direction::south);
        EventDriver(world).Run(*ev, DecideEvery(7), 400, [&seen](int, int) {
            seen.Collect();
            return false;
        });
    }
    const std::size_t lines = kFortyGateNotice.size() + kSealGateNotice.size() + kGuardGateNotice.size();
    EXPECT_EQ(seen.ExpectEachFits(*world.system), static_cast<int>(lines));
}

}  // namespace
