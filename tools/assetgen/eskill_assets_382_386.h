#pragma once
// The pictures of skills 382 to 386 that no other table holds: the Brass Warden's second and third
// forms, which skills 385 and 386 swap in for its picture, painted from their own designs at the size
// the battle shows the warden (its first picture's size, which the battle keeps placing it by).
// Included by skill_assets.h; appended after the other tables, skipping a path already there.
#include <algorithm>
#include <vector>

#include "skill_assets.h"

namespace assetgen {

inline void AppendSkillImages382To386(std::vector<ImageAsset>& rows) {
    const ImageAsset forms[] = {
        {"img/Enemy_BOSS_BrassWarden2.png", 230, 260, 1, 1, Look::kDeepEnemy, 8502},
        {"img/Enemy_BOSS_BrassWarden3.png", 230, 260, 1, 1, Look::kDeepEnemy, 8503},
    };
    for (const ImageAsset& form : forms) {
        const bool listed =
            std::any_of(rows.begin(), rows.end(), [&](const ImageAsset& a) { return a.path == form.path; });
        if (!listed) rows.push_back(form);
    }
}

}  // namespace assetgen
