/*
 * Pins down where the battle screen draws its gauges, pictures, captions and veils, and on which
 * frame. A test sets the battle's phase, slot and frame fields by hand, runs one draw method
 * between starting and stopping the call recorder, and picks calls out of the resulting list by
 * operation, text, position or image handle. One test instead fills the screen with a colour,
 * draws for real and reads pixels back. The expected numbers are exact, so a layout change has to
 * be made here too. Several tests share the 113 px distance between neighbouring party slots.
 */
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "support/battle_fixture.h"
#include "support/platform_harness.h"

namespace {

class BattleScreenTest : public BattleFixture {
  protected:
    // Clears the log before recording, so calls from an earlier draw or from the setup can't
    // satisfy an expectation. The template parameter accepts lambdas that capture, which the tests
    // use to reach battle.
    template <typename F>
    std::vector<RecordedCall> Record(F draw) {
        ClearRecordedCalls();
        StartRecording();
        draw();
        StopRecording();
        return GetRecordedCalls();
    }
    // Returns the first call whose whole text matches, or nullptr. The pointer aims into the
    // caller's vector, so it dangles once that vector is reassigned or destroyed; look the text up
    // again after each new recording.
    static const RecordedCall* FindText(const std::vector<RecordedCall>& calls, const std::string& text) {
        for (const RecordedCall& c : calls) {
            if (c.op == "DrawFormattedText" && c.text == text) return &c;
        }
        return nullptr;
    }
    // Keeps the recorded order, which lets tests index the result to tell a frame from its fill or
    // one slot from the next.
    static std::vector<RecordedCall> Ops(const std::vector<RecordedCall>& calls, const std::string& op) {
        std::vector<RecordedCall> out;
        for (const RecordedCall& c : calls) {
            if (c.op == op) out.push_back(c);
        }
        return out;
    }
};

// The empty frame is drawn first and spans 59 x 7 px from the given corner; the fill, if there is
// one, starts 1 px further in on both axes.
TEST_F(BattleScreenTest, GaugeBarGeometry) {
    struct Case {
        int gauge;
        int fillRight;  // 0: no fill
        unsigned colour;
    };
    // The fills fit gauge * 58 / 10000 with the fraction dropped: 9999 gives 57 and 5000 gives 29.
    // 344 gives 1, which would end where the fill starts, at x 101, so no second rectangle is
    // expected. From 10000 on the width stays at 58 and the colour changes, and a negative gauge
    // looks like an empty one.
    const Case cases[] = {{9999, 57, 0xFFFFFF}, {10000, 58, 0x7F7FFF}, {12000, 58, 0x7F7FFF},
                          {5000, 29, 0xFFFFFF}, {344, 0, 0},           {0, 0, 0},
                          {-500, 0, 0}};
    for (const Case& c : cases) {
        battle->partyGauge[0] = c.gauge;
        const auto calls = Ops(Record([&] { battle->DrawGauge(0, 0, 100, 200); }), "DrawRectangle");
        ASSERT_GE(calls.size(), 1u);
        EXPECT_EQ(calls[0].args, (std::vector<double>{100, 200, 159, 207, 0, 1}));
        if (c.fillRight == 0) {
            EXPECT_EQ(calls.size(), 1u) << c.gauge;
        } else {
            ASSERT_EQ(calls.size(), 2u) << c.gauge;
            EXPECT_EQ(calls[1].args,
                      (std::vector<double>{101, 201, double(100 + c.fillRight), 206, double(c.colour), 1}))
                << c.gauge;
        }
    }
}

// Half the size is taken in whole pixels: 300 - 101 / 2 = 250 and 200 - 51 / 2 = 175. Halving in
// floating point would give 249.5 and 174.5 and fail.
TEST_F(BattleScreenTest, EnemyImageCentredWithOddSizes) {
    CEnemy* e = AddEnemy(1);
    e->graph = 77;
    e->graphWidth = 101;
    e->graphHeight = 51;
    battle->enemyPos[1] = {300, 200};
    const auto calls = Record([&] { battle->DrawField(); });
    bool found = false;
    for (const RecordedCall& c : Ops(calls, "DrawGraphAt")) {
        if (c.args[2] == 77) {
            EXPECT_EQ(c.args[0], 250);
            EXPECT_EQ(c.args[1], 175);
            found = true;
        }
    }
    EXPECT_TRUE(found);
    // No gauge for an empty front slot.
    party->formation[2] = 255;
    int bars = 0;
    for (const RecordedCall& c : Ops(Record([&] { battle->DrawField(); }), "DrawRectangle")) {
        // 436 is the top edge of a gauge's frame. A fill starts one pixel lower, so this counts
        // bars and not rectangles, however full the gauges are.
        if (c.args[1] == 436) ++bars;
    }
    EXPECT_EQ(bars, 3);
}

// The caption starts 96 px left of its resting place and has arrived by frame 8. For slot 3 that
// place is 160 + 3 * 113 = 499, so frame 0 shows the name at 403.
TEST_F(BattleScreenTest, PartyBannerSlidesInFromTheLeft) {
    AddEnemy(0);
    party->chara[3]->name = "Hollis";
    auto* s = new TestSpell(battle.get());
    battle->currentSpell = s;
    battle->actorSide = BattleSide::party;
    battle->actorSlot = 3;
    battle->phase = BattlePhase::resolveSpell;
    battle->actionFrame = 0;
    const RecordedCall* name = nullptr;
    auto calls = Record([&] { battle->DrawAction(); });
    name = FindText(calls, "Hollis");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->args[0], 403);
    EXPECT_EQ(name->args[1], 344);
    battle->actionFrame = 8;
    calls = Record([&] { battle->DrawAction(); });
    // The old pointer aimed into the list that was just replaced, so the name is searched for
    // again.
    name = FindText(calls, "Hollis");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->args[0], 499);
    const RecordedCall* skill = FindText(calls, "Test");
    ASSERT_NE(skill, nullptr);
    // The skill line sits 12 px right of the name and 17 px below it.
    EXPECT_EQ(skill->args[0], 511);
    EXPECT_EQ(skill->args[1], 361);
}

// The caster's name and skill stand on a dark plate over whatever lies below them (here a dark red
// like the deep bosses' pictures): just beside each line's ink the screen is darker than the backdrop
// on frame 8 on, while a column well clear of the caption keeps the backdrop.
TEST_F(BattleScreenTest, CaptionLinesStandOnADarkPlateOverThePictureBelow) {
    ApplyLibrarySettings();
    constexpr uint32_t kBackdrop = 0x781E28;
    // Sums the three colour channels and ignores the top byte. The backdrop comes to 120 + 30 + 40
    // = 190, and a pixel has to stay below that to count as darkened.
    const auto luma = [](uint32_t p) { return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF); };
    struct Case {
        int side;
        int slot;
        const char* name;
        int nameX, nameY, skillX, skillY;
    };
    // A party caster in front slot 1: (160 + 113, 344) and (172 + 113, 361); an enemy in slot 0 at
    // (160, 200), its picture 0 px high: (160, 200 - 34) and (160 + 12, 200 - 17).
    const Case cases[] = {{BattleSide::party, 1, "Hollis", 273, 344, 285, 361},
                          {BattleSide::enemy, 0, "Target", 160, 166, 172, 183}};
    AddEnemy(0);
    party->chara[party->formation[1]]->name = "Hollis";
    for (const Case& c : cases) {
        battle->currentSpell = new TestSpell(battle.get());
        battle->actorSide = c.side;
        battle->actorSlot = c.slot;
        battle->phase = BattlePhase::resolveSpell;
        battle->resolveStep = ResolveStep::animation;
        battle->actionFrame = 8;
        // Repainting for each case removes the plate and text of the one before, which could
        // otherwise darken the pixels sampled here.
        FillScreen(kBackdrop);
        battle->DrawAction();
        const struct {
            const char* text;
            int x, y;
        } lines[2] = {{c.name, c.nameX, c.nameY}, {"Test", c.skillX, c.skillY}};
        for (const auto& line : lines) {
            int x0, y0, x1, y1;
            ASSERT_EQ(GetTextInkBox(line.text, &x0, &y0, &x1, &y1), 0) << "no font";
            // The ink box is relative to the text's origin, so the line's own position is added.
            // Sampling at half the ink's height, just outside its left and right edges, meets the
            // plate and not a glyph.
            const int mid = line.y + (y0 + y1) / 2;
            EXPECT_LT(luma(GetScreenPixel(line.x + x0 - 2, mid)), luma(kBackdrop)) << c.side << " " << line.text;
            EXPECT_LT(luma(GetScreenPixel(line.x + x1 + 1, mid)), luma(kBackdrop)) << c.side << " " << line.text;
        }
        // The mask drops the top byte, which the backdrop constant leaves at zero.
        EXPECT_EQ(GetScreenPixel(620, 300) & 0xFFFFFF, kBackdrop) << c.side;
        // The test frees each case's spell itself and clears the pointer, so the battle isn't left
        // holding a deleted spell when the next one is made or the fixture is torn down.
        delete battle->currentSpell;
        battle->currentSpell = nullptr;
    }
}

// Slot 1's column lies at x 208 + 113 = 321. The heal number and the first effect line share y
// 414, because they belong to different resolve steps.
TEST_F(BattleScreenTest, HealNumberAndEffectLinesStack) {
    AddEnemy(0);
    auto* s = new TestSpell(battle.get());
    s->targetSide = SpellSide::ownSide;
    battle->currentSpell = s;
    battle->actorSide = BattleSide::party;
    battle->actorSlot = 0;
    battle->phase = BattlePhase::resolveSpell;
    battle->targeted[1] = 1;
    // Negative damage is healing: it is shown without its sign and in light green.
    battle->damage[1] = -250;
    battle->resolveStep = ResolveStep::damage;
    auto calls = Record([&] { battle->DrawAction(); });
    const RecordedCall* number = FindText(calls, "250");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->args, (std::vector<double>{208 + 113, 414, double(MakeColorCode(170, 255, 170))}));

    battle->resolveStep = ResolveStep::afterEffects;
    // Three results of different kinds and signs on one target, each of which should get a line of
    // its own.
    battle->ailmentResult[1][kAilmentPoison] = 1;
    battle->ailmentResult[1][kAilmentParalysis] = -1;
    battle->buffResult[1][BuffIndex::def] = -1;
    calls = Record([&] { battle->DrawAction(); });
    std::vector<double> ys;
    for (const RecordedCall& c : Ops(calls, "DrawFormattedText")) {
        if (c.args[0] == 208 + 113) ys.push_back(c.args[1]);
    }
    // Each further line goes 15 px above the one before.
    EXPECT_EQ(ys, (std::vector<double>{414, 399, 384}));
}

// Entries stack from y 318 upwards in steps of 22 px, so the ninth lands at 318 - 8 * 22 = 142.
TEST_F(BattleScreenTest, StatusColumnGrowsUpward) {
    // All six buffs are non-zero, with even indexes raised and odd ones lowered. Together with the
    // three ailments below they make nine entries.
    for (int j = 0; j < 6; ++j) battle->partyBuff[0][j] = j % 2 == 0 ? 20 : -20;
    battle->partyAilment[0][kAilmentPoison] = 3;
    battle->partyAilment[0][kAilmentParalysis] = 3;
    battle->partyAilment[0][kAilmentSilence] = 3;
    battle->phase = BattlePhase::partyCommand;
    battle->actorSlot = 0;
    // A made-up handle that lets the filter below tell the entries' backing from other pictures.
    system->llChoicesImage = 4242;
    auto calls = Record([&] { battle->DrawCommand(); });
    std::vector<double> backing;
    for (const RecordedCall& c : Ops(calls, "DrawGraphAt")) {
        if (c.args[0] == 0 && c.args[2] == system->llChoicesImage) backing.push_back(c.args[1]);
    }
    ASSERT_EQ(backing.size(), 9u);
    EXPECT_EQ(backing[1], 296);
    EXPECT_EQ(backing.front(), 318);
    EXPECT_EQ(backing.back(), 142);
    EXPECT_NE(FindText(calls, "DEF down -20%"), nullptr);
}

TEST_F(BattleScreenTest, PortraitAndCommandBoxesSlideIn) {
    party->chara[0]->standImage = 555;
    battle->phase = BattlePhase::partyCommand;
    battle->actorSlot = 0;
    battle->commandFrame = 0;
    auto calls = Record([&] { battle->DrawCommand(); });
    // Drawing advances the slide by itself, so the number of DrawCommand calls decides the
    // position, and an extra draw in a test would shift it.
    EXPECT_EQ(battle->commandFrame, 1);
    bool portrait = false;
    for (const RecordedCall& c : Ops(calls, "DrawGraphAt")) {
        if (c.args[2] == 555) {
            EXPECT_EQ(c.args[0], -70);
            EXPECT_EQ(c.args[1], 30);
            portrait = true;
        }
    }
    EXPECT_TRUE(portrait);
    const RecordedCall* attack = FindText(calls, "Attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->args[0], 8 - 35 + 16 + 12);  // highlighted box, 35 px short of rest
    // With the first draw this makes nine, enough for the box to reach its resting place.
    for (int i = 0; i < 8; ++i) calls = Record([&] { battle->DrawCommand(); });
    attack = FindText(calls, "Attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->args[0], 8 + 16 + 12);
    EXPECT_EQ(attack->args[1], 358);
}

TEST_F(BattleScreenTest, ResultBadgesAndHeading) {
    battle->phase = BattlePhase::victory;
    const int badge = battle->battleEndImage[2] = 901;
    struct Case {
        int frame;
        double slot0, slot3;
    };
    // Slot 0 reaches x 183 at frame 41 and is still there at frame 53, while slot 3 is still
    // moving between 52 and 53. A slot3 of 0 means its position isn't compared for that frame.
    for (const Case& c : {Case{40, 158, 0}, Case{41, 183, 0}, Case{52, 183, 518}, Case{53, 183, 524}}) {
        battle->resultFrame = c.frame;
        std::vector<double> xs;
        for (const RecordedCall& call : Ops(Record([&] { battle->DrawResult(); }), "DrawGraphAt")) {
            if (call.args[2] == badge) xs.push_back(call.args[0]);
        }
        ASSERT_EQ(xs.size(), 4u);
        EXPECT_EQ(xs[0], c.slot0) << c.frame;
        if (c.slot3 != 0) {
            EXPECT_EQ(xs[3], c.slot3) << c.frame;
        }
    }
    // resultFrame is still 53 from the loop's last case. At that point the heading is up, but no
    // row backing has been drawn at x 20.
    const auto calls = Record([&] { battle->DrawResult(); });
    int rows = 0;
    for (const RecordedCall& call : Ops(calls, "DrawGraphAt")) {
        if (call.args[2] == system->lllChoicesImage && call.args[0] == 20) ++rows;
    }
    EXPECT_EQ(rows, 0);
    const RecordedCall* heading = FindText(calls, "Spoils");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->args[0], 16);
    EXPECT_EQ(heading->args[1], 134);
}

TEST_F(BattleScreenTest, GameOverVeil) {
    battle->phase = BattlePhase::defeat;
    struct Case {
        int frame;
        int alpha;
    };
    // The values fit a rise of 15 + 2 * frame, so 119 gives 253, and later a fall of 2 * (300 -
    // frame), so 180 gives 240 and 300 gives 0. At frame 150 the rise has passed 255, and the
    // recorded argument is the unclamped 315.
    for (const Case& c : {Case{0, 15}, Case{119, 253}, Case{150, 315}, Case{180, 240}, Case{300, 0}}) {
        battle->gameOverFrame = c.frame;
        const auto calls = Ops(Record([&] { battle->DrawGameOver(); }), "SetBlendMode");
        ASSERT_GE(calls.size(), 2u);
        // The veil's own blend setting is the last but one; one more SetBlendMode follows it.
        EXPECT_EQ(calls[calls.size() - 2].args, (std::vector<double>{1, double(c.alpha)})) << c.frame;
    }
}

}  // namespace
