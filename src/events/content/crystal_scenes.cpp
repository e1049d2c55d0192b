// The crystal switches, the Reef's gate tiles and bone bells, and the Gardens' crystal and
// remembering barriers, on the shared frame.
#include <iterator>

#include "events/content/crystals.h"
#include "events/content/templates.h"
#include "events/frame/event_scene.h"
#include "events/frame/templates_common.h"

namespace {

// Runs five kinds of floor event: switches that flip a crystal, two kinds of tile that let the
// party across by crystal state, bells that ring once, and barriers that depend on an earlier
// talk. Each Update draws the backdrop, acts on the current step and then closes the frame. The
// kinds meet in the shared state array: a switch turns itself off and arms its partner, and gates
// and barriers read those same entries when they run. The page tables are constant, so a page that
// needs text from its row is copied first.
constexpr const char* kTouch = "Touch it (Z)";
constexpr const char* kLeave = "Leave it (X)";

// The bells' notice waits this long before decide counts.
constexpr int kBellNoticeTicks = 60;

// The remembering barriers' two veils: sent back, and carried on.
constexpr OverlayMove kSentBack = {.fadeStep = 10, .moveStep = 20, .backStep = 30};
// The ranges 10 to 30 and 120 to 140 must stay clear of each other and of the page steps (40 to
// 60, 100, 110, 150 to 180), because the step alone picks the branch in
// CMemoryBarrierEvent::Update.
constexpr OverlayMove kCarriedOn = {.fadeStep = 120, .moveStep = 130, .backStep = 140};

bool InVeil(int step) {
    return (step >= kSentBack.fadeStep && step <= kSentBack.backStep) ||
           (step >= kCarriedOn.fadeStep && step <= kCarriedOn.backStep);
}

}  // namespace

// ---- Crystal switches ----------------------------------------------------------------------------

CCrystalSwitchEvent::CCrystalSwitchEvent(CEventList* list, const CrystalSwitchRow& r)
    : CEvent(list, r.id), row(r) {
    AddStandGraph(0);
    AddStandGraph(1);
}

int CCrystalSwitchEvent::Update() {
    scene::DungeonBackdrop(*this);
    const std::span<const TalkPage> pages = row.talk->pages;
    const TalkPage* found = scene::FindPage(pages.data(), pages.size(), step);
    // TalkPageStep can move step on, so the page on show is remembered first. The two ends below
    // depend on which page was left, 110 or 200.
    const int at = step;
    if (step == 40 || step == 50) {
        const TalkPage* question = scene::FindPage(pages.data(), pages.size(), 30);
        // An answer of 0 leaves the step as it is, so the prompt runs again next frame; 1 goes to
        // the touch pages at 100 and any other answer to page 200.
        if (const int answer = scene::FrozenPromptStep(*this, question, 40, kTouch, kLeave); answer != 0) {
            scene::GoTo(*this, answer == 1 ? 100 : 200);
            tick = 4;  // the answer's page stands at rest from its first frame
        }
    } else if (found != nullptr) {
        TalkPage page = *found;
        if (step == 10 && row.talk->nameLine >= 0 && row.talk->nameLine < 4)
            page.lines[row.talk->nameLine] = row.name;
        // A dark crystal replaces two lines and keeps the third, which is worded to suit both
        // states.
        if (step == 20 && !row.lit) {
            page.lines[0] = row.talk->darkLines[0];
            page.lines[1] = row.talk->darkLines[1];
        }
        if (scene::TalkPageStep(*this, page) == 1 && at == 110) {
            // The switch hands the cell to the other event of its crystal; neither is ever done.
            if (row.other >= 0 && row.other < kEventCount) tpl::States(*this)[row.other] = EventState::armed;
            return scene::EventEnd(*this, EventState::off, false);
        }
        // Left as it was: the switch stays armed for the next visit.
        if (at == 200 && step == kFinish) return scene::EventEnd(*this, -1, false);
    }
    return scene::FloorFrameEnd(*this);
}

// ---- The Reef's gate tiles -----------------------------------------------------------------------

CCrystalGateEvent::CCrystalGateEvent(CEventList* list, const CrystalGateRow& r)
    : CEvent(list, r.id), row(r) {}

int CCrystalGateEvent::Update() {
    scene::DungeonBackdrop(*this);
    int x = tpl::Dungeon(*this)->x;
    int y = tpl::Dungeon(*this)->y;
    // The state is read afresh each frame. Off is below armed, so a tile whose crystal event was
    // switched off takes the other branch and its target is worked out from the party's own cell.
    if (row.tested >= 0 && row.tested < kEventCount && tpl::States(*this)[row.tested] >= EventState::armed) {
        const scene::EventCell twin = scene::Destination(id);
        x = twin.x;
        y = twin.y;
    } else {
        StepBack(tpl::Dungeon(*this)->eventFacing, x, y);
    }
    if (NoticeGateStep(*this, x, y) == 1) {
        // Each tile's notice fades in anew.
        scene::Work(*this, kWorkNotice) = 0;
        return scene::EventEnd(*this, -1, false);
    }
    scene::StatusFooter(*this, true);
    const char* lines[4] = {GateNoticeLine(row.tested), "", "", ""};
    NoticeGateOverlay(*this, lines, 4);
    return 0;
}

// ---- The Gardens' crystal barriers ---------------------------------------------------------------

int CrystalCode(const std::int32_t* states, std::span<const int> litIds) {
    int code = 0;
    for (std::size_t k = 0; k < litIds.size(); ++k) {
        const int id = litIds[k];
        // With 2409 and 2411 armed and 2410 off the sum is 1 + 4 = 5, the code of barrier 2420.
        // Ids outside the state array add nothing.
        if (id >= 0 && id < kEventCount && states[id] >= EventState::armed) code += 1 << k;
    }
    return code;
}

CCrystalBarrierEvent::CCrystalBarrierEvent(CEventList* list, const CrystalBarrierRow& r)
    : CEvent(list, r.id), row(r) {}

int CCrystalBarrierEvent::Update() {
    scene::DungeonBackdrop(*this);
    int x = tpl::Dungeon(*this)->x;
    int y = tpl::Dungeon(*this)->y;
    const int facing = tpl::Dungeon(*this)->eventFacing;
    // The match is exact: with all three crystals lit the code is 7, and a barrier of code 3 still
    // refuses although its own two crystals are lit.
    if (CrystalCode(tpl::States(*this), kGardenCrystals) == row.code) {
        StepOn(facing, x, y);
    } else {
        StepBack(facing, x, y);
    }
    // The counter is left where the notice took it.
    if (NoticeGateStep(*this, x, y) == 1) return scene::EventEnd(*this, -1, false);
    scene::StatusFooter(*this, true);
    const char* lines[4] = {BarrierNoticeLine(row.code), kBarrierRuleLine, "", ""};
    NoticeGateOverlay(*this, lines, 4);
    return 0;
}

// ---- The Reef's bone bells -----------------------------------------------------------------------

CBoneBellEvent::CBoneBellEvent(CEventList* list, int eventId) : CEvent(list, eventId) {
    AddStandGraph(0);
    AddStandGraph(1);
}

int CBoneBellEvent::Update() {
    scene::DungeonBackdrop(*this);
    if (step == 0) {
        scene::RiseTick(*this, kBellNoticeTicks);
        // Decide is read only once tick has reached 60, so a key held from walking in cannot skip
        // the notice. Page 10 is the first page of the talk.
        if (tick == kBellNoticeTicks && tpl::Decide(*this)) scene::GoTo(*this, 10);
    } else if (const TalkPage* page = scene::FindPage(kBoneBellPages, std::size(kBoneBellPages), step)) {
        // The bell rings out on the last page: its ringer walks on, tired.
        if (scene::TalkPageStep(*this, *page) == 1 && step == kFinish)
            return scene::EventEnd(*this, EventState::done, true);
    }
    scene::StatusFooter(*this, true);
    if (step == 0) scene::FooterNotice(tpl::System(*this), kBoneBellNotice, 4);
    return 0;
}

// ---- The Gardens' remembering barriers ------------------------------------------------------------

CMemoryBarrierEvent::CMemoryBarrierEvent(CEventList* list, const MemoryBarrierRow& r)
    : CEvent(list, r.id), row(r) {
    AddStandGraph(0);
    AddStandGraph(1);
    AddStandGraph(4);
}

int CMemoryBarrierEvent::Update() {
    scene::DungeonBackdrop(*this);
    int x = tpl::Dungeon(*this)->x;
    int y = tpl::Dungeon(*this)->y;
    const int facing = tpl::Dungeon(*this)->eventFacing;
    if (step == 0) {
        // This asks for exactly done, unlike the gates, which accept armed or more. A talk id
        // outside the array counts as not heard.
        const bool heard =
            row.talk >= 0 && row.talk < kEventCount && tpl::States(*this)[row.talk] == EventState::done;
        scene::GoTo(*this, heard ? 100 : 10);
    } else if (step >= kSentBack.fadeStep && step <= kSentBack.backStep) {
        StepBack(facing, x, y);
        if (scene::OverlayMoveStep(*this, kSentBack, x, y) == 1) scene::GoTo(*this, 40);
    } else if (step >= kCarriedOn.fadeStep && step <= kCarriedOn.backStep) {
        StepOn(facing, x, y);
        if (scene::OverlayMoveStep(*this, kCarriedOn, x, y) == 1) scene::GoTo(*this, 150);
    } else if (const TalkPage* found =
                   scene::FindPage(kMemoryBarrierPages, std::size(kMemoryBarrierPages), step)) {
        TalkPage page = *found;
        // Page 110's second line and page 170's first line are null in the shared table, so they
        // must be filled here before TalkPageStep gets the page.
        if (step == 110) page.lines[1] = row.heard;
        if (step == 170) page.lines[0] = row.memory;
        if (scene::TalkPageStep(*this, page) == 1 && step == kFinish)
            return scene::EventEnd(*this, -1, false);
    }
    // The callback looks at the step after this frame's move: once a veil has passed on to page 40
    // or 150, no fade is drawn.
    return scene::FloorFrameEnd(*this, [](CEvent& ev) {
        if (InVeil(ev.step)) scene::OverlayFade(tpl::System(ev), ev.tick);
    });
}
