#pragma once
// Text on a canvas through FreeType, with the face found by fontconfig.
#include <string>

#include "canvas.h"

namespace assetgen {

enum class Align { kLeft, kCenter, kRight };

struct TextStyle {
    float size = 16;         // pixel height of the em
    Color colour = {1, 1, 1, 1};
    bool bold = true;
    bool serif = false;
    float outline = 0;       // edge width in pixels, 0 = none
    Color outlineColour = {0, 0, 0, 1};
    Align align = Align::kLeft;
};

// Draws UTF-8 text with its baseline at y; x is the left, centre or right edge by style.align.
void DrawText(Canvas& canvas, const std::string& text, float x, float y, const TextStyle& style);
float TextWidth(const std::string& text, const TextStyle& style);

}  // namespace assetgen
