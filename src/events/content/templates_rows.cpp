// The rows of the gates, pushbacks, switches, terminals, seals, finds and talks of floors 6 to 20,
// keyed by event id: a table the tables of those floors include. Where an event stands and where it
// sends the party are the event catalogue's.
#include <iterator>

#include "events/content/templates.h"
#include "events/frame/event_scene.h"
#include "events/frame/floor_rows.h"

namespace {

// clang-format off
constexpr SealRow kSeals[] = {
    {.id = 617, .battleId = 27, .page16Lines = 2, .page17Lines = 2},
    {.id = 923, .battleId = 66, .page16Lines = 3, .page17Lines = 1},
    {.id = 2041, .battleId = 65, .page16Lines = 2, .page17Lines = 1},
};

// stars stays at 2 up to id 2025, then climbs by one every second row, from 3 at 2026 to 5 at
// 2031.
constexpr StarGateRow kStarGates[] = {
    {.id = 919, .bounded = false, .stars = 2},
    {.id = 920, .bounded = false, .stars = 2},
    {.id = 2020, .bounded = true, .stars = 2},
    {.id = 2021, .bounded = false, .stars = 2},
    {.id = 2022, .bounded = false, .stars = 2},
    {.id = 2023, .bounded = false, .stars = 2},
    {.id = 2024, .bounded = false, .stars = 2},
    {.id = 2025, .bounded = false, .stars = 2},
    {.id = 2026, .bounded = false, .stars = 3},
    {.id = 2027, .bounded = false, .stars = 3},
    {.id = 2028, .bounded = false, .stars = 4},
    {.id = 2029, .bounded = false, .stars = 4},
    {.id = 2030, .bounded = false, .stars = 5},
    {.id = 2031, .bounded = false, .stars = 5},
};

// flag takes the same three numbers, 1200 to 1202, that the switches below turn between 0 and 1.
// Rows that share a flag but differ in wanted, such as 1007 and 1008, ask for opposite lever
// positions.
constexpr PushbackRow kPushbacks[] = {
    {.id = 1007, .flag = 1202, .wanted = 1}, {.id = 1008, .flag = 1202, .wanted = 0},
    {.id = 1010, .flag = 1200, .wanted = 0}, {.id = 1011, .flag = 1201, .wanted = 0},
    {.id = 1012, .flag = 1201, .wanted = 0}, {.id = 1014, .flag = 1201, .wanted = 1},
    {.id = 1015, .flag = 1202, .wanted = 0}, {.id = 1113, .flag = 1202, .wanted = 1},
    {.id = 1114, .flag = 1201, .wanted = 1}, {.id = 1115, .flag = 1201, .wanted = 1},
    {.id = 1116, .flag = 1201, .wanted = 1}, {.id = 1117, .flag = 1202, .wanted = 1},
    {.id = 1118, .flag = 1200, .wanted = 0}, {.id = 1119, .flag = 1200, .wanted = 1},
    {.id = 1120, .flag = 1200, .wanted = 0}, {.id = 1210, .flag = 1200, .wanted = 1},
    {.id = 1211, .flag = 1201, .wanted = 1}, {.id = 1213, .flag = 1200, .wanted = 0},
    {.id = 1214, .flag = 1200, .wanted = 1}, {.id = 1215, .flag = 1202, .wanted = 1},
    {.id = 1216, .flag = 1201, .wanted = 1}, {.id = 1217, .flag = 1201, .wanted = 0},
    {.id = 1219, .flag = 1202, .wanted = 0}, {.id = 1220, .flag = 1200, .wanted = 0},
};

// Two switches share each flag: 1016 and 1112 hold 1200, 1209 and 1218 hold 1201, 1013 and 1212
// hold 1202. A lever thrown at one place is thus found changed at the other.
constexpr SwitchRow kSwitches[] = {
    {.id = 1013, .flag = 1202}, {.id = 1016, .flag = 1200}, {.id = 1209, .flag = 1201},
    {.id = 1212, .flag = 1202}, {.id = 1218, .flag = 1201},
    {.id = 1112, .flag = 1200, .strictFlip = true},
};

constexpr int kTerminals[] = {1017, 1121, 1222, 1223};

// otherId depends on the family: 615 arms 525 when it ends, while 704 and 705 look up each other's
// state. The long talks hold -1 and do not read it. 618 has no ownPages and so falls back to the
// shared long talk.
constexpr DialogueRow kDialogues[] = {
    {.id = 615, .family = DialogueFamily::short323, .otherId = 525},
    {.id = 618, .family = DialogueFamily::long324, .otherId = -1},
    {.id = 704, .family = DialogueFamily::twin704, .otherId = 705},
    {.id = 705, .family = DialogueFamily::twin704, .otherId = 704},
    {.id = 774, .family = DialogueFamily::long324, .otherId = -1, .ownPages = kLongTalk774},
    {.id = 917, .family = DialogueFamily::long324, .otherId = -1, .ownPages = kLongTalk917},
    {.id = 1122, .family = DialogueFamily::long324, .otherId = -1, .ownPages = kLongTalk1122},
    {.id = 1230, .family = DialogueFamily::long324, .otherId = -1, .ownPages = kLongTalk1230},
};
// clang-format on

// The fifth fathom's two relic finds stand in its own table; the deeper ones here.
constexpr std::span<const int> kDeeperFinds = std::span<const int>(kRelicFindIds).subspan(2);

// Creation goes through this array and the id listing through IdIndex below. Neither is derived
// from the other, so a new family has to be added to both.
constexpr RowFamily kFamilies[] = {
    FamilyOf<CSealBattleEvent>(kSeals),      FamilyOf<CStarGateEvent>(kStarGates),
    FamilyOf<CPushbackEvent>(kPushbacks),    FamilyOf<CColourSwitchEvent>(kSwitches),
    FamilyOfIds<CTerminalEvent>(kTerminals), FamilyOfIds<CRelicFindEvent>(kDeeperFinds),
    FamilyOf<CDialogueEvent>(kDialogues),
};

}  // namespace

const FloorRows kRecurringRows = {.families = kFamilies};

// Returns a raw pointer whose ownership passes to the caller, or null when the callback does not
// run for the id.
CEvent* CreateTemplateEvent(int id, CEventList* list) {
    CEvent* made = nullptr;
    VisitFloorRows(kRecurringRows, id, [&](const RowMaker& make) {
        made = make(list).release();
        return true;
    });
    return made;
}

namespace {

// Every id held by a family, in family order; built once.
struct IdIndex {
    // Entries from count upward stay uninitialised. The rows spelled out above make 59 ids, which
    // leaves room for 41 finds.
    int ids[100];
    std::size_t count = 0;
    void Add(int id) {
        // Ids past the hundredth are dropped without notice, so a larger table needs a larger
        // array.
        if (count < std::size(ids)) ids[count++] = id;
    }
    // The order of these loops fixes the positions TemplateIdAt answers to: 0 is id 617, and 3 is
    // id 919.
    IdIndex() {
        for (const auto& r : kSeals) Add(r.id);
        for (const auto& r : kStarGates) Add(r.id);
        for (const auto& r : kPushbacks) Add(r.id);
        for (const auto& r : kSwitches) Add(r.id);
        for (int id : kTerminals) Add(id);
        for (int id : kDeeperFinds) Add(id);
        for (const auto& r : kDialogues) Add(r.id);
    }
};

const IdIndex& Index() {
    static const IdIndex index;
    return index;
}

}  // namespace

std::size_t TemplateIdCount() {
    return Index().count;
}

// Positions from TemplateIdCount() upward give -1. k is unsigned, so a negative argument wraps to
// a huge one and gives -1 too.
int TemplateIdAt(std::size_t k) {
    return k < Index().count ? Index().ids[k] : -1;
}
