#pragma once
// Pictures drawn through the renderer's plain and vector row loops onto the same backdrop, for the
// tests that hold the two to the same pixels.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/renderer.h"

inline constexpr int kLoopScreenW = 640, kLoopScreenH = 480;

// Premultiplied texels from a hash, w x h in rows of `pitch` (the slack filled with a marker);
// `clear(x, y, hash)` says which are fully clear.
std::vector<uint32_t> HashTexels(int w, int h, int pitch, const std::function<bool(int, int, uint32_t)>& clear);

// The screen's pixel i before a draw.
uint32_t LoopBackdrop(int i);

struct LoopDraws {
    size_t differ = 0;   // pixels the two loops drew differently
    size_t changed = 0;  // pixels the plain loop's draw changed
};
// Draws the picture through the plain loop, then through the vector loop, each onto the backdrop.
LoopDraws DrawThroughEitherLoop(const render::Texture& tex, const render::Point (&poly)[4],
                                const render::Affine& inverse, bool transparent, const render::DrawState& state);
