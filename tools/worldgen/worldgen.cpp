// Builds the world data of the game directory from the readable sources in data/:
// the 30 wall maps, the new-game party, item, character and event-state files, the
// settings file, and the empty save-slot folders.
//   worldgen <data dir> <game dir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "events/frame/event_catalogue.h"
#include "floor_drawing.h"

namespace fs = std::filesystem;

namespace {

// Turns text sources into fixed-size binary files whose fields sit at the byte offsets written in
// the Build functions. The template builders read rows with ReadRows, check numbers with Num and
// store wider fields with Put; maps go through the floor drawing parser, and event states come
// from the compiled-in catalogue. Write puts each result on disk. The first bad input ends the run
// through Fail with exit code 1, so files finished earlier stay in place.
constexpr int kRoster = 40;
constexpr int kItems = 150;

// std::exit does not unwind the stack, so callers' local objects are not destroyed. Callers rely
// on it not returning and use their values unchecked afterwards.
[[noreturn]] void Fail(const std::string& msg) {
    std::cerr << "worldgen: " << msg << "\n";
    std::exit(1);
}

// Writes a temporary file beside the target and renames it over the target, so a failed write
// leaves the old file as it was. The directory must already exist.
void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) Fail("cannot write " + tmp.string());
    }
    // The inner block has closed the stream by now, so the buffered bytes are flushed before the
    // file takes its final name.
    fs::rename(tmp, path);
}

// Big-endian field of n bytes.
void Put(std::vector<std::uint8_t>& b, size_t at, int n, std::uint32_t v) {
    // Runs from the last byte to the first, taking the low byte each time: 300 in two bytes
    // becomes 1, 44. Bits beyond n bytes are dropped, so callers limit the range through Num.
    for (int j = n - 1; j >= 0; --j) {
        b[at + j] = static_cast<std::uint8_t>(v & 0xFF);
        v >>= 8;
    }
}

// Non-comment, non-empty lines of a source file, split into words.
std::vector<std::vector<std::string>> ReadRows(const fs::path& path) {
    std::ifstream in(path);
    if (!in) Fail("cannot open " + path.string());
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::vector<std::string> words;
        std::string w;
        while (ls >> w) words.push_back(w);
        // A line of blanks alone gives no words and is dropped here, so callers can read r[0]
        // without a check.
        if (!words.empty()) rows.push_back(words);
    }
    return rows;
}

// Accepts a word only if all of it is a number within lo..hi, both ends included. The callers'
// narrowing casts depend on this range.
int Num(const std::string& s, const fs::path& where, int lo, int hi) {
    size_t used = 0;
    long v = 0;
    try {
        v = std::stol(s, &used);
    } catch (...) {
        used = 0;
    }
    // stol stops at the first character it cannot use, so "12x" leaves used at 2 against a size of
    // 3 and is refused.
    if (used != s.size() || v < lo || v > hi)
        Fail(where.string() + ": \"" + s + "\" is not a number in " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(v);
}

void BuildMaps(const fs::path& data, const fs::path& out) {
    for (int f = 1; f <= 30; ++f) {
        char name[32];
        std::snprintf(name, sizeof name, "floor%02d.txt", f);
        fs::path src = data / "maps" / name;
        std::ifstream in(src);
        if (!in) Fail("cannot open " + src.string());
        worldgen::FloorDrawing d;
        std::string err;
        if (!worldgen::ParseFloorDrawing(in, d, err)) Fail(src.string() + ": " + err);
        // Every event must be drawn where the catalogue places it, and nothing else drawn.
        std::map<std::pair<int, int>, std::vector<int>> events;
        // Collects this floor's events by cell, in catalogue order, as slot numbers: id 1207 gives
        // slot 7. Town events are left out, as they are not drawn on a floor.
        for (const EventCatalogueEntry& e : EventCatalogue())
            if (e.reach != EventReach::town && EventPosFloor(e.pos) == f)
                events[{EventPosX(e.pos), EventPosY(e.pos)}].push_back(e.id % 100);
        // The lists must match in order too. If the catalogue puts slots 3 and 7 on one cell, the
        // drawing needs 03 there and a stack line reading 3 7.
        for (const auto& [cell, slots] : events) {
            auto it = d.slots.find(cell);
            if (it == d.slots.end() || it->second != slots)
                Fail(src.string() + ": cell (" + std::to_string(cell.first) + ", " + std::to_string(cell.second) +
                     ") must show slot " + std::to_string(slots.front()) +
                     (slots.size() > 1 ? " with a stack line of all its events" : ""));
        }
        // The reverse check: the loop above finds missing or differing events, this one finds
        // slots drawn on cells without any.
        for (const auto& [cell, slots] : d.slots)
            if (!events.count(cell))
                Fail(src.string() + ": cell (" + std::to_string(cell.first) + ", " + std::to_string(cell.second) +
                     ") shows slot " + std::to_string(slots.front()) + ", but no event stands there");
        // One byte of open sides per cell, row by row, so cell (3, 2) lands at byte 2 * 50 + 3 =
        // 103.
        std::vector<std::uint8_t> bytes(2500);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) bytes[y * 50 + x] = d.cells[y][x];
        std::snprintf(name, sizeof name, "DD%02d.vqe", f);
        Write(out / name, bytes);
    }
}

void BuildParty(const fs::path& data, const fs::path& out) {
    fs::path src = data / "templates" / "party.txt";
    std::vector<std::uint8_t> a(100, 0);
    // The 12 formation bytes start at 255, and places the source does not name keep that value.
    for (int i = 50; i < 62; ++i) a[i] = 255;
    for (const auto& r : ReadRows(src)) {
        const std::string& key = r[0];
        if (key == "joined") {
            // Each number listed is a member whose own byte is set to 1; the roster limit keeps
            // these flags in bytes 0 to 39, clear of the formation.
            for (size_t i = 1; i < r.size(); ++i) a[Num(r[i], src, 0, kRoster - 1)] = 1;
        } else if (key == "formation") {
            // The key itself is word 0, so 12 slots make 13 words; more would run into the skill
            // points at byte 62.
            if (r.size() > 13) Fail(src.string() + ": more than 12 formation slots");
            for (size_t i = 1; i < r.size(); ++i) a[50 + i - 1] = static_cast<std::uint8_t>(Num(r[i], src, 0, 255));
        } else if (key == "skill_points") {
            Put(a, 62, 4, static_cast<std::uint32_t>(Num(r.at(1), src, 0, 2147483647)));
        } else if (key == "deepest_floor") {
            Put(a, 66, 2, static_cast<std::uint32_t>(Num(r.at(1), src, 0, 30)));
        } else if (key == "battles") {
            Put(a, 72, 4, static_cast<std::uint32_t>(Num(r.at(1), src, 0, 2147483647)));
        } else if (key == "play_seconds") {
            Put(a, 76, 4, static_cast<std::uint32_t>(Num(r.at(1), src, 0, 2147483647)));
        } else if (key == "stars") {
            if (r.size() != 7) Fail(src.string() + ": stars wants six flags");
            for (int i = 0; i < 6; ++i) a[80 + i] = static_cast<std::uint8_t>(Num(r[1 + i], src, 0, 1));
        } else {
            Fail(src.string() + ": unknown key " + key);
        }
    }
    Write(out / "A00.vqe", a);
}

void BuildItems(const fs::path& data, const fs::path& out) {
    fs::path src = data / "templates" / "items.txt";
    std::vector<std::uint8_t> b0(200, 0), b1(100, 0), f0(150, 0);
    for (const auto& r : ReadRows(src)) {
        if (r.size() != 4) Fail(src.string() + ": an item line has four columns");
        int id = Num(r[0], src, 0, kItems - 1);
        // Items 0 to 99 go to the first file and 100 to 149 to the second, two bytes each: id 120
        // starts at byte 40 of b1. The fourth column goes to f0, indexed by the full id. Ids
        // without a line stay zero, and a repeated id overwrites the earlier one.
        auto& b = id < 100 ? b0 : b1;
        int at = 2 * (id < 100 ? id : id - 100);
        b[at] = static_cast<std::uint8_t>(Num(r[1], src, 0, 1));
        b[at + 1] = static_cast<std::uint8_t>(Num(r[2], src, 0, 255));
        f0[id] = static_cast<std::uint8_t>(Num(r[3], src, 0, 255));
    }
    Write(out / "B00.vqe", b0);
    Write(out / "B01.vqe", b1);
    Write(out / "F00.vqe", f0);
}

// Writes one 84-byte file per member as its line is read, and checks at the end that all 40
// members appeared.
void BuildRoster(const fs::path& data, const fs::path& out) {
    fs::path src = data / "templates" / "roster.txt";
    std::vector<bool> seen(kRoster, false);
    for (const auto& r : ReadRows(src)) {
        // member, level, exp, maxTp, 6 rates, hpRate, spRate, 6 elements, recovery, 5 ailments, 15 lines, 3 equipment
        if (r.size() != 42) Fail(src.string() + ": a roster line has 42 columns, found " + std::to_string(r.size()));
        int k = Num(r[0], src, 0, kRoster - 1);
        if (seen[k]) Fail(src.string() + ": member " + r[0] + " twice");
        seen[k] = true;
        std::vector<std::uint8_t> c(84, 0);
        size_t i = 1;
        // Takes the next column and moves on, so the order of the calls below must follow the
        // column order of the source, while the byte offsets are free to differ.
        auto next = [&](int lo, int hi) { return static_cast<std::uint32_t>(Num(r[i++], src, lo, hi)); };
        Put(c, 0, 2, next(1, 65535));         // level
        Put(c, 2, 4, next(0, 2147483646));    // exp
        c[6] = static_cast<std::uint8_t>(next(0, 255));  // maxTp
        for (int s = 0; s < 6; ++s) Put(c, 7 + 2 * s, 2, next(0, 65535));
        Put(c, 19, 2, next(0, 65535));
        Put(c, 21, 2, next(0, 65535));
        for (int e = 0; e < 6; ++e) Put(c, 23 + 2 * e, 2, next(0, 65535));
        // Source order and file order part here: recovery and ailments go to bytes 75 to 80, and
        // the 15 lines read after them go back to bytes 35 to 64.
        c[75] = static_cast<std::uint8_t>(next(0, 255));  // recovery
        for (int a = 0; a < 5; ++a) c[76 + a] = static_cast<std::uint8_t>(next(0, 255));
        for (int l = 0; l < 15; ++l) Put(c, 35 + 2 * l, 2, next(0, 65535));
        for (int q = 0; q < 3; ++q) {
            std::uint32_t item = next(0, 255);
            // The byte range lets 150 to 254 through, so they are refused here; 255 is allowed
            // though it is no item id.
            if (item >= kItems && item != 255) Fail(src.string() + ": equipment " + std::to_string(item) + " is no item");
            c[81 + q] = static_cast<std::uint8_t>(item);
        }
        char name[16];
        std::snprintf(name, sizeof name, "C%02d.vqe", k);
        Write(out / name, c);
    }
    for (int k = 0; k < kRoster; ++k)
        if (!seen[k]) Fail(src.string() + ": member " + std::to_string(k) + " missing");
}

void BuildEventStates(const fs::path& out) {
    // 31 blocks of 104 bytes: 100 event slots, then four bytes of 0xFF.
    std::vector<std::uint8_t> e(31 * 104, 0);
    for (int b = 0; b < 31; ++b)
        for (int j = 0; j < 4; ++j) e[104 * b + 100 + j] = 0xFF;
    // Skips the four closing bytes of each earlier block: id 205 gives 205 + 4 * 2 = 213, slot 5
    // of the block that starts at 208.
    auto at = [](int id) { return static_cast<size_t>(id + 4 * (id / 100)); };
    for (const EventCatalogueEntry& row : EventCatalogue()) e[at(row.id)] = row.state;
    // Flags are written after the catalogue states, so a flag wins where both name the same id.
    for (const EventFlagEntry& flag : EventFlagDefaults()) e[at(flag.id)] = flag.value;
    Write(out / "E00.vqe", e);
}

void BuildSetting(const fs::path& data, const fs::path& game) {
    fs::path src = data / "templates" / "setting.txt";
    std::vector<std::uint8_t> s(9, 0);
    // Bytes 0 and 8 hold defaults that stay when the source leaves out their key; the seven
    // between them remain zero.
    s[0] = 255;
    s[8] = 1;
    for (const auto& r : ReadRows(src)) {
        if (r.size() != 2) Fail(src.string() + ": a setting line is a key and a value");
        if (r[0] == "volume") s[0] = static_cast<std::uint8_t>(Num(r[1], src, 0, 255));
        else if (r[0] == "skill_animation") s[8] = static_cast<std::uint8_t>(Num(r[1], src, 0, 1));
        else Fail(src.string() + ": unknown key " + r[0]);
    }
    Write(game / "setting", s);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: worldgen <data dir> <game dir>\n";
        return 2;
    }
    fs::path data = argv[1];
    fs::path game = argv[2];
    fs::path out = game / "save" / "data";
    // Directories come first because the builders open files in them at once. Existing ones are
    // accepted, so the tool can run again over the same game directory.
    fs::create_directories(out);
    for (int s = 1; s <= 3; ++s) fs::create_directories(game / "save" / ("save" + std::to_string(s)));
    BuildMaps(data, out);
    BuildParty(data, out);
    BuildItems(data, out);
    BuildRoster(data, out);
    BuildEventStates(out);
    BuildSetting(data, game);
    return 0;
}
