// The story scenes of fathoms 1 to 5: the states each scene writes as it ends, the steps of their own
// (title cards, pictures, the dark, tether-frost, the ice bridge, rest points) and their texts' fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "events/event_factory.h"
#include "events/story_scenes.h"
#include "platform/platform.h"
#include "support/platform_harness.h"
#include "support/town_fixture.h"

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
        std::unique_ptr<CEvent> ev(world.events->CreateEvent(id));
        world.events->currentEvent = nullptr;
        return ev;
    }
    // Frames until the event ends (-1 when it does not within maxFrames); press(f) gives the
    // button of frame f (from 1), 0 for none.
    int Run(CEvent& ev, const std::function<int(int)>& press, int maxFrames = 4000) {
        for (int f = 1; f <= maxFrames; ++f) {
            const int button = press(f);
            if (button != 0) {
                world.Press(button);
            } else {
                world.Release();
            }
            const int ended = ev.Update();
            if (f % 64 == 0) ClearRecordedCalls();
            if (ended == 1) return f;
        }
        return -1;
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

}  // namespace
