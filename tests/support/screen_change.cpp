/*
 * Compares two pictures pixel by pixel and reports where the second is brighter. One shared walk
 * checks the sizes and the area, then hands each brightened pixel to a callback. The two public
 * functions differ in what that callback gathers: a count with a mean position, or a bounding
 * rectangle.
 */
#include "support/screen_change.h"

#include <algorithm>

#include "platform/platform.h"

namespace {

// Ranges from 0 to 765 (three channels of 255); the top byte is ignored.
int Brightness(uint32_t p) {
    return static_cast<int>((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF));
}

// Calls `lit(x, y)` for each pixel of `area` whose brightness rose by more than `by`; nothing (and a
// failure) for an area off the screen or pictures of another size.
template <class Lit>
void EachBrightened(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after, ScreenRect area,
                    int by, Lit lit) {
    if (!HoldsPicture(before, kScreenWidth, kScreenHeight) ||
        !HoldsPicture(after, kScreenWidth, kScreenHeight) ||
        !AreaOnPicture(area, kScreenWidth, kScreenHeight))
        return;
    for (int y = area.y0; y < area.y1; ++y) {
        for (int x = area.x0; x < area.x1; ++x) {
            const size_t at = static_cast<size_t>(y) * kScreenWidth + x;
            if (Brightness(after[at]) - Brightness(before[at]) > by) lit(x, y);
        }
    }
}

}  // namespace

Brightened BrightenedArea(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after,
                          ScreenRect area, int by) {
    Brightened out;
    int64_t sx = 0;
    int64_t sy = 0;
    EachBrightened(before, after, area, by, [&](int x, int y) {
        ++out.count;
        sx += x;
        sy += y;
    });
    if (out.count > 0) {
        // Integer division drops the fraction: pixels at x = 10 and 13 give 23 / 2 = 11.
        out.x = static_cast<int>(sx / out.count);
        out.y = static_cast<int>(sy / out.count);
    }
    return out;
}

ScreenRect BrightenedBounds(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after,
                            ScreenRect area, int by) {
    // Starts inside out so that the first hit sets all four edges: in an area from x = 10 to 20, a
    // lone pixel at 14 gives min(20, 14) = 14 and max(10, 15) = 15, the right edge being
    // exclusive.
    ScreenRect out{area.x1, area.y1, area.x0, area.y0};
    EachBrightened(before, after, area, by, [&](int x, int y) {
        out = {std::min(out.x0, x), std::min(out.y0, y), std::max(out.x1, x + 1), std::max(out.y1, y + 1)};
    });
    return out.x0 < out.x1 ? out : ScreenRect{area.x0, area.y0, area.x0, area.y0};
}
