#pragma once
// The enemy pictures, one row each, painted by painter_enemies.cpp at the size the battle draws them
// (enemies are drawn unscaled, centred on their formation position): regulars of a random encounter
// stand about 120 to 150 px apart, so they are 140 px; heavy regulars 160; bosses fill the field
// alone and are 230 to 300 px, with an aura and richer detail. A picture two enemies share is one row.
//
// Adding an enemy picture: a row with its path (our own ASCII name), size, form, its three colours
// (body, accent, eyes or glow), a style within the form, and whether it is a boss.
#include <cstdint>

namespace assetgen {

enum class Form : uint8_t {
    kCrab,      // style 0 plain, 1 spiked shell, 2 long-bodied stalker
    kEel,       // style 0 eel, 1 horned wyrm
    kSlime,     // style 0 plain, 1 crystal, 2 ember
    kHumanoid,  // style 0 miner, 1 robed caster, 2 knight, 3 captain, 4 hulking brute
    kJelly,
    kToad,
    kTurtle,  // style 0 stone, 1 mossy, 2 pearl
    kBat,
    kWisp,  // style 0 mist, 1 spark, 2 bloom, 3 storm
    kFish,  // style 0 minnow, 1 shark, 2 marlin, 3 hammerhead, 4 razor, 5 angler
    kRay,
    kGolem,  // style 0 stone, 1 coral, 2 barnacle
    kAnemone,
    kWraith,  // style 0 wraith, 1 bell-bearer, 2 lantern
    kOyster,
    kDrake,  // style 0 winged drake, 1 salamander
    kSiren,
};

struct EnemyArt {
    const char* path;
    int size;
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
    {"img/Enemy_1F_TideCrab.png", 140, Form::kCrab, 0xd9653b, 0xf4a261, 0xf1faee, 0, false},
    {"img/Enemy_1F_ShaftEel.png", 140, Form::kEel, 0x5b7f6a, 0xa7c4a0, 0xffd60a, 0, false},
    {"img/Enemy_1F_BrineSlime.png", 140, Form::kSlime, 0x48cae4, 0xcaf0f8, 0x03045e, 0, false},
    {"img/Enemy_1F_DrownedMiner.png", 140, Form::kHumanoid, 0x6f8f8a, 0x8d6e4b, 0xfff3b0, 0, false},
    {"img/Enemy_1F_PoolJelly.png", 140, Form::kJelly, 0xc77dff, 0xe0aaff, 0xffffff, 0, false},
    {"img/Enemy_1F_MireToad.png", 140, Form::kToad, 0x7a8b3a, 0xc9b458, 0xff9f1c, 0, false},
    {"img/Enemy_BOSS_RockclawMatriarch.png", 250, Form::kCrab, 0x9b2226, 0xee9b00, 0xffe066, 1, true},
    {"img/Enemy_BOSS_WellWitch.png", 240, Form::kHumanoid, 0x3d405b, 0x81b29a, 0x7df9ff, 1, true},
    {"img/Enemy_BOSS_AbyssWarden.png", 290, Form::kHumanoid, 0x14213d, 0xfca311, 0xff006e, 2, true},
    {"img/Enemy_BOSS_ShaftWyrm.png", 260, Form::kEel, 0x386641, 0xa7c957, 0xff5400, 1, true},
    {"img/Enemy_2F_RustCrab.png", 140, Form::kCrab, 0xa0522d, 0x6b4226, 0xfff1d0, 0, false},
    {"img/Enemy_2F_CutterEel.png", 140, Form::kEel, 0x8d99ae, 0xedf2f4, 0xef233c, 0, false},
    {"img/Enemy_2F_StoneTurtle.png", 150, Form::kTurtle, 0x7d8491, 0x4a4e69, 0xffd166, 0, false},
    {"img/Enemy_2F_SaltBat.png", 140, Form::kBat, 0xb8b8d1, 0x5b5f97, 0xff6b6b, 0, false},
    {"img/Enemy_2F_ChillSlime.png", 140, Form::kSlime, 0xa9def9, 0xe4f9ff, 0x3a86ff, 1, false},
    {"img/Enemy_2F_LanternJelly.png", 140, Form::kJelly, 0xffb703, 0xffe8a3, 0xff7b00, 0, false},
    {"img/Enemy_2F_DrownedForeman.png", 150, Form::kHumanoid, 0x5e7a73, 0xbc6c25, 0xffe66d, 0, false},
    {"img/Enemy_2F_MistWisp.png", 140, Form::kWisp, 0xbde0fe, 0xffffff, 0x8ecae6, 0, false},
    {"img/Enemy_BOSS_TidePriest.png", 200, Form::kHumanoid, 0x1d3557, 0xe9c46a, 0x90e0ef, 1, true},
    {"img/Enemy_BOSS_QuarryGolem.png", 230, Form::kGolem, 0x8a817c, 0x5e503f, 0xf9c74f, 0, true},
    {"img/Enemy_BOSS_EmberMinnow.png", 130, Form::kFish, 0xe85d04, 0xffba08, 0x370617, 0, false},
    {"img/Enemy_BOSS_FrostMinnow.png", 130, Form::kFish, 0x90e0ef, 0xcaf0f8, 0x023e8a, 0, false},
    {"img/Enemy_BOSS_GaleMinnow.png", 130, Form::kFish, 0xb5e48c, 0xd9ed92, 0x184e77, 0, false},
    {"img/Enemy_BOSS_MossMinnow.png", 130, Form::kFish, 0x6a994e, 0xa7c957, 0x283618, 0, false},
    {"img/Enemy_BOSS_DrownedCaptain.png", 210, Form::kHumanoid, 0x2b4162, 0xc9a227, 0xff5d8f, 3, true},
    {"img/Enemy_BOSS_DrownedChanter.png", 170, Form::kHumanoid, 0x5a189a, 0xe0aaff, 0xf7f7ff, 1, true},
    {"img/Enemy_BOSS_DrownedMender.png", 170, Form::kHumanoid, 0x2d6a4f, 0xd8f3dc, 0xb7e4c7, 1, true},
    {"img/Enemy_BOSS_DrownedGuard.png", 170, Form::kHumanoid, 0x495057, 0xadb5bd, 0xff4d6d, 2, true},
    {"img/Enemy_BOSS_KilnSalamander.png", 240, Form::kDrake, 0xd00000, 0xffba08, 0xfff3b0, 1, true},
    {"img/Enemy_BOSS_BellWraith.png", 240, Form::kWraith, 0x3c096c, 0xc9a227, 0x9efcff, 1, true},
    {"img/Enemy_3F_StoneCrab.png", 140, Form::kCrab, 0x8e9aaf, 0xcbc0d3, 0xffe5ec, 1, false},
    {"img/Enemy_3F_BladeEel.png", 140, Form::kEel, 0x3a506b, 0x5bc0be, 0xff206e, 0, false},
    {"img/Enemy_3F_EmberSlime.png", 140, Form::kSlime, 0xf3722c, 0xf9c74f, 0x641220, 2, false},
    {"img/Enemy_3F_MossTortoise.png", 150, Form::kTurtle, 0x606c38, 0x283618, 0xfefae0, 1, false},
    {"img/Enemy_3F_GaleBat.png", 140, Form::kBat, 0x52b69a, 0x1e6091, 0xffee32, 0, false},
    {"img/Enemy_3F_MurkJelly.png", 140, Form::kJelly, 0x3c1642, 0x8e7dbe, 0xb8f2e6, 0, false},
    {"img/Enemy_4F_IronCrab.png", 140, Form::kCrab, 0x495867, 0x9aa5b1, 0xfe5f55, 1, false},
    {"img/Enemy_4F_StormEel.png", 140, Form::kEel, 0x3c096c, 0xffd000, 0xfff75e, 0, false},
    {"img/Enemy_4F_DrownedDigger.png", 140, Form::kHumanoid, 0x52796f, 0x7f5539, 0xb7e4c7, 0, false},
    {"img/Enemy_4F_ShaftLantern.png", 140, Form::kWraith, 0x6c584c, 0xffc300, 0xfff3b0, 2, false},
    {"img/Enemy_4F_CrystalSlime.png", 140, Form::kSlime, 0xe0aaff, 0xffffff, 0x5a189a, 1, false},
    {"img/Enemy_4F_BrineOgre.png", 160, Form::kHumanoid, 0x4f772d, 0x90a955, 0xff595e, 4, false},
    {"img/Enemy_5F_DeepCrab.png", 140, Form::kCrab, 0x22577a, 0x38a3a5, 0x80ed99, 0, false},
    {"img/Enemy_5F_MudToad.png", 140, Form::kToad, 0x6f4518, 0xa98467, 0x99d98c, 0, false},
    {"img/Enemy_5F_WindRay.png", 140, Form::kRay, 0x4ea8de, 0xcaf0f8, 0xffffff, 0, false},
    {"img/Enemy_5F_FungalMiner.png", 140, Form::kHumanoid, 0x7b9e89, 0xd62828, 0xf6f7c4, 0, false},
    {"img/Enemy_5F_PitShark.png", 140, Form::kFish, 0x52616b, 0xc9d6df, 0xff2e63, 1, false},
    {"img/Enemy_5F_TideWraith.png", 140, Form::kWraith, 0x0a9396, 0x94d2bd, 0xe9ff70, 0, false},
    {"img/Enemy_BOSS_MoonwellSiren.png", 260, Form::kSiren, 0x7b2cbf, 0x9d4edd, 0xe0fbfc, 0, true},
    // The Coral Halls, fathoms 6 to 10: coral, glowing reefs, the Court's sealed gates.
    {"img/Enemy_6F_CoralSentinel.png", 160, Form::kGolem, 0xff7f51, 0xffd6a5, 0x4cc9f0, 1, false},
    {"img/Enemy_6F_ReefStalker.png", 160, Form::kCrab, 0x2ec4b6, 0xff9f1c, 0xfdfffc, 2, false},
    {"img/Enemy_6F_BloomAnemone.png", 140, Form::kAnemone, 0xf15bb5, 0xfee440, 0x00f5d4, 0, false},
    {"img/Enemy_6F_GlowJelly.png", 140, Form::kJelly, 0x00f5d4, 0x9bf6ff, 0xffffff, 0, false},
    {"img/Enemy_6F_SparkWisp.png", 140, Form::kWisp, 0xfee440, 0xffffff, 0xf15bb5, 1, false},
    {"img/Enemy_6F_ReefEel.png", 140, Form::kEel, 0xf4845f, 0xf7b267, 0x2b2d42, 0, false},
    {"img/Enemy_7F_RazorFish.png", 140, Form::kFish, 0x4361ee, 0xb5179e, 0xffffff, 4, false},
    {"img/Enemy_7F_GaleRay.png", 140, Form::kRay, 0x80ffdb, 0x5390d9, 0x3a0ca3, 0, false},
    {"img/Enemy_7F_PrismSlime.png", 140, Form::kSlime, 0xff99c8, 0xfcf6bd, 0x5e60ce, 1, false},
    {"img/Enemy_7F_CoralCrab.png", 140, Form::kCrab, 0xef476f, 0xffd166, 0x073b4c, 1, false},
    {"img/Enemy_7F_GateWarden.png", 150, Form::kHumanoid, 0x6c757d, 0xe9c46a, 0x00b4d8, 2, false},
    {"img/Enemy_7F_PearlOyster.png", 140, Form::kOyster, 0x8d99ae, 0xf8edeb, 0xfefae0, 0, false},
    {"img/Enemy_8F_FrostAnemone.png", 140, Form::kAnemone, 0x90e0ef, 0xffffff, 0x0077b6, 0, false},
    {"img/Enemy_8F_CourtSentry.png", 150, Form::kHumanoid, 0x284b63, 0xd9d9d9, 0xff9f1c, 2, false},
    {"img/Enemy_8F_VentEel.png", 140, Form::kEel, 0x9d0208, 0xffba08, 0xfff3b0, 0, false},
    {"img/Enemy_8F_CoralTroll.png", 160, Form::kHumanoid, 0xe76f51, 0xf4a261, 0x264653, 4, false},
    {"img/Enemy_8F_LureAngler.png", 140, Form::kFish, 0x22223b, 0x4a4e69, 0xfaff00, 5, false},
    {"img/Enemy_8F_ReefWraith.png", 140, Form::kWraith, 0xff70a6, 0xffd670, 0xe9ff70, 0, false},
    {"img/Enemy_8F_BarnacleGolem.png", 160, Form::kGolem, 0x6b705c, 0xddbea9, 0xffb4a2, 2, false},
    {"img/Enemy_BOSS_CoralColossus.png", 270, Form::kGolem, 0xe63946, 0xffb4a2, 0x48cae4, 1, true},
    {"img/Enemy_9F_GateKnight.png", 150, Form::kHumanoid, 0x3d5a80, 0xe0fbfc, 0xee6c4d, 2, false},
    {"img/Enemy_9F_Hammerhead.png", 150, Form::kFish, 0x5c677d, 0xd3d3d3, 0xffbe0b, 3, false},
    {"img/Enemy_9F_FrostCrab.png", 140, Form::kCrab, 0xade8f4, 0x48cae4, 0x03045e, 1, false},
    {"img/Enemy_9F_ReefBehemoth.png", 160, Form::kTurtle, 0xbc4749, 0xf2e8cf, 0x6a994e, 1, false},
    {"img/Enemy_9F_StormWisp.png", 140, Form::kWisp, 0x7209b7, 0x4cc9f0, 0xf72585, 3, false},
    {"img/Enemy_9F_PearlTurtle.png", 150, Form::kTurtle, 0xe5e5e5, 0xffc8dd, 0x003049, 2, false},
    {"img/Enemy_BOSS_TideRegent.png", 270, Form::kSiren, 0x005f73, 0xee9b00, 0xffffff, 1, true},
    {"img/Enemy_BOSS_ReefDrakeling.png", 200, Form::kDrake, 0xf28482, 0xf6bd60, 0x84a59d, 0, true},
    {"img/Enemy_BOSS_ReefDrake.png", 240, Form::kDrake, 0xe76f51, 0x2a9d8f, 0xe9c46a, 0, true},
    {"img/Enemy_BOSS_ElderReefDrake.png", 290, Form::kDrake, 0x6a040f, 0xffba08, 0xfaa307, 0, true},
    {"img/Enemy_BOSS_CoralMatron.png", 270, Form::kAnemone, 0xff006e, 0xffbe0b, 0x8338ec, 0, true},
    {"img/Enemy_BOSS_MatronGuard.png", 170, Form::kCrab, 0xfb5607, 0xffbe0b, 0x3a86ff, 1, true},
    {"img/Enemy_BOSS_MatronSeer.png", 170, Form::kJelly, 0x8338ec, 0xff006e, 0xffffff, 0, true},
    {"img/Enemy_BOSS_SealKeeper.png", 240, Form::kWraith, 0x212529, 0x4cc9f0, 0xf72585, 2, true},
    {"img/Enemy_BOSS_GateColossus.png", 290, Form::kGolem, 0x495057, 0xe9c46a, 0x00f5d4, 0, true},
    {"img/Enemy_BOSS_CourtMagus.png", 240, Form::kHumanoid, 0x10002b, 0xc77dff, 0xe0aaff, 1, true},
    {"img/Enemy_BOSS_CourtHerald.png", 300, Form::kHumanoid, 0x023047, 0xffb703, 0xfb8500, 3, true},
    {"img/Enemy_10F_BloomWisp.png", 140, Form::kWisp, 0x80ed99, 0xffffff, 0xff87ab, 2, false},
    {"img/Enemy_10F_SwiftMarlin.png", 150, Form::kFish, 0x1d4e89, 0x7dcfb6, 0xfbd1a2, 2, false},
    {"img/Enemy_10F_ArmourCrab.png", 150, Form::kCrab, 0x3c4856, 0xc0c0c0, 0xe63946, 1, false},
    {"img/Enemy_10F_CoralBrute.png", 160, Form::kHumanoid, 0xc9184a, 0xff758f, 0xfff0f3, 4, false},
    {"img/Enemy_10F_GaleSpirit.png", 140, Form::kWisp, 0xcaffbf, 0x9bf6ff, 0x2b9348, 3, false},
    {"img/Enemy_10F_PrismKnight.png", 150, Form::kHumanoid, 0x7400b8, 0x80ffdb, 0x64dfdf, 2, false},
};
// clang-format on

}  // namespace assetgen
