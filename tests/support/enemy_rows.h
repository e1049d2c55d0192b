#pragma once
// An enemy's statistics row as its own table gives it, checked against what the factory makes; and the
// check that a run of ids is built, each with a name of its own.
#include <optional>
#include <span>

struct StatsCase {
    int id;
    int level, maxHp, atk, def, mag, mnd, spd;
    int resist[6];
    int poison, paralysis, death, debuff;
    int exp, skillPoints, dropItem, dropRate;
    // Checked only where a table gives them.
    std::optional<int> eva = std::nullopt;
    std::optional<int> maxMp = std::nullopt;  // and no MP at creation
    const char* image = nullptr;              // the image its row names
};
void CheckStatsCase(const StatsCase& c);
void CheckStatsCases(std::span<const StatsCase> cases);

// Every id from `first` to `last` is built (in the ledger and by the factory) and named apart.
void ExpectBuiltWithNamesOfTheirOwn(int first, int last);
