#pragma once
// The scenes on the fountain square of floor 12 (cell (25, 16)) and Ragna's dialogue: the two
// joins of the square, told in floor12_square.cpp. nullptr for any other id.
class CEvent;
class CEventList;

CEvent* CreateSquareEvent(int id, CEventList* list);
