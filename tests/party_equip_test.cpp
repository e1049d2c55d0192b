// The item catalogue's table and the sale price rule.
#include <gtest/gtest.h>

#include <cstring>

#include "party/equip.h"

namespace {

int UsedColumns(const CEquip& e, int i) {
    int n = (e.hpRate[i] != 0) + (e.spRate[i] != 0) + (e.maxTp[i] != 0) + (e.recovery[i] != 0);
    for (int r = 0; r < 6; ++r) n += (e.statRate[r][i] != 0) + (e.elementResist[r][i] != 0);
    for (int r = 0; r < 5; ++r) n += e.ailmentResist[r][i] != 0;
    return n;
}

TEST(PartyEquip, RegularGroups) {
    CEquip e;
    EXPECT_EQ(e.hpRate[0], 10);
    EXPECT_EQ(e.price[0], 35);
    EXPECT_EQ(UsedColumns(e, 0), 1);
    EXPECT_EQ(e.maxTp[11], 8);
    EXPECT_EQ(e.statRate[5][35], 40);
    EXPECT_EQ(e.elementResist[0][41], 128);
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

TEST(PartyEquip, TellingRows) {
    CEquip e;
    EXPECT_EQ(e.statRate[3][36], 8);
    EXPECT_EQ(e.elementResist[3][36], 36);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(e.statRate[r][61], 30);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(e.elementResist[r][68], 48);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(e.ailmentResist[r][81], 24);
    EXPECT_EQ(e.recovery[93], 6);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(e.statRate[r][99], 100);
    for (int el = 0; el < 6; ++el) EXPECT_EQ(e.elementResist[el][126 + el], 256);
    EXPECT_EQ(e.price[132], 222222);
    EXPECT_EQ(e.recovery[140], 40);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(e.elementResist[r][144], 256);
    EXPECT_EQ(e.statRate[1][148], 400);
    EXPECT_EQ(e.price[148], 10000000);
    EXPECT_EQ(e.hpRate[149], 300);
    EXPECT_EQ(e.price[149], 2400000);
}

TEST(PartyEquip, EveryItemIsComplete) {
    CEquip e;
    for (int i = 0; i < kItemCount; ++i) {
        ASSERT_NE(e.itemName[i], nullptr);
        EXPECT_GT(std::strlen(e.itemName[i]), 0u) << i;
        for (int line = 0; line < 4; ++line) EXPECT_NE(e.itemText[line][i], nullptr) << i;
        EXPECT_GT(e.price[i], 0) << i;
        EXPECT_LE(e.price[i], 10000000) << i;
        EXPECT_GE(UsedColumns(e, i), 1) << i;
        EXPECT_LE(e.hpRate[i], 300);
        EXPECT_LE(e.maxTp[i], 30);
        EXPECT_LE(e.recovery[i], 40);
    }
}

// The rule runs in double precision; the last two rows come out one short or a few over in floats.
TEST(PartyEquip, SalePrices) {
    struct Case {
        int32_t price;
        int sold;
        int64_t value;
    };
    for (const Case& k :
         {Case{35, 0, 35}, Case{35, 1, 38}, Case{1000, 3, 1300}, Case{10000000, 200, 210000000},
          Case{1000, 153, 16300}, Case{10000000, 13, 23000000}}) {
        EXPECT_EQ(ItemSalePrice(k.price, k.sold), k.value) << k.price << " after " << k.sold;
    }
}

}  // namespace
