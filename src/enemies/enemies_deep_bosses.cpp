// Bosses met again below the Court: the sigil guardians of fathoms 15 and 19, the tests of Lioren and
// Ragna, the Drowned Sovereign with the three attendants he calls up (180 to 182), and the Sovereign
// at full strength when every barrier of the throne is down (213).
#include <cstdint>

#include "battle/battle.h"
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"
#include "party/chara.h"

namespace {

constexpr Step kCountThenRoll[] = {AddWork(3), Roll()};

// ---- The guardians of the fifteenth fathom's circles ----

constexpr Band kBands170[] = {
    {.below = 30, .skill = 364, .aim = Aim::pick},
    {.below = 60, .skill = 371, .aim = Aim::pick},
    {.below = 80, .skill = 356, .aim = Aim::front},
    {.below = 100, .skill = 155, .aim = Aim::front},
};
constexpr Rule kRules170[] = {{.bands = kBands170}};
constexpr Chain kChain170 = {.steps = kActionRoll, .rules = kRules170};

// 172 sheds a lowered speed first; the roll is drawn at the top of every pass all the same.
constexpr Band kBands172[] = {
    {.below = 30, .skill = 0, .aim = Aim::pick},
    {.below = 65, .skill = 364, .aim = Aim::pick},
    {.below = 100, .skill = 354},
};
constexpr Rule kRules172[] = {
    {.when = {OwnBuffBelow(BuffIndex::spd, 0)}, .band = {.skill = 346}},
    {.bands = kBands172},
};
constexpr Chain kChain172 = {.steps = kActionRoll, .rules = kRules172};

// ---- Lioren's test: a cycle of four in work[3], and 144 on the 12th, 24th and 36th pass ----
// The next state is stored before the target roll, so a pass that finds an empty slot moves the cycle
// on and counts again.

constexpr Step kSteps171[] = {AddWork(4)};
constexpr Rule kRules171[] = {
    {.when = {WorkIs(4, 12)}, .band = {.skill = 144}},
    {.when = {WorkIs(4, 24)}, .band = {.skill = 144}},
    {.when = {WorkIs(4, 36)}, .band = {.skill = 144}},
    {.when = {WorkIs(3, 0)}, .before = {SetWork(3, 1)}, .band = {.skill = 144}},
    {.when = {WorkIs(3, 1)}, .before = {SetWork(3, 2)}, .band = {.skill = 104, .aim = Aim::pick}},
    {.when = {WorkIs(3, 2)}, .before = {SetWork(3, 3)}, .band = {.skill = 111, .aim = Aim::pick}},
    {.when = {WorkIs(3, 3)}, .before = {SetWork(3, 0)}, .band = {.skill = 104, .aim = Aim::pick}},
};
constexpr Chain kChain171 = {.steps = kSteps171, .rules = kRules171};

// ---- Ragna's test: 388 once below 360,000 HP, 389 once below 120,000 and every turn below 48,000 ----
// The action roll is drawn at the top of the pass; each one-off chance only once its HP test holds.

constexpr Band kBands173[] = {
    {.below = 25, .skill = 128, .aim = Aim::pick},
    {.below = 50, .skill = 387, .aim = Aim::pick},
    {.below = 65, .skill = 333},
    {.below = 80, .skill = 356},
    {.below = 90, .skill = 144},
    {.below = 100, .skill = 129},
};
constexpr Rule kRules173[] = {
    {.when = {HpBelow(48000)}, .band = {.skill = 389}},
    {.when = {HpBelow(120000), WorkIs(4, 0)}, .before = {SetWork(4, 1)}, .band = {.skill = 389}},
    {.when = {HpBelow(360000), WorkIs(3, 0)}, .before = {SetWork(3, 1)}, .band = {.skill = 388}},
    {.when = {HpBelow(120000), Chance(15)}, .band = {.skill = 389}},
    {.when = {HpBelow(360000), Chance(15)}, .band = {.skill = 388}},
    {.bands = kBands173},
};
constexpr Chain kChain173 = {.steps = kActionRoll, .rules = kRules173};

// ---- The four sigil guards of the nineteenth fathom's stair ----

// Tides: six skills in a fixed round by the pass count, 129 first; the roll is drawn and not used.
constexpr Rule kRules175[] = {
    {.when = {WorkModIs(3, 6, 1)}, .band = {.skill = 129}},
    {.when = {WorkModIs(3, 6, 2)}, .band = {.skill = 124}},
    {.when = {WorkModIs(3, 6, 3)}, .band = {.skill = 152}},
    {.when = {WorkModIs(3, 6, 4)}, .band = {.skill = 153}},
    {.when = {WorkModIs(3, 6, 5)}, .band = {.skill = 154}},
    {.when = {WorkModIs(3, 6, 0)}, .band = {.skill = 155}},
};
constexpr Chain kChain175 = {.steps = kCountThenRoll, .rules = kRules175};

// Embers: 166 on every even pass.
constexpr Band kBands176[] = {
    {.below = 25, .skill = 349, .aim = Aim::front},
    {.below = 50, .skill = 350, .aim = Aim::front},
    {.below = 75, .skill = 353, .aim = Aim::front},
    {.below = 100, .skill = 359, .aim = Aim::front},
};
constexpr Rule kRules176[] = {
    {.when = {WorkMultipleOf(3, 2)}, .band = {.skill = 166, .aim = Aim::front}},
    {.bands = kBands176},
};
constexpr Chain kChain176 = {.steps = kCountThenRoll, .rules = kRules176};

// Frost: 398 on itself every fifth pass, 173 or 353 on the pass after; 133 on an empty slot hands the
// same roll to 320 with a new pick.
constexpr Band kOpening177[] = {
    {.below = 50, .skill = 173, .aim = Aim::front},
    {.below = 100, .skill = 353, .aim = Aim::front},
};
constexpr Band kBands177[] = {
    {.below = 20, .skill = 133, .aim = Aim::pick, .onEmpty = OnEmpty::fall},
    {.below = 40, .skill = 320, .aim = Aim::pick},
    {.below = 60, .skill = 171, .aim = Aim::front},
    {.below = 80, .skill = 178, .aim = Aim::front},
    {.below = 100, .skill = 322, .aim = Aim::front},
};
constexpr Rule kRules177[] = {
    {.when = {WorkModIs(3, 5, 0)}, .band = {.skill = 398, .aim = Aim::self}},
    {.when = {WorkModIs(3, 5, 1)}, .bands = kOpening177},
    {.bands = kBands177},
};
constexpr Chain kChain177 = {.steps = kCountThenRoll, .rules = kRules177};

// Stars: below 320,000 HP it gains 12 speed on every pass, for good; below 250,000 a chance of 367;
// its table changes at 500,000.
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

// ---- The Drowned Sovereign (179) and the Sovereign at full strength (213) ----
// Five phases in work[3]: it calls an attendant into slot 1, 2 and 3 as its HP (or the shield of the
// first two, HP above 100,000,000) falls; the third call cuts the first two down and sets its own HP;
// while attendants live, phase 3 holds its HP at (attendants + 1) x floor at every pass; with none left
// it hardens and fights on alone. work[4] counts the attendants (slots 1 to 3) at every pass.
struct SovereignNumbers {
    int32_t summonAt;  // phase 0 -> 1 below this HP
    int32_t speed1;    // its speed from then on
    int32_t secondAt;  // phase 1 -> 2
    int32_t thirdAt;   // phase 2 -> 3
    int32_t cutFirst;  // the HP the third call leaves slot 1 and slot 2 with, and its own
    int32_t cutSecond;
    int32_t ownHp;
    int32_t floor;   // per attendant alive, plus one
    int32_t speed4;  // its speed and DEF alone
    int32_t def4;
    int calls[3];   // the three summoning skills
    int lastSkill;  // rolls 95..99 of phases 1 to 3
};
inline constexpr int32_t kShieldHp = 100000000;  // an attendant above this cannot yet be worn down
inline constexpr int kAttendantSlots = 0b1110;

constexpr SovereignNumbers kSovereign179 = {103000000, 200,    102500000, 102000000, 600000,          500000,
                                            2000000,   500000, 350,       20000,     {404, 405, 406}, 352};
constexpr SovereignNumbers kSovereign213 = {105000000, 266,     104000000,       103000000,
                                            1600000,   1500000, 3000000,         1000000,
                                            520,       32000,   {410, 411, 412}, 198};

template <int32_t F>
void HoldSovereignFloor(CEnemy& e) {
    const int64_t floor = (static_cast<int64_t>(e.work[4]) + 1) * F;
    if (e.hp < floor) e.hp = static_cast<int32_t>(floor);
}

template <SovereignNumbers N>
constexpr Step kSovereignSteps[] = {
    Roll(),
    CountEnemies(4, kAttendantSlots),
    When({WorkIs(3, 3)}, {Call(HoldSovereignFloor<N.floor>)}),
};
template <SovereignNumbers N>
constexpr Effect kSovereignAlone[] = {
    SetWork(3, 4),
    SetStat(&CEnemy::spd, N.speed4),
    SetStat(&CEnemy::def, N.def4),
    SetStat(&CEnemy::mnd, 20000),
    SetAilmentResist(kAilmentPoison, 50),
    SetAilmentResist(kAilmentParalysis, 50),
    SetStat(&CEnemy::deathResist, 50),
    SetStat(&CEnemy::debuffResist, 50),
};
template <SovereignNumbers N>
constexpr Band kSovereignThird = {
    .skill = N.calls[2],
    .aim = Aim::self,
    .after = {SetEnemyHp(1, N.cutFirst), SetEnemyHp(2, N.cutSecond), SetStat(&CEnemy::hp, N.ownHp)}};
template <SovereignNumbers N>
constexpr Band kSovereignMiddle[] = {
    {.below = 20, .skill = 402, .aim = Aim::pick},
    {.below = 40, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
    {.below = 55, .skill = 133, .aim = Aim::pick, .table = &kPickEven},
    {.below = 75, .skill = 334, .aim = Aim::front},
    {.below = 90, .skill = 403, .aim = Aim::front},
    {.below = 95, .skill = 198, .aim = Aim::front},
    {.below = 100, .skill = N.lastSkill, .aim = Aim::front},
};
constexpr Band kSovereignLast[] = {
    {.below = 15, .skill = 402, .aim = Aim::pick},
    {.below = 25, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
    {.below = 32, .skill = 400, .aim = Aim::front},
    {.below = 47, .skill = 403, .aim = Aim::front},
    {.below = 52, .skill = 198, .aim = Aim::front},
    {.below = 60, .skill = 399, .aim = Aim::front},
    {.below = 66, .skill = 383, .aim = Aim::front},
    {.below = 70, .skill = 363, .aim = Aim::front},
    {.below = 75, .skill = 334, .aim = Aim::front},
    {.below = 80, .skill = 374, .aim = Aim::front},
    {.below = 85, .skill = 144, .aim = Aim::front},
    {.below = 90, .skill = 394, .aim = Aim::front},
    {.below = 100, .skill = 401, .aim = Aim::self},
};
// A phase change on "its HP or an attendant's shield" is two rules with the same choice; an empty
// attendant slot is not below its shield.
template <SovereignNumbers N>
constexpr Rule kSovereignRules[] = {
    {.when = {WorkIs(3, 0), HpBelow(N.summonAt)},
     .before = {SetWork(3, 1), SetStat(&CEnemy::spd, N.speed1)},
     .band = {.skill = N.calls[0], .aim = Aim::self}},
    {.when = {WorkIs(3, 1), HpBelow(N.secondAt)},
     .before = {SetWork(3, 2)},
     .band = {.skill = N.calls[1], .aim = Aim::self, .after = {RestoreEnemyHp(1)}}},
    {.when = {WorkIs(3, 1), EnemyHpBelow(1, kShieldHp)},
     .before = {SetWork(3, 2)},
     .band = {.skill = N.calls[1], .aim = Aim::self, .after = {RestoreEnemyHp(1)}}},
    {.when = {WorkIs(3, 2), HpBelow(N.thirdAt)}, .before = {SetWork(3, 3)}, .band = kSovereignThird<N>},
    {.when = {WorkIs(3, 2), EnemyHpBelow(1, kShieldHp)},
     .before = {SetWork(3, 3)},
     .band = kSovereignThird<N>},
    {.when = {WorkIs(3, 2), EnemyHpBelow(2, kShieldHp)},
     .before = {SetWork(3, 3)},
     .band = kSovereignThird<N>},
    {.when = {WorkIs(3, 3), WorkIs(4, 0)},
     .before = {Also(kSovereignAlone<N>)},
     .band = {.skill = 401, .aim = Aim::self}},
    {.when = {WorkIs(3, 0)}, .band = {.skill = 403, .aim = Aim::front}},
    {.when = {WorkBetween(3, 1, 3)}, .bands = kSovereignMiddle<N>},
    {.when = {WorkIs(3, 4)}, .bands = kSovereignLast},
};
template <SovereignNumbers N>
constexpr Chain kChainSovereign = {.steps = kSovereignSteps<N>, .rules = kSovereignRules<N>};

// ---- The Sovereign's attendants, 180 to 182 ----
// Each pass an attendant copies the summoner's phase from slot 0 (an empty slot 0 leaves the copy as
// it was), counts its passes while that phase is 3, counts the attendants in slots 1 to 3 and, in
// phase 3, takes the speed of two left or of the last one. Its own two choices before its table are
// taken in phase 3 only: the count on its round, or a chance while it is the last one.
template <int32_t TwoLeft, int32_t LastOne>
constexpr Step kAttendantSteps[] = {
    Roll(),
    CopyWork(5, 0, 3),
    When({WorkIs(5, 3)}, {AddWork(3)}),
    CountEnemies(4, kAttendantSlots),
    When({WorkIs(5, 3), WorkIs(4, 2)}, {SetStat(&CEnemy::spd, TwoLeft)}),
    When({WorkIs(5, 3), WorkIs(4, 1)}, {SetStat(&CEnemy::spd, LastOne)}),
};

// 180: 302, 127 and 111 on a weighted pick each; an empty slot hands the roll on, and 111 rolls again.
constexpr Band kBands180[] = {
    {.below = 10, .skill = 335, .aim = Aim::first},
    {.below = 20, .skill = 302, .aim = Aim::pick, .onEmpty = OnEmpty::fall},
    {.below = 40, .skill = 127, .aim = Aim::pick, .onEmpty = OnEmpty::fall},
    {.below = 60, .skill = 111, .aim = Aim::pick},
    {.below = 70, .skill = 356, .aim = Aim::front},
    {.below = 80, .skill = 369, .aim = Aim::front},
    {.below = 90, .skill = 367, .aim = Aim::front},
    {.below = 100, .skill = 368, .aim = Aim::front},
};
constexpr Rule kRules180[] = {
    {.when = {WorkIs(5, 3), WorkModIs(3, 15, 14)}, .band = {.skill = 370, .aim = Aim::first}},
    {.when = {WorkIs(5, 3), WorkIs(4, 1), Chance(15)}, .band = {.skill = 370, .aim = Aim::first}},
    {.bands = kBands180},
};
constexpr Chain kChain180 = {.steps = kAttendantSteps<240, 280>, .rules = kRules180};

constexpr Band kBands181[] = {
    {.below = 10, .skill = 141, .aim = Aim::pick, .table = &kPickEven},
    {.below = 20, .skill = 114, .aim = Aim::pick, .table = &kPickEven},
    {.below = 30, .skill = 115, .aim = Aim::pick, .table = &kPickEven},
    {.below = 40, .skill = 301, .aim = Aim::front},
    {.below = 50, .skill = 199, .aim = Aim::front},
    {.below = 60, .skill = 348, .aim = Aim::front},
    {.below = 70, .skill = 177, .aim = Aim::front},
    {.below = 76, .skill = 359, .aim = Aim::front},
    {.below = 82, .skill = 353, .aim = Aim::front},
    {.below = 88, .skill = 173, .aim = Aim::front},
    {.below = 94, .skill = 349, .aim = Aim::front},
    {.below = 100, .skill = 350, .aim = Aim::front},
};
constexpr Rule kRules181[] = {
    {.when = {WorkIs(5, 3), WorkModIs(3, 8, 7)}, .band = {.skill = 398, .aim = Aim::self}},
    {.when = {WorkIs(5, 3), WorkIs(4, 1), Chance(15)}, .band = {.skill = 398, .aim = Aim::self}},
    {.bands = kBands181},
};
constexpr Chain kChain181 = {.steps = kAttendantSteps<250, 300>, .rules = kRules181};

constexpr Band kBands182[] = {
    {.below = 10, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
    {.below = 20, .skill = 351, .aim = Aim::pick, .table = &kPickEven},
    {.below = 30, .skill = 374, .aim = Aim::front},
    {.below = 40, .skill = 198, .aim = Aim::front},
    {.below = 50, .skill = 363, .aim = Aim::front},
    {.below = 60, .skill = 150, .aim = Aim::front},
    {.below = 70, .skill = 138, .aim = Aim::front},
    {.below = 77, .skill = 366, .aim = Aim::front},
    {.below = 84, .skill = 180, .aim = Aim::front},
    {.below = 91, .skill = 347, .aim = Aim::front},
    {.below = 100, .skill = 171, .aim = Aim::front},
};
constexpr Rule kRules182[] = {
    {.when = {WorkIs(5, 3), WorkModIs(3, 15, 14)}, .band = {.skill = 383, .aim = Aim::front}},
    {.when = {WorkIs(5, 3), WorkIs(4, 1), Chance(15)}, .band = {.skill = 383, .aim = Aim::front}},
    {.bands = kBands182},
};
constexpr Chain kChain182 = {.steps = kAttendantSteps<200, 244>, .rules = kRules182};

// clang-format off
constexpr EnemyRow kRows[] = {
    {.id = 170, .name = "Circle Ward Keeper", .image = "img/Enemy_BOSS_CircleWardKeeper.png",
     .level = 68, .maxHp = 360000, .maxMp = 100, .atk = 3000, .def = 8000, .mag = 2300, .mnd = 4000,
     .spd = 180, .eva = 20, .heat = 125, .cold = 125, .wind = 125, .nature = 125, .mystic = 60,
     .spirit = 150, .poison = 10, .paralysis = 10, .death = 50, .debuff = 30, .exp = 12600,
     .skillPoints = 5680, .dropItem = 65, .dropRate = 256, .chain = &kChain170},
    {.id = 171, .name = "Coil of Many Lights", .image = "img/Enemy_BOSS_LanternEel.png",
     .level = 82, .maxHp = 560000, .maxMp = 100, .atk = 3000, .def = 6000, .mag = 6000, .mnd = 4800,
     .spd = 198, .eva = 16, .heat = 400, .cold = 60, .wind = 100, .nature = 100, .mystic = 150,
     .spirit = 100, .paralysis = 24, .death = 50, .debuff = 24, .exp = 52000, .skillPoints = 40000,
     .dropItem = 83, .dropRate = 256, .chain = &kChain171},
    {.id = 172, .name = "Stairlock Giant", .image = "img/Enemy_BOSS_StairlockGiant.png",
     .level = 80, .maxHp = 480000, .maxMp = 100, .atk = 5400, .def = 12000, .mag = 100, .mnd = 12000,
     .spd = 148, .heat = 100, .cold = 100, .wind = 60, .nature = 100, .mystic = 100, .spirit = 100,
     .poison = 16, .paralysis = 24, .death = 50, .exp = 24400, .skillPoints = 12800, .dropItem = 69,
     .dropRate = 256, .chain = &kChain172},
    {.id = 173, .name = "Ragna", .image = "img/Enemy_BOSS_Ragna.png",
     .level = 80, .maxHp = 480000, .maxMp = 100, .atk = 4000, .def = 6600, .mag = 3000, .mnd = 6600,
     .spd = 234, .eva = 80, .heat = 500, .cold = 50, .wind = 100, .nature = 100, .mystic = 500,
     .spirit = 60, .paralysis = 24, .death = 50, .debuff = 24, .exp = 32000, .skillPoints = 30000,
     .dropItem = 75, .dropRate = 256, .chain = &kChain173},
    {.id = 175, .name = "Tide Sigil Guard", .image = "img/Enemy_BOSS_TideSigilGuard.png",
     .level = 105, .maxHp = 660000, .maxMp = 100, .atk = 4000, .def = 7200, .mag = 5000, .mnd = 7200,
     .spd = 480, .eva = 104, .heat = 100, .cold = 100, .wind = 60, .nature = 100, .mystic = 100,
     .spirit = 100, .poison = 10, .paralysis = 24, .death = 50, .debuff = 50, .exp = 46800,
     .skillPoints = 23400, .dropItem = 31, .dropRate = 1024, .chain = &kChain175},
    {.id = 176, .name = "Ember Sigil Guard", .image = "img/Enemy_BOSS_EmberSigilGuard.png",
     .level = 105, .maxHp = 450000, .maxMp = 100, .mag = 6200, .mnd = 100000, .spd = 280, .eva = 104,
     .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 60, .poison = 10,
     .paralysis = 50, .death = 50, .debuff = 20, .exp = 31200, .skillPoints = 44800, .dropItem = 23,
     .dropRate = 1024, .chain = &kChain176},
    {.id = 177, .name = "Frost Sigil Guard", .image = "img/Enemy_BOSS_FrostSigilGuard.png",
     .level = 105, .maxHp = 580000, .maxMp = 100, .def = 6000, .mag = 7800, .mnd = 15000, .spd = 348,
     .eva = 104, .heat = 100, .cold = 100, .wind = 100, .nature = 60, .mystic = 600, .spirit = 600,
     .paralysis = 50, .death = 50, .exp = 34600, .skillPoints = 39660, .dropItem = 7, .dropRate = 1024,
     .chain = &kChain177},
    {.id = 178, .name = "Star Sigil Guard", .image = "img/Enemy_BOSS_StarSigilGuard.png",
     .level = 105, .maxHp = 1000000, .maxMp = 100, .atk = 6500, .def = 10000, .mnd = 5000, .spd = 220,
     .heat = 100, .cold = 60, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 20,
     .paralysis = 20, .death = 50, .debuff = 20, .exp = 50000, .skillPoints = 22400, .dropItem = 15,
     .dropRate = 1024, .chain = &kChain178},
    {.id = 179, .name = "Drowned Sovereign", .image = "img/Enemy_BOSS_DrownedSovereign.png",
     .level = 150, .maxHp = 103500000, .maxMp = 100, .atk = 6800, .def = 10000, .mag = 6800,
     .mnd = 10000, .spd = 100, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .poison = 6, .paralysis = 28, .death = 50, .debuff = 28, .exp = 160000,
     .skillPoints = 128000, .dropItem = 255, .chain = &kChainSovereign<kSovereign179>},
    {.id = 180, .name = "Sovereign's Champion", .image = "img/Enemy_BOSS_SovereignsChampion.png",
     .level = 120, .maxHp = 100600000, .maxMp = 100, .atk = 6800, .def = 16000, .mnd = 6000, .spd = 180,
     .heat = 100, .cold = 100, .wind = 65, .nature = 100, .mystic = 100, .spirit = 100, .poison = 8,
     .paralysis = 16, .death = 50, .debuff = 50, .dropItem = 255, .chain = &kChain180},
    {.id = 181, .name = "Sovereign's Magus", .image = "img/Enemy_BOSS_SovereignsMagus.png",
     .level = 120, .maxHp = 100500000, .maxMp = 100, .def = 6000, .mag = 6000, .mnd = 16000, .spd = 200,
     .heat = 65, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100, .poison = 6,
     .paralysis = 50, .death = 50, .debuff = 6, .dropItem = 255, .chain = &kChain181},
    {.id = 182, .name = "Sovereign's Herald", .image = "img/Enemy_BOSS_SovereignsHerald.png",
     .level = 120, .maxHp = 800000, .maxMp = 100, .atk = 6000, .def = 16000, .mag = 6000, .mnd = 16000,
     .spd = 166, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 65,
     .poison = 6, .paralysis = 50, .death = 50, .debuff = 50, .dropItem = 255, .chain = &kChain182},
    {.id = 213, .name = "Full-Tide Sovereign", .image = "img/Enemy_BOSS_DrownedSovereign.png",
     .level = 250, .maxHp = 106000000, .maxMp = 100, .atk = 22000, .def = 20000, .mag = 22000,
     .mnd = 14000, .spd = 200, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .poison = 6, .paralysis = 28, .death = 50, .debuff = 28, .exp = 320000,
     .skillPoints = 180000, .dropItem = 255, .chain = &kChainSovereign<kSovereign213>},
};
// clang-format on

}  // namespace

std::unique_ptr<CEnemy> MakeDeepBosses(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
