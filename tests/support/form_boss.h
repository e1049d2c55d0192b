#pragma once
// A boss that changes form, faked on the shared presets until the boss classes exist: the row of the
// boss `id` (174, 208 or 309) with its maximum HP, its form table (BossForm::kForms174, kForms208 or
// kForms309) and its opening picture. Its turns go straight at the changes of form, each on itself as
// the bosses do: the opening form shifts (390), an element form breaks (391), the final form strikes
// the first member (392).
#include <memory>

class CBattle;
class CEnemy;

std::unique_ptr<CEnemy> MakeFormBoss(CBattle* battle, int id = 174);
