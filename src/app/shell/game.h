#pragma once
// Start-up and the frame loop, shared by the game and the replay tool.
#include <cstdint>
#include <memory>
#include <string>

#include "app/key_input.h"
#include "app/shell/title.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "party/equip.h"
#include "party/party.h"
#include "town/menu.h"
#include "town/town.h"

// The ten long-lived objects, built in this order by StartGame and never destroyed before the end.
struct GameSession {
    std::unique_ptr<CKeyInput> keyInput;
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CEquip> equip;
    std::unique_ptr<CParty> party;
    std::unique_ptr<CTitle> title;
    std::unique_ptr<CTown> town;
    std::unique_ptr<CDungeon> dungeon;
    std::unique_ptr<CMenu> menu;
    std::unique_ptr<CBattle> battle;
    std::unique_ptr<CEventList> eventList;
};

// Byte 8 of "setting": the skill-animation option (1 when the file is missing or too short).
// Also sets settingVolume from byte 0.
int ReadSettingsFile(const char* path);

// Library settings after StartLibrary: font, sampling, sound loading, archive key and draw target.
void ApplyLibrarySettings();

// Builds, prepares and links the ten objects in their start-up order.
void StartGame(GameSession& s, int showAnimation);

// What the frame loop lets its host do around each frame (the replay tool scripts input and takes
// screenshots here). Frames are counted from 1.
class FrameHost {
  public:
    virtual ~FrameHost() = default;
    virtual void BeforeInput(int64_t frame) { (void)frame; }
    // After the frame is drawn, before it is presented.
    virtual void FrameDrawn(int64_t frame) { (void)frame; }
    // false ends the loop after this frame.
    virtual bool KeepRunning(int64_t frame) {
        (void)frame;
        return true;
    }
    // The time, in microseconds, the frame leaves for decoding pictures ahead, from what the clock
    // says is left. A host that must see the same frames on a busy machine as on an idle one leaves
    // the loader unhurried (INT_MAX: whatever is queued is decoded after the frame).
    virtual int SpareMicroseconds(int measured) { return measured; }
};

enum class LoopEnd { titleQuit, windowClosed, escape, host };

// Runs frames until the title quits, the window closes, Escape is held or the host stops it.
LoopEnd RunFrameLoop(GameSession& s, FrameHost* host);

// One frame's dispatch in game mode: the first active screen, else the running event (deleted when
// it reports its end); then one frame of play time.
void RunGameFrame(GameSession& s);

// The name of what runs now: "title", "battle", "menu", "dungeon", "town", "event<N>" or "none".
std::string ActiveScreenName(const GameSession& s);

// "event<N>" for event N's class or its stand-in; the class name of any other event (a test's own).
std::string RunningEventName(const CEvent& event);

// Creates or refreshes a game directory from the build's template without touching the player's
// save slots or the working maps already there. False when the template is missing or a copy fails.
bool PrepareGameDirectory(const std::string& dir, const std::string& templateDir = GAME_TEMPLATE_DIR);
