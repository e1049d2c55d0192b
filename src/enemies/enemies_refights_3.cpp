// Echoes 200 to 207 and their primal shapes, 301 to 308: the memory pool replays the fountain trio,
// the binding of chains and its unmasked face, Sabine, Ragna and the Brass Warden; fathom 30 holds the
// same powers in their first shapes. Each primal shape plays its echo's chain with its own numbers.
#include "battle/battle.h"
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"
#include "party/chara.h"

namespace {

constexpr Step kCountThenRoll[] = {AddWork(3), Roll()};

// ---- The fountain trio: the guard (slot 0), the maiden (slot 1) and the gargoyle (slot 2) ----

// The guard counts the lowered modifiers of the trio on every pass; with the maiden gone it may call
// on 102; hurt below H while she stands, it may take 123 and follow it with 101 on its next turn.
constexpr Step kSteps200[] = {Roll(), CountLoweredBuffs(3, 0b0111)};
constexpr Band kBands200[] = {
    {.below = 25, .skill = 133, .aim = Aim::pick},
    {.below = 50, .skill = 308, .aim = Aim::front},
    {.below = 75, .skill = 310, .aim = Aim::front},
    {.below = 100, .skill = 311, .aim = Aim::front},
};
template <int H>
constexpr Rule kRules200[] = {
    {.when = {WorkAtLeast(3, 6)}, .band = {.skill = 309, .aim = Aim::front}},
    {.when = {EnemyOut(1), Chance(40)}, .band = {.skill = 102, .aim = Aim::front}},
    {.when = {WorkIs(4, 1)}, .band = {.skill = 101, .aim = Aim::front, .after = {SetWork(4, 0)}}},
    {.when = {EnemyIn(1), HpBelow(H), Chance(10)},
     .band = {.skill = 123, .aim = Aim::self, .after = {SetWork(4, 1)}}},
    {.bands = kBands200},
};
template <int H>
constexpr Chain kChain200 = {.steps = kSteps200, .rules = kRules200<H>};

// The maiden heals the guard below E0 and the gargoyle below E2; with the guard gone she may call on
// 317; hurt below O, she may take 123 and follow it with 317 on her next turn.
constexpr Band kBands201[] = {
    {.below = 20, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
    {.below = 40, .skill = 165, .aim = Aim::first},
    {.below = 60, .skill = 313, .aim = Aim::pick},
    {.below = 80, .skill = 314, .aim = Aim::front},
    {.below = 100, .skill = 315, .aim = Aim::front},
};
template <int E0, int E2, int O>
constexpr Rule kRules201[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 317, .aim = Aim::front, .after = {SetWork(3, 0)}}},
    {.when = {EnemyOut(0), Chance(40)}, .band = {.skill = 317, .aim = Aim::front}},
    {.when = {EnemyHpBelow(0, E0), Chance(40)}, .band = {.skill = 316, .aim = Aim::ally, .slot = 0}},
    {.when = {EnemyHpBelow(2, E2), Chance(15)}, .band = {.skill = 316, .aim = Aim::ally, .slot = 2}},
    {.when = {HpBelow(O), Chance(10)}, .band = {.skill = 123, .aim = Aim::self, .after = {SetWork(3, 1)}}},
    {.bands = kBands201},
};
template <int E0, int E2, int O>
constexpr Chain kChain201 = {.steps = kActionRoll, .rules = kRules201<E0, E2, O>};

// The gargoyle counts its passes (work[3]): 196 on every eighth. Once per battle, below H, it takes 123
// (work[4]) and follows it with 193 on its next turn (work[5]); a follow-up due takes the eighth pass's
// place. With the maiden gone it may call on 193.
constexpr Band kBands202[] = {
    {.below = 35, .skill = 194, .aim = Aim::pick},
    {.below = 80, .skill = 192},
    {.below = 85, .skill = 150},
    {.below = 100, .skill = 195},
};
template <int H>
constexpr Rule kRules202[] = {
    {.when = {WorkIs(5, 1)}, .band = {.skill = 193, .aim = Aim::front, .after = {SetWork(5, 0)}}},
    {.when = {WorkMultipleOf(3, 8)}, .band = {.skill = 196, .aim = Aim::self}},
    {.when = {HpBelow(H), WorkIs(4, 0)},
     .band = {.skill = 123, .aim = Aim::self, .after = {SetWork(4, 1), SetWork(5, 1)}}},
    {.when = {EnemyOut(1), Chance(40)}, .band = {.skill = 193, .aim = Aim::front}},
    {.bands = kBands202},
};
template <int H>
constexpr Chain kChain202 = {.steps = kCountThenRoll, .rules = kRules202<H>};

// ---- The weeping binding: every third pass a barrage, harder once it is low (HP L or less) ----

constexpr Band kLowBarrage203[] = {
    {.below = 33, .skill = 330, .aim = Aim::front},
    {.below = 66, .skill = 331, .aim = Aim::front},
    {.below = 100, .skill = 332, .aim = Aim::front},
};
constexpr Band kBarrage203[] = {
    {.below = 66, .skill = 330, .aim = Aim::front},
    {.below = 100, .skill = 331, .aim = Aim::front},
};
constexpr Band kBands203[] = {
    {.below = 20, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
    {.below = 40, .skill = 334, .aim = Aim::front},
    {.below = 60, .skill = 113, .aim = Aim::front},
    {.below = 80, .skill = 155, .aim = Aim::front},
    {.below = 100, .skill = 198, .aim = Aim::front},
};
// Not low, rolls 0 to 32 aim 329 on an even pick; an empty slot hands the same roll past the barrage
// to the everyday bands (170 or 334), so the barrage's other bands take only rolls 33 and up.
template <int L>
constexpr Rule kRules203[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 332, .aim = Aim::front}},
    {.when = {WorkMultipleOf(3, 3), HpBelow(L + 1)}, .bands = kLowBarrage203},
    {.when = {WorkMultipleOf(3, 3), RollBelow(33)},
     .band = {.skill = 329, .aim = Aim::pick, .table = &kPickEven, .onEmpty = OnEmpty::fall}},
    {.when = {WorkMultipleOf(3, 3), WorkAtLeast(2, 33)}, .bands = kBarrage203},
    {.bands = kBands203},
};
template <int L>
constexpr Chain kChain203 = {.steps = kCountThenRoll, .rules = kRules203<L>};

// ---- Sabine: regenerates R a turn; below T a second stage of 343 on every turn, faster each time ----

constexpr Step kSteps204[] = {Roll(), AddWork(3)};
template <int R>
constexpr Step kTurn204[] = {Regenerate(R)};
// The second stage: HP HS whatever it was, paralysis and debuff resistance 50, speed S, and the
// modifiers and ailments of slot 0 (where both stand in every formation) cleared.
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

// ---- The binding unmasked: a nine-pass cycle (work[3] mod 9), harder once it is low ----

constexpr Band kLowNinth205[] = {
    {.below = 25, .skill = 337, .aim = Aim::pick},
    {.below = 50, .skill = 338, .aim = Aim::front},
    {.below = 100, .skill = 339, .aim = Aim::front},
};
constexpr Band kNinth205[] = {
    {.below = 50, .skill = 337, .aim = Aim::pick},
    {.below = 100, .skill = 338, .aim = Aim::front},
};
constexpr Band kLowThird205[] = {
    {.below = 30, .skill = 199, .aim = Aim::front},
    {.below = 60, .skill = 198, .aim = Aim::front},
    {.below = 90, .skill = 144, .aim = Aim::front},
    {.below = 100, .skill = 180, .aim = Aim::front},
};
constexpr Band kThird205[] = {
    {.below = 30, .skill = 140, .aim = Aim::front},
    {.below = 60, .skill = 142, .aim = Aim::front},
    {.below = 90, .skill = 129, .aim = Aim::front},
    {.below = 100, .skill = 180, .aim = Aim::front},
};
// Passes 1, 2, 4, 5, 7 and 8 of nine (the counter not a multiple of three) are 336; the ninth has its
// own bands; the third and sixth take what is left.
template <int L>
constexpr Rule kRules205[] = {
    {.when = {WorkModIs(3, 3, 1)}, .band = {.skill = 336, .aim = Aim::pick}},
    {.when = {WorkModIs(3, 3, 2)}, .band = {.skill = 336, .aim = Aim::pick}},
    {.when = {WorkModIs(3, 9, 0), HpBelow(L + 1)}, .bands = kLowNinth205},
    {.when = {WorkModIs(3, 9, 0)}, .bands = kNinth205},
    {.when = {HpBelow(L + 1)}, .bands = kLowThird205},
    {.bands = kThird205},
};
template <int L>
constexpr Chain kChain205 = {.steps = kCountThenRoll, .rules = kRules205<L>};

// ---- Ragna: 389 and 388 by HP (T1 < T2 < T3), each first use certain (work[4], work[3]) ----

// The action roll is drawn at the top of the pass, as for Ragna herself; each chance only where its
// HP test holds.
constexpr Band kBands206[] = {
    {.below = 25, .skill = 128, .aim = Aim::pick}, {.below = 50, .skill = 387, .aim = Aim::pick},
    {.below = 65, .skill = 333},                   {.below = 80, .skill = 173},
    {.below = 90, .skill = 144},                   {.below = 100, .skill = 353},
};
template <int T1, int T2, int T3>
constexpr Rule kRules206[] = {
    {.when = {HpBelow(T1)}, .band = {.skill = 389}},
    {.when = {HpBelow(T2), WorkIs(4, 0)}, .band = {.skill = 389, .after = {SetWork(4, 1)}}},
    {.when = {HpBelow(T3), WorkIs(3, 0)}, .band = {.skill = 388, .after = {SetWork(3, 1)}}},
    {.when = {HpBelow(T2), Chance(15)}, .band = {.skill = 389}},
    {.when = {HpBelow(T3), Chance(15)}, .band = {.skill = 388}},
    {.bands = kBands206},
};
template <int T1, int T2, int T3>
constexpr Chain kChain206 = {.steps = kActionRoll, .rules = kRules206<T1, T2, T3>};

// ---- The Brass Warden: three stages (work[3]) below P1 and P2, its casing shed in between ----

// Every pass counts itself (work[4]) and sums the warden's own modifiers atk..eva (work[5]). Each
// stage is opened by 383; the next pass in it sheds the casing (385, then 386; work[6] keeps which),
// so a warden that falls through both bounds on two turns running keeps its first picture.
constexpr Step kSteps207[] = {Roll(), AddWork(4), SumOwnBuffs(5, BuffIndex::atk, BuffIndex::eva)};
constexpr Band kStage0Of207[] = {
    {.below = 25, .skill = 376, .aim = Aim::pick, .table = &kPickEven},
    {.below = 50, .skill = 379},
    {.below = 75, .skill = 334},
    {.below = 100, .skill = 178},
};
constexpr Band kStage1Of207[] = {
    {.below = 15, .skill = 376, .aim = Aim::pick, .table = &kPickEven},
    {.below = 25, .skill = 334},
    {.below = 35, .skill = 363},
    {.below = 45, .skill = 322},
    {.below = 60, .skill = 379},
    {.below = 80, .skill = 377},
    {.below = 100, .skill = 378},
};
constexpr Band kStage2Of207[] = {
    {.below = 10, .skill = 376, .aim = Aim::pick, .table = &kPickEven},
    {.below = 20, .skill = 334},
    {.below = 30, .skill = 322},
    {.below = 45, .skill = 379},
    {.below = 60, .skill = 377},
    {.below = 75, .skill = 378},
    {.below = 100, .skill = 381},
};
template <int P1, int P2>
constexpr Rule kRules207[] = {
    {.when = {HpBelow(P1), WorkIs(3, 0)}, .band = {.skill = 383, .after = {SetWork(3, 1)}}},
    {.when = {HpBelow(P2), WorkIs(3, 1)}, .band = {.skill = 383, .after = {SetWork(3, 2)}}},
    {.when = {WorkIs(3, 1), WorkIs(6, 0)}, .band = {.skill = 385, .aim = Aim::self, .after = {SetWork(6, 1)}}},
    {.when = {WorkIs(3, 2), WorkIs(6, 1)}, .band = {.skill = 386, .aim = Aim::self, .after = {SetWork(6, 2)}}},
    {.when = {WorkIs(3, 2), WorkMultipleOf(4, 4)}, .band = {.skill = 382, .aim = Aim::self}},
    {.when = {WorkIs(3, 2), OwnBuffBelow(BuffIndex::spd, 0), Chance(50)}, .band = {.skill = 380}},
    {.when = {WorkAtMost(5, -100), Chance(10)}, .band = {.skill = 384, .aim = Aim::self}},
    {.when = {WorkIs(3, 0)}, .bands = kStage0Of207},
    {.when = {WorkIs(3, 1)}, .bands = kStage1Of207},
    {.bands = kStage2Of207},
};
template <int P1, int P2>
constexpr Chain kChain207 = {.steps = kSteps207, .rules = kRules207<P1, P2>};

// The pictures of the powers the pool remembers. The trio's third is the fountain's gargoyle, as in
// the old fight; Ragna's is her trial's; the warden starts from its first picture, and skills 385
// and 386 swap in its second and third.
constexpr const char* kGuardImage = "img/Enemy_BOSS_FountainGuard.png";
constexpr const char* kMaidenImage = "img/Enemy_BOSS_FountainMaiden.png";
constexpr const char* kGargoyleImage = "img/Enemy_BOSS_FountainGargoyle.png";
constexpr const char* kWeepingImage = "img/Enemy_BOSS_WeepingBinding.png";
constexpr const char* kSabineImage = "img/Enemy_BOSS_Sabine.png";
constexpr const char* kUnmaskedImage = "img/Enemy_BOSS_BindingUnmasked.png";
constexpr const char* kRagnaImage = "img/Enemy_BOSS_Ragna.png";
constexpr const char* kWardenImage = "img/Enemy_BOSS_BrassWarden1.png";

// clang-format off
constexpr EnemyRow kRows[] = {
    {.id = 200, .name = "Fountain Guard Echo", .image = kGuardImage,
     .level = 174, .maxHp = 900000, .maxMp = 100, .atk = 680, .def = 10000, .mag = 12800, .mnd = 20000,
     .spd = 244, .heat = 140, .cold = 140, .wind = 70, .nature = 70, .mystic = 140, .spirit = 140,
     .paralysis = 24, .death = 50, .exp = 360000, .skillPoints = 240000, .dropItem = 255,
     .chain = &kChain200<200000>},
    {.id = 301, .name = "Primal Fount Guard", .image = kGuardImage,
     .level = 400, .maxHp = 6000000, .maxMp = 100, .atk = 6800, .def = 50000, .mag = 68000, .mnd = 140000,
     .spd = 580, .heat = 200, .cold = 140, .wind = 70, .nature = 70, .mystic = 200, .spirit = 140,
     .paralysis = 30, .death = 50, .exp = 920000, .skillPoints = 240000, .dropItem = 147, .dropRate = 40,
     .chain = &kChain200<1500000>},
    {.id = 201, .name = "Fountain Maiden Echo", .image = kMaidenImage,
     .level = 174, .maxHp = 1240000, .maxMp = 100, .atk = 1080, .def = 18000, .mag = 10800, .mnd = 18000,
     .spd = 256, .heat = 65, .cold = 100, .wind = 100, .nature = 100, .mystic = 70, .spirit = 100,
     .poison = 10, .paralysis = 28, .death = 50, .dropItem = 255,
     .chain = &kChain201<500000, 360000, 240000>},
    {.id = 302, .name = "Primal Fount Maiden", .image = kMaidenImage,
     .level = 400, .maxHp = 8000000, .maxMp = 100, .atk = 1080, .def = 100000, .mag = 60000, .mnd = 100000,
     .spd = 660, .heat = 65, .cold = 100, .wind = 100, .nature = 100, .mystic = 70, .spirit = 100,
     .poison = 10, .paralysis = 32, .death = 50, .dropItem = 255,
     .chain = &kChain201<3000000, 2000000, 2000000>},
    {.id = 202, .name = "Fount Gargoyle Echo", .image = kGargoyleImage,
     .level = 174, .maxHp = 1120000, .maxMp = 100, .atk = 1000, .def = 20000, .mag = 10800, .mnd = 100,
     .spd = 264, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 400, .spirit = 50,
     .death = 50, .dropItem = 61, .chain = &kChain202<120000>},
    {.id = 303, .name = "Primal Gargoyle", .image = kGargoyleImage,
     .level = 400, .maxHp = 7200000, .maxMp = 100, .atk = 1000, .def = 100000, .mag = 52000, .mnd = 0,
     .spd = 672, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 400, .spirit = 50,
     .paralysis = 20, .death = 50, .dropItem = 61, .chain = &kChain202<2000000>},
    {.id = 203, .name = "Weeping Binding Echo", .image = kWeepingImage,
     .level = 176, .maxHp = 1500000, .maxMp = 100, .atk = 9800, .def = 12000, .mag = 17800, .mnd = 36000,
     .spd = 300, .eva = 160, .heat = 60, .cold = 200, .wind = 100, .nature = 100, .mystic = 75,
     .spirit = 600, .paralysis = 24, .death = 50, .debuff = 24, .exp = 240000, .skillPoints = 128000,
     .dropItem = 78, .chain = &kChain203<750000>},
    {.id = 304, .name = "Primal Binding", .image = kWeepingImage,
     .level = 400, .maxHp = 12800000, .maxMp = 100, .atk = 9800, .def = 70000, .mag = 72000, .mnd = 210000,
     .spd = 664, .eva = 160, .heat = 60, .cold = 200, .wind = 100, .nature = 100, .mystic = 75,
     .spirit = 600, .paralysis = 30, .death = 50, .debuff = 24, .exp = 826000, .skillPoints = 198000,
     .dropItem = 135, .dropRate = 40, .chain = &kChain203<8000000>},
    {.id = 204, .name = "Sabine Echo", .image = kSabineImage,
     .level = 178, .maxHp = 1280000, .maxMp = 100, .atk = 16800, .def = 16000, .mag = 16800, .mnd = 10000,
     .spd = 400, .eva = 20, .heat = 500, .cold = 50, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .poison = 50, .paralysis = 24, .death = 50, .exp = 240000, .skillPoints = 128000,
     .dropItem = 40, .chain = &kChain204<55000, 500000, 240000, 240>},
    {.id = 305, .name = "Primal Sabine", .image = kSabineImage,
     .level = 400, .maxHp = 109600000, .maxMp = 100, .atk = 88000, .def = 140000, .mag = 88000,
     .mnd = 140000, .spd = 840, .eva = 20, .heat = 500, .cold = 50, .wind = 100, .nature = 100,
     .mystic = 100, .spirit = 100, .poison = 50, .paralysis = 20, .death = 50, .exp = 840000,
     .skillPoints = 120000, .dropItem = 136, .dropRate = 50,
     .chain = &kChain204<800000, 100000000, 2400000, 1100>},
    {.id = 205, .name = "Unmasked Echo", .image = kUnmaskedImage,
     .level = 180, .maxHp = 1600000, .maxMp = 100, .atk = 9000, .def = 10000, .mag = 12000, .mnd = 20000,
     .spd = 560, .eva = 240, .heat = 300, .cold = 50, .wind = 100, .nature = 100, .mystic = 70,
     .spirit = 300, .paralysis = 22, .death = 50, .debuff = 22, .exp = 240000, .skillPoints = 128000,
     .dropItem = 77, .chain = &kChain205<600000>},
    {.id = 306, .name = "Primal Unmasked", .image = kUnmaskedImage,
     .level = 400, .maxHp = 8000000, .maxMp = 100, .atk = 50000, .def = 50000, .mag = 64000, .mnd = 100000,
     .spd = 800, .eva = 240, .heat = 300, .cold = 50, .wind = 100, .nature = 100, .mystic = 70,
     .spirit = 300, .paralysis = 30, .death = 50, .debuff = 22, .exp = 800000, .skillPoints = 166000,
     .dropItem = 132, .dropRate = 40, .chain = &kChain205<4000000>},
    {.id = 206, .name = "Ragna Echo", .image = kRagnaImage,
     .level = 182, .maxHp = 1120000, .maxMp = 100, .atk = 16000, .def = 20000, .mag = 16000, .mnd = 5000,
     .spd = 360, .eva = 80, .heat = 500, .cold = 50, .wind = 100, .nature = 100, .mystic = 500,
     .spirit = 60, .paralysis = 24, .death = 50, .debuff = 24, .exp = 240000, .skillPoints = 128000,
     .dropItem = 75, .chain = &kChain206<120000, 360000, 1000000>},
    {.id = 307, .name = "Primal Ragna", .image = kRagnaImage,
     .level = 400, .maxHp = 11200000, .maxMp = 100, .atk = 70000, .def = 140000, .mag = 70000,
     .mnd = 70000, .spd = 740, .eva = 80, .heat = 500, .cold = 50, .wind = 100, .nature = 100,
     .mystic = 500, .spirit = 60, .paralysis = 50, .death = 50, .debuff = 24, .exp = 1020000,
     .skillPoints = 216600, .dropItem = 139, .chain = &kChain206<1000000, 4000000, 8000000>},
    {.id = 207, .name = "Brass Warden Echo", .image = kWardenImage,
     .level = 184, .maxHp = 1920000, .maxMp = 100, .atk = 12000, .def = 40000, .mag = 20000, .mnd = 32000,
     .spd = 432, .eva = 80, .heat = 100, .cold = 100, .wind = 100, .nature = 50, .mystic = 75,
     .spirit = 200, .paralysis = 30, .death = 50, .exp = 488000, .skillPoints = 288000, .dropItem = 91,
     .chain = &kChain207<1120000, 480000>},
    {.id = 308, .name = "Primal Brass Warden", .image = kWardenImage,
     .level = 184, .maxHp = 12000000, .maxMp = 100, .atk = 80000, .def = 200000, .mag = 98000,
     .mnd = 200000, .spd = 960, .eva = 80, .heat = 100, .cold = 100, .wind = 100, .nature = 50,
     .mystic = 75, .spirit = 200, .paralysis = 30, .death = 50, .debuff = 10, .exp = 1120000,
     .skillPoints = 288000, .dropItem = 146, .dropRate = 50, .chain = &kChain207<8000000, 4000000>},
};
// clang-format on

}  // namespace

std::unique_ptr<CEnemy> MakeRefightsThree(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
