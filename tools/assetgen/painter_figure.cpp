// Portraits: standing figures, their faces cut from them, and the leader's walking sprite.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "painter.h"

namespace assetgen {
namespace {

using namespace palette;

struct LookRow {
    uint32_t skin, hair, outfit, trim, eyes;
    int hairStyle, outfitKind, weapon;
    float build;
};

// By roster index; the colours and silhouettes follow each member's role.
constexpr LookRow kLooks[40] = {
    {0xf1c7a5, 0x6b4226, 0x2f5d9e, 0xe9c46a, 0x3a6ea5, 0, 0, 1, 1.05f},  // Arden
    {0xf6d5c0, 0xc9b8e8, 0x6b4fa0, 0xe0d0ff, 0x7b5bd6, 1, 1, 2, 0.9f},   // Mirelle
    {0xd9a77f, 0x1e1e24, 0x7a2631, 0x2b2b2b, 0xb22222, 2, 0, 3, 1.25f},  // Gorrick
    {0xf3c9a8, 0xe07b39, 0x5b7b3a, 0xc08a3e, 0x4f7c3a, 3, 3, 5, 0.9f},   // Tess
    {0xf0cfb0, 0xe8d27a, 0x1f7a7a, 0xf1faee, 0x2a6f97, 6, 2, 8, 0.95f},  // Oriel
    {0xe8b996, 0x1a1a1a, 0xa4161a, 0xf5f5f5, 0x5a3825, 7, 3, 1, 0.95f},  // Kestrel
    {0xc99a77, 0xeeeeee, 0xe09f3e, 0x8c4a1a, 0x6b4f2a, 6, 1, 2, 1.05f},  // Hale
    {0xf5dccb, 0xd8e2ea, 0x8fb8de, 0x3d5a80, 0x4ea5d9, 5, 0, 6, 1.05f},  // Sigrun
    {0xf1d1b5, 0x5e9c4b, 0x3f7d3a, 0xd9ed92, 0x2d6a4f, 1, 1, 2, 0.85f},  // Fenna
    {0xd6a27c, 0x9a9a9a, 0x6f4e37, 0xb08d57, 0x4a4a4a, 0, 0, 1, 1.25f},  // Dorran
    {0xe9c6b0, 0x2b1b3a, 0x4a1942, 0xff7b00, 0xff7b00, 4, 1, 8, 0.9f},   // Vesper
    {0xf7e1d0, 0xf2e3a0, 0xf1f1f1, 0xe9c46a, 0x8ecae6, 1, 1, 2, 0.88f},  // Ilse
    {0xd8a983, 0x4a3b2a, 0x2d5a27, 0x8b6b3d, 0x3f5a2a, 4, 2, 4, 1.0f},   // Rook
    {0xc98b62, 0xc0392b, 0x8d5524, 0x2c2c2c, 0x7a3b12, 2, 3, 0, 1.3f},   // Bram
    {0xf3d2b8, 0xf2d16b, 0x6fb7e9, 0xffffff, 0x2e86c1, 0, 2, 1, 0.95f},  // Lark
    {0xe4c3a8, 0x111111, 0x52796f, 0xcad2c5, 0x52796f, 1, 2, 2, 0.95f},  // Corvin
    {0xcfc3d6, 0x1b1b2f, 0x241734, 0x9d4edd, 0xe0aaff, 4, 1, 7, 0.95f},  // Nyx
    {0xeec3a3, 0x9b3d23, 0x3c4f76, 0xd4a373, 0x9b3d23, 7, 2, 1, 0.95f},  // Tamsin
    {0xe7c5a9, 0x8d8d8d, 0xefe6d8, 0x4a7c9e, 0x4a7c9e, 3, 1, 2, 1.0f},   // Aud
    {0xd4a07a, 0x5a4632, 0x7d8597, 0x2f3e46, 0x3b3b3b, 5, 0, 6, 1.3f},   // Hollis
    {0xf0d2ba, 0x2a9d8f, 0x1d3557, 0xe9c46a, 0x2a9d8f, 1, 0, 1, 1.1f},   // Caspian
    {0xf2c6a0, 0x7b4b2a, 0xdd6b20, 0x6a994e, 0x6a994e, 3, 2, 8, 0.9f},   // Wren
    {0xe6d0c0, 0xf5f5f5, 0x9ad1f5, 0x3d5a80, 0x90e0ef, 1, 1, 2, 1.0f},   // Halvard
    {0xb9825e, 0x1fa39a, 0xf07167, 0xfdfcdc, 0x0f7173, 6, 3, 0, 1.05f},  // Juno
    {0xf3cfb4, 0xf3722c, 0xb5179e, 0xffd60a, 0xf3722c, 2, 1, 2, 0.9f},   // Sabine
    {0xe0a47a, 0xd62828, 0x3d3d3d, 0xf77f00, 0xd62828, 7, 0, 7, 1.25f},  // Ragna
    {0xe6d6cc, 0xd9d9d9, 0x4d6680, 0xa9d6e5, 0x9fb8ad, 0, 2, 8, 0.95f},  // Osric
    {0xf6dccc, 0xf4d35e, 0x0b7a75, 0xf4d35e, 0x0b7a75, 1, 1, 2, 0.9f},   // Lioren
    {0xb38b6d, 0x52734d, 0x6b705c, 0xa5a58d, 0x52734d, 4, 3, 4, 1.0f},   // Moss
    {0xf2e6e0, 0x0d0d0d, 0xf8f9fa, 0x212529, 0xc1121f, 1, 1, 2, 0.9f},   // Seraphine
    {0xe8bf98, 0x7f5539, 0xd4a017, 0x7f5539, 0x386641, 2, 2, 8, 0.95f},  // Quill
    {0xf0cdb6, 0xa4161a, 0x9d0208, 0xe9c46a, 0xe85d04, 5, 0, 3, 1.05f},  // Valka
    {0xf7d6c4, 0xff8fab, 0xffb703, 0x8338ec, 0x8338ec, 0, 3, 5, 0.75f},  // Pip
    {0xdfb89b, 0x2b2d42, 0x1b1b1e, 0xd90429, 0xd90429, 0, 2, 1, 1.05f},  // Thorne
    {0xe7c0a4, 0x8d99ae, 0xe85d04, 0xffba08, 0xe85d04, 6, 1, 2, 0.95f},  // Ashe
    {0xeed8cc, 0xa8dadc, 0x457b9d, 0xf1faee, 0x1d3557, 1, 2, 1, 0.95f},  // Sorrel
    {0xe9d5c3, 0x606c38, 0x283618, 0xdda15e, 0xbc6c25, 1, 1, 2, 0.9f},   // Briar
    {0xb98b73, 0x3d2c2e, 0x5e3c58, 0xc9ada7, 0x9a8c98, 4, 3, 0, 1.05f},  // Yara
    {0xdcae8b, 0xd4a373, 0x7f5539, 0xccd5ae, 0x386641, 0, 0, 7, 1.1f},   // Dex
    {0xc9b79c, 0x5c677d, 0x3a5a40, 0xbc8a5f, 0x9ef01a, 5, 0, 3, 1.3f},   // Morrow
};

Canvas Resample(const Canvas& src, float sx, float sy, float sw, float sh, int w, int h) {
    Canvas out(w, h);
    float fx = sw / w, fy = sh / h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (float yy = sy + y * fy; yy < sy + (y + 1) * fy; yy += 1.0f) {
                for (float xx = sx + x * fx; xx < sx + (x + 1) * fx; xx += 1.0f) {
                    int ix = std::clamp(static_cast<int>(xx), 0, src.width() - 1);
                    int iy = std::clamp(static_cast<int>(yy), 0, src.height() - 1);
                    Color p = src.At(ix, iy);
                    r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, a += p.a;
                    ++n;
                }
            }
            if (n == 0 || a <= 0) continue;
            out.Set(x, y, {r / a, g / a, b / a, a / n});
        }
    }
    return out;
}

void Weapon(Canvas& c, const FigureLook& f, float cx) {
    Color metal = Hex(0xd8dee9), wood = Hex(0x8b5e34), dark = Hex(0x2b2b2b);
    switch (f.weapon) {
        case 1:  // sword held upright at the right
            c.Line(cx + 95, 150, cx + 95, 330, 9, metal);
            c.Line(cx + 95, 150, cx + 95, 330, 2, Hex(0xffffff, 0.8f));
            c.Line(cx + 78, 332, cx + 112, 332, 7, f.trim);
            c.Line(cx + 95, 334, cx + 95, 372, 6, dark);
            break;
        case 2:  // staff with a glowing head at the left
            c.Line(cx - 100, 120, cx - 100, 450, 7, wood);
            c.Glow(cx - 100, 112, 34, WithAlpha(f.eyes, 0.6f), 1.6f);
            c.FillCircle(cx - 100, 112, 13, f.trim);
            c.Ring(cx - 100, 112, 18, 3, f.eyes);
            break;
        case 3:  // spear
            c.Line(cx + 100, 60, cx + 100, 450, 6, wood);
            c.FillPolygon({{cx + 100, 30}, {cx + 112, 70}, {cx + 100, 80}, {cx + 88, 70}}, metal);
            c.Line(cx + 90, 86, cx + 110, 86, 5, f.trim);
            break;
        case 4:  // bow
            c.ShadeBox(static_cast<int>(cx + 60), 120, static_cast<int>(cx + 140), 380, [&](float px, float py) {
                float d = std::fabs(std::hypot((px - (cx + 30)) * 1.0f, (py - 250) * 0.55f) - 72);
                return px > cx + 80 ? std::clamp(3.0f - d, 0.0f, 1.0f) : 0.0f;
            }, [&](float, float) { return wood; });
            c.Line(cx + 85, 132, cx + 85, 368, 1.2f, Hex(0xeeeeee));
            break;
        case 5:  // throwing knives fanned in one hand
            for (int k = -1; k <= 1; ++k) {
                float ang = -1.57f + k * 0.35f;
                c.Line(cx + 96, 300, cx + 96 + std::cos(ang) * 50, 300 + std::sin(ang) * 50, 5, metal);
            }
            break;
        case 6:  // shield
            c.FillPolygon({{cx + 50, 220}, {cx + 130, 220}, {cx + 130, 300}, {cx + 90, 350}, {cx + 50, 300}}, f.trim);
            c.StrokePolygon({{cx + 50, 220}, {cx + 130, 220}, {cx + 130, 300}, {cx + 90, 350}, {cx + 50, 300}}, 5, metal);
            c.FillCircle(cx + 90, 275, 12, metal);
            break;
        case 7:  // axe / scythe blade, kept clear of the canvas's edge: a figure standing on the right of
                 // a scene has that edge on the screen's
            c.Line(cx + 100, 100, cx + 100, 450, 7, wood);
            c.FillPolygon({{cx + 100, 110}, {cx + 140, 92}, {cx + 144, 150}, {cx + 100, 140}}, metal);
            break;
        case 8:  // book held in front
            c.FillRoundRect(cx + 40, 270, cx + 100, 330, 4, f.trim);
            c.FillRect(cx + 44, 274, cx + 96, 326, Shade(f.outfit, 0.6f));
            c.Line(cx + 70, 274, cx + 70, 326, 2, f.trim);
            break;
        default:
            break;
    }
}

// wideCut: drawn for the large face, whose bottom edge crosses the neck above the shoulders and would
// cut the ponytail's lock there in half, as a loose dot; the tail that ties the lock to the head runs
// on past the edge with the neck.
void HairBack(Canvas& c, const FigureLook& f, float cx, float hy, bool wideCut) {
    if (f.hairStyle == 1) c.FillRoundRect(cx - 52, hy - 30, cx + 52, hy + 150, 40, f.hair);
    if (f.hairStyle == 7) {
        if (wideCut) c.Line(cx + 34, hy + 24, cx + 40, hy + 70, 20, f.hair);
        c.FillEllipse(cx + 40, hy + 70, 14, 18, f.hair);
        c.FillEllipse(cx + 44, hy + 100, 12, 16, f.hair);
        c.FillEllipse(cx + 46, hy + 128, 10, 14, f.hair);
    }
    if (f.hairStyle == 4) c.FillEllipse(cx, hy + 10, 62, 70, Shade(f.outfit, 0.7f));
}

// crown: the highest row the hair may reach (the standing portrait's keeps below the dungeon's
// header once the figure is raised; the faces cut lower and keep the full shapes).
void HairFront(Canvas& c, const FigureLook& f, float cx, float hy, float crown) {
    Color hair = f.hair, hl = Shade(f.hair, 1.25f);
    switch (f.hairStyle) {
        case 0:
        case 1:
        case 7:
            c.FillEllipse(cx, hy - 24, 48, 34, hair);
            c.FillPolygon({{cx - 48, hy - 22}, {cx - 20, hy - 8}, {cx + 10, hy - 16}, {cx + 48, hy - 4}, {cx + 46, hy - 30},
                           {cx - 44, hy - 36}}, hair);
            if (f.hairStyle == 1) {
                c.FillRoundRect(cx - 50, hy - 20, cx - 34, hy + 70, 8, hair);
                c.FillRoundRect(cx + 34, hy - 20, cx + 50, hy + 70, 8, hair);
            }
            break;
        case 2:
            for (int k = -3; k <= 3; ++k) {
                float x = cx + k * 15;
                const float tip = std::max(hy - 76 + std::abs(k) * 8, crown);
                c.FillPolygon({{x - 14, hy - 20}, {x + k * 4, tip}, {x + 14, hy - 20}}, hair);
            }
            c.FillEllipse(cx, hy - 26, 46, 26, hair);
            break;
        case 3:
            c.FillCircle(cx, std::max(hy - 64, crown + 22), 22, hair);
            c.FillEllipse(cx, hy - 24, 47, 30, hair);
            c.FillPolygon({{cx - 46, hy - 20}, {cx, hy - 14}, {cx + 46, hy - 20}, {cx + 40, hy - 40}, {cx - 40, hy - 40}}, hair);
            break;
        case 4: {
            Color hood = Shade(f.outfit, 0.8f);
            // The peak comes down to the crown; the hood's foot stays where it was.
            const float top = std::max(hy - 80, crown), foot = hy + 68;
            const float midY = (top + foot) / 2, halfH = (foot - top) / 2;
            c.ShadeBox(static_cast<int>(cx - 64), static_cast<int>(top), static_cast<int>(cx + 64),
                       static_cast<int>(hy + 60), [&](float px, float py) {
                           float outer = std::hypot((px - cx) / 62, (py - midY) / halfH);
                           float inner = std::hypot((px - cx) / 44, (py - hy - 8) / 52);
                           return (outer < 1 && inner > 1) ? 1.0f : 0.0f;
                       }, [&](float, float) { return hood; });
            c.FillEllipse(cx, hy - 36, 30, 10, WithAlpha(hair, 0.9f));
            break;
        }
        case 5: {
            Color metal = Hex(0xb8c4cf);
            c.ShadeBox(static_cast<int>(cx - 56), static_cast<int>(hy - 80), static_cast<int>(cx + 56),
                       static_cast<int>(hy), [&](float px, float py) {
                           float d = std::hypot((px - cx) / 52, (py - hy + 10) / 62);
                           return (d < 1 && py < hy - 14) ? 1.0f : 0.0f;
                       }, [&](float, float) { return metal; });
            c.Line(cx, hy - 70, cx, hy - 16, 5, f.trim);
            c.Line(cx - 50, hy - 16, cx + 50, hy - 16, 5, f.trim);
            break;
        }
        case 6:
            c.FillEllipse(cx, hy - 30, 45, 24, hair);
            break;
        default:
            break;
    }
    if (f.hairStyle != 4 && f.hairStyle != 5) c.Line(cx - 20, hy - 44, cx + 6, hy - 50, 3, WithAlpha(hl, 0.7f));
}

// The standing figure at full size, centred on x = 150 of a 300 x 450 canvas. For the large face's
// wide cut (wideCut) it is unarmed, since the cut would halve the weapon at its side, and its ponytail
// tied to its head. For the standing portrait itself (standing) its hair starts no higher than
// kStandCrownRow once raised.
void StandFigure(Canvas& c, const FigureLook& f, bool statue, bool wideCut = false, bool standing = false) {
    const float cx = kStandHead.x, hy = kStandHead.y + kStandLift;
    const float crown = standing ? static_cast<float>(kStandCrownRow + kStandLift) : 0.0f;
    const bool armed = !wideCut;
    float sh = 70 * f.build;
    HairBack(c, f, cx, hy, wideCut);
    if (armed && (f.weapon == 2 || f.weapon == 3 || f.weapon == 7)) Weapon(c, f, cx);
    // Torso and legs.
    Color cloth = f.outfit, dark = Shade(f.outfit, 0.7f), light = Shade(f.outfit, 1.2f);
    std::vector<Point> torso = {{cx - sh, 200}, {cx + sh, 200}, {cx + sh * 0.8f, 340}, {cx - sh * 0.8f, 340}};
    if (f.outfit_kind == 1) torso = {{cx - sh, 200}, {cx + sh, 200}, {cx + sh * 1.25f, 450}, {cx - sh * 1.25f, 450}};
    if (f.outfit_kind != 1) {
        c.FillRoundRect(cx - sh * 0.75f, 330, cx - 4, 450, 10, dark);
        c.FillRoundRect(cx + 4, 330, cx + sh * 0.75f, 450, 10, dark);
    }
    // Arms.
    Color sleeve = f.outfit_kind == 3 ? f.skin : dark;
    c.Line(cx - sh - 4, 214, cx - sh - 18, 330, 28, sleeve);
    c.Line(cx + sh + 4, 214, cx + sh + 18, 330, 28, sleeve);
    c.FillCircle(cx - sh - 18, 336, 14, f.skin);
    c.FillCircle(cx + sh + 18, 336, 14, f.skin);
    c.FillPolygon(torso, cloth);
    c.FillRoundRect(cx - sh - 6, 190, cx + sh + 6, 232, 22, cloth);
    switch (f.outfit_kind) {
        case 0:  // armour: pauldrons and a breastplate
            c.FillEllipse(cx - sh, 212, 30, 22, Shade(f.trim, 0.9f));
            c.FillEllipse(cx + sh, 212, 30, 22, Shade(f.trim, 0.9f));
            c.FillRoundRect(cx - sh * 0.6f, 230, cx + sh * 0.6f, 320, 16, light);
            c.Line(cx, 236, cx, 314, 3, f.trim);
            c.Line(cx - sh * 0.8f, 334, cx + sh * 0.8f, 334, 10, f.trim);
            break;
        case 1:  // robe: a centre band and a collar
            c.FillPolygon({{cx - 14, 200}, {cx + 14, 200}, {cx + 26, 450}, {cx - 26, 450}}, f.trim);
            c.Line(cx - sh * 0.9f, 330, cx + sh * 0.9f, 330, 8, Shade(f.trim, 0.8f));
            break;
        case 2:  // coat: open lapels and a belt
            c.FillPolygon({{cx - 22, 200}, {cx + 22, 200}, {cx + 10, 330}, {cx - 10, 330}}, Shade(f.trim, 0.95f));
            c.Line(cx - 22, 200, cx - 6, 300, 4, dark);
            c.Line(cx + 22, 200, cx + 6, 300, 4, dark);
            c.Line(cx - sh * 0.8f, 318, cx + sh * 0.8f, 318, 9, Hex(0x3b2a1a));
            c.FillRect(cx - 9, 311, cx + 9, 325, f.trim);
            break;
        default:  // light vest over a shirt
            c.FillPolygon({{cx - sh * 0.5f, 204}, {cx + sh * 0.5f, 204}, {cx + sh * 0.45f, 336}, {cx - sh * 0.45f, 336}},
                          f.trim);
            c.Line(cx - sh * 0.8f, 330, cx + sh * 0.8f, 330, 8, dark);
            break;
    }
    // Neck and head.
    c.FillRoundRect(cx - 15, 150, cx + 15, 200, 8, Shade(f.skin, 0.9f));
    c.FillEllipse(cx, hy, 44, 52, f.skin);
    c.FillEllipse(cx - 44, hy + 6, 7, 12, Shade(f.skin, 0.95f));
    c.FillEllipse(cx + 44, hy + 6, 7, 12, Shade(f.skin, 0.95f));
    // Face.
    Color eye = statue ? Shade(f.skin, 0.7f) : f.eyes;
    for (int s = -1; s <= 1; s += 2) {
        float ex = cx + s * 18;
        c.FillEllipse(ex, hy + 6, 9, 11, Hex(0xffffff));
        c.FillEllipse(ex, hy + 8, 6.5f, 8.5f, eye);
        c.FillCircle(ex, hy + 9, 3.2f, Hex(0x111111));
        c.FillCircle(ex - 2, hy + 5, 1.8f, Hex(0xffffff));
        c.Line(ex - 10, hy - 10, ex + 10, hy - 12 + s * 1.0f, 3, Shade(f.hair, 0.8f));
        c.FillEllipse(ex + s * 4, hy + 24, 7, 4, WithAlpha(Hex(0xff8a80), 0.35f));
    }
    c.Line(cx - 2, hy + 18, cx + 1, hy + 26, 2, Shade(f.skin, 0.75f));
    c.Line(cx - 8, hy + 36, cx + 8, hy + 36, 2.5f, Hex(0x8c3b3b));
    HairFront(c, f, cx, hy, crown);
    if (armed && f.weapon != 2 && f.weapon != 3 && f.weapon != 7) Weapon(c, f, cx);
    if (statue) c.Tint(Hex(0xf0e6c8), 0.35f);
}

// Faces are cut from the standing figure; each figure is drawn once per run.
const Canvas& CachedStand(int variant, bool wideCut) {
    static std::mutex lock;
    static std::map<std::pair<int, bool>, std::unique_ptr<Canvas>> cache;
    std::lock_guard<std::mutex> hold(lock);
    std::unique_ptr<Canvas>& slot = cache[{variant, wideCut}];
    if (!slot) {
        slot = std::make_unique<Canvas>(300, 450);
        StandFigure(*slot, LookOf(variant), false, wideCut);
    }
    return *slot;
}

// A standing portrait from the figure as drawn: the rows above the knees raised by kStandLift, the
// legs below stretched down to the canvas's foot, so the head clears the notices laid over the
// portrait's middle while the figure still stands on the screen's bottom edge.
Canvas RaisedFigure(const Canvas& figure) {
    Canvas out(figure.width(), figure.height());
    const int h = figure.height(), knee = kStandKneeRow - kStandLift;
    for (int y = 0; y < h; ++y) {
        const int from = y < knee ? y + kStandLift : kStandKneeRow + (y - knee) * (h - kStandKneeRow) / (h - knee);
        for (int x = 0; x < figure.width(); ++x) out.Set(x, y, figure.At(x, from));
    }
    return out;
}

void NameTag(Canvas& c, const std::string& name, float x, float y) {
    TextStyle s;
    s.size = 15;
    float w = TextWidth(name, s) + 20;
    const float h = static_cast<float>(kStandNamePlate.h);
    c.FillRoundRect(x, y, x + w, y + h, 8, WithAlpha(kNavy, 0.85f));
    c.StrokeRoundRect(x, y, x + w, y + h, 8, 1.5f, kGold);
    Label(c, name, x + 10, y + 17, 15, kBone, Align::kLeft, 0);
}

void LeaderCell(Canvas& c, const FigureLook& f, float ox, float oy, int facing, int column) {
    float cx = ox + 25, base = oy + 48;
    float step = column == 0 ? 0 : (column == 1 ? 4 : -4);
    c.FillEllipse(cx, base - 1, 13, 4, WithAlpha(Hex(0x000000), 0.35f));
    Color dark = Shade(f.outfit, 0.6f);
    bool side = facing == 0 || facing == 2;
    // Legs swing with the step columns.
    if (side) {
        c.Line(cx - step, base - 14, cx - step * 1.5f, base - 3, 5, dark);
        c.Line(cx + step, base - 14, cx + step * 1.5f, base - 3, 5, Shade(dark, 0.8f));
    } else {
        c.Line(cx - 5, base - 14, cx - 5, base - 3 - std::max(0.0f, step), 5, dark);
        c.Line(cx + 5, base - 14, cx + 5, base - 3 - std::max(0.0f, -step), 5, dark);
    }
    c.FillRoundRect(cx - 10, base - 28, cx + 10, base - 12, 5, f.outfit);
    c.Line(cx - 10, base - 14, cx + 10, base - 14, 2, f.trim);
    c.FillCircle(cx, base - 36, 11, f.skin);
    float dir = facing == 0 ? -1.0f : facing == 2 ? 1.0f : 0.0f;
    if (facing == 3) {
        c.FillCircle(cx, base - 37, 11.5f, f.hair);
    } else {
        c.FillEllipse(cx - dir * 3, base - 43, 12, 7, f.hair);
        if (facing == 1) {
            c.FillCircle(cx - 4, base - 35, 1.6f, Hex(0x111111));
            c.FillCircle(cx + 4, base - 35, 1.6f, Hex(0x111111));
        } else {
            c.FillEllipse(cx - dir * 6, base - 38, 6, 8, f.hair);
            c.FillCircle(cx + dir * 6, base - 35, 1.6f, Hex(0x111111));
        }
    }
    // The sword on the back or at the side, so the facing reads at a glance.
    if (facing == 3) c.Line(cx + 6, base - 30, cx - 6, base - 10, 3, Hex(0xd8dee9));
    else c.Line(cx + 12 * (dir == 0 ? 1 : dir), base - 26, cx + 12 * (dir == 0 ? 1 : dir), base - 10, 3, Hex(0xd8dee9));
}

}  // namespace

FigureLook LookOf(int v) {
    FigureLook f;
    if (v >= 0 && v < 40) {
        const LookRow& r = kLooks[v];
        f = {Hex(r.skin), Hex(r.hair), Hex(r.outfit), Hex(r.trim), Hex(r.eyes), r.hairStyle, r.outfitKind, r.weapon,
             r.build, kPortraitWords[v]};
        return f;
    }
    if (v == kStandGuide) return {Hex(0xdce9f0), Hex(0x9fe3e6), WithAlpha(Hex(0x7fb8d6), 0.85f), Hex(0xe0fbfc),
                                  Hex(0x48cae4), 1, 1, 0, 0.85f, "Nerys"};
    if (v == kStandGoddess) return {Hex(0xf3e9dc), Hex(0xe9c46a), Hex(0xf8f4e3), Hex(0xe9c46a), Hex(0x8ecae6), 1, 1, 2,
                                    0.95f, "Elder Maud"};
    if (v == kStandSovereign) return {Hex(0xc9d6d3), Hex(0xe9c46a), Hex(0x0b3d4a), Hex(0xe9c46a), Hex(0x7ae0d6), 5, 1, 2,
                                      1.15f, "Sovereign"};
    return {Hex(0xe9c8ad), Hex(0xb0b0b0), Hex(0x6f4e37), Hex(0xe9c46a), Hex(0x4a4a4a), 6, 2, 8, 1.0f, "Archivist Penn"};
}

void PaintFigure(const ImageAsset& a, Canvas& c) {
    const int w = a.width(), h = a.height();
    switch (a.look) {
        case Look::kStand: {
            FigureLook f = LookOf(a.variant);
            Canvas figure(w, h);
            if (a.variant == kStandGuide) {
                // A drowned ghost: pale and fading out towards the feet.
                Canvas ghost(w, h);
                StandFigure(ghost, f, false, false, true);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        Color p = ghost.At(x, y);
                        p.a *= std::clamp(1.2f - y / 450.0f, 0.15f, 0.9f);
                        ghost.Set(x, y, p);
                    }
                figure.Glow(150, 200, 170, WithAlpha(kAqua, 0.25f), 1.5f);
                figure.Paste(ghost, 0, 0);
                Bubbles(figure, 900, 14, 40, 40, 260, 420, WithAlpha(kFoam, 0.5f), 6);
            } else {
                if (a.variant == kStandGoddess) figure.Glow(150, 150, 160, WithAlpha(kGold, 0.35f), 1.2f);
                // The drowned king: cold water light behind him.
                if (a.variant == kStandSovereign) {
                    figure.Glow(150, 170, 190, WithAlpha(Hex(0x2a9d8f), 0.45f), 1.3f);
                }
                StandFigure(figure, f, a.variant == kStandGoddess, false, true);
            }
            c = RaisedFigure(figure);
            // Every standing figure talks in some scene: the player reads who speaks from its plate.
            NameTag(c, f.name, static_cast<float>(kStandNamePlate.x), static_cast<float>(kStandNamePlate.y));
            return;
        }
        case Look::kFaceLarge:
        case Look::kFaceSmall: {
            FigureLook f = LookOf(a.variant);
            c.GradientRect(0, 0, static_cast<float>(w), static_cast<float>(h), Shade(f.trim, 0.75f), Shade(f.outfit, 0.45f));
            c.Glow(w * 0.5f, h * 0.35f, w * 0.6f, WithAlpha(kFoam, 0.25f), 1.5f);
            if (a.look == Look::kFaceLarge) {
                // No name on the face: the battle's banner and numbers, and the bubbles of the town,
                // are drawn over every part of a member card's face. It is cut from the figure as drawn
                // for its wide cut.
                c.Paste(Resample(CachedStand(a.variant, true), 52, 58, 196, 127, w, h), 0, 0);
            } else {
                c.Paste(Resample(CachedStand(a.variant, false), 82, 56, 136, 136, w, h), 0, 0);
            }
            c.StrokeRoundRect(0.5f, 0.5f, w - 0.5f, h - 0.5f, 3, 1, WithAlpha(kAbyss, 0.8f));
            return;
        }
        case Look::kEmptyFace:
            c.GradientRect(0, 0, static_cast<float>(w), static_cast<float>(h), Hex(0x2a3340), Hex(0x151a22));
            c.FillEllipse(w * 0.5f, 30, 18, 21, Hex(0x4a5566));
            c.FillEllipse(w * 0.5f, 78, 36, 24, Hex(0x4a5566));
            return;
        case Look::kLeaderSprite: {
            FigureLook f = LookOf(0);
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 3; ++col)
                    LeaderCell(c, f, static_cast<float>(col * a.cellWidth), static_cast<float>(row * a.cellHeight), row, col);
            return;
        }
        default:
            return;
    }
}

}  // namespace assetgen
