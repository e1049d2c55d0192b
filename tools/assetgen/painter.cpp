/*
 * Routes an asset row to the painter for its look and holds the drawing helpers that the painters
 * share. Paint reads the row's look and hands the canvas to one family painter, which does the
 * drawing. The helpers draw straight onto the canvas they are given and keep no state between
 * calls. Random-looking placement comes from a hash of the caller's seed, so repeating a call with
 * the same arguments gives the same layout.
 */
#include "painter.h"

#include <algorithm>
#include <cmath>

#include "painter_enemies_deep.h"

namespace assetgen {

float Hash01(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Keeps 24 bits, which a float holds exactly, so the result runs from 0 to 1 with both ends
    // possible.
    return (h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void Panel(Canvas& c, float x0, float y0, float x1, float y1, float radius, float alpha, const Color& border) {
    c.FillRoundRect(x0, y0, x1, y1, radius, WithAlpha(palette::kAbyss, alpha * 0.6f));
    // The floor of 1 keeps the gradient below from dividing by zero on a flat panel.
    float h = std::max(1.0f, y1 - y0);
    c.ShadeBox(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(std::ceil(x1)),
               static_cast<int>(std::ceil(y1)),
               [&](float px, float py) {
                   // Nearest point of the box shrunk by the radius; the distance to it gives the
                   // rounded corner. std::clamp needs its low bound not above its high one, so
                   // each side must be at least twice the radius.
                   float cx = std::clamp(px, x0 + radius, x1 - radius);
                   float cy = std::clamp(py, y0 + radius, y1 - radius);
                   float d = std::hypot(px - cx, py - cy) - radius;
                   bool inside = px >= x0 && px <= x1 && py >= y0 && py <= y1;
                   // A soft edge one pixel wide: full cover half a pixel inside the curve, half on
                   // it, none half a pixel outside.
                   return inside ? std::clamp(0.5f - d, 0.0f, 1.0f) : 0.0f;
               },
               [&](float, float py) {
                   return WithAlpha(Mix(palette::kTeal, palette::kNavy, (py - y0) / h), alpha);
               });
    c.StrokeRoundRect(x0 + 0.5f, y0 + 0.5f, x1 - 0.5f, y1 - 0.5f, radius, 1.6f, border);
    if (y1 - y0 > 10) {
        c.Line(x0 + radius + 2, y0 + 3, x1 - radius - 2, y0 + 3, 1.0f, WithAlpha(palette::kFoam, 0.35f));
    }
}

void Label(Canvas& c, const std::string& text, float x, float baseline, float size, const Color& colour, Align align,
           float outline, bool serif) {
    TextStyle s;
    s.size = size;
    s.colour = colour;
    s.align = align;
    s.outline = outline;
    s.outlineColour = WithAlpha(palette::kAbyss, 0.9f);
    s.serif = serif;
    DrawText(c, text, x, baseline, s);
}

void Bubbles(Canvas& c, uint32_t seed, int count, float x0, float y0, float x1, float y1, const Color& colour,
             float maxRadius) {
    for (int i = 0; i < count; ++i) {
        // Three hash inputs per bubble keep x, y and radius unrelated, and raising the count
        // leaves the earlier bubbles where they were.
        float x = x0 + (x1 - x0) * Hash01(seed, i * 3);
        float y = y0 + (y1 - y0) * Hash01(seed, i * 3 + 1);
        float r = 1.0f + (maxRadius - 1.0f) * Hash01(seed, i * 3 + 2);
        c.Ring(x, y, r, std::max(0.8f, r * 0.25f), colour);
        c.FillCircle(x - r * 0.35f, y - r * 0.35f, std::max(0.6f, r * 0.25f), WithAlpha(palette::kBone, colour.a));
    }
}

void Paint(const ImageAsset& asset, Canvas& canvas) {
    switch (asset.look) {
        case Look::kFaceLarge:
        case Look::kFaceSmall:
        case Look::kStand:
        case Look::kEmptyFace:
        case Look::kLeaderSprite:
            PaintFigure(asset, canvas);
            return;
        case Look::kMapTiles:
        case Look::kMiniTiles:
        case Look::kMiniParty:
        case Look::kMiniEvent:
        case Look::kDungeonFrame:
        case Look::kFloorGround:
        case Look::kPanorama:
        case Look::kEventSymbol:
        case Look::kTreasureBox:
        case Look::kTownBase:
        case Look::kTownPlace:
        case Look::kTitleBack:
        case Look::kTitleColour:
        case Look::kRelief:
        case Look::kGameOver:
        case Look::kMenuBackground:
        case Look::kWallPaper:
        case Look::kBattleFrame:
        case Look::kTitleCard:
        case Look::kSealPicture:
        case Look::kEventPicture:
            PaintWorld(asset, canvas);
            return;
        case Look::kCreature:
            PaintCreature(asset, canvas);
            return;
        case Look::kEnemy:
            PaintEnemy(asset, canvas);
            return;
        case Look::kDeepEnemy:
            PaintDeepEnemy(asset.variant, canvas, EnemyHeadroom(asset.path));
            return;
        case Look::kSkillArt:
            PaintSkillArt(asset, canvas);
            return;
        case Look::kEnemySkillArt:
            PaintEnemySkillArt(asset, canvas);
            return;
        // A look without a case above lands here, so a new one is drawn as interface until it gets
        // its own case.
        default:
            PaintInterface(asset, canvas);
            return;
    }
}

}  // namespace assetgen
