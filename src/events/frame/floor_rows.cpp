/*
 * Finds the table entries that hold an event id and offers a maker for each to a callback, which
 * decides whether the search goes on. One walk thus serves both making an event, which stops at
 * the first entry, and counting, which refuses them all. Makers and events refer to the rows in
 * place, so the tables must outlive both.
 */
#include "events/frame/floor_rows.h"

namespace {

using Found = std::function<bool(const RowMaker&)>;

// The family's routine plays the row of the id.
template <class Event, class Row>
bool InRows(std::span<const Row> rows, int id, const Found& found) {
    for (const Row& row : rows) {
        // A refused row does not end the loop, so a second row with the same id is offered as
        // well.
        if (row.id == id &&
            found([&row](CEventList* list) { return std::unique_ptr<CEvent>(new Event(list, row)); }))
            return true;
    }
    return false;
}

bool InMarkers(std::span<const RelayRow> rows, int id, const Found& found) {
    for (const RelayRow& row : rows) {
        // A relay row answers for two ids: its point through InRows and its marker here.
        if (row.marker == id && found([id](CEventList* list) {
                return std::unique_ptr<CEvent>(new CRelayMarkerEvent(list, id));
            }))
            return true;
    }
    return false;
}

bool InOwn(std::span<const EventMaker> makers, int id, const Found& found) {
    for (const EventMaker& m : makers) {
        if (m.id == id && found([&m, id](CEventList* list) { return m.make(list, id); })) return true;
    }
    return false;
}

bool InFamilies(std::span<const RowFamily> families, int id, const Found& found) {
    for (const RowFamily& family : families) {
        for (std::size_t k = 0; k < family.count; ++k) {
            // The row type is hidden behind a void pointer, so the index k is all that ties the id
            // found to the row that is made.
            if (family.idAt(family.rows, k) == id &&
                found([&family, k](CEventList* list) { return family.make(list, family.rows, k); }))
                return true;
        }
    }
    return false;
}

bool InRecruits(std::span<const RecruitRow> rows, int id, const Found& found) {
    for (const RecruitRow& row : rows) {
        if (row.id != id) continue;
        if (found([&row](CEventList* list) {
                // A row with its own make function uses that; the others get the common recruit
                // class.
                return row.make != nullptr ? row.make(list, row)
                                           : std::unique_ptr<CEvent>(new CRecruitEvent(list, row));
            }))
            return true;
    }
    return false;
}

bool InSharedFamilies(const FloorRows& r, int id, const Found& found) {
    return InRows<CChestEvent>(r.chests, id, found) || InRows<CStairsEvent>(r.stairs, id, found) ||
           InRows<CRelayEvent>(r.relays, id, found) || InMarkers(r.relays, id, found) ||
           InRows<CWarpEvent>(r.warps, id, found) || InRows<CSlideEvent>(r.slides, id, found) ||
           InRows<CBattleEvent>(r.battles, id, found) || InRows<CArrivalEvent>(r.arrivals, id, found);
}

}  // namespace

bool VisitFloorRows(const FloorRows& r, int id, const Found& found) {
    // The order is the precedence: a class of the floor's own is offered before a shared row with
    // the same id.
    if (InOwn(r.own, id, found) || InFamilies(r.families, id, found) || InSharedFamilies(r, id, found) ||
        InRows<CStoryEvent>(r.stories, id, found) || InRecruits(r.recruits, id, found))
        return true;
    // Included tables come last and are searched the same way, so tables must not include each
    // other in a circle.
    for (const FloorRows* included : r.includes) {
        if (included != nullptr && VisitFloorRows(*included, id, found)) return true;
    }
    return false;
}

std::unique_ptr<CEvent> MakeFloorEvent(int f, int id, CEventList* list) {
    std::unique_ptr<CEvent> made;
    VisitFloorRows(FloorTemplateRows(f), id, [&](const RowMaker& make) {
        made = make(list);
        // Accepting the first maker ends the walk, so later entries for the id are not built.
        return true;
    });
    return made;
}

int CountFloorRows(int f, int id) {
    int count = 0;
    VisitFloorRows(FloorTemplateRows(f), id, [&count](const RowMaker&) {
        ++count;
        // Refusing each entry keeps the walk going, so duplicates are counted and no event is
        // made.
        return false;
    });
    return count;
}

bool HasTemplateRow(int f, int id) {
    // Looks at the floor's direct rows alone: included tables, stories, recruits and own classes
    // do not count.
    return InSharedFamilies(FloorTemplateRows(f), id, [](const RowMaker&) { return true; });
}
