// The records house: selling salvage for skill points, the music set, the records.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/shell/game.h"
#include "party/equip.h"
#include "platform/platform.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

// The number splits into page 4 and row 2, because the sell list shows ten items to a page.
constexpr int kItem = 42;

// Each test starts in phase 10, the sell list, with the cursor already on the item, which is
// marked as obtained, costs 1000 and has no points earned yet. Stock and earlier sales are left to
// the test.
class SellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w.town->place = TownPlace::records;
        w.town->housePhase = 10;
        w.town->sellPage = kItem / 10;
        w.town->sellRow = kItem % 10;
        w.party->itemObtained[kItem] = 1;
        w.equip->price[kItem] = 1000;
        w.party->skillPoints = 0;
    }
    // One call is one fresh press followed by one update, so a row of calls walks the phases 10
    // (list), 11 (count) and 12 (question) one input at a time.
    void Step(int button) {
        w.Press(button);
        w.town->UpdateRecords();
    }
    TownWorld w;
};

TEST(TownSaleValue, EveryEarlierSaleAddsATenth) {
    struct Case {
        int price;
        int sold;
        long long value;
    };
    // The value is price * (10 + sold) / 10 with the fraction dropped: 7 after one sale gives 7.7,
    // so 7. The last case comes to 42000000000, which no 32-bit int can hold, hence the long long.
    for (const Case& k : {Case{1000, 0, 1000}, Case{1000, 3, 1300}, Case{1000, 200, 21000}, Case{7, 1, 7},
                          Case{2000000000, 200, 42000000000LL}}) {
        EXPECT_EQ(ItemSalePrice(k.price, k.sold), k.value) << k.price << " " << k.sold;
    }
}

TEST_F(SellTest, OneCopyIsAlwaysKept) {
    w.party->itemStock[kItem] = 1;
    Step(kButtonDecide);
    EXPECT_EQ(w.town->housePhase, 10);
    w.party->itemStock[kItem] = 5;
    Step(kButtonDecide);
    ASSERT_EQ(w.town->housePhase, 11);
    // The count opens at 1, so six presses would reach 7; it stops at 4 because one of the five
    // copies has to stay.
    for (int i = 0; i < 6; ++i) Step(kButtonUp);
    EXPECT_EQ(w.town->sellCount, 4);
}

TEST_F(SellTest, TwoCopiesAfterThreeSalesBringThirteenAndFourteenHundred) {
    w.party->itemStock[kItem] = 5;
    w.party->itemSold[kItem] = 3;
    Step(kButtonDecide);
    // The shown price is the sum over the chosen copies, each counted as one more sale: 1300 for
    // the first, plus 1400 for the second makes 2700. Going up to three and back down must give
    // the same 2700.
    EXPECT_EQ(w.town->sellPrice, 1300);
    Step(kButtonUp);
    EXPECT_EQ(w.town->sellPrice, 2700);
    Step(kButtonUp);
    Step(kButtonDown);
    EXPECT_EQ(w.town->sellCount, 2);
    EXPECT_EQ(w.town->sellPrice, 2700);
    Step(kButtonDecide);
    ASSERT_EQ(w.town->housePhase, 12);
    // The sounds of the earlier presses are taken out here, so that the comparison at the end sees
    // only the one the sale itself makes.
    w.TakeSounds();
    Step(kButtonDecide);
    EXPECT_EQ(w.town->housePhase, 10);
    EXPECT_EQ(w.party->skillPoints, 2700);
    EXPECT_EQ(w.party->itemStock[kItem], 3);
    EXPECT_EQ(w.party->itemSold[kItem], 5);
    EXPECT_EQ(w.TakeSounds(), std::vector<int>{w.town->skillUpSound});
}

// The shown total and the points paid follow the one sale rule, down to its double precision.
TEST_F(SellTest, ShownAndPaidPricesAreTheCataloguesRule) {
    w.party->itemStock[kItem] = 2;
    w.party->itemSold[kItem] = 153;
    Step(kButtonDecide);
    EXPECT_EQ(w.town->sellPrice, ItemSalePrice(1000, 153));
    EXPECT_EQ(w.town->sellPrice, 16300);
    Step(kButtonDecide);
    Step(kButtonDecide);
    EXPECT_EQ(w.party->skillPoints, 16300);
}

TEST_F(SellTest, DecliningReturnsToTheCount) {
    w.party->itemStock[kItem] = 5;
    Step(kButtonDecide);
    Step(kButtonDecide);
    // Down moves off the answer that would sell. Deciding there goes back to phase 11 with the
    // stock untouched, and the answer is back at 0 for the next question.
    Step(kButtonDown);
    Step(kButtonDecide);
    EXPECT_EQ(w.town->housePhase, 11);
    EXPECT_EQ(w.town->sellConfirm, 0);
    EXPECT_EQ(w.party->itemStock[kItem], 5);
}

TEST_F(SellTest, SaleCountStopsAtTwoHundred) {
    w.party->itemStock[kItem] = 4;
    w.party->itemSold[kItem] = 199;
    EXPECT_EQ(w.town->SellCopies(kItem, 3), 3);
    EXPECT_EQ(w.party->itemSold[kItem], 200);
    // The copies are priced at 199, 200 and 200 earlier sales. The third still sells once the
    // count has reached its limit, but its price no longer rises.
    EXPECT_EQ(w.party->skillPoints, 20900 + 21000 + 21000);
}

TEST_F(SellTest, SkillPointsStopAtTheCapAndUnsoldCopiesStay) {
    w.party->itemStock[kItem] = 10;
    w.party->skillPoints = 1999998500;
    // The first copy brings 1000 and leaves 1999999500. The second is worth 1100 but only fills
    // the last 500 up to the cap, and the sale ends there with three of the five asked for still
    // in stock.
    EXPECT_EQ(w.town->SellCopies(kItem, 5), 2);
    EXPECT_EQ(w.party->skillPoints, 2000000000);
    EXPECT_EQ(w.party->itemStock[kItem], 8);
    EXPECT_EQ(w.town->SellCopies(kItem, 1), 0);  // nothing is given away at the cap
    EXPECT_EQ(w.party->itemStock[kItem], 8);
}

TEST_F(SellTest, HugePricesNeverWrapTheSums) {
    // After 150 sales one copy is already worth 32000000000, so a total that wrapped could show as
    // negative. The payment has to end exactly on the cap.
    w.equip->price[kItem] = 2000000000;
    w.party->itemStock[kItem] = 10;
    w.party->itemSold[kItem] = 150;
    Step(kButtonDecide);
    EXPECT_GT(w.town->sellPrice, 0);
    Step(kButtonUp);
    EXPECT_GT(w.town->sellPrice, 0);
    w.town->SellCopies(kItem, 3);
    EXPECT_EQ(w.party->skillPoints, 2000000000);
}

TEST_F(SellTest, ListWrapsAndCancelResetsThePage) {
    w.town->sellRow = 0;
    w.town->sellPage = 0;
    Step(kButtonUp);
    EXPECT_EQ(w.town->sellRow, 9);
    Step(kButtonLeft);
    // Left from page 0 wraps to the last of 15 pages, which at ten rows each cover 150 items.
    EXPECT_EQ(w.town->sellPage, 14);
    Step(kButtonCancel);
    EXPECT_EQ(w.town->housePhase, 0);
    EXPECT_EQ(w.town->sellPage, 0);
    EXPECT_EQ(w.town->sellRow, 0);
}

TEST(TownRecords, MusicSetSwitchAndCancel) {
    TownWorld w;
    w.town->place = TownPlace::records;
    w.town->houseCursor = 2;
    w.Press(kButtonDecide);
    w.town->UpdateRecords();
    ASSERT_EQ(w.town->housePhase, 7);
    w.Press(kButtonDown);
    w.town->UpdateRecords();
    w.Press(kButtonCancel);
    w.town->UpdateRecords();
    // Moving the choice changes nothing in the party until it is decided; cancel also puts the
    // choice back to the set in use.
    EXPECT_EQ(w.party->bgmSet, 0);
    EXPECT_EQ(w.town->musicChoice, 0);

    // The phase is set by hand to open the music choice again. Up from choice 0 lands on 1, and
    // deciding stores it.
    w.town->housePhase = 7;
    w.Press(kButtonUp);
    w.town->UpdateRecords();
    w.Press(kButtonDecide);
    w.town->UpdateRecords();
    EXPECT_EQ(w.party->bgmSet, 1);
    bool loaded = false;
    bool playedLooped = false;
    // The two flags are searched for separately, so neither the order of the calls nor what stands
    // between them matters.
    for (const RecordedCall& call : GetRecordedCalls()) {
        loaded = loaded || call.text == CTown::TrackPath(1, 5);
        playedLooped =
            playedLooped || (call.op == "PlaySoundHandle" && call.args[1] == static_cast<double>(kPlayLoop));
    }
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(playedLooped);
}

TEST(TownRecords, LeavingTheHouseResetsItsCursors) {
    TownWorld w;
    w.town->place = TownPlace::records;
    w.town->houseCursor = 3;
    w.Press(kButtonCancel);
    w.town->UpdateRecords();
    EXPECT_EQ(w.system->fadeMode, kFadeOut);
    // Cancel only starts the fade. The move to the hub and the cursor reset are checked after the
    // fade's end, which is called by hand here as no frame loop runs.
    w.town->OnFadeEnd();
    EXPECT_EQ(w.town->place, TownPlace::hub);
    EXPECT_EQ(w.town->houseCursor, 0);
    EXPECT_EQ(w.town->housePhase, 0);
}

TEST(TownRecords, StarsAndVictoryCountAreDrawnBehindOverlays) {
    TownWorld w;
    w.town->place = TownPlace::records;
    w.party->stars[0] = 1;
    w.party->stars[4] = 1;
    w.events->eventState[3000] = 2;
    w.events->eventState[3013] = 3;
    // The sell list is open, yet the stars and the count must still be drawn beneath it.
    w.town->housePhase = 10;
    ClearRecordedCalls();
    w.town->DrawRecords();
    std::vector<double> lines;
    bool count = false;
    for (const RecordedCall& call : GetRecordedCalls()) {
        if (call.op == "DrawLineSegment") lines.push_back(call.args[1]);
        count = count || (call.op == "DrawFormattedText" && call.text.find('3') != std::string::npos &&
                          call.args[0] == 400 && call.args[1] == 300);
    }
    // The vector holds the second argument of each line drawn, in drawing order, so a missing,
    // extra or reordered line fails.
    EXPECT_EQ(lines, (std::vector<double>{195, 275, 315}));
    EXPECT_TRUE(count);
}

// Every star earned and the largest count the lulls reach: each record ends on the screen.
TEST(TownRecords, EveryRecordEndsOnTheScreen) {
    TownWorld w;
    w.town->place = TownPlace::records;
    for (int& star : w.party->stars) star = 1;
    w.events->eventState[3000] = 2;
    w.events->eventState[3013] = 255;
    ClearRecordedCalls();
    w.town->DrawRecords();
    std::vector<std::pair<std::string, int>> records;
    for (const RecordedCall& call : GetRecordedCalls())
        if (call.op == "DrawFormattedText" && call.args[0] == 400) records.push_back({call.text, 400});
    // Without this exact count, the loop below would pass even if no record had been drawn.
    ASSERT_EQ(records.size(), 7u);
    ApplyLibrarySettings();
    for (const auto& [text, x] : records) EXPECT_LE(x + InkRight(text), kScreenWidth) << text;
}

}  // namespace
