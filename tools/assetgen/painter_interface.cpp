// Windows, boxes, glyph sheets and effect sprites.
#include <algorithm>
#include <cmath>

#include "painter.h"

namespace assetgen {
namespace {

using namespace palette;

// Pixel glyphs for the numbers on the member cards: the cards set digits 6 and 8 px apart in their
// 10 px cells, so each glyph is kNumberGlyphInk px of light ink in a dark 1 px edge; neighbours
// then never run into each other. The card's glyphs sit kCardGlyphLeft px into the cell, the small
// sheet's in the middle of theirs.
constexpr int kGlyphRows = 10;
constexpr int kGlyphSlash = 10, kGlyphK = 11, kGlyphM = 12;
constexpr const char* kDigitRows[13][kGlyphRows] = {
    {" ### ", "#   #", "#   #", "#  ##", "# # #", "# # #", "##  #", "#   #", "#   #", " ### "},
    {"  #  ", " ##  ", "# #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"},
    {" ### ", "#   #", "    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    ", "#####"},
    {" ### ", "#   #", "    #", "    #", "  ## ", "    #", "    #", "    #", "#   #", " ### "},
    {"   # ", "  ## ", "  ## ", " # # ", " # # ", "#  # ", "#####", "   # ", "   # ", "   # "},
    {"#####", "#    ", "#    ", "#### ", "    #", "    #", "    #", "    #", "#   #", " ### "},
    {" ### ", "#   #", "#    ", "#    ", "#### ", "#   #", "#   #", "#   #", "#   #", " ### "},
    {"#####", "    #", "    #", "   # ", "   # ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "},
    {" ### ", "#   #", "#   #", "#   #", " ### ", "#   #", "#   #", "#   #", "#   #", " ### "},
    {" ### ", "#   #", "#   #", "#   #", "#   #", " ####", "    #", "    #", "#   #", " ### "},
    {"    #", "    #", "   # ", "   # ", "  #  ", "  #  ", " #   ", " #   ", "#    ", "#    "},  // slash
    {"#   #", "#   #", "#  # ", "# #  ", "##   ", "##   ", "# #  ", "#  # ", "#   #", "#   #"},  // K
    {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #", "#   #", "#   #", "#   #"},  // M
};

void PixelGlyph(Canvas& c, int glyph, int cellX, int cellWidth, int cellHeight) {
    const int x0 = cellX + (cellWidth == 10 ? kCardGlyphLeft : (cellWidth - kNumberGlyphInk) / 2);
    const int y0 = std::max(1, cellHeight - kGlyphRows - 2);
    auto lit = [&](int gx, int gy) {
        return gx >= 0 && gy >= 0 && gx < kNumberGlyphInk && gy < kGlyphRows &&
               kDigitRows[glyph][gy][gx] == '#';
    };
    for (int gy = -1; gy <= kGlyphRows; ++gy) {
        for (int gx = -1; gx <= kNumberGlyphInk; ++gx) {
            bool edge = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) edge = edge || lit(gx + dx, gy + dy);
            if (lit(gx, gy)) {
                c.Set(x0 + gx, y0 + gy, kBone);
            } else if (edge) {
                c.Set(x0 + gx, y0 + gy, WithAlpha(kAbyss, 0.9f));
            }
        }
    }
}

// Letters 3 x 5 px in a dark 1 px edge, 1 px apart: the card's key where only 7 px of height are
// free.
void TinyLabel(Canvas& c, const char* text, int x, int y, const Color& colour) {
    struct Letter {
        char ch;
        const char* rows[5];
    };
    static constexpr Letter kLetters[] = {
        {'H', {"# #", "# #", "###", "# #", "# #"}},
        {'P', {"## ", "# #", "## ", "#  ", "#  "}},
        {'S', {" ##", "#  ", " # ", "  #", "## "}},
    };
    for (int i = 0; text[i] != 0; ++i) {
        const Letter* letter = nullptr;
        for (const Letter& l : kLetters) letter = l.ch == text[i] ? &l : letter;
        if (letter == nullptr) continue;
        const int x0 = x + 1 + 4 * i, y0 = y + 1;
        auto lit = [&](int gx, int gy) {
            return gx >= 0 && gy >= 0 && gx < 3 && gy < 5 && letter->rows[gy][gx] == '#';
        };
        for (int gy = -1; gy <= 5; ++gy)
            for (int gx = -1; gx <= 3; ++gx) {
                bool edge = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) edge = edge || lit(gx + dx, gy + dy);
                if (lit(gx, gy)) {
                    c.Set(x0 + gx, y0 + gy, colour);
                } else if (edge) {
                    c.Set(x0 + gx, y0 + gy, WithAlpha(kAbyss, 0.9f));
                }
            }
    }
}

void SpeechBubble(Canvas& c, float bodyX0, float bodyY0, float bodyX1, float bodyY1, std::vector<Point> tail) {
    Color edge = kFoam;
    c.FillPolygon(tail, WithAlpha(kNavy, 0.95f));
    c.StrokePolygon(tail, 2.0f, edge, false);
    Panel(c, bodyX0, bodyY0, bodyX1, bodyY1, 18, 0.95f, edge);
    // Cover the tail's seam with the body colour so the outline reads as one shape.
    float mx = (tail[0].x + tail[2].x) * 0.5f, my = (tail[0].y + tail[2].y) * 0.5f;
    c.FillCircle(mx, my, 7, WithAlpha(Mix(kTeal, kNavy, 0.4f), 0.95f));
}

void FourPointStar(Canvas& c, float cx, float cy, float r, float inner, const Color& col) {
    std::vector<Point> p;
    for (int k = 0; k < 8; ++k) {
        float ang = k * 3.14159265f / 4 - 3.14159265f / 2;
        float rr = k % 2 == 0 ? r : inner;
        p.push_back({cx + std::cos(ang) * rr, cy + std::sin(ang) * rr});
    }
    c.FillPolygon(p, col);
}

}  // namespace

void PaintInterface(const ImageAsset& a, Canvas& c) {
    const float w = static_cast<float>(a.width()), h = static_cast<float>(a.height());
    switch (a.look) {
        case Look::kDigits:
            for (int i = 0; i < a.across; ++i) PixelGlyph(c, i, a.cellWidth * i, a.cellWidth, a.cellHeight);
            return;
        case Look::kSlash:
            PixelGlyph(c, kGlyphSlash, 0, a.cellWidth, a.cellHeight);
            return;
        case Look::kCardUnits:
            PixelGlyph(c, kGlyphK, 0, a.cellWidth, a.cellHeight);
            PixelGlyph(c, kGlyphM, a.cellWidth, a.cellWidth, a.cellHeight);
            return;
        case Look::kFadeBlock:
            c.GradientRect(0, 0, w, h, kTeal, kAbyss);
            c.StrokeRoundRect(1, 1, w - 1, h - 1, 3, 1.5f, WithAlpha(kAqua, 0.6f));
            c.FillCircle(w * 0.5f, h * 0.5f, 3, WithAlpha(kGold, 0.8f));
            return;
        case Look::kSolidScreen: {
            const Color shades[] = {Hex(0x000000), Hex(0x808080), Hex(0xffffff)};
            c.Clear(shades[a.variant % 3]);
            return;
        }
        case Look::kCardSelect:
            c.StrokeRoundRect(2, 2, w - 2, h - 2, 8, 4, WithAlpha(kGold, 0.9f));
            c.StrokeRoundRect(5, 5, w - 5, h - 5, 6, 2, WithAlpha(kFoam, 0.6f));
            for (Point p : {Point{6, 6}, Point{w - 6, 6}, Point{6, h - 6}, Point{w - 6, h - 6}}) {
                FourPointStar(c, p.x, p.y, 8, 2.5f, kBone);
            }
            return;
        case Look::kChoiceBox: {
            // Opaque, so that a box hides whole what it is laid over; light enough that the
            // additive second draw of a highlight (as faint as 120 in some lists) shows.
            // Every row is covered, so boxes stacked at their own height leave no seam.
            c.FillRoundRect(0, 0, w, h, 3, kAbyss);
            c.ShadeBox(0, 0, a.width(), a.height(),
                       [&](float px, float py) { return (py > 2 && py < h - 2 && px > 1 && px < w - 1) ? 1.0f : 0.0f; },
                       [&](float px, float py) {
                           Color base = Mix(Hex(0x2f7fae), kTeal, py / h);
                           return Mix(base, kDeep, px / w * 0.35f);
                       });
            c.Line(2, 2.5f, w - 2, 2.5f, 1.2f, WithAlpha(kGold, 0.9f));
            c.Line(2, h - 2.5f, w - 2, h - 2.5f, 1.2f, WithAlpha(kGold, 0.6f));
            c.FillPolygon({{w - 10, h * 0.5f - 4}, {w - 4, h * 0.5f}, {w - 10, h * 0.5f + 4}}, WithAlpha(kGold, 0.5f));
            return;
        }
        case Look::kMessageBox:
            // No rule inside: a notice's lines stand 17 px apart from y 10, a skill's name and
            // description 12 and 40 px down, so any rule would run under or through a line. The
            // border hugs the left edge: a skill's description starts 4 px in, its outline at 3.
            Panel(c, 0, 2, w, h - 2, 12, 0.9f, kGold);
            return;
        case Look::kSpeechBubble:
            // The body's top stays 7 px under the join notice, which stands just above the bubble
            // (its plate ends 3 px into the picture) over the page at rest.
            SpeechBubble(c, 24, 10, w - 2, h - 2, {{30, 26}, {1, 30}, {30, 48}});
            return;
        case Look::kTownBubble:
            if (a.variant == 1) {
                // The tavern keeper's, over the reserve cards' top row (y 108): short, its three
                // lines (y 28 to 76) in the middle.
                SpeechBubble(c, 2, 20, w - 2, h - 2, {{46, 24}, {22, 2}, {78, 24}});
                return;
            }
            SpeechBubble(c, 2, 30, w - 2, h - 2, {{46, 34}, {22, 2}, {78, 34}});
            return;
        case Look::kDataPanel: {
            c.GradientRect(0, 0, w, h, WithAlpha(kNavy, 0.55f), WithAlpha(kAbyss, 0.92f));
            c.Line(0, 2, w, 2, 2, WithAlpha(kGold, 0.9f));
            c.Line(0, 7, w, 7, 1, WithAlpha(kGold, 0.4f));
            Panel(c, 296, 6, 632, 146, 10, 0.75f, WithAlpha(kAqua, 0.8f));
            Label(c, a.variant == 0 ? "LOAD" : "SAVE", w - 24, h - 24, 54, WithAlpha(kFoam, 0.25f), Align::kRight, 0,
                  true);
            Bubbles(c, 77 + a.variant, 28, 300, 150, 630, 260, WithAlpha(kFoam, 0.25f), 5);
            return;
        }
        case Look::kSlotButton: {
            // Opaque, so that nothing drawn before it shows through the texts written on it.
            Panel(c, 2, 2, w - 2, h - 2, 10, 1.0f, kGold);
            const PictureBox& e = kSlotButtonEmblem;
            const float ex = e.x + e.w * 0.5f, ey = e.y + e.h * 0.5f;
            FourPointStar(c, ex, ey, e.h * 0.5f - 1, 2, kGold);
            return;
        }
        case Look::kCardFrame: {
            // A window for the face on top, the number plate below: the TP row (y 72..87) and the
            // HP and SP rows (88..101, 102..117), each in its own colour. The labels stand where no
            // number and no battle gauge reaches (kCardLabels).
            const Color hp = Hex(0x9be564), sp = Hex(0x6cc4f0);
            c.StrokeRoundRect(1, 0.5f, w - 1, 72, 5, 2, kGold);
            // Small corners: the SP row's first glyph reaches down to y 115 at x 1.
            c.FillRoundRect(0, 72, w, h, 4, WithAlpha(kAbyss, 0.86f));
            c.GradientRect(2, 73, w - 2, 88, WithAlpha(kTeal, 0.7f), WithAlpha(kNavy, 0.85f));
            c.GradientRect(2, 88, w - 2, 102, WithAlpha(Mix(kNavy, hp, 0.32f), 0.9f),
                           WithAlpha(Mix(kNavy, hp, 0.18f), 0.9f));
            c.GradientRect(2, 102, w - 2, h - 2, WithAlpha(Mix(kNavy, sp, 0.32f), 0.9f),
                           WithAlpha(Mix(kNavy, sp, 0.16f), 0.9f));
            c.StrokeRoundRect(0.5f, 0.5f, w - 0.5f, h - 0.5f, 4, 1.5f, WithAlpha(kGold, 0.85f));
            TinyLabel(c, "HP", kCardLabels[0].x, kCardLabels[0].y, hp);
            TinyLabel(c, "SP", kCardLabels[1].x, kCardLabels[1].y, sp);
            const PictureBox& tp = kCardLabels[2];
            Label(c, "TP", tp.x + tp.w * 0.5f, static_cast<float>(tp.y + tp.h - 2), 10, kGold, Align::kCenter,
                  1);
            return;
        }
        case Look::kCardShadow:
            c.GradientRect(0, 0, w, 14, Hex(0xffffff), Hex(0x303848));
            c.GradientRect(0, 14, w, h, Hex(0x303848), Hex(0x202030));
            return;
        case Look::kCardPlate: {
            c.GradientRect(0, 6, w, h, WithAlpha(kNavy, 0.92f), WithAlpha(kAbyss, 0.98f));
            c.Line(0, 6, w, 6, 2, kGold);
            c.Line(0, 10, w, 10, 1, WithAlpha(kGold, 0.35f));
            Panel(c, 8, 12, 174, 40, 8, 0.8f, WithAlpha(kAqua, 0.8f));
            // An anchor, the town's mark, under the meter.
            float ax = 90, ay = 84;
            c.Ring(ax, ay - 24, 6, 2.5f, WithAlpha(kGold, 0.6f));
            c.Line(ax, ay - 18, ax, ay + 18, 4, WithAlpha(kGold, 0.6f));
            c.Line(ax - 16, ay - 8, ax + 16, ay - 8, 3, WithAlpha(kGold, 0.6f));
            c.Ring(ax, ay - 4, 22, 3.5f, WithAlpha(kNavy, 1.0f));
            c.ShadeBox(60, 70, 121, 110, [&](float px, float py) {
                float d = std::fabs(std::hypot(px - ax, py - (ay - 4)) - 22) - 1.75f;
                return (py > ay) ? std::clamp(0.5f - d, 0.0f, 1.0f) : 0.0f;
            }, [&](float, float) { return WithAlpha(kGold, 0.6f); });
            for (int i = 0; i < 4; ++i) c.Line(180 + 114 * i, 14, 180 + 114 * i, h - 4, 1, WithAlpha(kAqua, 0.25f));
            return;
        }
        case Look::kMiniCardPlate:
            Panel(c, 1, 1, w - 1, h - 1, 8, 0.9f, kGold);
            c.FillRoundRect(4, 2, 56, 54, 4, WithAlpha(kAbyss, 0.8f));
            c.StrokeRoundRect(4, 2, 56, 54, 4, 1.2f, WithAlpha(kAqua, 0.8f));
            c.Line(58, 33, w - 8, 33, 1, WithAlpha(kGold, 0.4f));
            return;
        case Look::kStatusPanel: {
            // The four stat lines step 7 px right per 18 px row: the top part steps with them, one
            // stair a line, so its edges keep clear of every line's first and last letter up to
            // ten-digit values. The bottom part is wide enough for four-digit elements in its
            // right column (up to x 309).
            const float stair = 7, row = 18, top = 240;
            std::vector<Point> outline;
            for (int i = 0; i < 4; ++i) {
                const float y1 = i == 3 ? 74 : row * (i + 1);
                outline.push_back({top + stair * i, row * i});
                outline.push_back({top + stair * i, y1});
            }
            for (int i = 3; i >= 0; --i) {
                const float y1 = i == 3 ? 74 : row * (i + 1);
                outline.push_back({stair * i, y1});
                outline.push_back({stair * i, row * i});
            }
            c.FillPolygon(outline, WithAlpha(kNavy, 0.88f));
            // The border runs half its width inside the outline: the right side's corners move left
            // and down (its steps face down), the left side's right and up, but for the ends.
            std::vector<Point> inset = outline;
            for (size_t i = 0; i < inset.size(); ++i) {
                const bool right = i < 8;
                inset[i].x += right ? -0.75f : 0.75f;
                inset[i].y += (right ? i != 7 : i == 15) ? 0.75f : -0.75f;
            }
            c.StrokePolygon(inset, 1.5f, kGold);
            for (int r = 1; r < 4; ++r)
                c.Line(stair * r + 4, row * r, top + stair * (r - 1) - 4, row * r, 1, WithAlpha(kAqua, 0.3f));
            // The border keeps to the picture's last rows: the recovery line's percent sign reaches
            // down to row 167.
            c.FillRoundRect(0, 76, w, h, 8, WithAlpha(kNavy, 0.88f));
            c.StrokeRoundRect(0.75f, 76.75f, w - 0.75f, h - 0.75f, 8, 1.5f, kGold);
            c.Line(152, 86, 152, 144, 1, WithAlpha(kGold, 0.4f));
            c.Line(4, 146, w - 6, 146, 1, WithAlpha(kGold, 0.4f));
            struct Tag {
                const char* text;
                float x, y;
                uint32_t colour;
            };
            const Tag tags[] = {
                {"PSN", 50, 88, 0x9be564},    {"PAR", 110, 88, 0xf4d35e},   {"SIL", 56, 108, 0xa0c4ff},
                {"DTH", 116, 108, 0xc77dff},  {"DBF", 120, 128, 0xff8fa3},  {"HEAT", 188, 88, 0xff7b54},
                {"COLD", 264, 88, 0x90e0ef},  {"WIND", 193, 108, 0xb5e48c}, {"NATR", 269, 108, 0x8fc46a},
                {"MYST", 198, 128, 0xc8b6ff}, {"SPRT", 274, 128, 0xfff3b0},
            };
            for (const Tag& t : tags) Label(c, t.text, t.x - 3, t.y + 12, 9, Hex(t.colour), Align::kRight, 1);
            // The camp status screen lays its skill boxes over the left of the last row, up to x 156
            // of the screen: the recovery label follows its value ("15% RECOVERY") instead.
            Label(c, "RECOVERY", 172, 151 + 12, 9, Hex(0xcae9ff), Align::kLeft, 1);
            Label(c, "AILMENTS", 8, 86, 8, WithAlpha(kGold, 0.8f), Align::kLeft, 0);
            Label(c, "ELEMENTS", 160, 86, 8, WithAlpha(kGold, 0.8f), Align::kLeft, 0);
            return;
        }
        case Look::kOrnament: {
            float cx = w * 0.5f, cy = h * 0.5f, r = w * 0.46f;
            Color g = WithAlpha(kGold, a.variant == 0 ? 0.55f : 0.8f);
            c.Ring(cx, cy, r, 2.5f, g);
            c.Ring(cx, cy, r - 10, 1.2f, g);
            int ticks = a.variant == 0 ? 48 : 12;
            for (int i = 0; i < ticks; ++i) {
                float ang = i * 6.2831853f / ticks;
                float len = (i % 4 == 0) ? 10 : 5;
                c.Line(cx + std::cos(ang) * (r - 10), cy + std::sin(ang) * (r - 10), cx + std::cos(ang) * (r - 10 - len),
                       cy + std::sin(ang) * (r - 10 - len), 1.5f, g);
            }
            if (a.variant == 1) {
                FourPointStar(c, cx, cy, r - 22, 14, WithAlpha(kFoam, 0.35f));
            } else {
                c.Ring(cx, cy, r * 0.55f, 1.5f, WithAlpha(kAqua, 0.5f));
            }
            return;
        }
        case Look::kTitleLogo: {
            c.Glow(w * 0.5f, h * 0.45f, w * 0.45f, WithAlpha(kAqua, 0.25f), 1.5f);
            TextStyle s;
            s.size = 52;
            s.serif = true;
            s.align = Align::kCenter;
            s.outline = 3;
            s.outlineColour = kAbyss;
            s.colour = kGold;
            DrawText(c, "THIRTY FATHOMS", w * 0.5f, 66, s);
            c.Line(90, 82, w - 90, 82, 1.5f, WithAlpha(kGold, 0.8f));
            Label(c, "A DESCENT INTO THE WELL", w * 0.5f, 102, 15, kFoam, Align::kCenter, 1.5f, true);
            return;
        }
        case Look::kStudioLogo:
            // Three waves in a ring: the Well seen from above.
            c.Ring(28, h * 0.5f, 20, 3, kAqua);
            for (int k = -1; k <= 1; ++k) {
                float y = h * 0.5f + k * 8.0f;
                for (float x = 14; x < 42; x += 1.0f) c.FillCircle(x, y + std::sin((x - 14) * 0.45f) * 2.5f, 1.3f, kAqua);
            }
            Label(c, "LOWMERE", 58, 30, 22, kBone, Align::kLeft, 0, true);
            Label(c, "salt-town tales", 60, 47, 12, kAqua, Align::kLeft, 0);
            return;
        case Look::kTitleWords: {
            const char* words[] = {"NEW GAME", "LOAD GAME", "QUIT"};
            for (int i = 0; i < 3; ++i) {
                Label(c, words[i], w * 0.5f, a.cellHeight * i + 24, 21, kBone, Align::kCenter, 2, true);
            }
            return;
        }
        case Look::kRing:
            c.Ring(w * 0.5f, h * 0.5f, w * 0.42f, 6, WithAlpha(kAqua, 0.6f));
            c.Ring(w * 0.5f, h * 0.5f, w * 0.42f, 2.5f, kBone);
            return;
        case Look::kSoftSpark:
            c.Glow(w * 0.5f, h * 0.5f, w * 0.5f, kAqua, 2.2f);
            c.Glow(w * 0.5f, h * 0.5f, w * 0.25f, kBone, 1.5f);
            return;
        case Look::kSpark:
            // Drawn large and added twice over the title: a dim glow with a small bright core.
            c.Glow(w * 0.5f, h * 0.5f, w * 0.5f, WithAlpha(Hex(0x2a6f97), 0.5f), 2.2f);
            c.Glow(w * 0.5f, h * 0.5f, w * 0.16f, WithAlpha(kFoam, 0.7f), 1.5f);
            return;
        case Look::kStar:
            c.Glow(w * 0.5f, h * 0.5f, w * 0.5f, WithAlpha(kGold, 0.8f), 2);
            FourPointStar(c, w * 0.5f, h * 0.5f, w * 0.48f, w * 0.12f, kBone);
            return;
        case Look::kBattleBanner:
            c.GradientRect(0, 8, w, h - 8, WithAlpha(kNavy, 0.9f), WithAlpha(kAbyss, 0.9f));
            c.Line(0, 9, w, 9, 2, kGold);
            c.Line(0, h - 9, w, h - 9, 2, kGold);
            c.Glow(w * 0.5f, h * 0.5f, 200, WithAlpha(kGold, 0.25f), 1.5f);
            Label(c, "VICTORY", w * 0.5f, h * 0.5f + 15, 40, kGold, Align::kCenter, 2.5f, true);
            return;
        case Look::kRewardBar:
            c.ShadeBox(0, 0, a.width(), a.height(), [&](float, float py) { return (py > 1 && py < h - 1) ? 1.0f : 0.0f; },
                       [&](float px, float) { return WithAlpha(Mix(kTeal, kNavy, px / w), 0.85f * (1 - px / w * 0.6f)); });
            c.Line(0, 1.5f, w * 0.8f, 1.5f, 1.2f, WithAlpha(kGold, 0.8f));
            c.Line(0, h - 1.5f, w * 0.8f, h - 1.5f, 1.2f, WithAlpha(kGold, 0.5f));
            return;
        case Look::kExpBadge:
            c.FillRoundRect(1, 1, w - 1, h - 1, 10, WithAlpha(kNavy, 0.9f));
            c.StrokeRoundRect(1, 1, w - 1, h - 1, 10, 1.5f, kGold);
            return;
        case Look::kPlaceLabels: {
            const char* names[] = {"Shrine", "Training Yard", "Low Tide Tavern", "Well Gate", "Records House"};
            const uint32_t marks[] = {0xe9c46a, 0xe76f51, 0xf4a261, 0x5fa8d3, 0xcae9ff};
            for (int i = 0; i < 5; ++i) {
                float y0 = static_cast<float>(a.cellHeight * i);
                c.FillRoundRect(1, y0 + 2, w - 1, y0 + a.cellHeight - 2, 6, WithAlpha(kNavy, 0.85f));
                c.StrokeRoundRect(1, y0 + 2, w - 1, y0 + a.cellHeight - 2, 6, 1.2f, WithAlpha(kGold, 0.8f));
                c.FillCircle(16, y0 + 14, 6, Hex(marks[i]));
                Label(c, names[i], 30, y0 + 20, 15, kBone, Align::kLeft, 1.2f);
            }
            return;
        }
        case Look::kArrow: {
            std::vector<Point> p = {{4, 20}, {58, 20}, {58, 6}, {92, 32}, {58, 58}, {58, 44}, {4, 44}};
            c.FillPolygon(p, WithAlpha(kGold, 0.9f));
            c.StrokePolygon(p, 2, kAbyss);
            return;
        }
        case Look::kLevelUpWord: {
            const char* letters[] = {"L", "E", "V", "E", "L", "", "U", "P", "!"};
            for (int i = 0; i < 9; ++i) {
                if (!*letters[i]) continue;
                float cx = a.cellWidth * (i + 0.5f);
                c.Glow(cx, 20, 20, WithAlpha(kGold, 0.35f), 1.5f);
                Label(c, letters[i], cx, 33, 34, kGold, Align::kCenter, 2.5f, true);
            }
            return;
        }
        case Look::kImpact:
        case Look::kSlashArc:
        case Look::kBeam:
        case Look::kOrb: {
            const uint32_t hues[6] = {0xffd166, 0xff7b54, 0x48cae4, 0xc77dff, 0x80ed99, 0x3c096c};
            Color hue = Hex(hues[a.variant % 6]);
            float cx = w * 0.5f, cy = h * 0.5f;
            if (a.look == Look::kSlashArc) {
                c.ShadeBox(0, 0, a.width(), a.height(), [&](float px, float py) {
                    float outer = std::hypot(px - cx, py - cy) / (w * 0.46f);
                    float inner = std::hypot(px - cx + w * 0.16f, py - cy) / (w * 0.44f);
                    return (outer < 1 && inner > 1) ? std::clamp((1 - outer) * 12, 0.0f, 1.0f) : 0.0f;
                }, [&](float px, float) { return Mix(kBone, hue, std::clamp(1.2f - px / w, 0.0f, 1.0f)); });
                return;
            }
            if (a.look == Look::kBeam) {
                c.ShadeBox(0, 0, a.width(), a.height(), [&](float, float py) {
                    float d = std::fabs(py - cy) / (h * 0.5f);
                    return std::clamp(1 - d, 0.0f, 1.0f);
                }, [&](float, float py) { return Mix(kBone, hue, std::clamp(std::fabs(py - cy) / (h * 0.25f), 0.0f, 1.0f)); });
                return;
            }
            if (a.look == Look::kOrb) {
                c.Glow(cx, cy, w * 0.5f, WithAlpha(hue, 0.8f), 1.4f);
                c.FillCircle(cx, cy, w * 0.22f, hue);
                c.Glow(cx - w * 0.06f, cy - h * 0.06f, w * 0.18f, kBone, 1.2f);
                return;
            }
            c.Glow(cx, cy, w * 0.5f, WithAlpha(hue, 0.7f), 1.6f);
            std::vector<Point> burst;
            for (int k = 0; k < 16; ++k) {
                float ang = k * 6.2831853f / 16;
                float r = (k % 2 == 0) ? w * (0.36f + 0.1f * Hash01(a.variant, k)) : w * 0.14f;
                burst.push_back({cx + std::cos(ang) * r, cy + std::sin(ang) * r});
            }
            c.FillPolygon(burst, WithAlpha(hue, 0.9f));
            c.Glow(cx, cy, w * 0.22f, kBone, 1.2f);
            c.Line(cx - w * 0.4f, cy + h * 0.3f, cx + w * 0.4f, cy - h * 0.3f, 5, WithAlpha(kBone, 0.9f));
            return;
        }
        case Look::kShockWave:
            c.ShadeBox(0, 0, a.width(), a.height(), [&](float px, float py) {
                float d = std::hypot(px - w * 0.5f, py - h * 0.5f) / (w * 0.5f);
                if (d > 1) return 0.0f;
                return std::pow(d, 6.0f) * (1 - d) * 8;
            }, [&](float, float) { return kFoam; });
            return;
        case Look::kInPartyMark:
            c.FillRoundRect(1, 1, w - 1, h - 1, 8, WithAlpha(kCoral, 0.95f));
            c.StrokeRoundRect(1, 1, w - 1, h - 1, 8, 1.2f, kBone);
            Label(c, "IN", w * 0.5f, 15, 13, kBone, Align::kCenter, 0);
            return;
        case Look::kTriangleCursor: {
            std::vector<Point> p = {{3, 3}, {w - 2, h * 0.5f}, {3, h - 3}};
            c.FillPolygon(p, kGold);
            c.StrokePolygon(p, 1.5f, kAbyss);
            return;
        }
        default:
            c.Clear(Hex(0xff00ff));  // an unpainted look shows loudly
            return;
    }
}

}  // namespace assetgen
