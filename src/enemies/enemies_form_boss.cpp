// The Wellspring and its echoes: the form bosses 174, 208 and 309.
//
// The Wellspring fights in an opening form, then in six element forms, each with an HP pool of its
// own (the form table in its work area, BossForm), and last in its final form once all six are broken.
// Skill 390 shifts it into another form, skill 391 breaks the form it is in; both do their work on
// the boss while they play, so the turn logic only chooses them and restarts the turn count.
#include "battle/enemy_frame.h"
#include "enemies/enemy_groups.h"

namespace {

using BossForm::kTurnsIndex;

// ---- Turn steps: the turn count, and the final form's stats of the two echoes ----

constexpr Step kTurnCount[] = {AddWork(kTurnsIndex)};
// The echoes rewrite their final form's DEF, MND and SPD at every turn, whatever changed them.
template <int32_t Def, int32_t Mnd, int32_t Spd>
constexpr Step kTurnFinalStats[] = {
    AddWork(kTurnsIndex),
    When({FormIs(BossForm::final)},
         {SetStat(&CEnemy::def, Def), SetStat(&CEnemy::mnd, Mnd), SetStat(&CEnemy::spd, Spd)}),
};

// ---- Pass steps: the action roll, then the resting forms regain HP (re-rolled passes too) ----

template <const BossForm::Table& Forms, int32_t Regen>
constexpr Step kPassSteps[] = {Roll(), RegenerateForms(Regen, Forms)};

// ---- The tables of each form ----

constexpr Band kOpeningBands[] = {
    {.below = 20, .skill = 0, .aim = Aim::pick},     {.below = 40, .skill = 392, .aim = Aim::pick},
    {.below = 60, .skill = 364, .aim = Aim::pick},   {.below = 80, .skill = 333, .aim = Aim::front},
    {.below = 100, .skill = 393, .aim = Aim::front},
};
constexpr Band kHeatBands[] = {
    {.below = 15, .skill = 392, .aim = Aim::pick},
    {.below = 30, .skill = 393, .aim = Aim::front},
    {.below = 55, .skill = 172, .aim = Aim::pick},
    {.below = 80, .skill = 115, .aim = Aim::pick, .table = &kPickEven},
    {.below = 100, .skill = 140, .aim = Aim::front},
};
constexpr Band kColdBands[] = {
    {.below = 25, .skill = 392, .aim = Aim::pick},   {.below = 40, .skill = 393, .aim = Aim::front},
    {.below = 60, .skill = 177, .aim = Aim::front},  {.below = 85, .skill = 368, .aim = Aim::front},
    {.below = 100, .skill = 124, .aim = Aim::front},
};
constexpr Band kWindBands[] = {
    {.below = 20, .skill = 392, .aim = Aim::pick},
    {.below = 30, .skill = 393, .aim = Aim::front},
    {.below = 60, .skill = 351, .aim = Aim::pick, .table = &kPickEven},
    {.below = 85, .skill = 374, .aim = Aim::front},
    {.below = 100, .skill = 356, .aim = Aim::front},
};
constexpr Band kNatureBands[] = {
    {.below = 20, .skill = 392, .aim = Aim::pick},
    {.below = 30, .skill = 393, .aim = Aim::front},
    {.below = 60, .skill = 141, .aim = Aim::pick, .table = &kPickEven},
    {.below = 85, .skill = 363, .aim = Aim::front},
    {.below = 100, .skill = 349, .aim = Aim::front},
};
constexpr Band kMysticBands[] = {
    {.below = 20, .skill = 392, .aim = Aim::pick},
    {.below = 30, .skill = 393, .aim = Aim::front},
    {.below = 60, .skill = 170, .aim = Aim::pick, .table = &kPickEven},
    {.below = 80, .skill = 348, .aim = Aim::front},
    {.below = 100, .skill = 171, .aim = Aim::front},
};
constexpr Band kSpiritBands[] = {
    {.below = 25, .skill = 392, .aim = Aim::pick},   {.below = 40, .skill = 393, .aim = Aim::front},
    {.below = 65, .skill = 368, .aim = Aim::front},  {.below = 95, .skill = 155, .aim = Aim::front},
    {.below = 100, .skill = 198, .aim = Aim::front},
};
constexpr Band kFinalBands[] = {
    {.below = 50, .skill = 392, .aim = Aim::pick},
    {.below = 100, .skill = 393, .aim = Aim::front},
};

// The changes of form, aimed at itself; choosing one restarts the turn count.
constexpr Band kShift = {.skill = 390, .aim = Aim::self, .after = {SetWork(kTurnsIndex, 0)}};
constexpr Band kBreak = {.skill = 391, .aim = Aim::self, .after = {SetWork(kTurnsIndex, 0)}};

// Below the bound an element form breaks and the opening form shifts; from the sixth turn of an
// element form on, each pass shifts at even odds (the chance is drawn only then). An element form's
// signature skill comes on every fourth turn of the form, its table otherwise.
template <int32_t Bound>
constexpr Rule kWellspringRules[] = {
    {.when = {InElementForm(), HpBelow(Bound)}, .band = kBreak},
    {.when = {InElementForm(), WorkAtLeast(kTurnsIndex, 6), Chance(50)}, .band = kShift},
    {.when = {FormIs(BossForm::opening), HpBelow(Bound)}, .band = kShift},
    {.when = {FormIs(BossForm::opening)}, .bands = kOpeningBands},
    {.when = {FormIs(BossForm::heat), WorkMultipleOf(kTurnsIndex, 4)},
     .band = {.skill = 144, .aim = Aim::front}},
    {.when = {FormIs(BossForm::heat)}, .bands = kHeatBands},
    {.when = {FormIs(BossForm::cold), WorkMultipleOf(kTurnsIndex, 4)},
     .band = {.skill = 394, .aim = Aim::front}},
    {.when = {FormIs(BossForm::cold)}, .bands = kColdBands},
    {.when = {FormIs(BossForm::wind), WorkMultipleOf(kTurnsIndex, 4)},
     .band = {.skill = 375, .aim = Aim::front}},
    {.when = {FormIs(BossForm::wind)}, .bands = kWindBands},
    {.when = {FormIs(BossForm::nature), WorkMultipleOf(kTurnsIndex, 4)},
     .band = {.skill = 395, .aim = Aim::front}},
    {.when = {FormIs(BossForm::nature)}, .bands = kNatureBands},
    {.when = {FormIs(BossForm::mystic), WorkMultipleOf(kTurnsIndex, 4)},
     .band = {.skill = 396, .aim = Aim::front}},
    {.when = {FormIs(BossForm::mystic)}, .bands = kMysticBands},
    {.when = {FormIs(BossForm::spirit), WorkMultipleOf(kTurnsIndex, 4)},
     .band = {.skill = 353, .aim = Aim::front}},
    {.when = {FormIs(BossForm::spirit)}, .bands = kSpiritBands},
    {.when = {FormIs(BossForm::final), WorkMultipleOf(kTurnsIndex, 4)},
     .band = {.skill = 397, .aim = Aim::self}},
    {.when = {FormIs(BossForm::final)}, .bands = kFinalBands},
};

using BossForm::kForms174;
using BossForm::kForms208;
using BossForm::kForms309;

constexpr Chain kChain174 = {
    .turnSteps = kTurnCount, .steps = kPassSteps<kForms174, 6000>, .rules = kWellspringRules<1000000>};
constexpr Chain kChain208 = {.turnSteps = kTurnFinalStats<32000, 24000, 500>,
                             .steps = kPassSteps<kForms208, 20000>,
                             .rules = kWellspringRules<1000000>};
constexpr Chain kChain309 = {.turnSteps = kTurnFinalStats<600000, 600000, 800>,
                             .steps = kPassSteps<kForms309, 400000>,
                             .rules = kWellspringRules<100000000>};

// The opening picture; the form pictures are loaded by the changes of form (BossForm::ImagePath).
constexpr const char* kOpeningImage = "img/Enemy_BOSS_Wellspring_Opening.png";

// clang-format off
constexpr EnemyRow kRows[] = {
    {.id = 174, .name = "Wellspring", .image = kOpeningImage,
     .level = 100, .maxHp = 1360000, .maxMp = 100, .atk = 5200, .def = 7200, .mag = 5200, .mnd = 7200,
     .spd = 306, .eva = 80, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100,
     .spirit = 100, .poison = 50, .paralysis = 50, .death = 50, .debuff = 50, .exp = 156000,
     .skillPoints = 118800, .dropItem = 74, .dropRate = 1024, .forms = &kForms174, .chain = &kChain174},
    {.id = 208, .name = "Wellspring Echo", .image = kOpeningImage,
     .level = 186, .maxHp = 1660000, .maxMp = 100, .atk = 12400, .def = 24000, .mag = 14000,
     .mnd = 18000, .spd = 400, .eva = 80, .heat = 100, .cold = 100, .wind = 100, .nature = 100,
     .mystic = 100, .spirit = 100, .poison = 50, .paralysis = 50, .death = 50, .debuff = 50,
     .exp = 488000, .skillPoints = 288000, .dropItem = 74, .dropRate = 0, .forms = &kForms208,
     .chain = &kChain208},
    {.id = 309, .name = "Primal Wellspring", .image = kOpeningImage,
     .level = 186, .maxHp = 105000000, .maxMp = 100, .atk = 60000, .def = 144000, .mag = 60000,
     .mnd = 144000, .spd = 800, .eva = 80, .heat = 100, .cold = 100, .wind = 100, .nature = 100,
     .mystic = 100, .spirit = 100, .poison = 50, .paralysis = 50, .death = 50, .debuff = 50,
     .exp = 1200000, .skillPoints = 322000, .dropItem = 143, .dropRate = 50, .forms = &kForms309,
     .chain = &kChain309},
};
// clang-format on

}  // namespace

std::unique_ptr<CEnemy> MakeFormBosses(int id, CBattle* battle) {
    return MakeRowEnemy(kRows, id, battle);
}
