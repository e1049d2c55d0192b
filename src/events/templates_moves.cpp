// The families that move the party: stairs between fathoms, relay points, warp tiles, star gates
// and the pushbacks of the colour switches.
#include <cstdio>

#include "events/event_scene.h"
#include "events/templates.h"
#include "events/templates_common.h"
#include "platform/platform.h"

namespace {

// clang-format off
constexpr const char* kAskUp = "Climb back to the fathom above?";
constexpr const char* kAskDown = "Go down to the next fathom?";
constexpr const char* kYes = "Yes (Z)";
constexpr const char* kNo = "No (X)";
// The relay notice leaves its second row empty.
constexpr const char* kRelayLines[4] = {"A relay point has been set here.", "",
                                        "Later dives can start from this", "spot, straight from the Well Gate."};
// clang-format on

// The white veil of a move within the floor, over everything the frame drew.
void WarpVeil(CEvent& ev) {
    scene::OverlayFade(tpl::System(ev), ev.tick);
}

// The three steps of a move under the veil: rise to 40, move and look around, fall and end.
// Returns 1 on the frame the event ends (nothing more is drawn then), else 0.
template <class Destination>
int VeilMove(CEvent& ev, int riseStep, Destination destination) {
    CDungeon* dungeon = tpl::Dungeon(ev);
    if (ev.step == riseStep) {
        scene::RiseTick(ev, 40);
        if (ev.tick == 40) scene::GoTo(ev, riseStep + 10, kKept);
    } else if (ev.step == riseStep + 10) {
        destination(dungeon->x, dungeon->y);
        dungeon->Observe(dungeon->x, dungeon->y);
        scene::GoTo(ev, riseStep + 20, kKept);
    } else if (ev.step == riseStep + 20) {
        scene::FallTick(ev);
        if (ev.tick == 0) return scene::EventEnd(ev, -1, -1, false);
    }
    return 0;
}

}  // namespace

// ---- Stairs -----------------------------------------------------------------------------------

CStairsEvent::CStairsEvent(CEventList* list, const StairsRow& r) : CEvent(list), row(r) {}

int CStairsEvent::Update() {
    CSystem* system = tpl::System(*this);
    scene::DungeonBackdrop(*this);
    const char* question = row.kind == StairsKind::prev ? kAskUp : kAskDown;
    if (step == 0) {
        scene::RiseTick(*this, 8);
        scene::BannerBox(system, kBannerQuestion, question);
        scene::DrawChoice(system, kStairsChoice, tick, kYes, kNo);
        const int answer = scene::ReadChoice(eventList->keyInput);
        if (answer == 1) {
            scene::GoTo(*this, 1);
            system->fadeMode = kFadeOut;
        } else if (answer == 2) {
            return scene::EventEnd(*this, -1, -1, false);
        }
    } else if (step == 1) {
        scene::BannerBox(system, kBannerQuestion, question);
        scene::DrawChoice(system, kStairsChoice, kStairsChoice.cap, kYes, kNo);
        scene::RiseTick(*this, 37);
        if (tick == 36) {
            ChangeFloor();
            scene::GoTo(*this, 2, kKept);
        }
    } else if (step == 2) {
        scene::FallTick(*this);
        if (tick == 0) return scene::EventEnd(*this, -1, -1, false);
    }
    return scene::FloorFrameEnd(*this);
}

// Under the finished fade-out: the observed map of the fathom left is kept, then the party stands
// on the arrival cell of the other one. A map file that cannot be written is skipped; the move
// itself never depends on it.
void CStairsEvent::ChangeFloor() {
    CDungeon* dungeon = tpl::Dungeon(*this);
    char path[64];
    CDungeon::MapFilePath(path, sizeof path, "save/data", "DT", row.floor);
    CDungeon::WriteMapFile(path, dungeon->observedMap);
    CParty* party = tpl::Party(*this);
    if (row.kind == StairsKind::nextDepth && party->deepestFloor < row.toFloor)
        party->deepestFloor = row.toFloor;
    if (row.kind != StairsKind::prev) dungeon->eventChecked = 0;
    dungeon->floor = row.toFloor;
    dungeon->x = row.toX;
    dungeon->y = row.toY;
    dungeon->ReleaseFloor();
    dungeon->EnterFloor(dungeon->floor);
    dungeon->Observe(dungeon->x, dungeon->y);
}

// ---- Relay points -----------------------------------------------------------------------------

CRelayPointEvent::CRelayPointEvent(CEventList* list, int eventId) : CEvent(list), id(eventId) {}

int CRelayPointEvent::Update() {
    scene::DungeonBackdrop(*this);
    if (step == 0) {
        scene::RiseTick(*this, 24);
        if (tick == 24) scene::GoTo(*this, 1);
    } else if (step == 1) {
        if (scene::NoticeBoxStep(*this, kRelayLines, 4, false) == 1) {
            tpl::States(*this)[id + 1] = EventState::armed;
            return scene::EventEnd(*this, id, EventState::done, false);
        }
    }
    scene::StatusFooter(*this, true);
    if (step == 0) {
        // The blue flash of the relay stone, gone once the notice begins.
        SetDrawTint(0, 0, 255);
        SetBlendMode(kBlendAdd, 11 * tick);
        DrawGraphAt(0, 0, tpl::System(*this)->grayScreenImage, 1);
        SetBlendMode(kBlendNone, 0);
        SetDrawTint(255, 255, 255);
    }
    return 0;
}

CRelayMarkerEvent::CRelayMarkerEvent(CEventList* list) : CEvent(list) {}

int CRelayMarkerEvent::Update() {
    scene::DungeonBackdrop(*this);
    scene::StatusFooter(*this, true);
    return scene::EventEnd(*this, -1, -1, false);
}

// ---- Warps ------------------------------------------------------------------------------------

CWarpEvent::CWarpEvent(CEventList* list, const WarpRow& r) : CEvent(list), row(r) {}

int CWarpEvent::Update() {
    scene::DungeonBackdrop(*this);
    const bool rising = step == 0;
    if (VeilMove(*this, 0, [this](int& x, int& y) {
            x = row.toX;
            y = row.toY;
        }) == 1)
        return 1;
    // The far warp arms its way back on every frame of the rise.
    if (rising && row.armsId >= 0) tpl::States(*this)[row.armsId] = EventState::armed;
    return scene::FloorFrameEnd(*this, WarpVeil);
}

// ---- Star gates and pushbacks -----------------------------------------------------------------

int CountGateStars(const int (&stars)[6], bool bounded) {
    int n = 0;
    for (int s : stars) {
        if (bounded ? (s >= 1 && s <= 9) : s > 0) ++n;
    }
    return n;
}

void StepBack(int facing, int& x, int& y) {
    switch (facing) {
        case Direction::west:
            ++x;
            break;
        case Direction::south:
            --y;
            break;
        case Direction::east:
            --x;
            break;
        case Direction::north:
            ++y;
            break;
        default:
            break;
    }
}

CStarGateEvent::CStarGateEvent(CEventList* list, const StarGateRow& r) : CEvent(list), row(r) {}

namespace {

const char* const kStarWords[] = {"no", "one", "two", "three", "four", "five", "six"};

// The gate's notice: work[0] fades it in and is never reset here, so a gate reached with the
// counter left over from an earlier notice shows at once (the hub clears it between dives).
void GateNotice(CEvent& ev, int stars) {
    char need[48];
    std::snprintf(need, sizeof need, "Only those holding %s stars may pass.",
                  kStarWords[stars < 0 || stars > 6 ? 0 : stars]);
    const char* lines[2] = {"A barrier of starlight bars the way.", need};
    scene::FooterNotice(tpl::System(ev), lines, 2);
}

}  // namespace

int CStarGateEvent::Update() {
    scene::DungeonBackdrop(*this);
    if (step == 0) {
        scene::RiseTick(*this, 4);
        if (tpl::Decide(*this)) scene::GoTo(*this, 10);
    } else if (VeilMove(*this, 10, [this](int& x, int& y) {
                   if (CountGateStars(tpl::Party(*this)->stars, row.bounded) >= row.stars) {
                       x = row.passX;
                       y = row.passY;
                   } else {
                       StepBack(tpl::Dungeon(*this)->facing, x, y);
                   }
               }) == 1) {
        return 1;
    }
    scene::StatusFooter(*this, true);
    if (step == 0) GateNotice(*this, row.stars);
    if (step < 100) WarpVeil(*this);
    return 0;
}

CPushbackEvent::CPushbackEvent(CEventList* list, const PushbackRow& r) : CEvent(list), row(r) {}

int CPushbackEvent::Update() {
    scene::DungeonBackdrop(*this);
    if (step == 0) {
        if (tpl::States(*this)[row.flag] == row.wanted) return scene::EventEnd(*this, -1, -1, false);
        scene::GoTo(*this, 10);
    } else if (VeilMove(*this, 10, [this](int& x, int& y) { StepBack(tpl::Dungeon(*this)->facing, x, y); }) ==
               1)
        return 1;
    return scene::FloorFrameEnd(*this, WarpVeil);
}
