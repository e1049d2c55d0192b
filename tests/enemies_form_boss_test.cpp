// The Wellspring (174) and its echoes (208, 309): rows, form tables, the turn in every form, the
// regeneration of resting forms, and a whole fight through its forms with the real changes of form.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <set>

#include "battle/enemy.h"
#include "battle/enemy_frame.h"
#include "battle/factories.h"
#include "battle/spell.h"
#include "support/enemy_rows.h"
#include "support/enemy_skill_rig.h"
#include "support/enemy_turns.h"

namespace {

// X marks an empty front slot, so that a target roll of 0 to 49 finds nobody in slot 0.
constexpr int X = kNone;
// The work entry that counts turns spent in the present form. It goes up before it is tested, so a
// stored 3 means that the next turn is the fourth.
constexpr int kTurns = BossForm::kTurnsIndex;
// The work entry with the present form: 1 to 6 are the element forms, heat to spirit, and 7 is the
// final form. The tables of the element forms are indexed by form - 1.
constexpr int kForm = BossForm::kCurrentIndex;
using BossForm::KeptHpIndex;

TEST(EnemiesFormBoss, RowsHoldTheirStatistics) {
    // The shared check of a row wants a bare work area; these rows preset their form table, checked below.
    struct Case {
        // One type covers these fields, so a row in the wrong order still compiles. Resistances,
        // eva and MP are left out because the three ids share them, and the loop checks them as
        // constants.
        int id, level, maxHp, atk, def, mag, mnd, spd, exp, skillPoints, dropItem, dropRate;
    };
    const Case cases[] = {
        {174, 100, 1360000, 5200, 7200, 5200, 7200, 306, 156000, 118800, 74, 1024},
        {208, 186, 1660000, 12400, 24000, 14000, 18000, 400, 488000, 288000, 74, 0},
        {309, 186, 105000000, 60000, 144000, 60000, 144000, 800, 1200000, 322000, 143, 50},
    };
    for (const Case& c : cases) {
        ContentRig rig;
        const std::unique_ptr<CEnemy> e = MakeEnemy(c.id, &rig.battle);
        // got and want must keep the same order, since a failure reports just the column index.
        // Max HP stands twice in want because a new boss must also start at full HP.
        const int got[] = {e->level, e->maxHp, e->hp,  e->atk, e->def, e->mag, e->mnd,
                           e->spd,   e->exp,   e->skillPoints, e->dropItem, e->dropRate};
        const int want[] = {c.level, c.maxHp, c.maxHp, c.atk, c.def, c.mag, c.mnd,
                            c.spd,   c.exp,   c.skillPoints, c.dropItem, c.dropRate};
        for (size_t i = 0; i < std::size(got); ++i) EXPECT_EQ(got[i], want[i]) << c.id << " column " << i;
        for (int r : e->elementResist) EXPECT_EQ(r, 100) << c.id;
        EXPECT_EQ(e->ailmentResist[0], 50);
        EXPECT_EQ(e->ailmentResist[1], 50);
        EXPECT_EQ(e->ailmentResist[2], 0);
        EXPECT_EQ(e->deathResist, 50);
        EXPECT_EQ(e->debuffResist, 50);
        EXPECT_EQ(e->eva, 80);
        EXPECT_EQ(e->maxMp, 100);
        EXPECT_EQ(e->mp, 0);
        // The factory returns the base type, and the image is reached through the row class. The
        // assertion ends the test before a null pointer could be followed.
        const auto* row = dynamic_cast<const CRowEnemy*>(e.get());
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->row->image, "img/Enemy_BOSS_Wellspring_Opening.png") << "the pictures of 174";
    }
    // The three ids are far apart, so each gets a range of one; a single range from 174 to 309
    // would take in unrelated enemies.
    ExpectBuiltWithNamesOfTheirOwn(174, 174);
    ExpectBuiltWithNamesOfTheirOwn(208, 208);
    ExpectBuiltWithNamesOfTheirOwn(309, 309);
}

TEST(EnemiesFormBoss, EachStartsInItsOpeningFormWithItsFormTable) {
    // kept holds the HP that each element form rests with at the start, heat first. For 174 these
    // values lie below the max HP of 1360000, while for 309 they equal it.
    struct Case {
        int id;
        const BossForm::Table* forms;
        int kept[6];
    };
    const Case cases[] = {
        {174, &BossForm::kForms174, {1260000, 1280000, 1280000, 1240000, 1220000, 1240000}},
        {208, &BossForm::kForms208, {1520000, 1520000, 1520000, 1520000, 1520000, 1520000}},
        {309, &BossForm::kForms309, {105000000, 105000000, 105000000, 105000000, 105000000, 105000000}},
    };
    for (const Case& c : cases) {
        ContentRig rig;
        const std::unique_ptr<CEnemy> e = MakeEnemy(c.id, &rig.battle);
        // Max HP is stored both in the enemy's row and in its form table, and the two have to be
        // changed together.
        EXPECT_EQ(e->maxHp, c.forms->maxHp) << c.id;
        EXPECT_EQ(e->work[kForm], BossForm::opening) << c.id;
        EXPECT_EQ(e->work[kTurns], 0) << c.id;
        // The loop relies on heat to spirit being consecutive values, with heat at 1 so that
        // kept[form - 1] starts at its first entry.
        for (int form = BossForm::heat; form <= BossForm::spirit; ++form) {
            EXPECT_EQ(e->work[BossForm::AvailableIndex(form)], 1) << c.id << " form " << form;
            EXPECT_EQ(e->work[KeptHpIndex(form)], c.kept[form - 1]) << c.id << " form " << form;
        }
        EXPECT_EQ(e->work[17], 0) << c.id;
    }
}

// HP is compared with the bound before the table is used, and the bound is strict: 174 in its
// opening form still uses its table at 1000000 and shifts with 390 at 999999. In an element form
// the same drop gives 391, the break. The final form ignores the bound, which is why its cases can
// stand at 200000.
TEST(EnemiesFormBoss, TheTurnInEveryForm) {
    using W = std::vector<std::pair<int, int>>;
    // It must stay above 1000000, or the element-form cases would break with 391 before reaching
    // their table.
    const int full = 1100000;  // 174 above its bound in any form
    // C is the chance roll for a shift, drawn after the action roll and from the sixth turn on. A
    // stored 4 becomes 5 and no C is drawn. A stored 5 becomes 6: 0 to 49 shifts and sets the
    // count to 0, while 50 to 99 stays and leaves 6. On the eighth turn both rules apply, so 394
    // comes up once the chance has failed.
    const TurnCase cases[] = {
        // The opening form: its table at the bound, a shift just below it.
        {.id = 174, .draws = {R(0, 19), T(0, 49)}, .skill = 0, .target = 0, .hp = 1000000},
        {.id = 174, .draws = {R(40, 59), T(85, 96)}, .skill = 364, .target = 2},
        {.id = 174, .draws = {R(60, 79)}, .skill = 333, .target = 0},
        {.id = 174, .draws = {R(0, 99)}, .skill = 390, .target = 0, .hp = 999999, .after = W{{kTurns, 0}}},
        // A rolled target on an empty slot draws the whole pass again.
        {.id = 174, .draws = {R(20, 39), T(0, 49), R(80, 99)}, .skill = 393, .target = 1,
         .front = {X, 1, 2, 3}},
        // Each element form: the signature skill on a fourth turn, else its table.
        {.id = 174, .draws = {R(0, 99)}, .skill = 144, .target = 0, .hp = full, .work = W{{kForm, 1}, {kTurns, 3}}},
        {.id = 174, .draws = {R(55, 79), T(75, 99)}, .skill = 115, .target = 3, .hp = full, .work = W{{kForm, 1}}},
        {.id = 174, .draws = {R(0, 99), C(50, 99)}, .skill = 394, .target = 0, .hp = full,
         .work = W{{kForm, 2}, {kTurns, 7}}},  // the eighth turn: the chance first
        {.id = 174, .draws = {R(85, 99)}, .skill = 124, .target = 0, .hp = full, .work = W{{kForm, 2}}},
        {.id = 174, .draws = {R(0, 99)}, .skill = 375, .target = 0, .hp = full, .work = W{{kForm, 3}, {kTurns, 3}}},
        {.id = 174, .draws = {R(30, 59), T(25, 49)}, .skill = 351, .target = 1, .hp = full, .work = W{{kForm, 3}}},
        {.id = 174, .draws = {R(0, 99)}, .skill = 395, .target = 0, .hp = full, .work = W{{kForm, 4}, {kTurns, 3}}},
        {.id = 174, .draws = {R(60, 84)}, .skill = 363, .target = 0, .hp = full, .work = W{{kForm, 4}}},
        {.id = 174, .draws = {R(0, 99)}, .skill = 396, .target = 0, .hp = full, .work = W{{kForm, 5}, {kTurns, 3}}},
        {.id = 174, .draws = {R(60, 79)}, .skill = 348, .target = 0, .hp = full, .work = W{{kForm, 5}}},
        {.id = 174, .draws = {R(0, 99)}, .skill = 353, .target = 0, .hp = full, .work = W{{kForm, 6}, {kTurns, 3}}},
        {.id = 174, .draws = {R(95, 99)}, .skill = 198, .target = 0, .hp = full, .work = W{{kForm, 6}}},
        // From the sixth turn of a form, an even chance to shift, drawn only then; below the bound a break.
        {.id = 174, .draws = {R(15, 29)}, .skill = 393, .target = 0, .hp = full,
         .work = W{{kForm, 1}, {kTurns, 4}}, .after = W{{kTurns, 5}}},
        {.id = 174, .draws = {R(15, 29), C(0, 49)}, .skill = 390, .target = 0, .hp = full,
         .work = W{{kForm, 1}, {kTurns, 5}}, .after = W{{kTurns, 0}}},
        {.id = 174, .draws = {R(15, 29), C(50, 99)}, .skill = 393, .target = 0, .hp = full,
         .work = W{{kForm, 1}, {kTurns, 5}}, .after = W{{kTurns, 6}}},
        {.id = 174, .draws = {R(0, 99)}, .skill = 391, .target = 0, .hp = 999999,
         .work = W{{kForm, 4}, {kTurns, 11}}, .after = W{{kTurns, 0}}},
        // The final form: 397 on itself every fourth turn, else two choices.
        {.id = 174, .draws = {R(0, 99)}, .skill = 397, .target = 0, .hp = 200000, .work = W{{kForm, 7}, {kTurns, 7}}},
        {.id = 174, .draws = {R(0, 49), T(97, 99)}, .skill = 392, .target = 3, .hp = 200000, .work = W{{kForm, 7}}},
        // The echoes share the turn with their own bounds.
        {.id = 208, .draws = {R(0, 99)}, .skill = 390, .target = 0, .hp = 999999},
        {.id = 309, .draws = {R(80, 99)}, .skill = 393, .target = 0, .hp = 100000000},
        {.id = 309, .draws = {R(0, 99)}, .skill = 390, .target = 0, .hp = 99999999},
        {.id = 309, .draws = {R(0, 99)}, .skill = 391, .target = 0, .hp = 99999999, .work = W{{kForm, 2}}},
    };
    for (const TurnCase& c : cases) CheckTurnCase(c);
}

TEST(EnemiesFormBoss, RestingFormsRegainHpEachPassUpToTheirStart) {
    struct Case {
        int id;
        int regen;
    };
    // regen is the HP that a resting form gains in one pass.
    for (const Case c : {Case{174, 6000}, Case{208, 20000}, Case{309, 400000}}) {
        ContentRig rig;
        const std::unique_ptr<CEnemy> e = MakeEnemy(c.id, &rig.battle);
        rig.battle.enemy[0] = e.get();
        // w points into the enemy's own work area, so later reads through it see what the turn
        // wrote.
        int32_t* w = e->work;
        // Read before anything is changed, as this starting value is also the cap that the test
        // checks.
        const int32_t coldStart = w[KeptHpIndex(BossForm::cold)];
        // Heat becomes the active form, which leaves cold and wind resting.
        w[kForm] = BossForm::heat;
        e->hp = e->maxHp;  // above every bound
        // One pass must end a single point short of the start. For 174 that is 6001 below, plus
        // 6000, so an amount that is off by one shows and the cap plays no part yet.
        w[KeptHpIndex(BossForm::cold)] = coldStart - c.regen - 1;
        w[KeptHpIndex(BossForm::wind)] = 5;
        w[BossForm::AvailableIndex(BossForm::wind)] = 0;  // broken: nothing comes back
        PlayTurn(rig, *e, std::vector<Draw>{R(30, 54), T(0, 49)});
        EXPECT_EQ(w[KeptHpIndex(BossForm::cold)], coldStart - 1) << c.id;
        EXPECT_EQ(w[KeptHpIndex(BossForm::wind)], 5) << c.id;
        // A pass drawn again regenerates again; the start caps it.
        rig.SetFront(X, 1, 2, 3);
        // Slot 0 is now empty, so the first pick fails and a second pass follows, whose roll of 15
        // to 29 needs no target. For 174 the two passes could add 12000 to a form that lacks 1 HP,
        // yet it stops at its start.
        PlayTurn(rig, *e, std::vector<Draw>{R(30, 54), T(0, 49), R(15, 29)});
        EXPECT_EQ(w[KeptHpIndex(BossForm::cold)], coldStart) << c.id;
        rig.battle.enemy[0] = nullptr;
    }
}

// Setting the form by hand skips the change of form, so whatever the stats become is the work of
// the turn itself. Enemy 174 does not rewrite them and must keep 7, 8 and 9.
TEST(EnemiesFormBoss, EchoesRewriteTheirFinalFormStatsAtEveryTurn) {
    struct Case {
        int id;
        int def, mnd, spd;
    };
    for (const Case c : {Case{174, 7, 8, 9}, Case{208, 32000, 24000, 500}, Case{309, 600000, 600000, 800}}) {
        ContentRig rig;
        const std::unique_ptr<CEnemy> e = MakeEnemy(c.id, &rig.battle);
        rig.battle.enemy[0] = e.get();
        e->work[kForm] = BossForm::final;
        e->hp = 200000;
        // The three marker values differ from each other and from the expected stats of the
        // echoes. For 309 this matters with SPD, where 800 is also its starting value and an
        // untouched stat would look right.
        e->def = 7;
        e->mnd = 8;
        e->spd = 9;
        // A roll of 50 to 99 takes the final form's choice without a target roll, so one draw is
        // enough.
        PlayTurn(rig, *e, std::vector<Draw>{R(50, 99)});
        EXPECT_EQ(e->def, c.def) << c.id;
        EXPECT_EQ(e->mnd, c.mnd) << c.id;
        EXPECT_EQ(e->spd, c.spd) << c.id;
        rig.battle.enemy[0] = nullptr;
    }
}

// The boss's own turns and the real changes of form, played in turn: worn below its bound it shifts
// out of the opening form, breaks each element form, and ends in its final form.
TEST(EnemiesFormBoss, AFightGoesThroughEveryFormToTheFinalForm) {
    for (int id : {174, 208, 309}) {
        EnemySkillRig r;
        CBattle& b = r.rig.battle;
        // The test takes over ownership here, and the boss is deleted by hand at the end of the
        // loop.
        CEnemy* boss = MakeEnemy(id, &b).release();
        const int slot = 2;
        b.enemy[slot] = boss;
        // The boss must be the acting enemy before any skill runs, and its slot has to match the
        // one it was stored in.
        b.actorSide = 1;
        b.actorSlot = slot;
        const int bound = id == 309 ? 100000000 : 1000000;
        const BossForm::Table& forms =
            id == 174 ? BossForm::kForms174 : id == 208 ? BossForm::kForms208 : BossForm::kForms309;
        // A fixed seed makes each run repeatable. The checks do not depend on the order in which
        // the forms come up, so another seed may give another order.
        SetRandomSeed(static_cast<uint32_t>(id));
        // Plays one turn and returns the chosen skill, or -1 if there is none. The two skills that
        // change the form, 390 and 391, are run to their end; others are just chosen, so HP moves
        // only where the test or a change of form sets it. The id is copied before the spell is
        // released.
        auto turn = [&]() {
            boss->SelectAction();
            CSpell* s = b.currentSpell;
            const int skill = s != nullptr ? s->id : -1;
            if (skill == 390 || skill == 391) {
                EXPECT_NE(RunToEnd(*s, 1), -1);
            }
            ReleaseSpell(b.currentSpell);
            b.currentSpell = nullptr;
            return skill;
        };
        // One point below the bound is enough to force the shift out of the opening form.
        boss->hp = bound - 1;
        EXPECT_EQ(turn(), 390) << id;
        std::set<int> seen;
        // Each round begins in a form that has just been entered and ends by breaking it. After
        // six breaks no element form is left, and the sixth leads to the final form.
        for (int n = 0; n < 6; ++n) {
            const int form = boss->work[kForm];
            // These two assertions also guard the lookups by form - 1 below, which would go out of
            // range for the opening form.
            ASSERT_GE(form, BossForm::heat) << id;
            ASSERT_LE(form, BossForm::spirit) << id;
            EXPECT_EQ(seen.count(form), 0u) << id << ": a broken form never comes back";
            seen.insert(form);
            EXPECT_EQ(boss->hp, forms.startHp[form - 1]) << id << ": a form rests at its full HP";
            // The resistance at the form's own index is 500 while it is active; in the opening
            // form the same entry is 100.
            EXPECT_EQ(boss->elementResist[form - 1], 500) << id;
            boss->hp = bound - 1;
            EXPECT_EQ(turn(), 391) << id;
            EXPECT_EQ(boss->work[kTurns], 0) << id;
        }
        EXPECT_EQ(boss->work[kForm], BossForm::final) << id;
        EXPECT_EQ(boss->hp, 200000) << id;
        EXPECT_EQ(boss->elementResist[3], 150) << id;
        // Three turns of its table, then its own art on the fourth.
        for (int t = 1; t <= 3; ++t) EXPECT_NE(turn(), 397) << id << " turn " << t;
        EXPECT_EQ(turn(), 397) << id;
        // The slot is emptied before the delete, so the battle does not keep a pointer to a
        // destroyed boss when the rig goes.
        b.enemy[slot] = nullptr;
        delete boss;
    }
}

}  // namespace
