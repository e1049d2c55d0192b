#pragma once
// The long-lived objects wired as at start-up, in a scratch game directory, for the town and camp
// menu tests. Shared sounds get distinct fake handles so that tests can tell which one played.
#include <memory>
#include <string>
#include <vector>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon_fixture.h"
#include "events/frame/event_list.h"
#include "party/equip.h"
#include "party/party.h"
#include "town/menu.h"
#include "town/town.h"

inline constexpr int kFakeDecision = 900001;
inline constexpr int kFakeCancel = 900002;
inline constexpr int kFakeError = 900003;
inline constexpr int kFakeSelect = 900004;
inline constexpr int kFakeWarp = 900005;
inline constexpr int kFakeRest = 900006;

class TownWorld {
  public:
    // Copies the new-game templates of the build (when present) and loads them as a new game.
    TownWorld();
    ~TownWorld();

    ScratchGameDir dir;
    CKeyInput keys;
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CEquip> equip;
    std::unique_ptr<CParty> party;
    std::unique_ptr<CTown> town;
    std::unique_ptr<CDungeon> dungeon;
    std::unique_ptr<CMenu> menu;
    std::unique_ptr<CBattle> battle;
    std::unique_ptr<CEventList> events;

    // One frame in which exactly these buttons (1..8) are newly pressed.
    void Press(std::initializer_list<int> buttons);
    void Press(int button) { Press({button}); }
    // A frame with nothing pressed.
    void Release();
    // Held keyboard keys seen by IsKeyHeld (scan codes).
    void Hold(const std::vector<int>& keys);

    // The sound handles played since the last call (recording is on for the world's lifetime).
    std::vector<int> TakeSounds();

    // Joins roster member k at a level with full HP, SP and TP.
    void Join(int k);
};
