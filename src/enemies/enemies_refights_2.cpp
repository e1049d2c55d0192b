// Echoes 191 to 199 and their primal shapes, 292 to 300: the memory pool's replays of the mender and
// the guard beside the puppeteer, the coral colossus, Tamsin, the watcher in the coral, the fountain's
// gargoyle calling the lantern guard and seer, and Juno. Each echo wears the picture of the foe it
// repeats; each primal shape plays its echo's turn logic with its own numbers.
#include "battle/battle.h"
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

constexpr Step kCountThenRoll[] = {AddWork(3), Roll()};

// 191 / 292 stand in enemy slot 2 and mend the other three: slot 0 below A, slots 1 and 3 below B.
// Their own slot is never looked at.
constexpr Band kBands191[] = {
    {.below = 50, .skill = 157, .aim = Aim::pick, .table = &kPickEven},
    {.below = 100, .skill = 158},
};
template <int A, int B>
constexpr Rule kRules191[] = {
    {.when = {EnemyHpBelow(0, A)}, .band = {.skill = 156, .aim = Aim::ally, .slot = 0}},
    {.when = {EnemyHpBelow(1, B)}, .band = {.skill = 156, .aim = Aim::ally, .slot = 1}},
    {.when = {EnemyHpBelow(3, B)}, .band = {.skill = 156, .aim = Aim::ally, .slot = 3}},
    {.bands = kBands191},
};
template <int A, int B>
constexpr Chain kChain191 = {.steps = kActionRoll, .rules = kRules191<A, B>};

// 192 / 293 shore up the mender in slot 2 whenever its defence has been lowered below 50.
constexpr Band kBands192[] = {
    {.below = 40, .skill = 302, .aim = Aim::pick},
    {.below = 70, .skill = 303, .aim = Aim::front},
    {.below = 100, .skill = 160, .aim = Aim::pick},
};
constexpr Rule kRules192[] = {
    {.when = {BuffBelow(2, BuffIndex::def, 50)}, .band = {.skill = 159, .aim = Aim::ally, .slot = 2}},
    {.bands = kBands192},
};
constexpr Chain kChain192 = {.steps = kActionRoll, .rules = kRules192};

// 193 / 294: below T HP every pass hardens it into speed S and attack A, which it keeps. Above T the
// plain attack on an empty slot hands the same roll to skill 364 with a new target roll.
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

// 194 / 295: its passes (work[3], re-rolled ones too) alternate in runs of five between a shell
// (def DA, mnd MA) and a ward (def DB, mnd MB); the first run holds passes 1 to 4. The last pass of
// each run is its signature skill. What a stance writes stays until the next pass writes it again.
constexpr Band kShellBands194[] = {
    {.below = 15, .skill = 0, .aim = Aim::pick},
    {.below = 60, .skill = 182, .aim = Aim::pick},
    {.below = 80, .skill = 161, .aim = Aim::pick},
    {.below = 100, .skill = 356, .aim = Aim::last},
};
constexpr Band kWardBands194[] = {
    {.below = 45, .skill = 183, .aim = Aim::front},
    {.below = 60, .skill = 166, .aim = Aim::front},
    {.below = 80, .skill = 349, .aim = Aim::front},
    {.below = 100, .skill = 374, .aim = Aim::front},
};
template <int DA, int MA, int DB, int MB>
constexpr Rule kRules194[] = {
    {.when = {WorkPhaseIs(3, 5, 0), WorkModIs(3, 5, 4)},
     .before = {SetStat(&CEnemy::def, DA), SetStat(&CEnemy::mnd, MA)},
     .band = {.skill = 184, .aim = Aim::first}},
    {.when = {WorkPhaseIs(3, 5, 0)},
     .before = {SetStat(&CEnemy::def, DA), SetStat(&CEnemy::mnd, MA)},
     .bands = kShellBands194},
    {.when = {WorkModIs(3, 5, 4)},
     .before = {SetStat(&CEnemy::def, DB), SetStat(&CEnemy::mnd, MB)},
     .band = {.skill = 185, .aim = Aim::front}},
    {.before = {SetStat(&CEnemy::def, DB), SetStat(&CEnemy::mnd, MB)}, .bands = kWardBands194},
};
template <int DA, int MA, int DB, int MB>
constexpr Chain kChain194 = {.steps = kCountThenRoll, .rules = kRules194<DA, MA, DB, MB>};

// 195 / 296: skill 189 on itself on pass 1 and every sixth pass, skill 190 on pass 2 and every fifth
// (the sixth wins where both fall).
constexpr Band kBands195[] = {
    {.below = 20, .skill = 186, .aim = Aim::pick},
    {.below = 50, .skill = 187},
    {.below = 80, .skill = 188},
    {.below = 100, .skill = 355},
};
constexpr Rule kRules195[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = 189, .aim = Aim::self}},
    {.when = {WorkMultipleOf(3, 6)}, .band = {.skill = 189, .aim = Aim::self}},
    {.when = {WorkIs(3, 2)}, .band = {.skill = 190, .aim = Aim::first}},
    {.when = {WorkMultipleOf(3, 5)}, .band = {.skill = 190, .aim = Aim::first}},
    {.bands = kBands195},
};
constexpr Chain kChain195 = {.steps = kCountThenRoll, .rules = kRules195};

// 196 / 297 call the lantern pair with skill S: on the first pass, and on a chance that shrinks with
// every enemy present (80, 30, 1 in 100; never with all four slots held). A call made on a chance is
// followed by skill 193 once the chance has failed on a later turn.
constexpr Band kBands196[] = {
    {.below = 35, .skill = 194, .aim = Aim::pick},
    {.below = 70, .skill = 192},
    {.below = 85, .skill = 348},
    {.below = 100, .skill = 195},
};
template <int S>
constexpr Band kSummon196 = {.skill = S, .aim = Aim::self, .after = {SetWork(4, 1)}};
template <int S>
constexpr Rule kRules196[] = {
    {.when = {WorkIs(3, 1)}, .band = {.skill = S, .aim = Aim::self}},
    {.when = {WorkMultipleOf(3, 6)}, .band = {.skill = 196, .aim = Aim::self}},
    {.when = {EnemyCountIs(1), Chance(80)}, .band = kSummon196<S>},
    {.when = {EnemyCountIs(2), Chance(30)}, .band = kSummon196<S>},
    {.when = {EnemyCountIs(3), Chance(1)}, .band = kSummon196<S>},
    {.when = {WorkIs(4, 1)}, .band = {.skill = 193, .aim = Aim::self, .after = {SetWork(4, 0)}}},
    {.bands = kBands196},
};
template <int S>
constexpr Chain kChain196 = {.steps = kCountThenRoll, .rules = kRules196<S>};

// 197 / 298, the called lantern guard.
constexpr Band kBands197[] = {
    {.below = 20, .skill = 0, .aim = Aim::pick},     {.below = 40, .skill = 127, .aim = Aim::pick},
    {.below = 60, .skill = 160, .aim = Aim::pick},   {.below = 80, .skill = 303, .aim = Aim::front},
    {.below = 100, .skill = 368, .aim = Aim::front},
};
constexpr Rule kRules197[] = {{.bands = kBands197}};
constexpr Chain kChain197 = {.steps = kActionRoll, .rules = kRules197};

// 198 / 299, the called lantern seer. Skills 320 and 322 are written after its second band but under
// the same bound of 60, so no roll ever reaches them (kept as they are): a roll of 60 or more chooses
// nothing and starts the pass again.
constexpr Band kBands198[] = {
    {.below = 40, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
    {.below = 60, .skill = 133, .aim = Aim::pick, .table = &kPickEven},
    {.below = 60, .skill = 320, .aim = Aim::pick, .table = &kPickEven},
    {.below = 60, .skill = 322, .aim = Aim::last},
    {.below = 100, .skill = kNoSkill},
};
constexpr Rule kRules198[] = {{.bands = kBands198}};
constexpr Chain kChain198 = {.steps = kActionRoll, .rules = kRules198};

// 199 / 300 answer each of three HP stages (below H1, H2, H3) once with skill 123 and follow it with
// skill 305 on the next turn; a fall past several stages answers only the lowest. Below H4 a chance
// of 25 in 101 gives skill 307. The plain attack on an empty slot hands the roll to skill 306.
constexpr Band kBands199[] = {
    {.below = 40, .skill = 304, .aim = Aim::pair},
    {.below = 70, .skill = 302, .aim = Aim::pair},
    {.below = 80, .skill = 0, .aim = Aim::pick, .onEmpty = OnEmpty::fall},
    {.below = 100, .skill = 306, .aim = Aim::pick},
};
template <int H1, int H2, int H3, int H4>
constexpr Rule kRules199[] = {
    {.when = {HpAtLeast(H2), HpBelow(H1), WorkIs(5, 0)},
     .band = {.skill = 123, .aim = Aim::ally, .slot = 0, .after = {SetWork(5, 1), SetWork(6, 1)}}},
    {.when = {HpAtLeast(H3), HpBelow(H2), WorkAtMost(5, 1)},
     .band = {.skill = 123, .aim = Aim::ally, .slot = 0, .after = {SetWork(5, 2), SetWork(6, 1)}}},
    {.when = {HpBelow(H3), WorkAtMost(5, 2)},
     .band = {.skill = 123, .aim = Aim::ally, .slot = 0, .after = {SetWork(5, 3), SetWork(6, 1)}}},
    {.when = {WorkIs(6, 1)}, .band = {.skill = 305, .aim = Aim::front, .after = {SetWork(6, 0)}}},
    {.when = {HpBelow(H4), Chance(25, 100)}, .band = {.skill = 307, .aim = Aim::front}},
    {.bands = kBands199},
};
template <int H1, int H2, int H3, int H4>
constexpr Chain kChain199 = {.steps = kActionRoll, .rules = kRules199<H1, H2, H3, H4>};

// The pictures are those of the foes repeated; the gargoyle's is also worn by the trio's third echo.
constexpr const char* kMenderImage = "img/Enemy_BOSS_DrownedMender.png";
constexpr const char* kGuardImage = "img/Enemy_BOSS_DrownedGuard.png";
constexpr const char* kColossusImage = "img/Enemy_BOSS_CoralColossus.png";
constexpr const char* kTamsinImage = "img/Enemy_BOSS_Tamsin.png";
constexpr const char* kWatcherImage = "img/Enemy_BOSS_Hollis.png";
constexpr const char* kGargoyleImage = "img/Enemy_BOSS_FountainGargoyle.png";
constexpr const char* kLanternGuardImage = "img/Enemy_BOSS_LanternGuard.png";
constexpr const char* kLanternSeerImage = "img/Enemy_BOSS_LanternSeer.png";
constexpr const char* kJunoImage = "img/Enemy_BOSS_Juno.png";

// clang-format off
constexpr EnemyRow kRows[] = {
    {.id = 191, .name = "Drowned Mender Echo", .image = kMenderImage,
     .level = 162, .maxHp = 240000, .maxMp = 100, .atk = 100, .def = 50000, .mag = 18282, .mnd = 50000,
     .spd = 240, .eva = 4, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .paralysis = 50, .death = 50, .debuff = 50, .dropItem = 255,
     .chain = &kChain191<1000000, 240000>},
    {.id = 292, .name = "Primal Mender", .image = kMenderImage,
     .level = 400, .maxHp = 2400000, .maxMp = 100, .atk = 100, .def = 1400000, .mag = 520000,
     .mnd = 1400000, .spd = 480, .eva = 4, .heat = 100, .cold = 100, .wind = 100, .nature = 100,
     .mystic = 100, .spirit = 100, .paralysis = 50, .death = 50, .debuff = 50, .dropItem = 255,
     .chain = &kChain191<8000000, 5000000>},
    {.id = 192, .name = "Drowned Guard Echo", .image = kGuardImage,
     .level = 15, .maxHp = 480000, .maxMp = 100, .atk = 10000, .def = 40000, .mag = 100, .mnd = 8000,
     .spd = 260, .eva = 4, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .paralysis = 16, .death = 50, .debuff = 50, .dropItem = 255, .chain = &kChain192},
    {.id = 293, .name = "Primal Drowned Guard", .image = kGuardImage,
     .level = 15, .maxHp = 8000000, .maxMp = 100, .atk = 54000, .def = 280000, .mag = 100, .spd = 560,
     .eva = 4, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100,
     .paralysis = 28, .death = 50, .debuff = 50, .dropItem = 255, .chain = &kChain192},
    {.id = 193, .name = "Coral Colossus Echo", .image = kColossusImage,
     .level = 164, .maxHp = 1400000, .maxMp = 100, .atk = 18800, .def = 35000, .mag = 10, .mnd = 5000,
     .spd = 320, .heat = 120, .cold = 120, .wind = 120, .nature = 120, .mystic = 136, .spirit = 80,
     .paralysis = 24, .death = 50, .debuff = 50, .exp = 245000, .skillPoints = 88000, .dropItem = 255,
     .chain = &kChain193<400000, 400, 51200>},
    {.id = 294, .name = "Primal Colossus", .image = kColossusImage,
     .level = 400, .maxHp = 14400000, .maxMp = 100, .atk = 82200, .def = 210000, .mag = 100, .spd = 800,
     .heat = 120, .cold = 120, .wind = 120, .nature = 120, .mystic = 136, .spirit = 80, .paralysis = 30,
     .death = 50, .debuff = 50, .exp = 808000, .skillPoints = 184400, .dropItem = 102, .dropRate = 50,
     .chain = &kChain193<9000000, 1000, 200000>},
    {.id = 194, .name = "Tamsin Echo", .image = kTamsinImage,
     .level = 166, .maxHp = 1680000, .maxMp = 100, .atk = 11000, .def = 16000, .mag = 11000,
     .mnd = 16000, .spd = 402, .eva = 40, .heat = 60, .cold = 500, .wind = 100, .nature = 500,
     .mystic = 160, .spirit = 100, .paralysis = 25, .death = 50, .debuff = 25, .exp = 248000,
     .skillPoints = 128000, .dropItem = 255, .chain = &kChain194<80000, 16000, 16000, 80000>},
    {.id = 295, .name = "Primal Tamsin", .image = kTamsinImage,
     .level = 400, .maxHp = 9000000, .maxMp = 100, .atk = 62800, .def = 140000, .mag = 62800,
     .mnd = 140000, .spd = 402, .eva = 40, .heat = 60, .cold = 500, .wind = 100, .nature = 500,
     .mystic = 160, .spirit = 100, .paralysis = 32, .death = 50, .debuff = 24, .exp = 798000,
     .skillPoints = 220000, .dropItem = 138, .dropRate = 40,
     .chain = &kChain194<280000, 70000, 70000, 280000>},
    {.id = 195, .name = "Coral Watcher Echo", .image = kWatcherImage,
     .level = 168, .maxHp = 1660000, .maxMp = 100, .atk = 14400, .def = 12000, .mag = 100, .mnd = 18000,
     .spd = 312, .eva = 60, .heat = 65, .cold = 300, .wind = 100, .nature = 300, .mystic = 150,
     .spirit = 100, .paralysis = 24, .death = 50, .debuff = 24, .exp = 238000, .skillPoints = 144000,
     .dropItem = 255, .chain = &kChain195},
    {.id = 296, .name = "Primal Coral Watcher", .image = kWatcherImage,
     .level = 400, .maxHp = 10600000, .maxMp = 100, .atk = 84320, .def = 112000, .mag = 100,
     .mnd = 112000, .spd = 820, .eva = 60, .heat = 65, .cold = 300, .wind = 100, .nature = 300,
     .mystic = 150, .spirit = 100, .paralysis = 30, .death = 50, .debuff = 24, .exp = 744000,
     .skillPoints = 176000, .dropItem = 137, .dropRate = 60, .chain = &kChain195},
    {.id = 196, .name = "Fount Gargoyle Echo", .image = kGargoyleImage,
     .level = 170, .maxHp = 1440000, .maxMp = 100, .atk = 4800, .def = 20000, .mag = 12800, .mnd = 100,
     .spd = 280, .eva = 40, .heat = 120, .cold = 120, .wind = 120, .nature = 120, .mystic = 400,
     .spirit = 70, .paralysis = 25, .death = 50, .debuff = 30, .exp = 160000, .skillPoints = 122000,
     .dropItem = 255, .chain = &kChain196<407>},
    {.id = 297, .name = "Primal Gargoyle", .image = kGargoyleImage,
     .level = 400, .maxHp = 9600000, .maxMp = 100, .atk = 40000, .def = 70000, .mag = 84000, .spd = 698,
     .eva = 40, .heat = 120, .cold = 120, .wind = 120, .nature = 120, .mystic = 400, .spirit = 70,
     .paralysis = 30, .death = 50, .debuff = 20, .exp = 800000, .skillPoints = 200000, .dropItem = 134,
     .dropRate = 60, .chain = &kChain196<455>},
    {.id = 197, .name = "Lantern Guard Echo", .image = kLanternGuardImage,
     .level = 120, .maxHp = 240000, .maxMp = 100, .atk = 8400, .def = 18000, .mag = 100, .mnd = 6000,
     .spd = 200, .eva = 40, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .paralysis = 10, .death = 16, .debuff = 50, .dropItem = 255, .chain = &kChain197},
    {.id = 298, .name = "Primal Lantern Guard", .image = kLanternGuardImage,
     .level = 348, .maxHp = 1000000, .maxMp = 100, .atk = 48000, .def = 140000, .mag = 100, .spd = 400,
     .eva = 40, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100,
     .paralysis = 20, .death = 16, .debuff = 50, .dropItem = 255, .chain = &kChain197},
    {.id = 198, .name = "Lantern Seer Echo", .image = kLanternSeerImage,
     .level = 120, .maxHp = 180000, .maxMp = 100, .atk = 100, .def = 6000, .mag = 8400, .mnd = 18000,
     .spd = 188, .eva = 30, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .paralysis = 50, .death = 16, .debuff = 10, .dropItem = 255, .chain = &kChain198},
    {.id = 299, .name = "Primal Lantern Seer", .image = kLanternSeerImage,
     .level = 348, .maxHp = 1000000, .maxMp = 100, .atk = 10, .mag = 48000, .mnd = 140000, .spd = 400,
     .eva = 30, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100,
     .paralysis = 50, .death = 16, .debuff = 10, .dropItem = 255, .chain = &kChain198},
    {.id = 199, .name = "Juno Echo", .image = kJunoImage,
     .level = 172, .maxHp = 1280000, .maxMp = 100, .atk = 13800, .def = 50000, .mag = 320, .mnd = 40000,
     .spd = 320, .heat = 100, .cold = 100, .wind = 65, .nature = 400, .mystic = 100, .spirit = 100,
     .paralysis = 50, .death = 50, .debuff = 10, .exp = 240000, .skillPoints = 128000, .dropItem = 255,
     .chain = &kChain199<1000000, 400000, 150000, 280000>},
    {.id = 300, .name = "Primal Juno", .image = kJunoImage,
     .level = 172, .maxHp = 4800000, .maxMp = 100, .atk = 78000, .def = 500000, .mag = 100, .mnd = 500000,
     .spd = 880, .heat = 100, .cold = 100, .wind = 65, .nature = 400, .mystic = 100, .spirit = 100,
     .paralysis = 50, .death = 50, .debuff = 10, .exp = 812000, .skillPoints = 125600, .dropItem = 121,
     .dropRate = 80, .chain = &kChain199<3600000, 1800000, 900000, 1800000>},
};
// clang-format on

}  // namespace

std::unique_ptr<CEnemy> MakeRefightsTwo(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
