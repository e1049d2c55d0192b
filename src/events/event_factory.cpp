// CEventList::MakeEvent: an id becomes an event object only on its own floor (or in town while no
// floor is loaded and the dungeon is inactive); the floor's hook makes its class, and a stand-in
// covers an id whose class is not written yet.
#include "events/event_factory.h"

#include <memory>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/event_stand_in.h"
#include "events/event_templates.h"
#include "events/recruitments.h"

namespace {

struct IdRange {
    int first;
    int last;
};

// The ids that have a class, floor by floor (town first); a floor owns f * 100 .. f * 100 + 99.
constexpr IdRange kClassRanges[] = {
    {0, 3},       {5, 7},       {110, 136},   {200, 214},   {216, 227},   {300, 324},   {400, 428},
    {500, 529},   {600, 618},   {700, 774},   {800, 816},   {900, 923},   {1000, 1036}, {1100, 1141},
    {1203, 1242}, {1300, 1310}, {1318, 1347}, {1400, 1421}, {1500, 1529}, {1600, 1630}, {1700, 1775},
    {1800, 1817}, {1900, 1935}, {2000, 2045}, {2050, 2050}, {2100, 2133}, {2200, 2201}, {2203, 2278},
    {2300, 2329}, {2400, 2437}, {2500, 2541}, {2600, 2640}, {2700, 2729}, {2800, 2866}, {2900, 2949},
    {3000, 3012}, {3014, 3016},
};

constexpr FloorEventMaker kFloorHooks[31] = {
    CreateFloorEvent00, CreateFloorEvent01, CreateFloorEvent02, CreateFloorEvent03, CreateFloorEvent04,
    CreateFloorEvent05, CreateFloorEvent06, CreateFloorEvent07, CreateFloorEvent08, CreateFloorEvent09,
    CreateFloorEvent10, CreateFloorEvent11, CreateFloorEvent12, CreateFloorEvent13, CreateFloorEvent14,
    CreateFloorEvent15, CreateFloorEvent16, CreateFloorEvent17, CreateFloorEvent18, CreateFloorEvent19,
    CreateFloorEvent20, CreateFloorEvent21, CreateFloorEvent22, CreateFloorEvent23, CreateFloorEvent24,
    CreateFloorEvent25, CreateFloorEvent26, CreateFloorEvent27, CreateFloorEvent28, CreateFloorEvent29,
    CreateFloorEvent30,
};

}  // namespace

FloorEventMaker FloorEventHook(int f) {
    return (f >= 0 && f <= 30) ? kFloorHooks[f] : nullptr;
}

bool CEventList::HasClass(int f, int id) {
    if (f < 0 || f > 30 || id < f * 100 || id > f * 100 + 99) return false;
    for (const IdRange& r : kClassRanges) {
        if (id >= r.first && id <= r.last) return true;
    }
    return false;
}

std::unique_ptr<CEvent> CEventList::MakeEvent(int id) {
    const int f = dungeon != nullptr ? dungeon->floor : 0;
    int owner = 0;
    if (f >= 1 && f <= 30) {
        owner = f;
    } else if (dungeon != nullptr && dungeon->active != 0) {
        return nullptr;
    }
    if (!HasClass(owner, id)) return nullptr;
    std::unique_ptr<CEvent> event(kFloorHooks[owner](id, this));
    if (event == nullptr) event.reset(CreateRecruitEvent(id, this));
    if (event == nullptr) event.reset(FloorTemplateEvent(owner, id, this));
    if (event == nullptr) event = std::make_unique<CEventStandIn>(this, id);
    event->id = id;  // every event knows its own state entry
    return event;
}

bool IsStandInEvent(const CEvent* event) {
    return dynamic_cast<const CEventStandIn*>(event) != nullptr;
}

bool EventIdStandsIn(int id) {
    if (id < 0 || id >= kEventCount) return false;
    const int f = id / 100;
    if (f > 30 || !CEventList::HasClass(f, id)) return false;
    if (HasTemplateRow(f, id) || IsRecruitId(id)) return false;
    // A class's constructor only loads pictures; a list of its own keeps it away from the game's.
    CEventList list;
    const std::unique_ptr<CEvent> event(kFloorHooks[f](id, &list));
    return event == nullptr;
}
