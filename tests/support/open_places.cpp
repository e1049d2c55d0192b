/*
 * Open arguments are filled from the recorded calls before the ordinary comparison runs, and the
 * recorded places of one picture are gathered for separate checks.
 */
#include "support/open_places.h"

#include <cmath>
#include <limits>

// NaN never equals anything, itself included, so open arguments have to be found with std::isnan.
const double kOpen = std::numeric_limits<double>::quiet_NaN();

void ExpectCallsFilled(const CSpell& spell, int frame, const std::vector<RecordedCall>& got,
                       std::vector<Want> want) {
    if (want.size() == got.size()) {
        for (size_t i = 0; i < want.size(); ++i) {
            if (want[i].op != got[i].op || want[i].args.size() != got[i].args.size()) continue;
            for (size_t a = 0; a < want[i].args.size(); ++a) {
                if (std::isnan(want[i].args[a])) want[i].args[a] = got[i].args[a];
            }
        }
    }
    ExpectCalls(spell, frame, got, want);
}

std::vector<Place> PlacesOf(const CSpell& spell, const std::vector<RecordedCall>& got, int graph) {
    std::vector<Place> out;
    // An index outside the skill's pictures gives an empty list instead of reading past the array.
    if (graph < 0 || graph >= CSpell::kMaxGraphs) return out;
    for (const RecordedCall& c : got) {
        if (c.op == "DrawGraphRotated" && c.args.size() >= 5 && c.args[4] == spell.graph[graph])
            out.push_back({c.args[0], c.args[1], c.args[3]});
    }
    return out;
}
