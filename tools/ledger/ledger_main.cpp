// Prints the ledger of enemies, skills and events: "enemy 17 built", "skill 301 stand-in", ...
// With a family name (enemy, skill, event) as the argument, only that family.
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "registry/ledger.h"

int main(int argc, char** argv) {
    const char* only = argc > 1 ? argv[1] : nullptr;
    if (only != nullptr && std::strcmp(only, "enemy") != 0 && std::strcmp(only, "skill") != 0 &&
        std::strcmp(only, "event") != 0) {
        std::fprintf(stderr, "usage: ledger [enemy|skill|event]\n");
        return 2;
    }
    // The factories make each object once to ask it; headless, its pictures simply fail to load.
    SetHeadless(true);
    if (StartLibrary() != 0) {
        std::fprintf(stderr, "ledger: the game library did not start\n");
        return 1;
    }
    const auto print = [only](const char* family, const std::vector<LedgerLine>& lines) {
        if (only != nullptr && std::strcmp(only, family) != 0) return;
        for (const LedgerLine& line : lines) std::printf("%s\n", LedgerText(line).c_str());
    };
    print("enemy", EnemyLedger());
    print("skill", SkillLedger());
    print("event", EventLedger());
    EndLibrary();
    return 0;
}
