/*
 * Measures how far drawn text reaches to the right and checks it against the box it stands in.
 * DrawnLines gathers distinct lines from the call record over many frames, then draws each one
 * again by itself to measure it. The limit comes from the line's position and the width of the
 * loaded box picture, so those pictures must be loaded before the check.
 */
#include "support/text_fit.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "app/shell/game.h"
#include "app/system.h"
#include "platform/platform.h"

int GraphWidth(int graph) {
    int w = 0, h = 0;
    QueryGraphSize(graph, &w, &h);
    return w;
}

int InkRight(const std::string& text) {
    constexpr int kRows = 40;  // the band the line is drawn and read in
    // Only the band is filled, with a plain box: a stretched picture over the whole screen cost
    // thirty times the line itself.
    SetBlendMode(0, 0);
    SetDrawTint(255, 255, 255);
    DrawRectangle(0, 0, kScreenWidth, kRows, 0x808080, 1);
    const uint32_t* before = GetScreenPixels();
    // Copied, because the text is drawn next and the pixels have to be compared with the band as
    // it was.
    std::vector<uint32_t> blank(before, before + kScreenWidth * kRows);
    DrawFormattedText(0, 0, 0xFFFFFF, "%s", text.c_str());
    const uint32_t* after = GetScreenPixels();
    int right = 0;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (after[y * kScreenWidth + x] != blank[y * kScreenWidth + x]) right = std::max(right, x + 1);
    return right;
}

int TextRightLimit(const CSystem& sys, int x, int y) {
    const int bubble = GraphWidth(sys.speechBubbleImage), notice = GraphWidth(sys.messageBoxImage);
    const int banner = GraphWidth(sys.lllChoicesImage), answer = GraphWidth(sys.lChoicesImage);
    // The box's left edge plus its width, less a margin: a bubble 300 wide gives 168 + 300 - 12 =
    // 456. Positions matching no box give 0, which ExpectEachFits skips.
    if (y >= 230 && y <= 281 && x == 208) return 168 + bubble - 12;
    if (y >= 230 && y <= 281 && x == 128) return 88 + bubble - 12;
    if (x == 90 && y >= 150 && y <= 201) return 80 + notice - 8;
    if (x == 182 && y == 162) return 160 + banner - 10;
    if (x == 188 && y == 182) return 160 + banner - 10;
    if ((y == 302 || y == 326) && x >= 432) return x - 12 + answer - 10;
    if ((y == 192 || y == 214) && x >= 110) return x - 10 + answer - 10;
    return 0;
}

void BorrowGeneratedPictures() {
    for (const char* folder : {"img", "img2"}) {
        std::error_code ec;
        // Deletes whatever has this name in the working directory; where it is a link from an
        // earlier run, only the link goes, not the pictures behind it.
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directory_symlink(std::filesystem::path(GAME_DATA_DIR) / folder, folder, ec);
    }
}

void DrawnLines::Collect(bool keep) {
    for (const RecordedCall& c : GetRecordedCalls())
        if (keep && c.op == "DrawFormattedText" && c.args.size() >= 2)
            lines_.insert({c.text, static_cast<int>(c.args[0]), static_cast<int>(c.args[1])});
    // Cleared even when keep is false, so the frames passed over do not turn up in the next
    // collection.
    ClearRecordedCalls();
}

int DrawnLines::ExpectEachFits(const CSystem& system) const {
    ApplyLibrarySettings();
    int checked = 0;
    for (const Line& t : lines_) {
        const int limit = TextRightLimit(system, t.x, t.y);
        if (limit == 0) continue;
        ++checked;
        // InkRight draws at x 0, so the line's own x is added: ink 200 wide at x 208 ends at 408.
        EXPECT_LE(t.x + InkRight(t.text), limit) << "\"" << t.text << "\" at (" << t.x << ", " << t.y << ")";
    }
    return checked;
}
