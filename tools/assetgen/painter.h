#pragma once
// Painters: one per Look, chosen by the asset row.
#include "asset_table.h"
#include "canvas.h"
#include "stand_geometry.h"
#include "text.h"

namespace assetgen {

// Paints the asset's whole sheet (all cells) onto a canvas of the row's size.
void Paint(const ImageAsset& asset, Canvas& canvas);

// The house palette: deep water blues, sand gold, coral and bone white.
namespace palette {
inline const Color kAbyss = Hex(0x07101c);
inline const Color kNavy = Hex(0x0d1b2a);
inline const Color kDeep = Hex(0x14304a);
inline const Color kTeal = Hex(0x1b4965);
inline const Color kAqua = Hex(0x5fa8d3);
inline const Color kFoam = Hex(0xcae9ff);
inline const Color kGold = Hex(0xe9c46a);
inline const Color kCoral = Hex(0xe76f51);
inline const Color kBone = Hex(0xf1faee);
inline const Color kMoss = Hex(0x6a994e);
inline const Color kViolet = Hex(0x9d7fd6);
}  // namespace palette

// Shared pieces of the house style.
void Panel(Canvas& c, float x0, float y0, float x1, float y1, float radius, float alpha = 0.88f,
           const Color& border = palette::kGold);
void Label(Canvas& c, const std::string& text, float x, float baseline, float size, const Color& colour,
           Align align = Align::kLeft, float outline = 1.5f, bool serif = false);
void Bubbles(Canvas& c, uint32_t seed, int count, float x0, float y0, float x1, float y1, const Color& colour,
             float maxRadius);
float Hash01(uint32_t a, uint32_t b = 0);  // a fixed pseudo-random value in 0..1

// Painters by family (painter_*.cpp).
void PaintInterface(const ImageAsset& asset, Canvas& canvas);
void PaintFigure(const ImageAsset& asset, Canvas& canvas);
void PaintWorld(const ImageAsset& asset, Canvas& canvas);
void PaintCreature(const ImageAsset& asset, Canvas& canvas);
void PaintEnemy(const ImageAsset& asset, Canvas& canvas);  // painter_enemies.cpp
void PaintSkillArt(const ImageAsset& asset, Canvas& canvas);  // painter_skills.cpp
void PaintEnemySkillArt(const ImageAsset& asset, Canvas& canvas);  // painter_enemy_skills.cpp

// A member's look (used by the portraits and by the dungeon's leader sprite).
struct FigureLook {
    Color skin, hair, outfit, trim, eyes;
    int hairStyle;   // 0 short, 1 long, 2 spiky, 3 bun, 4 hood, 5 helmet, 6 cropped, 7 braid
    int outfit_kind; // 0 armour, 1 robe, 2 coat, 3 light vest
    int weapon;      // 0 none, 1 sword, 2 staff, 3 spear, 4 bow, 5 knives, 6 shield, 7 axe, 8 book
    float build;     // shoulder width factor
    std::string name;
};
FigureLook LookOf(int variant);

}  // namespace assetgen
