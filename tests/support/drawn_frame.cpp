/*
 * Records one skill frame through FrameCalls with PickRandom added to the watched operations, then
 * splits the result into drawn calls and random draws, each kept in call order; the two helpers
 * build expected bound lists.
 */
#include "support/drawn_frame.h"

#include <string>

#include "support/skill_frames.h"

DrawnFrame RecordDrawn(CSpell& s, int f) {
    std::vector<std::string> ops = AnimationOps();
    ops.push_back("PickRandom");
    DrawnFrame out;
    for (const RecordedCall& c : FrameCalls(s, f, ops)) {
        if (c.op == "PickRandom") {
            // Both lists grow together, so entry i of each describes the same draw.
            out.bounds.push_back(c.args[0]);
            out.results.push_back(c.result);
        } else {
            out.drawn.push_back(c);
        }
    }
    return out;
}

std::vector<double> Repeat(std::initializer_list<double> bounds, int times) {
    std::vector<double> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), bounds);
    return out;
}

std::vector<double> Concat(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
