// The item catalogue's table and the sale price rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "party/equip.h"
#include "platform/platform.h"
#include "support/platform_harness.h"

namespace {

// Checks the item table that a default-constructed CEquip already holds, along with the price rule
// in ItemSalePrice. UsedColumns counts an item's non-zero bonuses over 21 columns, which lets the
// tests state both what an item gives and that it gives nothing else. The tests move from single
// cells to whole groups of ids, then to totals over each column, and last to the description text
// built around the same numbers. Only the width test draws, so it alone opens the headless
// library.
int UsedColumns(const CEquip& e, int i) {
    int n = (e.hpRate[i] != 0) + (e.spRate[i] != 0) + (e.maxTp[i] != 0) + (e.recovery[i] != 0);
    // Tables are indexed by row first and item second. Stats and elements have six rows, ailments
    // five, so the ailments need their own loop.
    for (int r = 0; r < 6; ++r) n += (e.statRate[r][i] != 0) + (e.elementResist[r][i] != 0);
    for (int r = 0; r < 5; ++r) n += e.ailmentResist[r][i] != 0;
    return n;
}

TEST(PartyEquip, RegularGroups) {
    CEquip e;
    EXPECT_EQ(e.hpRate[0], 10);
    EXPECT_EQ(e.price[0], 35);
    // Together with the value above, this shows that the HP bonus is item 0's whole effect.
    EXPECT_EQ(UsedColumns(e, 0), 1);
    EXPECT_EQ(e.maxTp[11], 8);
    EXPECT_EQ(e.statRate[5][35], 40);
    EXPECT_EQ(e.elementResist[0][41], 128);
    // Ids 42 and 43 run against the element order: 42 raises element 2 and 43 raises element 1.
    EXPECT_EQ(e.elementResist[2][42], 128);
    EXPECT_EQ(e.elementResist[1][43], 128);
    EXPECT_EQ(e.elementResist[3][44], 100);
    EXPECT_EQ(e.recovery[44], 8);
    EXPECT_EQ(e.ailmentResist[3][50], 20);
    EXPECT_EQ(e.price[50], 4000);
    EXPECT_EQ(e.recovery[52], 4);
    EXPECT_EQ(e.statRate[1][105], 168);
    EXPECT_EQ(e.spRate[120], 168);
    EXPECT_EQ(e.price[120], 200000);
}

// The regular groups are the whole rows of their ids: one column each (44 two), value and price in turn.
TEST(PartyEquip, RegularGroupsAreWholeRows) {
    CEquip e;
    // The column pointer refers into the CEquip above. Values and prices run in parallel from the
    // first id and must be equally long, because the loop takes its length from the values and
    // indexes both.
    struct Group {
        int first;
        const int32_t* column;
        std::vector<int32_t> values, prices;
    };
    const Group groups[] = {
        {0, e.hpRate, {10, 20, 30, 40}, {35, 250, 1800, 5800}},
        {4, e.spRate, {10, 20, 30, 40}, {120, 400, 1800, 6000}},
        {8, e.maxTp, {2, 4, 6, 8}, {2000, 5000, 10000, 20000}},
        {12, e.statRate[0], {10, 20, 30, 40}, {60, 500, 2200, 6500}},
        {16, e.statRate[1], {10, 20, 30, 40}, {75, 300, 2000, 4800}},
        {20, e.statRate[2], {10, 20, 30, 40}, {100, 600, 3200, 7000}},
        {24, e.statRate[3], {10, 20, 30, 40}, {40, 270, 2440, 6000}},
        {28, e.statRate[4], {10, 20, 30, 40}, {250, 600, 3000, 12000}},
        {32, e.statRate[5], {10, 20, 30, 40}, {96, 440, 3500, 8000}},
        {41, e.elementResist[0], {128}, {12000}},
        {42, e.elementResist[2], {128}, {12000}},
        {43, e.elementResist[1], {128}, {12000}},
        {44, e.elementResist[3], {100}, {15000}},
        {45, e.elementResist[4], {128}, {12000}},
        {46, e.elementResist[5], {128}, {12000}},
        {47, e.ailmentResist[0], {20}, {1500}},
        {48, e.ailmentResist[1], {20}, {1500}},
        {49, e.ailmentResist[2], {20}, {1500}},
        {50, e.ailmentResist[3], {20}, {4000}},
        {51, e.ailmentResist[4], {20}, {3000}},
        {52, e.recovery, {4}, {80}},
        {100, e.statRate[0], {88, 124, 168}, {25000, 80000, 200000}},
        {103, e.statRate[1], {88, 124, 168}, {32000, 88000, 160000}},
        {106, e.statRate[2], {88, 124, 168}, {30000, 75000, 176000}},
        {109, e.statRate[3], {88, 124, 168}, {40000, 88000, 212000}},
        {112, e.statRate[4], {88, 124, 168}, {40000, 100000, 256000}},
        {115, e.hpRate, {88, 124, 168}, {32000, 98000, 198000}},
        {118, e.spRate, {88, 124, 168}, {36000, 91200, 200000}},
    };
    for (const Group& g : groups) {
        for (size_t k = 0; k < g.values.size(); ++k) {
            // The k-th entry belongs to the k-th id after the first: the row starting at 100
            // covers items 100, 101 and 102, with 124 and 80000 for item 101.
            const int id = g.first + static_cast<int>(k);
            EXPECT_EQ(g.column[id], g.values[k]) << id;
            EXPECT_EQ(e.price[id], g.prices[k]) << id;
            // Item 44 carries recovery besides its element, so it is the one id here with two
            // columns. Its second value is checked after the loop, since a group describes a
            // single column.
            EXPECT_EQ(UsedColumns(e, id), id == 44 ? 2 : 1) << id;
        }
    }
    EXPECT_EQ(e.recovery[44], 8);
}

TEST(PartyEquip, TellingRows) {
    CEquip e;
    EXPECT_EQ(e.statRate[3][36], 8);
    EXPECT_EQ(e.elementResist[3][36], 36);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(e.statRate[r][61], 30);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(e.elementResist[r][68], 48);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(e.ailmentResist[r][81], 24);
    EXPECT_EQ(e.recovery[93], 6);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(e.statRate[r][99], 100);
    // Here the ids do follow the element order, one item for an element: 126 raises element 0 and
    // 131 raises element 5.
    for (int el = 0; el < 6; ++el) EXPECT_EQ(e.elementResist[el][126 + el], 256);
    EXPECT_EQ(e.price[132], 222222);
    EXPECT_EQ(e.recovery[140], 40);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(e.elementResist[r][144], 256);
    EXPECT_EQ(e.statRate[1][148], 400);
    EXPECT_EQ(e.price[148], 10000000);
    EXPECT_EQ(e.hpRate[149], 300);
    EXPECT_EQ(e.price[149], 2400000);
    const struct {
        int item;
        int32_t price;
    } prices[] = {{36, 60},      {40, 80000},   {61, 24000},   {68, 108000},   {81, 400000},  {93, 480000},
                  {99, 5000000}, {126, 400000}, {131, 656000}, {140, 1500000}, {144, 3000000}};
    for (const auto& p : prices) EXPECT_EQ(e.price[p.item], p.price) << p.item;
    EXPECT_EQ(UsedColumns(e, 140), 1);
    // Every column but TP: HP, SP, six stats, six elements, five ailments and recovery make 20.
    EXPECT_EQ(UsedColumns(e, 93), 20);
    EXPECT_EQ(UsedColumns(e, 149), 19);
}

TEST(PartyEquip, EveryItemIsComplete) {
    CEquip e;
    for (int i = 0; i < kItemCount; ++i) {
        // Fatal, because strlen on the next line needs a real pointer.
        ASSERT_NE(e.itemName[i], nullptr);
        EXPECT_GT(std::strlen(e.itemName[i]), 0u) << i;
        // A line with nothing to say is a single space rather than null, as item 0's last line is,
        // so code that prints all four lines needs no check.
        for (int line = 0; line < 4; ++line) ASSERT_NE(e.itemText[line][i], nullptr) << i;
        EXPECT_GE(UsedColumns(e, i), 1) << i;
    }
}

// Each bonus column: how many items use it and the smallest and largest value among them.
TEST(PartyEquip, ColumnCountsAndRanges) {
    CEquip e;
    struct Column {
        const char* name;
        const int32_t* values;
        // Equal bounds demand an exact count, as for the rates and stats; the element and ailment
        // columns accept a small span. Low and high are exact for every column.
        int fewest, most;  // items using the column
        int32_t low, high;
    };
    const Column columns[] = {
        {"HP rate", e.hpRate, 25, 25, 10, 300},
        {"SP rate", e.spRate, 25, 25, 10, 300},
        {"TP", e.maxTp, 15, 15, 2, 30},
        {"ATK", e.statRate[0], 42, 42, 10, 360},
        {"DEF", e.statRate[1], 37, 37, 6, 400},
        {"MAG", e.statRate[2], 37, 37, 10, 350},
        {"MND", e.statRate[3], 43, 43, 8, 400},
        {"SPD", e.statRate[4], 30, 30, 10, 300},
        {"EVA", e.statRate[5], 17, 17, 10, 300},
        {"heat", e.elementResist[0], 19, 23, 32, 300},
        {"cold", e.elementResist[1], 19, 23, 32, 300},
        {"wind", e.elementResist[2], 19, 23, 32, 300},
        {"nature", e.elementResist[3], 19, 23, 32, 300},
        {"mystic", e.elementResist[4], 19, 23, 32, 300},
        {"spirit", e.elementResist[5], 19, 23, 32, 300},
        {"poison", e.ailmentResist[0], 18, 19, 6, 50},
        {"paralysis", e.ailmentResist[1], 18, 19, 6, 50},
        {"silence", e.ailmentResist[2], 18, 19, 6, 50},
        {"instant death", e.ailmentResist[3], 18, 19, 6, 50},
        {"stat lowering", e.ailmentResist[4], 18, 19, 6, 50},
        {"recovery", e.recovery, 29, 29, 2, 40},
    };
    for (const Column& c : columns) {
        SCOPED_TRACE(c.name);
        int used = 0;
        // Starting values that any used entry replaces. A column nobody uses would keep them and
        // fail the checks on low and high.
        int32_t low = INT32_MAX, high = 0;
        for (int i = 0; i < kItemCount; ++i) {
            EXPECT_GE(c.values[i], 0) << i;
            // Zero means the item lacks this bonus. Counting it would pull every column's low down
            // to 0.
            if (c.values[i] == 0) continue;
            ++used;
            low = std::min(low, c.values[i]);
            high = std::max(high, c.values[i]);
        }
        EXPECT_GE(used, c.fewest);
        EXPECT_LE(used, c.most);
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
}

TEST(PartyEquip, SeventyTwoItemsCarryASingleBonus) {
    CEquip e;
    int single = 0;
    // The comparison adds 1 or 0. The regular groups supply 68 of the total, being 69 ids less
    // item 44 with its two columns; item 140 is another.
    for (int i = 0; i < kItemCount; ++i) single += UsedColumns(e, i) == 1;
    EXPECT_EQ(single, 72);
}

// Prices run from 35 (item 0 alone) to 10000000 (item 148 alone).
TEST(PartyEquip, PricesSpanTheCatalogue) {
    CEquip e;
    for (int i = 0; i < kItemCount; ++i) {
        // The bound is one tighter for all other items, so a second item priced 35 fails here, as
        // a second one at 10000000 does on the next line.
        EXPECT_GE(e.price[i], i == 0 ? 35 : 36) << i;
        EXPECT_LE(e.price[i], i == 148 ? 10000000 : 9999999) << i;
    }
    EXPECT_EQ(e.price[0], 35);
    EXPECT_EQ(e.price[148], 10000000);
}

// "+v" stands in the text as a whole number.
bool ShowsValue(const std::string& text, int32_t v) {
    const std::string wanted = "+" + std::to_string(v);
    // Carries on past a match that is only the start of a longer number. Looking for 10 in "ATK
    // +100%  DEF +10%", the first hit is followed by 0 and rejected, the second by % and accepted.
    for (size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1)) {
        const size_t next = at + wanted.size();
        if (next == text.size() || text[next] < '0' || text[next] > '9') return true;
    }
    return false;
}

// The last two description lines list every bonus of the item, none left off for want of room.
TEST(PartyEquip, SummaryLinesShowEveryBonus) {
    CEquip e;
    // Exact wording for items that show how bonuses of equal value are merged: HP and SP into
    // "HP/SP", all six stats into "All stats", while differing ones stay separate.
    const struct {
        int item;
        const char* line2;
        const char* line3;
    } cases[] = {
        {0, "HP +10%", " "},
        {44, "Nature +100  Recovery +8%", " "},
        {60, "HP/SP +20%  TP +2  ATK/DEF +10%  Death +8", "Recovery +3%"},
        {93, "HP/SP +30%  All stats +40%  All elements +48", "All ailments +12  Recovery +6%"},
        {148, "DEF/MND +400%", " "},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(e.itemText[2][c.item], c.line2) << c.item;
        EXPECT_STREQ(e.itemText[3][c.item], c.line3) << c.item;
    }
    for (int i = 0; i < kItemCount; ++i) {
        // Spaces between and after the lines keep a number that ends one line from running into
        // the text of the next.
        const std::string shown = std::string(e.itemText[2][i]) + "  " + e.itemText[3][i] + " ";
        auto expectShown = [&](int32_t v) {
            // A bonus of 0 is not part of the item, so no "+0" is looked for. Merged bonuses pass
            // on the same printed number, so item 93's single "+40" answers for all six stats.
            if (v != 0) {
                EXPECT_TRUE(ShowsValue(shown, v)) << i << ": +" << v << " missing from " << shown;
            }
        };
        expectShown(e.hpRate[i]);
        expectShown(e.spRate[i]);
        expectShown(e.maxTp[i]);
        for (int r = 0; r < 6; ++r) expectShown(e.statRate[r][i]);
        for (int r = 0; r < 6; ++r) expectShown(e.elementResist[r][i]);
        for (int r = 0; r < 5; ++r) expectShown(e.ailmentResist[r][i]);
        expectShown(e.recovery[i]);
    }
}

// Rightmost inked column of one line drawn at x 0 in the game's font, plus one.
int DrawnWidth(const char* text) {
    // A flat background makes ink easy to find: every pixel that differs from it counts, soft
    // edges included. Text that draws nothing gives width 0.
    FillScreen(0x404040);
    // The text goes through "%s" because the descriptions contain percent signs, as in "HP +10%",
    // which would be read as conversions in a format string.
    DrawFormattedText(0, 100, 0xFFFFFF, "%s", text);
    int right = 0;
    // Scans a band from 5 px above the drawing position to 24 px below it, room for one line of
    // text.
    for (int y = 95; y < 125; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (GetScreenPixel(x, y) != 0xFF404040u) right = std::max(right, x + 1);
    return right;
}

// Names fit the item list's boxes (x 324, the count at 602); description lines the message box
// (x 164 to the screen's edge).
TEST(PartyEquip, NamesAndLinesFitTheirBoxes) {
    HeadlessLibrary lib;
    ASSERT_TRUE(lib.ok());
    ApplyLibrarySettings();  // the game's own font
    CEquip e;
    // Guards the upper bounds below: a font that drew nothing would measure 0 everywhere and pass
    // them all.
    ASSERT_GT(DrawnWidth(e.itemName[0]), 40);  // the font draws at all
    for (int i = 0; i < kItemCount; ++i) {
        // The limit is 274 px: the 278 between the name and the count, less a gap of 4. Widths
        // measured from x 0 hold at any starting point.
        EXPECT_LE(DrawnWidth(e.itemName[i]), 602 - 324 - 4) << e.itemName[i];
        for (int line = 0; line < 4; ++line)
            EXPECT_LE(DrawnWidth(e.itemText[line][i]), kScreenWidth - 164 - 4) << e.itemText[line][i];
    }
}

// The rule runs in double precision; the last two rows come out one short or a few over in floats.
TEST(PartyEquip, SalePrices) {
    struct Case {
        int32_t price;
        int sold;
        int64_t value;
    };
    // Each earlier sale adds a tenth of the price, and fractions are dropped: 35 after one sale is
    // 38.5, giving 38, and 1000 after three is 1300. At that rate the dearest item leaves the
    // 32-bit range after 2138 sales, which the 64-bit result still holds.
    for (const Case& k :
         {Case{35, 0, 35}, Case{35, 1, 38}, Case{1000, 3, 1300}, Case{10000000, 200, 210000000},
          Case{1000, 153, 16300}, Case{10000000, 13, 23000000}}) {
        EXPECT_EQ(ItemSalePrice(k.price, k.sold), k.value) << k.price << " after " << k.sold;
    }
}

}  // namespace
