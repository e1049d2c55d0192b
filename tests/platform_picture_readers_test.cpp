// The tests' readers of a screen or a picture refuse an area off it with a failure that names the
// area, and read nothing of it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/picture_bounds.h"
#include "support/render_loops.h"
#include "support/screen_change.h"

namespace {

// A screen whose every pixel is black, and one whose every pixel is white: each pixel brightened by
// 765, so a reader that kept to an area counts exactly its pixels.
const std::vector<uint32_t> kBlack(640 * 480, 0xFF000000u);
const std::vector<uint32_t> kWhite(640 * 480, 0xFFFFFFFFu);

struct OffArea {
    const char* name;
    ScreenRect area;
    const char* named;  // as the failure names it
};

// One pixel past each edge, an area standing on its head, and the last card's strip of the lord's
// cards (x 527 to 641) on the last row and on the first ten.
constexpr OffArea kOffAreas[] = {
    {"past the right edge", {527, 0, 641, 480}, "area (527, 0)-(641, 480) is not on the 640 x 480 picture"},
    {"past the right edge, top rows", {527, 0, 641, 10}, "area (527, 0)-(641, 10)"},
    {"past the bottom", {0, 470, 10, 481}, "area (0, 470)-(10, 481)"},
    {"left of the screen", {-1, 0, 10, 10}, "area (-1, 0)-(10, 10)"},
    {"above the screen", {0, -1, 10, 10}, "area (0, -1)-(10, 10)"},
    {"upside down", {10, 20, 10, 19}, "area (10, 20)-(10, 19)"},
};

TEST(PictureReaders, ABrightenedAreaOffTheScreenFailsNamingItAndCountsNothing) {
    for (const OffArea& c : kOffAreas) {
        SCOPED_TRACE(c.name);
        Brightened lit;
        EXPECT_NONFATAL_FAILURE(lit = BrightenedArea(kBlack, kWhite, c.area, 90), c.named);
        EXPECT_EQ(lit.count, 0);
        EXPECT_EQ(lit.x, -1);
    }
}

TEST(PictureReaders, ABrightenedAreaToTheScreensEdgesReadsEveryPixelOfIt) {
    // The last card's strip kept on the screen: 113 columns (527..639) of 480 rows, centred on
    // x (527 + 639) / 2 = 583, y (0 + 479) / 2 = 239 (rounded down).
    const Brightened lit = BrightenedArea(kBlack, kWhite, {527, 0, 640, 480}, 90);
    EXPECT_EQ(lit.count, 113 * 480);
    EXPECT_EQ(lit.x, 583);
    EXPECT_EQ(lit.y, 239);
    EXPECT_EQ(BrightenedArea(kBlack, kWhite, {0, 0, 640, 480}, 90).count, 640 * 480);
    EXPECT_EQ(BrightenedArea(kBlack, kWhite, {640, 480, 640, 480}, 90).count, 0) << "an empty corner";
}

TEST(PictureReaders, BrightenedBoundsHoldExactlyTheBrightenedPixelsOfTheArea) {
    // White on columns 10..19 of rows 5..7 and at (600, 400); the area leaves the last one out.
    std::vector<uint32_t> after = kBlack;
    for (int y = 5; y < 8; ++y)
        for (int x = 10; x < 20; ++x) after[y * 640 + x] = 0xFFFFFFFFu;
    after[400 * 640 + 600] = 0xFFFFFFFFu;
    const ScreenRect lit = BrightenedBounds(kBlack, after, {0, 0, 320, 240}, 90);
    EXPECT_EQ(lit.x0, 10);
    EXPECT_EQ(lit.y0, 5);
    EXPECT_EQ(lit.x1, 20);
    EXPECT_EQ(lit.y1, 8);
    const ScreenRect none = BrightenedBounds(kBlack, kBlack, {30, 40, 50, 60}, 90);
    EXPECT_EQ(none.x0, none.x1) << "nothing brightened: an empty rectangle";
}

TEST(PictureReaders, BrightenedBoundsOffTheScreenFailNamingTheAreaAndAreEmpty) {
    for (const OffArea& c : kOffAreas) {
        SCOPED_TRACE(c.name);
        ScreenRect lit{0, 0, 1, 1};
        EXPECT_NONFATAL_FAILURE(lit = BrightenedBounds(kBlack, kWhite, c.area, 90), c.named);
        EXPECT_EQ(lit.x0, lit.x1);
    }
}

TEST(PictureReaders, APictureOfAnotherSizeThanTheScreenFailsNamingItsSize) {
    const std::vector<uint32_t> shortShot(640 * 479, 0xFFFFFFFFu);
    Brightened lit;
    EXPECT_NONFATAL_FAILURE(lit = BrightenedArea(kBlack, shortShot, {0, 0, 10, 10}, 90),
                            "306560 pixels are not a 640 x 480 picture");
    EXPECT_EQ(lit.count, 0);
}

TEST(PictureReaders, APointOffAPictureFailsNamingIt) {
    EXPECT_TRUE(PointOnPicture(0, 0, 4, 3));
    EXPECT_TRUE(PointOnPicture(3, 2, 4, 3));
    bool on = true;
    EXPECT_NONFATAL_FAILURE(on = PointOnPicture(4, 2, 4, 3), "point (4, 2) is not on the 4 x 3 picture");
    EXPECT_FALSE(on);
    EXPECT_NONFATAL_FAILURE(on = PointOnPicture(0, -1, 4, 3), "point (0, -1)");
    EXPECT_FALSE(on);
}

TEST(PictureReaders, TexelsWiderThanTheirRowsAreRefused) {
    std::vector<uint32_t> texels{1};
    EXPECT_NONFATAL_FAILURE(texels = HashTexels(9, 2, 8, [](int, int, uint32_t) { return false; }),
                            "area (0, 0)-(9, 2) is not on the 8 x 2 picture");
    EXPECT_TRUE(texels.empty());
    EXPECT_EQ(HashTexels(8, 2, 8, [](int, int, uint32_t) { return false; }).size(), 16u);
}

}  // namespace
