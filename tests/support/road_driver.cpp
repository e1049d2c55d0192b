/*
 * Turns the game state of each frame into the pad bits to press, taking a party from the town
 * through the dungeon along a list of event cells. Pad records the running event, then hands the
 * frame to whichever screen is up: battle, event, town or dungeon floor. WalkPad is reached only
 * when the dungeon is idle and stops remain; it follows the route PlanWalk laid and moves on to
 * the next stop. The link between them is fired_, which Pad sets while the stop's event runs and
 * WalkPad reads once control is back on the floor.
 */
#include "support/road_driver.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "app/shell/game.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "town/town.h"

namespace {

constexpr int kPressEvery = 8;
constexpr int kFightPressEvery = 4;
constexpr int kStepEvery = 12;
constexpr int kGateHubCursor = 3;
constexpr int kFloorOneEntry = 1;

// The generated wall maps of the floors the road walks, loaded once.
const CDungeon& WallMap(int floor) {
    // The maps live until the program ends, so the returned reference stays valid. A floor outside
    // 0 to 30 gets floor 0's map.
    static std::unique_ptr<CDungeon> maps[31];
    if (floor < 0 || floor > 30) floor = 0;
    if (!maps[floor]) {
        maps[floor] = std::make_unique<CDungeon>();
        LoadGeneratedWallMap(*maps[floor], floor);
    }
    return *maps[floor];
}

// An id without a catalogue entry gives (-1,-1) here and -1 from FloorOf, so WalkPad reports its
// stop as being on another floor and passes it.
WalkCell CellOf(int id) {
    const EventCatalogueEntry* e = FindEventEntry(id);
    return e != nullptr ? WalkCell{EventPosX(e->pos), EventPosY(e->pos)} : WalkCell{-1, -1};
}

int FloorOf(int id) {
    const EventCatalogueEntry* e = FindEventEntry(id);
    return e != nullptr ? EventPosFloor(e->pos) : -1;
}

}  // namespace

RoadDriver::RoadDriver(std::vector<int> stops, std::vector<RoadAnswer> answers)
    : stops_(std::move(stops)), answers_(std::move(answers)) {}

int RoadDriver::RunningId(const GameSession& s) {
    return s.eventList->running && s.eventList->currentEvent != nullptr ? s.eventList->currentEvent->id : -1;
}

int RoadDriver::Pad(int64_t frame, const GameSession& s) {
    const int running = RunningId(s);
    if (std::getenv("ROAD_TRACE") != nullptr && frame % 200 == 0) {
        std::fprintf(stderr, "  frame %lld floor %d (%d,%d) event %d step %d battle %d town %d\n",
                     static_cast<long long>(frame), s.dungeon->floor, s.dungeon->x, s.dungeon->y, running,
                     running >= 0 ? s.eventList->currentEvent->step : -1, s.battle->active ? 1 : 0,
                     s.town->active ? 1 : 0);
    }
    // Recorded before any early return, so an event that runs during a battle is still seen.
    if (running >= 0 && seenSet_.insert(running).second) seen_.push_back(running);
    if (!Done() && running == stops_[stop_]) fired_ = true;
    lastRunning_ = running;
    // Pages, notices and fights: the generic presses.
    if (s.battle->active) return frame % kFightPressEvery == 0 ? kPadDecide : 0;
    if (running >= 0) return EventPad(frame, s, running);
    if (s.town->active) return TownPad(frame, s);
    if (!s.dungeon->active || s.system->fadeMode != kFadeNone) return 0;
    if (s.dungeon->state != DungeonState::idle) return frame % kPressEvery == 0 ? kPadDecide : 0;
    return Done() ? 0 : WalkPad(frame, s);
}

int RoadDriver::EventPad(int64_t frame, const GameSession& s, int id) {
    if (frame % kPressEvery != 0) return 0;
    const int step = s.eventList->currentEvent->step;
    // The planned pad is repeated on each press frame for as long as the event stays on that step.
    for (const RoadAnswer& a : answers_)
        if (a.id == id && a.step == step) return a.pad;
    return kPadDecide;
}

// The hub to the Well Gate, the gate to floor 1's entry.
int RoadDriver::TownPad(int64_t frame, const GameSession& s) {
    if (s.system->fadeMode != kFadeNone || frame % kStepEvery != 0) return 0;
    const CTown& town = *s.town;
    // The cursor is read back before each press. From 0, if each press moves it by one, three
    // downs reach 3 and the fourth press decides.
    if (town.place == TownPlace::hub) return town.hubCursor == kGateHubCursor ? kPadDecide : kPadDown;
    if (town.place == TownPlace::dungeonEntry)
        return town.entryCursor == kFloorOneEntry ? kPadDecide : kPadDown;
    return kPadCancel;  // any other place: back to the hub
}

void RoadDriver::PlanWalk(const GameSession& s, WalkCell here, WalkCell to) {
    const int floor = s.dungeon->floor;
    // Keep off every armed event but the stop's own: the road meets each scene when planned.
    // When no way keeps off them all, the road still keeps off the stairs and warps.
    std::set<WalkCell> armed, moving;
    // Ids are grouped by floor, so floor 5 looks at 500 to 599. The live position is checked too,
    // as it decides where an event stands now.
    for (int id = floor * 100; id < floor * 100 + 100 && id < kEventCount; ++id) {
        const int pos = s.eventList->eventPos[id];
        if (s.eventList->eventState[id] != EventState::armed || EventPosFloor(pos) != floor) continue;
        armed.insert({EventPosX(pos), EventPosY(pos)});
        const EventCatalogueEntry* e = FindEventEntry(id);
        if (e != nullptr && (e->dest >= 0 || e->blocks)) moving.insert({EventPosX(pos), EventPosY(pos)});
    }
    walk_ = FindWalkAvoiding(WallMap(floor), here, to, armed);
    if (walk_.empty() && here != to) {
        notes_.push_back("stop " + std::to_string(stops_[stop_]) + ": walked across armed cells");
        walk_ = FindWalkAvoiding(WallMap(floor), here, to, moving);
    }
    // cells_[i] is the cell from which walk_[i] is taken, so cells_ is one longer than walk_. From
    // (5,5), directions 2 and 1 give (5,5), (6,5), (6,6).
    cells_ = {here};
    const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, 1, 0, -1};
    for (int dir : walk_) cells_.push_back({cells_.back().first + dx[dir], cells_.back().second + dy[dir]});
}

int RoadDriver::WalkPad(int64_t frame, const GameSession& s) {
    const int id = stops_[stop_];
    const WalkCell here{s.dungeon->x, s.dungeon->y};
    const WalkCell to = CellOf(id);
    const bool onCell = s.dungeon->floor == FloorOf(id) && here == to;
    // The stop is over once its event has run and handed back; a stop whose event never fires on
    // its cell is noted and passed.
    if (onCell && !fired_ && onCellSince_ >= 0 && frame - onCellSince_ == 30 &&
        s.eventList->eventState[id] == EventState::armed) {
        // Armed while the party already stood here (a scene on the same cell just ended): a step
        // off and back lets the dungeon look at the cell again.
        static const int kDirectionPad[4] = {kPadLeft, kPadDown, kPadRight, kPadUp};
        // A copy takes the party's position, leaving the cached map unchanged.
        CDungeon probe;
        probe = WallMap(s.dungeon->floor);
        probe.x = here.first;
        probe.y = here.second;
        for (int dir = 0; dir < 4; ++dir) {
            if (!probe.CanMove(dir)) continue;
            // Clearing the timer gives the return to the cell a fresh wait.
            onCellSince_ = -1;
            lastPress_ = frame;
            return kDirectionPad[dir];
        }
    }
    if (fired_ || (onCell && onCellSince_ >= 0 && frame - onCellSince_ > 60)) {
        if (!fired_) {
            problems_.push_back("stop " + std::to_string(id) + " did not fire (state " +
                                std::to_string(s.eventList->eventState[id]) + ")");
        }
        if (std::getenv("ROAD_TRACE") != nullptr) {
            std::fprintf(stderr, "frame %lld stop %d done; formation", static_cast<long long>(frame), id);
            for (int k : s.party->formation) std::fprintf(stderr, " %d", k);
            std::fprintf(stderr, "\n");
        }
        ++stop_;
        fired_ = false;
        onCellSince_ = -1;
        // The old route must go: its cells could include the party's present one and steer it on
        // towards the finished stop.
        cells_.clear();
        return 0;
    }
    if (onCell) {
        if (onCellSince_ < 0) onCellSince_ = frame;
        return 0;
    }
    if (s.dungeon->floor != FloorOf(id)) {
        problems_.push_back("stop " + std::to_string(id) + " is on another floor than the party");
        ++stop_;
        return 0;
    }
    if (frame - lastPress_ < kStepEvery) return 0;
    // The size stands for "not on the route". That, the route's last cell and an empty route all
    // lead to a new plan, which also covers a party moved off its path.
    std::size_t at = cells_.size();
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i] == here) at = i;
    if (at + 1 >= cells_.size()) {
        PlanWalk(s, here, to);
        at = 0;
        if (walk_.empty()) {
            problems_.push_back("stop " + std::to_string(id) + ": no walk to its cell");
            ++stop_;
            return 0;
        }
    }
    // Same direction order as dx and dy in PlanWalk: left, down, right, up. The two must change
    // together.
    static const int kDirectionPad[4] = {kPadLeft, kPadDown, kPadRight, kPadUp};
    lastPress_ = frame;
    return kDirectionPad[walk_[at]];
}
