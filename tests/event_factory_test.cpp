#include "events/frame/event_factory.h"

#include <gtest/gtest.h>

#include <memory>

#include "dungeon/dungeon.h"
#include "events/frame/event.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_list.h"
#include "events/frame/event_stand_in.h"
#include "events/frame/floor_rows.h"
#include "support/dungeon_fixture.h"

namespace {

class EventFactoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartHeadlessLibraryOnce();
        list.SetDungeon(&dungeon);
        dungeon.SetEventList(&list);
    }
    void TearDown() override { list.EndCurrentEvent(); }
    ScratchGameDir dir;
    CDungeon dungeon;
    CEventList list;
};

struct FactoryCase {
    int floor;
    int dungeonActive;
    int id;
    bool creates;
};

TEST_F(EventFactoryTest, FloorRule) {
    const FactoryCase cases[] = {
        {1, 1, 110, true},    {1, 1, 100, false},   {1, 1, 137, false},   {7, 1, 774, true},
        {7, 1, 775, false},   {4, 1, 310, false},   {3, 1, 310, true},    {2, 1, 215, false},
        {22, 1, 2202, false}, {13, 1, 1311, false}, {30, 1, 3013, false}, {0, 0, 0, true},
        {0, 0, 1, true},      {0, 0, 2, true},      {0, 0, 3, true},      {0, 0, 5, true},
        {0, 0, 6, true},      {0, 0, 7, true},      {0, 0, 4, false},     {0, 0, 110, false},
        {0, 1, 0, false},     {0, 1, 6, false},     {5, 0, 3, false},     {20, 1, 2050, true},
        {20, 1, 2046, false}, {31, 0, 5, true},     {-1, 1, 6, false},
    };
    for (const FactoryCase& c : cases) {
        dungeon.floor = c.floor;
        dungeon.active = c.dungeonActive;
        CEvent* before = list.currentEvent.get();
        CEvent* made = list.CreateEvent(c.id);
        if (c.creates) {
            ASSERT_NE(made, nullptr) << c.floor << " " << c.id;
            EXPECT_EQ(list.currentEvent.get(), made);
            EXPECT_EQ(made->eventList, &list);
            EXPECT_EQ(made->step, 0);
            EXPECT_EQ(made->tick, 0);
            EXPECT_EQ(made->graphs[0], 0);
            list.EndCurrentEvent();
        } else {
            EXPECT_EQ(made, nullptr) << c.floor << " " << c.id;
            EXPECT_EQ(list.currentEvent.get(), before);
        }
        EXPECT_EQ(list.running, 0);
    }
}

TEST_F(EventFactoryTest, ClassListAgreesWithTheCatalogue) {
    int count = 0;
    for (int id = 0; id < kEventCount; ++id) {
        const int f = id / 100;
        const bool has = CEventList::HasClass(f, id);
        EXPECT_EQ(has, FindEventEntry(id) != nullptr) << id;
        if (has) ++count;
        // No id belongs to another floor.
        if (f > 0) {
            EXPECT_FALSE(CEventList::HasClass(f - 1, id)) << id;
        }
    }
    EXPECT_EQ(count, 1126);
}

// One source per id: the catalogue says which ids have a class, and each such id is held by one
// entry of its own floor's table at most (every one on the town and floors 1 to 20; the stand-in
// plays the others); an id without a class (a flag or counter) is held by none.
TEST_F(EventFactoryTest, EachClassIdIsOneEntryOfItsFloorsTable) {
    for (int id = 0; id < kEventCount; ++id) {
        const int f = id / 100;
        const int entries = CountFloorRows(f, id);
        if (!CEventList::HasClass(f, id)) {
            EXPECT_EQ(entries, 0) << id;
            continue;
        }
        EXPECT_LE(entries, 1) << id;
        if (f <= 25) {
            EXPECT_EQ(entries, 1) << id;
        }
        EXPECT_EQ(EventIdStandsIn(id), entries == 0) << id;
    }
}

TEST_F(EventFactoryTest, SecondCreationReplacesThePointerWithoutDeleting) {
    dungeon.floor = 1;
    dungeon.active = 1;
    list.CreateEvent(110);
    // The first is held elsewhere, as a scene waiting under its battle would be.
    const std::unique_ptr<CEvent> first = std::move(list.currentEvent);
    CEvent* second = list.CreateEvent(111);
    EXPECT_NE(second, first.get());
    EXPECT_EQ(list.currentEvent.get(), second);
}

TEST_F(EventFactoryTest, StandInEndsOnItsFirstFrameAndIsDoneForGood) {
    // What the factory makes for an id whose scene is not written yet, on a cell of fathom 26.
    dungeon.floor = 26;
    dungeon.x = 2;
    dungeon.y = 2;
    list.eventState[2603] = EventState::armed;
    dungeon.active = 0;
    list.currentEvent = std::make_unique<CEventStandIn>(&list, 2603);
    CEvent* e = list.currentEvent.get();
    list.running = 1;
    EXPECT_EQ(e->Update(), 1);
    EXPECT_EQ(list.eventState[2603], EventState::done);
    EXPECT_EQ(list.running, 0);
    EXPECT_EQ(dungeon.active, 1);
    list.EndCurrentEvent();
    EXPECT_EQ(list.FindDungeonEvent(26, 2, 2), -1);
}

}  // namespace
