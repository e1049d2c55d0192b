#pragma once
// The event factory: an id becomes an event object only on its own floor (or in town while no floor
// is loaded and the dungeon is inactive); the floor's table (floor_rows.h) makes it, and a stand-in
// covers an id whose class is not written yet. The factory is defined in src/registry/, above the
// content whose tables it binds; the frame knows it only through these declarations and
// CEventList::MakeEvent.
class CEvent;

// For the ledger: whether an event object is the stand-in, and whether an id with a class would be
// played by the stand-in (its floor's table holds nothing for it); false for an id without a class.
bool IsStandInEvent(const CEvent* event);
bool EventIdStandsIn(int id);
