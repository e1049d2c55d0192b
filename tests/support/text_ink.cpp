/*
 * Measures by drawing: the screen is painted flat grey, the text is drawn over it in white, and
 * the pixels that changed give its extent. Only the top 40 rows are compared.
 */
#include "support/text_ink.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "support/platform_harness.h"

int InkRight(const std::string& text) {
    FillScreen(0x808080);
    const uint32_t* before = GetScreenPixels();
    std::vector<uint32_t> blank(before, before + kScreenWidth * 40);
    DrawFormattedText(0, 0, 0xFFFFFF, "%s", text.c_str());
    const uint32_t* after = GetScreenPixels();
    // One past the last changed column: ink ending in column 9 gives 10.
    int right = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (after[y * kScreenWidth + x] != blank[y * kScreenWidth + x]) right = std::max(right, x + 1);
    return right;
}

int GraphWidth(int graph) {
    int w = 0, h = 0;
    QueryGraphSize(graph, &w, &h);
    return w;
}
