// The Tide-Heart, the last foe of the Well, is the richest picture of all the enemies: the most drawn
// detail (edges between solid inks) and the most shades of any enemy picture the game ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/image_codec.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFinalBoss = "Enemy_BOSS_TideHeart.png";
constexpr int kSolid = 128;    // alpha of ink that reads as the creature
constexpr int kEdgeStep = 48;  // a channel step that reads as a drawn edge

struct Richness {
    std::string name;
    long edges = 0;   // neighbouring solid pixels of visibly different ink
    long shades = 0;  // distinct solid inks, 4 bits a channel
};

int Channel(uint32_t p, int shift) {
    return static_cast<int>((p >> shift) & 0xff);
}

Richness Measure(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    platform::Image image;
    Richness r{.name = file.filename().string()};
    if (!platform::DecodePng(bytes.data(), bytes.size(), image)) return r;
    auto at = [&](int x, int y) { return image.pixels[static_cast<size_t>(y) * image.width + x]; };
    auto solid = [&](uint32_t p) { return Channel(p, 24) >= kSolid; };
    auto differs = [&](uint32_t a, uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(Channel(a, shift) - Channel(b, shift)) > kEdgeStep) return true;
        return false;
    };
    std::set<uint32_t> inks;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = at(x, y);
            if (!solid(p)) continue;
            inks.insert(p & 0xf0f0f0);
            if (x + 1 < image.width && solid(at(x + 1, y)) && differs(p, at(x + 1, y))) ++r.edges;
            if (y + 1 < image.height && solid(at(x, y + 1)) && differs(p, at(x, y + 1))) ++r.edges;
        }
    }
    r.shades = static_cast<long>(inks.size());
    return r;
}

std::vector<Richness> EnemyPictures() {
    std::vector<Richness> out;
    for (const char* folder : {"img", "img2"}) {
        const fs::path dir = fs::path(GAME_DATA_DIR) / folder;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("Enemy_", 0) == 0 && entry.path().extension() == ".png")
                out.push_back(Measure(entry.path()));
        }
    }
    return out;
}

TEST(FinalBossPicture, IsTheRichestEnemyPicture) {
    const std::vector<Richness> all = EnemyPictures();
    ASSERT_GT(all.size(), 200u);
    const auto boss =
        std::find_if(all.begin(), all.end(), [](const Richness& r) { return r.name == kFinalBoss; });
    ASSERT_NE(boss, all.end());
    for (const Richness& r : all) {
        if (r.name == kFinalBoss) continue;
        EXPECT_GT(boss->edges, r.edges) << r.name << " has more drawn detail";
        EXPECT_GT(boss->shades, r.shades) << r.name << " has more shades";
    }
}

}  // namespace
