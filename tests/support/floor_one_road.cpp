#include "support/floor_one_road.h"

#include <fstream>
#include <iterator>

namespace {

// `button` pressed for one frame, then `idle` frames without input; `times` over.
std::string Presses(const char* button, int idle, int times = 1) {
    std::string out;
    for (int i = 0; i < times; ++i) out += std::string("1 ") + button + "\n" + std::to_string(idle) + " -\n";
    return out;
}

}  // namespace

std::string FloorOneRoad(int eventPages) {
    // The title's menus: a new game, past the prologue, down to the Well Gate and into floor 1.
    std::string road = "120 -\n" + Presses("decide", 200, 2) + Presses("down", 10, 3) +
                       Presses("decide", 100) + Presses("down", 10) + Presses("decide", 60) +
                       Presses("decide", 200);
    // Each step on the map takes eleven frames.
    road += Presses("down", 11, 5) + Presses("right", 11, 2) + Presses("down", 11, 3) + Presses("right", 11) +
            Presses("down", 11, 2) + Presses("right", 11, 2);
    road += "20 -\n" + Presses("decide", 5, eventPages) + Presses("map", 40) + Presses("decide", 20);
    return road + "2 keyM\n" + Presses("left", 11) + "150 -\n";
}

bool MarkEventsDone(const std::string& gameDir, std::initializer_list<int> ids) {
    const std::string path = gameDir + "/save/data/E00.vqe";
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string states((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    for (int id : ids) {
        // A floor's 100 states are followed by 4 filler bytes.
        const size_t at = static_cast<size_t>(id / 100) * 104 + static_cast<size_t>(id % 100);
        if (id < 0 || at >= states.size()) return false;
        states[at] = 2;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(states.data(), static_cast<std::streamsize>(states.size()));
    return static_cast<bool>(out);
}
