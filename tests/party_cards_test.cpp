// The member card, mini card and status panels as every screen draws them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/system.h"
#include "party/party.h"
#include "support/platform_harness.h"
#include "support/replay_tempdir.h"

namespace {

class PartyCards : public ::testing::Test {
  protected:
    ScopedGameDir scratch{"cards"};
    std::unique_ptr<HeadlessLibrary> library;
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CParty> party;

    void SetUp() override {
        ASSERT_TRUE(PrepareGameDirectory(scratch.path() + "/g"));
        std::filesystem::current_path(scratch.path() + "/g");
        library = std::make_unique<HeadlessLibrary>();
        system = std::make_unique<CSystem>();
        party = std::make_unique<CParty>();
        party->LoadResources();
        party->SetSystem(system.get());
    }
    void TearDown() override {
        party.reset();
        system.reset();
        library.reset();
    }

    // (x, handle) of every DrawGraphAt on the row y.
    std::vector<std::pair<int, int>> Row(int y) {
        std::vector<std::pair<int, int>> row;
        for (const RecordedCall& c : RecordedCallsOf("DrawGraphAt"))
            if (static_cast<int>(c.args[1]) == y)
                row.push_back({static_cast<int>(c.args[0]), static_cast<int>(c.args[2])});
        return row;
    }
    int Digit(int d) { return system->mFigureImages[d]; }
};

TEST_F(PartyCards, HpRowIsRightAligned) {
    party->formation[0] = 2;
    CChara& c = *party->chara[2];
    c.hp = 7;
    c.maxHp = 120;
    c.sp = 0;
    c.maxSp = 5;
    c.tp = 1234;
    StartRecording();
    party->DrawCard(0, 100, 200);
    StopRecording();
    std::vector<std::pair<int, int>> hp = Row(288);
    std::vector<std::pair<int, int>> expectHp = {
        {194, Digit(0)}, {186, Digit(2)}, {178, Digit(1)}, {170, system->mSlashImage}, {162, Digit(7)}};
    EXPECT_EQ(hp, expectHp);
    std::vector<std::pair<int, int>> expectSp = {
        {194, Digit(5)}, {186, system->mSlashImage}, {178, Digit(0)}};
    EXPECT_EQ(Row(302), expectSp);
    std::vector<std::pair<int, int>> expectTp = {{194, Digit(4)}, {188, Digit(3)}, {182, Digit(2)}};
    EXPECT_EQ(Row(272), expectTp);
}

TEST_F(PartyCards, TpDigitsBySize) {
    party->formation[1] = 0;
    for (int tp : {9, 10}) {
        party->chara[0]->tp = tp;
        ClearRecordedCalls();
        StartRecording();
        party->DrawCard(1, 0, 0);
        StopRecording();
        EXPECT_EQ(Row(72).size(), tp == 9 ? 1u : 2u);
    }
}

TEST_F(PartyCards, EmptySlotShowsTheDimmedFaceOnly) {
    party->formation[3] = kEmptySlot;
    StartRecording();
    party->DrawCard(3, 10, 20);
    StopRecording();
    std::vector<RecordedCall> draws = RecordedCallsOf("DrawGraphAt");
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(static_cast<int>(draws[0].args[2]), party->imgEmptyFace);
    EXPECT_EQ(static_cast<int>(draws[1].args[2]), party->imgCardFrame);
    std::vector<RecordedCall> blends = RecordedCallsOf("SetBlendMode");
    ASSERT_EQ(blends.size(), 2u);
    EXPECT_EQ(static_cast<int>(blends[0].args[1]), 127);
    EXPECT_EQ(static_cast<int>(blends[1].args[0]), kBlendNone);
}

TEST_F(PartyCards, ComparisonColours) {
    party->joined[4] = 1;
    party->TakeSnapshot(4);
    party->snapshot->atk += 5;
    party->snapshot->recovery -= 1;
    StartRecording();
    party->DrawStatusCompare(4, 0, 0);
    StopRecording();
    std::vector<RecordedCall> texts = RecordedCallsOf("DrawFormattedText");
    ASSERT_EQ(texts.size(), 20u);
    EXPECT_EQ(static_cast<unsigned>(texts[2].args[2]), MakeColorCode(40, 180, 255));
    EXPECT_EQ(static_cast<unsigned>(texts[19].args[2]), MakeColorCode(255, 50, 50));
    EXPECT_EQ(static_cast<unsigned>(texts[3].args[2]), MakeColorCode(255, 255, 255));
}

TEST_F(PartyCards, MiniCardOfAnUnjoinedMemberIsBare) {
    party->joined[9] = 0;
    StartRecording();
    party->DrawMiniCard(9, 0, 0);
    StopRecording();
    EXPECT_EQ(RecordedCallsOf("DrawGraphAt").size(), 1u);
    EXPECT_TRUE(RecordedCallsOf("DrawFormattedText").empty());
}

}  // namespace
