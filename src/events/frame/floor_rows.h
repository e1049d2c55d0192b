#pragma once
// Every event of one floor in one table: the rows of the shared families, the story and
// recruitment scenes, the families that floor files hold themselves and the classes of their own,
// plus the tables that other files hold for several floors at once, which it includes. The factory
// makes an event by looking its id up in the table of the floor it stands on; where an event stands
// and where it sends the party are the event catalogue's, so a row holds only what its routine plays.
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>

#include "events/frame/event_templates.h"
#include "events/frame/recruitments.h"
#include "events/frame/story_scenes.h"

// An event with a class of its own: its id and how it is made.
struct EventMaker {
    int id;
    std::unique_ptr<CEvent> (*make)(CEventList* list, int id);
};

// The maker of a class built from the list (and from its id, where its constructor takes one).
template <class Event>
std::unique_ptr<CEvent> MakeOwn(CEventList* list, int id) {
    if constexpr (std::is_constructible_v<Event, CEventList*, int>) {
        return std::make_unique<Event>(list, id);
    } else {
        return std::make_unique<Event>(list);
    }
}

// The rows of a family that lives in one floor's file: its class is made from the row of the id.
struct RowFamily {
    const void* rows = nullptr;
    std::size_t count = 0;
    int (*idAt)(const void* rows, std::size_t k) = nullptr;
    std::unique_ptr<CEvent> (*make)(CEventList* list, const void* rows, std::size_t k) = nullptr;
};

template <class Event, class Row>
constexpr RowFamily FamilyOf(std::span<const Row> rows) {
    return {.rows = rows.data(),
            .count = rows.size(),
            .idAt = [](const void* r, std::size_t k) { return static_cast<const Row*>(r)[k].id; },
            .make = [](CEventList* list, const void* r, std::size_t k) -> std::unique_ptr<CEvent> {
                return std::make_unique<Event>(list, static_cast<const Row*>(r)[k]);
            }};
}
template <class Event, class Row, std::size_t N>
constexpr RowFamily FamilyOf(const Row (&rows)[N]) {
    return FamilyOf<Event>(std::span<const Row>(rows));
}

// A family whose rows are its ids alone: its class is made from the list and the id.
template <class Event>
constexpr RowFamily FamilyOfIds(std::span<const int> ids) {
    return {.rows = ids.data(),
            .count = ids.size(),
            .idAt = [](const void* r, std::size_t k) { return static_cast<const int*>(r)[k]; },
            .make = [](CEventList* list, const void* r, std::size_t k) -> std::unique_ptr<CEvent> {
                return std::make_unique<Event>(list, static_cast<const int*>(r)[k]);
            }};
}

struct FloorRows {
    std::span<const ChestRow> chests = {};
    std::span<const StairsRow> stairs = {};
    std::span<const RelayRow> relays = {};  // the relay markers with them
    std::span<const WarpRow> warps = {};
    std::span<const SlideRow> slides = {};
    std::span<const BattleRow> battles = {};
    std::span<const ArrivalRow> arrivals = {};
    std::span<const StoryRow> stories = {};
    std::span<const RecruitRow> recruits = {};
    std::span<const EventMaker> own = {};
    std::span<const RowFamily> families = {};      // families of the floors' own files
    std::span<const FloorRows* const> includes = {};  // tables held elsewhere for several floors
};

// Defined in events/content/floor_NN.cpp, one per floor (00 = the town).
extern const FloorRows kFloorRows00, kFloorRows01, kFloorRows02, kFloorRows03, kFloorRows04, kFloorRows05,
    kFloorRows06, kFloorRows07, kFloorRows08, kFloorRows09, kFloorRows10, kFloorRows11, kFloorRows12,
    kFloorRows13, kFloorRows14, kFloorRows15, kFloorRows16, kFloorRows17, kFloorRows18, kFloorRows19,
    kFloorRows20, kFloorRows21, kFloorRows22, kFloorRows23, kFloorRows24, kFloorRows25, kFloorRows26,
    kFloorRows27, kFloorRows28, kFloorRows29, kFloorRows30;

// The table of floor f (0 = the town); an empty one outside 0..30. The registry (src/registry/) holds
// the list of the floors' tables.
const FloorRows& FloorTemplateRows(int f);

// How an event found in a table is made.
using RowMaker = std::function<std::unique_ptr<CEvent>(CEventList* list)>;
// Offers found() the maker of every entry of the table (the tables it includes too) that holds id,
// in the table's order, until found() returns true; whether it did.
bool VisitFloorRows(const FloorRows& rows, int id, const std::function<bool(const RowMaker&)>& found);
// The event of id as floor f's table makes it, or nullptr when the table holds no entry for it.
std::unique_ptr<CEvent> MakeFloorEvent(int f, int id, CEventList* list);
// How many entries of floor f's table hold id (one for every id with a class, none for a flag).
int CountFloorRows(int f, int id);
// True when floor f has a row of the shared families (chests to arrivals, relay markers included)
// for the id.
bool HasTemplateRow(int f, int id);
