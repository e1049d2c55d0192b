// Start-up, the frame loop and the preparation of a game directory.
#include "app/shell/game.h"

#include <cxxabi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>
#include <vector>

#include "archive/archive.h"
#include "events/frame/event.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_stand_in.h"
#include "platform/file_stream.h"
#include "platform/platform.h"
#include "platform/safe_file.h"

namespace fs = std::filesystem;

int ReadSettingsFile(const char* path) {
    // Byte 0 the volume, byte 8 the animation option; nothing past them is read.
    std::vector<unsigned char> bytes;
    safefile::ReadRegularFile(path, 9, bytes);
    settingVolume = bytes.empty() ? 255 : bytes[0];
    return bytes.size() == 9 && bytes[8] == 0 ? 0 : 1;  // a short file: animations play whole
}

void ApplyLibrarySettings() {
    SetDefaultFontType(3);
    SetDefaultFontThickness(4);
    SetDefaultFontSize(15);
    SetDefaultFontFace("HG創英角ﾎﾟｯﾌﾟ体", -1);
    SetSamplingMode(1);
    SetSoundLoadMode(3);
    SetStreamFunctionTable(&ArchiveStreamFunctions());
    SetArchiveKeyString(GAME_ARCHIVE_KEY);
    SelectDrawTarget(kBackScreen);
    // Finding the font takes a good part of a frame: done now, not on the first frame with text.
    PrepareDefaultFont();
}

void StartGame(GameSession& s, int showAnimation) {
    s.keyInput = std::make_unique<CKeyInput>();
    s.system = std::make_unique<CSystem>();
    s.equip = std::make_unique<CEquip>();

    s.party = std::make_unique<CParty>();
    s.party->LoadResources();
    s.party->Load(0);
    s.party->SetSystem(s.system.get());
    s.party->SetEquip(s.equip.get());

    s.title = std::make_unique<CTitle>();
    s.title->SetSystem(s.system.get());
    s.title->SetKeyInput(s.keyInput.get());
    s.title->SetParty(s.party.get());

    s.town = std::make_unique<CTown>();
    s.town->SetKeyInput(s.keyInput.get());
    s.town->SetParty(s.party.get());
    s.town->SetSystem(s.system.get());
    s.town->LoadResources();

    s.dungeon = std::make_unique<CDungeon>();
    s.dungeon->SetKeyInput(s.keyInput.get());
    s.dungeon->SetParty(s.party.get());
    s.dungeon->SetSystem(s.system.get());
    s.dungeon->SetTown(s.town.get());
    s.town->SetDungeon(s.dungeon.get());

    s.menu = std::make_unique<CMenu>();
    s.menu->SetKeyInput(s.keyInput.get());
    s.menu->SetSystem(s.system.get());
    s.menu->SetParty(s.party.get());
    s.menu->SetTown(s.town.get());
    s.menu->SetDungeon(s.dungeon.get());
    s.dungeon->SetMenu(s.menu.get());
    s.town->SetMenu(s.menu.get());

    s.battle = std::make_unique<CBattle>();
    s.battle->SetKeyInput(s.keyInput.get());
    s.battle->SetSystem(s.system.get());
    s.battle->SetParty(s.party.get());
    s.battle->SetTown(s.town.get());
    s.battle->SetDungeon(s.dungeon.get());
    s.town->SetBattle(s.battle.get());
    s.dungeon->SetBattle(s.battle.get());
    s.menu->SetBattle(s.battle.get());

    s.eventList = std::make_unique<CEventList>();
    s.eventList->SetSystem(s.system.get());
    s.eventList->SetKeyInput(s.keyInput.get());
    s.eventList->SetParty(s.party.get());
    s.eventList->SetTown(s.town.get());
    s.eventList->SetDungeon(s.dungeon.get());
    s.eventList->SetBattle(s.battle.get());
    s.title->SetEventList(s.eventList.get());
    s.town->SetEventList(s.eventList.get());
    s.dungeon->SetEventList(s.eventList.get());
    s.battle->SetEventList(s.eventList.get());

    s.battle->showAnimation = showAnimation;
    // Memory for the pictures of the first scenes, prepared in the title's spare time after its own
    // pictures and the town's.
    PrepareDecodingMemory(24 << 20);
}

void RunGameFrame(GameSession& s) {
    if (s.battle->IsActive() == 1) {
        s.battle->Update();
    } else if (s.menu->IsActive() == 1) {
        s.menu->Update();
    } else if (s.dungeon->IsActive() == 1) {
        s.dungeon->Update();
    } else if (s.town->IsActive() == 1) {
        s.town->Update();
    } else if (s.eventList->running == 1 && s.eventList->currentEvent != nullptr) {
        if (s.eventList->currentEvent->Update() == 1) s.eventList->EndCurrentEvent();
    }
    CParty& party = *s.party;
    if (++party.playFrames >= 60) {
        party.playFrames = 0;
        AddClamped(party.playSeconds, 1);
    }
}

namespace {

using FrameClock = std::chrono::steady_clock;

// How much of a 60 Hz frame, its own work included, pictures decoded ahead of need may fill; a
// frame that leaves less than the least decodes nothing ahead (the first step always runs).
constexpr std::chrono::microseconds kLoadAheadBudget{8000};
constexpr std::chrono::microseconds kLoadAheadLeast{1000};

// The floor a running event is about to take the party to (stairs, a warp to another floor), or 0.
int FloorAhead(const GameSession& s) {
    if (s.eventList->running != 1 || s.eventList->currentEvent == nullptr) return 0;
    const EventCatalogueEntry* e = FindEventEntry(s.eventList->currentEvent->id);
    const int floor = e != nullptr && e->dest >= 0 ? EventPosFloor(e->dest) : 0;
    return floor >= 1 && floor <= kFloorCount && floor != s.dungeon->floor ? floor : 0;
}

// Spends what the frame left of the budget on pictures that screens will draw soon: the portraits
// of whoever has joined, the town's pictures, an event's pictures, the floor the stairs lead to.
void LoadAheadInSpareTime(const GameSession& s, FrameClock::duration frameWork, FrameHost* host) {
    const FrameClock::time_point start = FrameClock::now();
    s.party->PreparePortraits();
    if (const int floor = FloorAhead(s)) s.dungeon->PrefetchFloor(floor);
    const auto left = kLoadAheadBudget - std::chrono::duration_cast<std::chrono::microseconds>(
                                             frameWork + FrameClock::now() - start);
    const int measured = left >= kLoadAheadLeast ? static_cast<int>(left.count()) : 0;
    const int spare = host != nullptr ? host->SpareMicroseconds(measured) : measured;
    if (spare >= kLoadAheadLeast.count()) DecodeAhead(spare);
}

}  // namespace

LoopEnd RunFrameLoop(GameSession& s, FrameHost* host) {
    for (int64_t frame = 1;; ++frame) {
        ClearDrawTarget();
        if (host != nullptr) host->BeforeInput(frame);
        // What the host does around the frame (scripting, screenshots) is not the frame's work.
        const FrameClock::time_point frameStart = FrameClock::now();
        s.keyInput->Update();
        if (s.system->gameMode == kGameModeTitle) {
            if (s.title->Update() == 1) return LoopEnd::titleQuit;
        } else {
            RunGameFrame(s);
        }
        const FrameClock::duration frameWork = FrameClock::now() - frameStart;
        if (host != nullptr) host->FrameDrawn(frame);
        LoadAheadInSpareTime(s, frameWork, host);
        PresentFrame();
        if (host != nullptr && !host->KeepRunning(frame)) return LoopEnd::host;
        if (PumpWindowMessages() == -1) return LoopEnd::windowClosed;
        if (IsKeyHeld(kKeyEscape) == 1) return LoopEnd::escape;
    }
}

std::string ActiveScreenName(const GameSession& s) {
    if (s.system->gameMode == kGameModeTitle) return "title";
    if (s.battle->IsActive() == 1) return "battle";
    if (s.menu->IsActive() == 1) return "menu";
    if (s.dungeon->IsActive() == 1) return "dungeon";
    if (s.town->IsActive() == 1) return "town";
    if (s.eventList->running == 1 && s.eventList->currentEvent != nullptr) {
        return RunningEventName(*s.eventList->currentEvent);
    }
    return "none";
}

std::string RunningEventName(const CEvent& event) {
    // The factory gives every event its id; a template row has no class of its own.
    if (event.id >= 0) return "event" + std::to_string(event.id);
    const char* mangled = typeid(event).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    // Event N's class is CEvent<N>.
    const std::string prefix = "CEvent";
    const bool numbered = name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
                          name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
    return numbered ? "event" + name.substr(prefix.size()) : name;
}

namespace {

// Player files a refresh never replaces: the save slots, the working maps of the game in progress and
// the settings file the player may have edited.
bool IsPlayerFile(const fs::path& relative) {
    std::string p = relative.generic_string();
    if (p == "setting") return true;
    if (p.rfind("save/save1/", 0) == 0 || p.rfind("save/save2/", 0) == 0 || p.rfind("save/save3/", 0) == 0)
        return true;
    return p.rfind("save/data/DT", 0) == 0;
}

}  // namespace

bool PrepareGameDirectory(const std::string& dir, const std::string& templateDir) {
    std::error_code ec;
    if (!fs::is_directory(templateDir, ec)) return false;
    fs::create_directories(dir, ec);
    if (ec) return false;
    for (auto it = fs::recursive_directory_iterator(templateDir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        fs::path relative = fs::relative(it->path(), templateDir, ec);
        if (ec) return false;
        fs::path target = fs::path(dir) / relative;
        if (it->is_directory(ec)) {
            fs::create_directories(target, ec);
            if (ec) return false;
            continue;
        }
        if (fs::exists(target, ec) && IsPlayerFile(relative)) continue;
        fs::path temp = target;
        temp += ".tmp";
        fs::copy_file(it->path(), temp, fs::copy_options::overwrite_existing, ec);
        if (ec) return false;
        fs::rename(temp, target, ec);
        if (ec) return false;
    }
    if (ec) return false;
    for (const char* slot : {"save/save1", "save/save2", "save/save3", "save/data"}) {
        fs::create_directories(fs::path(dir) / slot, ec);
        if (ec) return false;
    }
    return true;
}
