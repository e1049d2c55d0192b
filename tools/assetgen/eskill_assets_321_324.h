#pragma once
// The picture of skills 321 to 324 that no other table holds: the colossus's second form as it rises out
// of the slit of light, painted from that form's own design at the size the battle shows the form.
// Included by skill_assets.h; appended after the other tables, skipping a path already there.
#include <algorithm>
#include <vector>

#include "skill_assets.h"

namespace assetgen {

inline void AppendSkillImages321To324(std::vector<ImageAsset>& rows) {
    const ImageAsset risenForm = {"img/Spell_Spell321_Graph0.png", 320, 190, 1, 1, Look::kDeepEnemy, 109};
    const bool listed =
        std::any_of(rows.begin(), rows.end(), [&](const ImageAsset& a) { return a.path == risenForm.path; });
    if (!listed) rows.push_back(risenForm);
}

}  // namespace assetgen
