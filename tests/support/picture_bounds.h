#pragma once
// Test readers of a screen or a picture check the area they are asked for against the picture first:
// an area off it fails the test, naming the area, instead of reading past the buffer.
#include <cstddef>
#include <cstdint>
#include <vector>

struct ScreenRect {
    int x0, y0, x1, y1;  // x0 <= x < x1, y0 <= y < y1
};

// Whether `area` lies on a `width` x `height` picture (an empty area at its edge does); otherwise a
// failure that names the area and the picture's size.
bool AreaOnPicture(const ScreenRect& area, int width, int height);
// Whether (x, y) is a pixel of a `width` x `height` picture; otherwise a failure naming the point.
bool PointOnPicture(int x, int y, int width, int height);
// Whether `pixels` holds a whole `width` x `height` picture; otherwise a failure naming both sizes.
bool HoldsPicture(const std::vector<uint32_t>& pixels, int width, int height);
