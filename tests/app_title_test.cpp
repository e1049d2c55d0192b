// The title screen: opening lock, menu, new game hand-over and the load screen.
#include <gtest/gtest.h>

#include <string>

#include "app/key_input.h"
#include "app/system.h"
#include "app/shell/title.h"
#include "party/party.h"
#include "support/platform_harness.h"
#include "support/replay_tempdir.h"

namespace {

class AppTitle : public ::testing::Test {
  protected:
    // Members are built in this order and destroyed in reverse, so the game directory is there
    // before the library and the game objects, and outlasts them.
    ScopedGameDir dir{"title"};
    HeadlessLibrary library;
    CKeyInput input;
    CSystem system;
    CEquip equip;
    CParty party;
    CTitle title;

    void SetUp() override {
        party.SetEquip(&equip);
        title.SetKeyInput(&input);
        title.SetSystem(&system);
        title.SetParty(&party);
    }
    // One frame of the title: the pad word goes in first, so Update sees this frame's presses. The
    // result is 1 on the frame that quits and 0 while the title goes on.
    int Step(int bits) {
        input.UpdateFromBits(bits);
        return title.Update();
    }
    // Runs idle frames until the opening lock is over. It relies on Update advancing title.frame
    // and leaves all buttons released, so the next press counts as new.
    void Settle() {
        while (title.frame < 180) Step(0);
    }
    // A whole slot: member 3 alone, level 25, floor 12, 42 battles, 3725 seconds.
    void SaveSampleSlot(int slot) {
        party.joined[3] = 1;
        party.formation[0] = 3;
        party.chara[3]->level = 25;
        party.chara[3]->battles = 2;
        party.deepestFloor = 12;
        party.battleCount = 42;
        party.playSeconds = 3725;
        // A failed ASSERT leaves only this helper, not the calling test, which would then run on
        // without a complete slot.
        ASSERT_TRUE(party.Save(slot));
        WriteTestFile("save/save" + std::to_string(slot) + "/E00.vqe", std::string(31 * 104, '\0'));
    }
};

TEST_F(AppTitle, InputIgnoredDuringTheOpening) {
    // Even frames press and odd frames release, so each of these is a fresh press that would act
    // if the lock were not there.
    for (int f = 1; f < 180; ++f) ASSERT_EQ(Step(f % 2 == 0 ? kPadDecide | kPadDown : 0), 0);
    EXPECT_EQ(title.cursor, 0);
    EXPECT_EQ(title.mode, kTitleMenu);
    EXPECT_EQ(Step(kPadDown), 0);  // the 180th call answers at once
    EXPECT_EQ(title.cursor, 1);
}

TEST_F(AppTitle, CursorWrapsAndCancelGoesToQuit) {
    Settle();
    Step(kPadUp);
    EXPECT_EQ(title.cursor, 2);
    // An idle frame between presses releases the button; without it a second press of the same
    // button would be a hold and give no signal.
    Step(0);
    Step(kPadDown);
    EXPECT_EQ(title.cursor, 0);
    Step(0);
    Step(kPadCancel);
    EXPECT_EQ(title.cursor, 2);
    Step(0);
    Step(kPadCancel);
    EXPECT_EQ(title.cursor, 2);
    Step(0);
    StartRecording();
    EXPECT_EQ(Step(kPadDecide), 1);
    StopRecording();
    EXPECT_TRUE(RecordedCallsOf("DrawGraphAt").empty());  // nothing drawn on the quitting frame
}

TEST_F(AppTitle, NewGameHandsOverOnTheSixtiethFrame) {
    Settle();
    Step(kPadDecide);
    EXPECT_EQ(title.mode, kTitleNewGame);
    // The frame that chose New game is not counted: startWait reaches 60 after 60 further frames,
    // and the first 59 must leave the game mode alone.
    for (int i = 1; i < 60; ++i) {
        Step(0);
        ASSERT_EQ(system.gameMode, kGameModeTitle) << i;
    }
    Step(0);
    EXPECT_EQ(system.gameMode, kGameModeGame);
    EXPECT_EQ(title.startWait, 60);
}

TEST_F(AppTitle, EmptySlotRefusesWithTheErrorSound) {
    // The file exists, yet the slot has to count as empty: the two 0xFF bytes together form
    // 0xFFFF, a member number that IsSlotEmpty accepts as empty.
    std::string a00(100, '\0');
    a00[68] = '\xFF';
    a00[69] = '\xFF';
    WriteTestFile("save/save1/A00.vqe", a00);
    Settle();
    Step(kPadDown);
    Step(0);
    Step(kPadDecide);
    EXPECT_EQ(title.mode, kTitleLoad);
    Step(0);
    StartRecording();
    Step(kPadDecide);
    StopRecording();
    EXPECT_EQ(title.slotChosen, 0);
    bool error = false;
    for (const RecordedCall& c : RecordedCallsOf("PlaySoundHandle"))
        error = error || static_cast<int>(c.args[0]) == system.errorSound;
    EXPECT_TRUE(error);
    Step(0);
    Step(kPadCancel);
    EXPECT_EQ(title.mode, kTitleMenu);
    EXPECT_EQ(title.cursor, 1);
    EXPECT_EQ(title.slotCursor, 0);
}

TEST_F(AppTitle, LoadScreenShowsTheSlotDetails) {
    // Saved before the load screen opens, because the details are read on that screen's first
    // frame. Slot 2 is index 1 in the title's arrays.
    SaveSampleSlot(2);
    Settle();
    Step(kPadDown);
    Step(0);
    Step(kPadDecide);
    Step(kPadDown);  // slot details read on this frame, cursor to slot 2
    StartRecording();
    Step(0);
    StopRecording();
    EXPECT_EQ(title.slotFloor[1], 12);
    EXPECT_EQ(title.slotMember[1], 3);
    EXPECT_EQ(title.slotSeconds[1], 3725);
    EXPECT_TRUE(IsSlotEmpty(title.slotMember[0]));  // no file
    bool time = false, floor = false;
    for (const RecordedCall& c : RecordedCallsOf("DrawFormattedText")) {
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, with each number padded by spaces
        // rather than zeros.
        time = time || c.text.find("   1: 2: 5") != std::string::npos;
        floor = floor || c.text == "12F";
    }
    EXPECT_TRUE(time);
    EXPECT_TRUE(floor);
}

TEST(AppTitleSlots, DecodeAndValidity) {
    // Big-endian fields: three of two bytes (floor, member, level), then two of four (battles,
    // seconds). Battles 0, 0, 1, 0 give 256, which a wrong byte order would not.
    const unsigned char bytes[14] = {0, 7, 0, 39, 0, 88, 0, 0, 1, 0, 0, 0, 0, 61};
    SlotDetails d = DecodeSlotDetails(bytes);
    EXPECT_EQ(d.floor, 7);
    EXPECT_EQ(d.member, 39);
    EXPECT_EQ(d.level, 88);
    EXPECT_EQ(d.battles, 256);
    EXPECT_EQ(d.seconds, 61);
    // Member numbers end at 39, so 40 is the first that marks a slot as empty.
    EXPECT_FALSE(IsSlotEmpty(39));
    EXPECT_TRUE(IsSlotEmpty(40));
    EXPECT_TRUE(IsSlotEmpty(0xFFFF));
}

}  // namespace
