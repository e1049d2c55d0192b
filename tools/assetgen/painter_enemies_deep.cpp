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
    kKnight,   // armoured figure with a weapon
    kCaster,   // robed figure with a staff and a magic circle
    kGhost,    // a trailing spirit holding something
    kGolem,    // blocks of stone or metal
    kHound,    // a four-legged beast
    kWinged,   // a body between two wings
    kSerpent,  // a long coiled body
    kRay,      // a flat gliding fish
    kToad,     // a squat amphibian
    kPlant,    // a bulb of vines and thorns
    kBrute,    // a hulking giant
    kEye,      // a floating eye or orb in rings
    kShell,    // a shelled creature
    kDragon,   // a horned, winged reptile
    kImp,      // a small horned sprite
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
};

struct Design {
    int id;
    Plan plan;
    uint32_t body, accent, glow;
    int prop;
    int detail;  // plan-specific: number of heads, spikes, rings ...
};

// Width and height follow the battle screen: regular enemies stand three or four abreast, the
// floor-20 leaders and the bosses alone or with two guards.
constexpr Design kDesigns[] = {
    // Fathom 11: the drowned streets.
    {92, Plan::kKnight, 0x5c6b73, 0x9fb4c7, 0x7fdbff, kHalberd, 0},
    {93, Plan::kCaster, 0x3d3b8e, 0xd4af37, 0xb39ddb, kBook, 1},
    {94, Plan::kGhost, 0x6fa8b8, 0xf4a261, 0xffd166, kLantern, 0},
    {95, Plan::kGolem, 0x8d8478, 0x5a524a, 0x9be7ff, kNone, 0},
    {96, Plan::kHound, 0x4a5759, 0x2f3e46, 0x80ffdb, kChains, 1},
    {97, Plan::kSerpent, 0x35524a, 0x8ea604, 0xf5e663, kNone, 0},
    // Fathom 12.
    {98, Plan::kCaster, 0x1d3557, 0xe9c46a, 0xa8dadc, kStaff, 2},
    {99, Plan::kWinged, 0x7b6d8d, 0xc9ada7, 0xe0fbfc, kNone, 0},
    {100, Plan::kHound, 0xa8dadc, 0x457b9d, 0xe0fbfc, kNone, 0},
    {101, Plan::kKnight, 0x4f5d75, 0xbfc0c0, 0x98c1d9, kShield, 1},
    {102, Plan::kHound, 0x3c2a21, 0xd5bdaf, 0xffb703, kNone, 2},
    {103, Plan::kGolem, 0x6b705c, 0xb08968, 0xffe8a3, kBell, 1},
    // Bosses of fathoms 11 and 12.
    {104, Plan::kCaster, 0x6a040f, 0xffba08, 0xffd6a5, kCrown, 3},
    {105, Plan::kCaster, 0xe5e5e5, 0x9d8189, 0xfff3b0, kBook, 4},
    {106, Plan::kKnight, 0x2b2d42, 0x8d99ae, 0xef233c, kAxe, 2},
    {107, Plan::kKnight, 0x7f2704, 0xffa62b, 0xff5400, kSword, 3},  // 110 shares it
    {108, Plan::kGolem, 0x31473a, 0x8a9a5b, 0x4cc9f0, kChains, 3},
    {109, Plan::kGolem, 0x14213d, 0xfca311, 0xff006e, kOrbs, 4},
    {111, Plan::kImp, 0x6d597a, 0xf2cc8f, 0x9cff2e, kNone, 0},
    // Fathom 13.
    {112, Plan::kPlant, 0x2d6a4f, 0x95d5b2, 0xd8f3dc, kNone, 0},
    {113, Plan::kKnight, 0x8c5e3c, 0x5e503f, 0xffb4a2, kHalberd, 4},
    {114, Plan::kRay, 0x0077b6, 0x90e0ef, 0xcaf0f8, kNone, 0},
    {115, Plan::kToad, 0x606c38, 0xdda15e, 0xfefae0, kNone, 0},
    {116, Plan::kPlant, 0x7f4f24, 0x582f0e, 0xc9e4ca, kNone, 1},
    {117, Plan::kCaster, 0x80b918, 0xff70a6, 0xffd6e0, kStaff, 5},
    // Fathom 14.
    {118, Plan::kBrute, 0xbde0fe, 0x5c7aea, 0xffffff, kNone, 0},
    {119, Plan::kGhost, 0xd8e2dc, 0xb8860b, 0xfff1c1, kBell, 1},
    {120, Plan::kShell, 0x40916c, 0x6c584c, 0xb7e4c7, kNone, 0},
    {121, Plan::kBrute, 0x52796f, 0x354f52, 0xe9c46a, kChains, 1},
    {122, Plan::kGhost, 0x9bb1ff, 0xe2eafc, 0xffffff, kMirror, 2},
    {123, Plan::kKnight, 0x3a0ca3, 0x4cc9f0, 0xf72585, kSword, 5},
    // Bosses of fathoms 13 to 15.
    {124, Plan::kCaster, 0x283618, 0xdda15e, 0x90e0ef, kBook, 6},
    {125, Plan::kWinged, 0x264653, 0xe9c46a, 0x8ecae6, kCrown, 1},
    {126, Plan::kGhost, 0xf8edeb, 0xe07a5f, 0xfff1e6, kBell, 3},
    {127, Plan::kKnight, 0x495057, 0xadb5bd, 0x4cc9f0, kShield, 6},
    {128, Plan::kGhost, 0x3c096c, 0xff9e00, 0xffd000, kLantern, 4},
    {129, Plan::kSerpent, 0x9d0208, 0xffba08, 0xff6d00, kNone, 2},
    // Fathom 15.
    {130, Plan::kGolem, 0xb5a99a, 0x6d6875, 0x9bf6ff, kShield, 2},
    {131, Plan::kEye, 0x48cae4, 0xade8f4, 0xffffff, kNone, 0},
    {132, Plan::kKnight, 0x264653, 0xd62828, 0xf1faee, kSword, 7},
    {133, Plan::kShell, 0xb08968, 0xffd166, 0xfff3b0, kNone, 1},
    {134, Plan::kGhost, 0x540b0e, 0xe09f3e, 0xfff3b0, kBanner, 5},
    {135, Plan::kGolem, 0x7d8597, 0xd4a373, 0xfefae0, kNone, 5},
    // Fathom 16: the palace halls.
    {136, Plan::kCaster, 0x22223b, 0xc9ada7, 0xf2e9e4, kStaff, 7},
    {137, Plan::kWinged, 0xcdb4db, 0xffafcc, 0xa2d2ff, kNone, 2},
    {138, Plan::kEye, 0x7209b7, 0xf72585, 0xffd6ff, kNone, 1},
    {139, Plan::kHound, 0x3d405b, 0xe07a5f, 0xf2cc8f, kCrown, 3},
    {140, Plan::kKnight, 0xced4da, 0x6c757d, 0xade8f4, kMirror, 8},
    {141, Plan::kPlant, 0xff758f, 0xffb3c1, 0xfff0f3, kNone, 2},
    {142, Plan::kBrute, 0x6f1d1b, 0xbb9457, 0xffe6a7, kAxe, 2},
    // Fathom 17: the star gates.
    {143, Plan::kGolem, 0x1b263b, 0x778da9, 0xe0e1dd, kOrbs, 6},
    {144, Plan::kKnight, 0xdee2e6, 0x495057, 0x74c0fc, kSword, 9},
    {145, Plan::kCaster, 0x3c1642, 0x086375, 0x1dd3b0, kOrbs, 8},
    {146, Plan::kCaster, 0xfdf0d5, 0xc1121f, 0xffd60a, kStaff, 9},
    {147, Plan::kKnight, 0x780000, 0xfdf0d5, 0xffd60a, kLance, 10},
    {148, Plan::kEye, 0xff99c8, 0xa9def9, 0xfcf6bd, kNone, 2},
    {149, Plan::kGhost, 0x2b2d42, 0x8d99ae, 0xedf2f4, kChains, 6},
    // Fathom 18.
    {150, Plan::kCaster, 0x03045e, 0x90e0ef, 0xcaf0f8, kOrbs, 10},
    {151, Plan::kGolem, 0x343a40, 0xf8f9fa, 0xff0054, kAxe, 7},
    {152, Plan::kEye, 0xffd60a, 0x003566, 0xffffff, kNone, 3},
    {153, Plan::kImp, 0xff6d00, 0xffea00, 0xffffff, kNone, 1},
    {154, Plan::kHound, 0x231942, 0x5e548e, 0xe0b1cb, kChains, 4},
    {155, Plan::kPlant, 0x9e2a2b, 0x335c67, 0xfff3b0, kNone, 3},
    // Fathom 19.
    {156, Plan::kKnight, 0x006d77, 0x83c5be, 0xedf6f9, kLance, 11},
    {157, Plan::kCaster, 0xffffff, 0x5a189a, 0xe0aaff, kOrbs, 11},
    {158, Plan::kBrute, 0x8ecae6, 0x219ebc, 0xffffff, kNone, 3},
    {159, Plan::kGolem, 0xe9d8a6, 0x005f73, 0x94d2bd, kBook, 8},
    {161, Plan::kPlant, 0x386641, 0xa7c957, 0xf2e8cf, kCrown, 4},
    {162, Plan::kKnight, 0x1d3557, 0xffb703, 0xffd166, kHalberd, 12},
    {163, Plan::kKnight, 0xa8dadc, 0xe63946, 0xf1faee, kSword, 13},
    // Fathom 20: the throne's guard.
    {160, Plan::kKnight, 0x10002b, 0xc77dff, 0xe0aaff, kAxe, 14},
    {164, Plan::kDragon, 0x2d6a4f, 0xb7b7a4, 0xffe8d6, kNone, 0},
    {165, Plan::kKnight, 0x212529, 0xffd60a, 0xff5400, kSword, 15},
    {166, Plan::kGolem, 0x495057, 0xced4da, 0xff7b00, kShield, 9},
    {167, Plan::kWinged, 0x0b132b, 0x5bc0be, 0xffffff, kCrown, 3},
    {168, Plan::kKnight, 0x370617, 0xfaa307, 0xffba08, kHalberd, 16},
    {169, Plan::kSerpent, 0x03071e, 0x4361ee, 0x4cc9f0, kNone, 3},
};

const Design* FindDesign(int id) {
    for (const Design& d : kDesigns) {
        if (d.id == id) return &d;
    }
    return nullptr;
}

// A ball shaded from a lit upper left to a dark rim.
void Orb(Canvas& c, float x, float y, float rx, float ry, const Color& base) {
    c.FillEllipse(x, y, rx, ry, Shade(base, 0.55f));
    c.FillEllipse(x - rx * 0.12f, y - ry * 0.12f, rx * 0.86f, ry * 0.86f, base);
    c.FillEllipse(x - rx * 0.35f, y - ry * 0.38f, rx * 0.32f, ry * 0.22f, WithAlpha(Shade(base, 1.5f), 0.7f));
}

void Eyes(Canvas& c, float x, float y, float gap, float r, const Color& glow) {
    for (int s = -1; s <= 1; s += 2) {
        c.Glow(x + s * gap, y, r * 3.0f, WithAlpha(glow, 0.55f), 1.5f);
        c.FillEllipse(x + s * gap, y, r, r * 0.75f, glow);
    }
}

void GroundShadow(Canvas& c, float x, float y, float rx) {
    c.FillEllipse(x, y, rx, rx * 0.18f, WithAlpha(Hex(0x000000), 0.3f));
}

// Weapons and things held, drawn from the hand at (x, y).
void DrawProp(Canvas& c, int prop, float x, float y, float u, const Color& metal, const Color& glow) {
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
        default:
            break;
    }
}

void Crown(Canvas& c, float x, float y, float w, const Color& gold, const Color& gem) {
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

// The helmet of a knight, four cuts: a crested bascinet, a horned helm, a flat great helm with a
// plume, a pointed sallet with a spiked brow.
void KnightHelm(Canvas& c, int style, float cx, float cy, float u, const Color& body, const Color& accent,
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
    } else {
        Orb(c, cx, hy, 20 * u, 22 * u, body);
        if (style == 1) {
            for (int s = -1; s <= 1; s += 2) {
                c.Line(cx + s * 16 * u, hy - 10 * u, cx + s * 30 * u, hy - 24 * u, 6 * u, kBone);
                c.Line(cx + s * 30 * u, hy - 24 * u, cx + s * 28 * u, hy - 42 * u, 4 * u, kBone);
            }
        } else {
            c.FillPolygon({{cx - 4 * u, hy - 22 * u},
                           {cx + 4 * u, hy - 22 * u},
                           {cx + 16 * u, hy - 40 * u},
                           {cx - 8 * u, hy - 34 * u}},
                          Shade(accent, 1.1f));
        }
    }
    c.FillRect(cx - 14 * u, hy - 2 * u, cx + 14 * u, hy + 4 * u, Hex(0x0b0b0b));
    c.Glow(cx, hy + 1 * u, 16 * u, WithAlpha(glow, 0.7f));
}

void PaintKnight(Canvas& c, const Design& d, float cx, float cy, float u) {
    const Color body = Hex(d.body), accent = Hex(d.accent), glow = Hex(d.glow);
    const bool spectral = d.detail % 2 == 0;         // drowned wardens fade below the waist
    const float w = 0.88f + 0.12f * (d.detail % 3);  // slight, even or broad of build
    GroundShadow(c, cx, cy + 76 * u, 40 * u * w);
    if (d.detail % 3 != 2) {  // a cape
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
    c.FillRoundRect(cx - 22 * u * w, cy - 30 * u, cx + 10 * u * w, cy - 4 * u, 8 * u, Shade(body, 1.25f));
    c.FillRect(cx - 30 * u * w, cy + 14 * u, cx + 30 * u * w, cy + 22 * u, accent);
    // Pauldrons: round, or spiked on every fifth design.
    for (int s = -1; s <= 1; s += 2) {
        const float px = cx + s * 34 * u * w, py = cy - 30 * u;
        Orb(c, px, py, 16 * u * w, 12 * u, accent);
        if (d.detail % 5 == 3) {
            c.FillPolygon({{px - 6 * u, py - 8 * u}, {px + 6 * u, py - 8 * u}, {px + s * 8 * u, py - 26 * u}},
                          Shade(accent, 1.3f));
        }
    }
    KnightHelm(c, d.detail % 4, cx, cy, u, body, accent, glow);
    // Arms.
    c.Line(cx - 38 * u * w, cy - 22 * u, cx - 44 * u * w, cy + 10 * u, 11 * u, Shade(body, 0.85f));
    c.Line(cx + 38 * u * w, cy - 22 * u, cx + 46 * u * w, cy + 6 * u, 11 * u, Shade(body, 0.85f));
    if (d.prop == kShield) {
        DrawProp(c, kShield, cx - 44 * u * w, cy + 10 * u, u, accent, glow);
        DrawProp(c, kSword, cx + 46 * u * w, cy + 6 * u, u, Hex(0xdee2e6), glow);
    } else if (d.prop == kMirror) {
        DrawProp(c, kMirror, cx - 46 * u * w, cy + 6 * u, u, accent, glow);
        DrawProp(c, kMirror, cx + 46 * u * w, cy + 6 * u, u, accent, glow);
    } else {
        DrawProp(c, d.prop, cx + 46 * u * w, cy + 6 * u, u, Hex(0xdee2e6), glow);
    }
    if (d.detail >= 14) {  // the throne's champions: a mantle of light and a circlet
        c.Glow(cx, cy - 56 * u, 44 * u, WithAlpha(glow, 0.3f));
        Crown(c, cx, cy - 78 * u, 12 * u, Hex(0xffd166), glow);
    }
}

void MagicCircle(Canvas& c, float x, float y, float r, const Color& glow, int spokes) {
    c.Ring(x, y, r, 2.0f, WithAlpha(glow, 0.7f));
    c.Ring(x, y, r * 0.78f, 1.2f, WithAlpha(glow, 0.55f));
    for (int k = 0; k < spokes; ++k) {
        const float a = k * 6.2832f / spokes;
        const float b = a + 6.2832f * 2 / spokes;
        c.Line(x + std::cos(a) * r * 0.78f, y + std::sin(a) * r * 0.78f * 0.5f / 0.5f,
               x + std::cos(b) * r * 0.78f, y + std::sin(b) * r * 0.78f, 1.2f, WithAlpha(glow, 0.5f));
    }
}

void PaintCaster(Canvas& c, const Design& d, float cx, float cy, float u) {
    const Color robe = Hex(d.body), trim = Hex(d.accent), glow = Hex(d.glow);
    MagicCircle(c, cx, cy - 10 * u, 72 * u, glow, 5 + d.detail % 4);
    GroundShadow(c, cx, cy + 76 * u, 42 * u);
    // Robe: a wide bell with a trimmed hem.
    c.FillPolygon({{cx - 20 * u, cy - 40 * u},
                   {cx + 20 * u, cy - 40 * u},
                   {cx + 48 * u, cy + 74 * u},
                   {cx - 48 * u, cy + 74 * u}},
                  robe);
    c.FillPolygon({{cx - 4 * u, cy - 36 * u},
                   {cx + 4 * u, cy - 36 * u},
                   {cx + 10 * u, cy + 74 * u},
                   {cx - 10 * u, cy + 74 * u}},
                  trim);
    c.FillRect(cx - 48 * u, cy + 66 * u, cx + 48 * u, cy + 74 * u, trim);
    // Sleeves.
    c.FillPolygon({{cx - 18 * u, cy - 34 * u},
                   {cx - 50 * u, cy + 4 * u},
                   {cx - 36 * u, cy + 14 * u},
                   {cx - 12 * u, cy - 14 * u}},
                  Shade(robe, 0.8f));
    c.FillPolygon({{cx + 18 * u, cy - 34 * u},
                   {cx + 50 * u, cy + 4 * u},
                   {cx + 36 * u, cy + 14 * u},
                   {cx + 12 * u, cy - 14 * u}},
                  Shade(robe, 0.8f));
    // Hood with a shadowed face and glowing eyes.
    c.FillPolygon({{cx - 24 * u, cy - 34 * u}, {cx, cy - 92 * u}, {cx + 24 * u, cy - 34 * u}},
                  Shade(robe, 0.9f));
    c.FillEllipse(cx, cy - 48 * u, 14 * u, 16 * u, Hex(0x0d0d12));
    Eyes(c, cx, cy - 50 * u, 6 * u, 2.6f * u, glow);
    if (d.prop == kCrown) {
        Crown(c, cx, cy - 70 * u, 16 * u, trim, glow);
        DrawProp(c, kStaff, cx + 44 * u, cy + 10 * u, u, trim, glow);
        DrawProp(c, kBook, cx - 44 * u, cy + 10 * u, u, trim, glow);
    } else {
        DrawProp(c, d.prop, cx + 44 * u, cy + 10 * u, u, trim, glow);
    }
}

void PaintGhost(Canvas& c, const Design& d, float cx, float cy, float u) {
    const Color body = Hex(d.body), accent = Hex(d.accent), glow = Hex(d.glow);
    c.Glow(cx, cy - 10 * u, 80 * u, WithAlpha(glow, 0.25f));
    Canvas sheet(c.width(), c.height());
    sheet.FillEllipse(cx, cy - 30 * u, 34 * u, 40 * u, body);
    std::vector<Point> tail = {{cx - 34 * u, cy - 30 * u}, {cx + 34 * u, cy - 30 * u}};
    for (int k = 0; k <= 6; ++k) {
        const float x = cx + 40 * u - k * 80 * u / 6;
        tail.push_back({x, cy + (k % 2 == 0 ? 70 : 44) * u});
    }
    sheet.FillPolygon(tail, body);
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            Color p = sheet.At(x, y);
            p.a *= std::clamp(1.25f - (y - (cy - 70 * u)) / (150 * u), 0.15f, 0.9f);
            sheet.Set(x, y, p);
        }
    }
    c.Paste(sheet, 0, 0);
    // Hollow face.
    c.FillEllipse(cx - 12 * u, cy - 36 * u, 7 * u, 10 * u, Hex(0x10131c));
    c.FillEllipse(cx + 12 * u, cy - 36 * u, 7 * u, 10 * u, Hex(0x10131c));
    c.FillEllipse(cx, cy - 14 * u, 8 * u, 11 * u, Hex(0x10131c));
    c.FillCircle(cx - 12 * u, cy - 36 * u, 2.5f * u, glow);
    c.FillCircle(cx + 12 * u, cy - 36 * u, 2.5f * u, glow);
    // Arms reaching out.
    c.Line(cx - 28 * u, cy - 14 * u, cx - 52 * u, cy + 2 * u, 8 * u, WithAlpha(Shade(body, 0.85f), 0.8f));
    c.Line(cx + 28 * u, cy - 14 * u, cx + 52 * u, cy + 2 * u, 8 * u, WithAlpha(Shade(body, 0.85f), 0.8f));
    if (d.detail >= 3) {  // a court lady or lord: a veil and a crown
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

void PaintGolem(Canvas& c, const Design& d, float cx, float cy, float u) {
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

void PaintHound(Canvas& c, const Design& d, float cx, float cy, float u) {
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

void PaintWinged(Canvas& c, const Design& d, float cx, float cy, float u) {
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

void PaintSerpent(Canvas& c, const Design& d, float cx, float cy, float u) {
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

void PaintRay(Canvas& c, const Design& d, float cx, float cy, float u) {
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

void PaintToad(Canvas& c, const Design& d, float cx, float cy, float u) {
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
}

void PaintPlant(Canvas& c, const Design& d, float cx, float cy, float u) {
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

void PaintBrute(Canvas& c, const Design& d, float cx, float cy, float u) {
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
    if (d.detail == 0 || d.detail == 3) {  // ice: shards grow from the shoulders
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

void PaintEye(Canvas& c, const Design& d, float cx, float cy, float u) {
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

void PaintShell(Canvas& c, const Design& d, float cx, float cy, float u) {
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

void PaintDragon(Canvas& c, const Design& d, float cx, float cy, float u) {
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

void PaintImp(Canvas& c, const Design& d, float cx, float cy, float u) {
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

}  // namespace

bool PaintDeepEnemy(int id, Canvas& c) {
    const Design* d = FindDesign(id == 110 ? 107 : id);
    if (d == nullptr) return false;
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // A 200-unit design space fitted to the picture; the long, low bodies fill a wider one.
    const bool wide = d->plan == Plan::kRay || d->plan == Plan::kHound || d->plan == Plan::kSerpent ||
                      d->plan == Plan::kToad || d->plan == Plan::kShell || d->plan == Plan::kDragon;
    const float u = wide ? std::min(w / 200.0f, h / 165.0f) : std::min(w, h) / 200.0f;
    const float cx = w * 0.5f, cy = h * 0.5f;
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
    }
    return true;
}

}  // namespace assetgen
