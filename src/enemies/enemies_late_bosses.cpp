// Bosses of the Roots and the Cradle and their primal shapes: 271 to 275, 281 to 283, 310 to 312.
#include "battle/battle.h"
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

constexpr Step kRollThenCount[] = {Roll(), AddWork(3)};

// ---- 271 / 311, the Blight Mother ----
// The first turn that finds it below 102,500,000 HP it sheds its bloom down to 2,500,000 HP, once a
// battle (work[4]); from then on it alternates skill 123 on itself and skill 420 (work[3]).
constexpr Step kTurnSteps271[] = {
    When({HpBelow(102500000), WorkIs(4, 0)}, {SetStat(&CEnemy::hp, 2500000), SetWork(4, 1)}),
};
constexpr Band kFull271[] = {
    {.below = 25, .skill = 417, .aim = Aim::pick},
    {.below = 40, .skill = 141, .aim = Aim::pick},
    {.below = 55, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
    {.below = 70, .skill = 181, .aim = Aim::front},
    {.below = 85, .skill = 355, .aim = Aim::front},
    {.below = 100, .skill = 349, .aim = Aim::front},
};
constexpr Band kWilting271[] = {
    {.below = 30, .skill = 417, .aim = Aim::pick},
    {.below = 50, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
    {.below = 70, .skill = 418, .aim = Aim::front},
    {.below = 90, .skill = 419, .aim = Aim::front},
    {.below = 100, .skill = 349, .aim = Aim::front},
};
constexpr Rule kRules271[] = {
    {.when = {HpAtLeast(110000000)}, .bands = kFull271},
    {.when = {HpAtLeast(5000001)}, .bands = kWilting271},
    {.when = {WorkIs(3, 0)}, .band = {.skill = 123, .aim = Aim::self, .after = {SetWork(3, 1)}}},
    {.band = {.skill = 420, .aim = Aim::front, .after = {SetWork(3, 0)}}},
};
constexpr Chain kChain271 = {.turnSteps = kTurnSteps271, .steps = kActionRoll, .rules = kRules271};

// ---- 272 / 312, the Pale Watcher ----
// Every fourth pass skill 421 on the first member (work[3] counts the passes); skill 123 on itself
// announces skill 423 for its next pass (work[4]).
constexpr Band kBands272[] = {
    {.below = 20, .skill = 351, .aim = Aim::pick},  {.below = 35, .skill = 394, .aim = Aim::front},
    {.below = 50, .skill = 144, .aim = Aim::front}, {.below = 65, .skill = 374, .aim = Aim::front},
    {.below = 80, .skill = 372, .aim = Aim::front}, {.below = 100, .skill = 197, .aim = Aim::pick},
};
constexpr Band kWatch272 = {.skill = 123, .aim = Aim::self, .after = {SetWork(4, 1)}};
constexpr Rule kRules272[] = {
    {.when = {WorkMultipleOf(3, 4)}, .band = {.skill = 421, .aim = Aim::first}},
    {.when = {WorkIs(4, 1)}, .band = {.skill = 423, .aim = Aim::front, .after = {SetWork(4, 0)}}},
    {.when = {HpBelow(7000000), WorkModIs(3, 4, 1), RollBelow(16)}, .band = kWatch272},
    {.when = {HpBelow(7000000), WorkModIs(3, 4, 2), RollBelow(16)}, .band = kWatch272},
    {.bands = kBands272},
};
constexpr Chain kChain272 = {.steps = kRollThenCount, .rules = kRules272};

// ---- 273 / 310, the Cinder Leviathan ----
// Each of three HP bounds unlocks a skill: used at once on the first pass below the bound (work[3],
// work[4], work[5] mark them), then with a chance of 30 in 100 on every pass, drawn only once unlocked.
constexpr Band kBands273[] = {
    {.below = 20, .skill = 128, .aim = Aim::pick},   {.below = 40, .skill = 140, .aim = Aim::front},
    {.below = 60, .skill = 199, .aim = Aim::front},  {.below = 80, .skill = 359, .aim = Aim::front},
    {.below = 100, .skill = 353, .aim = Aim::front},
};
template <int H1, int H2, int H3>
constexpr Rule kRules273[] = {
    {.when = {HpBelow(H1), WorkIs(3, 0)},
     .band = {.skill = 425, .aim = Aim::front, .after = {SetWork(3, 1)}}},
    {.when = {HpBelow(H2), WorkIs(4, 0)},
     .band = {.skill = 426, .aim = Aim::front, .after = {SetWork(4, 1)}}},
    {.when = {HpBelow(H3), WorkIs(5, 0)},
     .band = {.skill = 424, .aim = Aim::front, .after = {SetWork(5, 1)}}},
    {.when = {WorkIs(3, 1), Chance(30)}, .band = {.skill = 425, .aim = Aim::front}},
    {.when = {WorkIs(4, 1), Chance(30)}, .band = {.skill = 426, .aim = Aim::front}},
    {.when = {WorkIs(5, 1), Chance(30)}, .band = {.skill = 424, .aim = Aim::front}},
    {.bands = kBands273},
};
template <int H1, int H2, int H3>
constexpr Chain kChain273 = {.steps = kActionRoll, .rules = kRules273<H1, H2, H3>};

// ---- 274, the Star Shepherd ----
// Three passes of four it herds with skill 358 (an empty even pick goes on down the list with the
// same roll); skill 413 opens the flock 413, 414, 415, 416 (work[6]), run with no debuff resistance
// and SPD 650, and closed at SPD 450.
constexpr Band kHerd274 = {.skill = 358, .aim = Aim::pick, .table = &kPickEven, .onEmpty = OnEmpty::fall};
constexpr Band kBands274[] = {
    {.below = 15, .skill = 374, .aim = Aim::front},
    {.below = 30, .skill = 375, .aim = Aim::front},
    {.below = 40, .skill = 198, .aim = Aim::front},
    {.below = 50, .skill = 180, .aim = Aim::front},
    {.below = 55, .skill = 171, .aim = Aim::front},
    {.below = 65, .skill = 357, .aim = Aim::front},
    {.below = 70, .skill = 383, .aim = Aim::front},
    {.below = 100,
     .skill = 413,
     .aim = Aim::front,
     .after = {SetWork(6, 1), SetStat(&CEnemy::debuffResist, 0), SetStat(&CEnemy::spd, 650)}},
};
constexpr Rule kRules274[] = {
    {.when = {WorkModIs(3, 4, 1)}, .band = kHerd274},
    {.when = {WorkModIs(3, 4, 2)}, .band = kHerd274},
    {.when = {WorkModIs(3, 4, 3)}, .band = kHerd274},
    {.when = {WorkIs(6, 1)},
     .band = {.skill = 414, .aim = Aim::self, .after = {SetStat(&CEnemy::debuffResist, 0), SetWork(6, 2)}}},
    {.when = {WorkIs(6, 2)},
     .band = {.skill = 415, .aim = Aim::self, .after = {SetStat(&CEnemy::debuffResist, 0), SetWork(6, 3)}}},
    {.when = {WorkIs(6, 3)},
     .band = {.skill = 416,
              .aim = Aim::front,
              .after = {SetStat(&CEnemy::debuffResist, 50), SetStat(&CEnemy::spd, 450), SetWork(6, 0)}}},
    {.bands = kBands274},
};
constexpr Chain kChain274 = {.steps = kRollThenCount, .rules = kRules274};

// ---- 275, the Cradle Keeper ----
// Two element cursors (work[4], work[5], one apart, 1..6) step on every turn (work[3] counts them);
// only the cursors' two elements strike it plainly, every other a fifth. On the first two turns of
// three it acts at once (SPD 10,000) with the skill of the turn's element and its HP stage, drawing no
// action roll; on the third it slows to SPD 360 and rolls on its stage's table.
void OpenCursorElements(CEnemy& e) {
    for (int index : {4, 5}) {
        const int element = e.work[index];
        if (element >= 1 && element <= 6) e.elementResist[element - 1] = 100;
    }
}
constexpr Step kTurnSteps275[] = {
    AddWork(3),
    AddWork(4),
    When({WorkIs(4, 7)}, {SetWork(4, 1)}),
    AddWork(5),
    When({WorkIs(5, 7)}, {SetWork(5, 1)}),
    SetElementResists(500),
    Call(OpenCursorElements),
    When({WorkModIs(3, 3, 1)}, {SetStat(&CEnemy::spd, 10000)}),
    When({WorkModIs(3, 3, 2)}, {SetStat(&CEnemy::spd, 10000)}),
    When({WorkMultipleOf(3, 3)}, {SetStat(&CEnemy::spd, 360)}),
};
// The action roll only on the third turn of three.
constexpr Step kSteps275[] = {When({WorkMultipleOf(3, 3)}, {Roll()})};

// The element of the turn: cursor work[4] on the first turn of three, work[5] on the second.
template <int E>
bool ElementOfTheTurn(const CEnemy& e) {
    const int step = e.work[3] % 3;
    return (step == 1 && e.work[4] == E) || (step == 2 && e.work[5] == E);
}
constexpr Condition kUpper275 = HpAtLeastShare(70, 100);
constexpr Condition kMiddle275 = HpAtLeastShare(35, 100);
// An element's three skills by HP stage, upper, middle and low; an empty weighted pick in the upper
// stage draws again for the same skill (a new pass, and no action roll on these turns). Element 3's
// upper skill is aimed at front slot 0 without a pick; when that member has fallen it goes to the
// first member standing, as the battle sends any single target that has gone.
constexpr Rule kElement1Of275[] = {
    {.when = {kUpper275}, .band = {.skill = 115, .aim = Aim::pick}},
    {.when = {kMiddle275}, .band = {.skill = 144, .aim = Aim::front}},
    {.band = {.skill = 359, .aim = Aim::front}},
};
constexpr Rule kElement2Of275[] = {
    {.when = {kUpper275}, .band = {.skill = 114, .aim = Aim::pick}},
    {.when = {kMiddle275}, .band = {.skill = 177, .aim = Aim::front}},
    {.band = {.skill = 394, .aim = Aim::front}},
};
constexpr Rule kElement3Of275[] = {
    {.when = {kUpper275}, .band = {.skill = 114, .aim = Aim::front}},
    {.when = {kMiddle275}, .band = {.skill = 374, .aim = Aim::front}},
    {.band = {.skill = 350, .aim = Aim::front}},
};
constexpr Rule kElement4Of275[] = {
    {.when = {kUpper275}, .band = {.skill = 141, .aim = Aim::pick}},
    {.when = {kMiddle275}, .band = {.skill = 181, .aim = Aim::front}},
    {.band = {.skill = 349, .aim = Aim::front}},
};
constexpr Rule kElement5Of275[] = {
    {.when = {kUpper275}, .band = {.skill = 133, .aim = Aim::pick}},
    {.when = {kMiddle275}, .band = {.skill = 178, .aim = Aim::front}},
    {.band = {.skill = 173, .aim = Aim::front}},
};
constexpr Rule kElement6Of275[] = {
    {.when = {kUpper275}, .band = {.skill = 179, .aim = Aim::pick}},
    {.when = {kMiddle275}, .band = {.skill = 198, .aim = Aim::front}},
    {.band = {.skill = 353, .aim = Aim::front}},
};
constexpr Band kUpper275Bands[] = {
    {.below = 20, .skill = 165, .aim = Aim::pick},
    {.below = 40, .skill = 161, .aim = Aim::pick},
    {.below = 55, .skill = 111, .aim = Aim::pick},
    {.below = 70, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
    {.below = 85, .skill = 303, .aim = Aim::front},
    {.below = 100, .skill = 150, .aim = Aim::front},
};
constexpr Band kMiddle275Bands[] = {
    {.below = 20, .skill = 302, .aim = Aim::pick, .table = &kPickEven},
    {.below = 40, .skill = 364, .aim = Aim::pick, .table = &kPickEven},
    {.below = 55, .skill = 355, .aim = Aim::front},
    {.below = 70, .skill = 356, .aim = Aim::front},
    {.below = 85, .skill = 354, .aim = Aim::front},
    {.below = 100, .skill = 369, .aim = Aim::front},
};
constexpr Band kLow275Bands[] = {
    {.below = 20, .skill = 371, .aim = Aim::pick, .table = &kPickEven},
    {.below = 40, .skill = 370, .aim = Aim::pick, .table = &kPickEven},
    {.below = 60, .skill = 365, .aim = Aim::front},
    {.below = 70, .skill = 166, .aim = Aim::front},
    {.below = 80, .skill = 357, .aim = Aim::front},
    {.below = 90, .skill = 367, .aim = Aim::front},
    {.below = 100, .skill = 372, .aim = Aim::front},
};
constexpr Rule kRolledTurn275[] = {
    {.when = {kUpper275}, .bands = kUpper275Bands},
    {.when = {kMiddle275}, .bands = kMiddle275Bands},
    {.bands = kLow275Bands},
};
constexpr Rule kRules275[] = {
    {.when = {Holds(ElementOfTheTurn<1>)}, .rules = kElement1Of275},
    {.when = {Holds(ElementOfTheTurn<2>)}, .rules = kElement2Of275},
    {.when = {Holds(ElementOfTheTurn<3>)}, .rules = kElement3Of275},
    {.when = {Holds(ElementOfTheTurn<4>)}, .rules = kElement4Of275},
    {.when = {Holds(ElementOfTheTurn<5>)}, .rules = kElement5Of275},
    {.when = {Holds(ElementOfTheTurn<6>)}, .rules = kElement6Of275},
    {.when = {WorkMultipleOf(3, 3)}, .rules = kRolledTurn275},
};
constexpr Chain kChain275 = {.turnSteps = kTurnSteps275, .steps = kSteps275, .rules = kRules275};
constexpr WorkStart kCursors275[] = {{4, 1}, {5, 2}};

// ---- 281, the Sigil Warden ----
// It opens with skill 319 (work[3]); below 150,000 HP it uses skill 318 on every later turn.
constexpr Band kBands281[] = {
    {.below = 25, .skill = 133, .aim = Aim::pick},
    {.below = 50, .skill = 320, .aim = Aim::pick},
    {.below = 75, .skill = 319, .aim = Aim::last},
    {.below = 100, .skill = 140, .aim = Aim::last},
};
constexpr Rule kRules281[] = {
    {.when = {WorkIs(3, 0)}, .band = {.skill = 319, .aim = Aim::front, .after = {SetWork(3, 1)}}},
    {.when = {HpBelow(150000)}, .band = {.skill = 318, .aim = Aim::front}},
    {.bands = kBands281},
};
constexpr Chain kChain281 = {.steps = kActionRoll, .rules = kRules281};

// ---- 282, the Root Colossus, and 283, its second form ----
// Below 100,000,000 HP skill 454 breaks it open: the risen form takes its slot with fresh counters.
constexpr Band kBands282[] = {
    {.below = 25, .skill = 140, .aim = Aim::front},
    {.below = 50, .skill = 322, .aim = Aim::front},
    {.below = 75, .skill = 199, .aim = Aim::front},
    {.below = 100, .skill = 324, .aim = Aim::front},
};
constexpr Rule kRules282[] = {
    {.when = {HpBelow(100000000)}, .band = {.skill = 454, .aim = Aim::front}},
    {.bands = kBands282},
};
constexpr Chain kChain282 = {.steps = kActionRoll, .rules = kRules282};

// A cycle of eight (t = work[3]): at positions 4 and 0 a chain of two to six uses (c = work[4]) of
// skill 325 closed by 326, or of skill 327 closed by one more 327; past the second use each goes on
// with a chance of 50 in 100. Only the closing use and the six single actions advance t.
constexpr Effect kCloseChain283[] = {SetWork(4, 0), AddWork(3)};
constexpr Band kFirst327 = {.skill = 327, .aim = Aim::first, .after = {AddWork(4)}};
constexpr Band kClose327 = {.skill = 327, .aim = Aim::first, .after = {Also(kCloseChain283)}};
constexpr Band kBands283[] = {
    {.below = 25, .skill = 319, .aim = Aim::front, .after = {AddWork(3)}},
    {.below = 50, .skill = 140, .aim = Aim::front, .after = {AddWork(3)}},
    {.below = 100, .skill = 324, .aim = Aim::front, .after = {AddWork(3)}},
};
constexpr Rule kRules283[] = {
    {.when = {WorkModIs(3, 8, 4), WorkAtMost(4, 1)},
     .band = {.skill = 325, .aim = Aim::front, .after = {AddWork(4)}}},
    {.when = {WorkModIs(3, 8, 4), WorkBetween(4, 2, 5), Chance(50)},
     .band = {.skill = 325, .aim = Aim::front, .after = {AddWork(4)}}},
    {.when = {WorkModIs(3, 8, 4), WorkBetween(4, 2, 5)},
     .band = {.skill = 326, .aim = Aim::front, .after = {Also(kCloseChain283)}}},
    {.when = {WorkModIs(3, 8, 4), WorkIs(4, 6)},
     .band = {.skill = 326, .aim = Aim::front, .after = {Also(kCloseChain283)}}},
    {.when = {WorkModIs(3, 8, 0), WorkAtMost(4, 1)}, .band = kFirst327},
    {.when = {WorkModIs(3, 8, 0), WorkBetween(4, 2, 5), Chance(50)}, .band = kFirst327},
    {.when = {WorkModIs(3, 8, 0), WorkBetween(4, 2, 5)}, .band = kClose327},
    {.when = {WorkModIs(3, 8, 0), WorkIs(4, 6)}, .band = kClose327},
    {.bands = kBands283},
};
constexpr Chain kChain283 = {.steps = kActionRoll, .rules = kRules283};

// clang-format off
constexpr EnemyRow kRows[] = {
    {.id = 271, .name = "Blight Mother", .image = "img2/Enemy_BlightMother.png",
     .level = 268, .maxHp = 115000000, .maxMp = 100, .atk = 22000, .def = 30000, .mag = 36800,
     .mnd = 60000, .spd = 450, .eva = 36, .heat = 50, .cold = 75, .wind = 150, .nature = 1000,
     .mystic = 200, .spirit = 100, .paralysis = 32, .death = 50, .debuff = 24, .exp = 844000,
     .skillPoints = 220000, .dropItem = 141, .dropRate = 256, .chain = &kChain271},
    {.id = 311, .name = "Primal Blight Mother", .image = "img2/Enemy_BlightMother.png",
     .level = 268, .maxHp = 115000000, .maxMp = 100, .atk = 62000, .def = 100000, .mag = 76800,
     .mnd = 150000, .spd = 450, .eva = 36, .heat = 60, .cold = 75, .wind = 150, .nature = 1000,
     .mystic = 200, .spirit = 100, .paralysis = 32, .death = 50, .debuff = 24, .exp = 944000,
     .skillPoints = 220000, .dropItem = 141, .dropRate = 50, .chain = &kChain271},
    {.id = 272, .name = "Pale Watcher", .image = "img2/Enemy_PaleWatcher.png",
     .level = 280, .maxHp = 14000000, .maxMp = 100, .atk = 20000, .def = 10000, .mag = 39200,
     .mnd = 66000, .spd = 420, .eva = 36, .heat = 100, .cold = 140, .wind = 100, .nature = 100,
     .mystic = 65, .spirit = 500, .paralysis = 50, .death = 50, .debuff = 50, .exp = 1120000,
     .skillPoints = 312400, .dropItem = 137, .dropRate = 256, .chain = &kChain272},
    {.id = 312, .name = "Primal Pale Watcher", .image = "img2/Enemy_PaleWatcher.png",
     .level = 280, .maxHp = 14000000, .maxMp = 100, .atk = 70000, .def = 110000, .mag = 89200,
     .mnd = 166000, .spd = 820, .eva = 36, .heat = 100, .cold = 140, .wind = 100, .nature = 100,
     .mystic = 65, .spirit = 500, .paralysis = 50, .death = 50, .debuff = 50, .exp = 1120000,
     .skillPoints = 312400, .dropItem = 140, .dropRate = 60, .chain = &kChain272},
    {.id = 273, .name = "Cinder Leviathan", .image = "img2/Enemy_CinderLeviathan.png",
     .level = 280, .maxHp = 11000000, .maxMp = 100, .atk = 30000, .def = 12000, .mag = 40000,
     .mnd = 24000, .spd = 588, .eva = 36, .heat = 1000, .cold = 50, .wind = 150, .nature = 75,
     .mystic = 200, .spirit = 100, .paralysis = 50, .death = 50, .debuff = 50, .exp = 1024800,
     .skillPoints = 346000, .dropItem = 136, .dropRate = 256,
     .chain = &kChain273<10000000, 7000000, 4000000>},
    {.id = 310, .name = "Primal Leviathan", .image = "img2/Enemy_CinderLeviathan.png",
     .level = 280, .maxHp = 16000000, .maxMp = 100, .atk = 70000, .def = 60000, .mag = 80000,
     .mnd = 120000, .spd = 688, .eva = 36, .heat = 1000, .cold = 50, .wind = 150, .nature = 75,
     .mystic = 200, .spirit = 100, .paralysis = 50, .death = 50, .debuff = 50, .exp = 1224800,
     .skillPoints = 366000, .dropItem = 142, .dropRate = 50,
     .chain = &kChain273<13000000, 9000000, 6000000>},
    {.id = 274, .name = "Star Shepherd", .image = "img2/Enemy_30F_StarShepherd.png",
     .level = 284, .maxHp = 5000000, .maxMp = 100, .atk = 32800, .def = 320000, .mag = 32800,
     .mnd = 320000, .spd = 518, .eva = 36, .heat = 100, .cold = 50, .wind = 100, .nature = 100,
     .mystic = 100, .spirit = 100, .poison = 50, .paralysis = 50, .death = 50, .debuff = 50,
     .exp = 1440000, .skillPoints = 480000, .dropItem = 135, .dropRate = 333, .chain = &kChain274},
    {.id = 275, .name = "Cradle Keeper", .image = "img2/Enemy_CradleKeeper.png",
     .level = 666, .maxHp = 64000000, .maxMp = 100, .atk = 99999, .def = 180000, .mag = 99999,
     .mnd = 180000, .spd = 480, .eva = 36, .heat = 100, .cold = 100, .wind = 100, .nature = 100,
     .mystic = 100, .spirit = 100, .paralysis = 50, .death = 50, .debuff = 28, .exp = 3280000,
     .skillPoints = 666666, .dropItem = 149, .dropRate = 100, .startWork = kCursors275,
     .chain = &kChain275},
    {.id = 281, .name = "Sigil Warden", .image = "img/Enemy_BOSS_AbyssWarden.png",
     .level = 422, .maxHp = 9999999, .mp = 50000, .maxMp = 50000, .atk = 36200, .def = 240000,
     .mag = 36200, .mnd = 120000, .spd = 1000, .heat = 150, .cold = 150, .wind = 150, .nature = 150,
     .mystic = 150, .spirit = 150, .poison = 50, .paralysis = 50, .death = 50, .debuff = 50,
     .exp = 2000000, .skillPoints = 1680000, .dropItem = 255, .dropRate = 0, .chain = &kChain281},
    {.id = 282, .name = "Root Colossus", .image = "img/Enemy_BOSS_SunkenColossus1.png",
     .level = 100, .maxHp = 116666666, .maxMp = 100, .atk = 56000, .def = 150000, .mag = 56000,
     .mnd = 150000, .spd = 400, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .poison = 14, .paralysis = 24, .death = 50, .debuff = 20, .exp = 0,
     .skillPoints = 0, .dropItem = 255, .dropRate = 0, .chain = &kChain282},
    {.id = 283, .name = "Root Colossus Risen", .image = "img/Enemy_BOSS_SunkenColossus2.png",
     .level = 140, .maxHp = 20000000, .maxMp = 100, .atk = 56000, .def = 100000, .mag = 56000,
     .mnd = 100000, .spd = 1100, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .poison = 50, .paralysis = 50, .death = 50, .debuff = 50, .exp = 2000000,
     .skillPoints = 1000000, .dropItem = 255, .dropRate = 0, .chain = &kChain283},
};
// clang-format on

}  // namespace

std::unique_ptr<CEnemy> MakeLateBosses(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
