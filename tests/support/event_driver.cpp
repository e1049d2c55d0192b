/*
 * Drives events frame by frame and steers the party along a planned route. Frame sets the button,
 * settles a battle and updates the event; Run repeats it. RouteWalker works on its own: Plan
 * stores the directions and cells that Pad later looks up by the party's position.
 */
#include "support/event_driver.h"

#include "app/key_input.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event.h"
#include "events/frame/event_list.h"
#include "platform/platform.h"
#include "support/town_fixture.h"

int EventDriver::Frame(CEvent& ev, int button) {
    if (button != 0) {
        world_.Press(button);
    } else {
        world_.Release();
    }
    // The battle is settled before Update, so the event goes on in the same frame.
    if (winBattles_ && world_.battle->active != 0) {
        ++battles;
        lastBattle = world_.battle->battleId;
        world_.battle->active = 0;
        world_.events->running = 1;
    }
    return ev.Update();
}

int EventDriver::Run(CEvent& ev, const std::function<int(int)>& press, int maxFrames,
                     const std::function<bool(int, int)>& after) {
    for (int f = 1; f <= maxFrames; ++f) {
        const int ended = Frame(ev, press(f));
        const bool stop = after != nullptr && after(f, ended);
        if (ended == 1 || stop) return f;
    }
    return -1;
}

std::function<int(int)> DecideEvery(int n) {
    return [n](int f) { return f % n == 0 ? kButtonDecide : 0; };
}

bool RouteWalker::Plan(const CDungeon& map, int floor, WalkCell from, WalkCell to) {
    walk_ = FindWalk(map, floor, from, to);
    cells_ = {from};
    // Directions run west, south, east, north, the order kDirectionPad also uses. cells_ gets one
    // entry more than walk_, so walk_[i] leads from cells_[i] to cells_[i + 1].
    const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, 1, 0, -1};
    for (int dir : walk_) cells_.push_back({cells_.back().first + dx[dir], cells_.back().second + dy[dir]});
    return !walk_.empty();
}

std::size_t RouteWalker::IndexOf(WalkCell here) const {
    // A cell passed twice gives its later index; an unknown cell gives size(), which OnRoute
    // rejects.
    std::size_t at = cells_.size();
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i] == here) at = i;
    return at;
}

bool RouteWalker::OnRoute(WalkCell here) const {
    return IndexOf(here) + 1 < cells_.size();
}

int RouteWalker::Pad(int64_t frame, const CDungeon& dungeon) {
    const WalkCell here{dungeon.x, dungeon.y};
    if (!OnRoute(here) || dungeon.state != 0 || frame - lastPress_ < 12) return 0;
    static const int kDirectionPad[4] = {kPadLeft, kPadDown, kPadRight, kPadUp};
    lastPress_ = frame;
    return kDirectionPad[walk_[IndexOf(here)]];
}
