// The hidden kings behind the blood seals, their summoned guards and their returns: 209 to 212, 214 to 216,
// 276, 277, 279, 280.
//
// The seal guardians: the Vortex Warden of the twentieth fathom's seal (209) and the Crimson Regent of
// the ninth's (210); the two kings behind the great seal of the first fathom, the Crimson King (211,
// enemy slot 0) and the Umbral King (212, slot 1). On fathom 21 the guardians' echoes hold two sigil
// barriers (280, 279); in the Cradle Heart the kings return in their first shapes (276, 277). The
// retinue (214 to 216) comes only when the Retinue's master calls it into enemy slots 1 to 3.
//
// Every skill without an aim of its own sets targetSlot to 0: such a band aims at enemy slot 0 of its
// own side (Aim::ally), which writes 0 without a test.
#include <algorithm>
#include <cstdint>

#include "battle/battle.h"
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

// A skill on a whole side, or on the first enemy slot: targetSlot := 0.
constexpr Band Side(int below, int skill) {
    return Band{.below = below, .skill = skill, .aim = Aim::ally, .slot = 0};
}
constexpr Band Side(int skill) {
    return Side(100, skill);
}
constexpr Band Self(int skill) {
    return Band{.skill = skill, .aim = Aim::self};
}
constexpr Band Weighted(int below, int skill) {
    return Band{.below = below, .skill = skill, .aim = Aim::pick};
}

// ---- 209 and 280: the Vortex Warden ----
// Gathering Power on its first turn and every fourth after; the maelstrom by a 40-in-100 chance,
// always below 480,000 HP (the echo keeps the same bound with ten times the HP).
constexpr int kWardenMaelstromHp = 480000;
constexpr Step kWardenSteps[] = {AddWork(3), Roll()};
constexpr Band kWardenEven[] = {
    Side(20, 349), Side(40, 350), Side(60, 173), Side(80, 353), Side(100, 359),
};
constexpr Band kWardenOdd[] = {
    Side(10, 383), Side(20, 357), Side(30, 348), Side(40, 347), Side(60, 301), Side(80, 177), Side(100, 140),
};
constexpr Rule kWardenRules[] = {
    {.when = {WorkModIs(3, 4, 1)}, .band = Self(398)},
    {.when = {HpBelow(kWardenMaelstromHp)}, .band = Side(408)},
    // The extra roll is drawn only from 480,000 HP up.
    {.when = {HpAtLeast(kWardenMaelstromHp), Chance(40)}, .band = Side(408)},
    {.when = {WorkModIs(3, 4, 2)}, .bands = kWardenEven},
    {.bands = kWardenOdd},  // passes 3 and 0 of four
};
constexpr Chain kChainWarden = {.steps = kWardenSteps, .rules = kWardenRules};

// ---- 210 and 279: the Crimson Regent ----
// Needle Burst to open (work[4] marks it), then a ten-pass cycle in work[3]: the first table on
// passes 1 to 4, Needle Burst on 5, the second table on 6 to 9 and Needle Burst on 0. Below 200,000
// HP the tempest may take any pass after the opening.
constexpr Step kRegentSteps[] = {Roll(), AddWork(3)};
constexpr Band kRegentFirst[] = {Side(25, 303), Side(50, 368), Side(75, 356), Side(100, 369)};
constexpr Band kRegentSecond[] = {Side(25, 322), Side(50, 324), Side(75, 199), Side(100, 178)};
constexpr Band kRegentOpening = {.skill = 319, .aim = Aim::ally, .slot = 0, .after = {SetWork(4, 1)}};
constexpr Rule kRegentRules[] = {
    {.when = {WorkIs(4, 0)}, .band = kRegentOpening},
    {.when = {HpBelow(200000), Chance(40)}, .band = Side(409)},
    {.when = {WorkModIs(3, 10, 1)}, .bands = kRegentFirst},
    {.when = {WorkModIs(3, 10, 2)}, .bands = kRegentFirst},
    {.when = {WorkModIs(3, 10, 3)}, .bands = kRegentFirst},
    {.when = {WorkModIs(3, 10, 4)}, .bands = kRegentFirst},
    {.when = {WorkModIs(3, 10, 6)}, .bands = kRegentSecond},
    {.when = {WorkModIs(3, 10, 7)}, .bands = kRegentSecond},
    {.when = {WorkModIs(3, 10, 8)}, .bands = kRegentSecond},
    {.when = {WorkModIs(3, 10, 9)}, .bands = kRegentSecond},
    {.band = Side(319)},  // passes 5 and 0 of ten
};
constexpr Chain kChainRegent = {.steps = kRegentSteps, .rules = kRegentRules};

// ---- 211 and 212, 276 and 277: the two kings ----
// The Crimson King stands in enemy slot 0 and the Umbral King in slot 1; each is the other's partner.
// Each pass: the action roll and the pass counter (work[3]); the kings standing (work[4]); the passes
// made below the bound H (work[5]). While both stand, a king below H that finds its partner above
// 10,000 HP drops to 1 HP. Alone, or on its L-th pass below H, a king enrages (work[6]): speed S and
// attack or magic A. The first kings repeat the writes on every such pass; the returned kings enrage
// once, and their HP is rewritten then.
constexpr int kPairMask = 0b0011;

// The returned kings' HP at their enrage: 2 × hp − 190,000,000 above 100,000,000, else 10,000,000.
void RewriteHpAtEnrage(CEnemy& e) {
    const int64_t hp = e.hp;
    e.hp = hp > 100000000 ? static_cast<int32_t>(std::min<int64_t>(2 * hp - 190000000, INT32_MAX)) : 10000000;
}

// The returned kings' enrage also rewrites their HP, and comes only while work[6] is still 0.
template <int32_t CEnemy::*Stat, int S, int A>
constexpr Effect kEnrage[] = {SetWork(6, 1), SetStat(&CEnemy::spd, S), SetStat(Stat, A)};
template <int32_t CEnemy::*Stat, int S, int A>
constexpr Effect kEnrageOnce[] = {SetWork(6, 1), SetStat(&CEnemy::spd, S), SetStat(Stat, A),
                                  Call(RewriteHpAtEnrage)};
template <int32_t CEnemy::*Stat, int S, int A, bool Once>
constexpr Effect kEnrageWrites = Once ? Also(kEnrageOnce<Stat, S, A>) : Also(kEnrage<Stat, S, A>);
template <bool Once>
constexpr Condition kNotYetEnraged = Once ? WorkIs(6, 0) : Condition{};

template <int Partner, int32_t CEnemy::*Stat, int H, int L, int S, int A, bool Once>
constexpr Step kKingSteps[] = {
    Roll(),
    AddWork(3),
    CountEnemies(4, kPairMask),
    When({HpBelow(H)}, {AddWork(5)}),
    When({WorkIs(4, 2), HpBelow(H), EnemyHpAtLeast(Partner, 10001)}, {SetStat(&CEnemy::hp, 1)}),
    // The enrage: alone, or on the L-th pass below H (the second test is made once the first failed,
    // or, for the first kings, again with the same writes).
    When({kNotYetEnraged<Once>, WorkIs(4, 1)}, {kEnrageWrites<Stat, S, A, Once>}),
    When({kNotYetEnraged<Once>, WorkAtLeast(5, L)}, {kEnrageWrites<Stat, S, A, Once>}),
};

// The Crimson King's tables (slot 0); the Umbral King's (slot 1).
constexpr Band kCrimsonEnraged[] = {
    Side(10, 372), Side(20, 367), Side(30, 346),      Side(40, 355),
    Side(50, 369), Side(70, 368), Weighted(100, 371),
};
constexpr Band kCrimsonCalm[] = {
    Side(10, 354),     Side(20, 333),     Side(40, 303),      Side(50, 356),
    Weighted(70, 302), Weighted(80, 364), Weighted(100, 111),
};
constexpr Band kUmbralEnraged[] = {
    Side(14, 372), Side(20, 383), Side(35, 375), Side(50, 171),  Side(60, 359),
    Side(70, 350), Side(80, 349), Side(90, 173), Side(100, 353),
};
constexpr Band kUmbralCalm[] = {
    Side(10, 365), Side(20, 374), Side(40, 322), Side(50, 178), Side(70, 199), Side(80, 140), Side(100, 324),
};

template <const auto& Enraged>
constexpr Rule kEnragedRules[] = {
    {.when = {WorkMultipleOf(3, 7)}, .band = Side(409)},
    {.when = {WorkMultipleOf(3, 5)}, .band = Side(319)},
    {.bands = Enraged},
};
template <const auto& Calm>
constexpr Rule kCalmRules[] = {
    {.when = {WorkMultipleOf(3, 7)}, .band = Side(319)},
    {.bands = Calm},
};
template <const auto& Enraged, const auto& Calm>
constexpr Rule kKingRules[] = {
    {.when = {WorkIs(6, 1)}, .rules = kEnragedRules<Enraged>},
    {.rules = kCalmRules<Calm>},
};

template <int H, int L, int S, int A, bool Once>
constexpr Chain kChainCrimson = {.steps = kKingSteps<1, &CEnemy::atk, H, L, S, A, Once>,
                                 .rules = kKingRules<kCrimsonEnraged, kCrimsonCalm>};
template <int H, int L, int S, int A, bool Once>
constexpr Chain kChainUmbral = {.steps = kKingSteps<0, &CEnemy::mag, H, L, S, A, Once>,
                                .rules = kKingRules<kUmbralEnraged, kUmbralCalm>};

// ---- 214, 215, 216: the retinue ----
// Each pass: the action roll and the master's phase copied from enemy slot 0's work[3] into work[5]
// (kept when slot 0 is empty); in phase 3 a pass counter (work[3]); the retinue standing among slots
// 1 to 3 (work[4]); in phase 3 the speed quickens as the retinue thins.
constexpr int kRetinueMask = 0b1110;
constexpr int kMasterPhase = 3;

template <int TwoLeft, int LastOne>
constexpr Step kRetinueSteps[] = {
    Roll(),
    CopyWork(5, 0, 3),
    When({WorkIs(5, kMasterPhase)}, {AddWork(3)}),
    CountEnemies(4, kRetinueMask),
    When({WorkIs(5, kMasterPhase), WorkIs(4, 2)}, {SetStat(&CEnemy::spd, TwoLeft)}),
    When({WorkIs(5, kMasterPhase), WorkIs(4, 1)}, {SetStat(&CEnemy::spd, LastOne)}),
};

// 214, the Retinue Lancer: Sundering Cross on the first member every fifteenth counted pass, or by a
// chance when it stands alone; its 302 and 127 picks fall through to the next pick, only 111 re-rolls.
constexpr Band kLancerBands[] = {
    {.below = 10, .skill = 335, .aim = Aim::first},
    {.below = 20, .skill = 302, .aim = Aim::pick, .onEmpty = OnEmpty::fall},
    {.below = 30, .skill = 127, .aim = Aim::pick, .onEmpty = OnEmpty::fall},
    Weighted(40, 111),
    Side(50, 356),
    Side(60, 369),
    Side(70, 367),
    Side(80, 368),
    Side(94, 365),
    Side(100, 366),
};
constexpr Band kLancerCross = {.skill = 370, .aim = Aim::first};
constexpr Rule kLancerRules[] = {
    {.when = {WorkIs(5, kMasterPhase), WorkModIs(3, 15, 14)}, .band = kLancerCross},
    {.when = {WorkIs(5, kMasterPhase), WorkIs(4, 1), Chance(15)}, .band = kLancerCross},
    {.bands = kLancerBands},
};
constexpr Chain kChain214 = {.steps = kRetinueSteps<400, 550>, .rules = kLancerRules};

// 215, the Retinue Oracle: Gathering Power every eleventh counted pass, or by a chance alone.
constexpr Band kOracleBands[] = {
    {.below = 10, .skill = 141, .aim = Aim::pick, .table = &kPickEven},
    {.below = 20, .skill = 114, .aim = Aim::pick, .table = &kPickEven},
    {.below = 30, .skill = 115, .aim = Aim::pick, .table = &kPickEven},
    Side(40, 372),
    Side(50, 199),
    Side(60, 348),
    Side(70, 177),
    Side(76, 359),
    Side(82, 353),
    Side(88, 173),
    Side(94, 349),
    Side(100, 350),
};
constexpr Rule kOracleRules[] = {
    {.when = {WorkIs(5, kMasterPhase), WorkModIs(3, 11, 10)}, .band = Self(398)},
    {.when = {WorkIs(5, kMasterPhase), WorkIs(4, 1), Chance(15)}, .band = Self(398)},
    {.bands = kOracleBands},
};
constexpr Chain kChain215 = {.steps = kRetinueSteps<450, 600>, .rules = kOracleRules};

// 216, the Retinue Bulwark: in phase 3 Swift Gale on three counted passes of four (an empty pick goes
// on to the rest of the pass). Dark Tide opens a sequence in work[6] that lowers its guard step by
// step and raises it again with the last: 413 (20,000), 414 (10,000), 415 (0), 416 (1,000,000).
constexpr Band kBulwarkGale = {.skill = 358, .aim = Aim::pick, .table = &kPickEven, .onEmpty = OnEmpty::fall};
constexpr Band kBulwarkStep1 = {.skill = 414,
                                .aim = Aim::self,
                                .after = {SetStat(&CEnemy::def, 10000), SetStat(&CEnemy::mnd, 10000),
                                          SetStat(&CEnemy::debuffResist, 10), SetWork(6, 2)}};
constexpr Band kBulwarkStep2 = {.skill = 415,
                                .aim = Aim::self,
                                .after = {SetStat(&CEnemy::def, 0), SetStat(&CEnemy::mnd, 0),
                                          SetStat(&CEnemy::debuffResist, 0), SetWork(6, 3)}};
constexpr Band kBulwarkStep3 = {.skill = 416,
                                .aim = Aim::ally,
                                .slot = 0,
                                .after = {SetStat(&CEnemy::def, 1000000), SetStat(&CEnemy::mnd, 1000000),
                                          SetStat(&CEnemy::debuffResist, 50), SetWork(6, 0)}};
constexpr Band kBulwarkBands[] = {
    Side(15, 374),
    Side(30, 375),
    Side(40, 198),
    Side(45, 352),
    Side(55, 180),
    Side(60, 347),
    Side(65, 171),
    Side(75, 357),
    Side(80, 383),
    {.below = 100,
     .skill = 413,
     .aim = Aim::ally,
     .slot = 0,
     .after = {SetStat(&CEnemy::def, 20000), SetStat(&CEnemy::mnd, 20000), SetStat(&CEnemy::debuffResist, 20),
               SetWork(6, 1)}},
};
constexpr Rule kBulwarkRules[] = {
    // work[3] % 4 is 1, 2 or 3; a gale that falls tests the next rules with the same roll.
    {.when = {WorkModIs(3, 4, 1)}, .band = kBulwarkGale},
    {.when = {WorkModIs(3, 4, 2)}, .band = kBulwarkGale},
    {.when = {WorkModIs(3, 4, 3)}, .band = kBulwarkGale},
    {.when = {WorkIs(6, 1)}, .band = kBulwarkStep1},
    {.when = {WorkIs(6, 2)}, .band = kBulwarkStep2},
    {.when = {WorkIs(6, 3)}, .band = kBulwarkStep3},
    {.bands = kBulwarkBands},
};
constexpr Chain kChain216 = {.steps = kRetinueSteps<400, 600>, .rules = kBulwarkRules};

constexpr const char* kVortexWardenPicture = "img2/Enemy_BOSS_VortexWarden.png";
constexpr const char* kCrimsonKingPicture = "img2/Enemy_BOSS_CrimsonKing.png";
constexpr const char* kUmbralKingPicture = "img2/Enemy_BOSS_UmbralKing.png";

// clang-format off
constexpr EnemyRow kRows[] = {
    {.id = 209, .name = "Vortex Warden", .image = kVortexWardenPicture,
     .level = 160, .maxHp = 1280000, .maxMp = 100, .atk = 8000, .def = 30000, .mag = 12800,
     .mnd = 1000000, .spd = 368, .heat = 100, .cold = 60, .wind = 100, .nature = 100, .mystic = 200,
     .spirit = 100, .paralysis = 50, .death = 50, .debuff = 6, .exp = 168000, .skillPoints = 226800,
     .dropItem = 47, .chain = &kChainWarden},
    {.id = 210, .name = "Crimson Regent", .image = kCrimsonKingPicture,
     .level = 140, .maxHp = 1200000, .maxMp = 100, .atk = 10000, .def = 12000, .mag = 10000,
     .mnd = 8000, .spd = 620, .eva = 188, .heat = 100, .cold = 100, .wind = 100, .nature = 100,
     .mystic = 100, .spirit = 100, .paralysis = 28, .death = 50, .debuff = 28, .exp = 188800,
     .skillPoints = 148000, .dropItem = 66, .chain = &kChainRegent},
    {.id = 211, .name = "Crimson King", .image = kCrimsonKingPicture,
     .level = 168, .maxHp = 1500000, .maxMp = 100, .atk = 11800, .def = 1000000, .mag = 8000,
     .mnd = 12000, .spd = 432, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .paralysis = 28, .death = 50, .debuff = 28, .exp = 188800, .skillPoints = 148000,
     .dropItem = 66, .chain = &kChainCrimson<500000, 4, 640, 15800, false>},
    {.id = 212, .name = "Umbral King", .image = kUmbralKingPicture,
     .level = 168, .maxHp = 1500000, .maxMp = 100, .atk = 8000, .def = 24000, .mag = 14800,
     .mnd = 1000000, .spd = 432, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .paralysis = 30, .death = 50, .debuff = 30, .exp = 188800, .skillPoints = 148000,
     .dropItem = 66, .chain = &kChainUmbral<500000, 4, 640, 18800, false>},
    {.id = 214, .name = "Retinue Lancer", .image = "img2/Enemy_BOSS_RetinueLancer.png",
     .level = 220, .maxHp = 101600000, .maxMp = 100, .atk = 22000, .def = 30000, .mag = 20000,
     .mnd = 10000, .spd = 250, .heat = 60, .cold = 100, .wind = 250, .nature = 100, .mystic = 100,
     .spirit = 500, .poison = 8, .paralysis = 20, .death = 50, .debuff = 50, .dropItem = 255,
     .chain = &kChain214},
    {.id = 215, .name = "Retinue Oracle", .image = "img2/Enemy_BOSS_RetinueOracle.png",
     .level = 220, .maxHp = 101500000, .maxMp = 100, .def = 10000, .mag = 25400, .mnd = 30000,
     .spd = 300, .heat = 100, .cold = 60, .wind = 250, .nature = 100, .mystic = 500, .spirit = 100,
     .poison = 8, .paralysis = 50, .death = 50, .debuff = 10, .dropItem = 255, .chain = &kChain215},
    {.id = 216, .name = "Retinue Bulwark", .image = "img2/Enemy_BOSS_RetinueBulwark.png",
     .level = 220, .maxHp = 1000000, .maxMp = 100, .atk = 26800, .def = 1000000, .mag = 26800,
     .mnd = 1000000, .spd = 280, .heat = 100, .cold = 100, .wind = 60, .nature = 100, .mystic = 100,
     .spirit = 100, .paralysis = 50, .death = 50, .debuff = 50, .dropItem = 255, .chain = &kChain216},
    {.id = 276, .name = "Primal Crimson King", .image = kCrimsonKingPicture,
     .level = 600, .maxHp = 130000000, .maxMp = 100, .atk = 74000, .def = 1000000000, .mag = 50000,
     .mnd = 88000, .spd = 732, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .paralysis = 32, .death = 50, .debuff = 28, .exp = 3000000, .skillPoints = 800000,
     .dropItem = 144, .dropRate = 100, .chain = &kChainCrimson<100000000, 6, 1032, 94000, true>},
    {.id = 277, .name = "Primal Umbral King", .image = kUmbralKingPicture,
     .level = 600, .maxHp = 130000000, .maxMp = 100, .atk = 50000, .def = 88000, .mag = 88000,
     .mnd = 1000000000, .spd = 732, .heat = 100, .cold = 100, .wind = 100, .nature = 100,
     .mystic = 100, .spirit = 100, .paralysis = 32, .death = 50, .debuff = 30, .dropItem = 66,
     .chain = &kChainUmbral<100000000, 6, 932, 94000, true>},
    {.id = 279, .name = "Crimson Regent Echo", .image = kCrimsonKingPicture,
     .level = 400, .maxHp = 20000000, .maxMp = 100, .atk = 48800, .def = 120000, .mag = 30000,
     .mnd = 80000, .spd = 732, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .paralysis = 28, .death = 50, .debuff = 28, .exp = 1888000, .skillPoints = 1480000,
     .dropItem = 66, .chain = &kChainRegent},
    {.id = 280, .name = "Vortex Warden Echo", .image = kVortexWardenPicture,
     .level = 160, .maxHp = 12800000, .maxMp = 100, .atk = 12800, .def = 132000, .mag = 72000,
     .mnd = 1000000000, .spd = 800, .heat = 100, .cold = 60, .wind = 100, .nature = 100,
     .mystic = 200, .spirit = 100, .paralysis = 50, .death = 50, .debuff = 4, .exp = 1680000,
     .skillPoints = 1680000, .dropItem = 47, .chain = &kChainWarden},
};
// clang-format on

}  // namespace

std::unique_ptr<CEnemy> MakeHiddenKings(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
