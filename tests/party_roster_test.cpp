// Roster setups, portraits and the carry-over of a cleared game.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "party/party.h"
#include "support/platform_harness.h"
#include "support/replay_tempdir.h"

namespace {

// Checks the roster that CParty builds, the portrait paths, and how levels bought in a cleared
// game carry over through LoadBonus. The roster tests read freshly built records: skill slots,
// setup values and zeroed progress. The portrait test records the image loads made by one Setup
// call. The carry-over fixture fills those zeroed records with known values, writes small save
// files into a scratch directory and loads them back. EXP then shows the outcome: 0 after an
// accepted file, 1234 after a refused or absent one.
int SkillCount(const CChara& c) {
    int n = 0;
    for (int id : c.spellId) n += id != -1;
    return n;
}

TEST(PartyRoster, SkillSlotsFollowTheIdRule) {
    CParty party;
    for (int k = 0; k < kRosterSize; ++k) {
        const CChara& c = *party.chara[k];
        // Each member owns a block of five ids. Members 0 to 19 use 1 to 100 and members 20 to 39
        // use 201 to 300, so member 19 starts at 96 and member 20 at 201.
        int base = k < 20 ? 5 * k + 1 : 201 + 5 * (k - 20);
        bool emptySeen = false;
        for (int j = 0; j < 5; ++j) {
            if (c.spellId[j] == -1) {
                emptySeen = true;
                continue;
            }
            // Code that stops at the first -1 depends on this: a gap would hide the skills behind
            // it.
            EXPECT_FALSE(emptySeen) << "member " << k << ": used slots come first";
            EXPECT_EQ(c.spellId[j], base + j) << k;
            EXPECT_GT(c.spellSpCost[j], 0) << k;
            EXPECT_GT(std::strlen(c.spellName[j]), 1u) << k;
            for (const char* line : c.spellText[j]) EXPECT_NE(line, nullptr) << k;
        }
        EXPECT_GT(std::strlen(c.name), 0u);
    }
}

TEST(PartyRoster, SkillCountsPerMember) {
    CParty party;
    for (int k = 0; k < kRosterSize; ++k) {
        int expected = 5;
        if (k == 2) expected = 2;
        // A member not matched keeps the value already set, so anyone outside these lists is
        // expected to have all five skills.
        for (int three : {11, 12, 25, 32, 34, 39}) expected = k == three ? 3 : expected;
        for (int four : {5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 23, 24, 26, 29, 35, 36, 37})
            expected = k == four ? 4 : expected;
        EXPECT_EQ(SkillCount(*party.chara[k]), expected) << k;
    }
    // Members 5 and 23 have four skills each, so these names sit in unused slots. The placeholder
    // text differs between them, so an empty slot has to be recognised by its id of -1, not by its
    // name.
    EXPECT_STREQ(party.chara[5]->spellName[4], "-");
    EXPECT_STREQ(party.chara[20]->spellName[0], "Royal Comets");
    EXPECT_STREQ(party.chara[23]->spellName[4], " ");
    EXPECT_EQ(party.chara[1]->spellSpCost[3], 160);
    EXPECT_EQ(party.chara[36]->spellSpCost[3], 160);
    EXPECT_EQ(party.chara[25]->spellSpCost[3], 60);
}

TEST(PartyRoster, SetupValuesSpotChecks) {
    CParty party;
    const CChara& m0 = *party.chara[0];
    EXPECT_EQ(m0.expRate, 90);
    EXPECT_EQ(m0.hpGrowth, 12);
    // With this rate SkillLinePrice(1, 5500) comes to 110 points, against 2 at a rate of 100.
    EXPECT_EQ(m0.skillCostRate[kLineTp], 5500);
    EXPECT_EQ(party.chara[19]->skillCostRate[kLineEva], 20);
    EXPECT_EQ(party.chara[26]->skillCostRate[kLineAtk], 110);
    EXPECT_EQ(party.chara[30]->skillCostRate[kLineSpd], 250);
    EXPECT_EQ(party.chara[31]->skillCostRate[kLineTp], 9000);
    EXPECT_EQ(party.chara[39]->statGrowth[4], 7);
}

TEST(PartyRoster, FreshRecordsHoldNoProgress) {
    CParty party;
    for (int k = 0; k < kRosterSize; ++k) {
        const CChara& c = *party.chara[k];
        EXPECT_EQ(c.level, 0);
        EXPECT_EQ(c.hpRate, 0);
        for (int s : c.skillLevel) EXPECT_EQ(s, 0);
        for (int e : c.equipment) EXPECT_EQ(e, 0);
    }
}

TEST(PartyRoster, PortraitPaths) {
    EXPECT_EQ(PortraitDefaultPath(0, kPortraitLargeFace), "img/Chara_Arden_LFace.png");
    EXPECT_EQ(PortraitDefaultPath(33, kPortraitStand), "img/Chara_ThorneB_Stand.png");
    // The override name is not simply the default name in another folder: the B in ThorneB is
    // dropped.
    EXPECT_EQ(PortraitOverridePath(33, kPortraitStand), "CharaGraph/Thorne_Stand.png");
    EXPECT_EQ(PortraitDefaultPath(31, kPortraitSmallFace), "img/Chara_ValkaB_SFace.png");
    EXPECT_EQ(PortraitDefaultPath(34, kPortraitSmallFace), "img2/Chara_Ashe_SFace.png");
    EXPECT_EQ(PortraitDefaultPath(39, kPortraitLargeFace), "img2/Chara_Morrow_LFace.png");
}

TEST(PartyRoster, OnePortraitOverrideChangesOnlyThatImage) {
    ScopedGameDir dir("roster_portraits");
    HeadlessLibrary library;
    ASSERT_TRUE(library.ok());
    std::filesystem::path source = std::filesystem::path(GAME_DATA_DIR) / "img/Chara_Arden_Stand.png";
    ASSERT_TRUE(std::filesystem::exists(source));
    std::filesystem::create_directories("CharaGraph");
    // Arden's picture is copied under Mirelle's name so that the override is a real image that can
    // be loaded; the test looks at the path, not at the picture.
    std::filesystem::copy_file(source, "CharaGraph/Mirelle_Stand.png");
    // Recording covers the Setup call alone, so the list holds only this member's three loads.
    StartRecording();
    CChara c;
    c.Setup(1);
    StopRecording();
    std::vector<std::string> loads;
    for (const RecordedCall& call : GetRecordedCalls())
        if (call.op == "LoadImageGraph") loads.push_back(call.text);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[0], "img/Chara_Mirelle_LFace.png");
    EXPECT_EQ(loads[1], "img/Chara_Mirelle_SFace.png");
    EXPECT_EQ(loads[2], "CharaGraph/Mirelle_Stand.png");
    EXPECT_GT(c.standImage, 0);
}

class PartyCarryOver : public ::testing::Test {
  protected:
    CParty party;
    // Fresh records have zero level and rates, so known starting values are set here. Rates of 100
    // make the gains easy to read, and 1234 EXP reveals whether a load reset it.
    void SetUp() override {
        for (int k = 0; k < kRosterSize; ++k) {
            CChara& c = *party.chara[k];
            c.level = 5;
            c.hpRate = c.spRate = 100;
            for (int& r : c.statRate) r = 100;
            for (int& r : c.elementResist) r = 100;
            c.maxTp = 3;
            c.exp = 1234;
        }
    }
    // Writes each level as two bytes, high byte first, from offset 35, so the fifteen levels fill
    // bytes 35 to 64 and the rest stay zero. The size check stops before the end of a short file:
    // 40 bytes hold two levels. The path is relative, so a ScopedGameDir must exist first.
    static void WriteLevels(int slot, int k, const int levels[15], size_t size = 84) {
        std::string bytes(size, '\0');
        for (int i = 0; i < 15 && 36 + 2 * i < static_cast<int>(size); ++i) {
            bytes[35 + 2 * i] = static_cast<char>(levels[i] >> 8);
            bytes[36 + 2 * i] = static_cast<char>(levels[i] & 0xFF);
        }
        char path[64];
        std::snprintf(path, sizeof path, "save/save%d/C%02d.vqe", slot, k);
        WriteTestFile(path, bytes);
    }
};

TEST_F(PartyCarryOver, ApplyJoinPresetsWritesOnlyPresetMembers) {
    party.ApplyJoinPresets();
    EXPECT_EQ(party.chara[13]->maxTp, 25);
    EXPECT_EQ(party.chara[13]->tp, 25);
    EXPECT_EQ(party.chara[13]->recovery, 0);  // TP-only preset
    EXPECT_EQ(party.chara[25]->elementResist[0], 342);
    EXPECT_EQ(party.chara[39]->ailmentResist[3], 50);
    EXPECT_EQ(party.chara[0]->maxTp, 3);  // no preset
    // Applying presets changes records only; it does not make anyone a party member.
    for (int k = 0; k < kRosterSize; ++k) EXPECT_EQ(party.joined[k], 0);
}

TEST_F(PartyCarryOver, Member13TpLevelFour) {
    ScopedGameDir dir("carry13");
    int levels[15] = {1, 1, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    WriteLevels(1, 13, levels);
    party.chara[13]->LoadBonus(1, 13);
    // The preset sets 25 TP, then each level above the first adds one: 25 + 3 = 28.
    EXPECT_EQ(party.chara[13]->maxTp, 28);
    EXPECT_EQ(party.chara[13]->tp, 28);
    EXPECT_EQ(party.chara[13]->exp, 0);
    EXPECT_EQ(party.chara[13]->skillLevel[kLineTp], 4);
}

TEST_F(PartyCarryOver, BoughtLevelsAddTheirRates) {
    ScopedGameDir dir("carry_rates");
    int levels[15] = {3, 2, 1, 4, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 5};
    WriteLevels(2, 0, levels);
    party.chara[0]->LoadBonus(2, 0);
    const CChara& c = *party.chara[0];
    // Every level above 1 adds what one raise gives: HP level 3 adds 2 x 4, SP level 2 adds 1, the
    // first stat at level 4 adds 3 x 4 and the last element at level 5 adds 4 x 3.
    EXPECT_EQ(c.hpRate, 108);
    EXPECT_EQ(c.spRate, 101);
    EXPECT_EQ(c.statRate[0], 112);
    EXPECT_EQ(c.statRate[5], 104);
    EXPECT_EQ(c.elementResist[5], 112);
    EXPECT_EQ(c.hp, c.maxHp);
    // A second call adds the rate increments again (no preset to reset them).
    party.chara[0]->LoadBonus(2, 0);
    EXPECT_EQ(party.chara[0]->hpRate, 116);
}

TEST_F(PartyCarryOver, AllOnesOnlyResetsExpAndRefills) {
    ScopedGameDir dir("carry_ones");
    // Level 1 is the starting level, so fifteen ones mean nothing was bought and no rate moves.
    int levels[15] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    WriteLevels(3, 4, levels);
    party.chara[4]->LoadBonus(3, 4);
    EXPECT_EQ(party.chara[4]->hpRate, 100);
    EXPECT_EQ(party.chara[4]->exp, 0);
    EXPECT_EQ(party.chara[4]->tp, 3);
}

TEST_F(PartyCarryOver, MissingOrShortFileKeepsOnlyThePreset) {
    ScopedGameDir dir("carry_missing");
    party.chara[25]->LoadBonus(1, 25);
    // The preset raises this member from 3 to 7 even though no file exists.
    EXPECT_EQ(party.chara[25]->maxTp, 7);
    EXPECT_EQ(party.chara[25]->exp, 1234);
    int levels[15] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    WriteLevels(1, 5, levels, 40);
    party.chara[5]->LoadBonus(1, 5);
    // The HP level of 9 lies inside the 40 bytes and would have made this 132, so a short file is
    // refused whole, not read as far as it goes.
    EXPECT_EQ(party.chara[5]->hpRate, 100);
    EXPECT_EQ(party.chara[5]->exp, 1234);
}

TEST_F(PartyCarryOver, AFileWithALevelBelowOneCountsAsDamaged) {
    // A whole-length file with a line at level 0 (a file cut short and padded, or zeroed): taking
    // it would lower rates and TP below what the member started with.
    ScopedGameDir dir("carry_zero");
    int levels[15] = {1, 1, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    WriteLevels(2, 6, levels);
    const int skillBefore = party.chara[6]->skillLevel[kLineTp];
    party.chara[6]->LoadBonus(2, 6);
    EXPECT_EQ(party.chara[6]->maxTp, 3);
    // The first stat's level of 2 is valid and would give 104 by itself; staying at 100 shows that
    // one bad level rejects the entire file.
    EXPECT_EQ(party.chara[6]->statRate[0], 100);
    EXPECT_EQ(party.chara[6]->skillLevel[kLineTp], skillBefore);
    EXPECT_EQ(party.chara[6]->exp, 1234);
}

}  // namespace
