/*
 * Turns UTF-8 strings into premultiplied pictures and blits them. Fontconfig names the font files,
 * EnsureFonts opens them on first use, GetGlyph renders and keeps coverage masks, and Compose
 * joins these into a line that CachedLine keeps for Draw and InkBox. A changed face or size drops
 * the faces and both caches, a changed type only the caches, and the next use builds them again.
 * Nothing here locks, so calls on one renderer must not overlap.
 */
#include "platform/text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>

#include "platform/platform.h"
#include FT_FREETYPE_H

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Debian's Japanese gothic fonts, in case fontconfig knows none of them.
const char* const kKnownJapaneseFonts[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};

// Returns the file of fontconfig's best match, or an empty string. Fontconfig offers a substitute
// when it lacks the family asked for, so the match is checked against the required name and
// characters. The pattern is altered here but stays the caller's to destroy.
std::string FontFileFor(FcPattern* pattern, const char* requiredFamily, const FcChar32* requiredChars) {
    std::string result;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pattern, &res);
    if (!match) return result;
    bool ok = true;
    if (requiredFamily) {
        ok = false;
        FcChar8* family = nullptr;
        // A font can carry several family names; one that matches, ignoring case, is enough.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i)
            if (strcasecmp(reinterpret_cast<const char*>(family), requiredFamily) == 0) ok = true;
    }
    if (ok && requiredChars) {
        FcCharSet* chars = nullptr;
        if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) != FcResultMatch) ok = false;
        for (const FcChar32* c = requiredChars; ok && *c; ++c)
            if (!FcCharSetHasChar(chars, *c)) ok = false;
    }
    FcChar8* file = nullptr;
    if (ok && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        result = reinterpret_cast<const char*>(file);
    // The file name belongs to the match, so it is copied into result before this.
    FcPatternDestroy(match);
    return result;
}

std::string FindFamily(const std::string& family) {
    // An empty name finds nothing, which leaves EnsureFonts with the Japanese font.
    if (family.empty() || !FcInit()) return {};
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    std::string file = FontFileFor(p, family.c_str(), nullptr);
    FcPatternDestroy(p);
    return file;
}

std::string FindJapaneseFont() {
    // A candidate must have each of these code points; the zero ends the list.
    static const FcChar32 kNeeded[] = {0x3042, 0x30A2, 0x65E5, 0xFF05, 0xFF24, 0};
    if (FcInit()) {
        // Tried in order of preference; the empty name asks by language alone. No family is
        // demanded of the match, so a substitute with the needed characters will do.
        for (const char* family : {"IPAGothic", "IPAPGothic", "Noto Sans CJK JP", ""}) {
            FcPattern* p = FcPatternCreate();
            if (*family) FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
            FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
            std::string file = FontFileFor(p, nullptr, kNeeded);
            FcPatternDestroy(p);
            if (!file.empty()) return file;
        }
    }
    // Reached when fontconfig fails to start or offers no fitting font. Here only readability is
    // tested, not the characters.
    for (const char* path : kKnownJapaneseFonts)
        if (access(path, R_OK) == 0) return path;
    return {};
}

// Divides by 255 with rounding and without a division, for products of two bytes: 200 * 100 gives
// 78.
uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Decodes UTF-8; malformed bytes are skipped.
std::vector<uint32_t> Codepoints(const char* s) {
    std::vector<uint32_t> out;
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    while (*p) {
        uint32_t c = *p;
        // The lead byte tells how many continuation bytes follow: 0xE3 has two. A stray
        // continuation byte gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            ++p;
            continue;
        }
        // Removes the length bits, so that E3 81 82 builds up as 3, 0xC1, 0x3042.
        c &= extra == 0 ? 0x7F : extra == 1 ? 0x1F : extra == 2 ? 0x0F : 0x07;
        int i = 1;
        for (; i <= extra; ++i) {
            // The closing zero is no continuation byte either, so a sequence cut short by the end
            // of the string is not read past it.
            if ((p[i] & 0xC0) != 0x80) break;
            c = (c << 6) | (p[i] & 0x3F);
        }
        if (i <= extra) {
            // Only the lead byte is skipped, so the byte that broke the sequence is read afresh:
            // E3 41 still yields 0x41.
            ++p;
            continue;
        }
        p += extra + 1;
        // Control codes such as newline and tab are dropped and take up no room.
        if (c >= 0x20 && c != 0x7F) out.push_back(c);
    }
    return out;
}

}  // namespace

TextRenderer::~TextRenderer() {
    Reset();
}

void TextRenderer::DropFaces() {
    // Both pointers may name one face, which must be released once only.
    if (primary_ && primary_ != fallback_) FT_Done_Face(static_cast<FT_Face>(primary_));
    if (fallback_) FT_Done_Face(static_cast<FT_Face>(fallback_));
    primary_ = fallback_ = nullptr;
    glyphs_.clear();
    lines_.clear();
    loaded_ = false;
}

void TextRenderer::Reset() {
    // FT_Done_FreeType frees faces that are still open, so they have to be released before it.
    DropFaces();
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
    library_ = nullptr;
}

void TextRenderer::SetFace(const std::string& face) {
    if (face == face_) return;
    face_ = face;
    DropFaces();
}

void TextRenderer::SetSize(int size) {
    // Clamped before the comparison, so asking for 300 twice keeps the caches the second time.
    size = std::clamp(size, 1, 256);
    if (size == size_) return;
    size_ = size;
    DropFaces();
}

void TextRenderer::SetType(int type) {
    if (type == type_) return;
    type_ = type;
    // The type affects only how glyphs and lines are rendered, so the faces stay open.
    glyphs_.clear();
    lines_.clear();
}

void TextRenderer::SetThickness(int thickness) {
    thickness_ = thickness;
}

bool TextRenderer::Prepare() {
    if (!EnsureFonts()) return false;
    // Worth calling after the setters, as a changed face, size or type discards these glyphs.
    for (uint32_t c = 0x20; c < 0x7F; ++c) GetGlyph(c);
    return true;
}

std::string TextRenderer::FontFile() {
    EnsureFonts();
    return primaryFile_;
}

bool TextRenderer::EnsureFonts() {
    if (loaded_) return primary_ != nullptr;
    // Set before the attempt, so a failure is remembered and not retried on every draw until
    // DropFaces clears it.
    loaded_ = true;
    if (!library_) {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) return false;
        library_ = lib;
    }
    auto lib = static_cast<FT_Library>(library_);
    primaryFile_ = FindFamily(face_);
    fallbackFile_ = FindJapaneseFont();
    FT_Face face = nullptr;
    if (!fallbackFile_.empty() && FT_New_Face(lib, fallbackFile_.c_str(), 0, &face) == 0) fallback_ = face;
    // A file already open as the fallback is not opened twice; the block below shares that face
    // instead.
    if (!primaryFile_.empty() && primaryFile_ != fallbackFile_ &&
        FT_New_Face(lib, primaryFile_.c_str(), 0, &face) == 0)
        primary_ = face;
    if (!primary_) {
        primary_ = fallback_;
        primaryFile_ = fallbackFile_;
    }
    if (!primary_) return false;
    for (void* f : {primary_, fallback_})
        if (f) FT_Set_Pixel_Sizes(static_cast<FT_Face>(f), 0, static_cast<FT_UInt>(size_));
    auto pf = static_cast<FT_Face>(primary_);
    // FreeType measures in 64ths of a pixel; this rounds up, so 912 (14.25 pixels) gives 15.
    // Fallback glyphs sit on the same baseline.
    ascent_ = static_cast<int>((pf->size->metrics.ascender + 63) >> 6);
    return true;
}

// Needs a successful EnsureFonts first. The reference stays good while other glyphs are added,
// since map nodes do not move, but not once the cache is cleared.
const TextRenderer::Glyph& TextRenderer::GetGlyph(uint32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    Glyph& g = glyphs_[codepoint];
    auto face = static_cast<FT_Face>(primary_);
    // The fallback is used only if it has the character; when both lack it, the primary draws its
    // missing-glyph shape.
    if (FT_Get_Char_Index(face, codepoint) == 0 && fallback_ &&
        FT_Get_Char_Index(static_cast<FT_Face>(fallback_), codepoint) != 0)
        face = static_cast<FT_Face>(fallback_);
    bool smooth = (type_ & 2) != 0;
    FT_Int32 flags = FT_LOAD_RENDER | (smooth ? FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL
                                              : FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME);
    if (FT_Load_Char(face, codepoint, flags) != 0) {
        // The empty glyph stays cached, so the load is not tried again; it leaves a gap of half
        // the size, 8 pixels at 16.
        g.advance = size_ / 2;
        return g;
    }
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    // Rounds to the nearest pixel: 544 64ths (8.5) become 9.
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.mask.assign(static_cast<size_t>(g.width) * g.height, 0);
    for (int y = 0; y < g.height; ++y) {
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < g.width; ++x) {
            // Monochrome rows pack eight pixels to a byte, leftmost in the highest bit: x = 10 is
            // byte 1, shifted by 5. Both kinds end up as coverage from 0 to 255.
            uint8_t v =
                bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255 : row[x];
            g.mask[static_cast<size_t>(y) * g.width + x] = v;
        }
    }
    return g;
}

const TextRenderer::Line* TextRenderer::CachedLine(const char* utf8, uint32_t colour) {
    if (!utf8 || !*utf8 || !EnsureFonts()) return nullptr;
    // The colour's bytes come first and have a fixed length, so they cannot run into the text.
    std::string key(reinterpret_cast<const char*>(&colour), sizeof(colour));
    key += utf8;
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        // Keeps changing text from growing the cache without end. This also ends earlier Line
        // pointers, so callers use theirs at once.
        if (lines_.size() >= 512) lines_.clear();
        it = lines_.emplace(std::move(key), Line{}).first;
        Compose(utf8, colour, it->second);
    }
    // A line without ink is cached too, with width 0, and reported as null.
    return it->second.width > 0 ? &it->second : nullptr;
}

void TextRenderer::Draw(const render::Surface& dst, int x, int y, const char* utf8, uint32_t colour,
                        const render::DrawState& state) {
    const Line* line = CachedLine(utf8, colour);
    if (!line) return;
    render::Texture tex{line->pixels.data(), line->width, line->height, line->width};
    // The offsets lead from the text's corner to the ink's and may be negative, as with an edge
    // left of the first glyph.
    render::Blit(dst, tex, x + line->dx, y + line->dy, false, true, state);
}

bool TextRenderer::InkBox(const char* utf8, int& x0, int& y0, int& x1, int& y1) {
    const Line* line = CachedLine(utf8, 0xFFFFFF);  // the ink is the same in every colour
    if (!line) return false;
    x0 = line->dx;
    y0 = line->dy;
    // The right and bottom bounds are exclusive: dx -1 and width 10 give 9.
    x1 = line->dx + line->width;
    y1 = line->dy + line->height;
    return true;
}

// Works in two passes: the first places the glyphs and measures their ink, the second paints them
// into a picture of just that size. A line without ink is left as it came.
void TextRenderer::Compose(const char* utf8, uint32_t colour, Line& line) {
    std::vector<uint32_t> cps = Codepoints(utf8);
    if (cps.empty()) return;
    // Lay the line out and find its ink box, relative to the text's top-left corner.
    int pen = 0, left = 1 << 30, right = -(1 << 30), top = 1 << 30, bottom = -(1 << 30);
    std::vector<int> positions;
    positions.reserve(cps.size());
    for (uint32_t cp : cps) {
        const Glyph& g = GetGlyph(cp);
        positions.push_back(pen);
        if (g.width > 0 && g.height > 0) {
            left = std::min(left, pen + g.left);
            right = std::max(right, pen + g.left + g.width);
            // A glyph's top counts upward from the baseline, rows count downward: ascent 15 and
            // top 12 start at row 3.
            top = std::min(top, ascent_ - g.top);
            bottom = std::max(bottom, ascent_ - g.top + g.height);
        }
        pen += g.advance;
        if (pen > 8 * kScreenWidth) break;  // nothing further can reach the screen
    }
    // With blank glyphs only, the bounds still hold their starting extremes.
    if (left >= right || top >= bottom) return;
    // The edge needs a pixel on each side: 10 x 12 ink makes a 12 x 14 picture.
    const int edge = (type_ & 1) ? 1 : 0;
    const int w = right - left + 2 * edge, h = bottom - top + 2 * edge;
    std::vector<uint8_t> cover(static_cast<size_t>(w) * h, 0);
    // Runs over positions, not cps, because the layout may have stopped early.
    for (size_t i = 0; i < positions.size(); ++i) {
        const Glyph& g = GetGlyph(cps[i]);
        int ox = positions[i] + g.left - left + edge, oy = ascent_ - g.top - top + edge;
        for (int gy = 0; gy < g.height; ++gy) {
            uint8_t* row = cover.data() + static_cast<size_t>(oy + gy) * w + ox;
            const uint8_t* src = g.mask.data() + static_cast<size_t>(gy) * g.width;
            // Taking the larger value keeps overlapping glyphs from erasing each other.
            for (int gx = 0; gx < g.width; ++gx) row[gx] = std::max(row[gx], src[gx]);
        }
    }
    std::vector<uint32_t>& picture = line.pixels;
    picture.assign(static_cast<size_t>(w) * h, 0);
    uint32_t r = (colour >> 16) & 255, gc = (colour >> 8) & 255, b = colour & 255;
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            uint32_t t = cover[static_cast<size_t>(py) * w + px];
            uint32_t e = 0;
            if (edge) {
                // The edge's coverage is the strongest in the 3 x 3 block around the pixel, cut
                // off at the picture's border.
                for (int ny = std::max(py - 1, 0); ny <= std::min(py + 1, h - 1); ++ny)
                    for (int nx = std::max(px - 1, 0); nx <= std::min(px + 1, w - 1); ++nx)
                        e = std::max<uint32_t>(e, cover[static_cast<size_t>(ny) * w + nx]);
            }
            // The glyph over its black edge.
            uint32_t a = t + Div255(e * (255 - t));
            // Black adds no colour, so the channels are scaled by the glyph's coverage alone: with
            // t 128 and e 255, alpha is 255 and a full red 128.
            picture[static_cast<size_t>(py) * w + px] =
                (a << 24) | (Div255(r * t) << 16) | (Div255(gc * t) << 8) | Div255(b * t);
        }
    }
    // Moving the origin out by the edge keeps the glyphs where they would be without one.
    line.dx = left - edge;
    line.dy = top - edge;
    line.width = w;
    line.height = h;
}

}  // namespace platform
