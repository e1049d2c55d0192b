// Generated pictures fit the screens that draw them: card digits read at the pitch the cards set
// them, and names baked into portraits stay clear of what the screens draw over the portraits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "../tools/assetgen/asset_table.h"
#include "../tools/assetgen/stand_geometry.h"
#include "platform/image_codec.h"
#include "support/picture_bounds.h"

namespace fs = std::filesystem;

namespace {

platform::Image Load(const std::string& relative) {
    std::ifstream in(fs::path(GAME_DATA_DIR) / fs::u8path(relative), std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    platform::Image image;
    platform::DecodePng(bytes.data(), bytes.size(), image);
    return image;
}

uint32_t Pixel(const platform::Image& image, int x, int y) {
    if (!PointOnPicture(x, y, image.width, image.height)) return 0;
    return image.pixels[static_cast<size_t>(y) * image.width + x];
}

// Light, nearly opaque: the strokes of a glyph or of a baked label, not its dark edge.
bool Light(uint32_t p) {
    const int a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    return a >= 200 && std::min({r, g, b}) >= 180;
}

// The member card sets TP digits 6 px apart and the HP and SP rows' glyphs 8 px apart, each glyph
// in a 10 px cell: the light strokes of one glyph must leave a column free before the next.
TEST(AssetsLayout, CardDigitsReadAtTheirPitch) {
    struct Case {
        const char* path;
        int cells;
        int pitch;
        const char* row;
    };
    const Case cases[] = {
        {"img/System_MFigure.png", 10, 6, "TP"},
        {"img/System_MFigure.png", 10, 8, "HP and SP"},
        {"img/System_MSlash.png", 1, 8, "HP and SP"},
    };
    for (const Case& c : cases) {
        const platform::Image sheet = Load(c.path);
        ASSERT_GT(sheet.width, 0) << c.path;
        const int cellWidth = sheet.width / c.cells;
        for (int g = 0; g < c.cells; ++g) {
            int first = cellWidth, last = -1;
            for (int x = 0; x < cellWidth; ++x)
                for (int y = 0; y < sheet.height; ++y) {
                    if (!Light(Pixel(sheet, g * cellWidth + x, y))) continue;
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            ASSERT_GE(last, first) << c.path << " glyph " << g << " is empty";
            EXPECT_LE(last - first + 1, c.pitch - 1)
                << c.path << " glyph " << g << ": " << last - first + 1 << " px of strokes on the " << c.row
                << " rows' pitch of " << c.pitch;
        }
    }
}

// Every screen draws a standing portrait at y 30, over the card strip's top at y 350 and under the
// bubbles laid over the figure's lower half: the name plate sits high up, where none of them reach.
// In a scene the right-hand speaker stands at x 340 or 356, under the dungeon's header box (floor
// number and caption, down to y 52), and the left-hand one at x -16, against the screen's edge: the
// plate sits below the header and wholly on screen.
TEST(AssetsLayout, StandNamePlatesStayAboveTheFooter) {
    const assetgen::PictureBox& plate = assetgen::kStandNamePlate;
    const int standY = 30, footerTop = 350, lowestBubbleTop = 200, headerBottom = 52, leftStandX = -16;
    EXPECT_LE(standY + plate.y + plate.h, std::min(footerTop, lowestBubbleTop));
    EXPECT_GT(standY + plate.y, headerBottom);
    EXPECT_GE(leftStandX + plate.x, 0);
    for (int k = 0; k < 40; ++k) {
        const platform::Image stand = Load(assetgen::PortraitPath(k, "Stand"));
        ASSERT_EQ(stand.height, 450) << k;
        int plateInk = 0;
        for (int y = plate.y; y < plate.y + plate.h; ++y)
            for (int x = plate.x; x < plate.x + 120; ++x) plateInk += Light(Pixel(stand, x, y)) ? 1 : 0;
        EXPECT_GT(plateInk, 20) << assetgen::kPortraitWords[k] << ": no name written in the plate";
    }
}

// Scenes draw their two speakers at y 30 and lay the join notice's plate across screen rows 180 to
// 203: every standing figure's face, found as the rows holding its skin (sampled between the eyes)
// across the face's width from there down, ends above the plate. The neck below the chin is a shade
// darker and ends the face.
TEST(AssetsLayout, StandingFacesStayAboveTheJoinNotice) {
    const int standY = 30, plateTop = 180, clearance = 2, skinTolerance = 10;
    const assetgen::StandHead& head = assetgen::kStandHead;
    const auto near = [&](uint32_t p, uint32_t q) {
        if ((p >> 24) < 128) return false;
        for (int shift : {0, 8, 16})
            if (std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)) > skinTolerance) return false;
        return true;
    };
    int stands = 0;
    for (const assetgen::ImageAsset& asset : assetgen::ImageAssets()) {
        if (asset.look != assetgen::Look::kStand) continue;
        ++stands;
        const platform::Image stand = Load(asset.path);
        ASSERT_EQ(stand.height, 450) << asset.path;
        const int sampleY = head.y + 10;
        const uint32_t skin = Pixel(stand, head.x, sampleY);
        // The face runs down from the sample row by row until a row holds none of its skin.
        int lowest = sampleY - 1;
        for (bool face = true; face && lowest + 1 < stand.height;) {
            face = false;
            for (int x = head.x - head.rx + 4; x <= head.x + head.rx - 4; ++x)
                face = face || near(Pixel(stand, x, lowest + 1), skin);
            if (face) ++lowest;
        }
        EXPECT_GE(lowest, sampleY + 30) << asset.path << ": no face below the eyes";
        EXPECT_LT(standY + lowest, plateTop - clearance) << asset.path << ": the face reaches picture row " << lowest;
    }
    EXPECT_GT(stands, 40);  // the roster and the speakers from outside it
}

// The battle writes the acting member's name and skill across the top of the member card's face,
// and numbers and effects up from its bottom; the town's bubbles lie over faces too. A face holds
// no baked text, so nothing is written twice.
TEST(AssetsLayout, LargeFacesCarryNoName) {
    for (int k = 0; k < 40; ++k) {
        const platform::Image face = Load(assetgen::PortraitPath(k, "LFace"));
        ASSERT_EQ(face.width, 108) << k;
        // Lettering: light strokes right beside a dark edge, as every baked label is drawn. Eyes
        // and helmets make up to about 20 such pixels; a name makes 40 and more.
        auto dark = [&](int x, int y) {
            const uint32_t p =
                Pixel(face, std::clamp(x, 0, face.width - 1), std::clamp(y, 0, face.height - 1));
            return (p >> 24) >= 200 && std::max({(p >> 16) & 255, (p >> 8) & 255, p & 255}) < 48;
        };
        int lettering = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < face.width; ++x) {
                if (!Light(Pixel(face, x, y))) continue;
                bool edged = false;
                for (int d = 1; d <= 2; ++d)
                    edged = edged || dark(x - d, y) || dark(x + d, y) || dark(x, y - d) || dark(x, y + d);
                lettering += edged ? 1 : 0;
            }
        EXPECT_LE(lettering, 30) << assetgen::kPortraitWords[k] << ": " << lettering
                                 << " pixels of lettering";
    }
}

int ChannelGap(uint32_t p, uint32_t q) {
    int gap = 0;
    for (int shift : {0, 8, 16})
        gap = std::max(gap, std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)));
    return gap;
}

// Card pixels (x + y * width) reached from `open` by steps to the four neighbours inside the two rows
// and columns the card's border darkens, where `step(from, to)` allows, get `label` in `mark`;
// `reached` sees each.
void Flood(const platform::Image& card, std::vector<std::pair<int, int>> open, std::vector<int>& mark,
           int label, const std::function<bool(size_t, size_t)>& step,
           const std::function<void(int, int)>& reached) {
    const int w = card.width, h = card.height;
    for (const auto& [x, y] : open) mark[static_cast<size_t>(y) * w + x] = label;
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        reached(x, y);
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 2 || ny < 2 || nx > w - 3 || ny > h - 3) continue;
            const size_t from = static_cast<size_t>(y) * w + x, to = static_cast<size_t>(ny) * w + nx;
            if (mark[to] >= 0 || !step(from, to)) continue;
            mark[to] = label;
            open.emplace_back(nx, ny);
        }
    }
}

// The figure's patches of ink that a large face's bottom edge cuts: those on the last row above the
// border. Each as the columns it meets that row in and the highest row it reaches.
struct CutPatch {
    int x0, x1, top;
};

// The backdrop is what is reached from the side columns (all backdrop, as the test below checks) by
// steps of at most kSmoothStep in every channel: its gradient and glow change a channel by at most 3 a
// pixel, while a figure's edge, even smoothed, jumps more somewhere along the way. A patch is ink
// joined by steps off the backdrop.
std::vector<CutPatch> PatchesCutByTheBottom(const platform::Image& face) {
    constexpr int kSmoothStep = 6, kCorner = 4;  // the border's rounded corners are no ink of the figure
    constexpr int kBackdrop = 0;
    const int w = face.width, h = face.height, edge = h - 3;
    std::vector<int> mark(static_cast<size_t>(w) * h, -1);
    std::vector<std::pair<int, int>> sides;
    for (int y = 2; y <= h - 3; ++y)
        for (int x : {2, w - 3}) sides.emplace_back(x, y);
    const auto smooth = [&](size_t from, size_t to) {
        return ChannelGap(face.pixels[from], face.pixels[to]) <= kSmoothStep;
    };
    Flood(face, sides, mark, kBackdrop, smooth, [](int, int) {});
    std::vector<CutPatch> out;
    for (int sx = kCorner; sx < w - kCorner; ++sx) {
        if (mark[static_cast<size_t>(edge) * w + sx] >= 0) continue;
        CutPatch cut{sx, sx, edge};
        const auto grow = [&](int x, int y) {
            cut.top = std::min(cut.top, y);
            if (y == edge) cut.x0 = std::min(cut.x0, x), cut.x1 = std::max(cut.x1, x);
        };
        Flood(
            face, {{sx, edge}}, mark, static_cast<int>(out.size()) + 1, [](size_t, size_t) { return true; },
            grow);
        out.push_back(cut);
    }
    return out;
}

// No portrait cuts a prop of its own at its edge. A large face's sides hold only its backdrop, whose
// shade barely changes across a few columns; the figure's weapon would show there as a cut orb or
// bar. A standing figure keeps its sides and top clear: standing at a side of a scene, the picture's
// edge is the screen's.
TEST(AssetsLayout, PortraitsKeepTheirPropsInside) {
    constexpr int kBackdropStep = 16;  // the most a channel of the backdrop changes over 7 columns
    for (int k = 0; k < 40; ++k) {
        const platform::Image face = Load(assetgen::PortraitPath(k, "LFace"));
        ASSERT_EQ(face.width, 108) << k;
        int worst = 0;
        for (int y = 2; y < face.height - 2; ++y) {
            worst = std::max(worst, ChannelGap(Pixel(face, 2, y), Pixel(face, 9, y)));
            worst =
                std::max(worst, ChannelGap(Pixel(face, face.width - 3, y), Pixel(face, face.width - 10, y)));
        }
        EXPECT_LE(worst, kBackdropStep) << assetgen::PortraitPath(k, "LFace") << " has a prop at its side";
        const platform::Image stand = Load(assetgen::PortraitPath(k, "Stand"));
        ASSERT_GT(stand.width, 0) << k;
        int edge = 0;
        for (int y = 0; y < stand.height; ++y)
            edge =
                std::max({edge, int(Pixel(stand, 0, y) >> 24), int(Pixel(stand, stand.width - 1, y) >> 24)});
        for (int x = 0; x < stand.width; ++x) edge = std::max(edge, int(Pixel(stand, x, 0) >> 24));
        EXPECT_EQ(edge, 0) << assetgen::PortraitPath(k, "Stand") << " reaches its edge";
    }
}

// A large face is cut across the figure's neck: what its bottom edge cuts must be the body running
// on below the card. Every patch of ink the edge cuts reaches up into the card's upper half, as the
// neck does into the head and long hair does from it; a patch that rises from the lower half only,
// a ponytail's tip or a tassel, would show as a piece cut in half.
TEST(AssetsLayout, LargeFacesCutOnlyTheBodyAtTheirBottomEdge) {
    // Narrower, a patch is a smoothed pixel of an edge between the backdrop and ink of its shade.
    constexpr int kBlob = 3;
    for (int k = 0; k < 40; ++k) {
        const platform::Image face = Load(assetgen::PortraitPath(k, "LFace"));
        ASSERT_EQ(face.width, 108) << k;
        ASSERT_EQ(face.height, 70) << k;
        const std::vector<CutPatch> cuts = PatchesCutByTheBottom(face);
        EXPECT_FALSE(cuts.empty()) << assetgen::kPortraitWords[k] << ": no neck at the bottom edge";
        for (const CutPatch& c : cuts)
            EXPECT_TRUE(c.x1 - c.x0 + 1 < kBlob || c.top < face.height / 2)
                << assetgen::kPortraitWords[k] << ": a patch cut at columns " << c.x0 << " to " << c.x1
                << " rises only to row " << c.top;
    }
}

}  // namespace

// The battle's skill list lays the message box at x 160 and the description's lines at x 164, their
// edge one pixel further left: the box's gold border must end before the picture's column 3, or the
// lines start on it. Gold is told from the teal and navy fill by red standing over blue.
TEST(AssetsLayout, MessageBoxBorderEndsBeforeTheDescriptionsFirstColumn) {
    const platform::Image box = Load("img/System_MessageBox.png");
    ASSERT_EQ(box.width, 480);
    ASSERT_EQ(box.height, 120);
    constexpr int kFirstTextColumn = 3;
    for (int y = 14; y < 106; ++y) {  // clear of the rounded corners
        for (int x = kFirstTextColumn; x < 12; ++x) {
            const uint32_t p = Pixel(box, x, y);
            const int a = p >> 24, r = (p >> 16) & 255, b = p & 255;
            EXPECT_FALSE(a > 0 && r > b + 40) << "border ink at (" << x << ", " << y << ")";
        }
    }
}
