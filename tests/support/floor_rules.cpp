/*
 * Turns the event catalogue's packed positions into map cells and collects the ways onto a floor.
 * A missing event or destination becomes (-1, -1), which OnFloorMap rejects.
 */
#include "support/floor_rules.h"

#include "events/frame/event_catalogue.h"

WalkCell EventCell(int id) {
    const EventCatalogueEntry* e = FindEventEntry(id);
    return e != nullptr ? WalkCell{EventPosX(e->pos), EventPosY(e->pos)} : WalkCell{-1, -1};
}

WalkCell EventDest(int id) {
    const EventCatalogueEntry* e = FindEventEntry(id);
    return e != nullptr && e->dest >= 0 ? WalkCell{EventPosX(e->dest), EventPosY(e->dest)} : WalkCell{-1, -1};
}

bool OnFloorMap(WalkCell c) {
    return c.first >= 0 && c.first < kFloorCells && c.second >= 0 && c.second < kFloorCells;
}

// The introduction's id is the floor times 100, so floor 12 looks up event 1200.
WalkCell ArrivalCell(int floor) {
    return EventCell(floor * 100);
}

// Cells are not deduplicated: one that is both the arrival and a destination appears twice.
std::vector<WalkCell> FloorEntrances(int floor) {
    std::vector<WalkCell> out{ArrivalCell(floor)};
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        // Only a link from another floor counts; one that stays within the floor is no entrance.
        if (e.dest < 0 || EventPosFloor(e.dest) != floor || EventPosFloor(e.pos) == floor) continue;
        out.push_back({EventPosX(e.dest), EventPosY(e.dest)});
    }
    for (const EventCatalogueEntry& e : EventCatalogue())
        if (e.symbol == 5 && EventPosFloor(e.pos) == floor)
            out.push_back({EventPosX(e.pos), EventPosY(e.pos)});
    return out;
}

void ExpectEveryEventStepped(const std::set<WalkCell>& stepped, int floor) {
    for (const EventCatalogueEntry& e : EventCatalogue())
        if (e.reach != EventReach::town && EventPosFloor(e.pos) == floor) {
            EXPECT_TRUE(stepped.count({EventPosX(e.pos), EventPosY(e.pos)})) << "event " << e.id;
        }
}
