#pragma once
// The event factory's per-floor hooks. Each floor file (floor_00.cpp for the town, floor_01.cpp ...
// floor_30.cpp) defines its floor's hook: a switch from an id of that floor to its CEventN. An id
// whose class is not written yet returns nullptr, and the factory puts a stand-in in its place.
class CEvent;
class CEventList;

using FloorEventMaker = CEvent* (*)(int id, CEventList* list);

// Writing a case: EVENT_CASE(118) becomes `case 118: return new CEvent118(list);`.
#define EVENT_CASE(N) \
    case N:           \
        return new CEvent##N(list)

CEvent* CreateFloorEvent00(int id, CEventList* list);
CEvent* CreateFloorEvent01(int id, CEventList* list);
CEvent* CreateFloorEvent02(int id, CEventList* list);
CEvent* CreateFloorEvent03(int id, CEventList* list);
CEvent* CreateFloorEvent04(int id, CEventList* list);
CEvent* CreateFloorEvent05(int id, CEventList* list);
CEvent* CreateFloorEvent06(int id, CEventList* list);
CEvent* CreateFloorEvent07(int id, CEventList* list);
CEvent* CreateFloorEvent08(int id, CEventList* list);
CEvent* CreateFloorEvent09(int id, CEventList* list);
CEvent* CreateFloorEvent10(int id, CEventList* list);
CEvent* CreateFloorEvent11(int id, CEventList* list);
CEvent* CreateFloorEvent12(int id, CEventList* list);
CEvent* CreateFloorEvent13(int id, CEventList* list);
CEvent* CreateFloorEvent14(int id, CEventList* list);
CEvent* CreateFloorEvent15(int id, CEventList* list);
CEvent* CreateFloorEvent16(int id, CEventList* list);
CEvent* CreateFloorEvent17(int id, CEventList* list);
CEvent* CreateFloorEvent18(int id, CEventList* list);
CEvent* CreateFloorEvent19(int id, CEventList* list);
CEvent* CreateFloorEvent20(int id, CEventList* list);
CEvent* CreateFloorEvent21(int id, CEventList* list);
CEvent* CreateFloorEvent22(int id, CEventList* list);
CEvent* CreateFloorEvent23(int id, CEventList* list);
CEvent* CreateFloorEvent24(int id, CEventList* list);
CEvent* CreateFloorEvent25(int id, CEventList* list);
CEvent* CreateFloorEvent26(int id, CEventList* list);
CEvent* CreateFloorEvent27(int id, CEventList* list);
CEvent* CreateFloorEvent28(int id, CEventList* list);
CEvent* CreateFloorEvent29(int id, CEventList* list);
CEvent* CreateFloorEvent30(int id, CEventList* list);

// The hook of floor f (0 = the town), nullptr outside 0..30.
FloorEventMaker FloorEventHook(int f);

// For the ledger: whether an event object is the stand-in, and whether an id with a class would be
// played by the stand-in (neither a class of its floor's hook nor a template row); false for an id
// without a class.
bool IsStandInEvent(const CEvent* event);
bool EventIdStandsIn(int id);
