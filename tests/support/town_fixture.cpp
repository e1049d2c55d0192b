/*
 * Builds a playable set of game objects for a test and lets it press buttons and read back the
 * sounds played. The constructor copies save templates, creates the objects, joins them by raw
 * pointers, loads party and event states, and only then starts recording. The unique_ptr members
 * own the objects, so the raw pointers are good only while the world lives. Input goes in through
 * Press, Release and Hold, and TakeSounds filters the platform's call record.
 */
#include "town_fixture.h"

#include <filesystem>

#include "events/frame/event.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

TownWorld::TownWorld() {
    StartHeadlessLibraryOnce();
    std::error_code ec;
    const fs::path templates = fs::path(GAME_DATA_DIR) / "save" / "data";
    if (fs::exists(templates, ec)) {
        for (const auto& entry : fs::directory_iterator(templates, ec)) {
            // The target path is relative to the working directory, and the copies must be in
            // place before the loads below. A copy that fails sets ec and is passed over.
            fs::copy_file(entry.path(), fs::path("save/data") / entry.path().filename(),
                          fs::copy_options::overwrite_existing, ec);
        }
    }
    system = std::make_unique<CSystem>();
    system->decisionSound = kFakeDecision;
    system->cancelSound = kFakeCancel;
    system->errorSound = kFakeError;
    system->selectSound = kFakeSelect;
    system->warpSound = kFakeWarp;
    system->restSound = kFakeRest;
    system->fadeMode = kFadeNone;
    system->fadeCounter = 0;
    system->gameMode = kGameModeGame;
    equip = std::make_unique<CEquip>();
    party = std::make_unique<CParty>();
    party->SetSystem(system.get());
    party->SetEquip(equip.get());
    party->Load(0);
    town = std::make_unique<CTown>();
    dungeon = std::make_unique<CDungeon>();
    menu = std::make_unique<CMenu>();
    battle = std::make_unique<CBattle>();
    events = std::make_unique<CEventList>();

    town->SetKeyInput(&keys);
    town->SetParty(party.get());
    town->SetSystem(system.get());
    town->SetMenu(menu.get());
    town->SetDungeon(dungeon.get());
    town->SetBattle(battle.get());
    town->SetEventList(events.get());
    town->LoadResources();
    menu->SetKeyInput(&keys);
    menu->SetSystem(system.get());
    menu->SetParty(party.get());
    menu->SetTown(town.get());
    menu->SetDungeon(dungeon.get());
    menu->SetBattle(battle.get());
    dungeon->SetKeyInput(&keys);
    dungeon->SetSystem(system.get());
    dungeon->SetParty(party.get());
    dungeon->SetTown(town.get());
    dungeon->SetMenu(menu.get());
    dungeon->SetBattle(battle.get());
    dungeon->SetEventList(events.get());
    battle->SetKeyInput(&keys);
    battle->SetSystem(system.get());
    battle->SetTown(town.get());
    battle->SetParty(party.get());
    battle->SetDungeon(dungeon.get());
    battle->SetEventList(events.get());
    events->SetSystem(system.get());
    events->SetKeyInput(&keys);
    events->SetParty(party.get());
    events->SetTown(town.get());
    events->SetDungeon(dungeon.get());
    events->SetBattle(battle.get());
    // The loop below has to follow this load, or the loaded states would replace its zeros.
    events->LoadStates(0);
    // No town event interferes unless a test arms one.
    for (int id = 0; id < 100; ++id) events->eventState[id] = 0;
    // Recording begins last, so the first TakeSounds does not return sounds from the set-up.
    StartRecording();
    ClearRecordedCalls();
}

// The call record and the scripted input live outside this object, so they are reset here for the
// next test. The event is ended in the body, while the objects it may use still exist.
TownWorld::~TownWorld() {
    StopRecording();
    ClearRecordedCalls();
    SetScriptedInput(0, {});
    events->EndCurrentEvent();
}

void TownWorld::Press(std::initializer_list<int> buttons) {
    // The empty update first lets go of everything, so pressing the same button twice in a row
    // counts as two new presses.
    keys.UpdateFromBits(0);
    int bits = 0;
    for (int b : buttons) bits |= ButtonPadBit(b);
    keys.UpdateFromBits(bits);
}

void TownWorld::Release() {
    keys.UpdateFromBits(0);
}

void TownWorld::Hold(const std::vector<int>& held) {
    SetScriptedInput(0, held);
}

std::vector<int> TownWorld::TakeSounds() {
    std::vector<int> out;
    for (const RecordedCall& call : GetRecordedCalls()) {
        if (call.op == "PlaySoundHandle" && !call.args.empty()) out.push_back(static_cast<int>(call.args[0]));
    }
    // This drops every recorded call, draws included, so a test that also wants those must read
    // them first.
    ClearRecordedCalls();
    return out;
}

void TownWorld::Join(int k) {
    party->joined[k] = 1;
    CChara* c = party->chara[k];
    // Level 0 becomes 1 and level 5 stays 5; the level is settled before the stats are worked out
    // from it.
    if (c->level < 1) c->level = 1;
    c->RecalcStats(0);
}
