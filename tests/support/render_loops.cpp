/*
 * Checks the renderer's two row loops against each other. One polygon is drawn twice onto
 * identical backdrops, with the vector setting off and then on, and the two buffers are compared
 * pixel by pixel. The source picture and the backdrop are computed from positions alone, so a
 * difference between the buffers comes from the drawing and not from the inputs.
 */
#include "support/render_loops.h"

#include "support/picture_bounds.h"

std::vector<uint32_t> HashTexels(int w, int h, int pitch, const std::function<bool(int, int, uint32_t)>& clear) {
    // Rows narrower than the picture would run into the next row and the last past the buffer.
    if (!AreaOnPicture({0, 0, w, h}, pitch, h)) return {};
    std::vector<uint32_t> texels(static_cast<size_t>(pitch) * h, 0xDEADBEEFu);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t k = static_cast<uint32_t>(y * 131 + x) * 2654435761u;
            // Setting bit 4 keeps alpha at 16 or more, so a texel is fully clear only where the
            // callback asks for it. Scaling each colour by a / 255 keeps it at or below alpha, as
            // premultiplied texels require: a channel of 255 under alpha 16 becomes 16.
            const uint32_t a = (k >> 24) | 0x10u;
            texels[static_cast<size_t>(y) * pitch + x] = clear(x, y, k) ? 0u
                                                                        : a << 24 | ((k & 0xFF) * a / 255) << 16 |
                                                                              (((k >> 8) & 0xFF) * a / 255) << 8 |
                                                                              ((k >> 16) & 0xFF) * a / 255;
        }
    return texels;
}

uint32_t LoopBackdrop(int i) {
    // The factor is odd, so the low 24 bits differ for each of the 307200 pixels, and a pixel
    // copied from the wrong place shows up in the comparison.
    return 0xFF000000u | static_cast<uint32_t>(i * 40503u);
}

LoopDraws DrawThroughEitherLoop(const render::Texture& tex, const render::Point (&poly)[4],
                                const render::Affine& inverse, bool transparent, const render::DrawState& state) {
    constexpr int kPixels = kLoopScreenW * kLoopScreenH;
    std::vector<uint32_t> a(kPixels + render::kSurfacePadding), b(a.size());
    for (int simd = 0; simd < 2; ++simd) {
        std::vector<uint32_t>& target = simd ? b : a;
        for (int i = 0; i < kPixels; ++i) target[i] = LoopBackdrop(i);
        const bool was = render::SetSimd(simd != 0);
        render::DrawTexturedPolygon({target.data(), kLoopScreenW, kLoopScreenH, kLoopScreenW}, tex, poly, 4, inverse,
                                    transparent, state, false);
        render::SetSimd(was);
    }
    LoopDraws draws;
    for (int i = 0; i < kPixels; ++i) {
        draws.differ += a[i] != b[i];
        // A pixel that was drawn in exactly its backdrop colour is not counted as changed.
        draws.changed += a[i] != LoopBackdrop(i);
    }
    return draws;
}
