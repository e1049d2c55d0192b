// The member card, mini card and status panels as every screen draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../tools/assetgen/asset_table.h"
#include "app/shell/game.h"
#include "app/system.h"
#include "party/party.h"
#include "support/platform_harness.h"
#include "support/replay_tempdir.h"
#include "town/menu.h"

namespace {

// Builds a headless game in a scratch directory and checks how CParty draws cards, by position and
// picture rather than by screenshot. A test sets the formation and the members' fields, brackets
// one drawing call with StartRecording and StopRecording, then reads the recorded calls back. Row
// picks the DrawGraphAt calls of one pixel row, while Box and InkAt turn a picture's visible
// pixels into rectangles that can be tested for overlap. Tests that record more than once clear
// the earlier calls first, so that counts and rows belong to a single drawing.
class PartyCards : public ::testing::Test {
  protected:
    ScopedGameDir scratch{"cards"};
    std::unique_ptr<HeadlessLibrary> library;
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CParty> party;

    void SetUp() override {
        // A failed ASSERT returns from SetUp with the pointers still null, which TearDown's resets
        // accept. The working directory moves before the library, system and party are built, so
        // relative paths they open resolve inside the scratch copy.
        ASSERT_TRUE(PrepareGameDirectory(scratch.path() + "/g"));
        std::filesystem::current_path(scratch.path() + "/g");
        library = std::make_unique<HeadlessLibrary>();
        system = std::make_unique<CSystem>();
        party = std::make_unique<CParty>();
        party->LoadResources();
        party->SetSystem(system.get());
    }
    void TearDown() override {
        // Reverse order of construction: the party was handed a raw pointer to the system, so it
        // goes first, and the library goes last.
        party.reset();
        system.reset();
        library.reset();
    }

    // (x, handle) of every DrawGraphAt on the row y.
    std::vector<std::pair<int, int>> Row(int y) {
        // Pairs keep the order of drawing, so the tests that compare whole rows also check that
        // numbers are laid down from the right-hand digit leftwards.
        std::vector<std::pair<int, int>> row;
        for (const RecordedCall& c : RecordedCallsOf("DrawGraphAt"))
            if (static_cast<int>(c.args[1]) == y)
                row.push_back({static_cast<int>(c.args[0]), static_cast<int>(c.args[2])});
        return row;
    }
    int Digit(int d) { return system->mFigureImages[d]; }
};

// Formation slot 0 holds member 2, so the card must look its member up through the formation. With
// the card at (100, 200) the TP, HP and SP rows lie 72, 88 and 102 px below its top.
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
    // Glyphs step 8 px to the left from x 194: 120 takes 194, 186 and 178, the slash 170 and the 7
    // lands at 162. A shorter number moves the slash, not the right edge.
    std::vector<std::pair<int, int>> expectHp = {
        {194, Digit(0)}, {186, Digit(2)}, {178, Digit(1)}, {170, system->mSlashImage}, {162, Digit(7)}};
    EXPECT_EQ(hp, expectHp);
    std::vector<std::pair<int, int>> expectSp = {
        {194, Digit(5)}, {186, system->mSlashImage}, {178, Digit(0)}};
    EXPECT_EQ(Row(302), expectSp);
    // TP steps 6 px and shows its last three digits: 1234 draws 4, 3 and 2, and the 1 is left out.
    std::vector<std::pair<int, int>> expectTp = {{194, Digit(4)}, {188, Digit(3)}, {182, Digit(2)}};
    EXPECT_EQ(Row(272), expectTp);
}

// Half-open rectangle in pixels. The default one is empty and meets nothing, which lets it stand
// for "no glyph yet".
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    bool Meets(const Box& o) const {
        // Strict comparisons let boxes share an edge: x 0 to 8 and x 8 to 16 do not meet, as 8 < 8
        // fails.
        return !Empty() && !o.Empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1 << ")";
}

// The box of a picture's visible pixels drawn at (x, y).
Box InkAt(int graph, int x, int y) {
    int width = 0, height = 0, pitch = 0;
    const uint32_t* pixels = GetGraphPixels(graph, &width, &height, &pitch);
    // Starts inside out, so the first visible pixel sets all four edges. With no pixels or no
    // visible ones it stays empty, and the default box is returned instead of a shifted one.
    Box b{width, height, 0, 0};
    for (int py = 0; pixels != nullptr && py < height; ++py)
        for (int px = 0; px < width; ++px) {
            // The pitch counts pixels, not bytes, since it indexes 32-bit values. The top byte is
            // alpha; zero means nothing shows.
            if ((pixels[static_cast<size_t>(py) * pitch + px] >> 24) == 0) continue;
            b = {std::min(b.x0, px), std::min(b.y0, py), std::max(b.x1, px + 1), std::max(b.y1, py + 1)};
        }
    if (b.Empty()) return {};
    return {b.x0 + x, b.y0 + y, b.x1 + x, b.y1 + y};
}

// Every card of the strip at the largest values play reaches (seven-digit HP for a member built for
// it around level 700, and on to what an int holds): each row reads as it should, its glyphs keep
// to their own card, clear of one another, of the next card and of the labels the frame bakes in.
TEST_F(PartyCards, RowsReadAtTheLargestValues) {
    struct Case {
        int current, maximum;
        const char* row;
    };
    // Thirteen glyphs still fit whole, as 5 + 1 + 7 in 52381/1096800. One more and a number of
    // seven digits or above is cut to thousands, rounding down (1096800 gives 1096K), while the
    // six-digit 523810 beside it stays whole. From 100000000 on the unit is millions.
    const Case cases[] = {
        {0, 5, "0/5"},
        {11563, 11563, "11563/11563"},
        {999999, 999999, "999999/999999"},
        {52381, 1096800, "52381/1096800"},  // thirteen glyphs: whole
        {523810, 1096800, "523810/1096K"},
        {1050321, 1096800, "1050K/1096K"},
        {99999999, 99999999, "99999K/99999K"},
        {100000000, 2147483647, "100M/2147M"},
        {2147483647, 2147483647, "2147M/2147M"},
    };
    // Reads the drawn handles back as text. A picture outside this map turns into '?', so a stray
    // one on a number row fails the comparison of strings.
    std::map<int, char> glyph = {
        {system->mSlashImage, '/'}, {party->imgCardUnits[0], 'K'}, {party->imgCardUnits[1], 'M'}};
    for (int d = 0; d < 10; ++d) glyph[system->mFigureImages[d]] = static_cast<char>('0' + d);
    for (int i = 0; i < 4; ++i) party->formation[i] = i;
    int frameWidth = 0, frameHeight = 0, framePitch = 0;
    const uint32_t* frame = GetGraphPixels(party->imgCardFrame, &frameWidth, &frameHeight, &framePitch);
    ASSERT_NE(frame, nullptr);
    // Where numbers land, relative to the card: the TP row, and the HP and SP rows.
    Box reach[2] = {{kScreenWidth, kScreenHeight, 0, 0}, {kScreenWidth, kScreenHeight, 0, 0}};
    for (const Case& c : cases) {
        for (int k = 0; k < 4; ++k) {
            CChara& m = *party->chara[k];
            // HP and SP get the same values, so one expected string serves both rows.
            m.hp = m.sp = c.current;
            m.maxHp = m.maxSp = c.maximum;
            m.tp = 999;
        }
        for (int i = 0; i < 4; ++i) {
            const int x = CardX(i), y = CardY(i);
            ClearRecordedCalls();
            StartRecording();
            party->DrawCard(i, x, y);
            StopRecording();
            const std::vector<RecordedCall> draws = RecordedCallsOf("DrawGraphAt");
            // One pixel narrower than the frame on the left and on the right, so ink may not touch
            // the outermost columns.
            const Box card{x + 1, y, x + frameWidth - 1, y + frameHeight};
            for (int rowY : {y + 72, y + 88, y + 102}) {
                std::vector<std::pair<int, int>> row;  // (x, graph), right to left
                for (const RecordedCall& d : draws)
                    if (static_cast<int>(d.args[1]) == rowY)
                        row.push_back({static_cast<int>(d.args[0]), static_cast<int>(d.args[2])});
                // Sorting by x gives reading order whatever the order of drawing, and makes the
                // previous box the left-hand neighbour.
                std::sort(row.begin(), row.end());
                std::string text;
                Box previous;
                for (const auto& [gx, graph] : row) {
                    text += glyph.count(graph) ? glyph[graph] : '?';
                    const Box ink = InkAt(graph, gx, rowY);
                    EXPECT_TRUE(ink.x0 >= card.x0 && ink.x1 <= card.x1 && ink.y1 <= card.y1)
                        << c.row << ": card " << i << " glyph at " << ink << " leaves the card " << card.x0;
                    // (TP digits stand 6 px apart, their dark edges touching.)
                    if (rowY != y + 72) {
                        EXPECT_FALSE(ink.Meets(previous))
                            << c.row << ": glyphs run into each other at " << ink;
                    }
                    // Label boxes are stored relative to the card with a width and height, hence
                    // the shift and the sums to reach exclusive screen edges.
                    for (const assetgen::PictureBox& l : assetgen::kCardLabels) {
                        const Box label{x + l.x, y + l.y, x + l.x + l.w, y + l.y + l.h};
                        EXPECT_FALSE(ink.Meets(label))
                            << c.row << ": a glyph at " << ink << " covers a label";
                    }
                    previous = ink;
                    Box& r = reach[rowY == y + 72 ? 0 : 1];
                    // Grows over all cases and all four cards, in card coordinates, so the frame
                    // check below covers the widest spread of ink seen.
                    r = {std::min(r.x0, ink.x0 - x), std::min(r.y0, ink.y0 - y), std::max(r.x1, ink.x1 - x),
                         std::max(r.y1, ink.y1 - y)};
                }
                if (rowY == y + 72) {
                    EXPECT_EQ(text, "999") << "TP";
                } else {
                    EXPECT_EQ(text, c.row) << "card " << i;
                }
            }
        }
    }
    // In battle each front card gets its gauge bar at (x + 3, y + 80), 60 x 8: the labels keep clear.
    const Box gauge{3, 80, 63, 88};
    for (const assetgen::PictureBox& l : assetgen::kCardLabels)
        EXPECT_FALSE(gauge.Meets({l.x, l.y, l.x + l.w, l.y + l.h}))
            << "a label lies under the battle's gauge";
    // Where numbers land, the frame bakes in nothing: each pixel row there is one colour across.
    for (const Box& r : reach) {
        // Clamped to the frame so that the pixel reads stay within its picture. An untouched reach
        // box starts below its own end and skips the loop.
        for (int ry = std::max(r.y0, 0); ry < std::min(r.y1, frameHeight); ++ry) {
            // Two columns on either side are left out of the comparison, and the first remaining
            // pixel is the reference for its row.
            const int x0 = std::max(r.x0, 2);
            const uint32_t first = frame[static_cast<size_t>(ry) * framePitch + x0];
            for (int rx = x0; rx < std::min(r.x1, frameWidth - 2); ++rx) {
                const uint32_t p = frame[static_cast<size_t>(ry) * framePitch + rx];
                int most = 0;
                // Takes the largest difference over the four channels. Up to 8 passes: 0x20
                // against 0x28 is fine, 0x20 against 0x29 is not.
                for (int shift : {0, 8, 16, 24})
                    most = std::max(most, std::abs(static_cast<int>((p >> shift) & 255) -
                                                   static_cast<int>((first >> shift) & 255)));
                EXPECT_LE(most, 8) << "the frame shows something at (" << rx << ", " << ry
                                   << "), where numbers are drawn";
                // One report for a pixel row is enough; the rest of that row would mostly repeat
                // it.
                if (most > 8) break;
            }
        }
    }
}

TEST_F(PartyCards, TpDigitsBySize) {
    party->formation[1] = 0;
    // The values either side of the step to two digits: 9 draws one picture, without a leading
    // zero, and 10 draws two.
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
    // The counts are asserted before indexing, since a shorter list would be read past its end.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(static_cast<int>(draws[0].args[2]), party->imgEmptyFace);
    EXPECT_EQ(static_cast<int>(draws[1].args[2]), party->imgCardFrame);
    std::vector<RecordedCall> blends = RecordedCallsOf("SetBlendMode");
    ASSERT_EQ(blends.size(), 2u);
    // The first blend call sets the strength to 127 and the second must return to no blending, or
    // later drawing would stay dimmed.
    EXPECT_EQ(static_cast<int>(blends[0].args[1]), 127);
    EXPECT_EQ(static_cast<int>(blends[1].args[0]), kBlendNone);
}

TEST_F(PartyCards, ComparisonColours) {
    party->joined[4] = 1;
    party->TakeSnapshot(4);
    // The edits follow TakeSnapshot because the snapshot has to start out equal to the member. A
    // higher value must then show blue, a lower one red and an untouched one white; texts 2, 19
    // and 3 are the samples for those.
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
    // One picture and no text: neither name nor figures may show for a member who has not joined.
    EXPECT_EQ(RecordedCallsOf("DrawGraphAt").size(), 1u);
    EXPECT_TRUE(RecordedCallsOf("DrawFormattedText").empty());
}

}  // namespace
