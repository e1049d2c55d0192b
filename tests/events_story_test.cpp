// The story scenes of fathoms 1 to 5: the states each scene writes as it ends, the steps of their own
// (title cards, pictures, the dark, tether-frost, the ice bridge, rest points) and their texts' fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/shell/game.h"
#include "events/content/upper_story.h"
#include "events/frame/event_factory.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/platform_harness.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

using namespace upper;

namespace {

class StoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.system->fadeMode = kFadeNone;
        world.dungeon->active = 0;
    }
    void TearDown() override { ClearRecordedCalls(); }
    // The event of an armed id on its floor, made as the dungeon makes it.
    std::unique_ptr<CEvent> Make(int id) {
        world.dungeon->floor = id / 100;
        world.events->eventState[id] = EventState::armed;
        world.events->running = 1;
        return world.events->MakeEvent(id);
    }
    // Frames until the event ends (-1 when it does not within maxFrames); press(f) gives the
    // button of frame f (from 1), 0 for none.
    int Run(CEvent& ev, const std::function<int(int)>& press, int maxFrames = 4000) {
        // No fight is won here: a scene that hands over waits for its battle.
        return EventDriver(world, false).Run(ev, press, maxFrames, [](int f, int) {
            if (f % 64 == 0) ClearRecordedCalls();
            return false;
        });
    }
    // Decide every other frame: every page turns, and guarded steps wait for their cap.
    int Play(CEvent& ev) {
        return Run(ev, [](int f) { return f % 2 == 0 ? kButtonDecide : 0; });
    }
    int State(int id) const { return world.events->eventState[id]; }
    void SetState(int id, int state) { world.events->eventState[id] = state; }

    TownWorld world;
};

// The opening list by floor, as ranges.
std::vector<int> OpeningListByRanges() {
    const std::pair<int, int> ranges[] = {
        {111, 111}, {114, 123}, {131, 132}, {200, 205}, {213, 214}, {216, 220},   {222, 223}, {226, 226},
        {300, 302}, {304, 307}, {309, 311}, {315, 321}, {323, 324}, {400, 404},   {406, 406}, {414, 414},
        {417, 425}, {427, 427}, {500, 502}, {504, 510}, {512, 521}, {526, 526},   {600, 613}, {615, 616},
        {618, 618}, {700, 702}, {704, 760}, {762, 763}, {765, 771}, {773, 774},   {800, 802}, {807, 809},
        {812, 814}, {900, 902}, {904, 904}, {907, 915}, {917, 917}, {1000, 1001},
    };
    std::vector<int> ids;
    for (const auto& [first, last] : ranges)
        for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

TEST(StoryOpeningList, HoldsTheOneHundredNinetyNineIdsOfFloorsOneToTen) {
    const std::vector<int> expected = OpeningListByRanges();
    ASSERT_EQ(expected.size(), 199u);
    std::vector<int> list(std::begin(kOpeningArmingList), std::end(kOpeningArmingList));
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, expected);
}

// Both opening scenes set every id of the list armed, also ids already finished or armed; the
// landing adds 110 (200 ids), 110 closes the landing and leaves itself done.
TEST_F(StoryTest, TheOpeningScenesArmTheListWhateverItHeld) {
    struct Case {
        int id;
        int pages;
        int state110;
    };
    for (const Case c : {Case{129, 9, EventState::armed}, Case{110, 12, EventState::done}}) {
        for (int id = 0; id < kEventCount; ++id) SetState(id, EventState::off);
        SetState(118, EventState::done);  // a chest already opened comes back
        SetState(305, EventState::armed);
        auto ev = Make(c.id);
        ASSERT_NE(ev, nullptr);
        ASSERT_FALSE(IsStandInEvent(ev.get()));
        int frames = 0;
        if (c.id == 129) {
            // The title cards read no key for 180 frames.
            EXPECT_EQ(Run(
                          *ev, [](int) { return kButtonDecide; }, 180),
                      -1);
            EXPECT_EQ(ev->step, 1);
        }
        while (frames < 100 && Run(
                                   *ev, [](int) { return kButtonDecide; }, 1) == -1)
            ++frames;
        EXPECT_EQ(frames + 1, c.pages) << c.id;
        for (int id : OpeningListByRanges()) EXPECT_EQ(State(id), EventState::armed) << c.id << ": " << id;
        EXPECT_EQ(State(129), EventState::done);
        EXPECT_EQ(State(110), c.state110);
        int written = 0;
        for (int id = 0; id < kEventCount; ++id) written += State(id) != EventState::off ? 1 : 0;
        EXPECT_EQ(written, 201) << c.id;  // the list, 110 and 129
        EXPECT_EQ(State(112), EventState::off);
        EXPECT_EQ(world.events->running, 0);
        EXPECT_EQ(world.dungeon->active, 1);
    }
}

// Every story scene played to its end: its own state after it and the states it writes.
struct EndCase {
    int id;
    int own;
    std::vector<std::pair<int, int>> writes;
    std::vector<int> joined = {};  // of Hale (6) and Sigrun (7), the members listed have joined
};

const std::vector<EndCase>& EndCases() {
    static const std::vector<EndCase> cases = {
        {111, 2, {{112, 1}}},
        {112, 2, {{113, 1}}},
        {114, 2, {{135, 0}}},
        {134, 2, {{135, 1}}},
        {115, 2, {}},
        {117, 2, {{127, 1}, {128, 1}, {617, 1}}},
        {123, 2, {{124, 1}}},
        {124, 1, {}},
        {126, 1, {}},
        {131, 2, {{221, 1}}},
        {202, 2, {}},
        {205, 2, {{206, 1}, {207, 1}}},
        {206, 1, {}},
        {207, 2, {{208, 1}}},
        {208, 2, {{209, 1}}},
        {209, 2, {{210, 1}}},
        {211, 2, {{212, 1}, {125, 0}}},
        {211, 2, {{212, 2}, {125, 1}, {123, 2}, {124, 2}}, {6}},
        {212, 1, {{125, 0}}},
        {212, 2, {{211, 2}, {125, 1}, {123, 2}, {124, 2}}, {6}},
        {213, 1, {}},
        {213, 1, {}, {7}},
        {221, 2, {{313, 1}}},
        {223, 2, {{130, 1}, {224, 1}, {225, 1}, {312, 1}, {416, 1}}},
        {304, 2, {{308, 1}, {408, 1}, {409, 1}, {410, 1}, {411, 1}, {412, 1}, {413, 1}}},
        {309, 2, {{415, 1}}},
        {313, 2, {{314, 1}}},
        {132, 2, {}},
        {220, 2, {}},
        {315, 2, {}},
        {417, 2, {}},
        {515, 2, {}},
        {323, 2, {{523, 1}}},
        {418, 2, {{603, 2}}},
        {427, 2, {{524, 1}}},
        {324, 2, {}},
        {509, 1, {}},
        {510, 2, {{511, 1}}},
        {511, 1, {}},
    };
    return cases;
}

TEST_F(StoryTest, EveryScenePlaysToItsEndAndWritesItsStates) {
    for (const EndCase& c : EndCases()) {
        // Each id starts one state short of what the scene should leave (a 0 stays 0: not written).
        for (const auto& [id, state] : c.writes) SetState(id, state > 0 ? state - 1 : 0);
        world.party->joined[6] = world.party->joined[7] = 0;
        for (int k : c.joined) world.party->joined[k] = 1;
        auto ev = Make(c.id);
        ASSERT_NE(ev, nullptr) << c.id;
        ASSERT_FALSE(IsStandInEvent(ev.get())) << c.id;
        EXPECT_GT(Play(*ev), 0) << c.id;
        EXPECT_EQ(State(c.id), c.own) << c.id;
        for (const auto& [id, state] : c.writes) EXPECT_EQ(State(id), state) << c.id << " writes " << id;
        EXPECT_EQ(world.events->running, 0) << c.id;
        EXPECT_EQ(world.dungeon->active, 1) << c.id;
        world.dungeon->active = 0;
    }
}

// Steps that move a picture or a speaker ignore decide until their tick reaches the cap.
TEST_F(StoryTest, GuardedStepsWaitForTheirCap) {
    struct Case {
        int id;
        int step;
        int cap;
    };
    for (const Case c :
         {Case{111, 25, 12}, Case{112, 20, 12}, Case{117, 3, 10}, Case{117, 21, 10}, Case{206, 0, 8},
          Case{207, 22, 16}, Case{208, 14, 16}, Case{209, 4, 8}, Case{211, 0, 8}, Case{221, 60, 60},
          Case{304, 260, 30}, Case{313, 20, 60}, Case{313, 60, 60}, Case{509, 70, 24}}) {
        auto ev = Make(c.id);
        ev->step = c.step;
        ev->tick = 0;
        int frames = 0;
        while (frames < 100 && ev->step == c.step) {
            world.Press(kButtonDecide);
            ev->Update();
            ++frames;
        }
        EXPECT_EQ(frames, c.cap) << c.id << " step " << c.step;
        EXPECT_EQ(ev->tick, 0) << c.id;
    }
}

// The tally board's lines stand 15 px apart.
TEST_F(StoryTest, TheTallyBoardSetsItsLinesCloser) {
    for (int id : {114, 134}) {
        auto ev = Make(id);
        ev->step = 9;
        ClearRecordedCalls();
        world.Release();
        ev->Update();
        std::vector<int> ys;
        for (const RecordedCall& call : GetRecordedCalls())
            if (call.op == "DrawFormattedText" && call.args[0] == 128)
                ys.push_back(static_cast<int>(call.args[1]));
        EXPECT_EQ(ys, (std::vector<int>{230, 245, 260})) << id;
    }
}

// The alpha of every blend drawn before an image of the given handle on one frame.
std::vector<int> BlendsBefore(int graph) {
    std::vector<int> alphas;
    int blend = -1;
    for (const RecordedCall& call : GetRecordedCalls()) {
        if (call.op == "SetBlendMode") blend = static_cast<int>(call.args[1]);
        if (call.op == "DrawGraphAt" && static_cast<int>(call.args[2]) == graph) alphas.push_back(blend);
    }
    return alphas;
}

// When Oriel reads the seal the screen whitens over eight frames and clears at once.
TEST_F(StoryTest, TheSealFlashesWhiteWhileOrielReadsIt) {
    world.system->whiteScreenImage = 900101;
    auto ev = Make(117);
    ev->step = 21;
    ev->tick = 0;
    std::vector<int> flash;
    for (int f = 1; f <= 10; ++f) {
        ClearRecordedCalls();
        world.Release();
        ev->Update();
        const std::vector<int> alphas = BlendsBefore(world.system->whiteScreenImage);
        flash.push_back(alphas.empty() ? 0 : alphas.back());
    }
    EXPECT_EQ(flash, (std::vector<int>{35, 70, 105, 140, 175, 210, 245, 280, 0, 0}));
}

// The first dark: the veil's strength on the first frame of each page, and on its rest frame.
TEST_F(StoryTest, TheFirstDarkFallsAndLifts) {
    world.system->blackScreenImage = 900100;  // a handle of its own, told apart from any picture
    auto ev = Make(131);
    std::vector<std::pair<int, int>> seen;  // (first frame, at rest) per step
    for (int s = 0; s <= 17; ++s) {
        ev->step = s;
        ev->tick = 0;
        int first = -1, rest = -1;
        for (int f = 1; f <= 4; ++f) {
            ClearRecordedCalls();
            world.Release();
            ev->Update();
            const std::vector<int> alphas = BlendsBefore(world.system->blackScreenImage);
            const int a = alphas.empty() ? -1 : alphas.front();
            if (f == 1) first = a;
            rest = a;
        }
        seen.emplace_back(first, rest);
    }
    const std::vector<std::pair<int, int>> expected = {
        {10, 40},   {50, 80},   {90, 120},  {130, 160}, {170, 200}, {210, 240},
        {255, 255}, {255, 255}, {255, 255}, {255, 255}, {255, 255}, {255, 255},
        {255, 255}, {230, 200}, {190, 160}, {150, 120}, {90, 0},    {-1, -1}};
    EXPECT_EQ(seen, expected);
}

// Tether-frost takes 2 TP from every member in the 12 formation slots (reserves too), never below
// 0, passes over empty slots, and the scene ends asking for the party-leave check.
TEST_F(StoryTest, TetherFrostDrainsEveryFormationMemberOnce) {
    CParty& party = *world.party;
    for (int k : {5, 6}) world.Join(k);
    for (int& slot : party.formation) slot = 255;
    const int slots[] = {0, 1, 3, 7, 11};
    const int members[] = {0, 1, 2, 5, 6};
    const int before[] = {10, 1, 2, 3, 0};
    const int after[] = {8, 0, 0, 1, 0};
    for (int i = 0; i < 5; ++i) {
        party.formation[slots[i]] = members[i];
        party.chara[members[i]]->tp = before[i];
    }
    party.chara[3]->tp = 9;  // not in the formation
    auto ev = Make(207);
    EXPECT_GT(Play(*ev), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(party.chara[members[i]]->tp, after[i]) << members[i];
    EXPECT_EQ(party.chara[3]->tp, 9);
    EXPECT_EQ(world.dungeon->state, DungeonState::partyLeave);
}

// The relay circle's talk lets the relay point on its cell start at once.
TEST_F(StoryTest, TheRelayCircleHasItsCellSearchedAgain) {
    world.dungeon->eventChecked = 1;
    auto ev = Make(202);
    EXPECT_GT(Play(*ev), 0);
    EXPECT_EQ(world.dungeon->eventChecked, 0);
}

// The deep channel: Sigrun's frost carries the party to (10, 22) on the sixtieth frame of the
// crossing; without her the party stays; with the marker cell open the scene ends on its first frame.
TEST_F(StoryTest, SigrunsFrostBridgesTheDeepChannel) {
    struct Case {
        bool sigrun;
        int wall;
        int x;
        int y;
        int frames;  // -1: any
    };
    for (const Case c : {Case{false, 0, 10, 20, -1}, Case{true, 0, 10, 22, -1}, Case{true, 10, 10, 20, 1}}) {
        world.party->joined[7] = c.sigrun ? 1 : 0;
        world.dungeon->trueMap[10][20] = c.wall;
        world.dungeon->x = 10;
        world.dungeon->y = 20;
        auto ev = Make(213);
        world.dungeon->x = 10;
        world.dungeon->y = 20;
        const int frames = Play(*ev);
        if (c.frames > 0) {
            EXPECT_EQ(frames, c.frames);
        }
        EXPECT_EQ(world.dungeon->floor, 2);
        EXPECT_EQ(world.dungeon->x, c.x);
        EXPECT_EQ(world.dungeon->y, c.y);
        EXPECT_EQ(State(213), EventState::armed);
    }
}

// A rest point's talk ends by filling the SP of every member in the formation (reserves too) and
// of nobody else; empty slots are passed over. The blue glow then runs 24 frames (11 x tick under
// the blue tint), and the notice takes decide on its first frame.
TEST_F(StoryTest, RestPointsRefillTheFormationsSpAndGlowBlue) {
    CParty& party = *world.party;
    for (int k : {5, 6}) world.Join(k);
    for (int& slot : party.formation) slot = 255;
    party.formation[0] = 0;
    party.formation[2] = 5;
    party.formation[11] = 6;
    for (int k : {0, 1, 5, 6}) party.chara[k]->sp = 3;
    world.system->grayScreenImage = 900102;
    for (const auto& [id, talkEnd] : {std::pair{509, 60}, std::pair{511, 130}}) {
        party.chara[0]->sp = 3;
        auto ev = Make(id);
        ev->step = talkEnd;
        world.Press(kButtonDecide);
        ev->Update();
        EXPECT_EQ(party.chara[0]->sp, party.chara[0]->maxSp) << id;
        EXPECT_EQ(party.chara[5]->sp, party.chara[5]->maxSp) << id;
        EXPECT_EQ(party.chara[6]->sp, party.chara[6]->maxSp) << id;
        EXPECT_EQ(party.chara[1]->sp, 3) << id;  // not in the formation
        std::vector<int> glow;
        for (int f = 1; f <= 24; ++f) {
            ClearRecordedCalls();
            world.Press(kButtonDecide);  // ignored while the glow runs
            EXPECT_EQ(ev->Update(), 0);
            const std::vector<int> alphas = BlendsBefore(world.system->grayScreenImage);
            glow.push_back(alphas.empty() ? -1 : alphas.back());
        }
        EXPECT_EQ(glow.front(), 11);
        EXPECT_EQ(glow[22], 253);
        world.Press(kButtonDecide);
        EXPECT_EQ(ev->Update(), 1) << id;  // the notice's first frame
        EXPECT_EQ(State(id), EventState::armed) << id;
    }
}

// The second and third darks: the veil's strength after a number of frames on a step.
TEST_F(StoryTest, TheLaterDarksDeepenAndLiftByTheirTicks) {
    world.system->blackScreenImage = 900100;
    struct Case {
        int id;
        int step;
        int frames;
        int alpha;
    };
    const Case cases[] = {
        {221, 0, 1, 10},    {221, 5, 4, 240},  {221, 30, 1, 255}, {221, 60, 1, 236},
        {221, 60, 60, 0},   {313, 0, 4, 40},   {313, 10, 1, 50},  {313, 20, 1, 44},
        {313, 20, 54, 256}, {313, 40, 2, 255}, {313, 60, 1, 236}, {313, 60, 60, 0},
    };
    for (const Case& c : cases) {
        auto ev = Make(c.id);
        ev->step = c.step;
        ev->tick = 0;
        std::vector<int> alphas;
        for (int f = 1; f <= c.frames; ++f) {
            ClearRecordedCalls();
            world.Release();
            ev->Update();
            alphas = BlendsBefore(world.system->blackScreenImage);
        }
        ASSERT_FALSE(alphas.empty()) << c.id << " step " << c.step;
        EXPECT_EQ(alphas.front(), c.alpha) << c.id << " step " << c.step << " frame " << c.frames;
    }
}

// Every line of the story scenes fits its box.
TEST_F(StoryTest, EveryLineFitsItsBox) {
    BorrowGeneratedPictures();
    *world.system = CSystem();
    world.system->fadeMode = kFadeNone;
    std::set<std::tuple<std::string, int, int>> seen;
    const auto collect = [&]() {
        for (const RecordedCall& c : GetRecordedCalls())
            if (c.op == "DrawFormattedText" && c.args.size() >= 2)
                seen.insert({c.text, static_cast<int>(c.args[0]), static_cast<int>(c.args[1])});
        ClearRecordedCalls();
    };
    std::vector<EndCase> plays = {{129, 2, {}}, {110, 2, {}}};
    plays.insert(plays.end(), EndCases().begin(), EndCases().end());
    for (const EndCase& c : plays) {
        world.party->joined[6] = world.party->joined[7] = 0;
        for (int k : c.joined) world.party->joined[k] = 1;
        auto ev = Make(c.id);
        ASSERT_NE(ev, nullptr);
        for (int f = 1; f <= 4000; ++f) {
            if (f % 2 == 0) {
                world.Press(kButtonDecide);
            } else {
                world.Release();
            }
            const int ended = ev->Update();
            collect();
            if (ended == 1) break;
        }
    }
    ApplyLibrarySettings();
    int checked = 0;
    for (const auto& [text, x, y] : seen) {
        const int limit = TextRightLimit(*world.system, x, y);
        if (limit == 0) continue;
        ++checked;
        EXPECT_LE(x + InkRight(text), limit) << "\"" << text << "\" at (" << x << ", " << y << ")";
    }
    EXPECT_GT(checked, 300);
}

}  // namespace
