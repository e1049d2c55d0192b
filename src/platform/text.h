#pragma once
// The default font: face lookup through fontconfig, glyphs through FreeType, one line of UTF-8 text
// composed into a premultiplied picture (glyphs over their dark edge) and drawn like an image.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/renderer.h"

namespace platform {

class TextRenderer {
  public:
    ~TextRenderer();
    void SetFace(const std::string& face);
    void SetSize(int size);
    void SetType(int type);  // bit 0 edge, bit 1 anti-aliased
    void SetThickness(int thickness);
    void Draw(const render::Surface& dst, int x, int y, const char* utf8, uint32_t colour,
              const render::DrawState& state);
    // The box a line's ink (its edge included) covers relative to the top-left corner Draw is given;
    // false when the line leaves no ink.
    bool InkBox(const char* utf8, int& x0, int& y0, int& x1, int& y1);
    // Finds and opens the faces and renders the glyphs of printable ASCII now; false without a font.
    bool Prepare();
    // Frees the fonts (EndLibrary); settings are kept.
    void Reset();
    // The font file in use, for diagnostics ("" when none was found).
    std::string FontFile();

  private:
    struct Glyph {
        int left = 0, top = 0, width = 0, height = 0, advance = 0;
        std::vector<uint8_t> mask;
    };
    bool EnsureFonts();
    const Glyph& GetGlyph(uint32_t codepoint);
    void DropFaces();

    std::string face_;
    int size_ = 16;
    int type_ = 0;
    int thickness_ = 6;
    bool loaded_ = false;
    void* library_ = nullptr;   // FT_Library
    void* primary_ = nullptr;   // FT_Face
    void* fallback_ = nullptr;  // FT_Face: a Japanese font for what the primary lacks
    std::string primaryFile_, fallbackFile_;
    int ascent_ = 0;
    std::map<uint32_t, Glyph> glyphs_;
    // Composed lines by colour and text: most lines are drawn again every frame unchanged.
    struct Line {
        int dx = 0, dy = 0, width = 0, height = 0;
        std::vector<uint32_t> pixels;
    };
    std::unordered_map<std::string, Line> lines_;
    void Compose(const char* utf8, uint32_t colour, Line& line);
    const Line* CachedLine(const char* utf8, uint32_t colour);
};

}  // namespace platform
