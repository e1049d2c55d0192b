/*
 * Makes single events in a test world and prepares whole-game replays. The event helpers work on
 * the world's shared dungeon and event list: arming a state comes first, then placing the party
 * and calling the factory. Replays instead get their states patched into the save file before the
 * run.
 */
#include "support/road_steer.h"

#include <cstdlib>

#include "events/frame/event_list.h"
#include "platform/platform.h"
#include "support/replay_tempdir.h"

std::unique_ptr<CEvent> MakeEventOn(TownWorld& world, int floor, int id, int x, int y) {
    world.dungeon->floor = floor;
    world.dungeon->x = x;
    world.dungeon->y = y;
    world.dungeon->active = 0;
    world.events->running = 1;
    return world.events->MakeEvent(id);
}

std::unique_ptr<CEvent> MakeArmedEvent(TownWorld& world, int id, int x, int y) {
    world.events->eventState[id] = EventState::armed;
    // Ids come in blocks of 100 per floor, so 1612 puts the party on floor 16.
    return MakeEventOn(world, id / 100, id, x, y);
}

int IdleEvent(TownWorld& world, CEvent& ev, int n) {
    for (int i = 1; i <= n; ++i) {
        world.Release();
        if (ev.Update() == 1) return i;
        if (i % 32 == 0) ClearRecordedCalls();
    }
    // An event ending on frame n returns the same count, so n alone does not prove it is still
    // going.
    return n;
}

std::string GateScript(int downs) {
    std::string s = "300 -\n2 decide\n150 -\n2 down\n10 -\n2 down\n10 -\n2 down\n10 -\n2 decide\n100 -\n";
    for (int i = 0; i < downs; ++i) s += "2 down\n10 -\n";
    return s + "2 decide\n150 -\n";
}

bool SetStates(const std::string& gameDir, const std::vector<std::pair<int, int>>& states) {
    if (!PrepareGameDirWithEventsDone(gameDir, {})) return false;
    const std::string path = gameDir + "/save/data/E00.vqe";
    std::string bytes = ReadTestFile(path);
    for (const auto& [id, value] : states) {
        // Id 1612 lands at byte 16 * 104 + 12 = 1676.
        const size_t at = static_cast<size_t>(id / 100) * 104 + static_cast<size_t>(id % 100);
        // Leaving here keeps the file unwritten, earlier pairs included.
        if (at >= bytes.size()) return false;
        bytes[at] = static_cast<char>(value);
    }
    return WriteTestFile(path, bytes);
}

bool ReplayForShots(const ReplayOptions& options, const std::vector<std::pair<int, int>>& states,
                    const std::vector<std::pair<int64_t, std::string>>& shots, const std::function<void()>& reset) {
    const char* dir = std::getenv("EVENT_SHOTS_DIR");
    if (dir == nullptr) return true;
    ReplayOptions again = options;
    again.dir += "_again";
    if (!SetStates(again.dir, states)) return false;
    for (const auto& [frame, name] : shots) again.shots.push_back({frame, std::string(dir) + "/" + name});
    reset();
    return RunReplay(again).ok;
}
