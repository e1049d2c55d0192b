#include "support/screen_change.h"

#include "platform/platform.h"

namespace {

int Brightness(uint32_t p) {
    return static_cast<int>((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF));
}

}  // namespace

Brightened BrightenedArea(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after,
                          ScreenRect area, int by) {
    Brightened out;
    if (!HoldsPicture(before, kScreenWidth, kScreenHeight) ||
        !HoldsPicture(after, kScreenWidth, kScreenHeight) ||
        !AreaOnPicture(area, kScreenWidth, kScreenHeight))
        return out;
    int64_t sx = 0;
    int64_t sy = 0;
    for (int y = area.y0; y < area.y1; ++y) {
        for (int x = area.x0; x < area.x1; ++x) {
            const size_t at = static_cast<size_t>(y) * kScreenWidth + x;
            if (Brightness(after[at]) - Brightness(before[at]) <= by) continue;
            ++out.count;
            sx += x;
            sy += y;
        }
    }
    if (out.count > 0) {
        out.x = static_cast<int>(sx / out.count);
        out.y = static_cast<int>(sy / out.count);
    }
    return out;
}
