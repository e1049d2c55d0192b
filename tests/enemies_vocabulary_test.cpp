// The turn-logic vocabulary the enemies below the twentieth fathom stand on, each piece shown on one
// of those enemies as the game makes it (and, where twins share a chain, on both twins): turn steps
// (regeneration with a cap, an enrage, resets), guarded pass steps, phases by HP share, the form
// table, writes to other enemies and to an enemy slot's rows, statistics from the game's progress,
// and the enemy's own routines called from its chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy_frame.h"
#include "battle/factories.h"
#include "events/frame/event_list.h"
#include "party/chara.h"
#include "support/enemy_turns.h"

namespace {

constexpr int X = kNone;
constexpr int U = kUntouchedTarget;

using Stage = EnemyStage;

// ---- Regeneration at the start of the turn, capped; a second stage that clears slot 0's rows ----
// The re-fight of the furnace and its floor-30 twin share one chain with their own numbers.

TEST(EnemyVocabulary, RegenerationIsCappedAndComesOncePerTurn) {
    struct Case {
        int id;
        int hp;
        int turnsBefore;  // work[3] before the turn
        std::vector<Draw> draws;
        int skill;
        int wantHp;
    };
    // A pick on the empty slot 0 makes a second pass; the regeneration is not repeated.
    const std::vector<Draw> twoPasses = {R(0, 19), T(0, 49), R(20, 39)};
    const Case cases[] = {
        {204, 1280000, 0, {R(0, 99)}, 344, 1280000},  // at full HP it stays at its maximum
        {204, 1279999, 1, twoPasses, 341, 1280000},
        {204, 1000000, 1, twoPasses, 341, 1055000},
        {305, 101000000, 1, twoPasses, 341, 101800000},
    };
    for (const Case& c : cases) {
        Stage s(c.id);
        s.rig.SetFront(X, 1, 2, 3);
        s.enemy.hp = c.hp;
        s.enemy.work[3] = c.turnsBefore;
        const TurnResult r = s.Turn(c.draws);
        EXPECT_EQ(s.enemy.hp, c.wantHp) << c.id;
        EXPECT_EQ(r.skill, c.skill) << c.id;
        EXPECT_EQ(r.target, 1) << c.id;
        EXPECT_EQ(r.drawMax.size(), c.draws.size()) << c.id;
    }
}

TEST(EnemyVocabulary, SecondStageRewritesItselfAndClearsTheRowsOfSlotZero) {
    struct Case {
        int id;
        int hpBefore;  // after its regeneration the turn still finds it below its bound
        int stageHp;
        int stageSpd;
    };
    const Case cases[] = {
        {204, 400000 - 55000, 240000, 240},  // falls to its stage HP
        {204, 100000 - 55000, 240000, 240},  // or rises to it
        {305, 99999999 - 800000, 2400000, 1100},
    };
    for (const Case& c : cases) {
        Stage s(c.id);
        for (int b = 0; b < 12; ++b) s.rig.battle.enemyBuff[0][b] = -20;
        for (int32_t& a : s.rig.battle.enemyAilment[0]) a = 3;
        s.enemy.hp = c.hpBefore;
        s.enemy.work[3] = 1;
        TurnResult r = s.Turn({R(0, 99)});
        EXPECT_EQ(r.skill, 345);
        EXPECT_EQ(s.enemy.hp, c.stageHp);
        EXPECT_EQ(s.enemy.work[4], 1);
        EXPECT_EQ(s.enemy.ailmentResist[kAilmentParalysis], 50);
        EXPECT_EQ(s.enemy.debuffResist, 50);
        for (int b = 0; b < 12; ++b) EXPECT_EQ(s.rig.battle.enemyBuff[0][b], b <= BuffIndex::eva ? 0 : -20);
        for (int32_t a : s.rig.battle.enemyAilment[0]) EXPECT_EQ(a, 0);
        // From then on skill 343, quicker by 24 every turn.
        for (int turn = 1; turn <= 2; ++turn) {
            r = s.Turn({R(0, 99)});
            EXPECT_EQ(r.skill, 343);
            EXPECT_EQ(s.enemy.spd, c.stageSpd + 24 * turn);
        }
    }
}

// ---- Row and HP writes to other enemy slots ----
TEST(EnemyVocabulary, RowWritesReachTheSlotTheyNameAndSkipAnEmptyOne) {
    struct Case {
        Effect write;
        int buffs[4];     // modifier atk of slots 0..3 after the write (all start at -20)
        int ailments[4];  // poison counter of slots 0..3 after (all start at 3)
        int paralysis0;   // paralysis counter of slot 0 after
    };
    // The writer stands in slot 1; slots 0 and 3 hold enemies, slot 2 is empty.
    const Case cases[] = {
        {SetBuffs(0, BuffIndex::atk, BuffIndex::eva, 0), {0, -20, -20, -20}, {3, 3, 3, 3}, 3},
        {SetBuffs(kOwnSlot, BuffIndex::atk, BuffIndex::atk, 10), {-20, 10, -20, -20}, {3, 3, 3, 3}, 3},
        {SetBuffs(2, BuffIndex::atk, BuffIndex::spirit, 0), {-20, -20, -20, -20}, {3, 3, 3, 3}, 3},
        {SetAilments(3, kAilmentPoison, kAilmentStatLowering, 0), {-20, -20, -20, -20}, {3, 3, 3, 0}, 3},
        {SetAilments(0, kAilmentParalysis, 9, 0), {-20, -20, -20, -20}, {3, 3, 3, 3}, 0},  // to the row's end
    };
    for (const Case& c : cases) {
        const Rule rules[] = {{.band = {.skill = 0, .after = {c.write}}}};
        const Chain chain = {.rules = rules};
        const EnemyRow row = {.id = 204, .name = "Fixture", .image = "img/none.png", .chain = &chain};
        Stage s(row, 1);
        s.Put(0, 1000);
        s.Put(3, 1000);
        for (auto& buffs : s.rig.battle.enemyBuff)
            for (int32_t& b : buffs) b = -20;
        for (auto& ailments : s.rig.battle.enemyAilment)
            for (int32_t& a : ailments) a = 3;
        s.Turn({});
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(s.rig.battle.enemyBuff[slot][BuffIndex::atk], c.buffs[slot]) << slot;
            EXPECT_EQ(s.rig.battle.enemyAilment[slot][kAilmentPoison], c.ailments[slot]) << slot;
        }
        EXPECT_EQ(s.rig.battle.enemyAilment[0][kAilmentParalysis], c.paralysis0);
    }
}

// The summoning boss: its phases cut its attendants' HP (slots 1 and 2) and set its own; in phase 3
// its own routine holds its HP above a floor that rises with every attendant alive. Its attendants
// copy its phase from slot 0 each pass and count the slots 1 to 3 that are occupied.
TEST(EnemyVocabulary, PhasesWriteTheHpOfOtherSlotsAndSkipEmptyOnes) {
    Stage s(179);
    CEnemy& first = s.Put(1, 100500000, 100600000);  // shielded by its HP above 100,000,000
    s.enemy.hp = 102999999;
    TurnResult r = s.Turn({R(0, 99)});
    EXPECT_EQ(r.skill, 404);
    EXPECT_EQ(r.target, 0);
    EXPECT_EQ(s.enemy.spd, 200);

    // The attendant in slot 1 below its shield: the next phase, and it is healed in full.
    first.hp = 99999999;
    r = s.Turn({R(0, 99)});
    EXPECT_EQ(r.skill, 405);
    EXPECT_EQ(first.hp, 100600000);

    // Slot 2 is empty: only slot 1 and itself are written.
    s.enemy.hp = 101999999;
    r = s.Turn({R(0, 99)});
    EXPECT_EQ(r.skill, 406);
    EXPECT_EQ(first.hp, 600000);
    EXPECT_EQ(s.enemy.hp, 2000000);
    EXPECT_EQ(s.rig.battle.enemy[2], nullptr);

    // In phase 3 its HP does not stay below (attendants + 1) x 500,000 at its turn.
    s.enemy.hp = 10;
    r = s.Turn({R(0, 19), T(0, 49)});
    EXPECT_EQ(s.enemy.hp, 1000000);
    EXPECT_EQ(r.skill, 402);
    // With none left it is lifted to 500,000 and enters its last phase on that turn.
    s.Clear(1);
    s.enemy.hp = 10;
    r = s.Turn({R(0, 99)});
    EXPECT_EQ(s.enemy.hp, 500000);
    EXPECT_EQ(r.skill, 401);
    EXPECT_EQ(s.enemy.work[3], 4);
    EXPECT_EQ(s.enemy.spd, 350);
    EXPECT_EQ(s.enemy.mnd, 20000);
    EXPECT_EQ(s.enemy.ailmentResist[kAilmentParalysis], 50);
    EXPECT_EQ(s.enemy.debuffResist, 50);
}

TEST(EnemyVocabulary, AttendantsFollowTheSummonersPhaseAndCountTheirOwn) {
    struct Case {
        int summonerPhase;  // -1: slot 0 empty
        int phaseBefore;    // the attendant's copy before the turn
        int attendants;     // slots 1.. occupied, itself (slot 1) included
        int wantPhase;
        int wantCount;
        int wantSpd;
    };
    const Case cases[] = {
        {2, 0, 3, 2, 0, 180},   // not yet phase 3: no counting, no speed
        {3, 2, 3, 3, 1, 180},   // three attendants: its own speed
        {3, 3, 2, 3, 1, 240},   // two left
        {-1, 3, 2, 3, 1, 240},  // the summoner gone: it keeps the phase it copied last
        {-1, 2, 2, 2, 0, 180},
    };
    for (const Case& c : cases) {
        Stage s(180, 1);
        if (c.summonerPhase >= 0) s.Put(0, 1000).work[3] = c.summonerPhase;
        if (c.attendants >= 2) s.Put(2, 1000);
        if (c.attendants >= 3) s.Put(3, 1000);
        s.enemy.work[5] = c.phaseBefore;
        const TurnResult r = s.Turn({R(60, 69)});
        EXPECT_EQ(r.skill, 356);
        EXPECT_EQ(s.enemy.work[5], c.wantPhase);
        EXPECT_EQ(s.enemy.work[3], c.wantCount);
        EXPECT_EQ(s.enemy.work[4], c.attendants);
        EXPECT_EQ(s.enemy.spd, c.wantSpd);
    }
    // The last one left, in phase 3: its last-one speed and a chance of 370 on every pass.
    Stage s(180, 1);
    s.Put(0, 1000).work[3] = 3;
    TurnResult r = s.Turn({R(0, 99), C(0, 14)});
    EXPECT_EQ(r.skill, 370);
    EXPECT_EQ(r.target, 0);
    EXPECT_EQ(s.enemy.spd, 280);
}

// ---- The trio's lowered modifiers, counted over the slots that hold an enemy ----

TEST(EnemyVocabulary, LoweredModifiersOfTheTrioAreCountedWhereAnEnemyStands) {
    struct Case {
        int lowered[4];  // lowered entries among atk..eva in slots 0..3
        int present;     // mask of the slots that hold an enemy (slot 0 is itself)
        int count;
        int skill;
    };
    const Case cases[] = {
        {{2, 2, 2, 0}, 0b0111, 6, 309},
        {{2, 2, 1, 6}, 0b1111, 5, 308},  // slot 3 does not count
        {{2, 2, 6, 0}, 0b0011, 4, 308},  // nor an empty slot 2
        {{6, 0, 0, 0}, 0b0001, 6, 309},
    };
    for (const Case& c : cases) {
        Stage s(200);
        for (int slot = 1; slot < 4; ++slot) {
            if ((c.present & (1 << slot)) != 0) s.Put(slot, 1000);
        }
        for (int slot = 0; slot < 4; ++slot) {
            for (int b = 0; b < c.lowered[slot]; ++b) s.rig.battle.enemyBuff[slot][b] = -1;
            s.rig.battle.enemyBuff[slot][BuffIndex::heat] = -30;  // an element modifier never counts
        }
        const TurnResult r = s.Turn({R(0, 99)});
        EXPECT_EQ(s.enemy.work[3], c.count);
        EXPECT_EQ(r.skill, c.skill);
    }
}

// ---- An enrage at the start of the turn, and one on every pass ----

TEST(EnemyVocabulary, AnEnrageAtTheStartOfEveryTurnBelowItsBound) {
    Stage s(267);
    s.enemy.hp = 2999999;
    for (int turn = 1; turn <= 10; ++turn) {
        const TurnResult r = s.Turn({R(30, 49)});
        EXPECT_EQ(r.skill, turn % 5 == 0 ? 367 : 333) << turn;
    }
    EXPECT_EQ(s.enemy.atk, 46200);
    EXPECT_EQ(s.enemy.spd, 640);
    s.enemy.hp = 3000000;
    s.Turn({R(30, 49)});
    EXPECT_EQ(s.enemy.atk, 46200);
    EXPECT_EQ(s.enemy.spd, 640);
    // A pass that finds an empty slot counts: the repeated pass is the fifth.
    Stage t(267);
    t.rig.SetFront(X, 1, 2, 3);
    t.enemy.work[3] = 3;
    const TurnResult r = t.Turn({R(0, 14), T(0, 49), R(0, 99)});
    EXPECT_EQ(r.skill, 367);
    EXPECT_EQ(t.enemy.work[3], 5);
}

TEST(EnemyVocabulary, AnEnrageOnEveryPassCountsTheRepeatedPassesToo) {
    Stage s(178);
    s.rig.SetFront(X, X, X, 3);
    s.enemy.hp = 300000;
    const TurnResult r = s.Turn({R(0, 24), T(0, 96), R(25, 49), T(0, 96), R(50, 74)});
    EXPECT_EQ(r.skill, 368);
    EXPECT_EQ(r.target, 3);
    EXPECT_EQ(s.enemy.spd, 220 + 3 * 12);
    s.enemy.hp = 320000;  // at its bound: no raise
    s.Turn({R(75, 99)});
    EXPECT_EQ(s.enemy.spd, 256);
}

// ---- Phases by HP share: two chains chosen by maxHp / 10 x 6, shared by a re-fight and its twin ----

TEST(EnemyVocabulary, PhasesByHpShareChooseTheirOwnRules) {
    struct Case {
        int id;
        int hp;
        int atkBuff;
        std::vector<Draw> draws;
        int skill;
        int target;
    };
    const Case cases[] = {
        {184, 600000, 0, {R(15, 54)}, 108, U},  // 1,000,000 / 10 x 6
        {184, 599999, 25, {R(15, 54), T(50, 84)}, 107, 1},
        {184, 599999, 24, {R(75, 99)}, 109, 0},  // the phase's first rule
        {184, 599999, 25, {R(75, 99)}, 108, U},
        {285, 3600000, 0, {R(55, 99)}, 107, 0},
        {285, 3599999, 25, {R(55, 74), T(0, 49)}, 107, 0},
    };
    for (const Case& c : cases) {
        Stage s(c.id);
        s.enemy.hp = c.hp;
        s.rig.battle.enemyBuff[0][BuffIndex::atk] = c.atkBuff;
        const TurnResult r = s.Turn(c.draws);
        EXPECT_EQ(r.skill, c.skill) << c.id << " at " << c.hp;
        EXPECT_EQ(r.target, c.target) << c.id << " at " << c.hp;
        EXPECT_EQ(r.drawMax.size(), c.draws.size());
    }
}

// A phase whose rules all fall hands the pass on to the next rule.
TEST(EnemyVocabulary, APhaseThatTakesNothingFallsToTheNextRule) {
    static constexpr Band kFalls[] = {{.skill = 364, .aim = Aim::pick, .onEmpty = OnEmpty::fall}};
    static constexpr Rule kPhase[] = {{.when = {WorkIs(3, 9)}, .band = {.skill = 1}}, {.bands = kFalls}};
    static constexpr Rule kRules[] = {{.rules = kPhase}, {.band = {.skill = 104, .aim = Aim::pick}}};
    static constexpr Chain kChain = {.steps = kActionRoll, .rules = kRules};
    static constexpr EnemyRow kRow = {
        .id = 193, .name = "Fixture", .image = "img/none.png", .chain = &kChain};
    Stage s(kRow);
    s.rig.SetFront(X, 1, 2, 3);
    const TurnResult r = s.Turn({R(0, 99), T(0, 49), T(50, 84)});
    EXPECT_EQ(r.skill, 104);
    EXPECT_EQ(r.target, 1);
}

// ---- Twins: one chain written once, instances with their own numbers ----

TEST(EnemyVocabulary, TwinsShareAChainWithTheirOwnNumbers) {
    struct Case {
        int id;
        int hp;
        int spd;
        int atk;
    };
    const Case cases[] = {
        {193, 400000, 320, 18800},
        {193, 399999, 400, 51200},
        {294, 9000000, 800, 82200},
        {294, 8999999, 1000, 200000},
    };
    for (const Case& c : cases) {
        Stage s(c.id);
        s.enemy.hp = c.hp;
        const TurnResult r = s.Turn({R(60, 99)});
        EXPECT_EQ(r.skill, c.spd == Stage(c.id).enemy.spd ? 174 : 176) << c.id;
        EXPECT_EQ(s.enemy.spd, c.spd) << c.id;
        EXPECT_EQ(s.enemy.atk, c.atk) << c.id;
    }
    // An empty slot for the plain attack falls to skill 364 with a new pick in the same pass.
    Stage s(193);
    s.rig.SetFront(X, 1, 2, 3);
    const TurnResult r = s.Turn({R(0, 19), T(0, 49), T(50, 84)});
    EXPECT_EQ(r.skill, 364);
    EXPECT_EQ(r.target, 1);
}

// ---- The form table of the multi-form boss and its re-fight ----
using BossForm::kForms174;
using BossForm::kForms208;

TEST(EnemyVocabulary, TheFormTableIsSetUpByTheRow) {
    struct Case {
        int id;
        int kept[6];
    };
    const Case cases[] = {
        {174, {1260000, 1280000, 1280000, 1240000, 1220000, 1240000}},
        {208, {1520000, 1520000, 1520000, 1520000, 1520000, 1520000}},
    };
    for (const Case& c : cases) {
        Stage s(c.id);
        EXPECT_EQ(s.enemy.work[BossForm::kCurrentIndex], BossForm::opening);
        EXPECT_EQ(s.enemy.work[BossForm::kTurnsIndex], 0);
        for (int form = BossForm::heat; form <= BossForm::spirit; ++form) {
            EXPECT_EQ(s.enemy.work[BossForm::AvailableIndex(form)], 1) << form;
            EXPECT_EQ(s.enemy.work[BossForm::KeptHpIndex(form)], c.kept[form - 1]) << form;
        }
        EXPECT_EQ(s.enemy.work[17], 0);  // nothing past the table
    }
}

TEST(EnemyVocabulary, TheFormTableDecidesTheTurn) {
    constexpr int heat = BossForm::heat;
    constexpr int final = BossForm::final;
    struct Case {
        int form;
        int turnsBefore;
        int hp;
        std::vector<Draw> draws;
        int skill;
        int target;
        int turnsAfter;
    };
    const Case cases[] = {
        {0, 0, 1000000, {R(80, 99)}, 393, 0, 1},     // the opening table until its HP is below the bound
        {0, 3, 999999, {R(80, 99)}, 390, 0, 0},      // then a shift, aimed at itself
        {heat, 3, 1100000, {R(0, 99)}, 144, 0, 4},   // the signature skill every fourth turn
        {heat, 4, 1100000, {R(15, 29)}, 393, 0, 5},  // no chance drawn before the sixth turn
        {heat, 5, 1100000, {R(15, 29), C(0, 49)}, 390, 0, 0},
        {heat, 5, 1100000, {R(15, 29), C(50, 99)}, 393, 0, 6},
        {heat, 9, 999999, {R(15, 29)}, 391, 0, 0},  // a break below the bound
        {final, 3, 150000, {R(0, 99)}, 397, 0, 4},
        {final, 4, 150000, {R(50, 99)}, 393, 0, 5},
    };
    for (const Case& c : cases) {
        Stage s(174);
        s.enemy.work[BossForm::kCurrentIndex] = c.form;
        s.enemy.work[BossForm::kTurnsIndex] = c.turnsBefore;
        s.enemy.hp = c.hp;
        const TurnResult r = s.Turn(c.draws);
        EXPECT_EQ(r.skill, c.skill) << c.form << "/" << c.turnsBefore;
        EXPECT_EQ(r.target, c.target) << c.form << "/" << c.turnsBefore;
        EXPECT_EQ(r.drawMax.size(), c.draws.size()) << c.form << "/" << c.turnsBefore;
        EXPECT_EQ(s.enemy.work[BossForm::kTurnsIndex], c.turnsAfter) << c.form << "/" << c.turnsBefore;
    }
}

TEST(EnemyVocabulary, RestingFormsRegainHpUpToTheirStart) {
    Stage s(174);
    int32_t* w = s.enemy.work;
    w[BossForm::kCurrentIndex] = BossForm::heat;
    w[BossForm::KeptHpIndex(BossForm::heat)] = 5;  // the current form's entry rests untouched
    w[BossForm::KeptHpIndex(BossForm::cold)] = 1270000;
    w[BossForm::KeptHpIndex(BossForm::wind)] = 100;
    w[BossForm::AvailableIndex(BossForm::wind)] = 0;  // broken: no more HP
    s.enemy.hp = 1100000;
    s.Turn({R(15, 29)});
    EXPECT_EQ(w[BossForm::KeptHpIndex(BossForm::cold)], 1276000);
    EXPECT_EQ(w[BossForm::KeptHpIndex(BossForm::heat)], 5);
    EXPECT_EQ(w[BossForm::KeptHpIndex(BossForm::wind)], 100);
    EXPECT_EQ(w[BossForm::KeptHpIndex(BossForm::spirit)], 1240000);  // at its start already
    // A repeated pass regenerates again, and the start caps it.
    s.rig.SetFront(X, 1, 2, 3);
    s.Turn({R(0, 14), T(0, 49), R(15, 29)});
    EXPECT_EQ(w[BossForm::KeptHpIndex(BossForm::cold)], 1280000);
    // In the opening form nothing rests.
    w[BossForm::kCurrentIndex] = BossForm::opening;
    w[BossForm::KeptHpIndex(BossForm::cold)] = 1000;
    s.enemy.hp = 1360000;
    s.Turn({R(80, 99)});
    EXPECT_EQ(w[BossForm::KeptHpIndex(BossForm::cold)], 1000);
}

TEST(EnemyVocabulary, FinalFormStatsAreWrittenAtEveryTurn) {
    Stage s(208);
    s.enemy.work[BossForm::kCurrentIndex] = BossForm::final;
    s.enemy.hp = 200000;
    s.enemy.def = 1;
    s.enemy.mnd = 2;
    s.enemy.spd = 3;
    s.Turn({R(50, 99)});
    EXPECT_EQ(s.enemy.def, 32000);
    EXPECT_EQ(s.enemy.mnd, 24000);
    EXPECT_EQ(s.enemy.spd, 500);
    // Not in the final form: its stats are its own.
    Stage t(208);
    t.Turn({R(80, 99)});
    EXPECT_EQ(t.enemy.def, 24000);
    EXPECT_EQ(t.enemy.spd, 400);
}

// ---- The stances that reset the statistics at every turn ----

TEST(EnemyVocabulary, StancesCountDownAtTheStartOfEachTurn) {
    Stage s(278);  // counter 0
    s.enemy.work[4] = 0;
    s.enemy.work[5] = 0;
    s.enemy.hp = s.enemy.maxHp / 100 * 25 - 1;  // the lowest stage: tables by the turn counter
    s.enemy.work[3] = 1;                        // so the next turn is t = 2, the third table
    TurnResult r = s.Turn({R(60, 69)});
    EXPECT_EQ(r.skill, 448);
    const int resist[] = {500, 400, 300, 200, 100, 100};
    for (int k = 0; k < 6; ++k) {
        r = s.Turn({R(0, 9)});
        EXPECT_EQ(s.enemy.elementResist[0], resist[k]) << k;
        EXPECT_EQ(s.enemy.elementResist[5], resist[k]) << k;
    }
    s.enemy.work[3] = 1;
    r = s.Turn({R(80, 89)});
    EXPECT_EQ(r.skill, 450);
    for (int k = 1; k <= 5; ++k) {
        s.enemy.def = 7;  // any change lasts only until its next turn
        s.Turn({R(0, 9)});
        EXPECT_EQ(s.enemy.def, k <= 4 ? 1000000000 : 200000) << k;
        EXPECT_EQ(s.enemy.mnd, k <= 4 ? 1000000000 : 200000) << k;
    }
}

TEST(EnemyVocabulary, HealsAreTriedOncePerTurnAndTablesFollowTheHpStage) {
    struct Case {
        int hpShare;  // hp = maxHp / 100 * share + offset
        int offset;
        int turn;  // t of the turn played
        std::vector<Draw> draws;
        int skill;
    };
    const Case cases[] = {
        {75, 0, 1, {R(0, 9)}, 427},                        // at 75 % no heal is rolled
        {70, 0, 1, {C(10, 99), R(0, 9)}, 427},             // at 70 % the first table
        {70, -1, 1, {C(10, 99), R(0, 9), T(0, 49)}, 435},  // one below: odd turns take the second
        {70, -1, 2, {C(10, 99), R(0, 9)}, 427},
        {70, -1, 3, {C(0, 9)}, 451},  // the heal takes the turn
        {25, -1, 3, {C(10, 99), C(10, 99), R(0, 9)}, 427},
        {25, -1, 4, {C(10, 99), C(10, 99), R(0, 9), T(0, 49)}, 435},
        {25, -1, 5, {C(10, 99), C(0, 9)}, 452},
    };
    for (const Case& c : cases) {
        Stage s(278);
        s.enemy.hp = s.enemy.maxHp / 100 * c.hpShare + c.offset;
        s.enemy.work[3] = c.turn - 1;
        const TurnResult r = s.Turn(c.draws);
        EXPECT_EQ(r.skill, c.skill) << c.hpShare << "/" << c.turn;
        EXPECT_EQ(r.drawMax.size(), c.draws.size()) << c.hpShare << "/" << c.turn;
    }
}

// ---- The action roll in a condition, a partner's HP, and an enemy's own routine ----

TEST(EnemyVocabulary, ARuleCanReadTheActionRollOfItsPass) {
    struct Case {
        int hp;
        int passesBefore;
        std::vector<Draw> draws;
        int skill;
    };
    const Case cases[] = {
        {6999999, 0, {R(15, 15)}, 123},            // pass 1, roll 15
        {6999999, 1, {R(15, 15)}, 123},            // pass 2
        {6999999, 2, {R(15, 15), T(0, 49)}, 351},  // pass 3
        {6999999, 0, {R(16, 19), T(0, 49)}, 351},
        {7000000, 0, {R(15, 15), T(0, 49)}, 351},
        {1, 3, {R(0, 99)}, 421},  // every fourth pass whatever its HP
    };
    for (const Case& c : cases) {
        Stage s(272);
        s.enemy.hp = c.hp;
        s.enemy.work[3] = c.passesBefore;
        const TurnResult r = s.Turn(c.draws);
        EXPECT_EQ(r.skill, c.skill) << c.passesBefore;
    }
    Stage s(272);
    s.enemy.hp = 1;
    s.Turn({R(0, 15)});
    EXPECT_EQ(s.Turn({R(0, 99)}).skill, 423);  // announced by the guard
}

// The pair of the second image set (the first in slot 0, its partner in slot 1) and the pair's
// re-fight, which enrages once and then rewrites its HP by its own routine.
TEST(EnemyVocabulary, APartnersHpAndItsOwnRoutineShapeTheTurn) {
    struct Case {
        int partnerHp;  // 0: slot 1 empty
        int hp;
        int wantHp;
        int wantSpd;
    };
    const Case cases[] = {
        {20000, 499999, 1, 432},  // below its bound while the partner is strong: down to 1 HP
        {10000, 499999, 499999, 432},
        {20000, 500000, 500000, 432},
        {0, 499999, 499999, 640},  // alone: enraged at once
    };
    for (const Case& c : cases) {
        Stage s(211);
        if (c.partnerHp > 0) s.Put(1, c.partnerHp);
        s.enemy.hp = c.hp;
        const TurnResult r = s.Turn({R(0, 9)});
        EXPECT_EQ(s.enemy.hp, c.wantHp) << c.partnerHp;
        EXPECT_EQ(s.enemy.spd, c.wantSpd) << c.partnerHp;
        EXPECT_EQ(r.skill, c.partnerHp > 0 ? 354 : 372);
    }
    // The re-fight enrages once and rewrites its HP on that pass only.
    const int hpCases[][2] = {{120000000, 50000000}, {60000000, 10000000}, {1, 10000000}};
    for (const auto& hc : hpCases) {
        Stage s(276);
        s.enemy.hp = hc[0];
        s.Turn({R(0, 99)});
        EXPECT_EQ(s.enemy.hp, hc[1]) << hc[0];
        EXPECT_EQ(s.enemy.atk, 94000);
        s.enemy.hp = 3;
        s.Turn({R(0, 99)});
        EXPECT_EQ(s.enemy.hp, 3) << "later passes leave it alone";
    }
}

// ---- Work presets of the constructor, and an own routine for what only one enemy does ----
// Two element cursors one apart, moved on at every turn; every resistance 500 but the two elements'.
TEST(EnemyVocabulary, WorkPresetsAndOwnRoutinesRunWhereTheChainSays) {
    Stage s(275);
    EXPECT_EQ(s.enemy.work[4], 1);
    EXPECT_EQ(s.enemy.work[5], 2);
    const TurnResult r = s.Turn({T(50, 84)});
    EXPECT_EQ(r.skill, 114);
    EXPECT_EQ(r.target, 1);
    const int resist[6] = {500, 100, 100, 500, 500, 500};  // cold and wind take normal damage
    for (int k = 0; k < 6; ++k) EXPECT_EQ(s.enemy.elementResist[k], resist[k]) << k;
    for (int turn = 2; turn <= 6; ++turn) s.Turn({T(0, 49)});
    EXPECT_EQ(s.enemy.work[4], 1);  // wrapped after the spirit element
    EXPECT_EQ(s.enemy.work[5], 2);
    EXPECT_EQ(s.enemy.elementResist[5], 500);
}

}  // namespace
