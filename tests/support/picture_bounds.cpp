/*
 * Each check returns its verdict and also records a non-fatal failure, so the caller must still
 * test the result before it touches the pixels.
 */
#include "support/picture_bounds.h"

#include <gtest/gtest.h>

bool AreaOnPicture(const ScreenRect& area, int width, int height) {
    // The right and bottom edges are exclusive, so x1 may equal the width: on a 640-wide picture
    // 640 passes here but fails as a point.
    const bool on = 0 <= area.x0 && area.x0 <= area.x1 && area.x1 <= width && 0 <= area.y0 &&
                    area.y0 <= area.y1 && area.y1 <= height;
    if (!on)
        ADD_FAILURE() << "area (" << area.x0 << ", " << area.y0 << ")-(" << area.x1 << ", " << area.y1
                      << ") is not on the " << width << " x " << height << " picture";
    return on;
}

bool PointOnPicture(int x, int y, int width, int height) {
    const bool on = 0 <= x && x < width && 0 <= y && y < height;
    if (!on)
        ADD_FAILURE() << "point (" << x << ", " << y << ") is not on the " << width << " x " << height
                      << " picture";
    return on;
}

bool HoldsPicture(const std::vector<uint32_t>& pixels, int width, int height) {
    // Negative sizes are ruled out before the cast, which would turn them into huge values;
    // multiplying as size_t avoids int overflow.
    const bool whole = width >= 0 && height >= 0 && pixels.size() == static_cast<size_t>(width) * height;
    if (!whole)
        ADD_FAILURE() << pixels.size() << " pixels are not a " << width << " x " << height << " picture";
    return whole;
}
