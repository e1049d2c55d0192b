// The camp menu's rest, the departure of members without TP, and the way back to town.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/platform.h"
#include "support/town_fixture.h"

namespace {

bool Played(const std::vector<int>& sounds, int handle) {
    return std::find(sounds.begin(), sounds.end(), handle) != sounds.end();
}

// Each test starts on the rest screen on floor 7, with members 0 to 3 in the four front slots and
// the reserve empty.
class RestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int k : {0, 1, 2, 3}) w.Join(k);
        // 255 marks an empty slot. All twelve are cleared first, and the saved copy is made after
        // the front is filled, since the town restores the party from it.
        std::fill(w.party->formation, w.party->formation + 12, 255);
        for (int i = 0; i < 4; ++i) w.party->formation[i] = i;
        std::copy(w.party->formation, w.party->formation + 12, w.town->savedFormation);
        w.dungeon->SetPosition(7, 10, 10);
        w.dungeon->floor = 7;
        w.dungeon->active = 0;
        w.town->active = false;
        w.menu->SetActive(1);
        w.menu->context = static_cast<int>(MenuContext::dungeon);
        w.menu->screen = static_cast<int>(MenuScreen::rest);
        w.menu->cursor = 3;
    }
    // One call is one frame with a button pressed; Idle is one without. The frame counts in the
    // tests rest on this.
    void Step(int button) {
        w.Press(button);
        w.menu->Update();
    }
    void Idle() {
        w.Release();
        w.menu->Update();
    }
    // The screen opens on answer 0, keep going, so one step down is needed before deciding.
    void Rest() {
        Step(kButtonDown);
        Step(kButtonDecide);
    }
    // The index is the member's number, not the formation slot: C(5) is the one that a later test
    // puts in slot 9.
    CChara* C(int k) { return w.party->chara[k]; }
    TownWorld w;
};

TEST_F(RestTest, RecoveryAndTpCost) {
    struct Case {
        int tp;
        int hp;
        int tpAfter;
        int hpAfter;
    };
    // With 250 maximum HP and a recovery of 30, a rest gives 75 HP for 2 TP: 100 becomes 175 and
    // TP 3 becomes 1. Exactly 2 TP is not enough, so nothing changes. From 240 the gain stops at
    // the maximum, yet the full 2 TP are paid.
    const Case cases[] = {{3, 100, 1, 175}, {2, 100, 2, 100}, {5, 240, 3, 250}};
    for (int i = 0; i < 3; ++i) {
        CChara* c = C(i);
        c->maxHp = 250;
        c->recovery = 30;
        c->tp = cases[i].tp;
        c->hp = cases[i].hp;
    }
    Rest();
    EXPECT_EQ(w.menu->restStep, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(C(i)->tp, cases[i].tpAfter) << i;
        EXPECT_EQ(C(i)->hp, cases[i].hpAfter) << i;
    }
}

TEST_F(RestTest, WithoutDeparturesTheListReturnsAfterFadeAndScan) {
    // 5 TP leave 3 after the rest, so the scan finds nobody to send away.
    for (int i = 0; i < 4; ++i) C(i)->tp = 5;
    Rest();
    int frames = 0;
    // The limit of 100 turns a menu that never returns into a failed test instead of an endless
    // loop.
    while (w.menu->screen == static_cast<int>(MenuScreen::rest) && frames < 100) {
        Idle();
        ++frames;
    }
    // Thirteen frames of whitening, then one for each of the twelve formation slots, empty ones
    // included.
    EXPECT_EQ(frames, 13 + 12);
    EXPECT_EQ(w.menu->restStep, 0);
    EXPECT_EQ(w.menu->leaveSlot, 0);
}

TEST_F(RestTest, AnswerNoAndCancelGoBackToTheList) {
    Step(kButtonDecide);  // answer 0: keep going
    EXPECT_EQ(w.menu->screen, static_cast<int>(MenuScreen::list));
    w.menu->screen = static_cast<int>(MenuScreen::rest);
    Step(kButtonCancel);
    EXPECT_EQ(w.menu->screen, static_cast<int>(MenuScreen::list));
    EXPECT_EQ(w.menu->restChoice, 0);
}

TEST_F(RestTest, ReserveMemberWithoutTpLeavesToo) {
    w.Join(5);
    w.party->formation[9] = 5;
    for (int i = 0; i < 4; ++i) C(i)->tp = 5;
    C(5)->tp = 0;
    Rest();
    for (int i = 0; i < 13 + 10; ++i) Idle();  // the whitening, then slots 0..9
    ASSERT_EQ(w.menu->leavePhase, 1);
    // The message is fully in after 8 frames and then waits for a button, so extra frames do not
    // raise the counter.
    for (int i = 0; i < 10; ++i) Idle();
    EXPECT_EQ(w.menu->leaveFrame, 8);
    Step(kButtonDecide);
    for (int i = 0; i < 8; ++i) Idle();
    EXPECT_EQ(w.party->formation[9], 255);
    EXPECT_EQ(w.party->joined[5], 1);  // still a member of the roster
    // Slots 10 and 11 are still to be scanned after the departure before the list returns.
    for (int i = 0; i < 5; ++i) Idle();
    EXPECT_EQ(w.menu->screen, static_cast<int>(MenuScreen::list));
}

TEST_F(RestTest, LeaveMessageSlidesInOnTheFrameTheScanFindsTheMember) {
    for (int i = 1; i < 4; ++i) C(i)->tp = 5;
    C(0)->tp = 0;
    Rest();
    int frames = 0;
    while (w.menu->leavePhase == 0 && frames < 100) {
        Idle();
        ++frames;
    }
    // The message starts on the very frame of the find, so leaveFrame is already 1 and seven more
    // frames bring it to 8.
    EXPECT_EQ(frames, 13 + 1);  // the whitening, then slot 0
    EXPECT_EQ(w.menu->leaveFrame, 1);
    for (int i = 0; i < 7; ++i) Idle();
    EXPECT_EQ(w.menu->leaveFrame, 8);
}

TEST_F(RestTest, LastFrontMemberLeavingSendsThePartyHome) {
    for (int i = 1; i < 4; ++i) w.party->formation[i] = 255;
    C(0)->tp = 0;
    w.TakeSounds();
    Rest();
    for (int i = 0; i < 13 + 1 + 8; ++i) Idle();
    ASSERT_EQ(w.menu->leavePhase, 1);
    Step(kButtonDecide);
    // Nine frames see the message off and the member removed, then eleven scan slots 1 to 11. With
    // the front row empty the menu goes on to phase 3 instead of the list.
    for (int i = 0; i < 9 + 11; ++i) Idle();
    ASSERT_EQ(w.menu->leavePhase, 3);
    for (int i = 0; i < 8; ++i) Idle();
    // Earlier sounds are thrown away so that the next check sees only those of this button press.
    w.TakeSounds();
    Step(kButtonDecide);
    EXPECT_EQ(w.system->fadeMode, kFadeOut);
    // This way home is silent, while choosing to go back from the menu plays the warp sound.
    EXPECT_FALSE(Played(w.TakeSounds(), kFakeWarp));
    for (int i = 0; i < 40 && w.menu->active == 1; ++i) Idle();
    EXPECT_EQ(w.menu->active, 0);
    EXPECT_TRUE(w.town->active);
    EXPECT_EQ(w.dungeon->floor, 0);
    EXPECT_EQ(w.party->formation[0], 0);  // put back by the town
    EXPECT_EQ(C(0)->tp, C(0)->maxTp);
    EXPECT_EQ(w.menu->cursor, 3);  // where it was
    EXPECT_EQ(w.menu->screen, static_cast<int>(MenuScreen::list));
}

TEST_F(RestTest, BackToTownAsksTwiceAndWritesTheObservedMap) {
    w.menu->screen = static_cast<int>(MenuScreen::back);
    w.dungeon->observedMap[0][0] = 1;
    w.dungeon->observedMap[49][49] = 0x101;  // only the low byte goes to the file
    Step(kButtonDown);
    Step(kButtonDecide);
    EXPECT_EQ(w.menu->backStep, 1);
    EXPECT_EQ(w.menu->backChoice, 0);
    // Cancelling the second question leaves the whole screen and resets the step, without a return
    // to the first question.
    Step(kButtonCancel);
    EXPECT_EQ(w.menu->screen, static_cast<int>(MenuScreen::list));
    EXPECT_EQ(w.menu->backStep, 0);

    w.menu->screen = static_cast<int>(MenuScreen::back);
    Step(kButtonDown);
    Step(kButtonDecide);
    // The second question starts on its first answer again, so it needs its own step down.
    Step(kButtonDown);
    w.TakeSounds();
    Step(kButtonDecide);
    EXPECT_TRUE(Played(w.TakeSounds(), kFakeWarp));
    ASSERT_EQ(w.system->fadeMode, kFadeOut);
    for (int i = 0; i < 40 && w.menu->active == 1; ++i) Idle();
    ASSERT_TRUE(w.town->active);
    const std::string map = ReadBytes("save/data/DT07.vqe");
    // One byte for each cell of the 50 by 50 map. Cell [49][49] lies at 49 * 50 + 49 = 2499, where
    // 0x101 is cut down to 1.
    ASSERT_EQ(map.size(), 2500u);
    EXPECT_EQ(map[0], 1);
    EXPECT_EQ(map[2499], 1);
    EXPECT_EQ(w.menu->backStep, 0);
    EXPECT_EQ(w.menu->backChoice, 0);
}

TEST_F(RestTest, UnwritableMapStillBringsThePartyHome) {
    std::filesystem::remove_all("save/data");  // nowhere to write the map
    w.menu->screen = static_cast<int>(MenuScreen::back);
    // The end of the fade is called directly, which skips both questions. A failed write must not
    // keep the town from opening.
    w.menu->OnFadeEnd();
    EXPECT_TRUE(w.town->active);
    EXPECT_EQ(w.dungeon->floor, 0);
    EXPECT_EQ(w.menu->active, 0);
}

}  // namespace
