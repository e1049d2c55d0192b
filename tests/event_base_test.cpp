/*
 * Pins down what the shared event base does by itself: its starting values, how its slots fill,
 * what a talk frame draws, and what its destructor releases and resets. The fixture ties a list to
 * a dungeon, and each event is built on that list. Releases and drawing are read from the
 * platform's call recording, which runs just around the step under test so that earlier loads stay
 * out of the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/frame/event.h"
#include "events/frame/event_list.h"
#include "platform/platform.h"
#include "support/dungeon_fixture.h"

namespace {

class EventBaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartHeadlessLibraryOnce();
        list.SetDungeon(&dungeon);
    }
    // Members are destroyed in reverse order, so the list goes before the dungeon it was given,
    // and the scratch folder goes last.
    ScratchGameDir dir;
    CDungeon dungeon;
    CEventList list;
};

// Picture slot 0 stays the empty one, so lastGraph starts at 0; sounds use slot 0, so "none yet"
// has to be -1.
TEST_F(EventBaseTest, FreshEventIsZeroed) {
    CEvent e(&list);
    EXPECT_EQ(e.lastGraph, 0);
    EXPECT_EQ(e.lastSound, -1);
    for (int i = 0; i < kEventGraphSlots; ++i) EXPECT_EQ(e.graphs[i], 0);
    for (int i = 0; i < kEventSoundSlots; ++i) EXPECT_EQ(e.sounds[i], 0);
    EXPECT_EQ(e.Update(), 0);
}

TEST_F(EventBaseTest, DeletionSettlesTheDungeon) {
    struct Case {
        int stateBefore;
        int stateAfter;
    };
    for (Case c :
         {Case{DungeonState::stepping, DungeonState::idle}, Case{DungeonState::fullMap, DungeonState::idle},
          Case{DungeonState::partyLeave, DungeonState::partyLeave}}) {
        dungeon.state = c.stateBefore;
        dungeon.stepFrame = 6;
        dungeon.x = 7;
        // Deleted by hand so that the destructor has run before the checks: it clears stepFrame
        // and returns the dungeon to idle, except from partyLeave, which must survive the event
        // that set it.
        CEvent* e = new CEvent(&list);
        delete e;
        EXPECT_EQ(dungeon.state, c.stateAfter);
        EXPECT_EQ(dungeon.stepFrame, 0);
        EXPECT_EQ(dungeon.x, 7);
    }
}

TEST_F(EventBaseTest, DeletionReleasesExactlyTheUsedSlots) {
    StartRecording();
    ClearRecordedCalls();
    {
        // The inner scope ends the event while recording is still on. Pictures are released from
        // slot 0 through lastGraph, so lastGraph 1 gives two calls, and lastSound -1 gives none.
        CEvent e(&list);
        e.graphs[1] = 12345;
        e.lastGraph = 1;
    }
    StopRecording();
    int graphReleases = 0;
    int soundReleases = 0;
    for (const RecordedCall& c : GetRecordedCalls()) {
        if (c.op == "ReleaseGraph") ++graphReleases;
        if (c.op == "ReleaseSoundHandle") ++soundReleases;
    }
    EXPECT_EQ(graphReleases, 2);  // slots 0 and 1
    EXPECT_EQ(soundReleases, 0);
}

struct DrawCall {
    std::string op;
    std::vector<double> args;
};

// Copies every recorded call in order, tints and blend modes included, so the indexes used below
// are positions in the whole sequence.
std::vector<DrawCall> Drawn() {
    std::vector<DrawCall> out;
    for (const RecordedCall& c : GetRecordedCalls()) out.push_back({c.op, c.args});
    return out;
}

TEST_F(EventBaseTest, TalkFrameLeftSpeakerAtRest) {
    CSystem system;
    CEvent e(&list);
    e.graphs[1] = LoadImageGraph("img/none.png");
    e.tick = 4;
    StartRecording();
    ClearRecordedCalls();
    // Left slot 1, right slot 0, speaker 0 (left). The tint of 170 comes after the left picture
    // and before the right one, so only the silent side is darkened.
    e.DrawTalkFrame(1, 0, 0, &system);
    StopRecording();
    const auto calls = Drawn();
    ASSERT_GE(calls.size(), 7u);
    EXPECT_EQ(calls[0].op, "DrawGraphAt");
    EXPECT_EQ(calls[0].args[0], 0);
    EXPECT_EQ(calls[0].args[1], 30);
    EXPECT_EQ(calls[1].op, "SetDrawTint");
    EXPECT_EQ(calls[1].args[0], 170);
    EXPECT_EQ(calls[2].op, "DrawGraphAt");
    EXPECT_EQ(calls[2].args[0], 356);
    EXPECT_EQ(calls[2].args[2], 0);  // slot 0: the empty handle
    EXPECT_EQ(calls[4].op, "SetBlendMode");
    EXPECT_EQ(calls[4].args[0], 1);
    EXPECT_EQ(calls[4].args[1], 200);
    EXPECT_EQ(calls[5].op, "DrawGraphAt");
    EXPECT_EQ(calls[5].args[0], 168);
    EXPECT_EQ(calls[5].args[1], 200);
    EXPECT_EQ(calls.back().op, "SetBlendMode");
    EXPECT_EQ(calls.back().args[0], 0);
}

TEST_F(EventBaseTest, TalkFrameRightSpeakerAtStart) {
    CSystem system;
    CEvent e(&list);
    e.tick = 0;
    StartRecording();
    ClearRecordedCalls();
    // With speaker 1 the tint comes first and darkens the left picture instead, and the last
    // picture is drawn mirrored.
    e.DrawTalkFrame(1, 2, 1, &system);
    StopRecording();
    const auto calls = Drawn();
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].op, "SetDrawTint");
    EXPECT_EQ(calls[1].op, "DrawGraphAt");
    EXPECT_EQ(calls[1].args[0], 0);
    EXPECT_EQ(calls[3].op, "DrawGraphAt");
    EXPECT_EQ(calls[3].args[0], 356);
    EXPECT_EQ(calls[5].op, "DrawGraphMirrored");
    EXPECT_EQ(calls[5].args[0], 88);
    EXPECT_EQ(calls[5].args[1], 200);
}

TEST_F(EventBaseTest, TalkFrameOtherSpeakerDrawsNothing) {
    CSystem system;
    CEvent e(&list);
    StartRecording();
    ClearRecordedCalls();
    e.DrawTalkFrame(1, 2, 2, &system);
    e.DrawTalkFrame(40, -3, 0, &system);  // slots outside the table draw nothing there
    StopRecording();
    const auto calls = Drawn();
    // Seven calls is one whole frame, so the frame for speaker 2 added none. Slots 40 and -3 are
    // drawn with handle 0 instead of reading past the table.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].args[2], 0);
    EXPECT_EQ(calls[2].args[2], 0);
}

TEST_F(EventBaseTest, StandGraphPaths) {
    char path[160];
    ASSERT_TRUE(CEventList::StandGraphPath(31, path, sizeof path));
    EXPECT_STREQ(path, "img/Chara_ValkaB_Stand.png");
    ASSERT_TRUE(CEventList::StandGraphPath(34, path, sizeof path));
    EXPECT_STREQ(path, "img2/Chara_Ashe_Stand.png");
    ASSERT_TRUE(CEventList::StandGraphPath(0, path, sizeof path));
    EXPECT_STREQ(path, "img/Chara_Arden_Stand.png");
    EXPECT_FALSE(CEventList::StandGraphPath(40, path, sizeof path));
    EXPECT_EQ(list.LoadStandGraph(40), 0);
    EXPECT_EQ(list.LoadStandGraph(-1), 0);

    // Made only after the checks above, because once the CharaGraph picture exists it is
    // preferred, under a shorter name without the variant letter.
    ASSERT_TRUE(std::filesystem::create_directories("CharaGraph"));
    ASSERT_TRUE(WriteBytes("CharaGraph/Valka_Stand.png", "x"));
    ASSERT_TRUE(CEventList::StandGraphPath(31, path, sizeof path));
    EXPECT_STREQ(path, "CharaGraph/Valka_Stand.png");
}

TEST_F(EventBaseTest, LoadHelpersFillSlotsInOrder) {
    CEvent e(&list);
    EXPECT_EQ(e.AddImage("img/Event_TresureBox.png"), 1);
    EXPECT_EQ(e.AddStandGraph(3), 2);
    EXPECT_EQ(e.lastGraph, 2);
    EXPECT_EQ(e.AddSound("wav/none.wav"), 0);
    EXPECT_EQ(e.lastSound, 0);
}

}  // namespace
