/*
 * Measures and draws UTF-8 text on a canvas with FreeType, using font files that fontconfig finds.
 * Both public functions follow one path: take the lock, fetch the cached face for the style, set
 * its pixel size, decode the string to code points, then add up advances or blend glyphs. The size
 * must be set on each call, because styles that differ only in size share one face. When no face
 * can be opened, the width is 0 and nothing is drawn.
 */
#include "text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>
#include <mutex>
#include <vector>

namespace assetgen {
namespace {

// Fontconfig answers with the closest font it has, so a machine without the named family can still
// yield a file, in another typeface. An empty string means that no file was found.
std::string FindFontFile(const char* pattern) {
    std::string file;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    // Both substitutions have to run before the match: they fill in the configured aliases and
    // defaults that the matcher compares.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match) {
        FcChar8* name = nullptr;
        // The name points into the match's own memory, so it is copied before the match is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch) file = reinterpret_cast<char*>(name);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}

// FreeType faces are not thread-safe: one lock guards every use.
std::mutex& FontLock() {
    static std::mutex lock;
    return lock;
}

// Call this with FontLock held, since the library and the map are shared. The key packs two flags,
// so bold serif is 1 | 2 = 3 and there are at most four faces, kept for the life of the program.
FT_Face Face(const TextStyle& style) {
    static FT_Library library = nullptr;
    static std::map<int, FT_Face> faces;
    int key = (style.bold ? 1 : 0) | (style.serif ? 2 : 0);
    auto it = faces.find(key);
    if (it != faces.end()) return it->second;
    if (!library && FT_Init_FreeType(&library) != 0) return nullptr;
    std::string pattern = style.serif ? "DejaVu Serif" : "DejaVu Sans";
    if (style.bold) pattern += ":bold";
    std::string file = FindFontFile(pattern.c_str());
    FT_Face face = nullptr;
    if (file.empty() || FT_New_Face(library, file.c_str(), 0, &face) != 0) face = nullptr;
    // A failure is stored as null too, so a missing font is looked up once and not again for every
    // string.
    faces[key] = face;
    return face;
}

// Expects valid UTF-8. The lead byte tells how many bytes follow, and each of those adds six bits:
// C3 A9 gives (3 << 6) | 0x29 = 233, which is é. The bound on i + k keeps a sequence cut short at
// the end from reading past the string.
std::vector<char32_t> Decode(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

float Advance(FT_Face face, const std::vector<char32_t>& text) {
    float w = 0;
    for (char32_t cp : text) {
        // Advances come in 64ths of a pixel, so 640 means 10 pixels. A glyph that fails to load
        // adds nothing here and does not move the pen in Render, which keeps measured and drawn
        // widths in step.
        if (FT_Load_Char(face, cp, FT_LOAD_DEFAULT) == 0) w += face->glyph->advance.x / 64.0f;
    }
    return w;
}

// Here y is the baseline, not the top of the text. The pen keeps its fraction and is rounded
// afresh for each glyph, so rounding errors do not build up along the line.
void Render(Canvas& canvas, FT_Face face, const std::vector<char32_t>& text, float x, float y, const Color& c,
            float dx, float dy) {
    float pen = x;
    for (char32_t cp : text) {
        if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0) continue;
        FT_GlyphSlot g = face->glyph;
        int ox = static_cast<int>(std::lround(pen + dx)) + g->bitmap_left;
        // bitmap_top counts upwards from the baseline while canvas rows run down: baseline 100
        // with a top of 12 starts at row 88.
        int oy = static_cast<int>(std::lround(y + dy)) - g->bitmap_top;
        for (unsigned row = 0; row < g->bitmap.rows; ++row) {
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                // Rows are stepped by pitch, which can be wider than the glyph because of padding.
                // Each byte is coverage from 0 to 255, used as the blend's strength.
                unsigned char v = g->bitmap.buffer[row * g->bitmap.pitch + col];
                if (v) canvas.Blend(ox + static_cast<int>(col), oy + static_cast<int>(row), c, v / 255.0f);
            }
        }
        pen += g->advance.x / 64.0f;
    }
}

}  // namespace

float TextWidth(const std::string& text, const TextStyle& style) {
    std::lock_guard<std::mutex> hold(FontLock());
    FT_Face face = Face(style);
    if (!face) return 0;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(style.size)));
    return Advance(face, Decode(text));
}

// Measures through Advance, not TextWidth, because the lock is already held and a std::mutex
// cannot be taken twice by one thread. With x 200 and a width of 50, centred text starts at 175
// and right-aligned text at 150.
void DrawText(Canvas& canvas, const std::string& text, float x, float y, const TextStyle& style) {
    std::lock_guard<std::mutex> hold(FontLock());
    FT_Face face = Face(style);
    if (!face) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(style.size)));
    std::vector<char32_t> cps = Decode(text);
    float w = Advance(face, cps);
    if (style.align == Align::kCenter) x -= w * 0.5f;
    if (style.align == Align::kRight) x -= w;
    if (style.outline > 0) {
        float o = style.outline;
        // The outline is the whole text stamped 16 times around a circle, 22.5 degrees apart; at
        // outline 2, step 0 shifts it by (2, 0) and step 4 by (0, 2). The fill must come last to
        // cover the middle of these stamps.
        for (int k = 0; k < 16; ++k) {
            float a = k * 3.14159265f / 8.0f;
            Render(canvas, face, cps, x, y, style.outlineColour, std::cos(a) * o, std::sin(a) * o);
        }
    }
    Render(canvas, face, cps, x, y, style.colour, 0, 0);
}

}  // namespace assetgen
