#pragma once
// Rows of the pictures and sounds of members 23 and 24 (skills 216 to 224) that the other tables do not
// hold: Juno's coral and reef, Sabine's fire and storm. Most of them are pictures of the later enemies'
// skills too, so each row says what the picture shows. Included by skill_assets.h; its Append functions
// take these after the other tables and skip a path already there.
#include <algorithm>
#include <vector>

#include "enemy_skill_assets.h"
#include "skill_assets.h"

namespace assetgen {

// Colours as in skill_assets.h.
inline constexpr SkillArtRow kSkillArtRows216To225[] = {
    // Juno: a glowing coral mass that falls and bursts (its splinters are below).
    {"img/Spell_Spell304_Graph0.png", 96, 96, ArtKind::kBall, 1},
    // Juno: reef pillars rising out of the ground, a broad one and two narrower.
    {"img/Spell_Spell305_Graph0.png", 96, 240, ArtKind::kPillar, 4},
    {"img/Spell_Spell305_Graph1.png", 64, 200, ArtKind::kPillar, 4},
    {"img/Spell_Spell305_Graph2.png", 64, 160, ArtKind::kPillar, 4},
    // Juno: a mystic star at the foe struck, and silver glints of a stance set like stone.
    {"img/Spell_Spell306_Graph3.png", 128, 128, ArtKind::kFlare, 3},
    {"img/Spell_Spell307_Graph1.png", 32, 32, ArtKind::kCross, 7},
    // Sabine: a ball of fire; a pale band of light that the comets tint as they cross.
    {"img/Spell_Spell340_Graph0.png", 128, 128, ArtKind::kBall, 1},
    {"img/Spell_Spell342_Graph0.png", 128, 16, ArtKind::kRay, 0},
};

// Shapes of the enemies' painter: the coral mass's six splinters (cut 100 x 100), and a pale comet
// flying right, tinted as drawn.
inline constexpr EnemySkillArtRow kEnemyShapeRows216To225[] = {
    {"img/Spell_Spell304_Graph1.png", 600, 100, Look::kEnemySkillArt,
     EnemySkillShape(EnemyArtKind::kShards, 1), 6},
    {"img/Spell_Spell342_Graph1.png", 96, 32, Look::kEnemySkillArt, EnemySkillShape(EnemyArtKind::kComet, 0)},
};

inline void AppendShapes216To225(std::vector<ImageAsset>& rows) {
    for (const EnemySkillArtRow& r : kEnemyShapeRows216To225) {
        const bool listed =
            std::any_of(rows.begin(), rows.end(), [&](const ImageAsset& a) { return a.path == r.path; });
        if (!listed) rows.push_back({r.path, r.width / r.across, r.height, r.across, 1, r.look, r.variant});
    }
}

inline const SkillSoundRow kSkillSoundRows216To225[] = {
    {"wav/power27.wav", Voice::kMagic, 1},
};

}  // namespace assetgen
