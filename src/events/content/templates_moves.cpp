// Star gates and the pushbacks of the colour switches: both whiten the screen and either let the
// party through or put it back one cell against the way it came.
#include <cstdio>

#include "events/content/templates.h"
#include "events/frame/event_templates.h"
#include "events/frame/templates_common.h"
#include "platform/platform.h"

namespace {

// The veiled move of a gate or pushback, after its first step.
constexpr OverlayMove kGateMove = {.fadeStep = 10, .moveStep = 20, .backStep = 30};

const char* const kStarWords[] = {"no", "one", "two", "three", "four", "five", "six"};

// The gate's notice after the footer: its count fades it in and is never reset here, so a gate
// reached with the counter left over from an earlier notice shows at once (the town's hub clears
// it between dives).
void GateNotice(CEvent& ev, const StarGateRow& row) {
    if (!row.notice.empty()) {
        NoticeGateOverlay(ev, row.notice.data(), static_cast<int>(row.notice.size()));
        return;
    }
    char need[48];
    std::snprintf(need, sizeof need, "Only those holding %s stars may pass.",
                  kStarWords[row.stars < 0 || row.stars > 6 ? 0 : row.stars]);
    const char* lines[2] = {"A barrier of starlight bars the way.", need};
    NoticeGateOverlay(ev, lines, 2);
}

}  // namespace

int CountGateStars(const std::int32_t (&stars)[6], bool bounded) {
    int n = 0;
    for (std::int32_t s : stars) {
        if (bounded ? (s >= 1 && s <= 9) : s > 0) ++n;
    }
    return n;
}

int NoticeGateStep(CEvent& ev, int x, int y) {
    if (ev.step == 0) {
        scene::RiseTick(ev, 4);
        if (tpl::Decide(ev)) scene::GoTo(ev, kGateMove.fadeStep);
        return 0;
    }
    return scene::OverlayMoveStep(ev, kGateMove, x, y);
}

void NoticeGateOverlay(CEvent& ev, const char* const* lines, int count) {
    if (ev.step == 0) scene::FooterNotice(tpl::System(ev), lines, count);
    scene::OverlayFade(tpl::System(ev), ev.tick);  // the veil stands over every step, the notice's too
}

CStarGateEvent::CStarGateEvent(CEventList* list, const StarGateRow& r) : CEvent(list, r.id), row(r) {}

bool CStarGateEvent::Opens() const {
    if (row.opens.kind != SceneTestKind::none) return scene::TestHolds(*eventList, row.opens);
    if (row.guardian < 0) return CountGateStars(tpl::Party(*this)->stars, row.bounded) >= row.stars;
    return row.guardian < kEventCount && tpl::States(*this)[row.guardian] == EventState::done;
}

void CStarGateEvent::Landing(int& x, int& y) const {
    const int facing = tpl::Dungeon(*this)->eventFacing;
    if (!Opens()) {
        StepBack(facing, x, y);
    } else if (row.guardian >= 0) {
        StepOn(facing, x, y);
    } else {
        const scene::EventCell beyond = scene::Destination(id);
        x = beyond.x;
        y = beyond.y;
    }
}

int CStarGateEvent::Update() {
    scene::DungeonBackdrop(*this);
    // Nothing the test reads changes while the gate runs, so the cell is known before the move.
    int x = tpl::Dungeon(*this)->x;
    int y = tpl::Dungeon(*this)->y;
    Landing(x, y);
    if (NoticeGateStep(*this, x, y) == 1) return scene::EventEnd(*this, -1, false);
    scene::StatusFooter(*this, true);
    GateNotice(*this, row);
    return 0;
}

CPushbackEvent::CPushbackEvent(CEventList* list, const PushbackRow& r) : CEvent(list, r.id), row(r) {}

int CPushbackEvent::Update() {
    scene::DungeonBackdrop(*this);
    if (step == 0) {
        // An orb's pushback (no flag) turns the party back for as long as it is armed.
        if (row.flag >= 0 && tpl::States(*this)[row.flag] == row.wanted)
            return scene::EventEnd(*this, -1, false);
        scene::GoTo(*this, kGateMove.fadeStep);
    } else {
        int x = tpl::Dungeon(*this)->x;
        int y = tpl::Dungeon(*this)->y;
        StepBack(tpl::Dungeon(*this)->eventFacing, x, y);
        if (scene::OverlayMoveStep(*this, kGateMove, x, y) == 1) return scene::EventEnd(*this, -1, false);
    }
    return scene::FloorFrameEnd(*this, [](CEvent& ev) { scene::DrawMoveVeil(ev, kGateMove); });
}
