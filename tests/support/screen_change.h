#pragma once
// What an effect did to the screen, seen by comparing two pictures of it (640 x 480, row by row): where
// it brightened the picture.
#include <cstdint>
#include <vector>

// The pixels of a rectangle whose brightness (the sum of the three channels) rose by more than `by`,
// and their centre.
struct Brightened {
    int count = 0;
    int x = -1;
    int y = -1;
};
struct ScreenRect {
    int x0, y0, x1, y1;  // x0 <= x < x1, y0 <= y < y1
};
Brightened BrightenedArea(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after,
                          ScreenRect area, int by);
