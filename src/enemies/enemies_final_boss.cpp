// The Tide-Heart, 278, whose strength follows the count of its lulls.
//
// Every time the company sings it back to sleep (the final battle won, counted in the event list and
// read once, kept within 0..255) it wakes stronger: HP, attack and defence values, speed, drop chance
// and both heal stocks follow the count c. At each turn it counts the turn, lets its two stances wear
// off (raised elemental resistances, and a stretch of invulnerable DEF and MND), may spend a heal, and
// then chooses one of three action tables by how much HP it has left and by the turn count.
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"
#include "events/frame/event_list.h"

namespace {

// Its work area: the turn count t, the two heal stocks, the resistance level k, the invulnerable
// counter v, and the count c it was woken with (to derive DEF and MND again).
constexpr int kTurn = 3;
constexpr int kFirstHeals = 4;
constexpr int kSecondHeals = 5;
constexpr int kResistLevel = 6;
constexpr int kInvulnerable = 7;
constexpr int kCount = 99;

constexpr int32_t kInvulnerableGuard = 1000000000;

// [1000 c + 200000] x (0.02 c + 1), the same for DEF and MND.
constexpr ProgressValue kDef = {.stat = &CEnemy::def, .base = 200000, .perStep = 1000, .growth = 0.02};
constexpr ProgressValue kMnd = {.stat = &CEnemy::mnd, .base = 200000, .perStep = 1000, .growth = 0.02};
constexpr ProgressValue kFromCount[] = {
    {.stat = &CEnemy::maxHp, .base = 100000000, .perStep = 7500000},
    {.stat = &CEnemy::atk, .base = 132000, .perStep = 3000, .growth = 0.03},
    kDef,
    {.stat = &CEnemy::mag, .base = 188000, .perStep = 3500, .growth = 0.03},
    kMnd,
    {.stat = &CEnemy::spd, .base = 880, .perStep = 16},
    {.stat = &CEnemy::dropRate, .base = 100, .perStep = 1},
    {.work = kFirstHeals, .base = 5, .perStep = 1, .per = 3, .cap = 20},  // one more every three lulls
    {.work = kSecondHeals, .base = 1, .perStep = 1, .per = 50},           // one more every fifty
    {.work = kCount, .perStep = 1},
};
constexpr WorkStart kStartWork[] = {{kResistLevel, 1}};

// The stances wear off at the start of its turns: the level k steps down to 1 and the resistances are
// 100 k; while v is above 0 after its step down, DEF and MND are out of reach, else derived again.
// Whatever else changed these fields lasts only until its next turn.
constexpr Step kTurnSteps[] = {
    AddWork(kTurn),
    When({WorkAtLeast(kResistLevel, 2)}, {AddWork(kResistLevel, -1)}),
    SetElementResistsByWork(kResistLevel, 100),
    When({WorkAtLeast(kInvulnerable, 1)}, {AddWork(kInvulnerable, -1)}),
    When({WorkIs(kInvulnerable, 0)}, {Derive(kDef, kCount), Derive(kMnd, kCount)}),
    When({WorkAtLeast(kInvulnerable, 1)},
         {SetStat(&CEnemy::def, kInvulnerableGuard), SetStat(&CEnemy::mnd, kInvulnerableGuard)}),
};

// The heals, tried once a turn: below 75 % (and again below 25 %) a one-in-ten chance, drawn only while
// a use is left.
constexpr Rule kHeals[] = {
    {.when = {HpBelowShare(75, 100), WorkAtLeast(kFirstHeals, 1), Chance(10)},
     .band = {.skill = 451, .aim = Aim::self, .after = {AddWork(kFirstHeals, -1)}}},
    {.when = {HpBelowShare(25, 100), WorkAtLeast(kSecondHeals, 1), Chance(10)},
     .band = {.skill = 452, .aim = Aim::self, .after = {AddWork(kSecondHeals, -1)}}},
};

constexpr Band kFirstTable[] = {
    {.below = 10, .skill = 427, .aim = Aim::front},
    {.below = 20, .skill = 433, .aim = Aim::pick},
    {.below = 30, .skill = 428, .aim = Aim::pick, .table = &kPickEven},
    {.below = 50, .skill = 429, .aim = Aim::front},
    {.below = 70, .skill = 430, .aim = Aim::front},
    {.below = 80, .skill = 431, .aim = Aim::self},
    {.below = 90, .skill = 432, .aim = Aim::front},
    {.below = 100, .skill = 434, .aim = Aim::front},
};
constexpr Band kSecondTable[] = {
    {.below = 10, .skill = 435, .aim = Aim::pick},
    {.below = 20, .skill = 436, .aim = Aim::pick},
    {.below = 40, .skill = 437, .aim = Aim::pick, .table = &kPickEven},
    {.below = 50, .skill = 438, .aim = Aim::front},
    {.below = 60, .skill = 439, .aim = Aim::front},
    {.below = 70, .skill = 440, .aim = Aim::self},
    {.below = 80, .skill = 441, .aim = Aim::self, .after = {SetWork(kResistLevel, 4)}},
    {.below = 90, .skill = 442, .aim = Aim::front},
    {.below = 100, .skill = 443, .aim = Aim::self},
};
constexpr Band kThirdTable[] = {
    {.below = 10, .skill = 444, .aim = Aim::front},
    {.below = 30, .skill = 445, .aim = Aim::front},
    {.below = 40, .skill = 446, .aim = Aim::front},
    {.below = 60, .skill = 447, .aim = Aim::front},
    {.below = 70, .skill = 448, .aim = Aim::self, .after = {SetWork(kResistLevel, 6)}},
    {.below = 80, .skill = 449, .aim = Aim::self},
    {.below = 90, .skill = 450, .aim = Aim::self, .after = {SetWork(kInvulnerable, 5)}},
    {.below = 100, .skill = 453, .aim = Aim::front},
};

// The table: the first from 70 % up; below 25 % by t mod 3 (first, second, third), between by t mod 2
// (first, second). HP and t do not change between passes, so a re-rolled pass stays in its table and
// draws only a new action roll.
constexpr Rule kLowest[] = {
    {.when = {WorkModIs(kTurn, 3, 0)}, .bands = kFirstTable},
    {.when = {WorkModIs(kTurn, 3, 1)}, .bands = kSecondTable},
    {.bands = kThirdTable},
};
constexpr Rule kMiddle[] = {
    {.when = {WorkModIs(kTurn, 2, 0)}, .bands = kFirstTable},
    {.bands = kSecondTable},
};
constexpr Rule kRules[] = {
    {.when = {HpAtLeastShare(70, 100)}, .bands = kFirstTable},
    {.when = {HpBelowShare(25, 100)}, .rules = kLowest},
    {.rules = kMiddle},
};
constexpr Chain kChain278 = {.turnSteps = kTurnSteps, .openers = kHeals, .steps = kActionRoll, .rules = kRules};

// Statistics left out here (HP, ATK, DEF, MAG, MND, SPD, drop chance) come from the count.
// clang-format off
constexpr EnemyRow kRows[] = {
    {.id = 278, .name = "Tide-Heart", .image = "img2/Enemy_BOSS_TideHeart.png",
     .level = 1000, .maxMp = 100, .eva = 0, .heat = 100, .cold = 100, .wind = 100, .nature = 100,
     .mystic = 100, .spirit = 100, .poison = 0, .paralysis = 32, .death = 50, .debuff = 28,
     .exp = 6400000, .skillPoints = 1280000, .dropItem = 148, .startWork = kStartWork,
     .progress = {.eventId = kCompletionCounter, .values = kFromCount}, .chain = &kChain278},
};
// clang-format on

}  // namespace

std::unique_ptr<CEnemy> MakeFinalBoss(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
