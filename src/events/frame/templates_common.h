#pragma once
// Small links the recurring-event families share: the objects an event reaches through its list,
// the decide key, and the footer that ends a frame.
#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event.h"
#include "events/frame/event_list.h"
#include "party/party.h"

namespace tpl {

inline CSystem* System(const CEvent& ev) {
    return ev.eventList->system;
}
inline CDungeon* Dungeon(const CEvent& ev) {
    return ev.eventList->dungeon;
}
inline CParty* Party(const CEvent& ev) {
    return ev.eventList->party;
}
inline std::int32_t* States(const CEvent& ev) {
    return ev.eventList->eventState;
}

inline bool Decide(const CEvent& ev) {
    const CKeyInput* keys = ev.eventList->keyInput;
    return keys != nullptr && keys->IsPressed(kButtonDecide) != 0;
}

}  // namespace tpl
