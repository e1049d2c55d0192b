#pragma once
// Checks of a burst of sparks as a frame's draws and calls show it, for tests that work a few sparks
// by hand and hold the rest to their bands.
#include <cstddef>
#include <string>
#include <vector>

// `count` groups of draw bounds from `first` on, each equal to `group`.
void ExpectDrawGroups(const std::vector<int>& bounds, size_t first, size_t count, const std::vector<int>& group);
// calls[from] to calls[from + n - 1]; none past the end.
std::vector<std::string> CallsAt(const std::vector<std::string>& calls, size_t from, size_t n);
// `count` sparks of age 1 from calls[start] on, a blend and a draw each: added at 500 less a fade of 15
// to 35, at (x, y) in graph g, unturned, below scale 1.
void ExpectFreshSparks(const std::vector<std::string>& calls, size_t start, size_t count, int x, int y,
                       const std::string& g);
// A frame of `head`, then `count` fresh sparks at (x, y) in graph g, the first two of them `firstTwo`
// (their four calls) and the last `last` (its two), then `tail`.
struct SparkBurstFrame {
    std::vector<std::string> head;
    size_t count;
    int x, y;
    std::string g;
    std::vector<std::string> firstTwo, last, tail;
};
void ExpectSparkBurstFrame(const std::vector<std::string>& calls, const SparkBurstFrame& want);
