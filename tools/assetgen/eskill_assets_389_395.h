#pragma once
// The pictures of skills 389 to 395 that no other table holds: the Wellspring in each of its forms,
// which the form-changing skills put in place of the boss's picture at the size the battle takes them
// for (440 x 362), painted from the Wellspring's designs (picture ids 1740 + form). Included by
// skill_assets.h; appended after the other tables, skipping a path already there.
#include <algorithm>
#include <string>
#include <vector>

#include "skill_assets.h"

namespace assetgen {

inline void AppendSkillImages389To395(std::vector<ImageAsset>& rows) {
    const char* words[8] = {"Opening", "Heat", "Cold", "Wind", "Nature", "Mystic", "Spirit", "Final"};
    for (int form = 0; form < 8; ++form) {
        const ImageAsset picture = {std::string("img/Enemy_BOSS_Wellspring_") + words[form] + ".png",
                                    440,
                                    362,
                                    1,
                                    1,
                                    Look::kDeepEnemy,
                                    1740 + form};
        const bool listed = std::any_of(rows.begin(), rows.end(),
                                        [&](const ImageAsset& a) { return a.path == picture.path; });
        if (!listed) rows.push_back(picture);
    }
}

}  // namespace assetgen
