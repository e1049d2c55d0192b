#pragma once
// Reader of the readable floor drawings in data/maps/: walls between cells, event slots on their
// cells. Shared by the world generator and the world checker so both read a drawing the same way.
#include <array>
#include <cstdint>
#include <istream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace worldgen {

inline constexpr int kGrid = 50;
inline constexpr int kLineWidth = kGrid * 3 + 1;

struct FloorDrawing {
    // Open sides per cell, indexed [y][x]: 1 west, 2 south, 4 east, 8 north.
    std::array<std::array<std::uint8_t, kGrid>, kGrid> cells{};
    // Event slots drawn on each cell (x, y), the lowest first.
    std::map<std::pair<int, int>, std::vector<int>> slots;
};

// Fills `out` from a drawing; on a malformed drawing returns false with a message naming the line.
inline bool ParseFloorDrawing(std::istream& in, FloorDrawing& out, std::string& error) {
    std::vector<std::string> grid;
    std::vector<std::string> tail;
    std::string line;
    int lineNo = 0;
    int firstGridLine = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (grid.size() < 2 * kGrid + 1) {
            if (grid.empty()) firstGridLine = lineNo;
            if (line.size() < static_cast<size_t>(kLineWidth)) line.resize(kLineWidth, ' ');
            grid.push_back(line);
        } else {
            tail.push_back(line);
        }
    }
    if (grid.size() != 2 * kGrid + 1) {
        error = "drawing has " + std::to_string(grid.size()) + " grid lines, wants 101";
        return false;
    }
    auto wallAbove = [&](int x, int y) { return grid[2 * y][3 * x + 1] == '-'; };
    auto wallLeft = [&](int x, int y) { return grid[2 * y + 1][3 * x] == '|'; };
    for (int y = 0; y < kGrid; ++y) {
        for (int x = 0; x < kGrid; ++x) {
            std::uint8_t v = 0;
            if (!wallLeft(x, y)) v |= 1;
            if (!wallAbove(x, y + 1)) v |= 2;
            if (!wallLeft(x + 1, y)) v |= 4;
            if (!wallAbove(x, y)) v |= 8;
            out.cells[y][x] = v;
            std::string content = grid[2 * y + 1].substr(3 * x + 1, 2);
            auto where = "line " + std::to_string(firstGridLine + 2 * y + 1) + " cell (" +
                         std::to_string(x) + ", " + std::to_string(y) + ")";
            if (content == "##") {
                if (v != 0) {
                    error = where + ": rock with an open side";
                    return false;
                }
            } else if (content != "  ") {
                if (content[0] < '0' || content[0] > '9' || content[1] < '0' || content[1] > '9') {
                    error = where + ": unreadable cell \"" + content + "\"";
                    return false;
                }
                out.slots[{x, y}].push_back((content[0] - '0') * 10 + (content[1] - '0'));
            }
        }
    }
    // "stack X Y: s1 s2 ..." names every slot of a cell that holds several events.
    for (const std::string& t : tail) {
        std::istringstream ts(t);
        std::string word;
        int x = -1, y = -1;
        char colon = 0;
        if (!(ts >> word >> x >> y >> colon) || word != "stack" || colon != ':' || x < 0 || x >= kGrid ||
            y < 0 || y >= kGrid) {
            error = "unreadable line after the grid: " + t;
            return false;
        }
        std::vector<int> list;
        int s = 0;
        while (ts >> s) list.push_back(s);
        auto it = out.slots.find({x, y});
        if (it == out.slots.end() || list.empty() || list.front() != it->second.front()) {
            error = "stack at (" + std::to_string(x) + ", " + std::to_string(y) +
                    ") does not start with the slot drawn on the cell";
            return false;
        }
        it->second = list;
    }
    return true;
}

}  // namespace worldgen
