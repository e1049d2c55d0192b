// The skills of roster members 25 to 27 (Ragna 226 to 228, Osric 231 to 234, Lioren 236 to 240) as a
// whole, and what they change besides the picture: Ragna's price in HP, the gauges of 227, 228 and 237,
// the cleansing of 239 and the level-scaled poison of 232, each the same when the animation is cut short.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "support/member_skill_rows.h"
#include "support/skill_frames.h"

namespace {

// clang-format off
constexpr MemberSkillRow kRows[] = {
    {226, 1, 1, 66, 200, 0, 50, 0, 100, 225, 125, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 5000, 130, 3, 3},
    {227, 1, 3, 100, 200, 200, 50, 50, 100, 150, 180, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 5, 5000, 120, 5, 4},
    {228, 1, 3, 166, 300, 300, 50, 50, 100, 150, 200, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 1, 2000, 120, 6, 5},
    {231, 1, 1, 10, 100, 0, 50, 0, 100, 125, 110, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 9000, 100, 1, 3},
    {232, 1, 1, 60, 150, 150, 50, 50, 100, 175, 140, 1, kLevelScaled, 0, 0, 0, {0, -50, 0, 0, 0, 0}, 6, 3200, 130, 3, 5},
    {233, 1, 3, 72, 320, 0, 50, 0, 100, 100, 180, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 3000, 120, 4, 3},
    {234, 1, 3, 84, 200, 200, 50, 50, 100, 200, 180, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 1, 3500, 140, 6, 3},
    {236, 1, 3, 64, 0, 175, 0, 50, 100, 175, 200, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 3000, 130, 2, 3},
    {237, 0, 1, 132, 0, 0, 0, 0, 0, 0, 999999, 1, 0, 0, 0, 0, {25, 25, 25, 25, 25, 25}, 0, 5000, 90, 3, 3},
    {238, 1, 3, 64, 0, 250, 0, 0, 100, 100, 150, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 1, 4000, 150, 2, 3},
    {239, 1, 3, 64, 0, 125, 0, 0, 100, 250, 160, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 4, 4000, 100, 4, 3},
    {240, 1, 3, 158, 0, 250, 0, 0, 100, 250, 200, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 6, 0, 150, 3, 7},
};
// clang-format on

// 227 keeps its flat rings at work[9000] and the last spiral angle in work[9999]; 233 and 234 keep a
// scratch word there too.
constexpr WorkSpan kWorkSpans[] = {
    {226, 162, -1},  {227, 9080, 9999}, {228, 3000, -1},   {231, 80, -1},
    {232, 2800, -1}, {233, 9000, 9999}, {234, 1500, 9999}, {236, 8000, -1},
    {237, 150, -1},  {238, 4200, -1},   {239, 2200, -1},   {240, 7000, -1},
};

class Members25To27Skills : public ::testing::TestWithParam<MemberSkillRow> {};

TEST_P(Members25To27Skills, BuildsItsOwnClassWithItsRowAndResources) {
    ExpectBuiltWithItsRowAndResources(GetParam());
}

TEST_P(Members25To27Skills, EndsOnItsLastFrameOnlyWithTheDrawingStateReset) {
    ExpectEndsOnItsLastFrameOnly(GetParam(), true);
}

TEST_P(Members25To27Skills, NeverWritesPastItsTablesHoweverLongItRuns) {
    ExpectNoWritesPastItsTables(GetParam(), kWorkSpans);
}

INSTANTIATE_TEST_SUITE_P(Members25To27, Members25To27Skills, ::testing::ValuesIn(kRows), MemberSkillTestName);

TEST(Members25To27Ledger, EveryIdOfMembers25To27IsBuiltAndTheGapsHaveNoClass) {
    ExpectListedIdsBuiltAndGapsEmpty(225, 240, kRows);
}

// Every roster slot of members 25 to 27 names a skill whose class carries the same name and cost, and
// the empty slots keep the costs of their setups (60 and 0 for Ragna, 0 for Osric).
TEST(Members25To27Ledger, TheRosterSlotsNameTheSkillsAndTheirCosts) {
    SkillRig rig;
    const int emptyCosts[3][5] = {{0, 0, 0, 60, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    for (int k = 25; k <= 27; ++k) {
        const CChara& c = *rig.rig.party->chara[k];
        for (int j = 0; j < 5; ++j) {
            SCOPED_TRACE("member " + std::to_string(k) + " slot " + std::to_string(j));
            for (const char* line : c.spellText[j]) EXPECT_LE(std::strlen(line), 31u) << line;
            if (c.spellId[j] < 0) {
                EXPECT_EQ(c.spellSpCost[j], emptyCosts[k - 25][j]);
                continue;
            }
            EXPECT_EQ(c.spellId[j], 201 + 5 * (k - 20) + j);
            std::unique_ptr<CSpell> s(MakeSpell(c.spellId[j], &rig.battle()));
            ASSERT_NE(s, nullptr);
            EXPECT_FALSE(IsStandInSpell(s.get()));
            EXPECT_EQ(s->spCost, c.spellSpCost[j]);
            EXPECT_STREQ(s->name, c.spellName[j]);
        }
    }
}

// Osric's poison: 45 L, then times (L / 33 + 1), truncated, from the member in the acting slot when the
// skill is made.
TEST(Members25To27State, OsricsPoisonGrowsWithHisLevel) {
    struct Case {
        int level, poison;
    };
    for (const Case& c : {Case{1, 46}, Case{33, 2970}, Case{50, 5659}, Case{99, 17820}}) {
        SkillRig rig;
        rig.rig.SetFront(255, 255, 26, 255);
        rig.battle().actorSlot = 2;
        rig.rig.party->chara[26]->level = c.level;
        std::unique_ptr<CSpell> s(MakeSpell(232, &rig.battle()));
        EXPECT_EQ(s->ailment[0], c.poison) << "level " << c.level;
    }
}

// ---- State written on the last frame, on both paths ----

// Drives a skill as the battle does (cut short at frame 30 when `show` is 0); the frame it ended on.
int RunToEnd(CSpell& s, int show) {
    int32_t frame = 0;
    while (frame < 1000 && !DriveSpellFrame(s, frame, show)) ++frame;
    return frame;
}

// A front row of four with known gauges, buffs and ailments, the reserve marked so any write shows.
struct Field {
    int gauge[12];
    int buff[12][12];
    int ailment[12][5];
};

Field Take(const CBattle& b) {
    Field f{};
    for (int i = 0; i < 12; ++i) {
        f.gauge[i] = b.partyGauge[i];
        for (int j = 0; j < 12; ++j) f.buff[i][j] = b.partyBuff[i][j];
        for (int a = 0; a < 5; ++a) f.ailment[i][a] = b.partyAilment[i][a];
    }
    return f;
}

void Put(CBattle& b, const Field& f) {
    for (int i = 0; i < 12; ++i) {
        b.partyGauge[i] = f.gauge[i];
        for (int j = 0; j < 12; ++j) b.partyBuff[i][j] = f.buff[i][j];
        for (int a = 0; a < 5; ++a) b.partyAilment[i][a] = f.ailment[i][a];
    }
}

void ExpectField(const Field& got, const Field& want, const std::string& how) {
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(got.gauge[i], want.gauge[i]) << how << " gauge " << i;
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(got.buff[i][j], want.buff[i][j]) << how << " buff " << i << "," << j;
        for (int a = 0; a < 5; ++a)
            EXPECT_EQ(got.ailment[i][a], want.ailment[i][a]) << how << " ailment " << i << "," << a;
    }
}

Field Marked() {
    Field f{};
    const int gauges[12] = {9999, 1, 5000, 7, 1234, 8000, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 12; ++i) {
        f.gauge[i] = gauges[i];
        for (int j = 0; j < 12; ++j) f.buff[i][j] = (i + j) % 2 == 0 ? -20 : 30;
        for (int a = 0; a < 5; ++a) f.ailment[i][a] = i + a + 1;
    }
    return f;
}

struct StateCase {
    int id, actor, target;
    void (*change)(Field&, int actor, int target);  // what the last frame does to the marked field
};

// The front row other than the actor, the empty slot 2 included, halves toward zero (9999 -> 4999,
// 1 -> 0, 7 -> 3) or empties.
void Halve(Field& f, int actor, int) {
    for (int s = 0; s < 4; ++s) {
        if (s != actor) f.gauge[s] /= 2;
    }
}
void Empty(Field& f, int actor, int) {
    for (int s = 0; s < 4; ++s) {
        if (s != actor) f.gauge[s] = 0;
    }
}
void NextToAct(Field& f, int, int target) {
    f.gauge[target] = 11000;
}
// The caster's poison, paralysis and silence end and its lowered ATK to EVA come back to 0.
void Cleanse(Field& f, int actor, int) {
    for (int a = 0; a < 3; ++a) f.ailment[actor][a] = 0;
    for (int j = 0; j < 6; ++j) {
        if (f.buff[actor][j] < 0) f.buff[actor][j] = 0;
    }
}
void Nothing(Field&, int, int) {}

const StateCase kStateCases[] = {
    {227, 1, 1, Halve},     {227, 3, 3, Halve},     {228, 0, 0, Empty},   {228, 2, 2, Empty},
    {237, 0, 2, NextToAct}, {237, 1, 1, NextToAct}, {239, 1, 1, Cleanse}, {239, 3, 3, Cleanse},
    {226, 0, 1, Nothing},   {231, 0, 1, Nothing},   {232, 0, 1, Nothing}, {233, 0, 0, Nothing},
    {234, 0, 0, Nothing},   {236, 0, 0, Nothing},   {238, 0, 0, Nothing}, {240, 0, 0, Nothing},
};

TEST(Members25To27State, TheLastFrameWritesOnceAndTheSameWhenCutShort) {
    for (const StateCase& c : kStateCases) {
        for (int show : {1, 0}) {
            const std::string how = std::string(show == 1 ? "shown " : "cut short ") + std::to_string(c.id);
            SkillRig rig;
            rig.rig.SetFront(25, 26, 255, 27);
            rig.battle().actorSlot = c.actor;
            rig.battle().targetSlot = c.target;
            Put(rig.battle(), Marked());
            Field want = Marked();
            c.change(want, c.actor, c.target);
            std::unique_ptr<CSpell> s(MakeSpell(c.id, &rig.battle()));
            const int last = s->lastFrame;
            RunFrames(*s, 0, last - 1);
            ExpectField(Take(rig.battle()), Marked(), how + " before its last frame");
            s = MakeSpell(c.id, &rig.battle());
            EXPECT_EQ(RunToEnd(*s, show), last) << how;
            ExpectField(Take(rig.battle()), want, how);
            RunFrames(*s, last + 1, last + 40);
            ExpectField(Take(rig.battle()), want, how + " past the end");
        }
    }
}

// Ragna pays (4 (ATK / 10) - DEF / 2) / 10 x 4 HP, with a negative first part counting as 0, and is
// never left below 1 HP. She is found by her roster index, wherever she stands and whoever casts.
struct PriceCase {
    int atk, def, hp, after;
};
constexpr PriceCase kPrices[] = {
    {250, 100, 300, 280},  // v = 100 - 50 = 50: 20 HP
    {259, 101, 300, 280},  // ATK / 10 and DEF / 2 truncate: the same 20
    {100, 100, 300, 300},  // v = -10, raised to 0
    {30, 0, 300, 296},     // v = 12: 4 HP
    {20, 0, 300, 300},     // v = 8: below 10 costs nothing
    {250, 100, 15, 1},     // would lose 20 from 15: left at 1
    {250, 100, 20, 1},     // exactly to 0: left at 1
    {999, 0, 500, 344},    // v = 396: 156 HP
};

TEST(Members25To27State, RagnaPaysInBloodButIsNeverKnockedOut) {
    for (const PriceCase& c : kPrices) {
        for (int show : {1, 0}) {
            SCOPED_TRACE("ATK " + std::to_string(c.atk) + " DEF " + std::to_string(c.def) +
                         (show == 1 ? " shown" : " cut short"));
            SkillRig rig;
            rig.rig.SetFront(3, 25, 4, 5);
            rig.battle().actorSlot = 0;  // member 3 casts; only Ragna pays
            CChara& ragna = *rig.rig.party->chara[25];
            ragna.atk = c.atk;
            ragna.def = c.def;
            ragna.hp = c.hp;
            const int casterHp = rig.rig.party->chara[3]->hp;
            std::unique_ptr<CSpell> s(MakeSpell(226, &rig.battle()));
            RunFrames(*s, 0, 129);
            EXPECT_EQ(ragna.hp, c.hp) << "before the last frame";
            s = MakeSpell(226, &rig.battle());
            EXPECT_EQ(RunToEnd(*s, show), 130);
            EXPECT_EQ(ragna.hp, c.after);
            EXPECT_EQ(rig.rig.party->chara[3]->hp, casterHp);
            RunFrames(*s, 131, 200);
            EXPECT_EQ(ragna.hp, c.after) << "past the end";
        }
    }
}

// Ragna in the reserve pays all the same: she is reached by roster index, not through the formation.
TEST(Members25To27State, RagnaPaysFromTheReserveToo) {
    SkillRig rig;
    rig.rig.SetFront(0, 1, 2, 3);
    CChara& ragna = *rig.rig.party->chara[25];
    ragna.atk = 250;
    ragna.def = 100;
    ragna.hp = 100;
    std::unique_ptr<CSpell> s(MakeSpell(226, &rig.battle()));
    EXPECT_EQ(RunToEnd(*s, 1), 130);
    EXPECT_EQ(ragna.hp, 80);
}

}  // namespace
