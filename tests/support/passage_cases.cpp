/*
 * Compares the passages' catalogue entries and floor rows with the tests' cases, and drives events
 * or the whole dungeon one frame at a time. Make arms and builds an event, Frame then steps it
 * with one button or none, and the stairs helpers count frames on top of Frame.
 */
#include "support/passage_cases.h"

#include <algorithm>
#include <cstdlib>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_texts.h"
#include "events/frame/event.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_list.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"
#include "support/road_steer.h"

void ExpectRelayRow(const RelayCase& c, const FloorRows& rows) {
    for (int id : {c.id, c.marker}) {
        const EventCatalogueEntry* e = FindEventEntry(id);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->pos, EventPosCode(c.floor, c.x, c.y));
        EXPECT_EQ(e->symbol, kSymbolRelay);
    }
    ASSERT_EQ(rows.relays.size(), 1u);
    EXPECT_EQ(rows.relays[0].id, c.id);
    EXPECT_EQ(rows.relays[0].marker, c.marker);
    EXPECT_EQ(rows.relays[0].startPoint, c.startPoint);
    // Start points are numbered from 1 while the table is indexed from 0: start point 3 is read
    // from entry 2, so a case must never give 0.
    const DungeonStartPoint& start = kStartPoints[c.startPoint - 1];
    EXPECT_EQ(start.floor, c.floor);
    EXPECT_EQ(start.x, c.x);
    EXPECT_EQ(start.y, c.y);
    EXPECT_EQ(start.unlockEvent, c.id);
}

void ExpectWarpRow(const WarpCase& c, const FloorRows& rows) {
    const EventCatalogueEntry* e = FindEventEntry(c.id);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->pos, EventPosCode(c.floor, c.x, c.y));
    EXPECT_EQ(e->dest, EventPosCode(c.floor, c.toX, c.toY));
    EXPECT_EQ(e->symbol, kSymbolWarp);
    const auto row =
        std::find_if(rows.warps.begin(), rows.warps.end(), [&c](const WarpRow& r) { return r.id == c.id; });
    // This has to stop the test, since the lines below read through the iterator.
    ASSERT_NE(row, rows.warps.end());
    EXPECT_EQ(row->arms, c.arms);
    EXPECT_TRUE(row->guards.empty());
}

std::unique_ptr<CEvent> PassageTest::Make(int floor, int id, int x, int y) {
    // The state is written before the event is built, so whatever an earlier step of the test left
    // there does not carry over.
    States()[id] = EventState::armed;
    return MakeEventOn(world, floor, id, x, y);
}

int PassageTest::Frame(CEvent& ev, int button) {
    // Clearing first means the calls read after this returns belong to this frame alone.
    ClearRecordedCalls();
    if (button != 0) {
        world.Press(button);
    } else {
        world.Release();
    }
    return ev.Update();
}

void PassageTest::ExpectStairsEntry(const StairsCase& c) {
    const EventCatalogueEntry* e = FindEventEntry(c.id);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->pos, EventPosCode(c.floor, c.x, c.y));
    EXPECT_EQ(e->dest, EventPosCode(c.toFloor, c.toX, c.toY));
    // The symbol follows the floor numbers: from floor 12 to 13 it is the next-stairs symbol, from
    // 12 to 11 the previous one.
    EXPECT_EQ(e->symbol, c.toFloor > c.floor ? kSymbolStairsNext : kSymbolStairsPrev);
    EXPECT_EQ(FloorCaptionTextX(c.floor), c.ownCaptionX);
    EXPECT_EQ(FloorCaptionTextX(c.toFloor), c.destCaptionX);
    auto ev = Make(c.floor, c.id, c.x, c.y);
    EXPECT_NE(dynamic_cast<CStairsEvent*>(ev.get()), nullptr);
}

void PassageTest::Shot(const std::string& file) {
    // Without the variable nothing is saved; the folder it names is not created here.
    if (const char* dir = std::getenv("EVENT_SHOTS_DIR"))
        SaveScreenPng((std::string(dir) + "/" + file).c_str());
}

void PassageTest::StandBeforeTheStairs(float encounterMeter, int facing) {
    world.system->fadeMode = kFadeNone;
    world.system->fadeCounter = 0;
    world.dungeon->eventChecked = 1;
    world.dungeon->encounterMeter = encounterMeter;
    world.dungeon->facing = facing;
}

// The caller must have played exactly 37 frames already, as the frame numbers here are only
// counted, not read from the event.
void PassageTest::ExpectTheStairsEndOnThe73rdFrame(CEvent& ev, int id) {
    for (int f = 38; f <= 72; ++f) ASSERT_EQ(Frame(ev), 0) << f;
    EXPECT_EQ(Frame(ev), 1) << "ends on the 73rd frame, tick 0";
    EXPECT_EQ(States()[id], EventState::armed);
    EXPECT_EQ(world.events->running, 0);
}

// The count starts at 1 and grows with each frame that returns 0, so stairs ended by the third
// frame after the decide give 3. The cap of 100 lets the test go on if they never end.
int PassageTest::FramesThroughTheStairs(CEvent& ev) {
    Frame(ev, kButtonDecide);
    int frames = 1;
    while (Frame(ev) == 0 && frames < 100) ++frames;
    return frames;
}

// The running flag must be back at 0 before the call: SetUp sets it to 1, and it is read right
// after the first update.
int PassageTest::FramesUntilAnEventStarts(int most) {
    for (int f = 1; f <= most; ++f) {
        world.Release();
        world.dungeon->Update();
        if (world.events->running == 1) return f;
    }
    return -1;
}
