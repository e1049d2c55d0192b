// The new-game templates and the settings file as the generator writes them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "events/frame/event_catalogue.h"

namespace {

// Checks the generated new-game files and the settings file byte by byte against the layout these
// tests expect. Each test loads its files whole and asserts their size before indexing, because
// the offsets that follow are not bounds-checked. A file that cannot be opened loads as an empty
// vector, so it fails at that size check. The event test also compares its file with the event
// catalogue linked into the program.
std::vector<std::uint8_t> Load(const std::string& name) {
    std::ifstream in(std::string(GAME_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads n bytes with the high byte first: bytes 1 and 44 give 1 * 256 + 44 = 300. The caller must
// make sure that at + n stays inside b.
int Be(const std::vector<std::uint8_t>& b, size_t at, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) v = v * 256 + b[at + i];
    return v;
}

// Members whose recruiting scene writes fixed values; the others need their TP from the file.
bool HasJoinPreset(int k) { return (k >= 11 && k <= 14) || (k >= 18 && k <= 20) || (k >= 24 && k <= 31) || k >= 34; }

TEST(WorldTemplates, PartyFileStartsAPlayableCompany) {
    auto a = Load("save/data/A00.vqe");
    ASSERT_EQ(a.size(), 100u);
    int joined = 0;
    for (int k = 0; k < 40; ++k) {
        ASSERT_LE(a[k], 1) << "joined flag of " << k;
        joined += a[k];
    }
    EXPECT_GE(joined, 1);
    int front = 0;
    std::vector<int> seen(40, 0);
    for (int s = 0; s < 12; ++s) {
        int m = a[50 + s];
        if (m == 255) continue;
        // Must stop the test here, since m indexes both a and seen below.
        ASSERT_LT(m, 40) << "formation slot " << s;
        EXPECT_EQ(a[m], 1) << "member " << m << " is in the formation without having joined";
        // The post-increment compares the earlier count, so a second appearance fails as 1 against
        // 0.
        EXPECT_EQ(seen[m]++, 0) << "member " << m << " twice in the formation";
        front += s < 4;
    }
    EXPECT_GT(front, 0) << "the front row is empty";
    for (int k = 0; k < 40; ++k)
        if (a[k]) {
            // With the checks above, this pairs joined members and filled slots one to one, which
            // also limits the starting company to 12.
            EXPECT_EQ(seen[k], 1) << "joined member " << k << " has no formation slot";
        }
    EXPECT_GE(a[67], 1);
    EXPECT_LE(a[67], 30);
    for (int i = 80; i < 86; ++i) EXPECT_LE(a[i], 1);
}

TEST(WorldTemplates, ItemFilesHaveTheirSizes) {
    auto b0 = Load("save/data/B00.vqe");
    auto b1 = Load("save/data/B01.vqe");
    auto f0 = Load("save/data/F00.vqe");
    ASSERT_EQ(b0.size(), 200u);
    ASSERT_EQ(b1.size(), 100u);
    ASSERT_EQ(f0.size(), 150u);
    for (size_t i = 0; i < b0.size(); i += 2) EXPECT_LE(b0[i], 1) << "obtained flag of item " << i / 2;
    // The second file continues the numbering: its 50 pairs are items 100 to 149.
    for (size_t i = 0; i < b1.size(); i += 2) EXPECT_LE(b1[i], 1) << "obtained flag of item " << 100 + i / 2;
}

TEST(WorldTemplates, CharacterFilesAreJoinTimeRecords) {
    for (int k = 0; k < 40; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "save/data/C%02d.vqe", k);
        auto c = Load(name);
        ASSERT_EQ(c.size(), 84u) << name;
        EXPECT_GE(Be(c, 0, 2), 1) << name << " level";
        for (int s = 0; s < 6; ++s) EXPECT_GT(Be(c, 7 + 2 * s, 2), 0) << name << " stat rate " << s;
        EXPECT_GT(Be(c, 19, 2), 0) << name << " HP rate";
        EXPECT_GT(Be(c, 21, 2), 0) << name << " SP rate";
        for (int e = 0; e < 6; ++e) EXPECT_GT(Be(c, 23 + 2 * e, 2), 0) << name << " element " << e;
        if (!HasJoinPreset(k)) {
            EXPECT_GT(c[6], 0) << name << " TP";
        }
        // Values below 150 match the items the two item files cover.
        for (int q = 0; q < 3; ++q) EXPECT_TRUE(c[81 + q] < 150 || c[81 + q] == 255) << name << " equipment " << q;
    }
}

TEST(WorldTemplates, EventStateFileFollowsTheCatalogue) {
    auto e = Load("save/data/E00.vqe");
    ASSERT_EQ(e.size(), 3224u);
    // Every 100 event bytes are followed by 4 filler bytes, so event 129 sits at 129 + 4 * 1 =
    // 133.
    auto at = [&](int id) { return e[id + 4 * (id / 100)]; };
    for (int b = 0; b < 31; ++b)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(e[104 * b + 100 + j], 0xFF);
    std::vector<int> expected(kEventIdCount, 0);
    for (const EventCatalogueEntry& r : EventCatalogue()) expected[r.id] = r.state;
    // Runs after the catalogue loop so that a flag default wins over a state for the same id; ids
    // in neither list stay 0.
    for (const EventFlagEntry& f : EventFlagDefaults()) expected[f.id] = f.value;
    for (int id = 0; id < kEventIdCount; ++id) EXPECT_EQ(at(id), expected[id]) << "event " << id;
    // From here on the values are fixed, so a mistake shared by the file and the catalogue still
    // fails.
    EXPECT_EQ(at(0), 1) << "the prologue must be armed";
    EXPECT_EQ(at(129), 1) << "the floor-1 arrival scene must be armed";
    for (int id : {1200, 1201, 1202}) EXPECT_EQ(at(id), 0) << "colour flag " << id;
    EXPECT_EQ(at(3013), 0);
    EXPECT_NE(at(3020), 255);
}

TEST(WorldTemplates, SettingFilePlaysAnimationsWhole) {
    auto s = Load("setting");
    ASSERT_GE(s.size(), 9u);
    EXPECT_EQ(s[8], 1);
}

}  // namespace
