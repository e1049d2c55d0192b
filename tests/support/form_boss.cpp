/*
 * Builds the faked boss from rules that match its current form. A step of each turn adds to the
 * work entry kTurnsIndex, and both changes of form set it back to 0, so the count starts again
 * with the new form.
 */
#include "support/form_boss.h"

#include "battle/enemy.h"
#include "battle/enemy_frame.h"

namespace {

constexpr Band kShift = {.skill = 390, .aim = Aim::self, .after = {SetWork(BossForm::kTurnsIndex, 0)}};
constexpr Band kBreak = {.skill = 391, .aim = Aim::self, .after = {SetWork(BossForm::kTurnsIndex, 0)}};
// The final strike has no after step, so the count runs on in that form.
constexpr Rule kRules[] = {
    {.when = {FormIs(BossForm::opening)}, .band = kShift},
    {.when = {InElementForm()}, .band = kBreak},
    {.when = {FormIs(BossForm::final)}, .band = {.skill = 392, .aim = Aim::first}},
};
constexpr Step kTurn[] = {AddWork(BossForm::kTurnsIndex)};
constexpr Chain kChain = {.turnSteps = kTurn, .rules = kRules};

// clang-format off
EnemyRow FormBossRow(int id, const BossForm::Table& forms) {
    // The row keeps the address of forms, so the table passed in must outlive it.
    return {.id = id, .name = "Wellspring", .image = BossForm::ImagePath(BossForm::opening),
        .level = 100, .maxHp = forms.maxHp, .maxMp = 100, .atk = 300, .def = 7200, .mag = 300, .mnd = 7200,
        .spd = 400, .heat = 100, .cold = 100, .wind = 100, .nature = 100, .mystic = 100, .spirit = 100,
        .forms = &forms, .chain = &kChain};
}
// clang-format on

}  // namespace

std::unique_ptr<CEnemy> MakeFormBoss(CBattle* battle, int id) {
    static const EnemyRow kRows[] = {FormBossRow(174, BossForm::kForms174),
                                     FormBossRow(208, BossForm::kForms208),
                                     FormBossRow(309, BossForm::kForms309)};
    const EnemyRow* row = FindEnemyRow(kRows, id);
    // An id without a row gets the first one, 174.
    return std::make_unique<CRowEnemy>(row != nullptr ? *row : kRows[0], battle);
}
