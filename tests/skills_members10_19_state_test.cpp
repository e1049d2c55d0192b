// What the skills of members 10 to 19 change besides the picture: the poison strengths taken from the
// caster's level, the buff-table writes of skills 58, 74 and 93, and the same state when the animation
// is cut short.
#include <gtest/gtest.h>

#include <memory>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "support/skill_frames.h"

namespace {

struct PoisonCase {
    int id, level, poison;
};
// The worked values of the member tables: perLevel x L, then times (L / 33 + 1), truncated.
constexpr PoisonCase kPoisonCases[] = {{61, 1, 103},    {61, 33, 6600},  {61, 99, 39600}, {62, 1, 92},
                                       {62, 33, 5940},  {62, 99, 35640}, {67, 1, 61},     {67, 33, 3960},
                                       {67, 99, 23760}, {83, 1, 46},     {83, 10, 586},   {83, 33, 2970},
                                       {83, 99, 17820}};

TEST(MemberSkillsState, PoisonGrowsWithTheCastersLevel) {
    for (const PoisonCase& c : kPoisonCases) {
        SkillRig rig;
        rig.rig.SetFront(255, 12, 255, 255);
        rig.battle().actorSlot = 1;
        rig.rig.party->chara[12]->level = c.level;
        std::unique_ptr<CSpell> s(MakeSpell(c.id, &rig.battle()));
        EXPECT_EQ(s->ailment[0], c.poison) << "skill " << c.id << " level " << c.level;
    }
}

// A caster slot that holds nobody (255) is never used as a roster index: the skill poisons with 0.
TEST(MemberSkillsState, AnEmptyCasterSlotNeverIndexesTheRoster) {
    for (int id : {61, 62, 67, 83}) {
        SkillRig rig;
        rig.rig.SetFront(255, 255, 255, 255);
        rig.battle().actorSlot = 0;
        std::unique_ptr<CSpell> s(MakeSpell(id, &rig.battle()));
        EXPECT_EQ(s->ailment[0], 0) << id;
    }
}

// Runs a skill to its end as the battle does: the ordinary way, or cut short at frame 30.
void Drive(CSpell& s, int showAnimation) {
    int32_t frame = 0;
    for (int calls = 0; calls < 1000; ++calls) {
        if (DriveSpellFrame(s, frame, showAnimation)) return;
        ++frame;
    }
    FAIL() << "never ended";
}

struct BuffCase {
    int id;
    int before[4][12];
    int after[4][12];
};

void ExpectBuffs(const CBattle& b, const int (&want)[4][12], const char* how, int id) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(b.partyBuff[i][j], want[i][j]) << how << " " << id << " [" << i << "][" << j << "]";
    }
}

// Skill 58 lifts every lowered entry of the occupied front slots (slot 2 is empty here, the reserve
// never touched); skill 93 the lowered ATK to EVA of its target, slot 1; skill 74 raises the caster's
// (slot 3) SPD by 30, capped at 100. Each happens once, before the damage step, in both modes.
const BuffCase kBuffCases[] = {
    {58,
     {{-1, -50, 0, 5, -20, 0, -10, 0, 0, 0, 0, -3},
      {10, -5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {-9, -9, -9, -9, -9, -9, -9, -9, -9, -9, -9, -9},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -50}},
     {{0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0},
      {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {-9, -9, -9, -9, -9, -9, -9, -9, -9, -9, -9, -9},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    {93,
     {{-5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {-20, -50, 40, 0, -1, 3, -7, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
     {{-5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 40, 0, 0, 3, -7, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    {74,
     {{0, 0, 0, 0, 80, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 95, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, 0}},
     {{0, 0, 0, 0, 80, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 95, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, -20, 0, 0, 0, 0, 0, 0, 0}}},
};

TEST(MemberSkillsState, BuffWritesHappenOnceAndTheSameWhenCutShort) {
    for (const BuffCase& c : kBuffCases) {
        for (int show : {1, 0}) {
            SkillRig rig;
            rig.rig.SetFront(10, 11, 255, 14);
            rig.battle().actorSlot = c.id == 74 ? 3 : 1;
            rig.battle().targetSlot = 1;
            for (int i = 0; i < 4; ++i) {
                for (int j = 0; j < 12; ++j) rig.battle().partyBuff[i][j] = c.before[i][j];
            }
            for (int j = 0; j < 12; ++j) rig.battle().partyBuff[5][j] = -7;
            std::unique_ptr<CSpell> s(MakeSpell(c.id, &rig.battle()));
            Drive(*s, show);
            const char* how = show == 1 ? "shown" : "cut short";
            ExpectBuffs(rig.battle(), c.after, how, c.id);
            for (int j = 0; j < 12; ++j) EXPECT_EQ(rig.battle().partyBuff[5][j], -7) << "reserve untouched";
            // Frames past the last change nothing more.
            for (int f = 211; f < 260; ++f) s->Update(f);
            ExpectBuffs(rig.battle(), c.after, "past the end", c.id);
        }
    }
}

}  // namespace
