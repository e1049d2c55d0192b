// The enemy pictures of all thirty fathoms as the battle screen shows them: every name and picture their
// own, each creature whole inside its picture, and every formation readable where it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/enemy.h"
#include "battle/factories.h"
#include "battle/formations.h"
#include "platform/image_codec.h"
#include "support/content_fixture.h"
#include "support/picture_bounds.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLastWrittenEnemy = 312;

struct Picture {
    std::string name;
    std::string path;
};

// The display name and the picture an enemy loads, as its constructor asks for them.
const std::map<int, Picture>& Pictures() {
    static const std::map<int, Picture> pictures = [] {
        std::map<int, Picture> out;
        ContentRig rig;
        for (int id = 0; id <= kLastWrittenEnemy; ++id) {
            std::unique_ptr<CEnemy> e;
            const auto calls = RecordCalls([&] { e = MakeEnemy(id, &rig.battle); }, {"LoadImageGraph"});
            Picture p;
            p.name = e ? e->name : "";
            if (!calls.empty()) p.path = calls.front().text;
            out[id] = p;
        }
        return out;
    }();
    return pictures;
}

struct Alpha {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> a;
    int At(int x, int y) const {
        return PointOnPicture(x, y, width, height) ? a[static_cast<size_t>(y) * width + x] : 0;
    }
};

const Alpha& LoadAlpha(const std::string& path) {
    static std::map<std::string, Alpha> cache;
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    std::ifstream in(fs::path(GAME_DATA_DIR) / fs::u8path(path), std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    platform::Image image;
    Alpha out;
    if (platform::DecodePng(bytes.data(), bytes.size(), image)) {
        out.width = image.width;
        out.height = image.height;
        out.a.resize(static_cast<size_t>(image.width) * image.height);
        for (size_t i = 0; i < out.a.size(); ++i) out.a[i] = static_cast<uint8_t>(image.pixels[i] >> 24);
    }
    return cache.emplace(path, std::move(out)).first->second;
}

// Solid ink: what reads as the creature, not its soft glow. Its feet end where its faint ink ends: a
// ground shadow, the fading hem of a ghost.
constexpr int kInk = 128;
constexpr int kFeet = 48;
// Any ink at all: drawn over the frame, even a faint puff of smoke shows on the gold border.
constexpr int kVisible = 1;

struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);  // inclusive
    bool Empty() const { return x1 < x0; }
};

Box InkBox(const Alpha& p, int level = kInk) {
    Box b;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if (p.At(x, y) < level) continue;
            b.x0 = std::min(b.x0, x);
            b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, y);
            b.y1 = std::max(b.y1, y);
        }
    return b;
}

// The trio's gargoyle echo shares its name with the lone gargoyle echo, and their primal shapes
// likewise; every other enemy has its own.
TEST(AssetsEnemies, EveryEnemyHasANameOfItsOwn) {
    const std::map<int, int> sharedWith = {{202, 196}, {303, 297}};
    std::map<std::string, int> seen;
    for (const auto& [id, p] : Pictures()) {
        EXPECT_FALSE(p.name.empty()) << id;
        EXPECT_LE(p.name.size(), 21u) << p.name;
        if (const auto twin = sharedWith.find(id); twin != sharedWith.end()) {
            EXPECT_EQ(p.name, Pictures().at(twin->second).name) << id;
            continue;
        }
        const auto [it, fresh] = seen.emplace(p.name, id);
        EXPECT_TRUE(fresh) << "\"" << p.name << "\" names both " << it->second << " and " << id;
    }
}

// The enemies that wear one picture: the three faces of the guard hidden in the coral, the eel of the
// sorting hall with the spirits that take its shape, and every return of a boss with the boss it
// repeats (its echo in the memory pool, its primal shape on the thirtieth fathom, the Wellspring's
// forms, the kings behind the seals). Every other enemy has a picture of its own.
const std::vector<std::set<int>> kSharedPictures = {
    {76, 77, 78, 195, 296}, {107, 110, 171}, {7, 183, 284},  {6, 184, 285},   {9, 185, 286},
    {19, 186, 287},         {18, 187, 288},  {29, 188, 289}, {24, 189, 290},  {25, 190, 291},
    {26, 191, 292},         {27, 192, 293},  {68, 193, 294}, {75, 194, 295},  {106, 196, 297, 202, 303},
    {80, 197, 298},         {81, 198, 299},  {83, 199, 300}, {104, 200, 301}, {105, 201, 302},
    {126, 203, 304},        {129, 204, 305}, {128, 205, 306}, {173, 206, 307}, {85, 207, 308},
    {174, 208, 309},        {179, 213},      {209, 280},     {210, 211, 276, 279}, {212, 277},
    {271, 311},             {272, 312},      {273, 310},     {8, 281},        {108, 282},
    {109, 283},
};

TEST(AssetsEnemies, EveryEnemyHasAPictureOfItsOwn) {
    const auto& pictures = Pictures();
    auto groupOf = [&](int id) -> int {
        for (size_t g = 0; g < kSharedPictures.size(); ++g)
            if (kSharedPictures[g].count(id)) return static_cast<int>(g);
        return -1;
    };
    for (const std::set<int>& group : kSharedPictures)
        for (int id : group) EXPECT_EQ(pictures.at(id).path, pictures.at(*group.begin()).path) << id;
    std::map<std::string, int> owner;
    for (const auto& [id, p] : pictures) {
        ASSERT_FALSE(p.path.empty()) << id;
        const auto [it, fresh] = owner.emplace(p.path, id);
        if (!fresh) {
            const int g = groupOf(id);
            EXPECT_TRUE(g >= 0 && g == groupOf(it->second))
                << p.path << " is loaded by " << it->second << " and " << id;
        }
    }
}

// No creature is cut at its picture's edge: a clear border runs round every enemy picture.
TEST(AssetsEnemies, EveryPictureKeepsItsInkInside) {
    constexpr int kBorder = 2, kFaint = 12;
    std::set<std::string> paths;
    for (const auto& [id, p] : Pictures()) paths.insert(p.path);
    for (const std::string& path : paths) {
        const Alpha& pic = LoadAlpha(path);
        ASSERT_GT(pic.width, 2 * kBorder) << path;
        int worst = 0;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                const bool edge =
                    x < kBorder || y < kBorder || x >= pic.width - kBorder || y >= pic.height - kBorder;
                if (edge) worst = std::max(worst, pic.At(x, y));
            }
        EXPECT_LE(worst, kFaint) << path << " reaches its edge";
        EXPECT_FALSE(InkBox(pic).Empty()) << path << " is empty";
    }
}

// ---- Formations ----

struct Placed {
    int id;
    int x;
    int y;
    std::string swapped = {};  // a picture a skill puts in place of the enemy's own
    const std::string& Path() const { return swapped.empty() ? Pictures().at(id).path : swapped; }
};

struct Formation {
    std::string label;
    std::vector<Placed> slots;  // in slot order: later ones are drawn over earlier ones
    double minVisible = 0.65;   // the share of each enemy's ink left in view
};

std::vector<Formation> WrittenFormations() {
    std::vector<Formation> out;
    auto add = [&](const std::string& label, const FormationRow& row) {
        Formation f{label, {}};
        bool written = true;
        for (const FormationEntry& e : row.slot) {
            if (e.enemyId < 0) continue;
            written = written && e.enemyId <= kLastWrittenEnemy;
            f.slots.push_back({e.enemyId, e.x, e.y});
        }
        if (written && !f.slots.empty()) out.push_back(f);
    };
    for (int id = 1; id <= 83; ++id)
        if (const FormationRow* row = FixedFormation(id)) add("battle " + std::to_string(id), *row);
    std::set<const FormationSet*> sets;
    for (int floor = 1; floor <= 30; ++floor)
        for (int x = 0; x < 50; ++x)
            for (int y = 0; y < 50; ++y)
                if (const FormationSet* s = RandomFormationSet(floor, x, y)) sets.insert(s);
    for (const FormationSet* s : sets)
        for (int r = 0; r < s->rowCount; ++r)
            add(std::string("set ") + s->name + " roll " + std::to_string(s->rows[r].firstRoll), s->rows[r]);
    // The rare finds of floors 7 and 8, the colossus's second form where its skill sets it down, and the
    // prince's summons in the three slots his call fills.
    out.push_back({"rare 76", {{76, 320, 200}}});
    out.push_back({"rare 77", {{77, 320, 200}}});
    out.push_back({"battle 27, second form", {{109, 335, 95}}});
    out.push_back({"battle 21, summoned", {{79, 320, 120}, {80, 200, 220}, {81, 320, 220}, {80, 440, 220}}});
    out.push_back({"battle 21, summoned", {{79, 320, 120}, {81, 200, 220}, {80, 320, 220}, {81, 440, 220}}});
    // The deep's summoners with what they call: the Sovereign's attendants, the seal kings' retinue, the
    // gargoyle echo's broods in both its shapes, and the root colossus risen where its skill sets it.
    out.push_back({"battle 46, summoned", {{179, 320, 178}, {180, 458, 209}, {181, 148, 162}, {182, 308, 67}}});
    out.push_back({"battle 68, summoned", {{213, 320, 178}, {214, 490, 165}, {215, 143, 165}, {216, 317, 72}}});
    // The brood stands where the call puts it, in front of the gargoyle: half of it stays in view.
    for (int brood : {197, 198})
        out.push_back(
            {"battle 52, brood", {{196, 320, 180}, {brood, 200, 220}, {brood, 320, 220}, {brood, 440, 220}}, 0.5});
    for (int brood : {298, 299})
        out.push_back({"set 30 roll 9, brood", {{297, 320, 120}, {brood, 200, 220}, {brood, 320, 220}, {brood, 440, 220}}});
    out.push_back({"battle 83, second form", {{283, 335, 95}}});
    // The pictures the form skills swap in stand where the enemy's own stood, wherever it is placed.
    std::vector<Placed> swaps = {{85, 0, 0, "img/Enemy_BOSS_BrassWarden2.png"},
                                 {85, 0, 0, "img/Enemy_BOSS_BrassWarden3.png"}};
    for (const char* form : {"Heat", "Cold", "Wind", "Nature", "Mystic", "Spirit", "Final"})
        swaps.push_back({174, 0, 0, std::string("img/Enemy_BOSS_Wellspring_") + form + ".png"});
    const size_t written = out.size();
    for (const Placed& swap : swaps)
        for (size_t k = 0; k < written; ++k) {
            Formation f = out[k];
            bool placed = false;
            for (Placed& s : f.slots)
                if (Pictures().at(s.id).path == Pictures().at(swap.id).path) {
                    s.swapped = swap.swapped;
                    placed = true;
                }
            f.label += ", " + swap.swapped;
            if (placed) out.push_back(f);
        }
    return out;
}

// The field is the battle frame's opening (x 21 to 618 from y 53): the enemies are drawn over the frame,
// so any ink outside the opening, however faint, shows on its gold border, and a creature's solid ink
// keeps two rows clear under the top border so as not to touch it. Below 350 the card strip covers
// the field.
struct Screen {
    static constexpr int kWidth = 640, kFieldLeft = 21, kOpeningTop = 53, kFieldTop = 55, kFieldRight = 619,
                         kFieldBottom = 350;
};

// Each enemy keeps most of its ink in view over the ones drawn after it, stands inside the battle frame
// above the card strip, and has its gauge bar under its own feet and clear of the other bars.
TEST(AssetsEnemies, FormationsStayReadable) {
    constexpr int kBarGap = 8, kBarWidth = 60, kBarHeight = 8;
    const auto& pictures = Pictures();
    std::ostringstream report;
    int faults = 0;
    for (const Formation& f : WrittenFormations()) {
        std::vector<std::vector<int>> owner(Screen::kFieldBottom + 200,
                                            std::vector<int>(Screen::kWidth + 400, -1));
        auto cell = [&](int sx, int sy) -> int& { return owner[sy + 100][sx + 200]; };
        for (size_t i = 0; i < f.slots.size(); ++i) {
            const Placed& s = f.slots[i];
            const Alpha& pic = LoadAlpha(s.Path());
            const int left = s.x - pic.width / 2, top = s.y - pic.height / 2;
            for (int y = 0; y < pic.height; ++y)
                for (int x = 0; x < pic.width; ++x) {
                    const int sx = left + x, sy = top + y;
                    if (pic.At(x, y) < kInk || sx < -200 || sy < -100 || sx >= Screen::kWidth + 200 ||
                        sy >= Screen::kFieldBottom + 100)
                        continue;
                    cell(sx, sy) = static_cast<int>(i);
                }
        }
        for (size_t i = 0; i < f.slots.size(); ++i) {
            const Placed& s = f.slots[i];
            const Alpha& pic = LoadAlpha(s.Path());
            const Box ink = InkBox(pic), seen = InkBox(pic, kVisible);
            const int feet = InkBox(pic, kFeet).y1;
            const int left = s.x - pic.width / 2, top = s.y - pic.height / 2;
            bool twin = false;
            for (size_t j = 0; j < f.slots.size(); ++j)
                twin = twin || (j != i && f.slots[j].x == s.x && f.slots[j].y == s.y);
            int total = 0, shown = 0;
            for (int y = 0; y < pic.height; ++y)
                for (int x = 0; x < pic.width; ++x) {
                    if (pic.At(x, y) < kInk) continue;
                    const int sx = left + x, sy = top + y;
                    ++total;
                    if (sx >= -200 && sy >= -100 && sx < Screen::kWidth + 200 &&
                        sy < Screen::kFieldBottom + 100 && cell(sx, sy) == static_cast<int>(i))
                        ++shown;
                }
            const double visible = total ? static_cast<double>(shown) / total : 0;
            const int barTop = s.y + pic.height / 2;
            std::ostringstream why;
            if (!twin && visible < f.minVisible)
                why << " shows " << static_cast<int>(visible * 100) << "% of its ink;";
            // Faults the box when, placed on the screen, it reaches past the field (from fieldTop down).
            const auto leaves = [&](const Box& b, int fieldTop, const char* fault) {
                const int x0 = left + b.x0, y0 = top + b.y0, x1 = left + b.x1, y1 = top + b.y1;
                if (y0 < fieldTop || x0 < Screen::kFieldLeft || x1 >= Screen::kFieldRight ||
                    y1 >= Screen::kFieldBottom)
                    why << " " << fault << " (" << x0 << ", " << y0 << ")-(" << x1 << ", " << y1 << ") in "
                        << s.Path() << ";";
            };
            leaves(ink, Screen::kFieldTop, "leaves the frame");
            leaves(seen, Screen::kOpeningTop, "shows ink over the frame");
            if (barTop + kBarHeight > Screen::kFieldBottom)
                why << " has its gauge under the cards (y " << barTop << ");";
            for (size_t j = 0; j < i; ++j) {  // two bars on top of each other read as one
                const Placed& o = f.slots[j];
                const int otherBar = o.y + LoadAlpha(o.Path()).height / 2;
                const bool same = o.x == s.x && o.y == s.y;
                if (!same && std::abs(o.x - s.x) < kBarWidth && std::abs(otherBar - barTop) < kBarHeight)
                    why << " has its gauge on the gauge of " << o.id << ";";
            }
            if (barTop - (top + feet) > kBarGap)
                why << " floats " << barTop - (top + feet) << " px over its gauge;";
            if (!why.str().empty()) {
                ++faults;
                report << f.label << ": " << s.id << " " << pictures.at(s.id).name << " at (" << s.x << ", "
                       << s.y << ")" << why.str() << "\n";
            }
        }
    }
    EXPECT_EQ(faults, 0) << report.str();
}

}  // namespace
