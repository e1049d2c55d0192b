// The prologue, its carry-over offer and the town's scenes, driven through the town as the main
// loop drives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/content/town_events.h"
#include "events/frame/event_list.h"
#include "platform/platform.h"
#include "support/town_fixture.h"

namespace {

// Drives the town and its events one frame at a time through a shared world. Town and event take
// turns: while the town is active only its Update runs, and once it hands over only the running
// event's Update runs, until a finished event is ended and the town is active again. Tests set
// steps, ticks, fades and event states directly to reach the moment they check.
class TownEventsTest : public ::testing::Test {
  protected:
    // One frame of the main loop's game mode: the town, or the running event.
    void Frame(bool decide = false, bool cancel = false) {
        if (decide && cancel) {
            world.Press({kButtonDecide, kButtonCancel});
        } else if (decide) {
            world.Press(kButtonDecide);
        } else if (cancel) {
            world.Press(kButtonCancel);
        } else {
            world.Release();
        }
        CEventList* list = world.events.get();
        // The town comes first and excludes the event, so an event started inside the town's
        // Update gets its own first Update on the next frame.
        if (world.town->IsActive() != 0) {
            world.town->Update();
        } else if (list->running == 1 && list->currentEvent != nullptr) {
            // A return of 1 means the event has finished. Ending it is the loop's job, and it must
            // come after Update returns because it takes the current event away.
            if (list->currentEvent->Update() == 1) {
                list->EndCurrentEvent();
                ++ended;
            }
        }
        // Nothing recorded survives a Frame, so a test that inspects drawing or sound calls must
        // call the event's Update itself.
        ClearRecordedCalls();
    }
    // Frames with decide pressed every `every` frames until no event runs (or a limit).
    int PlayOut(int every = 8, int limit = 20000) {
        int frames = 0;
        // The loop stops on the town becoming active again. The frames == 0 part lets one frame
        // run even if the town is active at the start, and that frame has decide pressed, since 0
        // % every is 0.
        while (frames < limit && (world.town->IsActive() == 0 || frames == 0)) {
            Frame(frames % every == 0);
            ++frames;
        }
        return frames;
    }
    // A borrowed pointer, null when no event runs. Ask again after each Frame, since a frame may
    // end the event.
    CEvent* Current() { return world.events->currentEvent.get(); }
    // Starts event id through the town's own scan of position 0.
    void StartFromSquare(int id) {
        world.events->eventState[id] = EventState::armed;
        // One frame without buttons is enough: the town is active, so its Update finds the armed
        // event and creates it.
        Frame();
        ASSERT_NE(Current(), nullptr);
    }
    // A save slot's state file with the completion counter and the marker set.
    static void WriteSlotStates(int slot, int counter, int marker, int size = kEventFileSize) {
        std::string bytes(static_cast<std::size_t>(size), '\0');
        // State bytes have a gap of four after every hundred ids: id 99 sits at byte 99, id 100 at
        // 104 and id 250 at 258.
        const auto at = [](int id) { return static_cast<std::size_t>(id + 4 * (id / 100)); };
        // The bounds checks let a caller write a file too short to hold these bytes.
        if (at(kCompletionCounter) < bytes.size()) bytes[at(kCompletionCounter)] = static_cast<char>(counter);
        if (at(kCarryOverMarker) < bytes.size()) bytes[at(kCarryOverMarker)] = static_cast<char>(marker);
        ASSERT_TRUE(WriteBytes("save/save" + std::to_string(slot) + "/E00.vqe", bytes));
    }

    TownWorld world;
    // Counts only events that finished through Frame; a direct EndCurrentEvent leaves it alone.
    int ended = 0;
};

TEST_F(TownEventsTest, CarryOverSearchOffersTheLowestFinishedSlot) {
    struct Slot {
        int slot;
        int counter;
        int marker;
        int size;
    };
    struct Case {
        std::vector<Slot> slots;
        int offered;
    };
    // An offer of 0 means no slot. A counter above zero makes a slot eligible and the lowest such
    // slot wins. Marker 255 rules a slot out, while marker 7 does not.
    const Case cases[] = {
        {{}, 0},
        {{{1, 1, 0, kEventFileSize}, {3, 2, 0, kEventFileSize}}, 1},
        {{{2, 1, 0, kEventFileSize}}, 2},
        {{{3, 1, 255, kEventFileSize}}, 0},
        {{{1, 0, 0, kEventFileSize}, {3, 5, 7, kEventFileSize}}, 3},
        // A slot cut short is passed over, even where its counter byte is still there.
        {{{2, 1, 0, kEventFileSize - 1}}, 0},
    };
    for (const Case& c : cases) {
        // Files from the previous case must go first: slot 1 of the second case would otherwise
        // still win in the third, which expects 2. Removing a file that isn't there does no harm.
        for (int s = 1; s <= 3; ++s) std::remove(("save/save" + std::to_string(s) + "/E00.vqe").c_str());
        for (const Slot& s : c.slots) WriteSlotStates(s.slot, s.counter, s.marker, s.size);
        EXPECT_EQ(FindCarryOverSlot(), c.offered);
    }
}

TEST_F(TownEventsTest, CarryOverItemsReplaceTheStockAndSkipShortFiles) {
    std::string b00(kItemFileSize0, '\0');
    // Each item takes two bytes, the obtained flag and then the stock, so item 7 uses bytes 14 and
    // 15.
    b00[2 * 7] = 1;
    b00[2 * 7 + 1] = 9;
    std::string b01(kItemFileSize1 - 1, '\0');  // short: items 100..149 stay
    ASSERT_TRUE(WriteBytes("save/save2/B00.vqe", b00));
    ASSERT_TRUE(WriteBytes("save/save2/B01.vqe", b01));
    // Stock held beforehand tells the two outcomes apart: item 3 belongs to the complete file and
    // drops to 0, item 120 to the short one and keeps its 6.
    world.party->itemStock[3] = 4;
    world.party->itemStock[120] = 6;
    CarryOverItems(world.party.get(), 2);
    EXPECT_EQ(world.party->itemStock[7], 9);
    EXPECT_EQ(world.party->itemObtained[7], 1);
    EXPECT_EQ(world.party->itemStock[3], 0);  // replaced, not added
    EXPECT_EQ(world.party->itemStock[120], 6);
}

TEST_F(TownEventsTest, PrologueWithoutAFinishedSlotFadesStraightIntoTown) {
    world.system->fadeMode = kFadeIn;
    world.system->fadeCounter = 36;
    StartFromSquare(0);
    // A leftover value, so that the zero expected later can only come from the prologue clearing
    // it.
    world.system->work[1000] = 3;
    int frames = 0;
    while (Current() != nullptr && Current()->step != 195 && frames < 20000) {
        Frame(frames % 8 == 0);
        ++frames;
    }
    ASSERT_NE(Current(), nullptr);
    ASSERT_EQ(Current()->step, 195);
    Frame();
    world.Press(kButtonDecide);
    ClearRecordedCalls();
    // Updated directly, with the record cleared just before, so the calls counted below are those
    // of this single decide press.
    Current()->Update();
    // The hub track is loaded for the town to start, not played by the prologue.
    std::vector<std::string> loaded;
    int played = 0;
    for (const RecordedCall& c : GetRecordedCalls()) {
        if (c.op == "LoadSoundFile") loaded.push_back(c.text);
        if (c.op == "PlaySoundHandle") ++played;
    }
    EXPECT_EQ(loaded, std::vector<std::string>{"bgm3/町00.OGG"});
    EXPECT_EQ(played, 0);
    EXPECT_EQ(world.system->fadeMode, kFadeOut);
    // The step stays at 195 while the screen closes; the event ends only in the frames that
    // follow.
    EXPECT_EQ(Current()->step, 195);
    EXPECT_EQ(world.system->work[1000], 0);
    // Pressing on while the screen closes changes nothing and the event ends once.
    for (int f = 0; f < 40 && Current() != nullptr; ++f) Frame(true);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(world.events->eventState[0], EventState::done);
    EXPECT_EQ(world.events->running, 0);
    EXPECT_EQ(world.town->IsActive(), 1);
    EXPECT_EQ(world.system->work[1000], 0);
}

TEST_F(TownEventsTest, PrologueHoldsTheFloodUntilTickOneEighty) {
    StartFromSquare(0);
    Current()->step = 98;
    Current()->tick = 0;
    world.system->fadeMode = kFadeNone;
    // Decide is pressed on all 179 frames and must not skip the wait; the 180th moves to step 99
    // and starts the fade.
    for (int f = 1; f < 180; ++f) Frame(true);
    EXPECT_EQ(Current()->step, 98);
    Frame(true);
    EXPECT_EQ(Current()->step, 99);
    EXPECT_EQ(world.system->fadeMode, kFadeOut);
}

TEST_F(TownEventsTest, OfferCarriesOverMembersLevelsAndItems) {
    WriteSlotStates(2, 1, 0);
    std::string b00(kItemFileSize0, '\0');
    // Byte 1 is the stock of item 0.
    b00[1] = 42;
    ASSERT_TRUE(WriteBytes("save/save2/B00.vqe", b00));
    StartFromSquare(0);
    world.system->fadeMode = kFadeNone;
    Current()->step = 195;
    Current()->tick = 4;
    const int startingMembers = [&] {
        int n = 0;
        for (int k = 0; k < kRosterSize; ++k) n += world.party->joined[k];
        return n;
    }();
    // If everyone had already joined, the check that accepting adds every member would prove
    // nothing.
    EXPECT_LT(startingMembers, kRosterSize);

    Frame(true);
    EXPECT_EQ(Current()->step, 196);
    // While the offer runs, work[1000] holds the number of the slot offered, here 2; it is back to
    // 0 once the event has ended.
    EXPECT_EQ(world.system->work[1000], 2);
    EXPECT_EQ(Current()->tick, 4);
    Frame(false, true);  // no answer to the first notice
    EXPECT_EQ(Current()->step, 196);
    Frame(true);
    EXPECT_EQ(Current()->step, 197);
    Frame(true);  // every member
    EXPECT_EQ(Current()->step, 198);
    for (int k = 0; k < kRosterSize; ++k) EXPECT_EQ(world.party->joined[k], 1) << k;
    // Cancel here declines and still moves on to the next question, unlike at step 196, where it
    // is ignored.
    Frame(false, true);  // no levels
    EXPECT_EQ(Current()->step, 199);
    Frame(true);  // the items
    // The last answer returns to step 195 with the fade out already started, so the prologue
    // closes from there as it does without an offer.
    EXPECT_EQ(Current()->step, 195);
    EXPECT_EQ(world.party->itemStock[0], 42);
    EXPECT_EQ(world.system->fadeMode, kFadeOut);
    for (int f = 0; f < 40 && Current() != nullptr; ++f) Frame(true);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(world.system->work[1000], 0);
    EXPECT_EQ(world.events->eventState[0], EventState::done);
}

TEST_F(TownEventsTest, OfferLinesShowTheSlotNumber) {
    WriteSlotStates(3, 1, 0);
    StartFromSquare(0);
    world.system->fadeMode = kFadeNone;
    Current()->step = 195;
    Frame(true);
    world.Release();
    // The frame before found the slot and moved to the notice; this direct Update draws it and
    // keeps the calls for the search below.
    Current()->Update();
    bool found = false;
    for (const RecordedCall& c : GetRecordedCalls()) {
        if (c.op == "DrawFormattedText" && c.args.size() >= 2 && c.args[0] == 100 && c.args[1] == 170)
            found = c.text.find("slot 3") != std::string::npos;
    }
    EXPECT_TRUE(found);
}

TEST_F(TownEventsTest, PlaceSceneFiresOnFirstEntryOnlyAndStartsItsTrack) {
    world.events->eventState[1] = EventState::armed;
    world.events->eventState[2] = EventState::armed;
    // Puts the town back on the hub with the cursor on the first place, presses decide once, then
    // runs 40 idle frames for the entry. With no further press, a scene that starts is still
    // running afterwards.
    const auto enterShrine = [&] {
        world.town->place = TownPlace::hub;
        world.town->hubCursor = 0;
        world.system->fadeMode = kFadeNone;
        Frame(true);
        for (int f = 0; f < 40; ++f) Frame();
    };
    enterShrine();
    ASSERT_NE(Current(), nullptr);
    EXPECT_NE(dynamic_cast<CEvent1*>(Current()), nullptr);
    PlayOut();
    EXPECT_EQ(world.events->eventState[1], EventState::done);
    EXPECT_EQ(world.events->eventState[2], EventState::armed);  // waits for its own place
    EXPECT_EQ(world.town->place, TownPlace::levelUp);
    enterShrine();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(world.town->IsActive(), 1);
}

TEST_F(TownEventsTest, ShrineFlashHoldsDecideUntilTickThirty) {
    world.town->place = TownPlace::levelUp;
    world.events->eventState[1] = EventState::armed;
    world.events->running = 1;
    // With the town inactive and running set to 1, Frame goes straight to the event, bypassing the
    // town's own start of the scene.
    world.town->SetActive(0);
    world.events->CreateEvent(1);
    ASSERT_NE(Current(), nullptr);
    Current()->step = 11;
    Current()->tick = 0;
    // Frames 1 to 29 leave the step alone despite decide; the 30th advances it.
    for (int f = 1; f < 30; ++f) Frame(true);
    EXPECT_EQ(Current()->step, 11);
    Frame(true);
    EXPECT_EQ(Current()->step, 12);
}

TEST_F(TownEventsTest, YardGrantsOneHundredPointsOnceWhenItsFadeEnds) {
    world.party->skillPoints = 5;
    world.events->eventState[2] = EventState::armed;
    world.events->running = 1;
    world.town->SetActive(0);
    world.events->CreateEvent(2);
    ASSERT_NE(Current(), nullptr);
    Current()->step = 18;
    for (int f = 1; f < 60; ++f) Frame(true);
    EXPECT_EQ(Current()->step, 18);
    EXPECT_EQ(world.party->skillPoints, 5);
    Frame(true);
    EXPECT_EQ(Current()->step, 19);
    // Through the last pages, pressing on every frame while the fade runs.
    int frames = 0;
    while (Current() != nullptr && frames < 500) {
        Frame(true);
        ++frames;
        // While the scene still runs with no fade, the points must be untouched, which ties the
        // grant to the closing fade.
        if (Current() != nullptr && world.system->fadeMode == kFadeNone) {
            EXPECT_EQ(world.party->skillPoints, 5);
        }
    }
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(ended, 1);
    // 5 + 100: pressing decide on every frame of the fade must not grant the points a second time.
    EXPECT_EQ(world.party->skillPoints, 105);
    EXPECT_EQ(world.events->eventState[2], EventState::done);
}

TEST_F(TownEventsTest, SquareScenesPlayInOrderAndHandBack) {
    // Both scenes are armed before the first starts, so the town's scan has to choose 6 ahead of
    // 7.
    world.events->eventState[7] = EventState::armed;
    StartFromSquare(6);
    EXPECT_NE(dynamic_cast<CEvent6*>(Current()), nullptr);
    PlayOut();
    EXPECT_EQ(world.events->eventState[6], EventState::done);
    // PlayOut stopped as soon as the town was active again; this frame lets the town scan once
    // more and start scene 7.
    Frame();
    ASSERT_NE(Current(), nullptr);
    EXPECT_NE(dynamic_cast<CEvent7*>(Current()), nullptr);
    PlayOut();
    EXPECT_EQ(world.events->eventState[7], EventState::done);
    EXPECT_EQ(world.town->IsActive(), 1);
}

TEST_F(TownEventsTest, SquareSceneFirstPageIsABubbleWithoutPortraits) {
    StartFromSquare(6);
    Current()->step = 10;
    Current()->tick = 3;
    world.Release();
    // Updated directly so that the page's drawing calls are still recorded for the loop below.
    Current()->Update();
    bool mirroredBubble = false;
    for (const RecordedCall& c : GetRecordedCalls()) {
        if (c.op == "DrawGraphMirrored" && c.args[0] == 88 && c.args[1] == 200) mirroredBubble = true;
        if (c.op == "DrawGraphAt" && c.args[1] == 30) {
            EXPECT_EQ(c.args[2], 0);  // both portrait slots empty
        }
    }
    EXPECT_TRUE(mirroredBubble);
}

TEST_F(TownEventsTest, PrologueReleasesItsGraphsAndSounds) {
    StartFromSquare(0);
    EXPECT_EQ(Current()->lastGraph, 8);
    EXPECT_EQ(Current()->lastSound, 1);
    ClearRecordedCalls();
    // Ended directly, since Frame would clear the release calls before they could be counted.
    world.events->EndCurrentEvent();
    int graphs = 0;
    int sounds = 0;
    for (const RecordedCall& c : GetRecordedCalls()) {
        graphs += c.op == "ReleaseGraph";
        sounds += c.op == "ReleaseSoundHandle";
    }
    // lastGraph and lastSound are the highest indexes in use, so 8 means nine graphs, 0 to 8, and
    // 1 means two sounds.
    EXPECT_EQ(graphs, 9);
    EXPECT_EQ(sounds, 2);
}

}  // namespace
