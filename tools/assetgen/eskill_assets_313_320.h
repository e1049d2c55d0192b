#pragma once
// Rows of the pictures and sounds of enemy skills 313 to 320 that the other tables do not hold: every
// picture they draw is already there. Included by skill_assets.h; its Append functions take these after
// the other tables and skip a path already there.
#include "skill_assets.h"

namespace assetgen {

inline const SkillSoundRow kSkillSoundRows313To320[] = {
    // The wings' third sound: loaded with them, never played.
    {"wav/Kestrune-マジカル30.wav", Voice::kMagic, 5},
};

}  // namespace assetgen
