#pragma once
// The enemy pictures painted by painter_enemies.cpp, one row each (the other enemies' pictures are the
// designs of enemy_assets_deep.h, in the same outlined style). A picture is the size the battle draws
// it, unscaled and centred on the enemy's formation position, with its gauge bar under its bottom edge:
// the fitting stands each creature on that edge and fills the picture with it, so a row's width and
// height are the creature's room in the formations it stands in (low front rows keep their bars above
// the party's cards; neighbours keep most of each other in view). A picture two enemies share is one
// row.
//
// Adding an enemy picture: a row with its path (our own ASCII name), size, form, its three colours
// (body, accent, eyes or glow), a style within the form, and whether it is a boss.
#include <cstdint>
#include <string_view>

namespace assetgen {

enum class Form : uint8_t {
    kCrab,   // style 0 plain, 1 spiked, 2 fiddler, 3 stone, 4 iron, 5 spider, 6 coral, 7 frost, 8 in a helm
    kEel,    // style 0 eel, 1 horned wyrm, 2 saw snout, 3 blades, 4 storm, 5 reef, 6 vent, 7 lantern coil
    kSlime,  // style 0 plain, 1 crystal, 2 ember, 3 chill, 4 prism
    kHumanoid,  // style 0 miner, 3 captain, 4 ogre, 5 witch, 6 tide priest, 7 chanter, 8 mender, 9 hauler,
                // 10 fungal miner, 11 foreman, 12 coral brute
    kJelly,     // style 0 plain, 1 lantern, 2 murk, 3 glow
    kToad,      // style 0 mire, 1 mud
    kTurtle,    // style 0 stone, 1 mossy, 2 pearl, 3 reef-backed behemoth
    kBat,       // style 0 salt, 1 gale
    kWisp,      // style 0 mist, 1 spark, 2 bloom, 3 storm, 4 gale ribbons, 5 prism
    kFish,      // style 0 minnow, 1 shark, 2 marlin, 3 hammerhead, 4 razor, 5 angler
    kRay,       // style 0 wind, 1 gale streamers
    kGolem,     // style 0 stone, 1 coral, 2 barnacle, 3 coral colossus, 4 quarry (a ledge of a hand)
    kAnemone,   // style 0 bloom, 1 frost
    kWraith,    // style 0 wraith, 1 bell-bearer, 2 lantern, 3 tide, 4 reef
    kOyster,
    kSalamander,  // style 1 bears a sigil
    kSiren,       // style 1 bears a sigil
    kPerson,      // style = the roster member being fought
    kDoorGuard,   // Hollis behind his door of a shield
    kDoll,        // style = the element: 0 ember, 1 frost, 2 gale, 3 moss
    kButterfly,
    kWasps,
    kStinger,
    kCreeper,
};

struct EnemyArt {
    const char* path;
    int width;
    int height;
    Form form;
    uint32_t body;
    uint32_t accent;
    uint32_t glow;
    int style;
    bool boss;
};

// clang-format off
inline constexpr EnemyArt kEnemyArt[] = {
    // The Upper Well, fathoms 1 to 5: crabs, eels, slimes and drowned miners among wet stone.
    {"img/Enemy_1F_TideCrab.png", 112, 96, Form::kCrab, 0xd9653b, 0xf4a261, 0xf1faee, 0, false},
    {"img/Enemy_1F_ShaftEel.png", 124, 84, Form::kEel, 0x5b7f6a, 0xa7c4a0, 0xffd60a, 0, false},
    {"img/Enemy_1F_BrineSlime.png", 92, 96, Form::kSlime, 0x48cae4, 0xcaf0f8, 0x03045e, 0, false},
    {"img/Enemy_1F_DrownedMiner.png", 96, 136, Form::kHumanoid, 0x6f8f8a, 0x8d6e4b, 0xfff3b0, 0, false},
    {"img/Enemy_1F_PoolJelly.png", 96, 124, Form::kJelly, 0xc77dff, 0xe0aaff, 0xffffff, 0, false},
    {"img/Enemy_1F_MireToad.png", 116, 96, Form::kToad, 0x7a8b3a, 0xc9b458, 0xff9f1c, 0, false},
    {"img/Enemy_BOSS_RockclawMatriarch.png", 250, 200, Form::kCrab, 0x9b2226, 0xee9b00, 0xffe066, 1, true},
    {"img/Enemy_BOSS_WellWitch.png", 190, 230, Form::kHumanoid, 0x3d405b, 0x81b29a, 0x7df9ff, 5, true},
    {"img/Enemy_BOSS_ShaftWyrm.png", 270, 210, Form::kEel, 0x386641, 0xa7c957, 0xff5400, 1, true},
    {"img/Enemy_2F_RustCrab.png", 120, 100, Form::kCrab, 0xa0522d, 0x6b4226, 0xfff1d0, 2, false},
    {"img/Enemy_2F_CutterEel.png", 128, 84, Form::kEel, 0x8d99ae, 0xedf2f4, 0xef233c, 2, false},
    {"img/Enemy_2F_StoneTurtle.png", 130, 96, Form::kTurtle, 0x7d8491, 0x4a4e69, 0xffd166, 0, false},
    {"img/Enemy_2F_SaltBat.png", 116, 84, Form::kBat, 0xb8b8d1, 0x5b5f97, 0xff6b6b, 0, false},
    {"img/Enemy_2F_ChillSlime.png", 96, 100, Form::kSlime, 0xa9def9, 0xe4f9ff, 0x3a86ff, 3, false},
    {"img/Enemy_2F_LanternJelly.png", 96, 124, Form::kJelly, 0xffb703, 0xffe8a3, 0xff7b00, 1, false},
    {"img/Enemy_2F_SaltHauler.png", 110, 128, Form::kHumanoid, 0x5e7a73, 0xbc6c25, 0xffe66d, 9, false},
    {"img/Enemy_2F_MistWisp.png", 100, 110, Form::kWisp, 0xbde0fe, 0xffffff, 0x8ecae6, 0, false},
    {"img/Enemy_BOSS_TidePriest.png", 100, 152, Form::kHumanoid, 0x2d6a4f, 0xe9c46a, 0x90e0ef, 6, true},
    {"img/Enemy_BOSS_QuarryGolem.png", 190, 190, Form::kGolem, 0x8a817c, 0x5e503f, 0xf9c74f, 4, true},
    {"img/Enemy_BOSS_EmberDoll.png", 140, 180, Form::kDoll, 0x9d0208, 0xf48c06, 0xffba08, 0, true},
    {"img/Enemy_BOSS_FrostDoll.png", 140, 180, Form::kDoll, 0x5e8bbd, 0xcaf0f8, 0x90e0ef, 1, true},
    {"img/Enemy_BOSS_GaleDoll.png", 140, 180, Form::kDoll, 0x52b788, 0xd8f3dc, 0xb7e4c7, 2, true},
    {"img/Enemy_BOSS_MossDoll.png", 140, 180, Form::kDoll, 0x6f4518, 0xa98467, 0x80b918, 3, true},
    {"img/Enemy_BOSS_DrownedCaptain.png", 150, 150, Form::kHumanoid, 0x2b4162, 0xc9a227, 0xff5d8f, 3, true},
    {"img/Enemy_BOSS_DrownedChanter.png", 130, 160, Form::kHumanoid, 0x5a189a, 0xe0aaff, 0xf7f7ff, 7, true},
    {"img/Enemy_BOSS_DrownedMender.png", 100, 92, Form::kHumanoid, 0x2d6a4f, 0xd8f3dc, 0xb7e4c7, 8, true},
    {"img/Enemy_BOSS_KilnSalamander.png", 270, 190, Form::kSalamander, 0xd00000, 0xffba08, 0xfff3b0, 1, true},
    {"img/Enemy_BOSS_BellWraith.png", 200, 240, Form::kWraith, 0x3c096c, 0xc9a227, 0x9efcff, 1, true},
    {"img/Enemy_3F_StoneCrab.png", 116, 96, Form::kCrab, 0x8e9aaf, 0xcbc0d3, 0xffe5ec, 3, false},
    {"img/Enemy_3F_BladeEel.png", 128, 84, Form::kEel, 0x3a506b, 0x5bc0be, 0xff206e, 3, false},
    {"img/Enemy_3F_EmberSlime.png", 96, 100, Form::kSlime, 0xf3722c, 0xf9c74f, 0x641220, 2, false},
    {"img/Enemy_3F_MossTortoise.png", 124, 92, Form::kTurtle, 0x606c38, 0x283618, 0xfefae0, 1, false},
    {"img/Enemy_3F_GaleBat.png", 130, 90, Form::kBat, 0x52b69a, 0x1e6091, 0xffee32, 1, false},
    {"img/Enemy_3F_MurkJelly.png", 96, 124, Form::kJelly, 0x3c1642, 0x8e7dbe, 0xb8f2e6, 2, false},
    {"img/Enemy_4F_IronCrab.png", 118, 100, Form::kCrab, 0x495867, 0x9aa5b1, 0xfe5f55, 4, false},
    {"img/Enemy_4F_StormEel.png", 128, 84, Form::kEel, 0x3c096c, 0xffd000, 0xfff75e, 4, false},
    {"img/Enemy_4F_CeilingCreeper.png", 90, 100, Form::kCreeper, 0xd8d2c4, 0x9d4edd, 0xff4d6d, 0, false},
    {"img/Enemy_4F_ShaftLantern.png", 90, 124, Form::kWraith, 0x6c584c, 0xffc300, 0xfff3b0, 2, false},
    {"img/Enemy_4F_CrystalSlime.png", 96, 104, Form::kSlime, 0xe0aaff, 0xffffff, 0x5a189a, 1, false},
    {"img/Enemy_4F_BrineOgre.png", 140, 150, Form::kHumanoid, 0x4f772d, 0x90a955, 0xff595e, 4, false},
    {"img/Enemy_5F_DeepCrab.png", 130, 110, Form::kCrab, 0x22577a, 0x38a3a5, 0x80ed99, 5, false},
    {"img/Enemy_5F_MudToad.png", 116, 96, Form::kToad, 0x6f4518, 0xa98467, 0x99d98c, 1, false},
    {"img/Enemy_5F_WindRay.png", 130, 80, Form::kRay, 0x4ea8de, 0xcaf0f8, 0xffffff, 0, false},
    {"img/Enemy_5F_FungalMiner.png", 100, 136, Form::kHumanoid, 0x7b9e89, 0xd62828, 0xf6f7c4, 10, false},
    {"img/Enemy_5F_PitShark.png", 140, 90, Form::kFish, 0x52616b, 0xc9d6df, 0xff2e63, 1, false},
    {"img/Enemy_5F_TideWraith.png", 110, 140, Form::kWraith, 0x0a9396, 0x94d2bd, 0xe9ff70, 3, false},
    {"img/Enemy_BOSS_MoonwellSiren.png", 220, 190, Form::kSiren, 0x7b2cbf, 0x9d4edd, 0xe0fbfc, 1, true},
    // The Coral Halls, fathoms 6 to 10: coral, glowing reefs, the Court's sealed gates.
    {"img/Enemy_6F_CoralSentinel.png", 130, 140, Form::kGolem, 0xff7f51, 0xffd6a5, 0x4cc9f0, 1, false},
    {"img/Enemy_6F_ReefWaspSwarm.png", 120, 110, Form::kWasps, 0xf9c74f, 0xf3722c, 0x1b1b1e, 0, false},
    {"img/Enemy_6F_BloomAnemone.png", 110, 120, Form::kAnemone, 0xf15bb5, 0xfee440, 0x00f5d4, 0, false},
    {"img/Enemy_6F_GlowJelly.png", 96, 124, Form::kJelly, 0x00f5d4, 0x9bf6ff, 0xffffff, 3, false},
    {"img/Enemy_6F_SparkWisp.png", 100, 110, Form::kWisp, 0xfee440, 0xffffff, 0xf15bb5, 1, false},
    {"img/Enemy_6F_ReefEel.png", 128, 84, Form::kEel, 0xf4845f, 0xf7b267, 0x2b2d42, 5, false},
    {"img/Enemy_7F_RazorFish.png", 120, 84, Form::kFish, 0x4361ee, 0xb5179e, 0xffffff, 4, false},
    {"img/Enemy_7F_GaleRay.png", 130, 96, Form::kRay, 0x80ffdb, 0x5390d9, 0x3a0ca3, 1, false},
    {"img/Enemy_7F_PrismSlime.png", 96, 104, Form::kSlime, 0xff99c8, 0xfcf6bd, 0x5e60ce, 4, false},
    {"img/Enemy_7F_CoralCrab.png", 120, 104, Form::kCrab, 0xef476f, 0xffd166, 0x073b4c, 6, false},
    {"img/Enemy_7F_PearlOyster.png", 110, 90, Form::kOyster, 0x8d99ae, 0xf8edeb, 0xfefae0, 0, false},
    {"img/Enemy_8F_FrostAnemone.png", 110, 120, Form::kAnemone, 0x90e0ef, 0xffffff, 0x0077b6, 1, false},
    {"img/Enemy_8F_VentEel.png", 128, 84, Form::kEel, 0x9d0208, 0xffba08, 0xfff3b0, 6, false},
    {"img/Enemy_8F_AtriumStinger.png", 110, 110, Form::kStinger, 0x264653, 0x8ecae6, 0xe9c46a, 0, false},
    {"img/Enemy_8F_LureAngler.png", 120, 100, Form::kFish, 0x22223b, 0x4a4e69, 0xfaff00, 5, false},
    {"img/Enemy_8F_ReefWraith.png", 120, 140, Form::kWraith, 0xff70a6, 0xffd670, 0xe9ff70, 4, false},
    {"img/Enemy_8F_BarnacleGolem.png", 140, 150, Form::kGolem, 0x6b705c, 0xddbea9, 0xffb4a2, 2, false},
    {"img/Enemy_BOSS_CoralColossus.png", 280, 230, Form::kGolem, 0xe63946, 0xffb4a2, 0x48cae4, 3, true},
    {"img/Enemy_9F_Hammerhead.png", 140, 90, Form::kFish, 0x5c677d, 0xd3d3d3, 0xffbe0b, 3, false},
    {"img/Enemy_9F_FrostCrab.png", 120, 104, Form::kCrab, 0xade8f4, 0x48cae4, 0x03045e, 7, false},
    {"img/Enemy_9F_ReefBehemoth.png", 160, 120, Form::kTurtle, 0xbc4749, 0xf2e8cf, 0xff8fab, 3, false},
    {"img/Enemy_9F_StormWisp.png", 110, 110, Form::kWisp, 0x7209b7, 0x4cc9f0, 0xf72585, 3, false},
    {"img/Enemy_9F_PearlTurtle.png", 124, 92, Form::kTurtle, 0xe5e5e5, 0xffc8dd, 0x003049, 2, false},
    // The company's recruits test it before they join: Tamsin, Hollis (hidden in the coral twice before
    // he shows himself), Prince Caspian and Juno; then the Court's butterfly.
    {"img/Enemy_BOSS_Tamsin.png", 150, 210, Form::kPerson, 0x000000, 0x000000, 0xb388ff, 17, true},
    {"img/Enemy_BOSS_Hollis.png", 190, 220, Form::kDoorGuard, 0xff8fab, 0xff7f51, 0xffd6a5, 0, true},
    {"img/Enemy_BOSS_PrinceCaspian.png", 170, 200, Form::kPerson, 0x000000, 0x000000, 0xffd166, 20, true},
    {"img/Enemy_BOSS_Juno.png", 150, 200, Form::kPerson, 0x000000, 0x000000, 0x80ed99, 23, true},
    {"img/Enemy_BOSS_CourtButterfly.png", 220, 180, Form::kButterfly, 0x9bf6ff, 0xffc6ff, 0xfff3b0, 0, true},
    {"img/Enemy_10F_BloomWisp.png", 100, 110, Form::kWisp, 0x80ed99, 0xffffff, 0xff87ab, 2, false},
    {"img/Enemy_10F_SwiftMarlin.png", 150, 90, Form::kFish, 0x1d4e89, 0x7dcfb6, 0xfbd1a2, 2, false},
    {"img/Enemy_10F_ArmourCrab.png", 116, 104, Form::kCrab, 0x3c4856, 0xc0c0c0, 0xe63946, 8, false},
    {"img/Enemy_10F_CoralBrute.png", 140, 150, Form::kHumanoid, 0xc9184a, 0xff758f, 0xfff0f3, 12, false},
    {"img/Enemy_10F_GaleSpirit.png", 110, 110, Form::kWisp, 0xcaffbf, 0x9bf6ff, 0x2b9348, 4, false},
    // Deeper foes drawn by these forms: the lantern eel of the sorting hall (the spirits Aud calls take
    // its shape), the old foreman of the first fathom, Sabine, and the prism wisp of the star gates.
    {"img/Enemy_BOSS_LanternEel.png", 260, 220, Form::kEel, 0x2b3a55, 0x7f5539, 0xffd166, 7, true},
    {"img/Enemy_BOSS_DrownedForeman.png", 170, 220, Form::kHumanoid, 0x3e4c59, 0xc9a227, 0xfff3b0, 11, true},
    {"img/Enemy_BOSS_Sabine.png", 160, 210, Form::kPerson, 0x000000, 0x000000, 0xff7b00, 24, true},
    {"img/Enemy_17F_PrismWisp.png", 130, 130, Form::kWisp, 0xff99c8, 0xa9def9, 0xfcf6bd, 5, false},
};
// clang-format on

// The battle draws the enemies over its frame. A picture its formations place high keeps its top rows
// clear, so that all its ink (the faintest glow and smoke too) stays below the frame's gold border
// while its gauge stays under the picture's bottom edge; the rows are the most any of its places
// needs. The form pictures count the places of the enemy whose picture they replace.
struct Headroom {
    const char* path;
    int rows;
};

// clang-format off
inline constexpr Headroom kEnemyHeadroom[] = {
    {"img/Enemy_13F_ThornCrawler.png", 6},
    {"img/Enemy_17F_LanceKnight.png", 16},
    {"img/Enemy_19F_ThroneSentinel.png", 16},
    {"img/Enemy_20F_BastionDragon.png", 6},
    {"img/Enemy_20F_RoyalExecutioner.png", 6},
    {"img/Enemy_20F_SovereignsBlade.png", 6},
    {"img/Enemy_20F_ThroneCaptain.png", 21},
    {"img/Enemy_3F_BladeEel.png", 18},
    {"img/Enemy_4F_CeilingCreeper.png", 51},
    {"img/Enemy_8F_AtriumStinger.png", 36},
    {"img/Enemy_BOSS_AbyssWarden.png", 1},
    {"img/Enemy_BOSS_ArchivistOfCircles.png", 15},
    {"img/Enemy_BOSS_BindingUnmasked.png", 66},
    {"img/Enemy_BOSS_BrassWarden1.png", 11},
    {"img/Enemy_BOSS_BrassWarden2.png", 11},
    {"img/Enemy_BOSS_BrassWarden3.png", 11},
    {"img/Enemy_BOSS_DrownedSovereign.png", 18},
    {"img/Enemy_BOSS_EmberSigilGuard.png", 6},
    {"img/Enemy_BOSS_FountainGargoyle.png", 40},
    {"img/Enemy_BOSS_FountainGuard.png", 26},
    {"img/Enemy_BOSS_FrostSigilGuard.png", 6},
    {"img/Enemy_BOSS_MoonwellSiren.png", 46},
    {"img/Enemy_BOSS_PrinceCaspian.png", 31},
    {"img/Enemy_BOSS_SovereignsHerald.png", 49},
    {"img/Enemy_BOSS_StarSigilGuard.png", 16},
    {"img/Enemy_BOSS_StormRegent.png", 6},
    {"img/Enemy_BOSS_SunkenColossus1.png", 11},
    {"img/Enemy_BOSS_SunkenColossus2.png", 51},
    {"img/Enemy_BOSS_TideSigilGuard.png", 11},
    {"img/Enemy_BOSS_WeepingBinding.png", 21},
    {"img/Enemy_BOSS_Wellspring_Cold.png", 78},
    {"img/Enemy_BOSS_Wellspring_Final.png", 78},
    {"img/Enemy_BOSS_Wellspring_Heat.png", 78},
    {"img/Enemy_BOSS_Wellspring_Mystic.png", 78},
    {"img/Enemy_BOSS_Wellspring_Nature.png", 78},
    {"img/Enemy_BOSS_Wellspring_Opening.png", 78},
    {"img/Enemy_BOSS_Wellspring_Spirit.png", 78},
    {"img/Enemy_BOSS_Wellspring_Wind.png", 78},
    {"img2/Enemy_21F_BlackwaterEel.png", 1},
    {"img2/Enemy_25F_AshKnight.png", 1},
    {"img2/Enemy_26F_ReverieKnight.png", 16},
    {"img2/Enemy_30F_CradleSentinel.png", 41},
    {"img2/Enemy_30F_DreamSentinel.png", 31},
    {"img2/Enemy_30F_SolarSentinel.png", 36},
    {"img2/Enemy_30F_StarSentinel.png", 31},
    {"img2/Enemy_BOSS_CrimsonKing.png", 36},
    {"img2/Enemy_BOSS_RetinueBulwark.png", 49},
    {"img2/Enemy_BOSS_TideHeart.png", 46},
    {"img2/Enemy_BOSS_UmbralKing.png", 36},
    {"img2/Enemy_BOSS_VortexWarden.png", 41},
    {"img2/Enemy_CinderLeviathan.png", 46},
    {"img2/Enemy_PaleWatcher.png", 26},
};
// clang-format on

inline int EnemyHeadroom(std::string_view path) {
    for (const Headroom& h : kEnemyHeadroom)
        if (path == h.path) return h.rows;
    return 0;
}

}  // namespace assetgen
