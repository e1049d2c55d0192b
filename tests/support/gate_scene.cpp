/*
 * Places gate events in a test world, plays them through EventDriver and reads blend strengths
 * from the recorded calls. SetUp clears the fade and the notice, Make arms an event and sets the
 * facing, and the run helpers play it to its end or a frame limit.
 */
#include "support/gate_scene.h"

#include "app/key_input.h"
#include "app/system.h"
#include "events/frame/event.h"
#include "events/frame/event_list.h"
#include "events/frame/event_scene.h"
#include "party/party.h"
#include "support/event_driver.h"
#include "support/road_steer.h"
#include "support/text_fit.h"

// Remembers the latest alpha strength and takes it when a graph is drawn at (80, 140): alpha 128
// followed by that draw gives 128. The result is -1 when there is no such draw, or no alpha call
// came before it.
int NoticeAlpha() {
    int alpha = -1;
    int last = -1;
    for (const RecordedCall& c : GetRecordedCalls()) {
        if (c.op == "SetBlendMode" && c.args.size() >= 2 && c.args[0] == kBlendAlpha)
            last = static_cast<int>(c.args[1]);
        if (c.op == "DrawGraphAt" && c.args.size() >= 2 && c.args[0] == 80 && c.args[1] == 140) alpha = last;
    }
    return alpha;
}

// The last additive strength counts, whether or not anything is drawn after it.
int VeilStrength() {
    int strength = -1;
    for (const RecordedCall& c : GetRecordedCalls())
        if (c.op == "SetBlendMode" && c.args.size() >= 2 && c.args[0] == kBlendAdd)
            strength = static_cast<int>(c.args[1]);
    return strength;
}

void GateSceneTest::SetUp() {
    world.system->fadeMode = kFadeNone;
    world.system->work[kWorkNotice] = 0;
}

std::unique_ptr<CEvent> GateSceneTest::Make(int id, int x, int y, int facing) {
    States()[id] = EventState::armed;
    // The floor is the id without its last two digits: 1203 goes on floor 12.
    auto ev = MakeEventOn(world, id / 100, id, x, y);
    world.dungeon->facing = facing;
    world.dungeon->eventFacing = facing;
    return ev;
}

int GateSceneTest::RunDecideFirst(CEvent& ev) {
    return EventDriver(world).Run(
        ev, [](int f) { return f == 1 ? kButtonDecide : 0; }, 400);
}

void GateSceneTest::SetStars(const std::int32_t (&stars)[6]) {
    for (int k = 0; k < 6; ++k) world.party->stars[k] = stars[k];
}

void GateSceneTest::PlayCollectingLines(int id, DrawnLines& seen) {
    auto ev = Make(id, 10, 10);
    EventDriver(world).Run(*ev, DecideEvery(7), 2000, [&seen](int, int) {
        // Collecting on each frame also catches lines shown between presses; returning false lets
        // the run go on.
        seen.Collect();
        return false;
    });
}

void GateSceneTest::ExpectSetDownOn(int id, int x, int y) {
    EXPECT_EQ(world.dungeon->x, x);
    EXPECT_EQ(world.dungeon->y, y);
    EXPECT_EQ(world.dungeon->observedMap[y][x], 1);
    EXPECT_EQ(world.dungeon->eventChecked, 1) << "the landing cell waits for the next step";
    EXPECT_EQ(States()[id], EventState::armed);
}
