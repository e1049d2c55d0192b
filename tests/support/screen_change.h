#pragma once
// What an effect did to the screen, seen by comparing two pictures of it (640 x 480, row by row): where
// it brightened the picture.
#include <cstdint>
#include <vector>

#include "support/picture_bounds.h"

// The pixels of a rectangle whose brightness (the sum of the three channels) rose by more than `by`,
// and their centre; nothing (and a failure) for an area off the screen or pictures of another size.
struct Brightened {
    int count = 0;
    int x = -1;
    int y = -1;
};
Brightened BrightenedArea(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after,
                          ScreenRect area, int by);
// The smallest rectangle holding those pixels: where a drawn shape's edges lie whatever the picture
// behind it. Empty (x0 == x1) when none brightened, and (with a failure) for an area off the screen.
ScreenRect BrightenedBounds(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after,
                            ScreenRect area, int by);
