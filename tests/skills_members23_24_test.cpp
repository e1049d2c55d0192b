// The skills of roster members 23 and 24 (ids 216 to 224) as a whole: every id builds its own class with
// the row, resources and last frame of its member's table, ends on that frame only, leaves the drawing
// state reset, draws and plays nothing before frame 30 and never writes past its record tables; the
// roster slots name them. Then what they change besides the picture: the star knuckle (218) undoing
// the target's raised modifiers, once, on either path; and the coral fist's strip cut from a picture
// narrower than its six pieces.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "platform/image_codec.h"
#include "support/member_skill_rows.h"
#include "support/replay_tempdir.h"
#include "support/skill_frames.h"

namespace {

// clang-format off
constexpr MemberSkillRow kRows[] = {
    {216, 1, 1, 48, 200, 0, 50, 0, 100, 225, 110, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 3000, 80, 9, 3},
    {217, 1, 3, 64, 150, 0, 50, 0, 100, 350, 150, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 1000, 150, 6, 3},
    {218, 1, 1, 76, 150, 0, 50, 0, 100, 250, 999999, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 5, 3000, 120, 3, 2},
    {219, 0, 0, 128, 0, 0, 0, 0, 0, 0, 999999, 1, 0, 200, 200, 0, {0, 100, 0, 100, -100, -100}, 0, 0, 90, 1, 2},
    {221, 1, 1, 60, 0, 200, 0, 50, 100, 200, 125, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 1, 4000, 90, 3, 6},
    {222, 1, 3, 60, 0, 135, 0, 50, 100, 250, 160, 1, 0, 0, 0, 0, {-12, 0, -12, 0, 0, 0}, 3, 3000, 150, 3, 3},
    {223, 1, 2, 60, 0, 125, 0, 50, 100, 350, 135, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 3000, 110, 3, 4},
    {224, 1, 3, 118, 0, 200, 0, 50, 100, 275, 160, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 1, 500, 150, 4, 5},
};
// clang-format on

// What each fills, frame 30 run twice and the skill driven 600 frames past its end: 216 its 30 pieces of
// debris; 217 nothing; 218 the 60 sparks it throws; 219 glints 0 to 46; 221 the bird's 16 trail records
// and the 200 sparks it sheds as it flies on; 222 200 blades of each pool and its two turn counters; 223
// the sparks of five comets and of comet 0 once more; 224 the embers from work[70] and 21 shock rings
// from work[5000].
constexpr WorkSpan kWorkSpans[] = {
    {216, 210, -1},  {217, 0, -1},      {218, 420, -1}, {219, 329, -1},
    {221, 1800, -1}, {222, 6200, 9998}, {223, 838, -1}, {224, 5042, -1},
};

class Members23To24Skills : public ::testing::TestWithParam<MemberSkillRow> {};

TEST_P(Members23To24Skills, BuildsItsOwnClassWithItsRowAndResources) {
    ExpectBuiltWithItsRowAndResources(GetParam());
}

TEST_P(Members23To24Skills, EndsOnItsLastFrameOnlyWithTheDrawingStateReset) {
    ExpectEndsOnItsLastFrameOnly(GetParam(), true);
}

TEST_P(Members23To24Skills, NeverWritesPastItsTablesHoweverLongItRuns) {
    ExpectNoWritesPastItsTables(GetParam(), kWorkSpans);
}

INSTANTIATE_TEST_SUITE_P(Members23To24, Members23To24Skills, ::testing::ValuesIn(kRows), MemberSkillTestName);

TEST(Members23To24Ledger, EveryIdOfMembers23And24IsBuiltAnd220And225HaveNoClass) {
    ExpectListedIdsBuiltAndGapsEmpty(216, 225, kRows);
}

// Juno and Sabine offer four skills each, priced as their classes are; the fifth slot is empty.
TEST(Members23To24Ledger, JunoAndSabinesSlotsNameTheirSkillsAndCosts) {
    SkillRig rig;
    for (int k : {23, 24}) {
        const CChara& c = *rig.rig.party->chara[k];
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(c.spellId[j], 5 * k + 101 + j);
            std::unique_ptr<CSpell> s(MakeSpell(c.spellId[j], &rig.battle()));
            ASSERT_NE(s, nullptr);
            EXPECT_FALSE(IsStandInSpell(s.get())) << "member " << k << " slot " << j;
            EXPECT_EQ(s->spCost, c.spellSpCost[j]) << "member " << k << " slot " << j;
            EXPECT_STREQ(s->name, c.spellName[j]);
            for (const char* line : c.spellText[j]) EXPECT_LE(std::strlen(line), 34u) << line;
        }
        EXPECT_EQ(c.spellId[4], -1) << k;
        EXPECT_EQ(c.spellSpCost[4], 0) << k;
        EXPECT_STREQ(c.spellName[4], " ") << k;
    }
}

// ---- The star knuckle's undoing ----

int Drive(CSpell& s, int showAnimation) {
    int32_t frame = 0;
    for (int calls = 0; calls < 1000; ++calls) {
        if (DriveSpellFrame(s, frame, showAnimation)) return frame;
        ++frame;
    }
    return -1;
}

struct UndoCase {
    int before[12];
};
// The worked case (ATK raised, DEF lowered, MAG untouched), every entry raised, and nothing to undo.
const UndoCase kUndoCases[] = {
    {{30, -20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 5, 5}},
    {{-50, 0, -1, 0, -7, 0, 9, 9, 9, 9, 9, 9}},
};

// Six draws of 0..99, one for each of ATK to EVA in order, each on the frame-120 call and none before;
// a raised entry is undone when its draw is below 40, lowered and elemental entries never change.
// The draws under two seeds and the entries left for each of kUndoCases, worked by hand. Seed 1 draws
// 17 12 33 88 45 72: ATK, DEF and MAG come below 40, so the worked case loses its ATK 30 and keeps its
// lowered DEF -20, the all-raised case loses its first three. Seed 2 draws 89 5 97 56 98 27: DEF and
// EVA come below 40, so the worked case keeps its ATK and the all-raised case loses DEF 20 and EVA 60.
// The third case has nothing raised in its first six and keeps everything under both.
struct UndoDraws {
    uint32_t seed;
    int draws[6];
    int after[3][12];
};
const UndoDraws kUndoDraws[] = {
    {1,
     {17, 12, 33, 88, 45, 72},
     {{0, -20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 40, 50, 60, 70, 80, 90, 100, 5, 5},
      {-50, 0, -1, 0, -7, 0, 9, 9, 9, 9, 9, 9}}},
    {2,
     {89, 5, 97, 56, 98, 27},
     {{30, -20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {10, 0, 30, 40, 50, 0, 70, 80, 90, 100, 5, 5},
      {-50, 0, -1, 0, -7, 0, 9, 9, 9, 9, 9, 9}}},
};

TEST(StarKnuckle, UndoesEachRaisedStatOnADrawBelowFortyOnItsLastFrame) {
    for (const UndoDraws& d : kUndoDraws) {
        for (size_t n = 0; n < std::size(kUndoCases); ++n) {
            const UndoCase& c = kUndoCases[n];
            SkillRig rig;
            rig.battle().targetSlot = 2;
            for (int j = 0; j < 12; ++j) rig.battle().enemyBuff[2][j] = c.before[j];
            for (int j = 0; j < 12; ++j) rig.battle().enemyBuff[1][j] = 44;
            std::unique_ptr<CSpell> s(MakeSpell(218, &rig.battle()));
            SetRandomSeed(d.seed);
            RunFrames(*s, 0, 119);
            for (int j = 0; j < 12; ++j) ASSERT_EQ(rig.battle().enemyBuff[2][j], c.before[j]);
            const std::vector<RecordedCall> draws = FrameCalls(*s, 120, {"PickRandom"});
            ASSERT_EQ(draws.size(), 6u);
            for (int j = 0; j < 6; ++j) {
                EXPECT_EQ(draws[j].args[0], 99);
                EXPECT_EQ(draws[j].result, d.draws[j]) << "seed " << d.seed << " " << j;
            }
            for (int j = 0; j < 12; ++j)
                EXPECT_EQ(rig.battle().enemyBuff[2][j], d.after[n][j])
                    << "seed " << d.seed << " case " << n << " " << j;
            for (int j = 0; j < 12; ++j) EXPECT_EQ(rig.battle().enemyBuff[1][j], 44) << "another foe";
        }
    }
}

// Cut short at frame 30 the same numbers are drawn in the same order (frame 30 draws none), so the same
// entries are undone, once, in the call for frame 120; frames past it change nothing.
TEST(StarKnuckle, CutShortUndoesTheSameEntriesOnce) {
    int seenUndone = 0, seenKept = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        int after[2][12] = {};
        for (int show : {1, 0}) {
            SkillRig rig;
            rig.battle().targetSlot = 1;
            for (int j = 0; j < 12; ++j) rig.battle().enemyBuff[1][j] = 25;
            std::unique_ptr<CSpell> s(MakeSpell(218, &rig.battle()));
            SetRandomSeed(seed);
            ASSERT_EQ(Drive(*s, show), 120);
            for (int j = 0; j < 12; ++j) after[show][j] = rig.battle().enemyBuff[1][j];
            for (int j = 0; j < 12; ++j) rig.battle().enemyBuff[1][j] = 25;
            RunFrames(*s, 121, 200);
            for (int j = 0; j < 12; ++j) EXPECT_EQ(rig.battle().enemyBuff[1][j], 25) << "past the end";
        }
        for (int j = 0; j < 12; ++j) EXPECT_EQ(after[0][j], after[1][j]) << "seed " << seed << " " << j;
        for (int j = 0; j < 6; ++j) (after[1][j] == 0 ? seenUndone : seenKept) += 1;
    }
    EXPECT_GT(seenUndone, 0);
    EXPECT_GT(seenKept, 0);
}

// The frame's undoing refuses a slot outside the enemy table: no draw, no change.
TEST(StarKnuckle, AnEnemySlotOutsideTheTableDrawsNothing) {
    SkillRig rig;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 12; ++j) rig.battle().enemyBuff[i][j] = 30;
    }
    std::unique_ptr<CSpell> s(MakeSpell(218, &rig.battle()));
    for (int slot : {-1, 4, 255}) {
        const auto draws =
            RecordCalls([&] { ClearRaisedEnemyBuffsByChance(*s, slot, 6, 100); }, {"PickRandom"});
        EXPECT_TRUE(draws.empty()) << slot;
    }
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 12; ++j) EXPECT_EQ(rig.battle().enemyBuff[i][j], 30);
    }
}

// Every other skill of the two leaves the battle's tables alone, played or cut short.
TEST(Members23To24State, OnlyTheStarKnuckleTouchesTheBattle) {
    for (int id : {216, 217, 219, 221, 222, 223, 224}) {
        for (int show : {1, 0}) {
            SkillRig rig;
            CBattle& b = rig.battle();
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 12; ++j) b.enemyBuff[i][j] = b.partyBuff[i][j] = 20;
                b.enemyGauge[i] = 4000;
            }
            for (int i = 0; i < 12; ++i) b.partyGauge[i] = 3000;
            std::unique_ptr<CSpell> s(MakeSpell(id, &b));
            EXPECT_EQ(Drive(*s, show), s->lastFrame) << id;
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 12; ++j) {
                    EXPECT_EQ(b.enemyBuff[i][j], 20) << id;
                    EXPECT_EQ(b.partyBuff[i][j], 20) << id;
                }
                for (int a = 0; a < 5; ++a) EXPECT_EQ(b.partyAilment[i][a], 0) << id;
                EXPECT_EQ(b.enemyGauge[i], 4000) << id;
            }
            for (int i = 0; i < 12; ++i) EXPECT_EQ(b.partyGauge[i], 3000) << id;
        }
    }
}

// ---- The coral fist's strip ----

// The fist's debris sheet written `width` px wide (100 high) into a game folder of its own.
void WriteDebrisSheet(int width) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * 100, 0xFF806040u);
    std::filesystem::create_directories("img");
    ASSERT_TRUE(platform::WritePng("img/Spell_Spell304_Graph1.png", pixels.data(), width, 100, width));
}

// Six 100 x 100 pieces are cut from graph 1 at x = 0, 100, ... 500. A sheet too narrow for them gives
// the pieces that fit and refuses the rest; the debris still flies, the refused pieces drawing nothing.
TEST(CoralFist, CutsSixPiecesAndRefusesThosePastANarrowSheet) {
    struct Case {
        int width, pieces;
    } cases[] = {{600, 6}, {350, 3}, {99, 0}};
    for (const Case& c : cases) {
        ScopedGameDir dir("coral_fist");
        WriteDebrisSheet(c.width);
        SkillRig rig;
        std::unique_ptr<CSpell> s;
        const std::vector<RecordedCall> made =
            RecordCalls([&] { s = MakeSpell(216, &rig.battle()); }, {"CreateSubGraph"});
        ASSERT_EQ(made.size(), 6u);
        ASSERT_GT(s->graph[1], 0) << c.width;
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(made[i].args[0], 100 * i);
            EXPECT_EQ(made[i].args[1], 0);
            EXPECT_EQ(made[i].args[2], 100);
            EXPECT_EQ(made[i].args[3], 100);
            EXPECT_EQ(made[i].args[4], s->graph[1]);
            if (i < c.pieces) {
                int w = 0, h = 0;
                ASSERT_GT(s->graph[2 + i], 0) << c.width << " piece " << i;
                QueryGraphSize(s->graph[2 + i], &w, &h);
                EXPECT_EQ(w, 100);
                EXPECT_EQ(h, 100);
            } else {
                EXPECT_EQ(s->graph[2 + i], -1) << c.width << " piece " << i;
            }
        }
        EXPECT_EQ(s->lastGraph, 9);
        EXPECT_EQ(Drive(*s, 1), 80);
    }
}

}  // namespace
