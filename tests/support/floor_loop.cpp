/*
 * Lays out a floor's walls, runs frames of the dungeon or its event, and reads back recorded
 * draws. WalkUntilEvent and FinishEvent both go through LoopFrame, which chooses between dungeon
 * and event by their active and running flags. The draw readers filter the recorded calls through
 * CallsOf.
 */
#include "support/floor_loop.h"

#include "dungeon/dungeon.h"
#include "events/frame/event.h"
#include "events/frame/event_list.h"
#include "support/town_fixture.h"

void OpenField(TownWorld& world) {
    for (int y = 0; y < kMapSize; ++y) {
        for (int x = 0; x < kMapSize; ++x) {
            int open = kOpenWest | kOpenSouth | kOpenEast | kOpenNorth;
            // Border cells lose the side that faces outward, so the corner (0, 0) keeps only south
            // and east.
            if (x == 0) open &= ~kOpenWest;
            if (x == kMapSize - 1) open &= ~kOpenEast;
            if (y == 0) open &= ~kOpenNorth;
            if (y == kMapSize - 1) open &= ~kOpenSouth;
            world.dungeon->trueMap[y][x] = open;
        }
    }
}

void StandIdleOn(TownWorld& world, int floor, int x, int y) {
    CDungeon& d = *world.dungeon;
    d.floor = floor;
    d.x = x;
    d.y = y;
    d.state = DungeonState::idle;
    d.stepFrame = 0;
    // WalkUntilEvent reads 0 as a cell still to be searched; with 1 it presses its button on the
    // first frame.
    d.eventChecked = 1;
    d.active = 1;
    world.events->running = 0;
}

// Each cell stores its own openings, so both sides must be cleared. Facing 2 on (3, 4) clears east
// there and west on (4, 4). At the border only the near cell changes, and a facing outside 0 to 3
// changes nothing. (x, y) itself must lie on the map.
void BuildWall(TownWorld& world, int x, int y, int facing) {
    struct Side {
        int dx, dy, here, there;
    };
    constexpr Side kSides[4] = {
        {-1, 0, kOpenWest, kOpenEast},    // west
        {0, 1, kOpenSouth, kOpenNorth},   // south
        {1, 0, kOpenEast, kOpenWest},     // east
        {0, -1, kOpenNorth, kOpenSouth},  // north
    };
    if (facing < 0 || facing > 3) return;
    const Side& s = kSides[facing];
    world.dungeon->trueMap[y][x] &= ~s.here;
    const int nx = x + s.dx;
    const int ny = y + s.dy;
    if (nx >= 0 && nx < kMapSize && ny >= 0 && ny < kMapSize) world.dungeon->trueMap[ny][nx] &= ~s.there;
}

void LoopFrame(TownWorld& world, int button) {
    if (button != 0) {
        world.Press(button);
    } else {
        world.Release();
    }
    CEventList& list = *world.events;
    // An active dungeon takes the frame even when an event is set; the event updates only once the
    // dungeon is inactive.
    if (world.dungeon->active == 1) {
        world.dungeon->Update();
    } else if (list.running == 1 && list.currentEvent != nullptr) {
        if (list.currentEvent->Update() == 1) list.EndCurrentEvent();
    }
}

int WalkUntilEvent(TownWorld& world, int button, int maxFrames, int onStart) {
    bool pressed = false;
    for (int f = 0; f < maxFrames; ++f) {
        CEventList& list = *world.events;
        const bool idle = world.dungeon->state == DungeonState::idle && world.dungeon->eventChecked == 1;
        // The frame on which the dungeon searches the cell it has just stepped onto.
        const bool searching = world.dungeon->state == DungeonState::idle && world.dungeon->eventChecked == 0;
        int press = 0;
        // The button is pressed once and not repeated on later idle frames.
        if (!pressed && idle) {
            press = button;
            pressed = true;
        } else if (searching) {
            press = onStart;
        }
        LoopFrame(world, press);
        if (list.running == 1 && list.currentEvent != nullptr) return list.currentEvent->id;
    }
    return -1;
}

// With no event set and none started by the first frame, the result is 1.
int FinishEvent(TownWorld& world, int maxFrames) {
    for (int f = 1; f <= maxFrames; ++f) {
        LoopFrame(world, 0);
        if (world.events->currentEvent == nullptr) return f;
    }
    return -1;
}

std::vector<RecordedCall> CallsOf(const std::string& op) {
    std::vector<RecordedCall> out;
    for (const RecordedCall& c : GetRecordedCalls()) {
        if (c.op == op) out.push_back(c);
    }
    return out;
}

std::string TextDrawnAt(int x, int y) {
    // When text is drawn twice at one spot, the first call is the one returned.
    for (const RecordedCall& c : CallsOf("DrawFormattedText")) {
        if (c.args[0] == x && c.args[1] == y) return c.text;
    }
    return "(none)";
}

int CaptionDrawnX() {
    for (const RecordedCall& c : CallsOf("DrawFormattedText")) {
        if (c.args[1] == 31) return static_cast<int>(c.args[0]);
    }
    return -1;
}

std::vector<int> AddStrengths() {
    std::vector<int> out;
    for (const RecordedCall& c : CallsOf("SetBlendMode")) {
        // Repeats are kept, so two additive calls at 64 give {64, 64}.
        if (c.args[0] == kBlendAdd) out.push_back(static_cast<int>(c.args[1]));
    }
    return out;
}
