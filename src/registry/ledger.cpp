#include "registry/ledger.h"

#include <memory>

#include "battle/factories.h"
#include "events/frame/event.h"
#include "events/frame/event_factory.h"
#include "events/frame/event_list.h"

std::vector<LedgerLine> EnemyLedger() {
    std::vector<LedgerLine> lines;
    for (int id = 0; id < kEnemyIdCount; ++id) {
        if (EnemyIdHasClass(id)) lines.push_back({LedgerFamily::enemy, id, EnemyIdBuilt(id)});
    }
    return lines;
}

std::vector<LedgerLine> SkillLedger() {
    std::vector<LedgerLine> lines;
    for (int id = 0; id < kSkillIdCount; ++id) {
        if (SkillIdHasClass(id)) lines.push_back({LedgerFamily::skill, id, SkillIdBuilt(id)});
    }
    return lines;
}

// The floor blocks follow one another, 0..99, 100..199 and on to 3000..3099, so the lines come out
// in rising id order.
std::vector<LedgerLine> EventLedger() {
    std::vector<LedgerLine> lines;
    for (int floor = 0; floor <= 30; ++floor) {
        for (int id = floor * 100; id < floor * 100 + 100; ++id) {
            if (!CEventList::HasClass(floor, id)) continue;
            lines.push_back({LedgerFamily::event, id, !EventIdStandsIn(id)});
        }
    }
    return lines;
}

// The family is made a std::string first, because + cannot join two plain character pointers.
std::string LedgerText(const LedgerLine& line) {
    const char* family = line.family == LedgerFamily::enemy   ? "enemy"
                         : line.family == LedgerFamily::skill ? "skill"
                                                              : "event";
    return std::string(family) + " " + std::to_string(line.id) + (line.built ? " built" : " stand-in");
}
