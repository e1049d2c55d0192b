// Every talk page of the town and fathoms 1 to 20 as the player sees it: who stands on the left and
// on the right, which side speaks and how many lines the bubble holds, checked against the table in
// tests/data/talk_pages.tsv. Each page is read off the drawing itself (the portraits at y 30, the
// bubble and the lines beside it), so a page that names the wrong graph slot shows up however the
// scene is written. The same lines are then measured against the bubble, and every speaker's
// picture is checked for its name plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../tools/assetgen/asset_table.h"
#include "app/shell/game.h"
#include "app/system.h"
#include "events/frame/event.h"
#include "events/frame/event_list.h"
#include "party/chara.h"
#include "platform/image_codec.h"
#include "platform/platform.h"
#include "support/platform_harness.h"
#include "support/talk_pages.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

bool Matches(const Page& seen, const Page& wanted) {
    return seen.left == wanted.left && seen.right == wanted.right && seen.side == wanted.side &&
           (wanted.lines == "*" || seen.lines == wanted.lines);
}

std::string Describe(const Page& p) {
    return p.left + " " + p.right + " " + p.side + " " + p.lines;
}

TEST(TalkPagesTest, EveryPageShowsItsSpeakersAndItsLinesFit) {
    const std::vector<Row> rows = ReadTalkTable();
    ASSERT_GT(rows.size(), 5000u);
    TownWorld world;
    BorrowGeneratedPictures();
    *world.system = CSystem();
    // The switches' pages read their flags; each stands at 0 here.
    for (int id : {1200, 1201, 1202, 1311, 1312, 1313, 1314, 1315, 1316, 1317})
        world.events->eventState[id] = 0;
    std::set<Line> shown;
    int wrong = 0;
    {
        // The pages are read off the calls alone, with their pixels left undrawn (in a third of the
        // time); the ink of their lines is measured below with pixels drawn.
        const PixelsUndrawn undrawn;
        std::unique_ptr<PageReader> reader;
        int current = -1;
        for (const Row& r : rows) {
            if (r.id != current) {
                reader = std::make_unique<PageReader>(world, r.id);
                current = r.id;
            }
            ASSERT_TRUE(reader->Made()) << r.id;
            const Page seen = reader->Read(r.step, shown);
            if (!Matches(seen, r.page)) {
                ++wrong;
                ADD_FAILURE() << "event " << r.id << " step " << r.step << " shows " << Describe(seen)
                              << ", wants " << Describe(r.page);
            }
        }
    }
    EXPECT_EQ(wrong, 0);

    ApplyLibrarySettings();
    const int limitLeft = TextRightLimit(*world.system, 208, 230);
    ASSERT_GT(limitLeft, 168 - 12);  // the bubble has its real size
    for (const Line& line : shown) {
        EXPECT_LE(line.x + InkRight(line.text), TextRightLimit(*world.system, line.x, line.y))
            << "\"" << line.text << "\" at (" << line.x << ", " << line.y << ")";
    }
    EXPECT_GT(shown.size(), 6000u);
    ClearRecordedCalls();
}

// Whether a generated standing picture wears a name plate where the company's do: the plate's dark
// fill, opaque, on its middle row left of the name, and the light strokes of a name inside it.
bool WearsNamePlate(const std::string& path) {
    std::ifstream in(std::filesystem::path(GAME_DATA_DIR) / path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    platform::Image image;
    const assetgen::PictureBox& plate = assetgen::kStandNamePlate;
    if (!platform::DecodePng(bytes.data(), bytes.size(), image) || image.width < plate.x + 120 ||
        image.height < plate.y + plate.h)
        return false;
    const auto at = [&image](int x, int y) {
        return image.pixels[static_cast<std::size_t>(y) * image.width + x];
    };
    const auto channels = [](uint32_t p, int& a, int& lo, int& hi) {
        const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        a = p >> 24;
        lo = std::min({r, g, b});
        hi = std::max({r, g, b});
    };
    int a = 0, lo = 0, hi = 0;
    for (int x = plate.x + 3; x < plate.x + 9; ++x) {
        channels(at(x, plate.y + plate.h / 2), a, lo, hi);
        if (a < 200 || hi > 80) return false;  // the fill is navy, 0x0d1b2a at 85% over the figure
    }
    int name = 0;
    for (int y = plate.y; y < plate.y + plate.h; ++y)
        for (int x = plate.x + 10; x < plate.x + 120; ++x) {
            channels(at(x, y), a, lo, hi);
            name += a >= 200 && lo >= 180 ? 1 : 0;
        }
    return name > 20;
}

// Every page's speaker, as the table names it (the test above checks the table against the
// drawing), stands in a picture that wears its name plate: the company's, Nerys's and every other
// figure that talks. A page whose speaker is unseen (no picture on the speaking side) has none.
TEST(TalkPagesTest, EverySpeakerOfEveryPageWearsANamePlate) {
    const std::vector<Row> rows = ReadTalkTable();
    ASSERT_GT(rows.size(), 5000u);
    TownWorld world;
    BorrowGeneratedPictures();
    std::map<std::string, std::string> speakers;  // picture, the first page it speaks on
    std::unique_ptr<PageReader> reader;
    for (const Row& r : rows) {
        if (reader == nullptr || r.id != rows[&r - rows.data() - 1].id)
            reader = std::make_unique<PageReader>(world, r.id);
        ASSERT_TRUE(reader->Made()) << r.id;
        const std::string& who = r.page.side == "L" ? r.page.left : (r.page.side == "R" ? r.page.right : "-");
        if (who == "-") continue;
        const std::string path = reader->PathOf(who);
        speakers.emplace(path, "event " + std::to_string(r.id) + " step " + std::to_string(r.step));
    }
    // 35 of the roster's portraits (all but the five recruits of the deep, whose pages lie outside
    // the table), Nerys, Valka in the Court guard's colours, the Elder, the Archivist and the
    // Sovereign: 40 pictures.
    EXPECT_EQ(speakers.size(), 40u);
    for (const auto& [path, page] : speakers)
        EXPECT_TRUE(WearsNamePlate(path)) << path << ", speaking on " << page;
    ClearRecordedCalls();
}

}  // namespace
