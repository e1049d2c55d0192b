#pragma once
// One frame of a skill recorded whole: its drawing, blending, tint and sound calls, and the bounds and
// results of its random draws in order, so a key-frame table can be written from the draws.
#include <initializer_list>
#include <vector>

#include "battle/spell.h"
#include "platform/platform.h"

struct DrawnFrame {
    std::vector<RecordedCall> drawn;
    std::vector<double> bounds;
    std::vector<int> results;
};
DrawnFrame RecordDrawn(CSpell& s, int f);

// `times` repeats of a sequence of draw bounds.
std::vector<double> Repeat(std::initializer_list<double> bounds, int times);
std::vector<double> Concat(std::vector<double> a, const std::vector<double>& b);
