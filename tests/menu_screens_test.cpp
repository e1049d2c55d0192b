// The camp menu: list, status, formation and equipment screens.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/platform.h"
#include "support/town_fixture.h"

namespace {

bool Played(const std::vector<int>& sounds, int handle) {
    return std::find(sounds.begin(), sounds.end(), handle) != sounds.end();
}

// The lineup has gaps on purpose: slots 0, 1 and 3 in front and 6 and 11 in reserve are taken, so
// tests can step over empty cards or land on them.
class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int k : {0, 1, 2, 3, 7}) w.Join(k);
        std::fill(w.party->formation, w.party->formation + 12, 255);
        w.party->formation[0] = 0;
        w.party->formation[1] = 1;
        // The index is the slot and the value the member, so slot 3 holds member 2. The status
        // test relies on this when it fills the spells of chara[2] and opens card 3.
        w.party->formation[3] = 2;
        w.party->formation[6] = 3;
        w.party->formation[11] = 7;
        w.menu->SetActive(1);
        w.menu->context = static_cast<int>(MenuContext::town);
        // The town is switched off so that closing the menu has to switch it on again.
        w.town->active = false;
    }
    void Step(int button) {
        w.Press(button);
        w.menu->Update();
    }
    TownWorld w;
};

TEST_F(MenuTest, TownRefusesRestAndBack) {
    for (int entry : {3, 4}) {
        w.menu->cursor = entry;
        w.TakeSounds();
        Step(kButtonDecide);
        EXPECT_EQ(w.menu->screen, static_cast<int>(MenuScreen::list));
        EXPECT_TRUE(Played(w.TakeSounds(), kFakeError));
    }
    // The cursor is still on entry 4; only the context has changed, and the same button now opens
    // the screen.
    w.menu->context = static_cast<int>(MenuContext::dungeon);
    Step(kButtonDecide);
    EXPECT_EQ(w.menu->screen, static_cast<int>(MenuScreen::back));
}

TEST_F(MenuTest, ListWrapsAndClosingHandsBackToTheOpener) {
    Step(kButtonUp);
    EXPECT_EQ(w.menu->cursor, 4);
    Step(kButtonDown);
    EXPECT_EQ(w.menu->cursor, 0);
    w.menu->cursor = 2;
    // A request left standing would open the menu again, so closing has to clear it as well as
    // wake the town.
    w.town->openMenu = 1;
    Step(kButtonCancel);
    ASSERT_EQ(w.system->fadeMode, kFadeOut);
    Step(kButtonDown);  // ignored during the fade
    EXPECT_EQ(w.menu->cursor, 2);
    w.menu->OnFadeEnd();
    EXPECT_EQ(w.menu->active, 0);
    EXPECT_EQ(w.menu->cursor, 0);
    EXPECT_TRUE(w.town->active);
    EXPECT_EQ(w.town->openMenu, 0);

    // The second round differs only in its context, which decides whether the town or the dungeon
    // is woken.
    w.menu->SetActive(1);
    w.menu->context = static_cast<int>(MenuContext::dungeon);
    w.menu->OnFadeEnd();
    EXPECT_EQ(w.dungeon->active, 1);
}

TEST_F(MenuTest, HeaderNamesThePlaceAndPlayTime) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the expected text pads with spaces,
    // not zeros.
    w.party->playSeconds = 3725;
    w.menu->context = static_cast<int>(MenuContext::dungeon);
    w.dungeon->floor = 11;
    ClearRecordedCalls();
    w.menu->Draw();
    bool floor = false, name = false, time = false;
    // The flags gather matches over all recorded calls, so the drawing order does not matter. The
    // place name is recognised by its position alone.
    for (const RecordedCall& call : GetRecordedCalls()) {
        if (call.op != "DrawFormattedText") continue;
        floor = floor || (call.text == "11F" && call.args[0] == 512 && call.args[1] == 14);
        name = name || (call.args[0] == 360 && call.args[1] == 31);
        time = time || call.text.find("   1: 2: 5") != std::string::npos;
    }
    EXPECT_TRUE(floor);
    EXPECT_TRUE(name);
    EXPECT_TRUE(time);
}

TEST_F(MenuTest, CardCursorBlockedMovesLetLaterButtonsCount) {
    w.menu->screen = static_cast<int>(MenuScreen::status);
    struct Case {
        int from;
        int button;
        int to;
    };
    // Cards lie in rows of four. Up adds 4 and Down takes 4 away: 0 goes to 4, while 8 has no row
    // above and 2 none below. Left and Right stop at the row's ends, so 4 and 7 stay put.
    for (const Case& k :
         {Case{0, kButtonUp, 4}, Case{8, kButtonUp, 8}, Case{4, kButtonDown, 0}, Case{2, kButtonDown, 2},
          Case{4, kButtonLeft, 4}, Case{7, kButtonRight, 7}, Case{5, kButtonRight, 6}}) {
        w.menu->statusSlot = k.from;
        Step(k.button);
        EXPECT_EQ(w.menu->statusSlot, k.to) << k.from << " " << k.button;
    }
    w.menu->statusSlot = 8;
    // Up is tried first but is blocked on card 8, so it must not use up the frame: Down still
    // moves to 4.
    w.Press({kButtonUp, kButtonDown});
    w.menu->Update();
    EXPECT_EQ(w.menu->statusSlot, 4);
}

TEST_F(MenuTest, StatusDetailSkillsAndMemberSkips) {
    w.menu->screen = static_cast<int>(MenuScreen::status);
    w.menu->statusSlot = 2;  // empty: decide does nothing, silently
    w.TakeSounds();
    Step(kButtonDecide);
    EXPECT_EQ(w.menu->statusStep, 0);
    EXPECT_TRUE(w.TakeSounds().empty());

    CChara* c = w.party->chara[2];
    c->spellId[0] = 10;
    c->spellId[1] = 11;
    c->spellId[2] = 12;
    // -1 ends the skill list. Three skills remain, so four steps down stop at index 2.
    c->spellId[3] = -1;
    w.menu->statusSlot = 3;
    Step(kButtonDecide);
    ASSERT_EQ(w.menu->statusStep, 1);
    for (int i = 0; i < 4; ++i) Step(kButtonDown);
    EXPECT_EQ(w.menu->statusSkill, 2);
    Step(kButtonRight);  // from front slot 3 to the first occupied reserve slot
    EXPECT_EQ(w.menu->statusSlot, 6);
    // The skill cursor goes back to 0 with each new member, whose list may be shorter.
    EXPECT_EQ(w.menu->statusSkill, 0);
    Step(kButtonRight);
    EXPECT_EQ(w.menu->statusSlot, 11);
    // Card 11 is the last occupied one; there is no wrap, just as Left on card 0 stays there.
    Step(kButtonRight);
    EXPECT_EQ(w.menu->statusSlot, 11);
    w.menu->statusSlot = 0;
    Step(kButtonLeft);
    EXPECT_EQ(w.menu->statusSlot, 0);
    // Cancel climbs one level at a time: from the detail to the cards, then to the list.
    Step(kButtonCancel);
    EXPECT_EQ(w.menu->statusStep, 0);
    Step(kButtonCancel);
    EXPECT_EQ(w.menu->screen, static_cast<int>(MenuScreen::list));
}

TEST_F(MenuTest, FormationSwapsAndGuardsTheFrontRow) {
    w.menu->screen = static_cast<int>(MenuScreen::formation);
    const int reserve[3] = {4, 5, 7};  // empty reserve slots
    for (int i = 0; i < 3; ++i) {
        // This gives the slots 0, 1 and 3; slot 2 is empty from the start. After the three swaps
        // nobody stands in front.
        const int slot = i < 2 ? i : 3;
        // The cursors are set by hand so that one Decide performs the swap.
        w.menu->formationFirst = slot;
        w.menu->formationStep = 1;
        w.menu->formationSecond = reserve[i];
        Step(kButtonDecide);
        EXPECT_EQ(w.party->formation[slot], 255);
        EXPECT_EQ(w.menu->formationFirst, 0);
        EXPECT_EQ(w.menu->formationSecond, 0);
    }
    w.TakeSounds();
    // The screen cannot be left while the front row is empty; it answers with the error sound.
    Step(kButtonCancel);
    EXPECT_EQ(w.menu->screen, static_cast<int>(MenuScreen::formation));
    EXPECT_TRUE(Played(w.TakeSounds(), kFakeError));

    Step(kButtonUp);     // slot 4
    Step(kButtonRight);  // slot 5 holds someone now
    Step(kButtonDecide);
    EXPECT_EQ(w.menu->formationStep, 1);
    // Slot 0 is empty by now, so the swap brings the member from slot 5 to the front and the next
    // Cancel is accepted.
    Step(kButtonDecide);  // the second cursor starts on slot 0
    EXPECT_NE(w.party->formation[0], 255);
    Step(kButtonCancel);
    EXPECT_EQ(w.menu->screen, static_cast<int>(MenuScreen::list));
}

TEST_F(MenuTest, FormationCancelInStepOneKeepsTheFirstSlot) {
    w.menu->screen = static_cast<int>(MenuScreen::formation);
    w.menu->formationFirst = 6;
    Step(kButtonDecide);
    Step(kButtonDecide);  // second cursor on 0 differs: swap
    EXPECT_EQ(w.party->formation[0], 3);
    EXPECT_EQ(w.party->formation[6], 0);
    // The swap put the first cursor back on 0, so it has to be set again.
    w.menu->formationFirst = 6;
    Step(kButtonDecide);
    w.menu->formationSecond = 6;
    Step(kButtonDecide);  // the same slot: nothing
    EXPECT_EQ(w.menu->formationStep, 1);
    Step(kButtonCancel);
    EXPECT_EQ(w.menu->formationStep, 0);
    EXPECT_EQ(w.menu->formationFirst, 6);
}

// Setup walks through the member and slot choice and ends in the item list, with item 10 under the
// cursor for slot 1 of member 1.
class EquipTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        w.menu->screen = static_cast<int>(MenuScreen::equipment);
        m = w.party->chara[1];
        // The slots are emptied before the stock is set, so that anything handed back cannot
        // change the counts the tests start from.
        for (int e = 0; e < 3; ++e) w.party->Unequip(1, e);
        w.party->itemObtained[10] = 1;
        w.party->itemObtained[11] = 1;
        w.party->itemStock[10] = 2;
        w.party->itemStock[11] = 1;
        w.menu->equipMemberSlot = 1;
        Step(kButtonDecide);
        w.menu->equipSlot = 1;
        // A page has ten items, so page 1 with row 0 is item 10. Row 10 is the entry that removes
        // what is worn.
        w.menu->equipPage = 1;
        w.menu->equipRow = 0;
        Step(kButtonDecide);
    }
    CChara* m = nullptr;
};

TEST_F(EquipTest, EquippingSwapsWithTheStock) {
    ASSERT_EQ(w.menu->equipStep, 2);
    Step(kButtonDecide);
    EXPECT_EQ(m->equipment[1], 10);
    EXPECT_EQ(w.party->itemStock[10], 1);
    EXPECT_EQ(w.menu->equipStep, 1);

    Step(kButtonDecide);
    Step(kButtonDown);  // item 11 previews on the snapshot
    EXPECT_EQ(w.party->snapshot->equipment[1], 11);
    // The mark is cleared to show that handing item 10 back sets it again. Item 11 leaves the
    // stock, 1 to 0, and item 10 returns to it, 1 to 2.
    w.party->itemObtained[10] = 0;
    Step(kButtonDecide);
    EXPECT_EQ(m->equipment[1], 11);
    EXPECT_EQ(w.party->itemStock[11], 0);
    EXPECT_EQ(w.party->itemStock[10], 2);
    EXPECT_EQ(w.party->itemObtained[10], 1);
}

TEST_F(EquipTest, SameItemAgainKeepsTheStockAndEmptyStockIsRefused) {
    Step(kButtonDecide);  // item 10 in
    Step(kButtonDecide);
    // The item worn goes back and the same one comes out, so the count stays at 1.
    Step(kButtonDecide);  // item 10 over item 10
    EXPECT_EQ(m->equipment[1], 10);
    EXPECT_EQ(w.party->itemStock[10], 1);

    Step(kButtonDecide);
    // Row 2 is item 12, which was obtained once but has none in stock.
    w.menu->equipRow = 2;
    w.party->itemObtained[12] = 1;
    w.party->itemStock[12] = 0;
    w.TakeSounds();
    Step(kButtonDecide);
    EXPECT_EQ(m->equipment[1], 10);
    EXPECT_TRUE(Played(w.TakeSounds(), kFakeError));
}

TEST_F(EquipTest, RemoveRowEmptiesTheSlotOnce) {
    Step(kButtonDecide);  // item 10 in
    Step(kButtonDecide);
    w.menu->equipRow = 9;
    Step(kButtonDown);
    EXPECT_EQ(w.menu->equipRow, 10);
    EXPECT_EQ(w.party->snapshot->equipment[1], 255);  // the preview shows the slot empty
    Step(kButtonDecide);
    EXPECT_EQ(m->equipment[1], 255);
    EXPECT_EQ(w.party->itemStock[10], 2);
    // This press only opens the list again, still on the remove row.
    Step(kButtonDecide);
    w.TakeSounds();
    Step(kButtonDecide);  // nothing to remove
    EXPECT_TRUE(Played(w.TakeSounds(), kFakeError));
    EXPECT_EQ(w.party->itemStock[10], 2);
}

TEST_F(EquipTest, FullStockCannotTakeAnItemBack) {
    Step(kButtonDecide);  // item 10 in
    // 255 is the most a stock count can hold. Taking one more back would overflow it, so the item
    // stays on.
    w.party->itemStock[10] = 255;
    Step(kButtonDecide);
    w.menu->equipRow = 10;
    Step(kButtonDecide);
    EXPECT_EQ(m->equipment[1], 10);
    EXPECT_EQ(w.party->itemStock[10], 255);
    w.menu->equipRow = 1;
    Step(kButtonDecide);  // item 11 would push item 10 back into a full stock
    EXPECT_EQ(m->equipment[1], 10);
    // The refusal comes before anything moves, so item 11 is not lost from the stock.
    EXPECT_EQ(w.party->itemStock[11], 1);
}

TEST_F(EquipTest, PagesWrapAndListPositionIsKept) {
    // Fifteen pages are numbered from 0, so Left from the first wraps to 14, which is drawn as
    // 15/15.
    w.menu->equipPage = 0;
    Step(kButtonLeft);
    EXPECT_EQ(w.menu->equipPage, 14);
    Step(kButtonCancel);
    EXPECT_EQ(w.menu->equipStep, 1);
    Step(kButtonDecide);
    EXPECT_EQ(w.menu->equipPage, 14);
    ClearRecordedCalls();
    w.menu->DrawEquipment();
    bool caption = false;
    for (const RecordedCall& call : GetRecordedCalls()) caption = caption || call.text == "15/15";
    EXPECT_TRUE(caption);
}

TEST_F(EquipTest, TownRefillsWhileTheDungeonOnlyClamps) {
    for (int context : {0, 1}) {
        w.menu->context = context;
        m->sp = 0;
        m->tp = 0;
        // Equipping drops back to step 1, so the second pass must be put into the item list again.
        w.menu->equipStep = 2;
        w.menu->equipRow = context;  // item 10, then item 11
        Step(kButtonDecide);
        ASSERT_EQ(w.menu->equipStep, 1) << context;
        if (context == 0) {
            EXPECT_EQ(m->sp, m->maxSp);
            EXPECT_EQ(m->tp, m->maxTp);
        } else {
            // In the dungeon SP and TP may only be cut down to a new maximum, never filled up, so
            // 0 stays 0.
            EXPECT_EQ(m->sp, 0);
            EXPECT_EQ(m->tp, 0);
        }
    }
}

TEST_F(EquipTest, EmptyCardIsRefused) {
    Step(kButtonCancel);
    Step(kButtonCancel);
    EXPECT_EQ(w.menu->equipStep, 0);
    // Slot 2 is empty in the lineup of the base fixture.
    w.menu->equipMemberSlot = 2;
    w.TakeSounds();
    Step(kButtonDecide);
    EXPECT_EQ(w.menu->equipStep, 0);
    EXPECT_TRUE(Played(w.TakeSounds(), kFakeError));
}

}  // namespace
