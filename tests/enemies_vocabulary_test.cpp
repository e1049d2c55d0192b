// The turn-logic vocabulary the enemies below the twentieth fathom stand on, each piece shown on an
// enemy made of one of their real rows (and, where twins share a chain, on both twins): turn steps
// (regeneration with a cap, an enrage, resets), guarded pass steps, phases by HP share, the form
// table, writes to other enemies and to an enemy slot's rows, statistics from the game's progress,
// and the enemy's own routines called from its chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy_frame.h"
#include "dungeon/event_list.h"
#include "party/chara.h"
#include "support/enemy_turns.h"

namespace {

constexpr int X = kNone;
constexpr int U = kUntouchedTarget;

// A row enemy standing in an enemy slot of a battle; other slots may hold plain enemies.
class Stage {
  public:
    explicit Stage(const EnemyRow& row, int slot = 0) : enemy(row, &rig.battle), slot(slot) {
        rig.battle.enemy[slot] = &enemy;
    }
    ~Stage() {
        for (CEnemy*& e : rig.battle.enemy) e = nullptr;
    }
    CEnemy& Put(int s, int hp, int maxHp = 0) {
        others[s].hp = hp;
        others[s].maxHp = maxHp > 0 ? maxHp : hp;
        rig.battle.enemy[s] = &others[s];
        return others[s];
    }
    void Clear(int s) { rig.battle.enemy[s] = nullptr; }
    TurnResult Turn(std::vector<Draw> draws) { return PlayTurn(rig, enemy, draws, slot); }

    ContentRig rig;
    CRowEnemy enemy;
    CEnemy others[4];
    int slot;
};

// ---- Regeneration at the start of the turn, capped; a second stage that clears slot 0's rows ----
// The re-fight of the furnace and its floor-30 twin share one chain: R regeneration, T the bound of
// the second stage, HS its HP, S its speed.
constexpr Step kSteps204[] = {Roll(), AddWork(3)};
template <int R>
constexpr Step kTurn204[] = {Regenerate(R)};
template <int HS, int S>
constexpr Effect kSecondStage204[] = {
    SetStat(&CEnemy::hp, HS),
    SetAilmentResist(kAilmentParalysis, 50),
    SetStat(&CEnemy::debuffResist, 50),
    SetBuffs(0, BuffIndex::atk, BuffIndex::eva, 0),
    SetAilments(0, kAilmentPoison, kAilmentStatLowering, 0),
    SetStat(&CEnemy::spd, S),
};
constexpr Band kBands204[] = {
    {.below = 20, .skill = 340, .aim = Aim::pick},  {.below = 40, .skill = 341, .aim = Aim::front},
    {.below = 60, .skill = 342, .aim = Aim::front}, {.below = 70, .skill = 132, .aim = Aim::front},
    {.below = 90, .skill = 128, .aim = Aim::pick},  {.below = 100, .skill = 129, .aim = Aim::front},
};
template <int T, int HS, int S>
constexpr Rule kRules204[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 344, .aim = Aim::front}},
    {.when = {HpBelow(T), WorkIs(4, 0)},
     .band = {.skill = 345, .aim = Aim::front, .after = {SetWork(4, 1), Also(kSecondStage204<HS, S>)}}},
    {.when = {WorkIs(4, 1)}, .band = {.skill = 343, .aim = Aim::front, .after = {AddStat(&CEnemy::spd, 24)}}},
    {.bands = kBands204},
};
template <int R, int T, int HS, int S>
constexpr Chain kChain204 = {.turnSteps = kTurn204<R>, .steps = kSteps204, .rules = kRules204<T, HS, S>};

// clang-format off
constexpr EnemyRow kRow204 = {.id = 204, .name = "Fixture 204", .image = "img/none.png",
     .level = 178, .maxHp = 1280000, .maxMp = 100, .atk = 16800, .def = 16000, .mag = 16800, .mnd = 10000,
     .spd = 400, .eva = 20, .heat = 500, .cold = 50, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100,
     .poison = 50, .paralysis = 24, .death = 50, .exp = 240000, .skillPoints = 128000, .dropItem = 40,
     .chain = &kChain204<55000, 500000, 240000, 240>};
constexpr EnemyRow kRow305 = {.id = 305, .name = "Fixture 305", .image = "img/none.png",
     .level = 400, .maxHp = 109600000, .maxMp = 100, .atk = 88000, .def = 140000, .mag = 88000,
     .mnd = 140000, .spd = 840, .eva = 20, .heat = 500, .cold = 50, .wind = 100, .nature = 100,
     .mystic = 100, .spirit = 100, .poison = 50, .paralysis = 20, .death = 50, .exp = 840000,
     .skillPoints = 120000, .dropItem = 136, .dropRate = 50,
     .chain = &kChain204<800000, 100000000, 2400000, 1100>};
// clang-format on

TEST(EnemyVocabulary, RegenerationIsCappedAndComesOncePerTurn) {
    struct Case {
        const EnemyRow* row;
        int hp;
        int turnsBefore;  // work[3] before the turn
        std::vector<Draw> draws;
        int skill;
        int wantHp;
    };
    // A pick on the empty slot 0 makes a second pass; the regeneration is not repeated.
    const std::vector<Draw> twoPasses = {R(0, 19), T(0, 49), R(20, 39)};
    const Case cases[] = {
        {&kRow204, 1280000, 0, {R(0, 99)}, 344, 1280000},  // at full HP it stays at its maximum
        {&kRow204, 1279999, 1, twoPasses, 341, 1280000},
        {&kRow204, 1000000, 1, twoPasses, 341, 1055000},
        {&kRow305, 101000000, 1, twoPasses, 341, 101800000},
    };
    for (const Case& c : cases) {
        Stage s(*c.row);
        s.rig.SetFront(X, 1, 2, 3);
        s.enemy.hp = c.hp;
        s.enemy.work[3] = c.turnsBefore;
        const TurnResult r = s.Turn(c.draws);
        EXPECT_EQ(s.enemy.hp, c.wantHp) << c.row->id;
        EXPECT_EQ(r.skill, c.skill) << c.row->id;
        EXPECT_EQ(r.target, 1) << c.row->id;
        EXPECT_EQ(r.drawMax.size(), c.draws.size()) << c.row->id;
    }
}

TEST(EnemyVocabulary, SecondStageRewritesItselfAndClearsTheRowsOfSlotZero) {
    struct Case {
        const EnemyRow* row;
        int hpBefore;  // after its regeneration the turn still finds it below its bound
        int stageHp;
        int stageSpd;
    };
    const Case cases[] = {
        {&kRow204, 400000 - 55000, 240000, 240},  // falls to its stage HP
        {&kRow204, 100000 - 55000, 240000, 240},  // or rises to it
        {&kRow305, 99999999 - 800000, 2400000, 1100},
    };
    for (const Case& c : cases) {
        Stage s(*c.row);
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
template <int F>
void HoldHpFloor(CEnemy& e) {
    e.hp = std::max(e.hp, (e.work[4] + 1) * F);
}
constexpr Effect kPhase4Of179[] = {
    SetStat(&CEnemy::spd, 350),
    SetStat(&CEnemy::def, 20000),
    SetStat(&CEnemy::mnd, 20000),
    SetAilmentResist(kAilmentPoison, 50),
    SetAilmentResist(kAilmentParalysis, 50),
    SetStat(&CEnemy::deathResist, 50),
    SetStat(&CEnemy::debuffResist, 50),
};
constexpr Step kSteps179[] = {Roll(), CountEnemies(4, 0b1110),
                              When({WorkIs(3, 3)}, {Call(HoldHpFloor<500000>)})};
constexpr Rule kRules179[] = {
    {.when = {WorkIs(3, 0), HpBelow(103000000)},
     .band = {.skill = 404, .aim = Aim::self, .after = {SetWork(3, 1), SetStat(&CEnemy::spd, 200)}}},
    {.when = {WorkIs(3, 1), HpBelow(102500000)},
     .band = {.skill = 405, .aim = Aim::self, .after = {SetWork(3, 2), RestoreEnemyHp(1)}}},
    {.when = {WorkIs(3, 1), EnemyHpBelow(1, 100000000)},
     .band = {.skill = 405, .aim = Aim::self, .after = {SetWork(3, 2), RestoreEnemyHp(1)}}},
    {.when = {WorkIs(3, 2), HpBelow(102000000)},
     .band = {.skill = 406,
              .aim = Aim::self,
              .after = {SetWork(3, 3), SetEnemyHp(1, 600000), SetEnemyHp(2, 500000),
                        SetStat(&CEnemy::hp, 2000000)}}},
    {.when = {WorkIs(3, 3), WorkIs(4, 0)},
     .band = {.skill = 401, .aim = Aim::self, .after = {SetWork(3, 4), Also(kPhase4Of179)}}},
    {.when = {WorkIs(3, 0)}, .band = {.skill = 403, .aim = Aim::front}},
    {.band = {.skill = 402, .aim = Aim::pick}},  // the phase tables, cut to one band here
};
constexpr Chain kChain179 = {.steps = kSteps179, .rules = kRules179};
// clang-format off
constexpr EnemyRow kRow179 = {.id = 179, .name = "Fixture 179", .image = "img/none.png",
     .level = 150, .maxHp = 103500000, .maxMp = 100, .atk = 6800, .def = 10000, .mag = 6800, .mnd = 10000,
     .spd = 100, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100,
     .poison = 6, .paralysis = 28, .death = 50, .debuff = 28, .exp = 160000, .skillPoints = 128000,
     .dropItem = 255, .chain = &kChain179};
// clang-format on

TEST(EnemyVocabulary, PhasesWriteTheHpOfOtherSlotsAndSkipEmptyOnes) {
    Stage s(kRow179);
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
    r = s.Turn({R(0, 99), T(0, 49)});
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

constexpr Step kSteps180[] = {
    Roll(),
    CopyWork(5, 0, 3),
    When({WorkIs(5, 3)}, {AddWork(3)}),
    CountEnemies(4, 0b1110),
    When({WorkIs(5, 3), WorkIs(4, 2)}, {SetStat(&CEnemy::spd, 240)}),
    When({WorkIs(5, 3), WorkIs(4, 1)}, {SetStat(&CEnemy::spd, 280)}),
};
constexpr Rule kRules180[] = {
    {.when = {WorkModIs(3, 15, 14)}, .band = {.skill = 370, .aim = Aim::first}},
    {.when = {WorkIs(4, 1), Chance(15)}, .band = {.skill = 370, .aim = Aim::first}},
    {.band = {.skill = 356, .aim = Aim::front}},  // its action-roll table, cut to one band here
};
constexpr Chain kChain180 = {.steps = kSteps180, .rules = kRules180};
// clang-format off
constexpr EnemyRow kRow180 = {.id = 180, .name = "Fixture 180", .image = "img/none.png",
     .level = 120, .maxHp = 100600000, .maxMp = 100, .atk = 6800, .def = 16000, .mnd = 6000, .spd = 180,
     .heat = 100, .cold = 100, .wind = 65, .nature = 100, .mystic = 100, .spirit = 100, .poison = 8,
     .paralysis = 16, .death = 50, .debuff = 50, .dropItem = 255, .chain = &kChain180};
// clang-format on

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
        Stage s(kRow180, 1);
        if (c.summonerPhase >= 0) s.Put(0, 1000).work[3] = c.summonerPhase;
        if (c.attendants >= 2) s.Put(2, 1000);
        if (c.attendants >= 3) s.Put(3, 1000);
        s.enemy.work[5] = c.phaseBefore;
        const TurnResult r = s.Turn({R(0, 99)});
        EXPECT_EQ(r.skill, 356);
        EXPECT_EQ(s.enemy.work[5], c.wantPhase);
        EXPECT_EQ(s.enemy.work[3], c.wantCount);
        EXPECT_EQ(s.enemy.work[4], c.attendants);
        EXPECT_EQ(s.enemy.spd, c.wantSpd);
    }
    // The last one left, in phase 3: its last-one speed and a chance of 370 on every pass.
    Stage s(kRow180, 1);
    s.Put(0, 1000).work[3] = 3;
    TurnResult r = s.Turn({R(0, 99), C(0, 14)});
    EXPECT_EQ(r.skill, 370);
    EXPECT_EQ(r.target, 0);
    EXPECT_EQ(s.enemy.spd, 280);
}

// ---- The trio's lowered modifiers, counted over the slots that hold an enemy ----
constexpr Step kSteps200[] = {Roll(), CountLoweredBuffs(3, 0b0111)};
constexpr Rule kRules200[] = {
    {.when = {WorkAtLeast(3, 6)}, .band = {.skill = 309, .aim = Aim::front}},
    {.band = {.skill = 308, .aim = Aim::front}},
};
constexpr Chain kChain200 = {.steps = kSteps200, .rules = kRules200};
// clang-format off
constexpr EnemyRow kRow200 = {.id = 200, .name = "Fixture 200", .image = "img/none.png",
     .level = 174, .maxHp = 900000, .maxMp = 100, .atk = 680, .def = 10000, .mag = 12800, .mnd = 20000,
     .spd = 244, .heat = 140, .cold = 140, .wind = 70, .nature = 70, .mystic = 140, .spirit = 140,
     .paralysis = 24, .death = 50, .exp = 360000, .skillPoints = 240000, .dropItem = 255,
     .chain = &kChain200};
// clang-format on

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
        Stage s(kRow200);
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
constexpr Step kTurn267[] = {
    When({HpBelow(3000000)}, {AddStat(&CEnemy::atk, 2000), AddStat(&CEnemy::spd, 24)})};
constexpr Band kBands267[] = {
    {.below = 15, .skill = 111, .aim = Aim::pick},  {.below = 30, .skill = 127, .aim = Aim::pick},
    {.below = 50, .skill = 333, .aim = Aim::front}, {.below = 70, .skill = 303, .aim = Aim::front},
    {.below = 85, .skill = 301, .aim = Aim::front}, {.below = 100, .skill = 150, .aim = Aim::front},
};
constexpr Rule kRules267[] = {
    {.when = {WorkMultipleOf(3, 5)}, .band = {.skill = 367, .aim = Aim::front}},
    {.bands = kBands267},
};
constexpr Chain kChain267 = {.turnSteps = kTurn267, .steps = kSteps204, .rules = kRules267};
// clang-format off
constexpr EnemyRow kRow267 = {.id = 267, .name = "Fixture 267", .image = "img2/none.png",
     .level = 232, .maxHp = 6000000, .maxMp = 100, .atk = 26200, .def = 80000, .mag = 16200, .mnd = 32000,
     .spd = 400, .eva = 36, .heat = 100, .cold = 50, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .paralysis = 31, .death = 50, .debuff = 22, .exp = 540000, .skillPoints = 144000,
     .dropItem = 139, .dropRate = 256, .chain = &kChain267};
// clang-format on

constexpr Step kSteps178[] = {Roll(), When({HpBelow(320000)}, {AddStat(&CEnemy::spd, 12)})};
constexpr Band kHigh178[] = {
    {.below = 25, .skill = 0, .aim = Aim::pick},
    {.below = 50, .skill = 111, .aim = Aim::pick},
    {.below = 75, .skill = 364, .aim = Aim::pick},
    {.below = 100, .skill = 303, .aim = Aim::front},
};
constexpr Band kLow178[] = {
    {.below = 25, .skill = 302, .aim = Aim::pick},
    {.below = 50, .skill = 371, .aim = Aim::pick},
    {.below = 75, .skill = 368, .aim = Aim::front},
    {.below = 100, .skill = 369, .aim = Aim::front},
};
constexpr Rule kRules178[] = {
    {.when = {HpBelow(250000), Chance(33)}, .band = {.skill = 367, .aim = Aim::front}},
    {.when = {HpAtLeast(500000)}, .bands = kHigh178},
    {.bands = kLow178},
};
constexpr Chain kChain178 = {.steps = kSteps178, .rules = kRules178};
// clang-format off
constexpr EnemyRow kRow178 = {.id = 178, .name = "Fixture 178", .image = "img/none.png",
     .level = 105, .maxHp = 1000000, .maxMp = 100, .atk = 6500, .def = 10000, .mnd = 5000, .spd = 220,
     .heat = 100, .cold = 60, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 20,
     .paralysis = 20, .death = 50, .debuff = 20, .exp = 50000, .skillPoints = 22400, .dropItem = 15,
     .dropRate = 1024, .chain = &kChain178};
// clang-format on

TEST(EnemyVocabulary, AnEnrageAtTheStartOfEveryTurnBelowItsBound) {
    Stage s(kRow267);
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
    Stage t(kRow267);
    t.rig.SetFront(X, 1, 2, 3);
    t.enemy.work[3] = 3;
    const TurnResult r = t.Turn({R(0, 14), T(0, 49), R(0, 99)});
    EXPECT_EQ(r.skill, 367);
    EXPECT_EQ(t.enemy.work[3], 5);
}

TEST(EnemyVocabulary, AnEnrageOnEveryPassCountsTheRepeatedPassesToo) {
    Stage s(kRow178);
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
constexpr Band kUpper184[] = {
    {.below = 15, .skill = 0, .aim = Aim::pick},
    {.below = 55, .skill = 108},
    {.below = 100, .skill = 107, .aim = Aim::first},
};
constexpr Band kLower184[] = {{.below = 75, .skill = 107, .aim = Aim::pick}, {.below = 100, .skill = 108}};
constexpr Rule kLowerPhase184[] = {
    {.when = {BuffBelow(0, BuffIndex::atk, 25)}, .band = {.skill = 109, .aim = Aim::ally, .slot = 0}},
    {.bands = kLower184},
};
constexpr Rule kRules184[] = {
    {.when = {HpAtLeastShare(6, 10)}, .bands = kUpper184},
    {.rules = kLowerPhase184},
};
constexpr Chain kChain184 = {.steps = kActionRoll, .rules = kRules184};
// clang-format off
constexpr EnemyRow kRow184 = {.id = 184, .name = "Fixture 184", .image = "img/none.png",
     .level = 152, .maxHp = 1000000, .mp = 1000, .maxMp = 1000, .atk = 8200, .def = 6000, .mag = 10,
     .mnd = 6000, .spd = 500, .eva = 168, .heat = 100, .cold = 60, .wind = 100, .nature = 100, .mystic = 150,
     .spirit = 150, .paralysis = 26, .death = 50, .debuff = 30, .exp = 142000, .skillPoints = 100000,
     .dropItem = 255, .chain = &kChain184};
constexpr EnemyRow kRow285 = {.id = 285, .name = "Fixture 285", .image = "img/none.png",
     .level = 400, .maxHp = 6000000, .mp = 1000, .maxMp = 1000, .atk = 71200, .def = 70000, .mag = 10,
     .mnd = 70000, .spd = 1544, .eva = 168, .heat = 100, .cold = 50, .wind = 100, .nature = 100,
     .mystic = 150, .spirit = 150, .paralysis = 32, .death = 50, .debuff = 30, .exp = 688000,
     .skillPoints = 120000, .dropItem = 114, .dropRate = 50, .chain = &kChain184};
// clang-format on

TEST(EnemyVocabulary, PhasesByHpShareChooseTheirOwnRules) {
    struct Case {
        const EnemyRow* row;
        int hp;
        int atkBuff;
        std::vector<Draw> draws;
        int skill;
        int target;
    };
    const Case cases[] = {
        {&kRow184, 600000, 0, {R(15, 54)}, 108, U},  // 1,000,000 / 10 x 6
        {&kRow184, 599999, 25, {R(15, 54), T(50, 84)}, 107, 1},
        {&kRow184, 599999, 24, {R(75, 99)}, 109, 0},  // the phase's first rule
        {&kRow184, 599999, 25, {R(75, 99)}, 108, U},
        {&kRow285, 3600000, 0, {R(55, 99)}, 107, 0},
        {&kRow285, 3599999, 25, {R(55, 74), T(0, 49)}, 107, 0},
    };
    for (const Case& c : cases) {
        Stage s(*c.row);
        s.enemy.hp = c.hp;
        s.rig.battle.enemyBuff[0][BuffIndex::atk] = c.atkBuff;
        const TurnResult r = s.Turn(c.draws);
        EXPECT_EQ(r.skill, c.skill) << c.row->id << " at " << c.hp;
        EXPECT_EQ(r.target, c.target) << c.row->id << " at " << c.hp;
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
// T the bound of its second stage, S and A the speed and attack it takes there on every pass.
constexpr Band kUpper193[] = {
    {.below = 20, .skill = 0, .aim = Aim::pick, .onEmpty = OnEmpty::fall},
    {.below = 40, .skill = 364, .aim = Aim::pick},
    {.below = 60, .skill = 175, .aim = Aim::pick},
    {.below = 100, .skill = 174, .aim = Aim::first},
};
constexpr Band kLower193[] = {
    {.below = 10, .skill = 174, .aim = Aim::pick},
    {.below = 20, .skill = 175, .aim = Aim::pick},
    {.below = 100, .skill = 176, .aim = Aim::first},
};
template <int T, int S, int A>
constexpr Rule kRules193[] = {
    {.when = {HpAtLeast(T)}, .bands = kUpper193},
    {.before = {SetStat(&CEnemy::spd, S), SetStat(&CEnemy::atk, A)}, .bands = kLower193},
};
template <int T, int S, int A>
constexpr Chain kChain193 = {.steps = kActionRoll, .rules = kRules193<T, S, A>};
// clang-format off
constexpr EnemyRow kRow193 = {.id = 193, .name = "Fixture 193", .image = "img/none.png",
     .level = 164, .maxHp = 1400000, .maxMp = 100, .atk = 18800, .def = 35000, .mag = 10, .mnd = 5000,
     .spd = 320, .heat = 120, .cold = 120, .wind = 120, .nature = 120, .mystic = 136, .spirit = 80,
     .paralysis = 24, .death = 50, .debuff = 50, .exp = 245000, .skillPoints = 88000, .dropItem = 255,
     .chain = &kChain193<400000, 400, 51200>};
// clang-format on
// clang-format off
constexpr EnemyRow kRow294 = {.id = 294, .name = "Fixture 294", .image = "img/none.png",
     .level = 400, .maxHp = 14400000, .maxMp = 100, .atk = 82200, .def = 210000, .mag = 100, .spd = 800,
     .heat = 120, .cold = 120, .wind = 120, .nature = 120, .mystic = 136, .spirit = 80, .paralysis = 30,
     .death = 50, .debuff = 50, .exp = 808000, .skillPoints = 184400, .dropItem = 102, .dropRate = 50,
     .chain = &kChain193<9000000, 1000, 200000>};
// clang-format on

TEST(EnemyVocabulary, TwinsShareAChainWithTheirOwnNumbers) {
    struct Case {
        const EnemyRow* row;
        int hp;
        int spd;
        int atk;
    };
    const Case cases[] = {
        {&kRow193, 400000, 320, 18800},
        {&kRow193, 399999, 400, 51200},
        {&kRow294, 9000000, 800, 82200},
        {&kRow294, 8999999, 1000, 200000},
    };
    for (const Case& c : cases) {
        Stage s(*c.row);
        s.enemy.hp = c.hp;
        const TurnResult r = s.Turn({R(60, 99)});
        EXPECT_EQ(r.skill, c.spd == c.row->spd ? 174 : 176) << c.row->id;
        EXPECT_EQ(s.enemy.spd, c.spd) << c.row->id;
        EXPECT_EQ(s.enemy.atk, c.atk) << c.row->id;
    }
    // An empty slot for the plain attack falls to skill 364 with a new pick in the same pass.
    Stage s(kRow193);
    s.rig.SetFront(X, 1, 2, 3);
    const TurnResult r = s.Turn({R(0, 19), T(0, 49), T(50, 84)});
    EXPECT_EQ(r.skill, 364);
    EXPECT_EQ(r.target, 1);
}

// ---- The form table of the multi-form boss and its re-fight ----
using BossForm::kForms174;
using BossForm::kForms208;
constexpr Step kTurn174[] = {AddWork(BossForm::kTurnsIndex)};
template <int Def, int Mnd, int Spd>
constexpr Step kTurnFinalStats[] = {
    AddWork(BossForm::kTurnsIndex),
    When({FormIs(BossForm::final)},
         {SetStat(&CEnemy::def, Def), SetStat(&CEnemy::mnd, Mnd), SetStat(&CEnemy::spd, Spd)}),
};
template <const BossForm::Table& Forms, int R>
constexpr Step kFormSteps[] = {Roll(), RegenerateForms(R, Forms)};
constexpr Band kOpening[] = {
    {.below = 20, .skill = 0, .aim = Aim::pick},     {.below = 40, .skill = 392, .aim = Aim::pick},
    {.below = 60, .skill = 364, .aim = Aim::pick},   {.below = 80, .skill = 333, .aim = Aim::front},
    {.below = 100, .skill = 393, .aim = Aim::front},
};
constexpr Band kHeat[] = {
    {.below = 15, .skill = 392, .aim = Aim::pick},
    {.below = 30, .skill = 393, .aim = Aim::front},
    {.below = 55, .skill = 172, .aim = Aim::pick},
    {.below = 80, .skill = 115, .aim = Aim::pick, .table = &kPickEven},
    {.below = 100, .skill = 140, .aim = Aim::front},
};
constexpr Band kFinal[] = {{.below = 50, .skill = 392, .aim = Aim::pick},
                           {.below = 100, .skill = 393, .aim = Aim::front}};
constexpr Band kShift = {.skill = 390, .aim = Aim::self, .after = {SetWork(BossForm::kTurnsIndex, 0)}};
template <int T>
constexpr Rule kFormRules[] = {
    {.when = {InElementForm(), HpBelow(T)},
     .band = {.skill = 391, .aim = Aim::self, .after = {SetWork(BossForm::kTurnsIndex, 0)}}},
    {.when = {InElementForm(), WorkAtLeast(BossForm::kTurnsIndex, 6), Chance(50)}, .band = kShift},
    {.when = {FormIs(BossForm::opening), HpBelow(T)}, .band = kShift},
    {.when = {FormIs(BossForm::opening)}, .bands = kOpening},
    {.when = {FormIs(BossForm::heat), WorkMultipleOf(BossForm::kTurnsIndex, 4)},
     .band = {.skill = 144, .aim = Aim::front}},
    {.when = {FormIs(BossForm::heat)}, .bands = kHeat},
    // (the other five element forms, each with its signature skill and its table, go here)
    {.when = {FormIs(BossForm::final), WorkMultipleOf(BossForm::kTurnsIndex, 4)},
     .band = {.skill = 397, .aim = Aim::self}},
    {.when = {FormIs(BossForm::final)}, .bands = kFinal},
};
constexpr Chain kChain174 = {
    .turnSteps = kTurn174, .steps = kFormSteps<kForms174, 6000>, .rules = kFormRules<1000000>};
constexpr Chain kChain208 = {.turnSteps = kTurnFinalStats<32000, 24000, 500>,
                             .steps = kFormSteps<kForms208, 20000>,
                             .rules = kFormRules<1000000>};
// clang-format off
constexpr EnemyRow kRow174 = {.id = 174, .name = "Fixture 174", .image = "img/none.png",
     .level = 100, .maxHp = 1360000, .maxMp = 100, .atk = 5200, .def = 7200, .mag = 5200, .mnd = 7200,
     .spd = 306, .eva = 80, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .poison = 50, .paralysis = 50, .death = 50, .debuff = 50, .exp = 156000,
     .skillPoints = 118800, .dropItem = 74, .dropRate = 1024, .forms = &kForms174, .chain = &kChain174};
constexpr EnemyRow kRow208 = {.id = 208, .name = "Fixture 208", .image = "img/none.png",
     .level = 186, .maxHp = 1660000, .maxMp = 100, .atk = 12400, .def = 24000, .mag = 14000, .mnd = 18000,
     .spd = 400, .eva = 80, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .poison = 50, .paralysis = 50, .death = 50, .debuff = 50, .exp = 488000,
     .skillPoints = 288000, .dropItem = 74, .forms = &kForms208, .chain = &kChain208};
// clang-format on

TEST(EnemyVocabulary, TheFormTableIsSetUpByTheRow) {
    struct Case {
        const EnemyRow* row;
        int kept[6];
    };
    const Case cases[] = {
        {&kRow174, {1260000, 1280000, 1280000, 1240000, 1220000, 1240000}},
        {&kRow208, {1520000, 1520000, 1520000, 1520000, 1520000, 1520000}},
    };
    for (const Case& c : cases) {
        Stage s(*c.row);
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
        Stage s(kRow174);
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
    Stage s(kRow174);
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
    Stage s(kRow208);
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
    Stage t(kRow208);
    t.Turn({R(80, 99)});
    EXPECT_EQ(t.enemy.def, 24000);
    EXPECT_EQ(t.enemy.spd, 400);
}

// ---- Statistics from the game's progress, and the stances that reset them at every turn ----
constexpr ProgressValue kDef278 = {.stat = &CEnemy::def, .base = 200000, .perStep = 1000, .growth = 0.02};
constexpr ProgressValue kMnd278 = {.stat = &CEnemy::mnd, .base = 200000, .perStep = 1000, .growth = 0.02};
constexpr ProgressValue kProgress278[] = {
    {.stat = &CEnemy::maxHp, .base = 100000000, .perStep = 7500000},
    {.stat = &CEnemy::atk, .base = 132000, .perStep = 3000, .growth = 0.03},
    kDef278,
    {.stat = &CEnemy::mag, .base = 188000, .perStep = 3500, .growth = 0.03},
    kMnd278,
    {.stat = &CEnemy::spd, .base = 880, .perStep = 16},
    {.stat = &CEnemy::dropRate, .base = 100, .perStep = 1},
    {.work = 4, .base = 5, .perStep = 1, .per = 3, .cap = 20},  // first-heal stock
    {.work = 5, .base = 1, .perStep = 1, .per = 50},            // second-heal stock
    {.work = 99, .perStep = 1},                                 // the counter, kept
};
constexpr WorkStart kStart278[] = {{6, 1}};  // resistance level 1
constexpr Step kTurn278[] = {
    AddWork(3),
    When({WorkAtLeast(6, 2)}, {AddWork(6, -1)}),
    SetElementResistsByWork(6, 100),
    When({WorkAtLeast(7, 1)}, {AddWork(7, -1)}),
    When({WorkIs(7, 0)}, {Derive(kDef278, 99), Derive(kMnd278, 99)}),
    When({WorkAtLeast(7, 1)}, {SetStat(&CEnemy::def, 1000000000), SetStat(&CEnemy::mnd, 1000000000)}),
};
constexpr Rule kHeals278[] = {
    {.when = {HpBelowShare(75, 100), WorkAtLeast(4, 1), Chance(10)},
     .band = {.skill = 451, .aim = Aim::self, .after = {AddWork(4, -1)}}},
    {.when = {HpBelowShare(25, 100), WorkAtLeast(5, 1), Chance(10)},
     .band = {.skill = 452, .aim = Aim::self, .after = {AddWork(5, -1)}}},
};
constexpr Band kFirst278[] = {
    {.below = 10, .skill = 427, .aim = Aim::front},
    {.below = 20, .skill = 433, .aim = Aim::pick},
    {.below = 30, .skill = 428, .aim = Aim::pick, .table = &kPickEven},
    {.below = 50, .skill = 429, .aim = Aim::front},
    {.below = 70, .skill = 430, .aim = Aim::front},
    {.below = 80, .skill = 431, .aim = Aim::self},
    {.below = 90, .skill = 432, .aim = Aim::front},
    {.below = 100, .skill = 434, .aim = Aim::front},
};
constexpr Band kSecond278[] = {
    {.below = 10, .skill = 435, .aim = Aim::pick},
    {.below = 20, .skill = 436, .aim = Aim::pick},
    {.below = 40, .skill = 437, .aim = Aim::pick, .table = &kPickEven},
    {.below = 50, .skill = 438, .aim = Aim::front},
    {.below = 60, .skill = 439, .aim = Aim::front},
    {.below = 70, .skill = 440, .aim = Aim::self},
    {.below = 80, .skill = 441, .aim = Aim::self, .after = {SetWork(6, 4)}},
    {.below = 90, .skill = 442, .aim = Aim::front},
    {.below = 100, .skill = 443, .aim = Aim::self},
};
constexpr Band kThird278[] = {
    {.below = 10, .skill = 444, .aim = Aim::front},
    {.below = 30, .skill = 445, .aim = Aim::front},
    {.below = 40, .skill = 446, .aim = Aim::front},
    {.below = 60, .skill = 447, .aim = Aim::front},
    {.below = 70, .skill = 448, .aim = Aim::self, .after = {SetWork(6, 6)}},
    {.below = 80, .skill = 449, .aim = Aim::self},
    {.below = 90, .skill = 450, .aim = Aim::self, .after = {SetWork(7, 5)}},
    {.below = 100, .skill = 453, .aim = Aim::front},
};
constexpr Rule kLowest278[] = {
    {.when = {WorkModIs(3, 3, 0)}, .bands = kFirst278},
    {.when = {WorkModIs(3, 3, 1)}, .bands = kSecond278},
    {.bands = kThird278},
};
constexpr Rule kMiddle278[] = {{.when = {WorkModIs(3, 2, 0)}, .bands = kFirst278}, {.bands = kSecond278}};
constexpr Rule kRules278[] = {
    {.when = {HpAtLeastShare(70, 100)}, .bands = kFirst278},
    {.when = {HpBelowShare(25, 100)}, .rules = kLowest278},
    {.rules = kMiddle278},
};
constexpr Chain kChain278 = {
    .turnSteps = kTurn278, .openers = kHeals278, .steps = kActionRoll, .rules = kRules278};
// clang-format off
constexpr EnemyRow kRow278 = {.id = 278, .name = "Fixture 278", .image = "img2/none.png",
     .level = 1000, .maxMp = 100, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .paralysis = 32, .death = 50, .debuff = 28, .exp = 6400000, .skillPoints = 1280000,
     .dropItem = 148, .startWork = kStart278,
     .progress = {.eventId = kCompletionCounter, .values = kProgress278}, .chain = &kChain278};
// clang-format on

TEST(EnemyVocabulary, StatisticsFromProgressKeepTheCounterToAByte) {
    struct Case {
        int state;  // the completion counter as the event list holds it
        int hp, atk, def, mag, spd, dropRate, firstHeals, secondHeals, counter;
    };
    const Case cases[] = {
        {0, 100000000, 132000, 200000, 188000, 880, 100, 5, 1, 0},
        {10, 175000000, 210600, 252000, 289900, 1040, 110, 8, 1, 10},
        {44, 430000000, 612480, 458720, 793440, 1584, 144, 19, 1, 44},
        {45, 437500000, 627449, 465500, 811924, 1600, 145, 20, 1, 45},
        {100, 850000000, 1728000, 900000, 2152000, 2480, 200, 20, 3, 100},
        {255, 2012500000, 7759049, 2775500, 9346324, 4960, 355, 20, 6, 255},
        {300, 2012500000, 7759049, 2775500, 9346324, 4960, 355, 20, 6, 255},  // damaged: kept to a byte
        {-4, 100000000, 132000, 200000, 188000, 880, 100, 5, 1, 0},
    };
    for (const Case& c : cases) {
        ContentRig rig;
        rig.events->eventState[kCompletionCounter] = c.state;
        const CRowEnemy e(kRow278, &rig.battle);
        EXPECT_EQ(e.maxHp, c.hp) << c.state;
        EXPECT_EQ(e.hp, c.hp) << c.state;
        EXPECT_EQ(e.atk, c.atk) << c.state;
        EXPECT_EQ(e.def, c.def) << c.state;
        EXPECT_EQ(e.mnd, c.def) << c.state;
        EXPECT_EQ(e.mag, c.mag) << c.state;
        EXPECT_EQ(e.spd, c.spd) << c.state;
        EXPECT_EQ(e.dropRate, c.dropRate) << c.state;
        EXPECT_EQ(e.work[4], c.firstHeals) << c.state;
        EXPECT_EQ(e.work[5], c.secondHeals) << c.state;
        EXPECT_EQ(e.work[6], 1) << c.state;
        EXPECT_EQ(e.work[99], c.counter) << c.state;
    }
    // Without an event list it fights as on the first time.
    const CRowEnemy bare(kRow278, nullptr);
    EXPECT_EQ(bare.maxHp, 100000000);
}

TEST(EnemyVocabulary, StancesCountDownAtTheStartOfEachTurn) {
    Stage s(kRow278);  // counter 0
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
        Stage s(kRow278);
        s.enemy.hp = s.enemy.maxHp / 100 * c.hpShare + c.offset;
        s.enemy.work[3] = c.turn - 1;
        const TurnResult r = s.Turn(c.draws);
        EXPECT_EQ(r.skill, c.skill) << c.hpShare << "/" << c.turn;
        EXPECT_EQ(r.drawMax.size(), c.draws.size()) << c.hpShare << "/" << c.turn;
    }
}

// ---- The action roll in a condition, a partner's HP, and an enemy's own routine ----
constexpr Band kBands272[] = {
    {.below = 20, .skill = 351, .aim = Aim::pick},  {.below = 35, .skill = 394, .aim = Aim::front},
    {.below = 50, .skill = 144, .aim = Aim::front}, {.below = 65, .skill = 374, .aim = Aim::front},
    {.below = 80, .skill = 372, .aim = Aim::front}, {.below = 100, .skill = 197, .aim = Aim::pick},
};
constexpr Band kGuard272 = {.skill = 123, .aim = Aim::self, .after = {SetWork(4, 1)}};
constexpr Rule kRules272[] = {
    {.when = {WorkMultipleOf(3, 4)}, .band = {.skill = 421, .aim = Aim::first}},
    {.when = {WorkIs(4, 1)}, .band = {.skill = 423, .aim = Aim::front, .after = {SetWork(4, 0)}}},
    {.when = {HpBelow(7000000), WorkModIs(3, 4, 1), RollBelow(16)}, .band = kGuard272},
    {.when = {HpBelow(7000000), WorkModIs(3, 4, 2), RollBelow(16)}, .band = kGuard272},
    {.bands = kBands272},
};
constexpr Chain kChain272 = {.steps = kSteps204, .rules = kRules272};
// clang-format off
constexpr EnemyRow kRow272 = {.id = 272, .name = "Fixture 272", .image = "img2/none.png",
     .level = 280, .maxHp = 14000000, .maxMp = 100, .atk = 20000, .def = 10000, .mag = 39200,
     .mnd = 66000, .spd = 420, .eva = 36, .heat = 100, .cold = 140, .wind = 100, .nature = 100,
     .mystic = 65, .spirit = 500, .paralysis = 50, .death = 50, .debuff = 50, .exp = 1120000,
     .skillPoints = 312400, .dropItem = 137, .dropRate = 256, .chain = &kChain272};
// clang-format on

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
        Stage s(kRow272);
        s.enemy.hp = c.hp;
        s.enemy.work[3] = c.passesBefore;
        const TurnResult r = s.Turn(c.draws);
        EXPECT_EQ(r.skill, c.skill) << c.passesBefore;
    }
    Stage s(kRow272);
    s.enemy.hp = 1;
    s.Turn({R(0, 15)});
    EXPECT_EQ(s.Turn({R(0, 99)}).skill, 423);  // announced by the guard
}

// The pair of the second image set (the first in slot 0, its partner in slot 1) and the pair's
// re-fight, which enrages once and then rewrites its HP by its own routine.
void RewriteHpAtTheEnrage(CEnemy& e) {
    e.hp = e.hp > 100000000 ? 2 * e.hp - 190000000 : 10000000;
}
template <int S, int A>
constexpr Effect kEnrage211[] = {SetWork(6, 1), SetStat(&CEnemy::spd, S), SetStat(&CEnemy::atk, A)};
template <int H, int L, int S, int A>
constexpr Step kSteps211[] = {
    Roll(),
    AddWork(3),
    CountEnemies(4, 0b0011),
    When({HpBelow(H)}, {AddWork(5)}),
    When({WorkIs(4, 2), HpBelow(H), EnemyHpAtLeast(1, 10001)}, {SetStat(&CEnemy::hp, 1)}),
    When({WorkIs(4, 1)}, {Also(kEnrage211<S, A>)}),
    When({WorkAtLeast(5, L)}, {Also(kEnrage211<S, A>)}),
};
template <int H, int L, int S, int A>
constexpr Step kSteps276[] = {
    Roll(),
    AddWork(3),
    CountEnemies(4, 0b0011),
    When({HpBelow(H)}, {AddWork(5)}),
    When({WorkIs(4, 2), HpBelow(H), EnemyHpAtLeast(1, 10001)}, {SetStat(&CEnemy::hp, 1)}),
    When({WorkIs(4, 1), WorkIs(6, 0)}, {Call(RewriteHpAtTheEnrage), Also(kEnrage211<S, A>)}),
    When({WorkAtLeast(5, L), WorkIs(6, 0)}, {Call(RewriteHpAtTheEnrage), Also(kEnrage211<S, A>)}),
};
constexpr Rule kRules211[] = {
    {.when = {WorkIs(6, 1), WorkMultipleOf(3, 7)}, .band = {.skill = 409, .aim = Aim::front}},
    {.when = {WorkIs(6, 1), WorkMultipleOf(3, 5)}, .band = {.skill = 319, .aim = Aim::front}},
    {.when = {WorkIs(6, 1)}, .band = {.skill = 372, .aim = Aim::front}},  // its enraged table, cut short
    {.when = {WorkMultipleOf(3, 7)}, .band = {.skill = 319, .aim = Aim::front}},
    {.band = {.skill = 354, .aim = Aim::front}},  // its calm table, cut short
};
constexpr Chain kChain211 = {.steps = kSteps211<500000, 4, 640, 15800>, .rules = kRules211};
constexpr Chain kChain276 = {.steps = kSteps276<100000000, 6, 1032, 94000>, .rules = kRules211};
// clang-format off
constexpr EnemyRow kRow211 = {.id = 211, .name = "Fixture 211", .image = "img2/none.png",
     .level = 168, .maxHp = 1500000, .maxMp = 100, .atk = 11800, .def = 1000000, .mag = 8000,
     .mnd = 12000, .spd = 432, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .paralysis = 28, .death = 50, .debuff = 28, .exp = 188800, .skillPoints = 148000,
     .dropItem = 66, .chain = &kChain211};
// clang-format on
// clang-format off
constexpr EnemyRow kRow276 = {.id = 276, .name = "Fixture 276", .image = "img2/none.png",
     .level = 600, .maxHp = 130000000, .maxMp = 100, .atk = 74000, .def = 1000000000, .mag = 50000,
     .mnd = 88000, .spd = 732, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .paralysis = 32, .death = 50, .debuff = 28, .exp = 3000000, .skillPoints = 800000,
     .dropItem = 144, .dropRate = 100, .chain = &kChain276};
// clang-format on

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
        Stage s(kRow211);
        if (c.partnerHp > 0) s.Put(1, c.partnerHp);
        s.enemy.hp = c.hp;
        const TurnResult r = s.Turn({R(0, 99)});
        EXPECT_EQ(s.enemy.hp, c.wantHp) << c.partnerHp;
        EXPECT_EQ(s.enemy.spd, c.wantSpd) << c.partnerHp;
        EXPECT_EQ(r.skill, c.partnerHp > 0 ? 354 : 372);
    }
    // The re-fight enrages once and rewrites its HP on that pass only.
    const int hpCases[][2] = {{120000000, 50000000}, {60000000, 10000000}, {1, 10000000}};
    for (const auto& hc : hpCases) {
        Stage s(kRow276);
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
void OpenTheCursorElements(CEnemy& e) {
    for (int cursor : {e.work[4], e.work[5]}) {
        if (cursor >= 1 && cursor <= 6) e.elementResist[cursor - 1] = 100;
    }
}
constexpr WorkStart kStart275[] = {{4, 1}, {5, 2}};
constexpr Step kTurn275[] = {
    AddWork(3),
    AddWork(4),
    When({WorkIs(4, 7)}, {SetWork(4, 1)}),
    AddWork(5),
    When({WorkIs(5, 7)}, {SetWork(5, 1)}),
    SetElementResists(500),
    Call(OpenTheCursorElements),
};
constexpr Rule kRules275[] = {{.band = {.skill = 114, .aim = Aim::pick}}};  // element 2 at full HP, cut short
constexpr Chain kChain275 = {.turnSteps = kTurn275, .rules = kRules275};
// clang-format off
constexpr EnemyRow kRow275 = {.id = 275, .name = "Fixture 275", .image = "img2/none.png",
     .level = 666, .maxHp = 64000000, .maxMp = 100, .atk = 99999, .def = 180000, .mag = 99999,
     .mnd = 180000, .spd = 480, .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100,
     .mystic = 100, .spirit = 100, .paralysis = 50, .death = 50, .debuff = 28, .exp = 3280000,
     .skillPoints = 666666, .dropItem = 149, .dropRate = 100, .startWork = kStart275,
     .chain = &kChain275};
// clang-format on

TEST(EnemyVocabulary, WorkPresetsAndOwnRoutinesRunWhereTheChainSays) {
    Stage s(kRow275);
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
