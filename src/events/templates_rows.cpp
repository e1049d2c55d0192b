// The rows of the gates, pushbacks, switches, terminals, seals, finds and talks of floors 6 to 20,
// keyed by event id, and the lookup that turns an id into its family's event. Cells are where an
// event puts the party; where the event itself stands is the event table's business.
#include <iterator>

#include "events/event_scene.h"
#include "events/templates.h"

namespace {

// clang-format off
constexpr SealRow kSeals[] = {
    {.id = 617, .battleId = 27, .page16Lines = 2, .page17Lines = 2},
    {.id = 923, .battleId = 66, .page16Lines = 3, .page17Lines = 1},
    {.id = 2041, .battleId = 65, .page16Lines = 2, .page17Lines = 1},
};

// Two rows may ask for the same number of stars and still differ: a star of value 10 counts for
// 2021 but not for 2020, which is bounded. The pass cell is used only when enough stars count;
// otherwise the party is stepped back.
constexpr StarGateRow kStarGates[] = {
    {.id = 919, .bounded = false, .stars = 2, .passX = 31, .passY = 18},
    {.id = 920, .bounded = false, .stars = 2, .passX = 9, .passY = 0},
    {.id = 2020, .bounded = true, .stars = 2, .passX = 37, .passY = 6},
    {.id = 2021, .bounded = false, .stars = 2, .passX = 37, .passY = 5},
    {.id = 2022, .bounded = false, .stars = 2, .passX = 24, .passY = 13},
    {.id = 2023, .bounded = false, .stars = 2, .passX = 24, .passY = 12},
    {.id = 2024, .bounded = false, .stars = 2, .passX = 27, .passY = 23},
    {.id = 2025, .bounded = false, .stars = 2, .passX = 27, .passY = 22},
    {.id = 2026, .bounded = false, .stars = 3, .passX = 25, .passY = 23},
    {.id = 2027, .bounded = false, .stars = 3, .passX = 25, .passY = 22},
    {.id = 2028, .bounded = false, .stars = 4, .passX = 23, .passY = 23},
    {.id = 2029, .bounded = false, .stars = 4, .passX = 23, .passY = 22},
    {.id = 2030, .bounded = false, .stars = 5, .passX = 21, .passY = 23},
    {.id = 2031, .bounded = false, .stars = 5, .passX = 21, .passY = 22},
};

// The party stays when the flag's state equals wanted and is pushed back otherwise. Rows 1007 and
// 1008 test the same flag for 1 and 0, so whichever of these values it holds, one lets the party
// stay and the other turns it back.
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

// Several switches may name the same flag, as 1013 and 1212 do with 1202. The flags are the ones
// the pushback rows test.
constexpr SwitchRow kSwitches[] = {
    {.id = 1013, .flag = 1202}, {.id = 1016, .flag = 1200}, {.id = 1209, .flag = 1201},
    {.id = 1212, .flag = 1202}, {.id = 1218, .flag = 1201},
    {.id = 1112, .flag = 1200, .strictFlip = true},
};

// Terminals have no numbers beyond their id, so a plain list stands in for a row table.
constexpr int kTerminals[] = {1017, 1121, 1222, 1223};

// The twins 704 and 705 must name each other; changing one id means changing the other row too.
constexpr DialogueRow kDialogues[] = {
    {.id = 615, .family = DialogueFamily::short323, .otherId = 525},
    {.id = 618, .family = DialogueFamily::long324, .otherId = -1},
    {.id = 704, .family = DialogueFamily::twin704, .otherId = 705},
    {.id = 705, .family = DialogueFamily::twin704, .otherId = 704},
    {.id = 774, .family = DialogueFamily::long324, .otherId = -1},
    {.id = 917, .family = DialogueFamily::long324, .otherId = -1},
    {.id = 1122, .family = DialogueFamily::long324, .otherId = -1},
    {.id = 1230, .family = DialogueFamily::long324, .otherId = -1},
};
// clang-format on

template <class Row, std::size_t N>
const Row* FindRow(const Row (&rows)[N], int id) {
    for (const Row& r : rows) {
        // The result points into the table itself and is not a copy. Events such as the star gate
        // keep a reference to their row, so the tables have to outlive them, which constants at
        // namespace scope do.
        if (r.id == id) return &r;
    }
    return nullptr;
}

// The last pointer is one past the end, as std::end gives it, so an empty range simply finds
// nothing.
bool InList(const int* first, const int* last, int id) {
    for (const int* p = first; p != last; ++p) {
        if (*p == id) return true;
    }
    return false;
}

}  // namespace

// The families are tried in turn and the first match wins, so an id placed in two tables would
// only ever reach the earlier one. The event is made with new and no pointer to it is kept here;
// the caller receives it.
CEvent* CreateTemplateEvent(int id, CEventList* list) {
    if (const SealRow* r = FindRow(kSeals, id)) return new CSealBattleEvent(list, *r);
    if (const StarGateRow* r = FindRow(kStarGates, id)) return new CStarGateEvent(list, *r);
    if (const PushbackRow* r = FindRow(kPushbacks, id)) return new CPushbackEvent(list, *r);
    if (const SwitchRow* r = FindRow(kSwitches, id)) return new CColourSwitchEvent(list, *r);
    if (InList(std::begin(kTerminals), std::end(kTerminals), id)) return new CTerminalEvent(list, id);
    // 516 and 517 stand on the fifth fathom, whose hook makes them.
    if (id >= 600 && InList(std::begin(kRelicFindIds), std::end(kRelicFindIds), id))
        return new CRelicFindEvent(list, id);
    if (const DialogueRow* r = FindRow(kDialogues, id)) return new CDialogueEvent(list, *r);
    return nullptr;
}

namespace {

// Every id held by a family, in family order; built once.
struct IdIndex {
    // The tables now give 64 ids: 3 seals, 14 gates, 24 pushbacks, 6 switches, 4 terminals, 5
    // finds and 8 talks.
    int ids[100];
    std::size_t count = 0;
    void Add(int id) {
        // An id beyond the array's size is dropped without notice, so the array must grow before
        // the tables hold more than 100.
        if (count < std::size(ids)) ids[count++] = id;
    }
    // The order follows CreateTemplateEvent. A new family has to be added in both places, or its
    // events could be created while their ids stay out of the count.
    IdIndex() {
        for (const auto& r : kSeals) Add(r.id);
        for (const auto& r : kStarGates) Add(r.id);
        for (const auto& r : kPushbacks) Add(r.id);
        for (const auto& r : kSwitches) Add(r.id);
        for (int id : kTerminals) Add(id);
        for (int id : kRelicFindIds) {
            // The same limit as in the lookup keeps 516 and 517 out, so every listed id can be
            // created here.
            if (id >= 600) Add(id);
        }
        for (const auto& r : kDialogues) Add(r.id);
    }
};

const IdIndex& Index() {
    // Built on the first call and shared afterwards, so callers need no set-up step.
    static const IdIndex index;
    return index;
}

}  // namespace

std::size_t TemplateIdCount() {
    return Index().count;
}

int TemplateIdAt(std::size_t k) {
    // Valid positions run from 0 to count - 1. Anything beyond gives -1, since the array's slots
    // after count hold no id.
    return k < Index().count ? Index().ids[k] : -1;
}
