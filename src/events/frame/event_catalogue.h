#pragma once
// The one catalogue of every event id that has a class: where it stands, how it
// is marked on the map, the state a new game gives it, and what the world data
// checker needs to know about how the party gets there and where it is sent.
// The event list, the wall maps and the new-game state file are all checked
// against this table. Its rows are content (events/content/event_catalogue.cpp); the
// frame reads them through these declarations.

#include <cstdint>
#include <span>

// How the party reaches an event's cell.
enum class EventReach : std::uint8_t {
    walk = 0,      // on foot from where the party enters the floor (entry, start points, stairs)
    isolated = 1,  // only through a warp, gate, barrier or switch
    town = 2,      // a town place, not a dungeon cell
};

struct EventCatalogueEntry {
    std::int16_t id;      // floor * 100 + slot; town ids below 100
    std::int32_t pos;     // floor * 10000 + x * 100 + y, or a town place code
    std::uint8_t symbol;  // EventSymbol, index into the symbol images 0..12
    std::uint8_t state;   // state in the new-game template (0 off, 1 armed, 2 done)
    EventReach reach;
    std::int32_t dest;  // where it moves the party (same code as pos), -1 for nowhere
    bool blocks;        // the party cannot walk on through this cell: it is sent away or back
};

inline constexpr int kEventIdCount = 3100;
inline constexpr int kCatalogueEventCount = 1126;

// Rows in ascending id order, one per event id that has a class.
std::span<const EventCatalogueEntry> EventCatalogue();
// nullptr when the id has no class.
const EventCatalogueEntry* FindEventEntry(int id);

// Further cells an event may send the party to, for events that choose among several (the floor-13
// teleporter picks one by the crystal code); the dest column holds -1 for them.
struct EventExtraDestination {
    std::int16_t id;
    std::int32_t dest;
};
std::span<const EventExtraDestination> EventExtraDestinations();

// Ids without a class that hold a flag or counter, with their new-game value.
struct EventFlagEntry {
    std::int16_t id;
    std::uint8_t value;
};
std::span<const EventFlagEntry> EventFlagDefaults();

constexpr int EventPosFloor(std::int32_t pos) {
    return pos / 10000;
}
constexpr int EventPosX(std::int32_t pos) {
    return (pos % 10000) / 100;
}
constexpr int EventPosY(std::int32_t pos) {
    return pos % 100;
}
constexpr std::int32_t EventPosCode(int floor, int x, int y) {
    return floor * 10000 + x * 100 + y;
}
