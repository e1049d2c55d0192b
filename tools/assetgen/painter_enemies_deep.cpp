// The enemies of the Sunken Streets (fathoms 11 to 15) and the Palace Deep (16 to 20): one design per
// picture, drawn from a handful of body plans so that every name keeps its own shape and colours.
#include "painter_enemies_deep.h"

#include <algorithm>
#include <cmath>

#include "painter.h"

namespace assetgen {
namespace {

using namespace palette;

enum class Plan {
    kKnight,       // armoured figure with a weapon; its kit picks helm, cape and build
    kCaster,       // robed figure with a staff, a book or orbs; its kit picks the head
    kGhost,        // a trailing spirit holding something; its kit picks a veil or a courtier's ruff
    kGolem,        // blocks of stone or metal
    kHound,        // a four-legged beast
    kWinged,       // a body between two wings
    kSerpent,      // a long coiled body
    kRay,          // a flat gliding fish
    kToad,         // a squat amphibian
    kPlant,        // a bulb of vines and thorns
    kBrute,        // a hulking giant
    kEye,          // a floating eye or orb in rings
    kShell,        // a shelled creature
    kDragon,       // a horned, winged reptile
    kImp,          // a small horned sprite
    kHorse,        // a drowned cart horse in its harness
    kBehemoth,     // a humped, horned beast of the deep
    kHarpy,        // a bird-woman with a weathervane crest
    kDancer,       // a slender dancer in a whirl of ribbons
    kStatue,       // a stone maiden pouring water from her jar
    kGargoyle,     // a crouching stone gargoyle
    kBinding,      // chains of light wearing weeping faces; detail 1: its own great face
    kMask,         // a borrowed face trailing chains
    kThunderbird,  // a crowned bird of the storm
    kWellspring,   // the Wellspring rising from its pool; detail: its form (0 opening .. 6 spirit, 7 final)
    // ---- memory-pool bosses (170 to 182, 213) ----
    kThrone,     // a crowned king seated on a high throne under a hanging wave; prop: what he holds
    kBerserker,  // a bare-headed warrior in heavy armour, a braid of hair and a great axe
    //
    // ---- the Tide-Heart (278) ----
    kTideHeart,  // a heart of living tide in coral ribs under a crown of old stars, tendrils of water
    //
    // ---- the Abyssal Roots (217 to 244) ----
    kRootCrab,      // a crab whose shell is a knot of bark, roots and moss
    kGateJelly,     // a bell of black water trailing tendrils, a star gate shining in its dome
    kReefOgre,      // a brute grown over with bone coral; detail 1: a crust of cinder split by fire
    kRootGolem,     // a stone golem bound in living roots
    kRootBehemoth,  // a behemoth with roots hanging from its hump and flanks
    kThornShell,    // a tortoise whose shell bristles with thorns and pale flowers
    kBoneWraith,    // a spirit showing its bones: ribs, a spine and a skull's teeth
    //
    // ---- the Cradle (245 to 270) ----
    kJelly,     // a see-through bell trailing ribbons and tentacles
    kSentinel,  // a floating guardian of glass and old light; detail: its halo (0 moon .. 3 tide)
    kCradle,    // a body plan of kCradleDress worn with the Cradle's marks: stars, glass or dreams
    //
    // ---- echoes 191 to 199 (292 to 300) ----
    //
    // ---- echoes 200 to 207 (301 to 308) ----
    //
    // ---- the hidden kings (209 to 216, 276 to 280) ----
    //
    kHiddenKing,    // a crowned king before a broken blood seal; detail 0 crimson, 1 umbral
    kVortexWarden,  // a hooded guardian rising from a maelstrom, a seal on its breast
    // ---- bosses of the Roots and the Cradle (271 to 275, 281 to 283) ----
    kCradleBoss,  // a boss of the Roots and the Cradle over a body plan; detail picks which
    //
};

enum Prop {
    kNone = 0,
    kHalberd,
    kSword,
    kLance,
    kShield,
    kAxe,
    kStaff,
    kBook,
    kLantern,
    kBell,
    kMirror,
    kBanner,
    kCrown,
    kOrbs,
    kChains,
    kTrident,
    kGreatsword,
    kRoundShield,
    kTowerShield,
    kCrystalSword,
    kSeal,
};

// Kits: how a knight, a caster or a ghost is dressed (Design::kit).
namespace kit {
// Knights: a helm in the low bits (0 crested, 1 horned, 2 plumed great helm, 3 spiked sallet, 4 fish
// crest, 5 barbute, 6 winged), then flags, and a build of 0 slight, 1 even or 2 broad.
inline constexpr int kCape = 1 << 3, kSpectral = 1 << 4, kSpiked = 1 << 5, kCrowned = 1 << 6,
                     kCrystal = 1 << 7, kBarnacled = 1 << 8, kAged = 1 << 9, kRusted = 1 << 12;
constexpr int Build(int b) {
    return b << 10;
}
// Casters: a head in the low bits (0 hood, 1 starry hat, 2 mitre, 3 bald and bearded, 4 veil, 5 high
// collar, 6 hood of flowers), then flags.
inline constexpr int kNoCircle = 1 << 3;
// Ghosts: 0 bare, 1 a crown and a veil, 2 a courtier's ruff.
}  // namespace kit

struct Design {
    int id;
    Plan plan;
    uint32_t body, accent, glow;
    int prop;
    int detail;  // plan-specific: number of heads, spikes, rings ...
    int offhand = kNone;
    int kit = 0;
};

using namespace kit;

// clang-format off
constexpr Design kDesigns[] = {
    // Knights and constructs met above the streets.
    {8, Plan::kKnight, 0x14213d, 0xfca311, 0xff006e, kGreatsword, 0, kNone, 1 | kCape | kSpiked | Build(2)},
    {27, Plan::kKnight, 0x495057, 0x84a98c, 0xff4d6d, kTrident, 0, kRoundShield, 4 | kBarnacled | Build(1)},
    {59, Plan::kKnight, 0x6c757d, 0xe9c46a, 0x00b4d8, kHalberd, 0, kTowerShield, 2 | kCape | Build(2)},
    {62, Plan::kKnight, 0x284b63, 0xd9d9d9, 0xff9f1c, kLance, 0, kShield, 0},
    {69, Plan::kKnight, 0x3d5a80, 0xe0fbfc, 0xee6c4d, kSword, 0, kShield, 3 | kCape | Build(1)},
    {80, Plan::kKnight, 0x7fb8d6, 0xe0fbfc, 0xffd166, kSword, 0, kLantern, 2 | kSpectral},
    {81, Plan::kCaster, 0x7fb8d6, 0xe0fbfc, 0xffd166, kLantern, 1, kNone, 0 | kNoCircle},
    {82, Plan::kGhost, 0xc8d5e8, 0x6d597a, 0xfff3b0, kNone, 0, kNone, 2},
    {85, Plan::kGolem, 0xb5835a, 0xe9c46a, 0x7df9ff, kNone, 10},
    // The Brass Warden's later forms, which its own skills swap in (painted under 100 x 85 + form):
    // the casing split open on its gears, then shed down to the frame round a blazing spring.
    {8502, Plan::kGolem, 0x9c6b3f, 0xffd166, 0xff9f1c, kNone, 11},
    {8503, Plan::kGolem, 0x5c4330, 0xffe8a3, 0x9bf6ff, kNone, 12},
    {91, Plan::kKnight, 0x7400b8, 0x80ffdb, 0x64dfdf, kCrystalSword, 0, kNone, 0 | kCrystal | Build(1)},
    // Fathom 11: the drowned streets.
    {92, Plan::kKnight, 0x5c6b73, 0x9fb4c7, 0x7fdbff, kHalberd, 0, kNone, 0 | kCape | kSpectral},
    {93, Plan::kCaster, 0x3d3b8e, 0xd4af37, 0xb39ddb, kBook, 1},
    {94, Plan::kGhost, 0x6fa8b8, 0xf4a261, 0xffd166, kLantern, 0},
    {95, Plan::kGolem, 0x8d8478, 0x5a524a, 0x9be7ff, kNone, 0},
    {96, Plan::kHorse, 0x6c7a7d, 0x2f3e46, 0x80ffdb, kChains, 0},
    {97, Plan::kSerpent, 0x35524a, 0x8ea604, 0xf5e663, kNone, 0},
    // Fathom 12.
    {98, Plan::kCaster, 0x1d3557, 0xe9c46a, 0xa8dadc, kStaff, 2, kNone, 1},
    {99, Plan::kHarpy, 0x7b6d8d, 0xc9ada7, 0xe0fbfc, kNone, 0},
    {100, Plan::kHound, 0xa8dadc, 0x457b9d, 0xe0fbfc, kNone, 0},
    {101, Plan::kKnight, 0x4f5d75, 0xbfc0c0, 0x98c1d9, kSword, 0, kShield, 1 | kCape | Build(1)},
    {102, Plan::kHound, 0x3c2a21, 0xd5bdaf, 0xffb703, kNone, 2},
    {103, Plan::kGolem, 0x6b705c, 0xb08968, 0xffe8a3, kBell, 1},
    // The fountain of the square: its old guard and the two carvings that wake with it.
    {104, Plan::kKnight, 0x52796f, 0xb08968, 0xe9c46a, kHalberd, 0, kNone, 5 | kCape | kAged | Build(2)},
    {105, Plan::kStatue, 0xc9c5b9, 0x7fb8d6, 0xe0fbfc, kNone, 0},
    {106, Plan::kGargoyle, 0x8d8478, 0x5a524a, 0xb388ff, kNone, 0},
    {108, Plan::kGolem, 0x31473a, 0x8a9a5b, 0x4cc9f0, kChains, 3},
    {109, Plan::kGolem, 0x14213d, 0xfca311, 0xff006e, kOrbs, 4},
    // Fathom 13.
    {112, Plan::kPlant, 0x2d6a4f, 0x95d5b2, 0xd8f3dc, kNone, 0},
    {113, Plan::kKnight, 0x6c757d, 0x5e503f, 0xffb4a2, kAxe, 0, kNone, 3 | kRusted | Build(1)},
    {114, Plan::kRay, 0x3c096c, 0x7b2cbf, 0xe0aaff, kNone, 0},
    {115, Plan::kToad, 0x606c38, 0xdda15e, 0xfefae0, kNone, 1},
    {116, Plan::kPlant, 0x7f4f24, 0x582f0e, 0xc9e4ca, kNone, 1},
    {117, Plan::kCaster, 0x80b918, 0xff70a6, 0xffd6e0, kStaff, 5, kNone, 6},
    // Fathom 14.
    {118, Plan::kBrute, 0xbde0fe, 0x5c7aea, 0xffffff, kNone, 0},
    {119, Plan::kGhost, 0xd8e2dc, 0xb8860b, 0xfff1c1, kBell, 1},
    {120, Plan::kShell, 0x40916c, 0x6c584c, 0xb7e4c7, kNone, 0},
    {121, Plan::kBrute, 0x52796f, 0x354f52, 0xe9c46a, kChains, 1},
    {122, Plan::kGhost, 0x9bb1ff, 0xe2eafc, 0xffffff, kMirror, 2},
    {123, Plan::kKnight, 0x3a0ca3, 0x4cc9f0, 0xf72585, kSword, 0, kNone, 5 | Build(2)},
    // Bosses of fathoms 13 to 15: two sigil guardians and the binding that holds Seraphine, then Osric.
    {124, Plan::kCaster, 0x283618, 0xdda15e, 0x90e0ef, kBook, 6, kNone, 3},
    {125, Plan::kWinged, 0x264653, 0xe9c46a, 0x8ecae6, kCrown, 1},
    {126, Plan::kBinding, 0xf8edeb, 0xe07a5f, 0xfff1e6, kChains, 0},
    {127, Plan::kMask, 0xe5e5e5, 0x9d8189, 0xfff1e6, kChains, 0},
    {128, Plan::kBinding, 0xfff1e6, 0xff9e00, 0xffd000, kChains, 1},
    // Fathom 15.
    {130, Plan::kGolem, 0xb5a99a, 0x6d6875, 0x9bf6ff, kShield, 2},
    {131, Plan::kEye, 0x48cae4, 0xade8f4, 0xffffff, kNone, 0},
    {132, Plan::kKnight, 0x264653, 0xd62828, 0xf1faee, kSword, 0, kNone, 5 | kSpectral},
    {133, Plan::kShell, 0xb08968, 0xffd166, 0xfff3b0, kNone, 1},
    {134, Plan::kGhost, 0x540b0e, 0xe09f3e, 0xfff3b0, kBanner, 5},
    {135, Plan::kGolem, 0x7d8597, 0xd4a373, 0xfefae0, kNone, 5},
    // Fathom 16: the palace halls.
    {136, Plan::kCaster, 0x22223b, 0xc9ada7, 0xf2e9e4, kStaff, 7, kNone, 5 | kNoCircle},
    {137, Plan::kWinged, 0xcdb4db, 0xffafcc, 0xa2d2ff, kNone, 2},
    {138, Plan::kEye, 0x7209b7, 0xf72585, 0xffd6ff, kNone, 1},
    {139, Plan::kHound, 0x3d405b, 0xe07a5f, 0xf2cc8f, kCrown, 3},
    {140, Plan::kKnight, 0xced4da, 0x6c757d, 0xade8f4, kMirror, 0, kMirror, 0 | kSpectral | kSpiked | Build(2)},
    {141, Plan::kDancer, 0xff758f, 0xffb3c1, 0xfff0f3, kNone, 0},
    {142, Plan::kBrute, 0x6f1d1b, 0xbb9457, 0xffe6a7, kAxe, 2},
    // Fathom 17: the star gates.
    {143, Plan::kGolem, 0x1b263b, 0x778da9, 0xe0e1dd, kOrbs, 6},
    {144, Plan::kKnight, 0xdee2e6, 0x495057, 0x74c0fc, kSword, 0, kNone, 1 | kCape},
    {145, Plan::kCaster, 0x3c1642, 0x086375, 0x1dd3b0, kOrbs, 8},
    {146, Plan::kCaster, 0xfdf0d5, 0xc1121f, 0xffd60a, kStaff, 9, kNone, 2 | kNoCircle},
    {147, Plan::kKnight, 0x780000, 0xfdf0d5, 0xffd60a, kLance, 0, kNone, 2 | kCape | kSpectral | Build(1)},
    {149, Plan::kGhost, 0x2b2d42, 0x8d99ae, 0xedf2f4, kChains, 6, kNone, 1},
    // Fathom 18.
    {150, Plan::kCaster, 0x03045e, 0x90e0ef, 0xcaf0f8, kOrbs, 10, kNone, 1},
    {151, Plan::kGolem, 0x343a40, 0xf8f9fa, 0xff0054, kAxe, 7},
    {152, Plan::kEye, 0xffd60a, 0x003566, 0xffffff, kNone, 3},
    {153, Plan::kImp, 0xff6d00, 0xffea00, 0xffffff, kNone, 1},
    {154, Plan::kBehemoth, 0x231942, 0x5e548e, 0xe0b1cb, kChains, 0},
    {155, Plan::kDancer, 0x9e2a2b, 0x335c67, 0xfff3b0, kNone, 1},
    // Fathom 19.
    {156, Plan::kKnight, 0x006d77, 0x83c5be, 0xedf6f9, kLance, 0, kNone, 3 | Build(2)},
    {157, Plan::kCaster, 0xffffff, 0x5a189a, 0xe0aaff, kOrbs, 11, kNone, 4},
    {158, Plan::kBrute, 0x8ecae6, 0x219ebc, 0xffffff, kNone, 3},
    {159, Plan::kGolem, 0xe9d8a6, 0xced4da, 0x94d2bd, kSeal, 8},
    {161, Plan::kPlant, 0x386641, 0xa7c957, 0xf2e8cf, kCrown, 4},
    {162, Plan::kKnight, 0x1d3557, 0xffb703, 0xffd166, kHalberd, 0, kTowerShield, 0 | kCape | Build(1)},
    {163, Plan::kKnight, 0xa8dadc, 0xe63946, 0xf1faee, kSword, 0, kNone, 6 | kCape | kSpiked | Build(1)},
    // Fathom 20: the throne's guard.
    {160, Plan::kKnight, 0x10002b, 0xc77dff, 0xe0aaff, kAxe, 0, kNone, 2 | kSpectral | kCrowned | Build(2)},
    {164, Plan::kDragon, 0x2d6a4f, 0xb7b7a4, 0xffe8d6, kNone, 0},
    {165, Plan::kKnight, 0x212529, 0xffd60a, 0xff5400, kGreatsword, 0, kNone, 3 | kCape | kCrowned},
    {166, Plan::kGolem, 0x495057, 0xced4da, 0xff7b00, kShield, 9},
    {167, Plan::kThunderbird, 0x0b132b, 0x5bc0be, 0xffffff, kCrown, 0},
    {168, Plan::kKnight, 0x370617, 0xfaa307, 0xffba08, kHalberd, 0, kNone, 2 | kCape | kSpectral | kCrowned | Build(1)},
    {169, Plan::kSerpent, 0x03071e, 0x4361ee, 0x4cc9f0, kNone, 3},
    // The Wellspring of the deep fathoms in each of its forms (picture ids 1740 + form, one boss that
    // three fights share): opening, heat, cold, wind, nature, mystic, spirit and final.
    {1740, Plan::kWellspring, 0x5c7c8a, 0xa9d6e5, 0xe0fbfc, kNone, 0},
    {1741, Plan::kWellspring, 0x9d0208, 0xf48c06, 0xffdd00, kNone, 1},
    {1742, Plan::kWellspring, 0x5e8bbd, 0xcaf0f8, 0xffffff, kNone, 2},
    {1743, Plan::kWellspring, 0x2a9d8f, 0xd8f3dc, 0xb7e4c7, kNone, 3},
    {1744, Plan::kWellspring, 0x386641, 0x7f4f24, 0xa7c957, kNone, 4},
    {1745, Plan::kWellspring, 0x3c096c, 0x9d4edd, 0xe0aaff, kNone, 5},
    {1746, Plan::kWellspring, 0xe9e4d4, 0xe9c46a, 0xfff3b0, kNone, 6},
    {1747, Plan::kWellspring, 0x14110f, 0xc9a227, 0xff006e, kNone, 7},
    // ---- memory-pool bosses (170 to 182, 213) ----
    // The keeper of the fifteenth fathom's circle ward and the giant that locked its stair.
    {170, Plan::kCaster, 0xdee2e6, 0xc9a227, 0x9bf6ff, kSeal, 2, kNone, 2},
    {172, Plan::kGolem, 0x3d405b, 0xb08968, 0x9bf6ff, kTowerShield, 2},
    // Ragna with her axe, the day she tested the company.
    {173, Plan::kBerserker, 0x3d3d3d, 0xf77f00, 0xd62828, kAxe, 0},
    // The four guards of the nineteenth fathom's stair: tides, embers, frost and stars.
    {175, Plan::kKnight, 0x0a9396, 0x94d2bd, 0xe9d8a6, kTrident, 0, kRoundShield, 4 | kCape | kBarnacled | Build(2)},
    {176, Plan::kCaster, 0x9d0208, 0xf48c06, 0xffba08, kOrbs, 3, kNone, 0},
    {177, Plan::kGhost, 0xcaf0f8, 0x48cae4, 0xffffff, kSeal, 0, kNone, 0},
    {178, Plan::kKnight, 0x240046, 0xe0aaff, 0xffd60a, kGreatsword, 0, kNone, 6 | kCape | kCrystal | Build(2)},
    // The Drowned Sovereign, and the champion, the magus and the herald it calls to its side.
    {179, Plan::kThrone, 0x0b4f5c, 0xe9c46a, 0x7df9ff, kStaff, 0},
    {180, Plan::kKnight, 0x1b263b, 0xc9a227, 0x7df9ff, kGreatsword, 0, kTowerShield, 2 | kCape | kSpectral | kCrowned | Build(2)},
    {181, Plan::kCaster, 0x22223b, 0xc9a227, 0x7df9ff, kOrbs, 1, kNone, 5},
    {182, Plan::kGhost, 0x415a77, 0xc9a227, 0x7df9ff, kBanner, 0, kNone, 2},
    //
    // ---- the Tide-Heart (278) ----
    {278, Plan::kTideHeart, 0x0a2f51, 0xff7f6e, 0x7ff9ff, kNone, 0},
    //
    // ---- the Abyssal Roots (217 to 244) ----
    // Fathom 21: the Root Gate.
    {217, Plan::kSerpent, 0x0d1b2a, 0x1b998b, 0x7ae7c7, kNone, 0},
    {218, Plan::kRootCrab, 0x6f4518, 0x8a9a5b, 0xb7e4c7, kNone, 0},
    {219, Plan::kRootGolem, 0x7a7265, 0x5e3a1a, 0x9ef01a, kNone, 0},
    {220, Plan::kCaster, 0x3e2a1e, 0x7f9c4a, 0xd9ed92, kStaff, 3, kNone, 6},
    {221, Plan::kBoneWraith, 0xe8e1d0, 0x7d6e57, 0x9bf6ff, kChains, 0, kNone, 0},
    {222, Plan::kReefOgre, 0xb8ad9a, 0xf1e9da, 0x48cae4, kNone, 0},
    // Fathom 22: the Bone Reef.
    {223, Plan::kHarpy, 0x3d5a6c, 0xe9e3d5, 0x90e0ef, kNone, 0},
    {224, Plan::kCaster, 0xe9e3d5, 0x9d0208, 0xff758f, kStaff, 2, kNone, 2},
    {225, Plan::kKnight, 0xddd5c4, 0x5c4d3c, 0xff6b6b, kSword, 0, kRoundShield, 1 | kAged | Build(1)},
    {226, Plan::kDancer, 0xe9e3d5, 0x6c584c, 0x90e0ef, kNone, 1},
    {227, Plan::kHound, 0xe3dccb, 0x5c4d3c, 0xff4d6d, kNone, 0},
    {228, Plan::kImp, 0xf1e9da, 0x9d0208, 0x80ffdb, kNone, 0},
    // Fathom 23: the Black Current.
    {229, Plan::kRay, 0x0b2545, 0x48cae4, 0x00f5d4, kNone, 0},
    {230, Plan::kCaster, 0x0b3954, 0x48cae4, 0x90e0ef, kOrbs, 4, kNone, 0},
    {231, Plan::kEye, 0x06d6a0, 0x5a189a, 0xc77dff, kNone, 1},
    {232, Plan::kKnight, 0x1b263b, 0x2a9d8f, 0x90e0ef, kTrident, 0, kNone, 4 | kCape | kSpectral | Build(2)},
    {233, Plan::kGateJelly, 0x240046, 0x9d4edd, 0xe0aaff, kNone, 0},
    // Fathom 24: the Root Gardens.
    {234, Plan::kPlant, 0xc9c5b1, 0xf8f9fa, 0xffe5ec, kNone, 2},
    {235, Plan::kRootBehemoth, 0x4a3b2a, 0xa98467, 0xd9ed92, kNone, 0},
    {236, Plan::kCaster, 0x4f3a53, 0x8f9e3b, 0xc7f464, kStaff, 3, kNone, 3},
    {237, Plan::kThornShell, 0x52796f, 0x6c584c, 0xd8f3dc, kNone, 0},
    {238, Plan::kToad, 0x5a3d5c, 0x9acd32, 0xdfff4f, kNone, 0},
    // Fathom 25: the Ember Vents.
    {239, Plan::kWinged, 0x3d3d3d, 0x8d8d8d, 0xff7b00, kNone, 2},
    {240, Plan::kCaster, 0x6a040f, 0x343a40, 0xffba08, kOrbs, 5, kNone, 4},
    {241, Plan::kKnight, 0x2b2d2f, 0xdc2f02, 0xff9e00, kGreatsword, 0, kNone, 3 | kCape | kSpiked | Build(1)},
    {242, Plan::kImp, 0xdc2f02, 0x370617, 0xffba08, kNone, 0},
    {243, Plan::kReefOgre, 0x403d39, 0x252422, 0xff5400, kNone, 1},
    {244, Plan::kGolem, 0x3b3a36, 0xff6d00, 0xffba08, kNone, 2},
    //
    // ---- the Cradle (245 to 270) ----
    // Fathom 26, the Inverted Shore: dream creatures in lavender and rose.
    {245, Plan::kJelly, 0xb8a1e3, 0xff99c8, 0xfff3b0, kNone, 0},
    {246, Plan::kCradle, 0x5e548e, 0x231942, 0xffc8dd, kNone, 0},
    {247, Plan::kCradle, 0xe0c3fc, 0x8e7dbe, 0xa2d2ff, kNone, 0},
    {248, Plan::kCradle, 0x3a0ca3, 0xf7aef8, 0xb8c0ff, kOrbs, 4, kNone, 4},
    {249, Plan::kCradle, 0x9a8c98, 0xc9ada7, 0xf2e9e4, kSword, 0, kShield, 6 | kCape | kSpectral | Build(1)},
    // Fathom 27, the Star Nursery: night blue, violet and star gold.
    {250, Plan::kCradle, 0x14213d, 0x8ecae6, 0xffd60a, kNone, 0},
    {251, Plan::kEye, 0x7209b7, 0x4cc9f0, 0xf72585, kNone, 1},
    {252, Plan::kCradle, 0xbde0fe, 0xffc8dd, 0xfff3b0, kNone, 0},
    {253, Plan::kCradle, 0x1d3557, 0xffd60a, 0xfff3b0, kLance, 0, kTowerShield, 2 | kCape | kCrystal | Build(1)},
    {254, Plan::kCradle, 0x240046, 0x9d4edd, 0xffd60a, kOrbs, 1},
    // Fathoms 28 and 29, the Glass Tides: pale water-glass, and the last dreams below it.
    {255, Plan::kCradle, 0x90e0ef, 0x0077b6, 0xcaf0f8, kStaff, 2, kNone, 5},
    {256, Plan::kCradle, 0xcaf0f8, 0x90e0ef, 0xffffff, kNone, 0},
    {257, Plan::kCradle, 0x48cae4, 0xcaf0f8, 0xff70a6, kNone, 2},
    {258, Plan::kEye, 0x00b4d8, 0xcaf0f8, 0xffffff, kNone, 2},
    {259, Plan::kCradle, 0x8ecae6, 0x023047, 0xe0fbfc, kNone, 0},
    {260, Plan::kCradle, 0xa8dadc, 0xf1faee, 0xff006e, kNone, 2},
    {261, Plan::kCradle, 0x48cae4, 0xcaf0f8, 0xffffff, kNone, 1},
    {262, Plan::kCradle, 0x9d8df1, 0xffc8dd, 0xfff3b0, kNone, 0, kNone, 1},
    {263, Plan::kCradle, 0xbde0fe, 0x5e60ce, 0xffffff, kNone, 0},
    {264, Plan::kCradle, 0xf8f9fa, 0x3a0ca3, 0xffd60a, kStaff, 3, kNone, 2},
    {265, Plan::kCradle, 0xe0c3fc, 0x7b2cbf, 0xfff3b0, kGreatsword, 0, kNone, 6 | kCape | Build(2)},
    {266, Plan::kCradle, 0x10002b, 0xffd60a, 0x4cc9f0, kNone, 0},
    // The four Cradle sentinels: dream, star, sun and the Cradle's own tide.
    {267, Plan::kSentinel, 0x9d8df1, 0xf7aef8, 0xfff3b0, kNone, 0},
    {268, Plan::kSentinel, 0x14213d, 0xffd60a, 0xcaf0f8, kNone, 1},
    {269, Plan::kSentinel, 0x9d0208, 0xffba08, 0xfff3b0, kNone, 2},
    {270, Plan::kSentinel, 0x1b4965, 0xcae9ff, 0x7df9ff, kNone, 3},
    //
    // ---- echoes 191 to 199 (292 to 300) ----
    //
    // ---- echoes 200 to 207 (301 to 308) ----
    //
    // ---- the hidden kings (209 to 216, 276 to 280) ----
    //
    {209, Plan::kVortexWarden, 0x2b1b4d, 0x7b5cff, 0xe0aaff, kNone, 0},
    {211, Plan::kHiddenKing, 0x8d0f1f, 0xe0a526, 0xff4d4d, kNone, 0},
    {212, Plan::kHiddenKing, 0x2a1748, 0xc0c6e8, 0xa98bff, kNone, 1},
    // The retinue in one livery of plum and gold: a winged lancer, a veiled oracle, a shield wall.
    {214, Plan::kKnight, 0x3c1e3f, 0xc9a227, 0xff8fab, kLance, 0, kRoundShield, 6 | kCape | kSpiked | Build(1)},
    {215, Plan::kCaster, 0x3c1e3f, 0xc9a227, 0xc77dff, kOrbs, 3, kNone, 4},
    {216, Plan::kKnight, 0x4a4e69, 0xc9a227, 0x4cc9f0, kHalberd, 0, kTowerShield, 2 | kCape | kSpiked | Build(2)},
    // ---- bosses of the Roots and the Cradle (271 to 275, 281 to 283) ----
    {271, Plan::kCradleBoss, 0x4a5d23, 0xd8c3e0, 0xb5e61d, kCrown, 0},
    {272, Plan::kCradleBoss, 0xe8e6df, 0x8d99ae, 0x9ef0ff, kNone, 1, kNone, 1},
    {273, Plan::kCradleBoss, 0x3b1f1a, 0xff7b00, 0xffd000, kNone, 2},
    {274, Plan::kCradleBoss, 0x1b1f4a, 0xf5d76e, 0xbde0fe, kStaff, 3, kNone, 1},
    {275, Plan::kCradleBoss, 0xf4efe6, 0xc9a227, 0xff6ec7, kGreatsword, 4, kNone, 6 | kCape | kCrowned | Build(2)},
    //
};
// clang-format on

const Design* FindDesign(int id) {
    for (const Design& d : kDesigns) {
        if (d.id == id) return &d;
    }
    return nullptr;
}

// A canvas that draws every sizeable shape over a dark outline, the house style of the enemy pictures
// (the same ink as painter_enemies.cpp); thin lines, small details and see-through shapes go on bare.
class Ink {
  public:
    Ink(Canvas& canvas, float u) : c_(canvas), u_(u) {}
    Canvas& raw() { return c_; }
    int width() const { return c_.width(); }
    int height() const { return c_.height(); }

    void FillEllipse(float x, float y, float rx, float ry, const Color& col) {
        if (Outlined(2 * std::min(rx, ry), col)) c_.FillEllipse(x, y, rx + Edge(), ry + Edge(), kInkColour);
        c_.FillEllipse(x, y, rx, ry, col);
    }
    void FillCircle(float x, float y, float r, const Color& col) { FillEllipse(x, y, r, r, col); }
    void FillPolygon(const std::vector<Point>& pts, const Color& col) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Point& q : pts) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        if (Outlined(std::min(x1 - x0, y1 - y0), col)) c_.StrokePolygon(pts, 2 * Edge(), kInkColour);
        c_.FillPolygon(pts, col);
    }
    void FillRoundRect(float x0, float y0, float x1, float y1, float r, const Color& col) {
        if (Outlined(std::min(x1 - x0, y1 - y0), col))
            c_.FillRoundRect(x0 - Edge(), y0 - Edge(), x1 + Edge(), y1 + Edge(), r + Edge(), kInkColour);
        c_.FillRoundRect(x0, y0, x1, y1, r, col);
    }
    void FillRect(float x0, float y0, float x1, float y1, const Color& col) {
        FillRoundRect(x0, y0, x1, y1, 0, col);
    }
    void Line(float x0, float y0, float x1, float y1, float w, const Color& col) {
        if (Outlined(w, col)) c_.Line(x0, y0, x1, y1, w + 2 * Edge(), kInkColour);
        c_.Line(x0, y0, x1, y1, w, col);
    }
    void Glow(float x, float y, float r, const Color& col, float power = 2.0f) {
        c_.Glow(x, y, r, col, power);
    }
    void Ring(float x, float y, float r, float w, const Color& col) { c_.Ring(x, y, r, w, col); }
    void StrokePolygon(const std::vector<Point>& pts, float w, const Color& col, bool closed = true) {
        c_.StrokePolygon(pts, w, col, closed);
    }
    void StrokeRoundRect(float x0, float y0, float x1, float y1, float r, float w, const Color& col) {
        c_.StrokeRoundRect(x0, y0, x1, y1, r, w, col);
    }
    void Paste(const Canvas& src, int dx, int dy) { c_.Paste(src, dx, dy); }

  private:
    float Edge() const { return 1.8f * u_; }
    bool Outlined(float size, const Color& col) const { return size >= 5 * u_ && col.a >= 0.7f; }

    inline static const Color kInkColour = Hex(0x0b0d14, 0.9f);
    Canvas& c_;
    float u_;
};

// A ball shaded from a lit upper left to a dark rim.
void Orb(Ink& c, float x, float y, float rx, float ry, const Color& base) {
    c.FillEllipse(x, y, rx, ry, Shade(base, 0.55f));
    c.raw().FillEllipse(x - rx * 0.12f, y - ry * 0.12f, rx * 0.86f, ry * 0.86f, base);
    c.raw().FillEllipse(x - rx * 0.35f, y - ry * 0.38f, rx * 0.32f, ry * 0.22f,
                        WithAlpha(Shade(base, 1.5f), 0.7f));
}

void Eyes(Ink& c, float x, float y, float gap, float r, const Color& glow) {
    for (int s = -1; s <= 1; s += 2) {
        c.Glow(x + s * gap, y, r * 3.0f, WithAlpha(glow, 0.55f), 1.5f);
        c.FillEllipse(x + s * gap, y, r, r * 0.75f, glow);
    }
}

void GroundShadow(Ink& c, float x, float y, float rx) {
    c.FillEllipse(x, y, rx, rx * 0.18f, WithAlpha(Hex(0x000000), 0.3f));
}

// Weapons and things held, drawn from the hand at (x, y).
void DrawProp(Ink& c, int prop, float x, float y, float u, const Color& metal, const Color& glow) {
    const Color dark = Shade(metal, 0.5f), wood = Hex(0x6b4423);
    switch (prop) {
        case kHalberd:
            c.Line(x, y + 50 * u, x, y - 80 * u, 4 * u, wood);
            c.FillPolygon({{x, y - 80 * u}, {x + 22 * u, y - 64 * u}, {x + 4 * u, y - 50 * u}}, metal);
            c.FillPolygon({{x, y - 96 * u}, {x + 4 * u, y - 78 * u}, {x - 4 * u, y - 78 * u}}, metal);
            break;
        case kSword:
            c.Line(x, y, x + 6 * u, y - 86 * u, 7 * u, Shade(metal, 1.3f));
            c.Line(x, y, x + 6 * u, y - 86 * u, 2 * u, WithAlpha(glow, 0.8f));
            c.Line(x - 12 * u, y - 4 * u, x + 12 * u, y - 2 * u, 5 * u, dark);
            break;
        case kLance:
            c.FillPolygon({{x - 6 * u, y}, {x + 6 * u, y}, {x + 2 * u, y - 92 * u}}, Shade(metal, 1.2f));
            c.FillPolygon({{x - 12 * u, y + 4 * u}, {x + 12 * u, y + 4 * u}, {x, y - 14 * u}}, dark);
            break;
        case kShield:
            c.FillRoundRect(x - 26 * u, y - 40 * u, x + 26 * u, y + 30 * u, 12 * u, dark);
            c.FillRoundRect(x - 21 * u, y - 35 * u, x + 21 * u, y + 25 * u, 9 * u, metal);
            c.FillCircle(x, y - 5 * u, 8 * u, glow);
            break;
        case kAxe:
            c.Line(x, y + 40 * u, x, y - 70 * u, 5 * u, wood);
            c.FillPolygon(
                {{x, y - 70 * u}, {x + 34 * u, y - 86 * u}, {x + 40 * u, y - 50 * u}, {x, y - 48 * u}},
                metal);
            c.Line(x + 34 * u, y - 86 * u, x + 40 * u, y - 50 * u, 2 * u, Shade(metal, 1.5f));
            break;
        case kStaff:
            c.Line(x, y + 50 * u, x, y - 70 * u, 4 * u, wood);
            c.Glow(x, y - 76 * u, 22 * u, WithAlpha(glow, 0.8f));
            c.FillCircle(x, y - 76 * u, 7 * u, Shade(glow, 1.3f));
            break;
        case kBook:
            c.FillRoundRect(x - 20 * u, y - 14 * u, x + 20 * u, y + 12 * u, 3 * u, Hex(0x5c3d2e));
            c.FillRect(x - 17 * u, y - 12 * u, x + 17 * u, y + 9 * u, Hex(0xf1e3c6));
            c.Line(x, y - 12 * u, x, y + 9 * u, 1.5f * u, Hex(0x5c3d2e));
            c.Glow(x, y - 6 * u, 26 * u, WithAlpha(glow, 0.6f));
            break;
        case kLantern:
            c.Line(x, y, x, y + 14 * u, 2 * u, dark);
            c.Glow(x, y + 30 * u, 34 * u, WithAlpha(glow, 0.8f));
            c.FillRoundRect(x - 10 * u, y + 14 * u, x + 10 * u, y + 44 * u, 4 * u,
                            WithAlpha(Shade(glow, 1.4f), 0.9f));
            c.StrokeRoundRect(x - 10 * u, y + 14 * u, x + 10 * u, y + 44 * u, 4 * u, 2 * u, dark);
            break;
        case kBell:
            c.FillPolygon(
                {{x - 8 * u, y}, {x + 8 * u, y}, {x + 20 * u, y + 34 * u}, {x - 20 * u, y + 34 * u}},
                Hex(0xc9a227));
            c.FillEllipse(x, y + 34 * u, 20 * u, 5 * u, Hex(0x8a6d1a));
            c.FillCircle(x, y + 40 * u, 5 * u, Hex(0x8a6d1a));
            break;
        case kMirror:
            c.FillEllipse(x, y, 22 * u, 30 * u, Hex(0xc9a227));
            c.FillEllipse(x, y, 17 * u, 25 * u, Mix(glow, Hex(0xffffff), 0.4f));
            c.Line(x - 8 * u, y - 14 * u, x + 4 * u, y + 4 * u, 3 * u, WithAlpha(Hex(0xffffff), 0.8f));
            break;
        case kBanner:
            c.Line(x, y + 40 * u, x, y - 80 * u, 4 * u, wood);
            c.FillPolygon({{x, y - 76 * u},
                           {x + 44 * u, y - 70 * u},
                           {x + 38 * u, y - 20 * u},
                           {x + 24 * u, y - 30 * u},
                           {x + 6 * u, y - 16 * u}},
                          metal);
            c.FillCircle(x + 22 * u, y - 48 * u, 8 * u, glow);
            break;
        case kOrbs:
            for (int k = 0; k < 3; ++k) {
                const float a = k * 2.09f + 0.6f;
                c.Glow(x + std::cos(a) * 26 * u, y + std::sin(a) * 14 * u, 14 * u, WithAlpha(glow, 0.9f));
                c.FillCircle(x + std::cos(a) * 26 * u, y + std::sin(a) * 14 * u, 5 * u, Shade(glow, 1.4f));
            }
            break;
        case kChains:
            for (int k = 0; k < 6; ++k) c.Ring(x + k * 7 * u, y + k * 9 * u, 5 * u, 2 * u, Hex(0x8d99ae));
            break;
        case kTrident:
            c.Line(x, y + 50 * u, x, y - 70 * u, 4 * u, Shade(metal, 0.8f));
            c.Line(x - 14 * u, y - 70 * u, x + 14 * u, y - 70 * u, 4 * u, metal);
            for (int k = -1; k <= 1; ++k)
                c.FillPolygon({{x + k * 14 * u - 3 * u, y - 70 * u},
                               {x + k * 14 * u + 3 * u, y - 70 * u},
                               {x + k * 14 * u, y - 92 * u}},
                              metal);
            break;
        case kGreatsword:
            c.Line(x, y + 10 * u, x + 10 * u, y - 110 * u, 11 * u, Shade(metal, 1.2f));
            c.raw().Line(x + 1 * u, y + 4 * u, x + 9 * u, y - 104 * u, 2.5f * u, WithAlpha(glow, 0.9f));
            c.Line(x - 16 * u, y - 2 * u, x + 18 * u, y + 2 * u, 6 * u, dark);
            break;
        case kCrystalSword:
            c.FillPolygon({{x - 5 * u, y},
                           {x + 5 * u, y},
                           {x + 12 * u, y - 50 * u},
                           {x + 4 * u, y - 92 * u},
                           {x - 4 * u, y - 48 * u}},
                          WithAlpha(Shade(glow, 1.1f), 0.95f));
            c.Glow(x + 4 * u, y - 50 * u, 26 * u, WithAlpha(glow, 0.5f));
            c.Line(x - 12 * u, y - 2 * u, x + 12 * u, y, 5 * u, dark);
            break;
        case kRoundShield:
            c.FillCircle(x, y - 6 * u, 26 * u, dark);
            c.raw().FillCircle(x, y - 6 * u, 21 * u, metal);
            c.raw().FillCircle(x, y - 6 * u, 7 * u, Shade(metal, 0.6f));
            break;
        case kSeal:  // a stone disc cut with a red sigil, held up like a shield
            c.FillCircle(x, y - 6 * u, 24 * u, Shade(metal, 0.9f));
            c.raw().Ring(x, y - 6 * u, 15 * u, 2.5f * u, Hex(0xff4d6d));
            c.raw().Line(x, y - 21 * u, x, y + 9 * u, 2.5f * u, Hex(0xff4d6d));
            c.raw().Line(x - 13 * u, y - 12 * u, x + 13 * u, y, 2.5f * u, Hex(0xff4d6d));
            c.Glow(x, y - 6 * u, 20 * u, WithAlpha(Hex(0xff4d6d), 0.35f));
            break;
        case kTowerShield:
            c.FillRoundRect(x - 24 * u, y - 56 * u, x + 24 * u, y + 50 * u, 6 * u, dark);
            c.raw().FillRoundRect(x - 19 * u, y - 51 * u, x + 19 * u, y + 45 * u, 4 * u, metal);
            c.raw().Line(x, y - 48 * u, x, y + 42 * u, 4 * u, Shade(metal, 0.7f));
            c.raw().Line(x - 16 * u, y - 10 * u, x + 16 * u, y - 10 * u, 4 * u, Shade(metal, 0.7f));
            c.raw().FillCircle(x, y - 10 * u, 6 * u, glow);
            break;
        default:
            break;
    }
}

void Crown(Ink& c, float x, float y, float w, const Color& gold, const Color& gem) {
    c.FillPolygon({{x - w, y},
                   {x + w, y},
                   {x + w, y - w},
                   {x + w * 0.5f, y - w * 0.5f},
                   {x, y - w * 1.2f},
                   {x - w * 0.5f, y - w * 0.5f},
                   {x - w, y - w}},
                  gold);
    c.FillCircle(x, y - w * 0.35f, w * 0.2f, gem);
}

// The helmet of a knight: a crested bascinet, a horned helm, a flat great helm with a plume, a pointed
// sallet with a spiked brow, a helm crested like a fish's fin, an open barbute, a winged helm.
void KnightHelm(Ink& c, int style, float cx, float cy, float u, const Color& body, const Color& accent,
                const Color& glow) {
    const float hy = cy - 56 * u;
    if (style == 2) {
        c.FillRoundRect(cx - 19 * u, hy - 22 * u, cx + 19 * u, hy + 20 * u, 4 * u, body);
        c.FillRect(cx - 19 * u, hy - 22 * u, cx + 19 * u, hy - 16 * u, Shade(body, 1.3f));
        c.Line(cx, hy - 22 * u, cx - 14 * u, hy - 48 * u, 7 * u, accent);  // the plume
        c.Line(cx - 6 * u, hy - 22 * u, cx - 22 * u, hy - 40 * u, 5 * u, Shade(accent, 0.8f));
    } else if (style == 3) {
        c.FillPolygon({{cx - 20 * u, hy + 14 * u},
                       {cx - 20 * u, hy - 8 * u},
                       {cx, hy - 40 * u},
                       {cx + 20 * u, hy - 8 * u},
                       {cx + 20 * u, hy + 14 * u}},
                      body);
        for (int k = -1; k <= 1; ++k)
            c.FillPolygon({{cx + k * 12 * u - 4 * u, hy - 8 * u},
                           {cx + k * 12 * u + 4 * u, hy - 8 * u},
                           {cx + k * 14 * u, hy - 20 * u}},
                          accent);
    } else if (style == 4) {  // a fin-crested helm of the drowned guard
        Orb(c, cx, hy, 20 * u, 21 * u, body);
        c.FillPolygon({{cx - 4 * u, hy - 20 * u},
                       {cx - 2 * u, hy - 46 * u},
                       {cx + 22 * u, hy - 30 * u},
                       {cx + 14 * u, hy - 16 * u}},
                      accent);
        for (int k = 0; k < 3; ++k)
            c.raw().Line(cx + (2 + k * 6) * u, hy - 20 * u, cx + (2 + k * 7) * u, hy - 38 * u, 1.5f * u,
                         Shade(accent, 0.6f));
    } else if (style == 5) {  // an open barbute: the face shows through a T
        c.FillRoundRect(cx - 20 * u, hy - 24 * u, cx + 20 * u, hy + 18 * u, 12 * u, body);
        c.raw().FillRect(cx - 14 * u, hy - 4 * u, cx + 14 * u, hy + 2 * u, Hex(0x0b0b0b));
        c.raw().FillRect(cx - 4 * u, hy - 4 * u, cx + 4 * u, hy + 14 * u, Hex(0x0b0b0b));
        c.Glow(cx, hy - 1 * u, 16 * u, WithAlpha(glow, 0.7f));
        return;
    } else {
        Orb(c, cx, hy, 20 * u, 22 * u, body);
        if (style == 1) {
            for (int s = -1; s <= 1; s += 2) {
                c.Line(cx + s * 16 * u, hy - 10 * u, cx + s * 30 * u, hy - 24 * u, 6 * u, kBone);
                c.Line(cx + s * 30 * u, hy - 24 * u, cx + s * 28 * u, hy - 42 * u, 4 * u, kBone);
            }
        } else if (style == 6) {  // wings at the temples
            for (int s = -1; s <= 1; s += 2)
                c.FillPolygon({{cx + s * 16 * u, hy - 6 * u},
                               {cx + s * 40 * u, hy - 34 * u},
                               {cx + s * 34 * u, hy - 18 * u},
                               {cx + s * 42 * u, hy - 14 * u},
                               {cx + s * 18 * u, hy + 4 * u}},
                              kBone);
        } else {
            c.FillPolygon({{cx - 4 * u, hy - 22 * u},
                           {cx + 4 * u, hy - 22 * u},
                           {cx + 16 * u, hy - 40 * u},
                           {cx - 8 * u, hy - 34 * u}},
                          Shade(accent, 1.1f));
        }
    }
    c.raw().FillRect(cx - 14 * u, hy - 2 * u, cx + 14 * u, hy + 4 * u, Hex(0x0b0b0b));
    c.Glow(cx, hy + 1 * u, 16 * u, WithAlpha(glow, 0.7f));
}

void PaintKnight(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color body = Hex(d.body), accent = Hex(d.accent), glow = Hex(d.glow);
    const bool spectral = d.kit & kSpectral;              // drowned wardens fade below the waist
    const float w = 0.88f + 0.12f * ((d.kit >> 10) & 3);  // slight, even or broad of build
    GroundShadow(c, cx, cy + 76 * u, 40 * u * w);
    if (d.kit & kCape) {
        c.FillPolygon({{cx - 30 * u * w, cy - 30 * u},
                       {cx + 30 * u * w, cy - 30 * u},
                       {cx + 44 * u * w, cy + 66 * u},
                       {cx - 44 * u * w, cy + 66 * u}},
                      Shade(accent, 0.45f));
    }
    if (!spectral) {
        c.FillRoundRect(cx - 24 * u * w, cy + 20 * u, cx - 6 * u, cy + 74 * u, 5 * u, Shade(body, 0.7f));
        c.FillRoundRect(cx + 6 * u, cy + 20 * u, cx + 24 * u * w, cy + 74 * u, 5 * u, Shade(body, 0.7f));
    } else {
        for (int k = 0; k < 5; ++k) {
            c.FillPolygon({{cx - 26 * u + k * 10 * u, cy + 20 * u},
                           {cx - 16 * u + k * 10 * u, cy + 20 * u},
                           {cx - 22 * u + k * 11 * u, cy + (56 + (k % 2) * 14) * u}},
                          WithAlpha(Shade(body, 0.8f), 0.6f));
        }
        c.Glow(cx, cy + 40 * u, 36 * u, WithAlpha(glow, 0.25f));
    }
    // Torso, breastplate and belt.
    c.FillRoundRect(cx - 30 * u * w, cy - 36 * u, cx + 30 * u * w, cy + 26 * u, 12 * u, body);
    c.raw().FillRoundRect(cx - 22 * u * w, cy - 30 * u, cx + 10 * u * w, cy - 4 * u, 8 * u,
                          Shade(body, 1.25f));
    c.raw().FillRect(cx - 30 * u * w, cy + 14 * u, cx + 30 * u * w, cy + 22 * u, accent);
    if (d.kit & kBarnacled)
        for (int k = 0; k < 7; ++k) {
            const float x = cx + (-22 + Hash01(d.id, k) * 44) * u * w,
                        y = cy + (-28 + Hash01(d.id, k + 9) * 48) * u;
            c.raw().FillCircle(x, y, 4 * u, Hex(0xdad7cd));
            c.raw().FillCircle(x, y, 1.6f * u, Hex(0x2b2118));
        }
    if (d.kit & kRusted)
        for (int k = 0; k < 7; ++k)
            c.raw().FillEllipse(cx + (-24 + Hash01(d.id, k) * 48) * u * w,
                                cy + (-30 + Hash01(d.id, k + 9) * 50) * u, (4 + 3 * Hash01(d.id, k + 20)) * u,
                                3 * u, WithAlpha(Hex(0xa0522d), 0.85f));
    if (d.kit & kAged)  // moss and old water stains on an old guard
        for (int k = 0; k < 6; ++k)
            c.raw().FillEllipse(cx + (-24 + k * 10) * u * w, cy + (-8 + (k % 3) * 10) * u, 6 * u, 3 * u,
                                WithAlpha(Hex(0x6a994e), 0.8f));
    // Pauldrons: round, spiked, or grown with crystal.
    for (int s = -1; s <= 1; s += 2) {
        const float px = cx + s * 34 * u * w, py = cy - 30 * u;
        Orb(c, px, py, 16 * u * w, 12 * u, accent);
        if (d.kit & kSpiked) {
            c.FillPolygon({{px - 6 * u, py - 8 * u}, {px + 6 * u, py - 8 * u}, {px + s * 8 * u, py - 26 * u}},
                          Shade(accent, 1.3f));
        }
        if (d.kit & kCrystal) {
            for (int k = 0; k < 3; ++k)
                c.FillPolygon({{px + (k - 1) * 7 * u - 4 * u, py - 6 * u},
                               {px + (k - 1) * 7 * u + 4 * u, py - 6 * u},
                               {px + (k - 1) * 9 * u + s * 3 * u, py - (22 + (k % 2) * 10) * u}},
                              WithAlpha(Shade(accent, 1.1f), 0.95f));
        }
    }
    KnightHelm(c, d.kit & 7, cx, cy, u, body, accent, glow);
    // Arms, the weapon in the right hand and anything held in the left.
    c.Line(cx - 38 * u * w, cy - 22 * u, cx - 44 * u * w, cy + 10 * u, 11 * u, Shade(body, 0.85f));
    c.Line(cx + 38 * u * w, cy - 22 * u, cx + 46 * u * w, cy + 6 * u, 11 * u, Shade(body, 0.85f));
    DrawProp(c, d.prop, cx + 46 * u * w, cy + 6 * u, u, d.prop == kMirror ? accent : Hex(0xdee2e6), glow);
    if (d.offhand != kNone) DrawProp(c, d.offhand, cx - 46 * u * w, cy + 8 * u, u, accent, glow);
    if (d.kit & kCrowned) {  // the throne's champions: a mantle of light and a circlet
        c.Glow(cx, cy - 56 * u, 44 * u, WithAlpha(glow, 0.3f));
        Crown(c, cx, cy - 78 * u, 12 * u, Hex(0xffd166), glow);
    }
}

void MagicCircle(Ink& c, float x, float y, float r, const Color& glow, int spokes) {
    c.Ring(x, y, r, 2.0f, WithAlpha(glow, 0.7f));
    c.Ring(x, y, r * 0.78f, 1.2f, WithAlpha(glow, 0.55f));
    for (int k = 0; k < spokes; ++k) {
        const float a = k * 6.2832f / spokes;
        const float b = a + 6.2832f * 2 / spokes;
        c.Line(x + std::cos(a) * r * 0.78f, y + std::sin(a) * r * 0.78f * 0.5f / 0.5f,
               x + std::cos(b) * r * 0.78f, y + std::sin(b) * r * 0.78f, 1.2f, WithAlpha(glow, 0.5f));
    }
}

void PaintCaster(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color robe = Hex(d.body), trim = Hex(d.accent), glow = Hex(d.glow);
    const int head = d.kit & 7;
    const Color skin = Hex(0xd9c9b6);
    if (!(d.kit & kNoCircle)) MagicCircle(c, cx, cy - 10 * u, 72 * u, glow, 5 + d.detail % 4);
    GroundShadow(c, cx, cy + 76 * u, 42 * u);
    // Robe: a wide bell with a trimmed hem.
    c.FillPolygon({{cx - 20 * u, cy - 40 * u},
                   {cx + 20 * u, cy - 40 * u},
                   {cx + 48 * u, cy + 74 * u},
                   {cx - 48 * u, cy + 74 * u}},
                  robe);
    c.raw().FillPolygon({{cx - 4 * u, cy - 36 * u},
                         {cx + 4 * u, cy - 36 * u},
                         {cx + 10 * u, cy + 74 * u},
                         {cx - 10 * u, cy + 74 * u}},
                        trim);
    c.raw().FillRect(cx - 48 * u, cy + 66 * u, cx + 48 * u, cy + 74 * u, trim);
    // Sleeves.
    for (int s = -1; s <= 1; s += 2)
        c.FillPolygon({{cx + s * 18 * u, cy - 34 * u},
                       {cx + s * 50 * u, cy + 4 * u},
                       {cx + s * 36 * u, cy + 14 * u},
                       {cx + s * 12 * u, cy - 14 * u}},
                      Shade(robe, 0.8f));
    // The head: a hood with a shadowed face, or a face under a hat, a mitre, a veil or a tall collar.
    switch (head) {
        case 1:  // a wide hat with a pointed crown, sewn with stars
            c.FillEllipse(cx, cy - 46 * u, 13 * u, 14 * u, skin);
            c.FillEllipse(cx, cy - 58 * u, 34 * u, 7 * u, Shade(robe, 0.9f));
            c.FillPolygon(
                {{cx - 16 * u, cy - 60 * u}, {cx + 4 * u, cy - 108 * u}, {cx + 16 * u, cy - 60 * u}},
                Shade(robe, 0.9f));
            for (int k = 0; k < 3; ++k)
                c.raw().FillCircle(cx + (-6 + k * 6) * u, cy - (70 + k * 10) * u, 2 * u, trim);
            c.raw().FillRect(cx - 16 * u, cy - 34 * u, cx + 16 * u, cy - 30 * u, Hex(0xe9e3d5));
            break;
        case 2:  // a tall mitre
            c.FillEllipse(cx, cy - 46 * u, 13 * u, 14 * u, skin);
            c.FillPolygon({{cx - 14 * u, cy - 56 * u},
                           {cx - 12 * u, cy - 86 * u},
                           {cx, cy - 98 * u},
                           {cx + 12 * u, cy - 86 * u},
                           {cx + 14 * u, cy - 56 * u}},
                          Shade(robe, 1.05f));
            c.raw().Line(cx, cy - 58 * u, cx, cy - 92 * u, 3 * u, trim);
            c.raw().Line(cx - 8 * u, cy - 76 * u, cx + 8 * u, cy - 76 * u, 3 * u, trim);
            break;
        case 3:  // bald, with a long white beard
            c.FillEllipse(cx, cy - 50 * u, 15 * u, 17 * u, skin);
            c.FillPolygon({{cx - 13 * u, cy - 44 * u},
                           {cx + 13 * u, cy - 44 * u},
                           {cx + 8 * u, cy - 4 * u},
                           {cx, cy + 6 * u},
                           {cx - 8 * u, cy - 4 * u}},
                          Hex(0xf1faee));
            c.raw().FillEllipse(cx - 4 * u, cy - 60 * u, 5 * u, 3 * u, WithAlpha(Hex(0xffffff), 0.6f));
            break;
        case 4:  // a veil falling from a band of stars
            c.FillEllipse(cx, cy - 50 * u, 14 * u, 16 * u, skin);
            c.raw().FillPolygon({{cx - 18 * u, cy - 64 * u},
                                 {cx + 18 * u, cy - 64 * u},
                                 {cx + 28 * u, cy - 10 * u},
                                 {cx - 28 * u, cy - 10 * u}},
                                WithAlpha(trim, 0.55f));
            for (int k = -2; k <= 2; ++k) c.raw().FillCircle(cx + k * 7 * u, cy - 64 * u, 2.2f * u, glow);
            break;
        case 5:  // a high collar round a grey, sleek head
            c.FillPolygon({{cx - 26 * u, cy - 34 * u}, {cx - 22 * u, cy - 66 * u}, {cx - 8 * u, cy - 40 * u}},
                          trim);
            c.FillPolygon({{cx + 26 * u, cy - 34 * u}, {cx + 22 * u, cy - 66 * u}, {cx + 8 * u, cy - 40 * u}},
                          trim);
            c.FillEllipse(cx, cy - 50 * u, 13 * u, 15 * u, skin);
            c.raw().FillEllipse(cx, cy - 60 * u, 13 * u, 6 * u, Hex(0x6c757d));
            break;
        default:  // a hood, or a hood wreathed in flowers
            c.FillPolygon({{cx - 24 * u, cy - 34 * u}, {cx, cy - 92 * u}, {cx + 24 * u, cy - 34 * u}},
                          Shade(robe, 0.9f));
            c.raw().FillEllipse(cx, cy - 48 * u, 14 * u, 16 * u, Hex(0x0d0d12));
            if (head == 6)
                for (int k = 0; k < 5; ++k)
                    c.FillCircle(cx + (-18 + k * 9) * u, cy - (62 + std::abs(k - 2) * -3) * u, 5 * u,
                                 k % 2 ? trim : Hex(0xfee440));
            break;
    }
    if (head == 0 || head == 6) {
        Eyes(c, cx, cy - 50 * u, 6 * u, 2.6f * u, glow);
    } else {
        for (int s = -1; s <= 1; s += 2)
            c.raw().FillCircle(cx + s * 5 * u, cy - 50 * u, 2 * u, Hex(0x2b2118));
    }
    if (d.prop == kCrown) {
        Crown(c, cx, cy - 70 * u, 16 * u, trim, glow);
        DrawProp(c, kStaff, cx + 44 * u, cy + 10 * u, u, trim, glow);
        DrawProp(c, kBook, cx - 44 * u, cy + 10 * u, u, trim, glow);
    } else {
        DrawProp(c, d.prop, cx + 44 * u, cy + 10 * u, u, trim, glow);
    }
}

void PaintGhost(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color body = Hex(d.body), accent = Hex(d.accent), glow = Hex(d.glow);
    c.Glow(cx, cy - 10 * u, 80 * u, WithAlpha(glow, 0.25f));
    Canvas sheetCanvas(c.width(), c.height());
    Ink sheet(sheetCanvas, u);
    sheet.FillEllipse(cx, cy - 30 * u, 34 * u, 40 * u, body);
    std::vector<Point> tail = {{cx - 34 * u, cy - 30 * u}, {cx + 34 * u, cy - 30 * u}};
    for (int k = 0; k <= 6; ++k) {
        const float x = cx + 40 * u - k * 80 * u / 6;
        tail.push_back({x, cy + (k % 2 == 0 ? 70 : 44) * u});
    }
    sheet.FillPolygon(tail, body);
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            Color p = sheetCanvas.At(x, y);
            p.a *= std::clamp(1.25f - (y - (cy - 70 * u)) / (150 * u), 0.15f, 0.9f);
            sheetCanvas.Set(x, y, p);
        }
    }
    c.Paste(sheetCanvas, 0, 0);
    // Hollow face.
    c.FillEllipse(cx - 12 * u, cy - 36 * u, 7 * u, 10 * u, Hex(0x10131c));
    c.FillEllipse(cx + 12 * u, cy - 36 * u, 7 * u, 10 * u, Hex(0x10131c));
    c.FillEllipse(cx, cy - 14 * u, 8 * u, 11 * u, Hex(0x10131c));
    c.FillCircle(cx - 12 * u, cy - 36 * u, 2.5f * u, glow);
    c.FillCircle(cx + 12 * u, cy - 36 * u, 2.5f * u, glow);
    // Arms reaching out.
    c.Line(cx - 28 * u, cy - 14 * u, cx - 52 * u, cy + 2 * u, 8 * u, WithAlpha(Shade(body, 0.85f), 0.8f));
    c.Line(cx + 28 * u, cy - 14 * u, cx + 52 * u, cy + 2 * u, 8 * u, WithAlpha(Shade(body, 0.85f), 0.8f));
    if (d.kit == 2) {  // a courtier: a starched ruff and a powdered wig
        for (int k = 0; k < 8; ++k)
            c.FillCircle(cx + (-24 + k * 7) * u, cy - 6 * u + std::abs(k - 3.5f) * -1.5f * u, 6 * u,
                         Hex(0xf8f9fa));
        for (int s = -1; s <= 1; s += 2)
            for (int k = 0; k < 3; ++k)
                c.FillCircle(cx + s * (26 + k * 2) * u, cy - (54 - k * 10) * u, 7 * u, Hex(0xe5e5e5));
        c.FillEllipse(cx, cy - 64 * u, 22 * u, 10 * u, Hex(0xe5e5e5));
    }
    if (d.kit == 1) {  // a court lady or lord: a veil and a crown
        Crown(c, cx, cy - 64 * u, 14 * u, Hex(0xffd166), accent);
        c.FillPolygon({{cx - 36 * u, cy - 40 * u},
                       {cx + 36 * u, cy - 40 * u},
                       {cx + 60 * u, cy + 60 * u},
                       {cx - 60 * u, cy + 60 * u}},
                      WithAlpha(accent, 0.25f));
    }
    DrawProp(c, d.prop, cx + 54 * u, cy + 2 * u, u, accent, glow);
    if (d.prop == kChains) DrawProp(c, kChains, cx - 60 * u, cy - 4 * u, u, accent, glow);
}

void PaintBrass(Ink& c, const Design& d, float cx, float cy, float u);
void PaintBrassShed(Ink& c, const Design& d, float cx, float cy, float u, bool bare);

// A stone idol: a great carved head on a plinth, its eyes lit from within, moss in its cracks.
void PaintIdol(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color stone = Hex(d.body), carve = Hex(d.accent), glow = Hex(d.glow);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    GroundShadow(c, cx, cy + 80 * u, 52 * u);
    c.FillRoundRect(X(-46), Y(50), X(46), Y(80), 4 * u, Shade(stone, 0.7f));
    c.FillPolygon({{X(-34), Y(52)},
                   {X(-38), Y(-50)},
                   {X(-26), Y(-78)},
                   {X(26), Y(-78)},
                   {X(38), Y(-50)},
                   {X(34), Y(52)}},
                  stone);
    c.raw().FillRect(X(-36), Y(-62), X(36), Y(-54), carve);  // a carved brow band
    for (int s = -1; s <= 1; s += 2) {
        c.raw().FillRoundRect(X(s * 16 - 9), Y(-44), X(s * 16 + 9), Y(-30), 3 * u, Hex(0x1b1b1e));
        c.Glow(X(s * 16), Y(-37), 14 * u, WithAlpha(glow, 0.9f));
        c.raw().FillRect(X(s * 16 - 5), Y(-39), X(s * 16 + 5), Y(-35), glow);
        c.FillPolygon({{X(s * 36), Y(-30)}, {X(s * 46), Y(-24)}, {X(s * 46), Y(6)}, {X(s * 36), Y(10)}},
                      Shade(stone, 0.85f));
    }
    c.FillPolygon({{X(-6), Y(-30)}, {X(6), Y(-30)}, {X(10), Y(0)}, {X(-10), Y(0)}},
                  Shade(stone, 1.1f));                             // the nose
    c.raw().FillRect(X(-18), Y(14), X(18), Y(20), Hex(0x1b1b1e));  // a thin, stern mouth
    for (int k = 0; k < 4; ++k)
        c.raw().FillEllipse(X(-26 + k * 17), Y(30 + (k % 2) * 10), 6 * u, 3 * u,
                            WithAlpha(Hex(0x6a994e), 0.8f));
    c.raw().Line(X(20), Y(-70), X(8), Y(-50), 1.6f * u, Shade(stone, 0.5f));
}

void PaintGolem(Ink& c, const Design& d, float cx, float cy, float u) {
    if (d.detail == 10) {
        PaintBrass(c, d, cx, cy, u);
        return;
    }
    if (d.detail == 11 || d.detail == 12) {
        PaintBrassShed(c, d, cx, cy, u, d.detail == 12);
        return;
    }
    if (d.detail == 5) {
        PaintIdol(c, d, cx, cy, u);
        return;
    }
    const Color stone = Hex(d.body), seam = Hex(d.accent), glow = Hex(d.glow);
    GroundShadow(c, cx, cy + 80 * u, 56 * u);
    // Legs, then a body of stacked blocks.
    c.FillRoundRect(cx - 40 * u, cy + 36 * u, cx - 12 * u, cy + 80 * u, 6 * u, Shade(stone, 0.7f));
    c.FillRoundRect(cx + 12 * u, cy + 36 * u, cx + 40 * u, cy + 80 * u, 6 * u, Shade(stone, 0.7f));
    c.FillRoundRect(cx - 52 * u, cy - 36 * u, cx + 52 * u, cy + 44 * u, 10 * u, stone);
    for (int row = 0; row < 3; ++row) {
        const float y = cy - 36 * u + (row + 1) * 20 * u;
        c.Line(cx - 50 * u, y, cx + 50 * u, y, 2 * u, seam);
        const float off = row % 2 == 0 ? 0 : 18 * u;
        for (int k = -1; k <= 1; ++k)
            c.Line(cx + k * 36 * u + off, y - 20 * u, cx + k * 36 * u + off, y, 2 * u, seam);
    }
    // Core rune.
    c.Glow(cx, cy + 2 * u, 26 * u, WithAlpha(glow, 0.8f));
    c.FillPolygon(
        {{cx, cy - 12 * u}, {cx + 10 * u, cy + 2 * u}, {cx, cy + 16 * u}, {cx - 10 * u, cy + 2 * u}},
        Shade(glow, 1.3f));
    // Arms like pillars, or boulder fists on chains of stones; a block head, a dome, or none at all
    // (the eye sits in the chest), by the design's cut.
    const int cut = d.detail % 3;
    if (cut == 1) {
        for (int s = -1; s <= 1; s += 2) {
            for (int k = 0; k < 3; ++k)
                Orb(c, cx + s * (60 + k * 4) * u, cy - 24 * u + k * 22 * u, 12 * u, 11 * u, stone);
            Orb(c, cx + s * 70 * u, cy + 50 * u, 20 * u, 18 * u, Shade(stone, 0.9f));
        }
        Orb(c, cx, cy - 50 * u, 26 * u, 20 * u, Shade(stone, 1.15f));
        Eyes(c, cx, cy - 52 * u, 11 * u, 4 * u, glow);
    } else {
        c.FillRoundRect(cx - 80 * u, cy - 30 * u, cx - 54 * u, cy + 50 * u, 10 * u, Shade(stone, 0.85f));
        c.FillRoundRect(cx + 54 * u, cy - 30 * u, cx + 80 * u, cy + 50 * u, 10 * u, Shade(stone, 0.85f));
        if (cut == 0) {
            c.FillRoundRect(cx - 24 * u, cy - 72 * u, cx + 24 * u, cy - 34 * u, 8 * u, Shade(stone, 1.15f));
            Eyes(c, cx, cy - 54 * u, 10 * u, 4 * u, glow);
        } else {
            c.FillPolygon({{cx - 52 * u, cy - 36 * u},
                           {cx - 30 * u, cy - 58 * u},
                           {cx + 30 * u, cy - 58 * u},
                           {cx + 52 * u, cy - 36 * u}},
                          Shade(stone, 1.1f));
            c.Glow(cx, cy - 20 * u, 22 * u, WithAlpha(glow, 0.9f));
            c.FillEllipse(cx, cy - 20 * u, 12 * u, 8 * u, kBone);
            c.FillCircle(cx, cy - 20 * u, 5 * u, Hex(0x111111));
        }
    }
    if (d.prop == kBell) {  // a bell tower for a head
        c.FillPolygon({{cx - 28 * u, cy - 72 * u}, {cx, cy - 100 * u}, {cx + 28 * u, cy - 72 * u}}, seam);
        DrawProp(c, kBell, cx, cy - 92 * u, u * 0.6f, seam, glow);
    } else if (d.prop == kShield) {
        DrawProp(c, kShield, cx - 68 * u, cy + 20 * u, u * 1.2f, seam, glow);
    } else if (d.prop != kNone) {
        DrawProp(c, d.prop, cx + 70 * u, cy + 40 * u, u, seam, glow);
    }
    if (d.detail >= 3 && d.detail <= 4) {  // the colossus: moss, barnacles and a crown of rubble
        for (int k = 0; k < 14; ++k) {
            c.FillCircle(cx - 50 * u + Hash01(d.id, k) * 100 * u, cy - 30 * u + Hash01(d.id, k + 40) * 70 * u,
                         (3 + 4 * Hash01(d.id, k + 80)) * u, WithAlpha(Shade(seam, 1.2f), 0.8f));
        }
        Crown(c, cx, cy - 72 * u, 20 * u, seam, glow);
    }
}

void PaintHound(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color fur = Hex(d.body), dark = Hex(d.accent), glow = Hex(d.glow);
    GroundShadow(c, cx, cy + 64 * u, 64 * u);
    for (int k = 0; k < 4; ++k) {
        const float x = cx - 36 * u + k * 26 * u;
        c.Line(x, cy + 10 * u, x - 4 * u, cy + 62 * u, 12 * u, Shade(fur, 0.7f));
    }
    Orb(c, cx + 14 * u, cy + 2 * u, 58 * u, 32 * u, fur);
    // Mane or spines along the back.
    for (int k = 0; k < 6; ++k) {
        const float x = cx - 30 * u + k * 14 * u;
        c.FillPolygon(
            {{x - 8 * u, cy - 22 * u}, {x + 8 * u, cy - 22 * u}, {x + 2 * u, cy - (40 + (k % 2) * 10) * u}},
            dark);
    }
    // Head, ears and a snarl.
    Orb(c, cx - 52 * u, cy - 20 * u, 28 * u, 24 * u, fur);
    c.FillPolygon({{cx - 64 * u, cy - 36 * u}, {cx - 58 * u, cy - 64 * u}, {cx - 46 * u, cy - 38 * u}}, dark);
    c.FillPolygon({{cx - 46 * u, cy - 38 * u}, {cx - 34 * u, cy - 62 * u}, {cx - 30 * u, cy - 34 * u}}, dark);
    c.FillEllipse(cx - 76 * u, cy - 10 * u, 16 * u, 11 * u, Shade(fur, 0.9f));
    for (int k = 0; k < 3; ++k) {
        c.FillPolygon({{cx - 86 * u + k * 6 * u, cy - 2 * u},
                       {cx - 82 * u + k * 6 * u, cy - 2 * u},
                       {cx - 84 * u + k * 6 * u, cy + 6 * u}},
                      kBone);
    }
    Eyes(c, cx - 58 * u, cy - 26 * u, 9 * u, 3.5f * u, glow);
    // Tail.
    c.Line(cx + 68 * u, cy - 4 * u, cx + 88 * u, cy - 34 * u, 8 * u, dark);
    if (d.prop == kCrown) Crown(c, cx - 52 * u, cy - 40 * u, 10 * u, Hex(0xffd166), glow);
    if (d.prop == kChains) DrawProp(c, kChains, cx - 30 * u, cy - 6 * u, u, dark, glow);
    if (d.detail == 1) c.Glow(cx + 10 * u, cy, 60 * u, WithAlpha(glow, 0.15f));  // a drowned cart horse
}

// The Storm Regent: a crowned lord of the storm in a long mantle, great feathered wings at his back
// and lightning gathered in one hand.
void PaintStormLord(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color mantle = Hex(d.body), gold = Hex(d.accent), glow = Hex(d.glow);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    c.Glow(X(0), Y(-10), 96 * u, WithAlpha(glow, 0.2f));
    for (int s = -1; s <= 1; s += 2) {
        c.FillPolygon({{X(s * 14), Y(-36)},
                       {X(s * 54), Y(-84)},
                       {X(s * 96), Y(-86)},
                       {X(s * 86), Y(-64)},
                       {X(s * 98), Y(-50)},
                       {X(s * 82), Y(-38)},
                       {X(s * 92), Y(-20)},
                       {X(s * 70), Y(-14)},
                       {X(s * 76), Y(4)},
                       {X(s * 44), Y(-2)},
                       {X(s * 18), Y(0)}},
                      Shade(mantle, 1.5f));
        for (int k = 0; k < 4; ++k)
            c.raw().Line(X(s * 20), Y(-30), X(s * (60 + k * 9)), Y(-80 + k * 19), 1.8f * u,
                         Shade(mantle, 0.9f));
    }
    GroundShadow(c, cx, cy + 76 * u, 40 * u);
    c.FillPolygon({{X(-22), Y(-36)}, {X(22), Y(-36)}, {X(44), Y(74)}, {X(-44), Y(74)}}, mantle);
    c.raw().FillPolygon({{X(-5), Y(-34)}, {X(5), Y(-34)}, {X(10), Y(74)}, {X(-10), Y(74)}}, gold);
    c.Line(X(-22), Y(-28), X(-46), Y(4), 9 * u, mantle);
    c.Line(X(22), Y(-28), X(48), Y(-44), 9 * u, mantle);
    c.Glow(X(54), Y(-52), 24 * u, WithAlpha(glow, 0.9f));
    c.raw().Line(X(54), Y(-50), X(62), Y(-66), 2.5f * u, Hex(0xffffff));
    c.raw().Line(X(62), Y(-66), X(52), Y(-72), 2.5f * u, Hex(0xffffff));
    c.raw().Line(X(52), Y(-72), X(64), Y(-92), 2.5f * u, Hex(0xffffff));
    c.FillEllipse(X(0), Y(-50), 13 * u, 14 * u, Hex(0xc8d5e8));
    c.FillPolygon({{X(-12), Y(-42)}, {X(12), Y(-42)}, {X(6), Y(-26)}, {X(0), Y(-22)}, {X(-6), Y(-26)}},
                  Hex(0xdee2e6));  // a beard like a cloud
    Eyes(c, X(0), Y(-52), 5 * u, 2.4f * u, glow);
    Crown(c, X(0), Y(-62), 12 * u, Hex(0xffd166), glow);
}

void PaintWinged(Ink& c, const Design& d, float cx, float cy, float u) {
    if (d.prop == kCrown) {
        PaintStormLord(c, d, cx, cy, u);
        return;
    }
    const Color body = Hex(d.body), wing = Hex(d.accent), glow = Hex(d.glow);
    for (int s = -1; s <= 1; s += 2) {
        std::vector<Point> w = {{cx + s * 10 * u, cy - 20 * u}};
        for (int k = 0; k <= 4; ++k) {
            const float a = -0.9f + k * 0.45f;
            w.push_back({cx + s * (30 + 52 * std::cos(a)) * u, cy - 20 * u + 62 * std::sin(a) * u});
        }
        w.push_back({cx + s * 10 * u, cy + 20 * u});
        c.FillPolygon(w, WithAlpha(wing, 0.9f));
        for (int k = 0; k < 4; ++k) {
            const float a = -0.8f + k * 0.5f;
            c.Line(cx + s * 10 * u, cy - 10 * u, cx + s * (30 + 48 * std::cos(a)) * u,
                   cy - 20 * u + 56 * std::sin(a) * u, 1.5f * u, Shade(wing, 0.6f));
        }
        if (d.detail == 2)
            c.FillCircle(cx + s * 50 * u, cy - 20 * u, 10 * u, WithAlpha(glow, 0.8f));  // moth eye spots
    }
    Orb(c, cx, cy, 16 * u, 44 * u, body);
    Orb(c, cx, cy - 48 * u, 16 * u, 16 * u, Shade(body, 1.1f));
    Eyes(c, cx, cy - 50 * u, 6 * u, 3 * u, glow);
    if (d.detail == 2) {  // antennae
        c.Line(cx - 4 * u, cy - 60 * u, cx - 20 * u, cy - 84 * u, 1.5f * u, body);
        c.Line(cx + 4 * u, cy - 60 * u, cx + 20 * u, cy - 84 * u, 1.5f * u, body);
    } else {  // talons
        c.Line(cx - 6 * u, cy + 40 * u, cx - 14 * u, cy + 64 * u, 4 * u, Hex(0x3d2c1e));
        c.Line(cx + 6 * u, cy + 40 * u, cx + 14 * u, cy + 64 * u, 4 * u, Hex(0x3d2c1e));
    }
    if (d.prop == kCrown) {
        Crown(c, cx, cy - 64 * u, 12 * u, Hex(0xffd166), glow);
        for (int k = 0; k < 5; ++k) {  // a storm crackling around the regent
            const float a = k * 1.26f;
            c.Line(cx + std::cos(a) * 60 * u, cy + std::sin(a) * 50 * u, cx + std::cos(a + 0.3f) * 76 * u,
                   cy + std::sin(a + 0.3f) * 66 * u, 2 * u, WithAlpha(glow, 0.9f));
        }
    }
}

void PaintSerpent(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color scale = Hex(d.body), belly = Hex(d.accent), glow = Hex(d.glow);
    // A coil resting low, then a neck rising to the head at the upper left.
    auto at = [&](float t, float& x, float& y) {
        if (t < 0.55f) {
            const float a = 0.6f + t / 0.55f * 5.6f;
            x = cx + 10 * u + std::cos(a) * 58 * u;
            y = cy + 46 * u + std::sin(a) * 24 * u;
        } else {
            const float s = (t - 0.55f) / 0.45f;
            x = cx + 10 * u + 58 * u * std::cos(6.2f) * (1 - s) + (-48 * u) * s + std::sin(s * 5.0f) * 14 * u;
            y = cy + 46 * u + 24 * u * std::sin(6.2f) * (1 - s) + (-54 * u - 46 * u) * s;
        }
    };
    c.FillEllipse(cx + 10 * u, cy + 78 * u, 70 * u, 10 * u, WithAlpha(Hex(0x000000), 0.3f));
    const int n = 48;
    for (int k = 0; k <= n; ++k) {
        const float t = k / static_cast<float>(n);
        float x = 0, y = 0;
        at(t, x, y);
        const float r = (10 + 12 * std::sin(std::min(1.0f, t * 1.6f) * 1.5708f)) * u;
        Orb(c, x, y, r, r, Mix(scale, Shade(scale, 0.8f), 0.5f * (k % 2)));
        if (k % 3 == 0 && k > 4) {
            c.FillPolygon({{x - 5 * u, y - r + 2 * u},
                           {x + 5 * u, y - r + 2 * u},
                           {x + 1 * u, y - r - (d.detail >= 2 ? 12 : 7) * u}},
                          belly);
        }
    }
    float hx = 0, hy = 0;
    at(1.0f, hx, hy);
    Orb(c, hx, hy, 26 * u, 19 * u, scale);
    c.FillPolygon({{hx - 18 * u, hy - 2 * u}, {hx - 50 * u, hy + 8 * u}, {hx - 18 * u, hy + 14 * u}},
                  Shade(scale, 0.85f));
    c.Line(hx - 46 * u, hy + 8 * u, hx - 20 * u, hy + 8 * u, 2 * u, Hex(0x1a0a0a));
    Eyes(c, hx - 4 * u, hy - 7 * u, 9 * u, 3.5f * u, glow);
    // Fin crest behind the head.
    c.FillPolygon({{hx + 10 * u, hy - 14 * u}, {hx + 36 * u, hy - 34 * u}, {hx + 28 * u, hy - 4 * u}}, belly);
    if (d.detail == 2) {  // a furnace in its throat
        c.Glow(hx - 52 * u, hy + 10 * u, 30 * u, WithAlpha(glow, 0.9f));
        c.Glow(cx + 10 * u, cy + 46 * u, 50 * u, WithAlpha(glow, 0.25f));
    }
    if (d.detail == 3) {  // horns and an abyssal glow
        for (int s = -1; s <= 1; s += 2)
            c.Line(hx + s * 8 * u, hy - 14 * u, hx + s * 22 * u + 8 * u, hy - 44 * u, 5 * u, belly);
        c.Glow(cx, cy, 110 * u, WithAlpha(glow, 0.12f));
    }
}

void PaintRay(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color top = Hex(d.body), rim = Hex(d.accent), glow = Hex(d.glow);
    c.FillPolygon({{cx - 84 * u, cy},
                   {cx - 10 * u, cy - 34 * u},
                   {cx + 30 * u, cy - 10 * u},
                   {cx + 80 * u, cy + 10 * u},
                   {cx + 30 * u, cy + 22 * u},
                   {cx - 10 * u, cy + 30 * u}},
                  top);
    c.FillEllipse(cx - 6 * u, cy - 2 * u, 30 * u, 18 * u, Shade(top, 1.2f));
    c.Line(cx + 60 * u, cy + 12 * u, cx + 96 * u, cy + 30 * u, 3 * u, rim);
    for (int k = 0; k < 5; ++k)
        c.Line(cx - 60 * u + k * 18 * u, cy + 4 * u, cx - 50 * u + k * 18 * u, cy - 14 * u, 2 * u, rim);
    Eyes(c, cx - 30 * u, cy - 10 * u, 7 * u, 3 * u, glow);
    for (int k = 0; k < 3; ++k)
        c.Line(cx + 40 * u, cy + (k - 1) * 30 * u, cx + 90 * u, cy + (k - 1) * 26 * u, 1.5f * u,
               WithAlpha(glow, 0.5f));
}

void PaintToad(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color skin = Hex(d.body), spots = Hex(d.accent), glow = Hex(d.glow);
    GroundShadow(c, cx, cy + 52 * u, 64 * u);
    c.FillEllipse(cx - 50 * u, cy + 40 * u, 24 * u, 14 * u, Shade(skin, 0.7f));
    c.FillEllipse(cx + 50 * u, cy + 40 * u, 24 * u, 14 * u, Shade(skin, 0.7f));
    Orb(c, cx, cy + 8 * u, 64 * u, 44 * u, skin);
    c.FillEllipse(cx, cy + 26 * u, 44 * u, 22 * u, Mix(skin, glow, 0.5f));
    for (int k = 0; k < 9; ++k) {
        c.FillCircle(cx - 46 * u + Hash01(d.id, k) * 92 * u, cy - 24 * u + Hash01(d.id, k + 20) * 30 * u,
                     (4 + 4 * Hash01(d.id, k + 40)) * u, spots);
    }
    Orb(c, cx - 26 * u, cy - 36 * u, 14 * u, 14 * u, skin);
    Orb(c, cx + 26 * u, cy - 36 * u, 14 * u, 14 * u, skin);
    c.FillCircle(cx - 26 * u, cy - 38 * u, 6 * u, Hex(0xffd60a));
    c.FillCircle(cx + 26 * u, cy - 38 * u, 6 * u, Hex(0xffd60a));
    c.FillRect(cx - 28 * u, cy - 39 * u, cx - 24 * u, cy - 35 * u, Hex(0x111111));
    c.FillRect(cx + 24 * u, cy - 39 * u, cx + 28 * u, cy - 35 * u, Hex(0x111111));
    c.Line(cx - 40 * u, cy - 6 * u, cx + 40 * u, cy - 6 * u, 3 * u, Shade(skin, 0.4f));
    if (d.detail == 1)  // a gemback: dark crystals grown through its skin
        for (int k = 0; k < 5; ++k) {
            const float x = cx + (-36 + k * 18) * u, y = cy - (20 + (k % 2) * 8) * u;
            c.FillPolygon({{x - 6 * u, y + 8 * u}, {x, y - (16 + (k % 3) * 6) * u}, {x + 6 * u, y + 8 * u}},
                          WithAlpha(Hex(0x5a189a), 0.95f));
            c.raw().Line(x, y + 6 * u, x, y - (12 + (k % 3) * 6) * u, 1.5f * u, Hex(0xe0aaff));
        }
}

void PaintPlant(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color stem = Hex(d.body), leaf = Hex(d.accent), glow = Hex(d.glow);
    GroundShadow(c, cx, cy + 70 * u, 50 * u);
    // Roots.
    for (int k = 0; k < 5; ++k) {
        const float x = cx - 40 * u + k * 20 * u;
        c.Line(cx, cy + 40 * u, x, cy + 72 * u, 6 * u, Shade(stem, 0.6f));
    }
    // Tendrils with thorns.
    for (int k = 0; k < 4; ++k) {
        const float s = k % 2 == 0 ? -1.0f : 1.0f;
        const float y0 = cy - 10 * u + (k / 2) * 30 * u;
        float px = cx, py = y0;
        for (int j = 1; j <= 8; ++j) {
            const float x = cx + s * j * 10 * u, y = y0 - std::sin(j * 0.6f) * 30 * u;
            c.Line(px, py, x, y, (7 - j * 0.6f) * u, stem);
            if (j % 2 == 0)
                c.FillPolygon({{x, y - 3 * u}, {x + 3 * u, y}, {x, y - 10 * u}}, Shade(leaf, 0.7f));
            px = x;
            py = y;
        }
    }
    Orb(c, cx, cy + 10 * u, 30 * u, 38 * u, stem);
    // The bloom: petals around a maw.
    const int petals = 6 + d.detail;
    for (int k = 0; k < petals; ++k) {
        const float a = k * 6.2832f / petals;
        c.FillEllipse(cx + std::cos(a) * 24 * u, cy - 44 * u + std::sin(a) * 20 * u, 16 * u, 12 * u, leaf);
    }
    c.FillCircle(cx, cy - 44 * u, 16 * u, Shade(leaf, 0.45f));
    c.Glow(cx, cy - 44 * u, 20 * u, WithAlpha(glow, 0.8f));
    for (int k = 0; k < 6; ++k) {
        const float a = k * 1.047f;
        c.FillPolygon({{cx + std::cos(a) * 14 * u, cy - 44 * u + std::sin(a) * 14 * u},
                       {cx + std::cos(a + 0.3f) * 14 * u, cy - 44 * u + std::sin(a + 0.3f) * 14 * u},
                       {cx + std::cos(a + 0.15f) * 5 * u, cy - 44 * u + std::sin(a + 0.15f) * 5 * u}},
                      kBone);
    }
    if (d.prop == kCrown) Crown(c, cx, cy - 70 * u, 16 * u, Hex(0xffd166), glow);
}

void PaintBrute(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color skin = Hex(d.body), cloth = Hex(d.accent), glow = Hex(d.glow);
    GroundShadow(c, cx, cy + 78 * u, 56 * u);
    c.FillRoundRect(cx - 40 * u, cy + 24 * u, cx - 10 * u, cy + 78 * u, 10 * u, Shade(skin, 0.7f));
    c.FillRoundRect(cx + 10 * u, cy + 24 * u, cx + 40 * u, cy + 78 * u, 10 * u, Shade(skin, 0.7f));
    Orb(c, cx, cy - 6 * u, 56 * u, 46 * u, skin);
    c.FillRect(cx - 46 * u, cy + 22 * u, cx + 46 * u, cy + 36 * u, cloth);
    // Huge arms hanging to the knees.
    Orb(c, cx - 64 * u, cy - 4 * u, 18 * u, 40 * u, Shade(skin, 0.9f));
    Orb(c, cx + 64 * u, cy - 4 * u, 18 * u, 40 * u, Shade(skin, 0.9f));
    Orb(c, cx - 66 * u, cy + 40 * u, 16 * u, 14 * u, Shade(skin, 0.8f));
    Orb(c, cx + 66 * u, cy + 40 * u, 16 * u, 14 * u, Shade(skin, 0.8f));
    // Small head sunk between the shoulders, with tusks.
    Orb(c, cx, cy - 54 * u, 20 * u, 18 * u, Shade(skin, 1.05f));
    Eyes(c, cx, cy - 58 * u, 8 * u, 3 * u, glow);
    c.FillPolygon({{cx - 10 * u, cy - 44 * u}, {cx - 6 * u, cy - 44 * u}, {cx - 12 * u, cy - 34 * u}}, kBone);
    c.FillPolygon({{cx + 10 * u, cy - 44 * u}, {cx + 6 * u, cy - 44 * u}, {cx + 12 * u, cy - 34 * u}}, kBone);
    if (d.detail == 3) {  // the rime giant: a crown and a beard of icicles, a club of ice
        for (int k = 0; k < 5; ++k)
            c.FillPolygon({{cx + (-12 + k * 6) * u - 3 * u, cy - 46 * u},
                           {cx + (-12 + k * 6) * u + 3 * u, cy - 46 * u},
                           {cx + (-12 + k * 6) * u, cy - (26 - (k % 2) * 8) * u}},
                          WithAlpha(Hex(0xe0fbfc), 0.95f));
        for (int k = 0; k < 5; ++k)
            c.FillPolygon({{cx + (-16 + k * 8) * u - 4 * u, cy - 68 * u},
                           {cx + (-16 + k * 8) * u + 4 * u, cy - 68 * u},
                           {cx + (-16 + k * 8) * u, cy - (82 + (k % 2) * 10) * u}},
                          WithAlpha(Hex(0xe0fbfc), 0.95f));
        c.Line(cx + 66 * u, cy + 40 * u, cx + 84 * u, cy - 40 * u, 10 * u, WithAlpha(Hex(0xcaf0f8), 0.95f));
        c.FillPolygon({{cx + 76 * u, cy - 36 * u}, {cx + 96 * u, cy - 60 * u}, {cx + 92 * u, cy - 30 * u}},
                      Hex(0xe0fbfc));
    }
    if (d.detail == 0) {  // ice: shards grow from the shoulders
        for (int k = 0; k < 5; ++k) {
            const float x = cx - 50 * u + k * 25 * u;
            c.FillPolygon({{x - 7 * u, cy - 38 * u},
                           {x + 7 * u, cy - 38 * u},
                           {x + 2 * u, cy - (62 + 8 * (k % 2)) * u}},
                          WithAlpha(Hex(0xe0fbfc), 0.85f));
        }
    }
    if (d.prop == kAxe) DrawProp(c, kAxe, cx + 74 * u, cy + 30 * u, u, Hex(0xadb5bd), glow);
    if (d.prop == kChains) DrawProp(c, kChains, cx - 76 * u, cy + 46 * u, u, cloth, glow);
}

void PaintEye(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color iris = Hex(d.body), ring = Hex(d.accent), glow = Hex(d.glow);
    c.Glow(cx, cy, 80 * u, WithAlpha(glow, 0.3f));
    if (d.detail == 0) {  // a spirit of a fountain: water falling around a face
        for (int k = 0; k < 7; ++k) {
            const float x = cx - 48 * u + k * 16 * u;
            c.Line(x, cy - 50 * u + std::fabs(k - 3.0f) * 8 * u, x + (k - 3) * 4 * u, cy + 70 * u, 5 * u,
                   WithAlpha(ring, 0.6f));
        }
        Orb(c, cx, cy - 16 * u, 36 * u, 44 * u, WithAlpha(iris, 0.9f));
        Eyes(c, cx, cy - 24 * u, 12 * u, 4 * u, Hex(0xffffff));
        c.Line(cx - 8 * u, cy, cx + 8 * u, cy, 2 * u, Shade(iris, 0.5f));
        return;
    }
    const int rings = d.detail;
    for (int k = 0; k < rings + 1; ++k) {
        c.Ring(cx, cy, (56 + k * 10) * u, 3 * u, WithAlpha(ring, 0.8f - k * 0.15f));
    }
    if (d.detail == 3) {  // twin stars
        for (int s = -1; s <= 1; s += 2) {
            Orb(c, cx + s * 30 * u, cy, 26 * u, 26 * u, kBone);
            c.FillCircle(cx + s * 30 * u, cy, 12 * u, iris);
            c.FillCircle(cx + s * 30 * u, cy, 5 * u, Hex(0x111111));
        }
        return;
    }
    Orb(c, cx, cy, 44 * u, 44 * u, kBone);
    c.FillCircle(cx, cy, 26 * u, iris);
    c.FillEllipse(cx, cy, 6 * u, 18 * u, Hex(0x0b0b0b));
    c.FillCircle(cx - 10 * u, cy - 10 * u, 5 * u, WithAlpha(Hex(0xffffff), 0.8f));
    if (d.detail == 2) {  // a prism: facets spraying colours
        for (int k = 0; k < 6; ++k) {
            const float a = k * 1.047f;
            const Color col = Hex(kDesigns[(k * 7) % 20].glow);
            c.Line(cx + std::cos(a) * 46 * u, cy + std::sin(a) * 46 * u, cx + std::cos(a) * 70 * u,
                   cy + std::sin(a) * 70 * u, 4 * u, col);
        }
    }
}

void PaintShell(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color shell = Hex(d.body), skin = Hex(d.accent), glow = Hex(d.glow);
    GroundShadow(c, cx, cy + 52 * u, 70 * u);
    if (d.detail == 1) {  // a reliquary: a gilded casket that bites
        c.FillRoundRect(cx - 60 * u, cy - 10 * u, cx + 60 * u, cy + 46 * u, 6 * u, shell);
        c.FillPolygon({{cx - 62 * u, cy - 10 * u},
                       {cx + 62 * u, cy - 10 * u},
                       {cx + 54 * u, cy - 48 * u},
                       {cx - 54 * u, cy - 48 * u}},
                      Shade(shell, 1.2f));
        for (int k = 0; k < 9; ++k) {
            const float x = cx - 52 * u + k * 13 * u;
            c.FillPolygon({{x, cy - 10 * u}, {x + 10 * u, cy - 10 * u}, {x + 5 * u, cy + 2 * u}}, kBone);
        }
        c.FillRect(cx - 60 * u, cy + 10 * u, cx + 60 * u, cy + 16 * u, skin);
        c.Glow(cx, cy - 14 * u, 30 * u, WithAlpha(glow, 0.7f));
        Eyes(c, cx, cy - 30 * u, 16 * u, 4 * u, Hex(0xff4d6d));
        return;
    }
    c.FillEllipse(cx - 70 * u, cy + 4 * u, 22 * u, 16 * u, skin);  // head
    Eyes(c, cx - 76 * u, cy, 6 * u, 2.5f * u, glow);
    for (int s = -1; s <= 1; s += 2)
        c.FillEllipse(cx + s * 40 * u, cy + 40 * u, 16 * u, 12 * u, Shade(skin, 0.8f));
    Orb(c, cx + 6 * u, cy - 6 * u, 66 * u, 46 * u, shell);
    for (int k = 0; k < 5; ++k) {  // plates
        const float x = cx - 34 * u + k * 18 * u;
        c.StrokePolygon(
            {{x - 10 * u, cy - 20 * u}, {x, cy - 34 * u}, {x + 10 * u, cy - 20 * u}, {x, cy - 6 * u}}, 2 * u,
            Shade(shell, 0.55f));
    }
    c.FillRect(cx - 60 * u, cy + 26 * u, cx + 72 * u, cy + 32 * u, Shade(shell, 0.5f));
}

void PaintDragon(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color scale = Hex(d.body), horn = Hex(d.accent), glow = Hex(d.glow);
    GroundShadow(c, cx, cy + 72 * u, 80 * u);
    for (int s = -1; s <= 1; s += 2) {  // wings behind
        c.FillPolygon({{cx + s * 10 * u, cy - 30 * u},
                       {cx + s * 90 * u, cy - 80 * u},
                       {cx + s * 84 * u, cy - 20 * u},
                       {cx + s * 70 * u, cy + 10 * u},
                       {cx + s * 30 * u, cy}},
                      Shade(scale, 0.65f));
    }
    c.Line(cx + 40 * u, cy + 40 * u, cx + 90 * u, cy + 64 * u, 14 * u, Shade(scale, 0.8f));  // tail
    Orb(c, cx + 8 * u, cy + 20 * u, 52 * u, 42 * u, scale);
    // Armoured belly plates: it is a living bastion.
    for (int k = 0; k < 4; ++k)
        c.FillRoundRect(cx - 16 * u, cy + k * 14 * u, cx + 24 * u, cy + 10 * u + k * 14 * u, 4 * u, horn);
    c.Line(cx - 10 * u, cy - 10 * u, cx - 30 * u, cy - 48 * u, 20 * u, scale);  // neck
    Orb(c, cx - 36 * u, cy - 58 * u, 26 * u, 20 * u, scale);
    c.FillPolygon({{cx - 52 * u, cy - 52 * u}, {cx - 82 * u, cy - 46 * u}, {cx - 54 * u, cy - 40 * u}},
                  Shade(scale, 0.8f));
    for (int s = 0; s < 2; ++s) {
        c.FillPolygon({{cx - 30 * u + s * 14 * u, cy - 74 * u},
                       {cx - 22 * u + s * 14 * u, cy - 72 * u},
                       {cx - 10 * u + s * 20 * u, cy - 104 * u}},
                      horn);
    }
    Eyes(c, cx - 40 * u, cy - 62 * u, 8 * u, 3 * u, glow);
    for (int s = -1; s <= 1; s += 2)
        c.FillRoundRect(cx + s * 30 * u - 12 * u, cy + 50 * u, cx + s * 30 * u + 12 * u, cy + 74 * u, 5 * u,
                        Shade(scale, 0.7f));
}

void PaintImp(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color skin = Hex(d.body), horn = Hex(d.accent), glow = Hex(d.glow);
    c.Glow(cx, cy, 60 * u, WithAlpha(glow, 0.3f));
    if (d.detail == 1) {  // a comet: a blazing tail behind the sprite
        for (int k = 0; k < 8; ++k)
            c.FillCircle(cx + (20 + k * 8) * u, cy - (10 + k * 6) * u, (18 - k * 2) * u,
                         WithAlpha(horn, 0.5f - k * 0.05f));
    }
    for (int s = -1; s <= 1; s += 2) {
        c.FillPolygon({{cx + s * 10 * u, cy - 10 * u},
                       {cx + s * 54 * u, cy - 40 * u},
                       {cx + s * 46 * u, cy},
                       {cx + s * 14 * u, cy + 10 * u}},
                      WithAlpha(Shade(skin, 0.7f), 0.9f));
    }
    Orb(c, cx, cy + 14 * u, 22 * u, 26 * u, skin);
    Orb(c, cx, cy - 22 * u, 26 * u, 22 * u, skin);
    c.FillPolygon({{cx - 20 * u, cy - 34 * u}, {cx - 30 * u, cy - 60 * u}, {cx - 10 * u, cy - 40 * u}}, horn);
    c.FillPolygon({{cx + 20 * u, cy - 34 * u}, {cx + 30 * u, cy - 60 * u}, {cx + 10 * u, cy - 40 * u}}, horn);
    Eyes(c, cx, cy - 24 * u, 10 * u, 4 * u, glow);
    c.Line(cx - 8 * u, cy - 10 * u, cx + 8 * u, cy - 8 * u, 2 * u, Shade(skin, 0.3f));
    c.Line(cx + 16 * u, cy + 30 * u, cx + 40 * u, cy + 50 * u, 3 * u, skin);
    c.FillPolygon({{cx + 40 * u, cy + 44 * u}, {cx + 48 * u, cy + 56 * u}, {cx + 36 * u, cy + 54 * u}}, horn);
}

// The Brass Warden: a clockwork guard of brass plates and pipes, its left knee a bare, worn gear.
void PaintBrass(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color brass = Hex(d.body), bright = Hex(d.accent), glow = Hex(d.glow);
    const Color dark = Shade(brass, 0.6f);
    GroundShadow(c, cx, cy + 80 * u, 60 * u);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    c.FillRoundRect(X(-40), Y(30), X(-12), Y(80), 6 * u, dark);
    c.FillRoundRect(X(12), Y(30), X(40), Y(80), 6 * u, dark);
    c.FillCircle(X(-26), Y(50), 13 * u, Shade(brass, 0.8f));  // the squeaking knee
    for (int k = 0; k < 8; ++k) {
        const float a = k * 0.785f;
        c.raw().FillCircle(X(-26 + std::cos(a) * 13), Y(50 + std::sin(a) * 13), 3 * u, Shade(brass, 0.8f));
    }
    c.raw().FillCircle(X(-26), Y(50), 4 * u, Hex(0x2b2118));
    c.FillRoundRect(X(-50), Y(-40), X(50), Y(36), 14 * u, brass);
    for (int k = 0; k < 3; ++k) c.raw().Line(X(-44), Y(-22 + k * 20), X(44), Y(-22 + k * 20), 2 * u, dark);
    for (int k = 0; k < 10; ++k)
        c.raw().FillCircle(X(-42 + (k % 5) * 21), Y(-32 + (k / 5) * 60), 2.2f * u, bright);
    c.FillCircle(X(0), Y(-6), 14 * u, Shade(brass, 0.8f));  // the mainspring's window
    c.Glow(X(0), Y(-6), 20 * u, WithAlpha(glow, 0.7f));
    c.raw().Line(X(-8), Y(-6), X(8), Y(-6), 2 * u, bright);
    c.raw().Line(X(0), Y(-14), X(0), Y(2), 2 * u, bright);
    for (int s = -1; s <= 1; s += 2) {
        c.Line(X(s * 54), Y(-34), X(s * 60), Y(-60), 6 * u, dark);  // steam pipes
        c.Glow(X(s * 60), Y(-66), 10 * u, WithAlpha(Hex(0xe0e1dd), 0.6f));
        c.FillCircle(X(s * 58), Y(-28), 14 * u, Shade(brass, 1.1f));
        c.FillRoundRect(X(s * 54 - 10), Y(-22), X(s * 54 + 10), Y(30), 6 * u, brass);
        c.FillRoundRect(X(s * 54 - 14), Y(26), X(s * 54 + 14), Y(44), 5 * u, dark);  // pincer hands
        c.FillPolygon({{X(s * 54 - 12), Y(42)}, {X(s * 54 - 4), Y(58)}, {X(s * 54), Y(44)}}, bright);
        c.FillPolygon({{X(s * 54 + 12), Y(42)}, {X(s * 54 + 4), Y(58)}, {X(s * 54), Y(44)}}, bright);
    }
    c.FillRoundRect(X(-20), Y(-76), X(20), Y(-40), 8 * u, Shade(brass, 1.1f));
    c.raw().FillRect(X(-14), Y(-62), X(14), Y(-56), Hex(0x1b1b1e));
    c.Glow(X(0), Y(-59), 16 * u, WithAlpha(glow, 0.8f));
    c.Line(X(0), Y(-76), X(0), Y(-92), 3 * u, dark);
    c.FillCircle(X(0), Y(-94), 4 * u, glow);
}

// A cog of `teeth` teeth round (x, y), its hub lit.
void Cog(Ink& c, float x, float y, float r, int teeth, const Color& metal, const Color& glow) {
    for (int k = 0; k < teeth; ++k) {
        const float a = k * 6.2832f / teeth;
        c.Line(x + std::cos(a) * r * 0.7f, y + std::sin(a) * r * 0.7f, x + std::cos(a) * r * 1.2f,
               y + std::sin(a) * r * 1.2f, r * 0.32f, metal);
    }
    c.FillCircle(x, y, r, metal);
    c.raw().FillCircle(x, y, r * 0.45f, Shade(metal, 0.5f));
    c.raw().FillCircle(x, y, r * 0.22f, glow);
}

// The Brass Warden's later forms. Split: the chest plate torn open on turning cogs and a hot spring,
// steam roaring from the pipes, one pincer grown into a blade. Bare: the casing gone, a frame of dark
// rods round a blazing coil, cogs hung on its shoulders and a crown of spent pipes.
void PaintBrassShed(Ink& c, const Design& d, float cx, float cy, float u, bool bare) {
    const Color brass = Hex(d.body), bright = Hex(d.accent), glow = Hex(d.glow);
    const Color dark = Shade(brass, 0.6f);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    GroundShadow(c, cx, cy + 80 * u, 62 * u);
    // Legs, the left knee still its squeaking self.
    c.FillRoundRect(X(-40), Y(30), X(-12), Y(80), 6 * u, dark);
    c.FillRoundRect(X(12), Y(30), X(40), Y(80), 6 * u, dark);
    c.FillCircle(X(-26), Y(50), 13 * u, Shade(brass, 0.8f));
    c.raw().FillCircle(X(-26), Y(50), 4 * u, Hex(0x2b2118));
    if (bare) {
        // The frame: rods from hip to shoulder round an open cage.
        c.Glow(X(0), Y(-4), 70 * u, WithAlpha(glow, 0.5f), 1.6f);
        for (int s = -1; s <= 1; s += 2) {
            c.Line(X(s * 14), Y(32), X(s * 46), Y(-36), 6 * u, dark);
            c.Line(X(s * 46), Y(-36), X(s * 10), Y(-44), 6 * u, dark);
            c.Line(X(s * 46), Y(-36), X(s * 40), Y(20), 5 * u, dark);
        }
        c.Line(X(-30), Y(30), X(30), Y(30), 7 * u, dark);
        // The coil blazing in the cage.
        for (int k = 0; k < 5; ++k)
            c.Ring(X(0), Y(-4), (30 - k * 5) * u, 3 * u, WithAlpha(Shade(glow, 1.2f - k * 0.08f), 0.95f));
        c.Glow(X(0), Y(-4), 34 * u, WithAlpha(glow, 0.9f), 2.2f);
        c.raw().FillCircle(X(0), Y(-4), 8 * u, Hex(0xffffff));
        for (int s = -1; s <= 1; s += 2) {
            Cog(c, X(s * 54), Y(-34), 14 * u, 8, brass, glow);
            c.Line(X(s * 54), Y(-22), X(s * 66), Y(26), 7 * u, dark);  // bare arms of rods
            c.FillPolygon({{X(s * 60), Y(24)}, {X(s * 80), Y(60)}, {X(s * 66), Y(34)}}, bright);
            c.FillPolygon({{X(s * 70), Y(22)}, {X(s * 64), Y(62)}, {X(s * 74), Y(34)}}, bright);
        }
        // The head, a lamp in a cage, crowned with the pipes it vented from.
        c.FillRoundRect(X(-16), Y(-74), X(16), Y(-46), 8 * u, dark);
        c.Glow(X(0), Y(-60), 20 * u, WithAlpha(glow, 0.95f));
        c.raw().FillRect(X(-10), Y(-63), X(10), Y(-57), Hex(0xffffff));
        for (int k = -2; k <= 2; ++k)
            c.Line(X(k * 8), Y(-74), X(k * 14), Y(-96 + std::abs(k) * 6), 4 * u, brass);
        for (int k = -2; k <= 2; ++k)
            c.Glow(X(k * 14), Y(-98 + std::abs(k) * 6), 7 * u, WithAlpha(glow, 0.8f));
        return;
    }
    // Split: the casing with a torn gap down the chest.
    c.FillRoundRect(X(-50), Y(-40), X(50), Y(36), 14 * u, brass);
    for (int k = 0; k < 3; ++k) c.raw().Line(X(-44), Y(-22 + k * 20), X(44), Y(-22 + k * 20), 2 * u, dark);
    c.FillPolygon(
        {{X(-8), Y(-40)}, {X(14), Y(-38)}, {X(26), Y(-4)}, {X(16), Y(34)}, {X(-18), Y(36)}, {X(-28), Y(2)}},
        Hex(0x1b1410));
    c.Glow(X(-2), Y(-2), 40 * u, WithAlpha(glow, 0.8f), 1.8f);
    Cog(c, X(-10), Y(-16), 12 * u, 8, bright, glow);
    Cog(c, X(8), Y(8), 10 * u, 7, bright, glow);
    c.raw().Line(X(-20), Y(24), X(10), Y(-30), 3 * u, Shade(glow, 1.3f));  // the spring pulled taut
    for (int k = 0; k < 6; ++k)
        c.raw().FillCircle(X(-40 + (k % 3) * 80 / 2), Y(-32 + (k / 3) * 60), 2.2f * u, bright);
    for (int s = -1; s <= 1; s += 2) {
        c.Line(X(s * 54), Y(-34), X(s * 64), Y(-64), 7 * u, dark);
        c.Glow(X(s * 66), Y(-76), 18 * u, WithAlpha(Hex(0xf8f9fa), 0.75f));  // steam roaring out
        c.FillCircle(X(s * 58), Y(-28), 14 * u, Shade(brass, 1.1f));
        c.FillRoundRect(X(s * 54 - 10), Y(-22), X(s * 54 + 10), Y(30), 6 * u, brass);
    }
    c.FillRoundRect(X(-68), Y(26), X(-40), Y(44), 5 * u, dark);  // the left pincer
    c.FillPolygon({{X(-66), Y(42)}, {X(-58), Y(58)}, {X(-54), Y(44)}}, bright);
    c.FillPolygon({{X(-42), Y(42)}, {X(-50), Y(58)}, {X(-54), Y(44)}}, bright);
    c.FillPolygon({{X(46), Y(24)}, {X(62), Y(24)}, {X(58), Y(78)}, {X(54), Y(86)}, {X(50), Y(78)}},
                  Shade(bright, 1.1f));  // the right arm grown into a blade
    c.FillRoundRect(X(-20), Y(-76), X(20), Y(-40), 8 * u, Shade(brass, 1.1f));
    c.raw().FillRect(X(-14), Y(-62), X(14), Y(-56), Hex(0x1b1b1e));
    c.Glow(X(0), Y(-59), 18 * u, WithAlpha(glow, 0.95f));
    c.raw().FillRect(X(-12), Y(-61), X(12), Y(-57), glow);
    c.Line(X(0), Y(-76), X(0), Y(-92), 3 * u, dark);
    c.FillCircle(X(0), Y(-94), 5 * u, glow);
}

// A drowned cart horse, still in its harness, the broken traces trailing behind.
void PaintHorse(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color coat = Hex(d.body), mane = Hex(d.accent), glow = Hex(d.glow);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    GroundShadow(c, cx, cy + 66 * u, 76 * u);
    for (int k = 0; k < 4; ++k) {
        const float x = -44 + k * 26.0f + (k >= 2 ? 14 : 0);
        c.Line(X(x), Y(6), X(x + (k % 2 ? 4 : -2)), Y(58), 10 * u, Shade(coat, 0.75f));
        c.FillRoundRect(X(x - 8), Y(56), X(x + 10), Y(66), 3 * u, Hex(0x2b2118));  // hooves
    }
    Orb(c, X(8), Y(-4), 58 * u, 28 * u, coat);
    c.Line(X(62), Y(-16), X(82), Y(26), 8 * u, mane);      // the tail
    c.Line(X(-40), Y(-14), X(-62), Y(-52), 22 * u, coat);  // the neck
    Orb(c, X(-74), Y(-56), 18 * u, 14 * u, coat);
    c.FillPolygon({{X(-82), Y(-60)}, {X(-104), Y(-44)}, {X(-100), Y(-34)}, {X(-80), Y(-44)}},
                  coat);  // the muzzle
    c.raw().FillCircle(X(-98), Y(-40), 2 * u, Hex(0x1b1b1e));
    c.FillPolygon({{X(-70), Y(-70)}, {X(-66), Y(-88)}, {X(-60), Y(-70)}}, coat);  // the ears
    for (int k = 0; k < 6; ++k)
        c.FillPolygon({{X(-64 + k * 5), Y(-66 + k * 7)},
                       {X(-50 + k * 5), Y(-72 + k * 7)},
                       {X(-54 + k * 5), Y(-58 + k * 7)}},
                      mane);
    // The harness: a collar, blinkers and the trailing traces.
    c.Line(X(-52), Y(-44), X(-32), Y(-4), 7 * u, Hex(0x6b4423));
    c.raw().FillRect(X(-78), Y(-64), X(-70), Y(-54), Hex(0x2b2118));
    c.raw().Line(X(-88), Y(-50), X(-62), Y(-46), 2 * u, Hex(0x6b4423));
    DrawProp(c, kChains, X(-24), Y(-2), u, mane, glow);
    c.Glow(X(-78), Y(-60), 10 * u, WithAlpha(glow, 0.8f));
    c.raw().FillCircle(X(-78), Y(-60), 2.5f * u, glow);
    c.Glow(X(8), Y(0), 60 * u, WithAlpha(glow, 0.12f));
}

// A behemoth of the deep: a great hump, a low horned head, pillars of legs, chains it broke.
void PaintBehemoth(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color hide = Hex(d.body), horn = Hex(d.accent), glow = Hex(d.glow);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    GroundShadow(c, cx, cy + 68 * u, 84 * u);
    for (int k = 0; k < 4; ++k) {
        const float x = -50 + k * 30.0f;
        c.FillRoundRect(X(x - 11), Y(10), X(x + 11), Y(66), 6 * u, Shade(hide, 0.7f));
    }
    Orb(c, X(10), Y(-6), 66 * u, 40 * u, hide);
    Orb(c, X(-6), Y(-36), 40 * u, 28 * u, Shade(hide, 1.1f));  // the hump
    for (int k = 0; k < 5; ++k)
        c.FillPolygon({{X(-30 + k * 14), Y(-56 + std::abs(k - 2) * 4)},
                       {X(-24 + k * 14), Y(-74 + std::abs(k - 2) * 5)},
                       {X(-18 + k * 14), Y(-56 + std::abs(k - 2) * 4)}},
                      horn);
    Orb(c, X(-66), Y(4), 26 * u, 22 * u, hide);  // the low head
    for (int s = -1; s <= 1; s += 2) {           // a bull's horns, sweeping out and up
        c.Line(X(-66 + s * 14), Y(-10), X(-66 + s * 34), Y(-24), 11 * u, horn);
        c.Line(X(-66 + s * 34), Y(-24), X(-66 + s * 40), Y(-46), 8 * u, horn);
        c.Line(X(-66 + s * 40), Y(-46), X(-66 + s * 34), Y(-60), 5 * u, horn);
    }
    c.raw().Ring(X(-82), Y(16), 6 * u, 2 * u, Hex(0xc9a227));  // a ring through its nose
    c.raw().FillEllipse(X(-82), Y(14), 8 * u, 5 * u, Shade(hide, 0.6f));
    Eyes(c, X(-66), Y(-2), 10 * u, 3.2f * u, glow);
    c.Line(X(74), Y(-6), X(92), Y(20), 7 * u, Shade(hide, 0.8f));
    DrawProp(c, kChains, X(-34), Y(20), u, horn, glow);
    DrawProp(c, kChains, X(40), Y(12), u, horn, glow);
}

// A harpy of the rooftops: wings for arms, a bird's legs and talons, an iron weathervane on her head.
void PaintHarpy(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color feather = Hex(d.body), pale = Hex(d.accent), glow = Hex(d.glow);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    for (int s = -1; s <= 1; s += 2) {
        c.FillPolygon({{X(s * 14), Y(-30)},
                       {X(s * 56), Y(-62)},
                       {X(s * 96), Y(-52)},
                       {X(s * 86), Y(-30)},
                       {X(s * 96), Y(-18)},
                       {X(s * 78), Y(-8)},
                       {X(s * 84), Y(6)},
                       {X(s * 56), Y(0)},
                       {X(s * 20), Y(10)}},
                      feather);
        for (int k = 0; k < 4; ++k)
            c.raw().Line(X(s * 20), Y(-20), X(s * (58 + k * 9)), Y(-54 + k * 16), 1.6f * u,
                         Shade(feather, 0.6f));
        c.Line(X(s * 8), Y(24), X(s * 16), Y(52), 5 * u, Hex(0xc9a227));  // the bird's legs
        for (int k = -1; k <= 1; ++k)
            c.raw().Line(X(s * 16), Y(52), X(s * 16 + k * 8), Y(62), 2.5f * u, Hex(0x2b2118));
    }
    c.FillEllipse(X(0), Y(0), 16 * u, 28 * u, pale);
    c.FillEllipse(X(0), Y(16), 18 * u, 14 * u, feather);
    c.FillEllipse(X(0), Y(-40), 13 * u, 14 * u, Hex(0xd9c9b6));
    c.FillPolygon({{X(-15), Y(-42)},
                   {X(-20), Y(-20)},
                   {X(-8), Y(-30)},
                   {X(8), Y(-30)},
                   {X(20), Y(-20)},
                   {X(15), Y(-42)},
                   {X(0), Y(-56)}},
                  Shade(feather, 0.8f));
    Eyes(c, X(0), Y(-40), 5 * u, 2.4f * u, glow);
    // The weathervane: a rod, a cockerel and an arrow.
    c.Line(X(0), Y(-54), X(0), Y(-86), 2.5f * u, Hex(0x495057));
    c.raw().Line(X(-18), Y(-74), X(18), Y(-74), 2.5f * u, Hex(0x495057));
    c.FillPolygon({{X(18), Y(-74)}, {X(10), Y(-79)}, {X(10), Y(-69)}}, Hex(0x495057));
    c.FillPolygon({{X(-10), Y(-86)}, {X(4), Y(-98)}, {X(14), Y(-90)}, {X(6), Y(-84)}}, Hex(0x6c757d));
}

// A dancer turning on one foot, a skirt of coral or thorn ribbons whirling round her.
void PaintDancer(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color dress = Hex(d.body), ribbon = Hex(d.accent), glow = Hex(d.glow);
    const bool thorn = d.detail == 1;
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    GroundShadow(c, cx, cy + 76 * u, 30 * u);
    c.Line(X(2), Y(20), X(4), Y(74), 6 * u, Hex(0xd9c9b6));    // the standing leg
    c.Line(X(0), Y(20), X(-30), Y(40), 6 * u, Hex(0xd9c9b6));  // the lifted leg
    for (int k = 0; k < 3; ++k) {                              // the whirling skirt
        std::vector<Point> arc;
        for (int j = 0; j <= 10; ++j) {
            const float a = 0.2f + j * 0.28f + k * 0.5f;
            arc.push_back({X(std::cos(a) * (40 + k * 8)), Y(18 + std::sin(a) * (14 + k * 4))});
        }
        c.raw().StrokePolygon(arc, (9 + 3.0f) * u, Hex(0x0b0d14, 0.9f), false);
        c.raw().StrokePolygon(arc, 9 * u, k % 2 ? ribbon : dress, false);
        if (thorn)
            for (int j = 1; j < 10; j += 2)
                c.raw().FillPolygon({{arc[j].x, arc[j].y - 4 * u},
                                     {arc[j].x + 3 * u, arc[j].y - 12 * u},
                                     {arc[j].x + 5 * u, arc[j].y - 3 * u}},
                                    Shade(ribbon, 0.6f));
    }
    c.FillPolygon({{X(-12), Y(-30)}, {X(12), Y(-30)}, {X(18), Y(20)}, {X(-18), Y(20)}}, dress);
    c.Line(X(-12), Y(-24), X(-40), Y(-60), 5 * u, Hex(0xd9c9b6));  // arms raised in an arch
    c.Line(X(12), Y(-24), X(36), Y(-64), 5 * u, Hex(0xd9c9b6));
    c.FillEllipse(X(0), Y(-44), 12 * u, 13 * u, Hex(0xd9c9b6));
    c.FillPolygon({{X(-12), Y(-48)}, {X(0), Y(-62)}, {X(14), Y(-48)}, {X(20), Y(-28)}, {X(10), Y(-44)}},
                  ribbon);
    for (int k = 0; k < 3; ++k) c.FillCircle(X(-8 + k * 8), Y(-60), 3.5f * u, thorn ? glow : Hex(0xffffff));
    for (int s = -1; s <= 1; s += 2) c.raw().FillCircle(X(s * 4), Y(-44), 1.8f * u, Hex(0x2b2118));
    c.Glow(X(0), Y(0), 60 * u, WithAlpha(glow, 0.15f));
}

// The fountain's maiden: a stone statue on her plinth, pouring water from her jar.
void PaintStatue(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color stone = Hex(d.body), water = Hex(d.accent), glow = Hex(d.glow);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    c.FillRoundRect(X(-42), Y(56), X(42), Y(80), 4 * u, Shade(stone, 0.75f));
    c.FillPolygon({{X(-18), Y(-34)}, {X(18), Y(-34)}, {X(34), Y(58)}, {X(-34), Y(58)}}, stone);
    for (int k = 0; k < 4; ++k)
        c.raw().Line(X(-12 + k * 8), Y(-20), X(-22 + k * 15), Y(54), 1.6f * u, Shade(stone, 0.7f));
    c.Line(X(-14), Y(-28), X(-34), Y(-10), 7 * u, stone);
    c.Line(X(14), Y(-28), X(30), Y(-44), 7 * u, stone);
    c.FillEllipse(X(38), Y(-50), 14 * u, 12 * u, Shade(stone, 0.9f));  // the jar on her shoulder
    c.FillRoundRect(X(44), Y(-60), X(54), Y(-52), 2 * u, Shade(stone, 0.9f));
    c.Line(X(54), Y(-54), X(62), Y(-20), 6 * u, WithAlpha(water, 0.9f));
    c.raw().Line(X(62), Y(-20), X(60), Y(56), 5 * u, WithAlpha(water, 0.7f));
    c.Glow(X(60), Y(10), 18 * u, WithAlpha(glow, 0.4f));
    c.FillEllipse(X(0), Y(-48), 13 * u, 14 * u, Shade(stone, 1.05f));
    c.FillPolygon({{X(-14), Y(-52)}, {X(0), Y(-64)}, {X(14), Y(-52)}, {X(16), Y(-30)}, {X(-16), Y(-30)}},
                  Shade(stone, 0.9f));
    c.FillEllipse(X(0), Y(-46), 10 * u, 10 * u, Shade(stone, 1.05f));
    for (int s = -1; s <= 1; s += 2)
        c.raw().Line(X(s * 5 - 3), Y(-48), X(s * 5 + 3), Y(-48), 1.6f * u, Shade(stone, 0.5f));
    c.Glow(X(0), Y(-46), 12 * u, WithAlpha(glow, 0.5f));
}

// A gargoyle of the fountain, crouched on its haunches, wings half open, horns and a spout of a mouth.
void PaintGargoyle(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color stone = Hex(d.body), dark = Hex(d.accent), glow = Hex(d.glow);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    c.FillRoundRect(X(-46), Y(58), X(46), Y(80), 4 * u, Shade(stone, 0.75f));
    for (int s = -1; s <= 1; s += 2)
        c.FillPolygon({{X(s * 16), Y(-20)},
                       {X(s * 60), Y(-70)},
                       {X(s * 88), Y(-40)},
                       {X(s * 74), Y(-34)},
                       {X(s * 80), Y(-10)},
                       {X(s * 60), Y(-12)},
                       {X(s * 24), Y(14)}},
                      dark);
    Orb(c, X(0), Y(22), 34 * u, 36 * u, stone);
    for (int s = -1; s <= 1; s += 2) {
        Orb(c, X(s * 26), Y(46), 14 * u, 14 * u, Shade(stone, 0.9f));           // haunches
        c.Line(X(s * 18), Y(-2), X(s * 16), Y(40), 8 * u, Shade(stone, 0.9f));  // arms to the ground
        for (int k = -1; k <= 1; ++k)
            c.raw().Line(X(s * 16), Y(40), X(s * 16 + k * 5), Y(58), 2.5f * u, Shade(stone, 0.6f));
    }
    Orb(c, X(0), Y(-30), 22 * u, 20 * u, stone);
    for (int s = -1; s <= 1; s += 2)
        c.FillPolygon({{X(s * 10), Y(-44)}, {X(s * 26), Y(-72)}, {X(s * 20), Y(-42)}}, Shade(stone, 0.8f));
    c.FillEllipse(X(0), Y(-18), 10 * u, 7 * u, Hex(0x1b1b1e));  // the spout
    c.raw().Line(X(0), Y(-14), X(-30), Y(30), 4 * u, WithAlpha(Hex(0x90e0ef), 0.7f));
    Eyes(c, X(0), Y(-34), 9 * u, 3.2f * u, glow);
}

// The binding: chains of light looped into a ring, weeping faces caught where the links cross; its own
// face, when it shows it at last, is the biggest of all, crowned with links.
void PaintBinding(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color pale = Hex(d.body), ember = Hex(d.accent), glow = Hex(d.glow);
    const bool unmasked = d.detail == 1;
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    c.Glow(X(0), Y(-6), 100 * u, WithAlpha(glow, 0.25f));
    auto Face = [&](float x, float y, float r, bool crying) {
        c.FillEllipse(X(x), Y(y), r * u, r * 1.2f * u, WithAlpha(pale, 0.95f));
        for (int s = -1; s <= 1; s += 2) {
            c.raw().FillEllipse(X(x + s * r * 0.38f), Y(y - r * 0.2f), r * 0.2f * u, r * 0.28f * u,
                                Hex(0x2b2d42));
            if (crying)
                c.raw().Line(X(x + s * r * 0.38f), Y(y), X(x + s * r * 0.42f), Y(y + r * 0.7f), r * 0.08f * u,
                             WithAlpha(Hex(0x90e0ef), 0.9f));
        }
        c.raw().FillEllipse(X(x), Y(y + r * 0.5f), r * 0.25f * u, r * 0.14f * u, Hex(0x2b2d42));
    };
    // Links round the ring.
    const int links = unmasked ? 22 : 18;
    for (int k = 0; k < links; ++k) {
        const float a = k * 6.2832f / links;
        const float x = std::cos(a) * 78, y = std::sin(a) * 62 - 6;
        c.Ring(X(x), Y(y), 7 * u, 3 * u, Hex(0x0b0d14, 0.9f));
        c.Ring(X(x), Y(y), 7 * u, 2 * u, k % 2 ? ember : glow);
    }
    if (unmasked) {
        for (int k = 0; k < 6; ++k) {  // chain tendrils lashing out
            const float a = 0.5f + k * 1.05f;
            for (int j = 1; j <= 4; ++j)
                c.Ring(X(std::cos(a) * (20 + j * 14)), Y(std::sin(a) * (16 + j * 12)), 5 * u, 2 * u, ember);
        }
        Face(0, 0, 42, false);
        c.raw().FillEllipse(X(0), Y(22), 14 * u, 8 * u, Hex(0x2b2d42));
        for (int s = -1; s <= 1; s += 2) c.Glow(X(s * 16), Y(-8), 10 * u, WithAlpha(ember, 0.95f));
        for (int k = -3; k <= 3; ++k)  // a crown of links
            c.Ring(X(k * 10), Y(-58 - (3 - std::abs(k)) * 4), 5 * u, 2.4f * u, Hex(0xffd166));
    } else {
        for (int k = 0; k < 3; ++k) {
            const float a = -1.57f + k * 2.09f;
            Face(std::cos(a) * 78, std::sin(a) * 62 - 6, 16, true);
        }
        Face(0, -4, 26, true);
        for (int k = 0; k < 3; ++k) {  // chains from the ring to the face in the middle
            const float a = -1.57f + k * 2.09f + 1.05f;
            for (int j = 1; j <= 3; ++j)
                c.Ring(X(std::cos(a) * (26 + j * 13)), Y(std::sin(a) * (22 + j * 10) - 4), 4 * u, 1.8f * u,
                       glow);
        }
    }
}

// A borrowed face: a pale mask of someone the binding took, weeping, its chains trailing below.
void PaintMask(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color pale = Hex(d.body), shade = Hex(d.accent), glow = Hex(d.glow);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    c.Glow(X(0), Y(-20), 70 * u, WithAlpha(glow, 0.3f));
    for (int s = -1; s <= 1; s += 2)
        for (int j = 0; j < 6; ++j)
            c.Ring(X(s * (14 + j * 3)), Y(18 + j * 11), 5 * u, 2.2f * u, Hex(0xe07a5f));
    c.FillEllipse(X(0), Y(-24), 40 * u, 50 * u, pale);
    c.raw().FillEllipse(X(0), Y(-24), 34 * u, 44 * u, Shade(pale, 1.05f));
    for (int s = -1; s <= 1; s += 2) {
        c.raw().FillEllipse(X(s * 15), Y(-32), 8 * u, 11 * u, Hex(0x2b2d42));
        c.raw().FillCircle(X(s * 15), Y(-31), 2.5f * u, glow);
        c.raw().Line(X(s * 15), Y(-22), X(s * 17), Y(10), 3 * u, WithAlpha(Hex(0x90e0ef), 0.9f));
        c.raw().Line(X(s * 6), Y(-44), X(s * 22), Y(-46), 2 * u, shade);  // grieving brows
    }
    c.raw().FillEllipse(X(0), Y(2), 9 * u, 5 * u, Hex(0x2b2d42));
    c.raw().Line(X(-30), Y(-4), X(-20), Y(12), 2 * u, WithAlpha(shade, 0.8f));  // a crack
}

// The Tempest Regent: a crowned bird of the storm, wings spread, lightning in its talons.
void PaintThunderbird(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color plume = Hex(d.body), edge = Hex(d.accent), glow = Hex(d.glow);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    c.Glow(X(0), Y(-10), 96 * u, WithAlpha(edge, 0.2f));
    for (int s = -1; s <= 1; s += 2) {
        c.FillPolygon({{X(s * 12), Y(-20)},
                       {X(s * 50), Y(-70)},
                       {X(s * 100), Y(-80)},
                       {X(s * 92), Y(-56)},
                       {X(s * 102), Y(-44)},
                       {X(s * 86), Y(-30)},
                       {X(s * 94), Y(-14)},
                       {X(s * 70), Y(-8)},
                       {X(s * 72), Y(8)},
                       {X(s * 40), Y(4)},
                       {X(s * 16), Y(16)}},
                      plume);
        for (int k = 0; k < 4; ++k)
            c.raw().Line(X(s * 20), Y(-12), X(s * (62 + k * 10)), Y(-70 + k * 18), 2 * u, edge);
        c.Line(X(s * 10), Y(34), X(s * 16), Y(56), 5 * u, Hex(0xc9a227));
        c.raw().Line(X(s * 16), Y(56), X(s * 30), Y(64), 2.5f * u, glow);  // lightning held in the talons
        c.raw().Line(X(s * 30), Y(64), X(s * 24), Y(72), 2.5f * u, glow);
        c.raw().Line(X(s * 24), Y(72), X(s * 40), Y(80), 2.5f * u, glow);
    }
    c.FillEllipse(X(0), Y(6), 20 * u, 32 * u, plume);
    c.raw().FillEllipse(X(0), Y(14), 12 * u, 20 * u, Shade(edge, 0.9f));
    c.FillEllipse(X(0), Y(-36), 15 * u, 14 * u, plume);
    c.FillPolygon({{X(-6), Y(-34)}, {X(0), Y(-18)}, {X(6), Y(-34)}}, Hex(0xc9a227));  // the beak
    Eyes(c, X(0), Y(-40), 6 * u, 2.4f * u, glow);
    Crown(c, X(0), Y(-52), 11 * u, Hex(0xffd166), glow);
}

// The Wellspring's marks of each form, over its body: tongues of flame, ice spikes, gusts, leaves and a
// branching crown, stars round a ringed orb, a halo and wisps, and the six elements circling it at the end.
constexpr uint32_t kElementHues[6] = {0xff5400, 0x90e0ef, 0x80ed99, 0x6a994e, 0xc77dff, 0xfff3b0};

void Flame(Ink& c, float x, float y, float h, const Color& outer, const Color& inner) {
    c.FillPolygon({{x, y - h},
                   {x + h * 0.32f, y - h * 0.35f},
                   {x + h * 0.22f, y},
                   {x - h * 0.22f, y},
                   {x - h * 0.32f, y - h * 0.35f}},
                  outer);
    c.raw().FillPolygon(
        {{x, y - h * 0.6f}, {x + h * 0.14f, y - h * 0.2f}, {x, y}, {x - h * 0.14f, y - h * 0.2f}}, inner);
}

void Spike(Ink& c, float x, float y, float len, float angle, float w, const Color& col) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    c.FillPolygon({{x - dy * w, y + dx * w}, {x + dx * len, y + dy * len}, {x + dy * w, y - dx * w}}, col);
}

void Star(Ink& c, float x, float y, float r, const Color& col) {
    std::vector<Point> p;
    for (int k = 0; k < 10; ++k) {
        const float a = -1.5708f + k * 0.6283f;
        const float rr = k % 2 == 0 ? r : r * 0.42f;
        p.push_back({x + std::cos(a) * rr, y + std::sin(a) * rr});
    }
    c.FillPolygon(p, col);
}

void Gust(Ink& c, float x, float y, float r, float turn, const Color& col, float w) {
    std::vector<Point> p;
    for (int k = 0; k <= 24; ++k) {
        const float t = k / 24.0f;
        const float a = turn + t * 4.4f;
        p.push_back({x + std::cos(a) * r * (1 - 0.6f * t), y + std::sin(a) * r * (1 - 0.6f * t) * 0.7f});
    }
    c.StrokePolygon(p, w, col, false);
}

void WellLeaf(Ink& c, float x, float y, float len, float angle, const Color& col) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    const float w = len * 0.35f;
    c.FillPolygon({{x, y},
                   {x + dx * len * 0.5f - dy * w, y + dy * len * 0.5f + dx * w},
                   {x + dx * len, y + dy * len},
                   {x + dx * len * 0.5f + dy * w, y + dy * len * 0.5f - dx * w}},
                  col);
}

void WellspringMarks(Ink& c, const Design& d, float cx, float cy, float u) {
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    const Color accent = Hex(d.accent), glow = Hex(d.glow);
    switch (d.detail) {
        case 0:  // the spring itself: drops rising from the pool
            for (int k = 0; k < 7; ++k) {
                const float x = -90 + k * 30, y = 40 - 28 * std::abs(std::sin(k * 1.3f));
                c.FillEllipse(X(x), Y(y), 4 * u, 6 * u, WithAlpha(glow, 0.85f));
            }
            break;
        case 1:  // flames on the shoulders, the hands and over the head
            for (int s = -1; s <= 1; s += 2) {
                Flame(c, X(s * 58), Y(-34), 34 * u, accent, glow);
                Flame(c, X(s * 95), Y(26), 28 * u, accent, glow);
            }
            Flame(c, X(0), Y(-88), 40 * u, accent, glow);
            break;
        case 2:  // ice spikes from the shoulders and a crown of shards
            for (int s = -1; s <= 1; s += 2) {
                for (int k = 0; k < 3; ++k)
                    Spike(c, X(s * 50), Y(-34), (34 - 6 * k) * u, -1.5708f + s * (0.35f + 0.4f * k), 6 * u,
                          accent);
                Spike(c, X(s * 95), Y(30), 22 * u, s > 0 ? 0.4f : 2.74f, 5 * u, accent);
            }
            for (int k = -2; k <= 2; ++k)
                Spike(c, X(k * 7), Y(-78), (30 - 5 * std::abs(k)) * u, -1.5708f + k * 0.3f, 4 * u, accent);
            for (int k = 0; k < 6; ++k) {
                const float a = k * 1.047f;
                c.raw().Line(X(-80), Y(-60), X(-80 + std::cos(a) * 9), Y(-60 + std::sin(a) * 9), 1.6f * u,
                             glow);
                c.raw().Line(X(80), Y(-70), X(80 + std::cos(a) * 7), Y(-70 + std::sin(a) * 7), 1.6f * u,
                             glow);
            }
            break;
        case 3:  // gusts winding round the body
            Gust(c, X(0), Y(-10), 100 * u, 0.3f, WithAlpha(accent, 0.95f), 4 * u);
            Gust(c, X(0), Y(-40), 80 * u, 3.4f, WithAlpha(glow, 0.9f), 3 * u);
            Gust(c, X(-70), Y(-80), 22 * u, 0.0f, accent, 3 * u);
            Gust(c, X(75), Y(-75), 18 * u, 2.0f, accent, 3 * u);
            break;
        case 4:  // antlers of branches with leaves, leaves on the arms
            for (int s = -1; s <= 1; s += 2) {
                c.Line(X(s * 12), Y(-76), X(s * 40), Y(-104), 5 * u, accent);
                c.Line(X(s * 28), Y(-90), X(s * 20), Y(-112), 4 * u, accent);
                WellLeaf(c, X(s * 40), Y(-104), 20 * u, s > 0 ? -0.6f : -2.5f, glow);
                WellLeaf(c, X(s * 20), Y(-112), 16 * u, -1.57f, glow);
                for (int k = 0; k < 3; ++k)
                    WellLeaf(c, X(s * (60 + 12 * k)), Y(-22 + 16 * k), 16 * u,
                             s > 0 ? -0.3f + 0.5f * k : 3.44f - 0.5f * k, glow);
            }
            break;
        case 5:  // stars round the head and a ringed orb between the hands
            c.Ring(X(0), Y(-62), 36 * u, 3 * u, WithAlpha(glow, 0.9f));
            for (int k = 0; k < 5; ++k) {
                const float a = -2.8f + k * 0.65f;
                Star(c, X(std::cos(a) * 62), Y(-60 + std::sin(a) * 44), (9 - k % 2 * 3) * u, glow);
            }
            for (int s = -1; s <= 1; s += 2) Star(c, X(s * 96), Y(22), 12 * u, accent);
            break;
        case 6:  // a halo and wisps of the living light
            c.Ring(X(0), Y(-70), 32 * u, 5 * u, Hex(0xffd166));
            c.Glow(X(0), Y(-70), 44 * u, WithAlpha(glow, 0.45f));
            for (int k = 0; k < 6; ++k) {
                const float x = (k % 2 == 0 ? -1 : 1) * (70 + 8 * k), y = -60 + 18 * k;
                c.Glow(X(x), Y(y), 14 * u, WithAlpha(glow, 0.8f));
                c.FillCircle(X(x), Y(y), 4 * u, Hex(0xffffff));
            }
            break;
        default:  // final: the six elements circle it, a dark crown
            for (int k = 0; k < 6; ++k) {
                const float a = -1.5708f + k * 1.0472f;
                const float x = std::cos(a) * 100, y = -20 + std::sin(a) * 80;
                c.Glow(X(x), Y(y), 18 * u, WithAlpha(Hex(kElementHues[k]), 0.7f));
                Orb(c, X(x), Y(y), 9 * u, 9 * u, Hex(kElementHues[k]));
            }
            Crown(c, X(0), Y(-80), 20 * u, accent, glow);
            break;
    }
}

// A great figure rising from a whirling pool: a column for a body, broad shoulders, long arms with
// open hands, a crowned head and a bright core; its form dresses it in its element.
void PaintWellspring(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color body = Hex(d.body), accent = Hex(d.accent), glow = Hex(d.glow);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    c.Glow(X(0), Y(-20), 120 * u, WithAlpha(glow, 0.18f));
    c.FillEllipse(X(0), Y(70), 92 * u, 18 * u, Shade(accent, 0.55f));
    for (int k = 0; k < 3; ++k) {  // ripples round the pool, lying flat
        std::vector<Point> ripple;
        for (int i = 0; i < 40; ++i) {
            const float a = i * 0.15708f;
            ripple.push_back({X(std::cos(a) * (30 + 22 * k)), Y(70 + std::sin(a) * (6 + 4 * k))});
        }
        c.StrokePolygon(ripple, 2 * u, WithAlpha(accent, 0.7f));
    }
    c.FillPolygon({{X(-40), Y(66)}, {X(40), Y(66)}, {X(30), Y(10)}, {X(-30), Y(10)}}, Shade(body, 0.8f));
    for (int s = -1; s <= 1; s += 2) {
        c.Line(X(s * 50), Y(-26), X(s * 84), Y(4), 16 * u, Shade(body, 0.85f));
        c.Line(X(s * 84), Y(4), X(s * 94), Y(30), 13 * u, Shade(body, 0.85f));
        Orb(c, X(s * 95), Y(34), 11 * u, 10 * u, accent);
    }
    c.FillPolygon({{X(-66), Y(-36)},
                   {X(66), Y(-36)},
                   {X(52), Y(-12)},
                   {X(32), Y(16)},
                   {X(-32), Y(16)},
                   {X(-52), Y(-12)}},
                  body);
    for (int s = -1; s <= 1; s += 2) Orb(c, X(s * 56), Y(-34), 16 * u, 13 * u, Shade(body, 1.2f));
    c.Glow(X(0), Y(-10), 26 * u, WithAlpha(glow, 0.8f));
    c.FillCircle(X(0), Y(-10), 9 * u, Shade(glow, 1.2f));
    c.Line(X(0), Y(-36), X(0), Y(-48), 14 * u, Shade(body, 0.8f));
    Orb(c, X(0), Y(-62), 20 * u, 20 * u, body);
    Eyes(c, X(0), Y(-64), 7 * u, 3 * u, glow);
    WellspringMarks(c, d, cx, cy, u);
}

// ---- memory-pool bosses (170 to 182, 213) ----

// The Drowned Sovereign: a grey king in a heavy mantle on his high-backed throne, the old sea held up
// above him in a hanging wave that drips, a crown on his brow and his sceptre in his hand.
void PaintThrone(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color robe = Hex(d.body), gold = Hex(d.accent), glow = Hex(d.glow);
    const Color stone = Hex(0x2b3a4a), skin = Hex(0xaebfc0), ermine = Hex(0xe9e3d5);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    // The held sea: a band of dark water over the throne, its underside bulging in drops about to fall;
    // drawn twice so that only its outer edge keeps the outline.
    const Color sea = Shade(glow, 0.45f), foam = Shade(glow, 1.25f);
    for (int pass = 0; pass < 2; ++pass) {
        Canvas& raw = c.raw();
        if (pass == 0) {
            c.FillRoundRect(X(-104), Y(-146), X(104), Y(-120), 10 * u, sea);
        } else {
            raw.FillRoundRect(X(-104), Y(-146), X(104), Y(-120), 10 * u, sea);
        }
        for (int k = 0; k < 9; ++k) {
            const float r = (k % 2 == 0 ? 12.0f : 9.0f) * u;
            if (pass == 0) {
                c.FillCircle(X(-96 + k * 24), Y(-120), r, sea);
            } else {
                raw.FillCircle(X(-96 + k * 24), Y(-120), r, sea);
            }
        }
    }
    for (int k = 0; k < 8; ++k) {
        c.raw().FillEllipse(X(-86 + k * 24), Y(-140), 9 * u, 2.6f * u, WithAlpha(foam, 0.9f));
        c.raw().FillCircle(X(-84 + k * 24), Y(-98 + (k % 3) * 8), 2.6f * u, WithAlpha(glow, 0.9f));
    }
    GroundShadow(c, X(0), Y(80), 76 * u);
    // The throne: a tall pointed back trimmed in gold, two arms and a stepped seat.
    const std::vector<Point> back = {{X(-56), Y(64)}, {X(-60), Y(-60)}, {X(-36), Y(-96)}, {X(0), Y(-112)},
                                     {X(36), Y(-96)}, {X(60), Y(-60)},  {X(56), Y(64)}};
    c.FillPolygon(back, stone);
    c.StrokePolygon({{X(-48), Y(60)},
                     {X(-52), Y(-56)},
                     {X(-32), Y(-88)},
                     {X(0), Y(-102)},
                     {X(32), Y(-88)},
                     {X(52), Y(-56)},
                     {X(48), Y(60)}},
                    3 * u, gold);
    c.raw().FillCircle(X(0), Y(-86), 7 * u, glow);
    c.FillRoundRect(X(-70), Y(40), X(70), Y(80), 4 * u, Shade(stone, 0.8f));
    c.raw().FillRect(X(-70), Y(40), X(70), Y(46), gold);
    for (int s = -1; s <= 1; s += 2)
        c.FillRoundRect(X(s * 54 - 14), Y(2), X(s * 54 + 14), Y(44), 5 * u, Shade(stone, 1.3f));
    // The king: a heavy mantle over his knees, an ermine collar, a grey bearded face, glowing eyes.
    c.FillPolygon(
        {{X(-24), Y(-44)}, {X(24), Y(-44)}, {X(44), Y(8)}, {X(40), Y(58)}, {X(-40), Y(58)}, {X(-44), Y(8)}},
        robe);
    c.raw().FillPolygon({{X(-5), Y(-40)}, {X(5), Y(-40)}, {X(9), Y(58)}, {X(-9), Y(58)}}, gold);
    for (int s = -1; s <= 1; s += 2) {
        c.FillRoundRect(X(s * 22 - 8), Y(50), X(s * 22 + 8), Y(76), 3 * u, Shade(robe, 0.6f));
        c.FillEllipse(X(s * 40), Y(8), 10 * u, 9 * u, skin);  // hands on the throne's arms
    }
    c.FillEllipse(X(0), Y(-42), 30 * u, 9 * u, ermine);
    for (int k = -2; k <= 2; ++k) c.raw().FillCircle(X(k * 10), Y(-42), 1.8f * u, Hex(0x1b1b1b));
    c.FillEllipse(X(0), Y(-60), 15 * u, 17 * u, skin);
    c.FillPolygon({{X(-14), Y(-56)}, {X(14), Y(-56)}, {X(9), Y(-24)}, {X(0), Y(-16)}, {X(-9), Y(-24)}},
                  Shade(skin, 0.75f));
    Eyes(c, X(0), Y(-62), 6 * u, 2.6f * u, glow);
    Crown(c, X(0), Y(-80), 18 * u, gold, glow);
    DrawProp(c, d.prop, X(40), Y(0), u, gold, glow);
}

// A warrior without a helm: heavy plates over broad shoulders, a bare face and a braid of hair (the
// design's glow colour) over the shoulder, a great axe raised in the right hand.
void PaintBerserker(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color plate = Hex(d.body), trim = Hex(d.accent), hair = Hex(d.glow);
    const Color skin = Hex(0xe0a47a);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    GroundShadow(c, X(0), Y(76), 48 * u);
    // A wide stance of armoured legs.
    for (int s = -1; s <= 1; s += 2) {
        c.FillPolygon({{X(s * 6), Y(18)}, {X(s * 24), Y(18)}, {X(s * 34), Y(74)}, {X(s * 14), Y(74)}},
                      Shade(plate, 0.7f));
        c.raw().FillRect(X(s < 0 ? -36 : 12), Y(66), X(s < 0 ? -12 : 36), Y(74), trim);
    }
    // Torso of plates, an orange belt and sash.
    c.FillRoundRect(X(-32), Y(-36), X(32), Y(24), 12 * u, plate);
    c.raw().FillRoundRect(X(-24), Y(-30), X(10), Y(-6), 8 * u, Shade(plate, 1.35f));
    c.raw().FillRect(X(-32), Y(12), X(32), Y(20), trim);
    c.raw().FillPolygon({{X(20), Y(12)}, {X(30), Y(12)}, {X(26), Y(44)}, {X(16), Y(40)}}, trim);
    for (int s = -1; s <= 1; s += 2) {
        Orb(c, X(s * 36), Y(-30), 18 * u, 13 * u, trim);
    }
    // Arms: the left one fisted at her side, the right one raised to the axe.
    c.FillRoundRect(X(-48), Y(-26), X(-34), Y(14), 6 * u, Shade(plate, 0.85f));
    c.FillEllipse(X(-41), Y(18), 8 * u, 7 * u, skin);
    c.Line(X(36), Y(-26), X(48), Y(-4), 12 * u, Shade(plate, 0.85f));
    c.FillEllipse(X(50), Y(0), 8 * u, 7 * u, skin);
    // Head: a bare face, red hair swept up, a fierce grin.
    c.FillEllipse(X(0), Y(-52), 15 * u, 17 * u, skin);
    c.FillPolygon({{X(-16), Y(-56)},
                   {X(-12), Y(-72)},
                   {X(0), Y(-78)},
                   {X(14), Y(-72)},
                   {X(17), Y(-56)},
                   {X(8), Y(-64)},
                   {X(-6), Y(-64)}},
                  hair);
    // The braid, over her left shoulder and down her front.
    c.FillPolygon({{X(-24), Y(-56)}, {X(-14), Y(-54)}, {X(-20), Y(6)}, {X(-30), Y(4)}}, hair);
    for (int k = 0; k < 4; ++k)
        c.raw().Line(X(-16 - k * 1.5f), Y(-44 + k * 14), X(-26 - k * 1.5f), Y(-38 + k * 14), 2 * u,
                     Shade(hair, 0.6f));
    c.raw().FillCircle(X(-25), Y(8), 4 * u, trim);
    for (int s = -1; s <= 1; s += 2) c.raw().FillCircle(X(s * 6), Y(-52), 2.2f * u, Hex(0x2b2118));
    c.raw().Line(X(-6), Y(-43), X(6), Y(-43), 2 * u, Hex(0x7a2e1f));
    DrawProp(c, d.prop, X(50), Y(2), u, Hex(0xced4da), trim);
}

//
// ---- the Tide-Heart (278) ----
namespace tideheart {

// The Tide-Heart: a vast heart of living water caught in a cage of coral ribs, vessels that spout
// breaking waves, a crown of old stars over it, and tendrils of water reaching down into the sea it
// rises from. Every layer is its own helper so that the heart reads first and the rest frames it.
Point Bezier(const Point& a, const Point& b, const Point& c, const Point& d, float t) {
    const float s = 1 - t;
    return {s * s * s * a.x + 3 * s * s * t * b.x + 3 * s * t * t * c.x + t * t * t * d.x,
            s * s * s * a.y + 3 * s * s * t * b.y + 3 * s * t * t * c.y + t * t * t * d.y};
}

// A tapered stroke along a cubic curve, w0 wide at its root and w1 at its tip, as one outlined shape.
std::vector<Point> TaperedCurve(const Point (&k)[4], float w0, float w1) {
    constexpr int kSteps = 28;
    std::vector<Point> left, right;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const Point p = Bezier(k[0], k[1], k[2], k[3], t);
        const Point q = Bezier(k[0], k[1], k[2], k[3], std::min(t + 0.01f, 1.0f));
        const Point o = Bezier(k[0], k[1], k[2], k[3], std::max(t - 0.01f, 0.0f));
        float dx = q.x - o.x, dy = q.y - o.y;
        const float len = std::max(std::sqrt(dx * dx + dy * dy), 1e-4f);
        dx /= len;
        dy /= len;
        const float w = (w0 + (w1 - w0) * t) * 0.5f;
        left.push_back({p.x - dy * w, p.y + dx * w});
        right.push_back({p.x + dy * w, p.y - dx * w});
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

std::vector<Point> CurvePoints(const Point (&k)[4], int steps) {
    std::vector<Point> p;
    for (int i = 0; i <= steps; ++i) p.push_back(Bezier(k[0], k[1], k[2], k[3], static_cast<float>(i) / steps));
    return p;
}

bool InsidePolygon(const std::vector<Point>& p, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    }
    return in;
}

// The outline of the heart, s units to a step of the classic heart curve, its notch at (x, y).
std::vector<Point> HeartOutline(float x, float y, float s) {
    std::vector<Point> p;
    for (int i = 0; i < 120; ++i) {
        const float t = i * 6.2831853f / 120;
        const float hx = 16 * std::pow(std::sin(t), 3.0f);
        const float hy = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        p.push_back({x + hx * s, y + (hy + 5) * s});
    }
    return p;
}

// Water in motion inside the heart: currents in bands, a net of caustic light, deep at the rim and
// bright toward the core.
void TideWater(Ink& c, const std::vector<Point>& heart, float hx, float hy, float radius, float u,
               const Color& deep, const Color& tide, const Color& light) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Point& q : heart) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    c.raw().ShadeBox(
        static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1) + 1, static_cast<int>(y1) + 1,
        [&](float px, float py) { return InsidePolygon(heart, px, py) ? 1.0f : 0.0f; },
        [&](float px, float py) {
            const float nx = (px - hx) / u, ny = (py - hy) / u;
            const float r = std::min(std::sqrt(nx * nx + ny * ny) / radius, 1.0f);
            const float band = 0.5f + 0.5f * std::sin(ny * 0.21f + 2.6f * std::sin(nx * 0.045f + ny * 0.02f));
            const float k1 = std::sin(nx * 0.19f + 1.8f * std::sin(ny * 0.11f));
            const float k2 = std::sin(ny * 0.23f + 1.4f * std::sin(nx * 0.13f));
            const float caustic = std::pow(std::max(0.0f, 1 - std::abs(k1 * k2) * 3.0f), 3.0f);
            Color col = Mix(tide, deep, r * r * 0.9f + band * 0.25f);
            col = Mix(col, light, std::max(0.0f, 0.55f - r) * 0.9f);
            return Mix(col, light, caustic * (0.55f - 0.35f * r));
        });
}

// A whirl drawn as a spiral of foam around (x, y).
void Whirl(Ink& c, float x, float y, float r, float turns, float squash, float w, const Color& col) {
    std::vector<Point> p;
    const int n = static_cast<int>(turns * 40);
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        const float a = t * turns * 6.2831853f;
        p.push_back({x + std::cos(a) * r * t, y + std::sin(a) * r * t * squash});
    }
    c.StrokePolygon(p, w, col, false);
}

// A wave breaking at the end of a vessel: its body, its curl and the spray flung off the crest.
void BreakingWave(Ink& c, const Point& root, float dir, float u, const Color& body, const Color& foam) {
    auto P = [&](float x, float y) { return Point{root.x + dir * x * u, root.y + y * u}; };
    const Point spine[4] = {P(0, 0), P(4, -20), P(18, -30), P(32, -22)};
    c.FillPolygon(TaperedCurve(spine, 14 * u, 9 * u), body);
    c.raw().StrokePolygon(CurvePoints(spine, 20), 2.2f * u, WithAlpha(foam, 0.8f), false);
    Whirl(c, root.x + dir * 28 * u, root.y - 24 * u, 8 * u, 1.2f, 1.0f, 2.6f * u, foam);
    for (int k = 0; k < 6; ++k) {
        const float a = -1.2f + k * 0.35f;
        c.raw().FillCircle(root.x + dir * (34 + std::cos(a) * 10 + k) * u, root.y + (-34 + std::sin(a) * 9) * u,
                           (2.2f - 0.25f * k) * u, WithAlpha(foam, 0.9f));
    }
}

// A coral rib curving round the heart from behind, branching nubs and polyps along it.
void CoralRib(Ink& c, const Point (&k)[4], float w, float u, const Color& coral, const Color& polyp) {
    c.FillPolygon(TaperedCurve(k, w, w * 0.35f), coral);
    const std::vector<Point> spine = CurvePoints(k, 10);
    c.raw().StrokePolygon(spine, w * 0.22f, WithAlpha(Shade(coral, 1.35f), 0.8f), false);
    for (size_t i = 2; i + 1 < spine.size(); i += 3) {
        const Point& p = spine[i];
        const float dx = spine[i + 1].x - spine[i - 1].x, dy = spine[i + 1].y - spine[i - 1].y;
        const float len = std::max(std::sqrt(dx * dx + dy * dy), 1e-4f);
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const Point tip = {p.x - dy / len * side * 9 * u, p.y + dx / len * side * 9 * u - 3 * u};
        c.Line(p.x, p.y, tip.x, tip.y, 3.2f * u, coral);
        c.raw().FillCircle(tip.x, tip.y, 2.0f * u, polyp);
    }
    for (size_t i = 1; i < spine.size(); i += 2)
        c.raw().FillCircle(spine[i].x, spine[i].y, 1.4f * u, WithAlpha(polyp, 0.9f));
}

// A tendril of water reaching out and down: a dark current with a bright thread, foam at its tip.
void WaterTendril(Ink& c, const Point (&k)[4], float w, float u, const Color& water, const Color& light) {
    c.FillPolygon(TaperedCurve(k, w, w * 0.18f), water);
    c.raw().FillPolygon(TaperedCurve(k, w * 0.45f, w * 0.08f), WithAlpha(Mix(water, light, 0.45f), 0.9f));
    c.raw().StrokePolygon(CurvePoints(k, 24), 1.2f * u, WithAlpha(light, 0.75f), false);
    c.raw().FillCircle(k[3].x, k[3].y, w * 0.3f, WithAlpha(light, 0.9f));
    for (int i = 1; i <= 3; ++i) {
        const Point p = Bezier(k[0], k[1], k[2], k[3], 0.25f * i);
        c.raw().Ring(p.x + (i % 2 ? 5 : -5) * u, p.y + 4 * u, (1.6f + i * 0.4f) * u, 0.9f * u, WithAlpha(light, 0.8f));
    }
}

// The crown of old stars: a thin circlet of light with stars along it, the oldest dim and reddened.
void CrownOfStars(Ink& c, float x, float y, float rx, float ry, float u, const Color& gold, const Color& pale) {
    std::vector<Point> arc;
    for (int i = 0; i <= 40; ++i) {
        const float a = 3.6652f + i * (2.0944f / 40);
        arc.push_back({x + std::cos(a) * rx, y + std::sin(a) * ry});
    }
    c.raw().StrokePolygon(arc, 2.4f * u, WithAlpha(gold, 0.75f), false);
    const int kStars = 9;
    Point stars[kStars];
    for (int k = 0; k < kStars; ++k) {
        const float a = 3.6652f + k * (2.0944f / (kStars - 1));
        const float lift = k == kStars / 2 ? 14.0f : (k % 2 == 0 ? 7.0f : 0.0f);
        stars[k] = {x + std::cos(a) * rx, y + std::sin(a) * ry - lift * u};
    }
    for (int k = 0; k + 1 < kStars; ++k)  // the old constellation lines between them
        c.raw().Line(stars[k].x, stars[k].y, stars[k + 1].x, stars[k + 1].y, 0.9f * u, WithAlpha(pale, 0.55f));
    for (int k = 0; k < kStars; ++k) {
        const bool old = k == 1 || k == 6;
        const float r = (k == kStars / 2 ? 13.0f : k % 2 == 0 ? 8.5f : 6.0f) * u;
        const Color col = old ? Mix(gold, Hex(0xe07a5f), 0.6f) : gold;
        c.Glow(stars[k].x, stars[k].y, r * 2.4f, WithAlpha(old ? col : pale, old ? 0.35f : 0.55f));
        Star(c, stars[k].x, stars[k].y, r, col);
        c.raw().FillCircle(stars[k].x, stars[k].y, r * 0.25f, WithAlpha(Hex(0xffffff), old ? 0.5f : 0.95f));
    }
}

// A fountain thrown up from the middle vessel: a column of water and drops falling away to both sides.
void Spout(Ink& c, const Point& root, float u, const Color& water, const Color& foam) {
    const Point column[4] = {root, {root.x + 2 * u, root.y - 10 * u}, {root.x - 2 * u, root.y - 18 * u},
                             {root.x, root.y - 26 * u}};
    c.FillPolygon(TaperedCurve(column, 12 * u, 7 * u), water);
    c.raw().FillEllipse(root.x, root.y - 28 * u, 9 * u, 5 * u, WithAlpha(foam, 0.95f));
    for (int s = -1; s <= 1; s += 2) {
        for (int k = 0; k < 5; ++k) {
            const float t = 0.2f + 0.2f * k;
            const float x = s * (6 + 22 * t) * u, y = (-30 - 14 * t + 30 * t * t) * u;
            c.raw().FillCircle(root.x + x, root.y + y, (2.4f - 0.3f * k) * u, WithAlpha(foam, 0.9f));
        }
    }
}

// A small fish seen from the side, nose toward dir.
void Fish(Ink& c, float x, float y, float len, float dir, const Color& col) {
    c.raw().FillEllipse(x, y, len * 0.5f, len * 0.22f, col);
    c.raw().FillPolygon({{x - dir * len * 0.4f, y},
                         {x - dir * len * 0.78f, y - len * 0.24f},
                         {x - dir * len * 0.78f, y + len * 0.24f}},
                        col);
}

// Veins of light running down from the vessels over the lobes, each with a branch.
void LightVeins(Ink& c, float x, float y, float u, const Color& light, const Color& foam) {
    const float veins[][8] = {{-22, -12, -30, 6, -46, 18, -52, 34},   {-30, 6, -18, 22, -22, 40, -12, 54},
                              {22, -12, 32, 2, 44, 20, 48, 38},      {32, 2, 20, 18, 26, 34, 16, 46},
                              {0, 0, -6, 16, 4, 30, -2, 42}};
    for (const auto& v : veins) {
        for (int k = 0; k < 3; ++k) {
            const float x0 = x + v[2 * k] * u, y0 = y + v[2 * k + 1] * u;
            const float x1 = x + v[2 * k + 2] * u, y1 = y + v[2 * k + 3] * u;
            c.raw().Line(x0, y0, x1, y1, (3.2f - 0.6f * k) * u, WithAlpha(light, 0.45f));
            c.raw().Line(x0, y0, x1, y1, (1.2f - 0.2f * k) * u, WithAlpha(foam, 0.8f));
        }
    }
}

// A sea anemone on the bed: a round foot and a crown of tentacles, each tipped with a bead of light.
void Anemone(Ink& c, float x, float y, float u, const Color& col) {
    c.FillEllipse(x, y, 6 * u, 3.5f * u, Shade(col, 0.7f));
    for (int k = 0; k < 7; ++k) {
        const float a = -2.6f + k * 0.35f;
        const float tx = x + std::cos(a) * 11 * u, ty = y - 2 * u + std::sin(a) * 12 * u;
        c.Line(x, y - 2 * u, tx, ty, 2.4f * u, col);
        c.raw().FillCircle(tx, ty, 1.6f * u, Mix(col, Hex(0xffffff), 0.6f));
    }
}

// A scallop shell lying on the bed, its ribs fanning from the hinge.
void Shell(Ink& c, float x, float y, float u, const Color& col) {
    std::vector<Point> fan;
    for (int i = 0; i <= 12; ++i) {
        const float a = 3.1416f + i * (3.1416f / 12);
        fan.push_back({x + std::cos(a) * 8 * u, y + 2 * u + std::sin(a) * 8 * u});
    }
    c.FillPolygon(fan, col);
    for (int i = 1; i < 12; i += 2)
        c.raw().Line(x, y + 2 * u, fan[i].x, fan[i].y, 0.9f * u, WithAlpha(Shade(col, 0.6f), 0.9f));
    c.raw().FillCircle(x, y + 2 * u, 1.5f * u, Shade(col, 1.3f));
}

// The bed the Heart rests on: anemones and shells in the colours of the reefs it fed, pearls between.
void SeaBed(Ink& c, float cx, float y, float u) {
    const Color hues[] = {Hex(0xc77dff), Hex(0xffb703), Hex(0x52b788),
                          Hex(0xff8fab), Hex(0x90e0ef), Hex(0xf4a261)};
    for (int k = 0; k < 10; ++k) {
        const float x = cx + (-95 + k * 21) * u;
        const float dy = ((k * 7) % 3 - 1) * 2.5f * u;
        if (k % 2 == 0) {
            Anemone(c, x, y + dy, u, hues[(k / 2) % 6]);
        } else {
            Shell(c, x, y + dy, u, hues[(k / 2 + 3) % 6]);
        }
    }
    for (int k = 0; k < 9; ++k) Orb(c, cx + (-84 + k * 21) * u, y + 4 * u, 2.4f * u, 2.4f * u, Hex(0xf8f0e3));
}

void PaintTideHeart(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color deep = Hex(d.body), coral = Hex(d.accent), light = Hex(d.glow);
    const Color tide = Mix(deep, light, 0.45f), foam = Hex(0xeafcff), gold = Hex(0xffd98a);
    auto P = [&](float x, float y) { return Point{cx + x * u, cy + y * u}; };
    const Point heartAt = P(0, -20);  // the notch between its lobes
    const float side[2] = {-1, 1};
    // The sea it rises from, and the halo of its pull on the water.
    c.Glow(cx, cy - 10 * u, 150 * u, WithAlpha(light, 0.16f));
    c.Glow(cx, cy + 10 * u, 110 * u, WithAlpha(deep, 0.35f));
    c.FillEllipse(cx, cy + 96 * u, 122 * u, 16 * u, Shade(deep, 0.75f));
    c.raw().FillEllipse(cx, cy + 93 * u, 108 * u, 10 * u, WithAlpha(tide, 0.8f));
    for (int k = 0; k < 3; ++k) Whirl(c, cx + (k - 1) * 62 * u, cy + 95 * u, 16 * u, 1.6f, 0.3f, 1.6f * u, foam);
    SeaBed(c, cx, cy + 94 * u, u);
    // A ring of tide circling behind it, foam riding its crest.
    std::vector<Point> ring;
    for (int i = 0; i < 96; ++i) {
        const float t = i * 6.2831853f / 96;
        const float swell = 1 + 0.04f * std::sin(t * 9);
        ring.push_back({cx + std::cos(t) * 112 * swell * u, cy - 14 * u + std::sin(t) * 92 * swell * u});
    }
    c.raw().StrokePolygon(ring, 12 * u, WithAlpha(Mix(deep, tide, 0.5f), 0.55f));
    c.raw().StrokePolygon(ring, 3 * u, WithAlpha(light, 0.45f));
    for (int i = 0; i < 96; i += 6) {
        const Point& p0 = ring[i];
        const Point& p1 = ring[(i + 2) % 96];
        c.raw().Line(p0.x, p0.y - 5 * u, p1.x, p1.y - 5 * u, 2 * u, WithAlpha(foam, 0.7f));
    }
    // Tendrils of water, behind the heart, winding down to the sea and out to the sides.
    for (float s : side) {
        const Point reach[][4] = {
            {P(s * 44, -4), P(s * 84, -34), P(s * 104, 10), P(s * 134, -22)},
            {P(s * 40, 16), P(s * 90, 4), P(s * 100, 52), P(s * 130, 34)},
            {P(s * 30, 38), P(s * 66, 44), P(s * 76, 84), P(s * 112, 90)},
            {P(s * 14, 58), P(s * 34, 62), P(s * 30, 88), P(s * 58, 96)},
        };
        const float width[] = {10, 13, 15, 12};
        for (int k = 0; k < 4; ++k) WaterTendril(c, reach[k], width[k] * u, u, Shade(deep, 1.1f + 0.1f * k), light);
    }
    // The backs of the coral ribs and the spine they grow from.
    c.Line(cx, cy - 50 * u, cx, cy + 70 * u, 11 * u, Shade(coral, 0.6f));
    constexpr int kRibs = 3;
    for (int k = 0; k < kRibs; ++k) {
        for (float s : side) {
            const float y = -30 + k * 30.0f;
            const Point back[4] = {P(s * 4, y), P(s * 52, y - 26), P(s * 96, y - 10), P(s * (100 - 8 * k), y + 16)};
            CoralRib(c, back, (15 - 2 * k) * u, u, Shade(coral, 0.72f), Hex(0xffd6c9));
        }
    }
    // Great vessels on its crown: two arch outward into breaking waves, the middle one spouts.
    for (float s : side) {
        const Point root = P(s * 24, -34);
        const Point vessel[4] = {root, P(s * 26, -50), P(s * 34, -58), P(s * 44, -60)};
        c.FillPolygon(TaperedCurve(vessel, 18 * u, 14 * u), Mix(deep, tide, 0.5f));
        c.raw().StrokePolygon(CurvePoints(vessel, 16), 3 * u, WithAlpha(light, 0.6f), false);
        BreakingWave(c, vessel[3], s, u, tide, foam);
    }
    // The heart: its outline, water moving inside it, a whirl and its bright core.
    const float s = 4.6f;
    const std::vector<Point> heart = HeartOutline(heartAt.x, heartAt.y, s * u);
    c.Glow(heartAt.x, heartAt.y + 40 * u, 100 * u, WithAlpha(light, 0.35f));
    c.FillPolygon(heart, deep);
    TideWater(c, heart, heartAt.x - 6 * u, heartAt.y + 30 * u, 72, u, Shade(deep, 0.7f), tide, light);
    LightVeins(c, heartAt.x, heartAt.y - 10 * u, u, light, foam);
    Fish(c, heartAt.x - 40 * u, heartAt.y + 44 * u, 14 * u, 1, WithAlpha(Shade(deep, 0.6f), 0.7f));
    Fish(c, heartAt.x + 36 * u, heartAt.y + 62 * u, 11 * u, -1, WithAlpha(Shade(deep, 0.6f), 0.7f));
    Fish(c, heartAt.x + 26 * u, heartAt.y + 10 * u, 9 * u, -1, WithAlpha(Shade(deep, 0.6f), 0.6f));
    const std::vector<Point> inner = HeartOutline(heartAt.x, heartAt.y + 9 * u, s * 0.68f * u);
    c.raw().StrokePolygon(inner, 1.6f * u, WithAlpha(foam, 0.45f));
    Whirl(c, heartAt.x + 4 * u, heartAt.y + 36 * u, 30 * u, 2.4f, 0.85f, 2.2f * u, WithAlpha(foam, 0.7f));
    c.Glow(heartAt.x, heartAt.y + 34 * u, 34 * u, WithAlpha(foam, 0.85f));
    c.raw().Ring(heartAt.x, heartAt.y + 34 * u, 20 * u, 2.4f * u, WithAlpha(light, 0.8f));
    c.raw().Ring(heartAt.x, heartAt.y + 34 * u, 28 * u, 1.2f * u, WithAlpha(light, 0.5f));
    c.raw().FillCircle(heartAt.x, heartAt.y + 34 * u, 7 * u, Hex(0xffffff));
    Spout(c, P(0, -22), u, Mix(deep, tide, 0.6f), foam);
    // Light on the water's skin: a bright crescent on the left lobe and a rim along the right.
    c.raw().FillEllipse(heartAt.x - 34 * u, heartAt.y - 10 * u, 15 * u, 7 * u, WithAlpha(foam, 0.55f));
    c.raw().FillEllipse(heartAt.x - 40 * u, heartAt.y - 12 * u, 5 * u, 2.5f * u, WithAlpha(Hex(0xffffff), 0.9f));
    std::vector<Point> rim(heart.begin() + 8, heart.begin() + 46);
    c.raw().StrokePolygon(rim, 2.4f * u, WithAlpha(light, 0.7f), false);
    // The fronts of the ribs closing over the heart's sides, branching like coral, pearls at their tips.
    for (int k = 0; k < kRibs; ++k) {
        for (float sd : side) {
            const float y = -30 + k * 30.0f;
            const float reach = 100 - 8 * k;
            const Point front[4] = {P(sd * reach, y + 16), P(sd * (reach + 4), y + 36), P(sd * (reach - 24), y + 46),
                                    P(sd * (reach - 44 - 2 * k), y + 38)};
            CoralRib(c, front, (12 - 2 * k) * u, u, coral, Hex(0xfff1e6));
            const Point& tip = front[3];
            c.Line(tip.x, tip.y, tip.x + sd * 4 * u, tip.y - 10 * u, 3 * u, coral);
            c.Line(tip.x, tip.y, tip.x - sd * 8 * u, tip.y - 4 * u, 3 * u, coral);
            Orb(c, tip.x, tip.y, 3.6f * u, 3.6f * u, Hex(0xf1faee));
        }
    }
    // The crown of old stars over it all, and bubbles rising round it.
    CrownOfStars(c, cx, cy - 60 * u, 100 * u, 60 * u, u, gold, Hex(0xfff8e1));
    const float bubbles[][3] = {{-70, -66, 4}, {-88, -46, 2.6f}, {76, -64, 3.4f}, {94, -48, 2.2f},
                                {-58, 30, 2.8f}, {62, 36, 3.2f}, {-100, 62, 2.4f}, {104, 66, 2.6f}};
    for (const auto& b : bubbles) {
        c.raw().Ring(cx + b[0] * u, cy + b[1] * u, b[2] * u, 0.9f * u, WithAlpha(foam, 0.85f));
        c.raw().FillCircle(cx + (b[0] - b[2] * 0.35f) * u, cy + (b[1] - b[2] * 0.35f) * u, b[2] * 0.3f * u,
                           WithAlpha(Hex(0xffffff), 0.9f));
    }
}

}  // namespace tideheart
//
// ---- the Abyssal Roots (217 to 244) ----

// A root laid over a body from (x0, y0) to (x1, y1), bowed sideways by `bend`, with two rootlets
// branching off it; the hash of the design and the strand number vary the rootlets.
void Root(Ink& c, int id, int k, float x0, float y0, float x1, float y1, float bend, float u,
          const Color& root) {
    const float nx = -(y1 - y0), ny = x1 - x0, len = std::max(1.0f, std::hypot(nx, ny));
    std::vector<Point> strand;
    for (int j = 0; j <= 12; ++j) {
        const float t = j / 12.0f, bow = 4 * t * (1 - t) * bend * u / len;
        strand.push_back({x0 + (x1 - x0) * t + nx * bow, y0 + (y1 - y0) * t + ny * bow});
    }
    const float w = 4.5f * u;
    c.raw().StrokePolygon(strand, w + 3.6f * u, Hex(0x0b0d14, 0.9f), false);
    c.raw().StrokePolygon(strand, w, root, false);
    c.raw().StrokePolygon(strand, 1.3f * u, Shade(root, 1.45f), false);
    for (int r = 0; r < 2; ++r) {
        const Point& at = strand[4 + r * 4];
        const float side = Hash01(id, k * 3 + r) < 0.5f ? -1.0f : 1.0f;
        const float tx = at.x + side * (8 + 6 * Hash01(id, k + 30 + r)) * u, ty = at.y + 9 * u;
        c.raw().Line(at.x, at.y, tx, ty, 4.6f * u, Hex(0x0b0d14, 0.9f));
        c.raw().Line(at.x, at.y, tx, ty, 2.2f * u, root);
    }
}

// A few moss cushions and pale buds scattered on a surface.
void MossAndBuds(Ink& c, int id, float cx, float cy, float rx, float ry, float u, const Color& moss,
                 const Color& bud) {
    for (int k = 0; k < 6; ++k) {
        const float x = cx + (Hash01(id, 50 + k) * 2 - 1) * rx, y = cy + (Hash01(id, 60 + k) * 2 - 1) * ry;
        c.raw().FillEllipse(x, y, 7 * u, 3.5f * u, WithAlpha(moss, 0.9f));
        if (k % 2 == 0) c.raw().FillCircle(x + 3 * u, y - 3 * u, 2.5f * u, bud);
    }
}

void PaintRootCrab(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color bark = Hex(d.body), moss = Hex(d.accent), glow = Hex(d.glow);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    GroundShadow(c, cx, cy + 56 * u, 84 * u);
    for (int s = -1; s <= 1; s += 2)  // three jointed legs a side
        for (int k = 0; k < 3; ++k) {
            const float x0 = s * (30 + k * 14), kx = s * (66 + k * 10), ky = -8 + k * 6;
            c.Line(X(x0), Y(10), X(kx), Y(ky), 7 * u, Shade(bark, 0.75f));
            c.Line(X(kx), Y(ky), X(kx + s * 8), Y(54), 5 * u, Shade(bark, 0.65f));
        }
    for (int s = -1; s <= 1; s += 2) {  // the claws, raised and open
        c.Line(X(s * 34), Y(-4), X(s * 62), Y(-30), 11 * u, Shade(bark, 0.85f));
        // The upper finger, then the lower one, then the palm they close on.
        c.FillPolygon({{X(s * 70), Y(-54)}, {X(s * 104), Y(-80)}, {X(s * 100), Y(-64)}, {X(s * 86), Y(-42)}},
                      Shade(bark, 1.15f));
        c.FillPolygon({{X(s * 84), Y(-36)}, {X(s * 110), Y(-50)}, {X(s * 100), Y(-34)}, {X(s * 82), Y(-24)}},
                      Shade(bark, 0.95f));
        Orb(c, X(s * 72), Y(-38), 20 * u, 16 * u, bark);
    }
    Orb(c, cx, cy + 4 * u, 62 * u, 36 * u, bark);  // the carapace
    for (int k = 0; k < 4; ++k)                    // ridges of bark
        c.raw().Line(X(-44 + k * 26), Y(-20 + (k % 2) * 4), X(-36 + k * 26), Y(26), 2.5f * u,
                     Shade(bark, 0.55f));
    Root(c, d.id, 0, X(-52), Y(-8), X(36), Y(34), 16, u, Shade(bark, 0.65f));
    Root(c, d.id, 1, X(44), Y(-22), X(-24), Y(36), -14, u, Shade(bark, 0.65f));
    Root(c, d.id, 2, X(-8), Y(-30), X(8), Y(38), 10, u, Shade(bark, 0.65f));
    MossAndBuds(c, d.id, cx, cy - 10 * u, 40 * u, 14 * u, u, moss, Hex(0xf8f9fa));
    for (int s = -1; s <= 1; s += 2) {  // eyes on stalks
        c.Line(X(s * 12), Y(-26), X(s * 16), Y(-48), 4 * u, Shade(bark, 0.8f));
        c.Glow(X(s * 16), Y(-50), 12 * u, WithAlpha(glow, 0.7f));
        c.FillCircle(X(s * 16), Y(-50), 5 * u, glow);
    }
}

void PaintGateJelly(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color water = Hex(d.body), rim = Hex(d.accent), glow = Hex(d.glow);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    c.Glow(X(0), Y(-30), 90 * u, WithAlpha(glow, 0.25f));
    for (int k = 0; k < 7; ++k) {  // tendrils drifting in the current
        std::vector<Point> t;
        const float x0 = -42 + k * 14.0f;
        for (int j = 0; j <= 8; ++j)
            t.push_back({X(x0 + std::sin(j * 0.9f + k) * 7 + j * (k - 3) * 0.8f), Y(-6 + j * 10.0f)});
        c.raw().StrokePolygon(t, (k % 2 ? 3.0f : 5.0f) * u, WithAlpha(k % 2 ? glow : rim, 0.75f), false);
    }
    std::vector<Point> bell;  // a dome with a scalloped hem
    for (int j = 0; j <= 16; ++j) {
        const float a = 3.1416f + j * 3.1416f / 16;
        bell.push_back({X(std::cos(a) * 60), Y(-16 + std::sin(a) * 56)});
    }
    for (int j = 0; j <= 8; ++j) bell.push_back({X(60 - j * 15.0f), Y(j % 2 ? -4 : -14)});
    c.FillPolygon(bell, WithAlpha(water, 0.92f));
    c.raw().FillEllipse(X(-18), Y(-50), 20 * u, 10 * u, WithAlpha(Shade(water, 2.4f), 0.55f));
    // The star gate inside: two rings and a star at their heart.
    c.raw().Ring(X(0), Y(-34), 26 * u, 3 * u, WithAlpha(rim, 0.95f));
    c.raw().Ring(X(0), Y(-34), 18 * u, 1.5f * u, WithAlpha(glow, 0.9f));
    c.Glow(X(0), Y(-34), 22 * u, WithAlpha(glow, 0.8f));
    Star(c, X(0), Y(-34), 12 * u, Shade(glow, 1.3f));
    for (int k = 0; k < 6; ++k)
        c.raw().FillCircle(X(-48 + k * 19), Y(-16 - (k % 2) * 4), 2.5f * u, WithAlpha(glow, 0.9f));
}

void PaintReefOgre(Ink& c, const Design& d, float cx, float cy, float u) {
    Design body = d;
    body.detail = 1;  // the plain brute underneath
    PaintBrute(c, body, cx, cy, u);
    const Color growth = Hex(d.accent), glow = Hex(d.glow);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    if (d.detail == 1) {  // a crust of cinder on the shoulders, the belly split by fire, embers rising
        for (int s = -1; s <= 1; s += 2) {
            Orb(c, X(s * 48), Y(-38), 20 * u, 13 * u, growth);
            Orb(c, X(s * 28), Y(-46), 13 * u, 9 * u, Shade(growth, 1.2f));
            Orb(c, X(s * 66), Y(-16), 11 * u, 14 * u, growth);
        }
        const std::vector<Point> cracks[] = {
            {{X(-32), Y(-24)}, {X(-18), Y(-8)}, {X(-28), Y(6)}, {X(-12), Y(20)}},
            {{X(22), Y(-26)}, {X(10), Y(-10)}, {X(24), Y(4)}, {X(14), Y(18)}},
        };
        for (const auto& crack : cracks) {
            c.Glow(crack[1].x, crack[1].y, 18 * u, WithAlpha(glow, 0.7f));
            c.raw().StrokePolygon(crack, 3.5f * u, glow, false);
            c.raw().StrokePolygon(crack, 1.2f * u, Shade(glow, 1.6f), false);
        }
        for (int k = 0; k < 7; ++k)
            c.raw().FillCircle(X(-60 + Hash01(d.id, k) * 120), Y(-90 + Hash01(d.id, k + 9) * 40), 2.5f * u,
                               Shade(glow, 1.3f));
        return;
    }
    // Bone coral: branching antlers over the shoulders and spurs down the back.
    for (int s = -1; s <= 1; s += 2) {
        const float bx = s * 44, by = -40;
        c.Line(X(bx), Y(by), X(bx + s * 10), Y(by - 30), 7 * u, growth);
        c.Line(X(bx + s * 10), Y(by - 30), X(bx + s * 26), Y(by - 44), 5 * u, growth);
        c.Line(X(bx + s * 10), Y(by - 30), X(bx - s * 2), Y(by - 50), 4 * u, growth);
        c.Line(X(bx + s * 4), Y(by - 14), X(bx + s * 22), Y(by - 20), 4 * u, growth);
    }
    for (int k = 0; k < 5; ++k)  // barnacle pits
        c.raw().FillCircle(X(-36 + k * 18), Y(4 + (k % 2) * 10), 3 * u, Shade(Hex(d.body), 0.55f));
    c.Glow(X(0), Y(-58), 16 * u, WithAlpha(glow, 0.5f));
}

void PaintRootGolem(Ink& c, const Design& d, float cx, float cy, float u) {
    PaintGolem(c, d, cx, cy, u);
    const Color root = Hex(d.accent);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    Root(c, d.id, 0, X(-54), Y(-34), X(40), Y(44), 18, u, root);
    Root(c, d.id, 1, X(50), Y(-32), X(-28), Y(44), -14, u, root);
    Root(c, d.id, 2, X(-68), Y(-30), X(-74), Y(64), 8, u, root);
    Root(c, d.id, 3, X(66), Y(-30), X(72), Y(66), -8, u, root);
    MossAndBuds(c, d.id, cx, cy - 20 * u, 44 * u, 20 * u, u, Hex(0x6a994e), Hex(d.glow));
}

void PaintRootBehemoth(Ink& c, const Design& d, float cx, float cy, float u) {
    PaintBehemoth(c, d, cx, cy, u);
    const Color root = Hex(0x6f4518);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    Root(c, d.id, 0, X(-30), Y(-52), X(-40), Y(44), 14, u, root);
    Root(c, d.id, 1, X(-6), Y(-62), X(12), Y(46), -14, u, root);
    Root(c, d.id, 2, X(18), Y(-54), X(52), Y(40), 12, u, root);
    Root(c, d.id, 3, X(44), Y(-38), X(74), Y(30), -10, u, root);
    MossAndBuds(c, d.id, cx - 4 * u, cy - 40 * u, 36 * u, 12 * u, u, Hex(0x6a994e), Hex(d.glow));
}

void PaintBoneWraith(Ink& c, const Design& d, float cx, float cy, float u) {
    PaintGhost(c, d, cx, cy, u);
    const Color bone = Shade(Hex(d.accent), 0.8f);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    for (int k = 0; k < 5; ++k)  // teeth below the hollow of the nose
        c.raw().FillRect(X(-10 + k * 4.4f), Y(-4), X(-7 + k * 4.4f), Y(2), Hex(0x10131c));
    c.raw().Line(X(0), Y(6), X(0), Y(46), 3.5f * u, bone);  // the spine
    for (int k = 0; k < 4; ++k)
        for (int s = -1; s <= 1; s += 2) {
            const float y = 12 + k * 9.0f, reach = 24 - k * 3.0f;
            c.raw().StrokePolygon(
                {{X(s * 2), Y(y)}, {X(s * reach * 0.6f), Y(y - 3)}, {X(s * reach), Y(y + 4)}}, 3 * u, bone,
                false);
        }
}

void PaintThornShell(Ink& c, const Design& d, float cx, float cy, float u) {
    PaintShell(c, d, cx, cy, u);
    const Color thorn = Shade(Hex(d.accent), 0.8f);
    for (int k = 0; k < 9; ++k) {  // thorns along the dome of the shell
        const float a = 3.3f + k * 0.36f;
        const float x = cx + 6 * u + std::cos(a) * 62 * u, y = cy - 6 * u + std::sin(a) * 42 * u;
        Spike(c, x, y, (16 + (k % 2) * 8) * u, a, 4.5f * u, thorn);
    }
    for (int k = 0; k < 4; ++k) {  // pale flowers caught between them
        const float x = cx + (-34 + k * 22) * u, y = cy - (30 + (k % 2) * 8) * u;
        for (int p = 0; p < 5; ++p)
            c.raw().FillCircle(x + std::cos(p * 1.2566f) * 3.5f * u, y + std::sin(p * 1.2566f) * 3.5f * u,
                               2.6f * u, Hex(0xf8f9fa));
        c.raw().FillCircle(x, y, 1.8f * u, Hex(d.glow));
    }
}
//
// ---- the Cradle (245 to 270) ----
// Creatures of the Cradle keep their body plan and wear the Cradle's marks over it: star gold on the
// Star Nursery's beasts, glints of water-glass on the Glass Tides', soft motes on the dreamers'.
enum class Marks { kStars, kGlass, kDream };
struct CradleDress {
    int id;
    Plan base;
    Marks marks;
};
constexpr CradleDress kCradleDress[] = {
    {246, Plan::kHound, Marks::kDream},   {247, Plan::kHarpy, Marks::kDream},
    {248, Plan::kCaster, Marks::kDream},  {249, Plan::kKnight, Marks::kDream},
    {250, Plan::kShell, Marks::kStars},   {252, Plan::kDancer, Marks::kStars},
    {253, Plan::kKnight, Marks::kStars},  {254, Plan::kGolem, Marks::kStars},
    {255, Plan::kCaster, Marks::kGlass},  {256, Plan::kImp, Marks::kGlass},
    {257, Plan::kWinged, Marks::kGlass},  {259, Plan::kBehemoth, Marks::kGlass},
    {260, Plan::kGolem, Marks::kGlass},   {261, Plan::kSerpent, Marks::kGlass},
    {262, Plan::kGhost, Marks::kDream},   {263, Plan::kBrute, Marks::kGlass},
    {264, Plan::kCaster, Marks::kStars},  {265, Plan::kKnight, Marks::kDream},
    {266, Plan::kDragon, Marks::kStars},
};

void PaintDesign(const Design* d, Ink& c, float cx, float cy, float u);

// The marks go only where the body is already painted, so they sit on its hide, robe or armour.
void CradleMarks(Ink& c, const Design& d, Marks marks, float cx, float cy, float u) {
    const Color glow = Hex(d.glow);
    const int wanted = marks == Marks::kGlass ? 7 : 8;
    int placed = 0;
    for (int k = 0; k < 160 && placed < wanted; ++k) {
        const float x = cx + (Hash01(d.id, 300 + k) * 2 - 1) * 92 * u,
                    y = cy + (Hash01(d.id, 600 + k) * 2 - 1) * 92 * u;
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        if (px < 0 || py < 0 || px >= c.width() || py >= c.height() || c.raw().At(px, py).a < 0.95f) continue;
        ++placed;
        const float r = (4.0f + 3.5f * Hash01(d.id, 900 + k)) * u;
        switch (marks) {
            case Marks::kStars:
                c.Glow(x, y, 3 * r, WithAlpha(Hex(0xffd60a), 0.45f), 1.5f);
                Star(c, x, y, r * 1.2f, Hex(0xffe66d));
                break;
            case Marks::kGlass:
                c.raw().Line(x - 2 * r, y + 2 * r, x + 2 * r, y - 2 * r, 0.9f * r, WithAlpha(Hex(0xffffff), 0.85f));
                c.raw().Line(x + r, y + 2.4f * r, x + 2.4f * r, y + r, 0.6f * r, WithAlpha(Hex(0xffffff), 0.7f));
                break;
            case Marks::kDream:
                c.Glow(x, y, 2.5f * r, WithAlpha(glow, 0.5f), 1.5f);
                c.raw().FillCircle(x, y, 0.8f * r, WithAlpha(Mix(glow, Hex(0xffffff), 0.5f), 0.9f));
                break;
        }
    }
}

void PaintCradle(Ink& c, const Design& d, float cx, float cy, float u) {
    for (const CradleDress& dress : kCradleDress) {
        if (dress.id != d.id) continue;
        Design worn = d;
        worn.plan = dress.base;
        PaintDesign(&worn, c, cx, cy, u);
        CradleMarks(c, d, dress.marks, cx, cy, u);
        return;
    }
}

// A dream medusa: a see-through bell with a frilled rim, stars asleep inside it, and long ribbons and
// tentacles drifting below.
void PaintJelly(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color bell = Hex(d.body), frill = Hex(d.accent), glow = Hex(d.glow);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    c.Glow(X(0), Y(-20), 90 * u, WithAlpha(glow, 0.22f));
    for (int k = 0; k < 7; ++k) {  // tentacles, swaying
        const float x0 = -40 + k * 13.3f;
        float px = X(x0), py = Y(-4);
        for (int j = 1; j <= 10; ++j) {
            const float x = X(x0 + std::sin(j * 0.7f + k) * 7), y = Y(-4 + j * 9.5f);
            c.raw().Line(px, py, x, y, (4.2f - j * 0.3f) * u, WithAlpha(k % 2 ? frill : bell, 0.8f));
            px = x;
            py = y;
        }
    }
    for (int s = -1; s <= 1; s += 2) {  // two frilled ribbons in the middle
        for (int j = 0; j < 7; ++j)
            c.FillEllipse(X(s * 8 + std::sin(j * 0.9f) * 6 * s), Y(6 + j * 10), (9 - j * 0.8f) * u, 6 * u,
                          WithAlpha(Shade(frill, 1.1f), 0.85f));
    }
    std::vector<Point> dome;
    for (int k = 0; k <= 20; ++k) {
        const float a = 3.1416f + k * 3.1416f / 20;
        dome.push_back({X(std::cos(a) * 56), Y(-10 + std::sin(a) * 58)});
    }
    c.FillPolygon(dome, WithAlpha(bell, 0.92f));
    c.raw().FillEllipse(X(-18), Y(-44), 16 * u, 10 * u, WithAlpha(Hex(0xffffff), 0.35f));
    for (int k = 0; k < 9; ++k)  // the scalloped rim
        c.FillCircle(X(-50 + k * 12.5f), Y(-8), 7 * u, frill);
    for (int k = 0; k < 5; ++k)  // stars asleep in the bell
        Star(c, X(-30 + Hash01(d.id, k) * 60), Y(-48 + Hash01(d.id, k + 7) * 30),
             (3 + 3 * Hash01(d.id, k + 14)) * u, glow);
    for (int s = -1; s <= 1; s += 2)  // closed, dreaming eyes
        c.raw().Line(X(s * 14 - 6), Y(-22), X(s * 14 + 6), Y(-20), 2.5f * u, Shade(bell, 0.35f));
}

// A crescent moon opening to the right: the outer arc of radius r, the inner one a narrower ellipse.
void Crescent(Ink& c, float x, float y, float r, const Color& col) {
    std::vector<Point> p;
    for (int k = 0; k <= 16; ++k) {
        const float a = 1.5708f + k * 3.1416f / 16;
        p.push_back({x + std::cos(a) * r, y + std::sin(a) * r});
    }
    for (int k = 16; k >= 0; --k) {
        const float a = 1.5708f + k * 3.1416f / 16;
        p.push_back({x + std::cos(a) * r * 0.45f, y + std::sin(a) * r * 0.92f});
    }
    c.FillPolygon(p, col);
}

// The sentinels of the Cradle: tall guardians of glass and old light that float above the floor, glass
// wings at their backs and a halo by their kind (detail): 0 a crescent moon of dreams, 1 a crown of
// stars, 2 a sun, 3 the Cradle's own tide rings, with the sleeping heart cradled in its arms.
void SentinelHalo(Ink& c, const Design& d, float hx, float hy, float u) {
    const Color accent = Hex(d.accent), glow = Hex(d.glow);
    switch (d.detail) {
        case 0:
            c.Glow(hx, hy, 64 * u, WithAlpha(glow, 0.5f));
            Crescent(c, hx - 8 * u, hy, 50 * u, WithAlpha(glow, 0.95f));
            for (int k = 0; k < 4; ++k) Star(c, hx + (18 + k * 9) * u, hy + (-36 + k * 22) * u, 5 * u, accent);
            break;
        case 1:
            c.Ring(hx, hy, 50 * u, 3 * u, WithAlpha(accent, 0.8f));
            for (int k = 0; k < 9; ++k) {
                const float a = -1.5708f + (k - 4) * 0.36f;
                Star(c, hx + std::cos(a) * 50 * u, hy + std::sin(a) * 50 * u, (k == 4 ? 11 : 7) * u, accent);
            }
            break;
        case 2:
            c.Glow(hx, hy, 90 * u, WithAlpha(accent, 0.45f));
            for (int k = 0; k < 16; ++k)
                Spike(c, hx, hy, (k % 2 ? 62 : 76) * u, k * 0.3927f, 7 * u, WithAlpha(accent, 0.95f));
            c.FillCircle(hx, hy, 44 * u, Shade(accent, 1.1f));
            c.raw().FillCircle(hx, hy, 34 * u, Shade(glow, 1.05f));
            break;
        default:
            c.Glow(hx, hy, 100 * u, WithAlpha(glow, 0.3f));
            for (int k = 0; k < 4; ++k)
                c.Ring(hx, hy, (40 + k * 14) * u, (4 - k * 0.6f) * u, WithAlpha(Mix(accent, glow, k / 3.0f), 0.85f));
            break;
    }
}

void SentinelWings(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color accent = Hex(d.accent), glow = Hex(d.glow);
    const int pairs = d.detail == 3 ? 2 : 1;
    for (int pair = 0; pair < pairs; ++pair)
        for (int s = -1; s <= 1; s += 2) {
            const float lift = pair * 46.0f, reach = 112.0f - pair * 18;
            std::vector<Point> w = {{cx + s * 22 * u, cy + (-40 + lift) * u},
                                    {cx + s * 60 * u, cy + (-104 + lift) * u},
                                    {cx + s * reach * u, cy + (-118 + lift) * u},
                                    {cx + s * (reach - 8) * u, cy + (-70 + lift) * u},
                                    {cx + s * (reach + 4) * u, cy + (-44 + lift) * u},
                                    {cx + s * (reach - 24) * u, cy + (-20 + lift) * u},
                                    {cx + s * 28 * u, cy + (-10 + lift) * u}};
            c.FillPolygon(w, WithAlpha(Mix(accent, glow, 0.3f), 0.72f));
            for (int k = 0; k < 4; ++k)  // glass facets
                c.raw().Line(cx + s * 26 * u, cy + (-30 + lift) * u, cx + s * (54 + k * 16) * u,
                             cy + (-100 + k * 18 + lift) * u, 1.6f * u, WithAlpha(Hex(0xffffff), 0.7f));
        }
}

// What each sentinel holds: a crescent staff, a star lance, a sword of flame, or the sleeping heart.
void SentinelHands(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color body = Hex(d.body), accent = Hex(d.accent), glow = Hex(d.glow);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    if (d.detail == 3) {
        for (int s = -1; s <= 1; s += 2) c.Line(X(s * 42), Y(-38), X(s * 26), Y(6), 14 * u, Shade(body, 0.9f));
        c.Glow(X(0), Y(10), 46 * u, WithAlpha(glow, 0.8f));
        Orb(c, X(0), Y(10), 26 * u, 26 * u, Shade(glow, 0.9f));
        c.raw().Ring(X(0), Y(10), 16 * u, 2 * u, WithAlpha(Hex(0xffffff), 0.8f));
        return;
    }
    c.Line(X(-42), Y(-38), X(-50), Y(0), 13 * u, Shade(body, 0.9f));
    c.Line(X(42), Y(-38), X(54), Y(-4), 13 * u, Shade(body, 0.9f));
    if (d.detail == 0) {
        c.Line(X(58), Y(60), X(58), Y(-96), 5 * u, accent);
        Crescent(c, X(58), Y(-108), 16 * u, glow);
    } else if (d.detail == 1) {
        c.FillPolygon({{X(52), Y(60)}, {X(64), Y(60)}, {X(60), Y(-110)}}, Shade(accent, 1.1f));
        Star(c, X(60), Y(-110), 14 * u, glow);
    } else {
        c.Line(X(56), Y(6), X(66), Y(-96), 9 * u, Shade(accent, 1.2f));
        for (int k = 0; k < 4; ++k)
            Flame(c, X(58 + k * 2.5f), Y(-14 - k * 24), (26 - k * 3) * u, WithAlpha(accent, 0.9f),
                  WithAlpha(glow, 0.95f));
        c.Line(X(42), Y(4), X(70), Y(8), 6 * u, Shade(body, 0.6f));
    }
}

void PaintSentinel(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color body = Hex(d.body), accent = Hex(d.accent), glow = Hex(d.glow);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    c.FillEllipse(X(0), Y(96), 50 * u, 8 * u, WithAlpha(Hex(0x000000), 0.3f));  // it floats
    SentinelHalo(c, d, X(0), Y(-78), u);
    SentinelWings(c, d, cx, cy, u);
    // A long robe of armour tapering to a point above the floor.
    c.FillPolygon({{X(-34), Y(-44)}, {X(34), Y(-44)}, {X(40), Y(40)}, {X(10), Y(84)}, {X(-10), Y(84)},
                   {X(-40), Y(40)}},
                  body);
    c.raw().FillPolygon({{X(-8), Y(-40)}, {X(8), Y(-40)}, {X(4), Y(80)}, {X(-4), Y(80)}}, accent);
    for (int k = 0; k < 3; ++k)
        c.raw().Line(X(-36 + k * 2), Y(10 + k * 22), X(36 - k * 2), Y(10 + k * 22), 2 * u, Shade(accent, 0.9f));
    c.Glow(X(0), Y(-18), 26 * u, WithAlpha(glow, 0.9f));  // the core
    c.FillPolygon({{X(0), Y(-34)}, {X(11), Y(-18)}, {X(0), Y(-2)}, {X(-11), Y(-18)}}, Shade(glow, 1.2f));
    for (int s = -1; s <= 1; s += 2) {
        Orb(c, X(s * 38), Y(-44), 18 * u, 13 * u, accent);
        Spike(c, X(s * 42), Y(-52), 20 * u, -1.5708f + s * 0.5f, 5 * u, Shade(accent, 1.2f));
    }
    SentinelHands(c, d, cx, cy, u);
    // The head: a smooth helm with a glowing slit and a crest.
    Orb(c, X(0), Y(-70), 20 * u, 24 * u, Shade(body, 1.15f));
    c.raw().FillRoundRect(X(-13), Y(-74), X(13), Y(-66), 3 * u, Hex(0x0b0d14));
    c.Glow(X(0), Y(-70), 16 * u, WithAlpha(glow, 0.8f));
    c.raw().Line(X(-10), Y(-70), X(10), Y(-70), 2.5f * u, glow);
    c.FillPolygon({{X(-6), Y(-92)}, {X(0), Y(-116)}, {X(6), Y(-92)}}, accent);
    constexpr float kShards[3][2] = {{96, -70}, {84, 10}, {62, 60}};
    for (int k = 0; k < 6; ++k) {  // glass shards drifting beside it
        const float s = k % 2 == 0 ? -1.0f : 1.0f, jitter = 8 * Hash01(d.id, k);
        const float x = X(s * (kShards[k / 2][0] + jitter)), y = Y(kShards[k / 2][1] - jitter);
        c.FillPolygon({{x, y - 9 * u}, {x + 5 * u, y}, {x, y + 9 * u}, {x - 5 * u, y}}, WithAlpha(accent, 0.85f));
    }
}

//
// ---- echoes 191 to 199 (292 to 300) ----
//
// ---- echoes 200 to 207 (301 to 308) ----
//
// ---- the hidden kings (209 to 216, 276 to 280) ----
//
// A blood seal: a red ring of Court letters round a six-pointed sigil, cracked where it broke open.
void BloodSeal(Ink& c, float x, float y, float r, float u) {
    const Color red = Hex(0xe5383b), dark = Hex(0x3d0008);
    c.Glow(x, y, r * 1.2f, WithAlpha(red, 0.14f));
    c.Ring(x, y, r, 3.2f * u, WithAlpha(red, 0.9f));
    c.Ring(x, y, r * 0.82f, 1.8f * u, WithAlpha(red, 0.75f));
    for (int k = 0; k < 18; ++k) {  // the letters between the rings
        const float a = k * 0.349f, lx = x + std::cos(a) * r * 0.91f, ly = y + std::sin(a) * r * 0.91f;
        c.raw().Line(lx - 2.5f * u, ly - 2.5f * u, lx + 2.5f * u, ly + 2.5f * u, 1.5f * u,
                     WithAlpha(red, 0.85f));
        c.raw().Line(lx + 2.5f * u, ly - 2.5f * u, lx, ly + 1 * u, 1.2f * u, WithAlpha(red, 0.7f));
    }
    for (int k = 0; k < 6; ++k) {  // two triangles, one point up
        const float a = -1.5708f + k * 1.0472f, b = a + 2.0944f;
        c.raw().Line(x + std::cos(a) * r * 0.8f, y + std::sin(a) * r * 0.8f, x + std::cos(b) * r * 0.8f,
                     y + std::sin(b) * r * 0.8f, 1.6f * u, WithAlpha(red, 0.6f));
    }
    for (int k = 0; k < 3; ++k) {  // cracks running in from the rim
        const float a = 0.5f + k * 2.1f;
        float px = x + std::cos(a) * r, py = y + std::sin(a) * r;
        for (int s = 0; s < 4; ++s) {
            const float t = a + ((s % 2) ? 0.18f : -0.18f);
            const float nx = px - std::cos(t) * r * 0.09f, ny = py - std::sin(t) * r * 0.09f;
            c.raw().Line(px, py, nx, ny, 2.2f * u, WithAlpha(dark, 0.9f));
            px = nx;
            py = ny;
        }
    }
}

// A broken chain hanging from a wrist at (x, y), its last link split open.
void BrokenChain(Ink& c, float x, float y, float angle, int links, float u) {
    const Color iron = Hex(0x8d99ae);
    const float dx = std::cos(angle) * 8 * u, dy = std::sin(angle) * 8 * u;
    c.FillRoundRect(x - 7 * u, y - 4 * u, x + 7 * u, y + 4 * u, 2 * u, Shade(iron, 0.7f));  // the manacle
    for (int k = 1; k <= links; ++k) {
        const float lx = x + dx * k, ly = y + dy * k;
        if (k % 2 == 1) {
            c.raw().Ring(lx, ly, 4.2f * u, 2 * u, iron);
        } else {
            c.raw().FillEllipse(lx, ly, 2 * u, 4.6f * u, iron);
        }
    }
    const float ex = x + dx * (links + 1), ey = y + dy * (links + 1);
    c.raw().Line(ex - 3 * u, ey - 2 * u, ex - 1 * u, ey + 4 * u, 2 * u, iron);
    c.raw().Line(ex + 3 * u, ey - 1 * u, ex + 5 * u, ey + 3 * u, 2 * u, iron);
}

// The kings behind the great seal, standing before it: a tall crowned figure in a mantle, broken chains
// at both wrists. Detail 0, the Crimson King: red mantle over dark plate, a spiked gold crown on a
// visored helm, his greatsword planted before him. Detail 1, the Umbral King: violet robes that fade
// into smoke, a hood with a silver crown over it, a sceptre in one hand and a dark star in the other.
void PaintHiddenKing(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color body = Hex(d.body), accent = Hex(d.accent), glow = Hex(d.glow);
    const bool umbral = d.detail == 1;
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    BloodSeal(c, X(0), Y(-34), 104 * u, u);
    GroundShadow(c, X(0), Y(84), 70 * u);
    // The mantle, spread wide from the shoulders to the ground.
    c.FillPolygon({{X(-46), Y(-46)}, {X(46), Y(-46)}, {X(86), Y(82)}, {X(0), Y(74)}, {X(-86), Y(82)}},
                  Shade(body, 0.75f));
    c.raw().FillPolygon(
        {{X(-86), Y(82)}, {X(-80), Y(72)}, {X(0), Y(64)}, {X(80), Y(72)}, {X(86), Y(82)}, {X(0), Y(74)}},
        accent);
    if (umbral) {  // robes to the ground, frayed into smoke
        c.FillPolygon({{X(-30), Y(-40)}, {X(30), Y(-40)}, {X(48), Y(70)}, {X(-48), Y(70)}}, body);
        for (int k = 0; k < 6; ++k)
            c.raw().FillEllipse(X(-40 + k * 16), Y(72 + (k % 2) * 5), 12 * u, 7 * u,
                                WithAlpha(Shade(body, 1.4f), 0.55f));
        c.raw().FillPolygon({{X(-4), Y(-36)}, {X(4), Y(-36)}, {X(10), Y(70)}, {X(-10), Y(70)}}, accent);
        c.Glow(X(0), Y(-6), 18 * u, WithAlpha(glow, 0.8f));
        Star(c, X(0), Y(-6), 9 * u, Shade(glow, 1.2f));
    } else {  // plate legs, a breastplate trimmed in gold with a red stone
        const Color plate = Hex(0x2b2d42);
        c.FillRoundRect(X(-28), Y(18), X(-6), Y(80), 5 * u, Shade(plate, 0.85f));
        c.FillRoundRect(X(6), Y(18), X(28), Y(80), 5 * u, Shade(plate, 0.85f));
        c.FillRoundRect(X(-34), Y(-42), X(34), Y(26), 12 * u, plate);
        c.raw().FillRoundRect(X(-26), Y(-36), X(12), Y(-8), 8 * u, Shade(plate, 1.35f));
        c.raw().FillRect(X(-34), Y(14), X(34), Y(22), accent);
        c.raw().Line(X(0), Y(-40), X(0), Y(14), 3 * u, accent);
        c.Glow(X(0), Y(-14), 16 * u, WithAlpha(glow, 0.8f));
        c.FillCircle(X(0), Y(-14), 6 * u, Hex(0xc1121f));
    }
    // Shoulders: gold pauldrons with spikes, or a high collar.
    for (int s = -1; s <= 1; s += 2) {
        if (umbral) {
            c.FillPolygon(
                {{X(s * 14), Y(-40)}, {X(s * 52), Y(-40)}, {X(s * 44), Y(-84)}, {X(s * 24), Y(-52)}},
                Shade(body, 1.2f));
            c.raw().Line(X(s * 44), Y(-84), X(s * 52), Y(-40), 2 * u, accent);
        } else {
            Orb(c, X(s * 40), Y(-38), 20 * u, 15 * u, accent);
            for (int k = 0; k < 2; ++k)
                Spike(c, X(s * (34 + k * 12)), Y(-48), 22 * u, -1.5708f + s * (0.35f + 0.4f * k), 5 * u,
                      Shade(accent, 1.25f));
        }
    }
    // Arms, broken chains at the wrists.
    const Color sleeve = umbral ? Shade(body, 0.9f) : Hex(0x2b2d42);
    c.Line(X(-46), Y(-30), X(-60), Y(12), 13 * u, sleeve);
    c.Line(X(46), Y(-30), X(56), Y(10), 13 * u, sleeve);
    BrokenChain(c, X(-60), Y(16), 1.9f, 5, u);
    BrokenChain(c, X(56), Y(14), 1.3f, 4, u);
    if (umbral) {
        // The sceptre in the right hand, a dark star over the open left.
        c.Line(X(58), Y(60), X(58), Y(-70), 4 * u, accent);
        c.Glow(X(58), Y(-78), 22 * u, WithAlpha(glow, 0.8f));
        Orb(c, X(58), Y(-78), 9 * u, 9 * u, Shade(body, 1.6f));
        c.Glow(X(-62), Y(-14), 26 * u, WithAlpha(glow, 0.6f));
        Star(c, X(-62), Y(-14), 13 * u, Hex(0x10002b));
        c.raw().Ring(X(-62), Y(-14), 16 * u, 1.5f * u, WithAlpha(glow, 0.8f));
        // The hood, a dark face with two eyes, the silver crown floating over it.
        c.FillPolygon({{X(-26), Y(-40)}, {X(0), Y(-98)}, {X(26), Y(-40)}}, Shade(body, 1.1f));
        c.raw().FillEllipse(X(0), Y(-56), 14 * u, 16 * u, Hex(0x07040f));
        Eyes(c, X(0), Y(-58), 6 * u, 2.8f * u, glow);
        Crown(c, X(0), Y(-98), 18 * u, accent, glow);
    } else {
        // The greatsword planted before him, both hands on its hilt.
        c.Line(X(40), Y(82), X(40), Y(-10), 12 * u, Hex(0xced4da));
        c.raw().Line(X(40), Y(80), X(40), Y(-6), 3 * u, WithAlpha(glow, 0.9f));
        c.Line(X(24), Y(-12), X(56), Y(-12), 7 * u, accent);
        c.Line(X(40), Y(-12), X(40), Y(-30), 6 * u, Hex(0x5c3d2e));
        c.FillCircle(X(40), Y(-33), 5 * u, Hex(0xc1121f));
        // The helm with its burning slit, the tall spiked crown.
        c.FillRoundRect(X(-20), Y(-86), X(20), Y(-42), 10 * u, Shade(Hex(0x2b2d42), 1.2f));
        c.raw().FillRect(X(-14), Y(-66), X(14), Y(-60), Hex(0x0b0b0b));
        c.Glow(X(0), Y(-63), 18 * u, WithAlpha(glow, 0.8f));
        c.raw().FillRect(X(-12), Y(-65), X(12), Y(-61), Shade(glow, 1.2f));
        c.FillPolygon({{X(-22), Y(-84)},
                       {X(22), Y(-84)},
                       {X(26), Y(-118)},
                       {X(13), Y(-98)},
                       {X(0), Y(-126)},
                       {X(-13), Y(-98)},
                       {X(-26), Y(-118)}},
                      accent);
        for (int k = -1; k <= 1; ++k) c.raw().FillCircle(X(k * 12), Y(-92), 3.2f * u, Hex(0xc1121f));
    }
}

// The Vortex Warden of the deepest lesser seal: a hooded guardian whose body ends in a violet maelstrom,
// arms spread to spin it, the seal it keeps worn on its breast like a shield, horns of coral on its hood.
void PaintVortexWarden(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color body = Hex(d.body), water = Hex(d.accent), glow = Hex(d.glow);
    auto X = [&](float x) { return cx + x * u; };
    auto Y = [&](float y) { return cy + y * u; };
    c.Glow(X(0), Y(10), 120 * u, WithAlpha(water, 0.2f));
    GroundShadow(c, X(0), Y(86), 80 * u);
    // The maelstrom: a funnel of water, widest at the ground, wound with bright bands that spiral up.
    c.FillPolygon(
        {{X(-100), Y(84)}, {X(100), Y(84)}, {X(58), Y(44)}, {X(24), Y(6)}, {X(-24), Y(6)}, {X(-58), Y(44)}},
        Shade(water, 0.6f));
    c.raw().FillEllipse(X(0), Y(84), 100 * u, 12 * u, Shade(water, 0.75f));
    for (int k = 0; k < 7; ++k) {  // the front half of each turn, rising and narrowing
        std::vector<Point> band;
        const float y0 = 80 - k * 11, r = 96 - k * 11;
        for (int i = 0; i <= 20; ++i) {
            const float a = i * 0.157f;  // half a turn across the front
            band.push_back({X(std::cos(a) * r), Y(y0 + std::sin(a) * (9 - k) - i * 0.45f)});
        }
        c.raw().StrokePolygon(band, (4.2f - 0.35f * k) * u, WithAlpha(Shade(water, 1.35f + 0.08f * k), 0.9f),
                              false);
    }
    for (int k = 0; k < 3; ++k)
        Gust(c, X(0), Y(58 - k * 16), (92 - k * 22) * u, 0.6f + k * 2.0f, WithAlpha(glow, 0.7f), 2 * u);
    // The body rising from it: a cloaked torso and broad shoulders.
    c.FillPolygon({{X(-22), Y(10)}, {X(22), Y(10)}, {X(40), Y(-44)}, {X(-40), Y(-44)}}, body);
    for (int s = -1; s <= 1; s += 2) Orb(c, X(s * 42), Y(-44), 17 * u, 13 * u, Shade(body, 1.3f));
    // Arms spread, a whirl of water in each open hand.
    for (int s = -1; s <= 1; s += 2) {
        c.Line(X(s * 50), Y(-40), X(s * 80), Y(-60), 15 * u, Shade(body, 0.9f));
        c.Line(X(s * 80), Y(-60), X(s * 100), Y(-38), 13 * u, Shade(body, 0.9f));
        BrokenChain(c, X(s * 92), Y(-50), 1.5708f - s * 0.3f, 3, u);
        c.Glow(X(s * 102), Y(-30), 26 * u, WithAlpha(glow, 0.7f));
        Gust(c, X(s * 102), Y(-30), 18 * u, s > 0 ? 0.0f : 3.1f, Shade(glow, 1.1f), 3 * u);
    }
    // The seal on its breast, and the hood with horns and lit eyes.
    DrawProp(c, kSeal, X(0), Y(-10), u, Shade(body, 1.6f), glow);
    c.FillPolygon({{X(-24), Y(-42)}, {X(0), Y(-104)}, {X(24), Y(-42)}}, Shade(body, 1.1f));
    for (int s = -1; s <= 1; s += 2) {
        c.Line(X(s * 12), Y(-76), X(s * 30), Y(-92), 7 * u, water);
        c.Line(X(s * 30), Y(-92), X(s * 32), Y(-112), 5 * u, water);
        c.Line(X(s * 30), Y(-96), X(s * 44), Y(-104), 4 * u, water);
    }
    c.raw().FillEllipse(X(0), Y(-58), 13 * u, 15 * u, Hex(0x0a0614));
    Eyes(c, X(0), Y(-60), 6 * u, 2.8f * u, glow);
}
// ---- bosses of the Roots and the Cradle (271 to 275, 281 to 283) ----
// A five-pointed star.
void StarShape(Ink& c, float x, float y, float r, const Color& col) {
    std::vector<Point> pts;
    for (int k = 0; k < 10; ++k) {
        const float a = -1.5708f + k * 0.6283f, rr = k % 2 == 0 ? r : r * 0.45f;
        pts.push_back({x + std::cos(a) * rr, y + std::sin(a) * rr});
    }
    c.FillPolygon(pts, col);
}

// The same design drawn as another body plan (its colours and kit kept).
Design AsPlan(const Design& d, Plan plan, int detail, int prop) {
    Design base = d;
    base.plan = plan;
    base.detail = detail;
    base.prop = prop;
    return base;
}

// The Blight Mother: a crowned bloom gorging on the pale flowers of the gardens, blight dripping from
// her maw and two budding mouths on her tendrils.
void PaintBlightMother(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color stem = Hex(d.body), petal = Hex(d.accent), blight = Hex(d.glow);
    c.Glow(cx, cy - 10 * u, 110 * u, WithAlpha(blight, 0.22f));
    for (int s = -1; s <= 1; s += 2) {  // great drooping leaves behind her
        c.FillPolygon({{cx + s * 20 * u, cy - 10 * u},
                       {cx + s * 96 * u, cy - 40 * u},
                       {cx + s * 120 * u, cy + 10 * u},
                       {cx + s * 70 * u, cy + 30 * u}},
                      Shade(stem, 0.75f));
        c.Line(cx + s * 24 * u, cy - 8 * u, cx + s * 112 * u, cy + 4 * u, 2 * u, Shade(stem, 0.5f));
    }
    PaintPlant(c, AsPlan(d, Plan::kPlant, 6, kCrown), cx, cy, u);
    for (int s = -1; s <= 1; s += 2) {  // budding mouths on the upper tendrils
        const float bx = cx + s * 82 * u, by = cy - 44 * u;
        c.Line(cx + s * 24 * u, cy - 14 * u, bx, by, 6 * u, stem);
        Orb(c, bx, by, 15 * u, 13 * u, Shade(petal, 0.85f));
        c.FillEllipse(bx, by + 2 * u, 8 * u, 5 * u, Hex(0x1a0f1f));
        c.Glow(bx, by + 2 * u, 10 * u, WithAlpha(blight, 0.7f));
    }
    for (int k = 0; k < 5; ++k) {  // blight dripping from the maw
        const float x = cx - 12 * u + k * 6 * u, len = (14 + 10 * Hash01(d.id, k)) * u;
        c.Line(x, cy - 34 * u, x, cy - 34 * u + len, 2.5f * u, WithAlpha(blight, 0.9f));
        c.FillCircle(x, cy - 32 * u + len, 2.5f * u, blight);
    }
    for (int k = 0; k < 6; ++k) {  // the garden's pale flowers at her roots, some already rotting
        const float x = cx - 90 * u + k * 36 * u, y = cy + 74 * u - (k % 2) * 6 * u;
        const bool rotten = k % 3 == 1;
        for (int p = 0; p < 5; ++p) {
            const float a = p * 1.2566f;
            c.raw().FillCircle(x + std::cos(a) * 6 * u, y + std::sin(a) * 5 * u, 4.5f * u,
                               rotten ? Hex(0x8a8178) : Hex(0xf8f4ec));
        }
        c.raw().FillCircle(x, y, 3 * u, rotten ? Hex(0x3b3024) : Hex(0xffd166));
    }
    for (int k = 0; k < 10; ++k)  // spores
        c.Glow(cx + (Hash01(d.id, k + 30) - 0.5f) * 200 * u, cy - 80 * u + Hash01(d.id, k + 50) * 60 * u,
               4 * u, WithAlpha(blight, 0.8f));
}

// The Pale Watcher: a veiled, crowned warden of pale light with an open eye in its breast and a halo of
// watching eyes.
void PaintPaleWatcher(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color body = Hex(d.body), accent = Hex(d.accent), glow = Hex(d.glow);
    c.Ring(cx, cy - 36 * u, 70 * u, 3 * u, WithAlpha(glow, 0.55f));
    PaintGhost(c, AsPlan(d, Plan::kGhost, 0, kNone), cx, cy, u);
    for (int k = 0; k < 7; ++k) {  // the halo of eyes
        const float a = 3.6652f + k * 0.3491f;
        const float x = cx + std::cos(a) * 70 * u, y = cy - 36 * u + std::sin(a) * 70 * u;
        Orb(c, x, y, 9 * u, 7 * u, kBone);
        c.raw().FillCircle(x, y, 4 * u, glow);
        c.raw().FillCircle(x, y, 1.8f * u, Hex(0x0b0b0b));
    }
    Orb(c, cx, cy + 14 * u, 16 * u, 12 * u, kBone);  // the breast eye
    c.Glow(cx, cy + 14 * u, 20 * u, WithAlpha(glow, 0.6f));
    c.raw().FillCircle(cx, cy + 14 * u, 7 * u, Shade(glow, 0.8f));
    c.raw().FillEllipse(cx, cy + 14 * u, 2.5f * u, 6 * u, Hex(0x0b0b0b));
    for (int s = -1; s <= 1; s += 2)  // long pale hands
        for (int k = 0; k < 3; ++k)
            c.Line(cx + s * 52 * u, cy + 2 * u, cx + s * (60 + k * 4) * u, cy + (10 + k * 6) * u, 2 * u,
                   Shade(body, 0.9f));
    c.Line(cx - 30 * u, cy + 40 * u, cx + 30 * u, cy + 40 * u, 1.5f * u, WithAlpha(accent, 0.6f));
}

// The Cinder Leviathan: a charred serpent of the vents, a furnace in its throat, lava seams along its
// coil, horns, and embers rising off it.
void PaintCinderLeviathan(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color scale = Hex(d.body), fire = Hex(d.accent), glow = Hex(d.glow);
    c.Glow(cx, cy, 120 * u, WithAlpha(fire, 0.18f));
    for (int k = 0; k < 4; ++k)  // smoke
        c.FillCircle(cx + (20 + k * 18) * u, cy - (40 + k * 16) * u, (16 + k * 4) * u,
                     WithAlpha(Hex(0x3a3a3a), 0.35f));
    PaintSerpent(c, AsPlan(d, Plan::kSerpent, 2, kNone), cx, cy, u);
    for (int k = 0; k < 9; ++k) {  // lava seams along the coil
        const float a = 0.9f + k * 0.6f;
        const float x = cx + 10 * u + std::cos(a) * 58 * u, y = cy + 46 * u + std::sin(a) * 24 * u;
        c.Glow(x, y, 7 * u, WithAlpha(glow, 0.9f));
        c.raw().Line(x - 4 * u, y - 2 * u, x + 4 * u, y + 2 * u, 1.5f * u, Shade(glow, 1.2f));
    }
    const float hx = cx - 51 * u, hy = cy - 54 * u;  // the head, where the neck ends
    for (int s = -1; s <= 1; s += 2)
        c.FillPolygon({{hx + s * 10 * u - 4 * u, hy - 12 * u},
                       {hx + s * 10 * u + 6 * u, hy - 12 * u},
                       {hx + s * 22 * u + 10 * u, hy - 40 * u}},
                      Mix(scale, fire, 0.55f));
    for (int k = 0; k < 12; ++k)  // embers
        c.Glow(cx + (Hash01(d.id, k) - 0.4f) * 180 * u, cy - 20 * u - Hash01(d.id, k + 20) * 90 * u, 3 * u,
               WithAlpha(k % 2 == 0 ? glow : fire, 0.9f));
}

// The Star Shepherd: a robed herdsman of the star nursery under a starry hat, a crook of light in his
// hand, a constellation over him and his flock of little stars at his feet.
void PaintStarShepherd(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color gold = Hex(d.accent), glow = Hex(d.glow);
    const Point sky[] = {{-80, -90}, {-50, -104}, {-10, -96}, {40, -108}, {84, -88}};
    for (size_t k = 0; k + 1 < std::size(sky); ++k)
        c.Line(cx + sky[k].x * u, cy + sky[k].y * u, cx + sky[k + 1].x * u, cy + sky[k + 1].y * u, 1.2f * u,
               WithAlpha(glow, 0.6f));
    for (const Point& p : sky) {
        c.Glow(cx + p.x * u, cy + p.y * u, 8 * u, WithAlpha(glow, 0.7f));
        StarShape(c, cx + p.x * u, cy + p.y * u, 5 * u, kBone);
    }
    PaintCaster(c, AsPlan(d, Plan::kCaster, 12, kStaff), cx, cy, u);
    // The crook: a hook of light over the staff.
    c.StrokePolygon({{cx + 52 * u, cy - 70 * u},
                     {cx + 56 * u, cy - 88 * u},
                     {cx + 70 * u, cy - 94 * u},
                     {cx + 82 * u, cy - 84 * u},
                     {cx + 80 * u, cy - 70 * u}},
                    4 * u, gold, false);
    for (int k = 0; k < 5; ++k) {  // the flock
        const float x = cx + (-96 + k * 48) * u, y = cy + (70 - (k % 2) * 10) * u;
        if (k == 2) continue;
        c.Glow(x, y, 16 * u, WithAlpha(glow, 0.6f));
        for (int p = 0; p < 5; ++p)
            c.FillCircle(x + (p - 2) * 5 * u, y - std::abs(p - 2) * -2 * u - 4 * u, 7 * u, Hex(0xeef4ff));
        StarShape(c, x, y - 6 * u, 6 * u, gold);
        c.raw().FillCircle(x - 12 * u, y - 6 * u, 1.5f * u, Hex(0x10131c));
    }
}

// The Cradle Keeper: an ivory knight of the bottom of the Well, winged and crowned, a halo of the six
// elements it turns through behind it.
void PaintCradleKeeper(Ink& c, const Design& d, float cx, float cy, float u) {
    const Color ivory = Hex(d.body), gold = Hex(d.accent), glow = Hex(d.glow);
    c.Glow(cx, cy - 30 * u, 120 * u, WithAlpha(glow, 0.2f));
    for (int s = -1; s <= 1; s += 2) {  // the wings, feather by feather
        for (int k = 0; k < 6; ++k) {
            const float a = -0.5f + k * 0.28f;
            const float len = (110 - k * 10) * u;
            c.FillPolygon({{cx + s * 24 * u, cy - 30 * u},
                           {cx + s * (24 * u + std::cos(a) * len), cy - 30 * u + std::sin(a) * len * 0.9f},
                           {cx + s * (14 * u + std::cos(a + 0.2f) * len * 0.8f),
                            cy - 24 * u + std::sin(a + 0.2f) * len * 0.8f}},
                          Mix(ivory, gold, 0.12f * k));
        }
    }
    const uint32_t elements[6] = {0xff5a5f, 0x6aa9ff, 0xffe66d, 0x7bd389, 0xb388ff, 0x7df9ff};
    c.Ring(cx, cy - 56 * u, 46 * u, 2.5f * u, WithAlpha(gold, 0.9f));
    for (int k = 0; k < 6; ++k) {
        const float a = -1.5708f + (k - 2.5f) * 0.42f;
        const float x = cx + std::cos(a) * 46 * u, y = cy - 56 * u + std::sin(a) * 46 * u;
        c.Glow(x, y, 10 * u, WithAlpha(Hex(elements[k]), 0.8f));
        Orb(c, x, y, 6 * u, 6 * u, Hex(elements[k]));
    }
    PaintKnight(c, AsPlan(d, Plan::kKnight, 0, kGreatsword), cx, cy, u);
    c.raw().FillPolygon({{cx - 8 * u, cy - 22 * u}, {cx + 8 * u, cy - 22 * u}, {cx, cy - 8 * u}}, gold);
}

// The Sigil Warden: an old armoured warden of the roots with a halberd and a sealing tablet, its
// barrier sigil burning behind it and roots grown round its legs.
void PaintCradleBoss(Ink& c, const Design& d, float cx, float cy, float u) {
    switch (d.detail) {
        case 0:
            PaintBlightMother(c, d, cx, cy, u);
            break;
        case 1:
            PaintPaleWatcher(c, d, cx, cy, u);
            break;
        case 2:
            PaintCinderLeviathan(c, d, cx, cy, u);
            break;
        case 3:
            PaintStarShepherd(c, d, cx, cy, u);
            break;
        default:
            PaintCradleKeeper(c, d, cx, cy, u);
            break;
    }
}

//

void PaintDesign(const Design* d, Ink& c, float cx, float cy, float u) {
    switch (d->plan) {
        case Plan::kKnight:
            PaintKnight(c, *d, cx, cy, u);
            break;
        case Plan::kCaster:
            PaintCaster(c, *d, cx, cy, u);
            break;
        case Plan::kGhost:
            PaintGhost(c, *d, cx, cy, u);
            break;
        case Plan::kGolem:
            PaintGolem(c, *d, cx, cy, u);
            break;
        case Plan::kHound:
            PaintHound(c, *d, cx, cy, u);
            break;
        case Plan::kWinged:
            PaintWinged(c, *d, cx, cy, u);
            break;
        case Plan::kSerpent:
            PaintSerpent(c, *d, cx, cy, u);
            break;
        case Plan::kRay:
            PaintRay(c, *d, cx, cy, u);
            break;
        case Plan::kToad:
            PaintToad(c, *d, cx, cy, u);
            break;
        case Plan::kPlant:
            PaintPlant(c, *d, cx, cy, u);
            break;
        case Plan::kBrute:
            PaintBrute(c, *d, cx, cy, u);
            break;
        case Plan::kEye:
            PaintEye(c, *d, cx, cy, u);
            break;
        case Plan::kShell:
            PaintShell(c, *d, cx, cy, u);
            break;
        case Plan::kDragon:
            PaintDragon(c, *d, cx, cy, u);
            break;
        case Plan::kImp:
            PaintImp(c, *d, cx, cy, u);
            break;
        case Plan::kHorse:
            PaintHorse(c, *d, cx, cy, u);
            break;
        case Plan::kBehemoth:
            PaintBehemoth(c, *d, cx, cy, u);
            break;
        case Plan::kHarpy:
            PaintHarpy(c, *d, cx, cy, u);
            break;
        case Plan::kDancer:
            PaintDancer(c, *d, cx, cy, u);
            break;
        case Plan::kStatue:
            PaintStatue(c, *d, cx, cy, u);
            break;
        case Plan::kGargoyle:
            PaintGargoyle(c, *d, cx, cy, u);
            break;
        case Plan::kBinding:
            PaintBinding(c, *d, cx, cy, u);
            break;
        case Plan::kMask:
            PaintMask(c, *d, cx, cy, u);
            break;
        case Plan::kThunderbird:
            PaintThunderbird(c, *d, cx, cy, u);
            break;
        case Plan::kWellspring:
            PaintWellspring(c, *d, cx, cy, u);
            break;
        // ---- memory-pool bosses (170 to 182, 213) ----
        case Plan::kThrone:
            PaintThrone(c, *d, cx, cy, u);
            break;
        case Plan::kBerserker:
            PaintBerserker(c, *d, cx, cy, u);
            break;
        //
        // ---- the Tide-Heart (278) ----
        case Plan::kTideHeart:
            tideheart::PaintTideHeart(c, *d, cx, cy, u);
            break;
        //
        // ---- the Abyssal Roots (217 to 244) ----
        case Plan::kRootCrab:
            PaintRootCrab(c, *d, cx, cy, u);
            break;
        case Plan::kGateJelly:
            PaintGateJelly(c, *d, cx, cy, u);
            break;
        case Plan::kReefOgre:
            PaintReefOgre(c, *d, cx, cy, u);
            break;
        case Plan::kRootGolem:
            PaintRootGolem(c, *d, cx, cy, u);
            break;
        case Plan::kRootBehemoth:
            PaintRootBehemoth(c, *d, cx, cy, u);
            break;
        case Plan::kThornShell:
            PaintThornShell(c, *d, cx, cy, u);
            break;
        case Plan::kBoneWraith:
            PaintBoneWraith(c, *d, cx, cy, u);
            break;
        //
        // ---- the Cradle (245 to 270) ----
        case Plan::kJelly:
            PaintJelly(c, *d, cx, cy, u);
            break;
        case Plan::kSentinel:
            PaintSentinel(c, *d, cx, cy, u);
            break;
        case Plan::kCradle:
            PaintCradle(c, *d, cx, cy, u);
            break;
        //
        // ---- echoes 191 to 199 (292 to 300) ----
        //
        // ---- echoes 200 to 207 (301 to 308) ----
        //
        // ---- the hidden kings (209 to 216, 276 to 280) ----
        //
        case Plan::kHiddenKing:
            PaintHiddenKing(c, *d, cx, cy, u);
            break;
        case Plan::kVortexWarden:
            PaintVortexWarden(c, *d, cx, cy, u);
            break;
        // ---- bosses of the Roots and the Cradle (271 to 275, 281 to 283) ----
        case Plan::kCradleBoss:
            PaintCradleBoss(c, *d, cx, cy, u);
            break;
        //
    }
}

}  // namespace

bool PaintDeepEnemy(int id, Canvas& canvas, int headroom) {
    const Design* d = FindDesign(id);
    if (d == nullptr) return false;
    auto paint = [&](Canvas& c, float cx, float cy, float u) {
        Ink ink(c, u);
        PaintDesign(d, ink, cx, cy, u);
    };
    PaintFitted(canvas, paint, headroom);
    return true;
}

}  // namespace assetgen
