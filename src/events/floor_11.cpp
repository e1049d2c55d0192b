// The factory hook of floor 11's events (ids 1100..1199) and the rows of its recurring events:
// add one EVENT_CASE per class as it is written; the families of the other recurring events
// (gates, switches, terminals, finds and talks) answer in the default case.
#include "events/event_factory.h"
#include "events/event_templates.h"
#include "events/templates.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1126, .floor = 11, .x = 21, .y = 31, .skillPoints = 15000},
    {.id = 1127, .floor = 11, .x = 31, .y = 44, .skillPoints = 8000},
    {.id = 1128, .floor = 11, .x = 13, .y = 33, .item = 60},
    {.id = 1129, .floor = 11, .x = 35, .y = 40, .item = 56},
    {.id = 1130, .floor = 11, .x = 49, .y = 49, .item = 63},
    {.id = 1131, .floor = 11, .x = 19, .y = 25, .skillPoints = 10000},
    {.id = 1132, .floor = 11, .x = 18, .y = 25, .item = 59},
    {.id = 1133, .floor = 11, .x = 18, .y = 15, .item = 10},
    {.id = 1134, .floor = 11, .x = 26, .y = 2, .item = 46},
    {.id = 1135, .floor = 11, .x = 49, .y = 2, .item = 54},
    {.id = 1136, .floor = 11, .x = 49, .y = 13, .item = 37},
    {.id = 1137, .floor = 11, .x = 44, .y = 18, .item = 29},
    {.id = 1138, .floor = 11, .x = 36, .y = 22, .skillPoints = 10000},
    {.id = 1139, .floor = 11, .x = 37, .y = 27, .skillPoints = 10000},
    {.id = 1140, .floor = 11, .x = 33, .y = 29, .item = 27},
    {.id = 1141, .floor = 11, .x = 44, .y = 26, .item = 66},
};
// The six ways up pair with floor 10's six ways down, but the ids do not run in parallel: 1106
// belongs to 1009 and 1111 to 1005. Paired stairs need not share a cell either: 1009 stands on
// (35, 22) and 1106 on (33, 24), so look up the partner before moving one. Each way down here sets
// raiseDeepestTo to 12, the same number as its toFloor; the ways up leave it out.
constexpr StairsRow kStairs[] = {
    {.id = 1100, .floor = 11, .x = 26, .y = 24, .toFloor = 10, .toX = 26, .toY = 25, .down = false},
    {.id = 1101, .floor = 11, .x = 17, .y = 40, .toFloor = 10, .toX = 16, .toY = 40, .down = false},
    {.id = 1102, .floor = 11, .x = 29, .y = 20, .toFloor = 10, .toX = 29, .toY = 19, .down = false},
    {.id = 1103, .floor = 11, .x = 23, .y = 25, .toFloor = 12, .toX = 23, .toY = 24, .down = true, .raiseDeepestTo = 12},
    {.id = 1104, .floor = 11, .x = 44, .y = 47, .toFloor = 12, .toX = 44, .toY = 46, .down = true, .raiseDeepestTo = 12},
    {.id = 1105, .floor = 11, .x = 44, .y = 5, .toFloor = 12, .toX = 44, .toY = 6, .down = true, .raiseDeepestTo = 12},
    {.id = 1106, .floor = 11, .x = 33, .y = 24, .toFloor = 10, .toX = 34, .toY = 22, .down = false},
    {.id = 1107, .floor = 11, .x = 49, .y = 48, .toFloor = 12, .toX = 48, .toY = 48, .down = true, .raiseDeepestTo = 12},
    {.id = 1108, .floor = 11, .x = 13, .y = 49, .toFloor = 12, .toX = 13, .toY = 48, .down = true, .raiseDeepestTo = 12},
    {.id = 1109, .floor = 11, .x = 0, .y = 49, .toFloor = 10, .toX = 1, .toY = 49, .down = false},
    {.id = 1110, .floor = 11, .x = 32, .y = 30, .toFloor = 12, .toX = 32, .toY = 31, .down = true, .raiseDeepestTo = 12},
    {.id = 1111, .floor = 11, .x = 32, .y = 37, .toFloor = 10, .toX = 32, .toY = 37, .down = false},
};
// clang-format on

}  // namespace

// Only chests and stairs are set; the members left out, battles among them, take their defaults. A
// table added later must be named here in the order FloorRows declares its members, in which
// battles comes after stairs.
const FloorRows kFloorRows11 = {.chests = kChests, .stairs = kStairs};

CEvent* CreateFloorEvent11(int id, CEventList* list) {
    switch (id) {
        default:
            // This covers the whole range, from the stairs on 1100 upwards. A null result from the
            // template factory would reach the caller as it is, since nothing here tests it.
            return CreateTemplateEvent(id, list);
    }
}
