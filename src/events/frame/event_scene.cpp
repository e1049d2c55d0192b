/*
 * Supplies the building blocks from which events assemble their frames: backdrops, talk pages,
 * notices, choices, fades, battles, moves and endings. State lives in the event's step and tick,
 * plus a few counters in the system's work array, so a block called each frame picks up where it
 * stood. Step functions usually advance the tick, draw, and then read the keys or change step,
 * reporting 0 while they are still busy. A fight leaves the event alive and resumes it at a later
 * step. Endings write the event states first and then give control back to the dungeon or the
 * town.
 */
#include "events/frame/event_scene.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_texts.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_list.h"
#include "party/chara.h"
#include "party/equip.h"
#include "party/party.h"
#include "platform/platform.h"
#include "town/town.h"

namespace scene {

namespace {

CSystem* SystemOf(const CEvent& ev) {
    return ev.eventList != nullptr ? ev.eventList->system : nullptr;
}

// A slot outside the array reads as 0, the empty handle, so page tables may name a slot that
// doesn't exist.
int GraphAt(const CEvent& ev, int slot) {
    return (slot >= 0 && slot < kEventGraphSlots) ? ev.graphs[slot] : 0;
}

// Counts up to the last line that is set, gaps included: text, null, text, null gives 3, and
// DrawLines leaves the gap's row blank.
int LineCount(const TalkPage& page) {
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        if (page.lines[k] != nullptr) n = k + 1;
    }
    return n;
}

}  // namespace

// Slot numbers follow the order of the rows, so inserting a row shifts every later slot that pages
// refer to. A roster index takes precedence over a path.
void LoadGraphs(CEvent& ev, std::span<const GraphLoad> loads, int lastGraph) {
    for (const GraphLoad& load : loads) {
        if (load.roster >= 0) {
            ev.AddStandGraph(load.roster);
        } else if (load.path != nullptr) {
            ev.AddImage(load.path);
        } else if (ev.lastGraph + 1 < kEventGraphSlots) {
            ++ev.lastGraph;  // an empty slot keeps its place in the order
        }
    }
    // Raises the mark over slots beyond the rows, so that the event's destructor releases them as
    // well. It never lowers the mark.
    if (lastGraph > ev.lastGraph && lastGraph < kEventGraphSlots) ev.lastGraph = lastGraph;
}

// The tick stops at cap and stays there, which is what lets a slide come to rest and a wait be
// tested by comparing with cap.
void RiseTick(CEvent& ev, int cap) {
    if (ev.tick < cap) ++ev.tick;
}

void FallTick(CEvent& ev) {
    if (ev.tick > 0) --ev.tick;
}

// Keeping the tick lets the next step start where this one stood: a talk page entered with tick 4
// appears at rest instead of sliding in again.
void GoTo(CEvent& ev, int step, bool keepTick) {
    ev.step = step;
    if (!keepTick) ev.tick = 0;
}

void DungeonBackdrop(CEvent& ev, void (*underFrame)(CEvent&)) {
    if (ev.eventList == nullptr || ev.eventList->dungeon == nullptr) return;
    CDungeon* dungeon = ev.eventList->dungeon;
    if (underFrame == nullptr) {
        ev.DrawDungeonBackdrop();
    } else {
        // The same layers as DrawDungeonBackdrop, repeated here so that underFrame can draw above
        // the floor but below the screen frame.
        if (CSystem* system = SystemOf(ev)) DrawGraphAt(0, 0, system->wallPaperImage, 0);
        dungeon->DrawMapView();
        DrawGraphAt(0, 0, dungeon->floorGroundImage, 1);
        underFrame(ev);
        DrawGraphAt(0, 0, dungeon->backgroundImage, 1);
    }
    DrawFormattedText(74, 360, kEventTextColour, "%.1f％", static_cast<double>(dungeon->encounterMeter));
}

void TownBackdrop(CEvent& ev, int graph, int x, int y) {
    CSystem* system = SystemOf(ev);
    CTown* town = ev.eventList != nullptr ? ev.eventList->town : nullptr;
    if (system != nullptr) DrawGraphAt(0, 0, system->wallPaperImage, 0);
    if (town != nullptr) {
        SetBlendMode(kBlendMultiply, 0);
        DrawGraphAt(0, 0, town->placeImages[0], 0);
        // The blend mode stays set until it is changed, so it is put back before the caller's
        // picture is drawn.
        SetBlendMode(kBlendNone, 0);
    }
    DrawGraphAt(x, y, graph, 1);
}

void StatusFooter(CEvent& ev, bool floorTitle) {
    if (ev.eventList == nullptr) return;
    if (CParty* party = ev.eventList->party) {
        party->DrawCardFrame(0, 350);
        // Four cards 114 pixels apart, at x 184, 298, 412 and 526.
        for (int i = 0; i < 4; ++i) party->DrawCard(i, 184 + 114 * i, 356);
    }
    if (floorTitle && ev.eventList->dungeon != nullptr) ev.eventList->dungeon->DrawFloorTitle();
}

void StatusFooterAt(CEvent& ev, int captionX) {
    // The title is turned off here because the floor number and caption are drawn below, with the
    // caption at the caller's x.
    StatusFooter(ev, false);
    if (ev.eventList == nullptr || ev.eventList->dungeon == nullptr) return;
    const int floor = ev.eventList->dungeon->floor;
    DrawFormattedText(512, 14, kEventTextColour, "%dF", floor);
    if (const char* caption = FloorCaptionText(floor))
        DrawFormattedText(captionX, 31, kEventTextColour, "%s", caption);
}

void DrawLines(int x, int y, const char* const* lines, int count, int gap) {
    for (int k = 0; k < count; ++k) {
        // An empty line is skipped but keeps its row, as y depends on the index and not on the
        // lines drawn so far.
        if (lines[k] != nullptr && lines[k][0] != '\0')
            DrawFormattedText(x, y + gap * k, kEventTextColour, "%s", lines[k]);
    }
}

// Puts the number in place of the first mark only; text without a mark is copied unchanged. The
// result is the caller's buffer, cut to size - 1 bytes and always terminated, so it lives as long
// as that buffer. With no buffer an empty literal is returned.
const char* FillNumber(const char* text, int number, char* out, std::size_t size) {
    if (out == nullptr || size == 0) return "";
    const std::string_view line = text != nullptr ? text : "";
    const std::string_view mark = kNumberMark;
    const std::size_t at = line.find(mark);
    // Without a mark, at is npos and substr takes the whole line.
    std::string filled(line.substr(0, at));
    if (at != std::string_view::npos) {
        filled += std::to_string(number);
        filled += line.substr(at + mark.size());
    }
    const std::size_t n = std::min(filled.size(), size - 1);
    filled.copy(out, n);
    out[n] = '\0';
    return out;
}

int LineX(int side) {
    // The text starts 40 pixels inside the bubble, which stands at x 168 for the left speaker and
    // 88 for the right.
    return side == kSpeakLeft ? 208 : 128;
}

void DrawTalkPage(CEvent& ev, const TalkPage& page, int lineGap) {
    ev.DrawTalkFrame(page.left, page.right, page.side, SystemOf(ev));
    DrawLines(LineX(page.side), 230, page.lines, LineCount(page), lineGap);
}

int TalkPageStep(CEvent& ev, const TalkPage& page, int lineGap) {
    // The tick rises before drawing, so a page entered at tick 0 is first seen at tick 1 and rests
    // from its fourth frame. The decide key is accepted during the slide too.
    RiseTick(ev, 4);
    DrawTalkPage(ev, page, lineGap);
    const CKeyInput* keys = ev.eventList != nullptr ? ev.eventList->keyInput : nullptr;
    if (keys == nullptr || keys->IsPressed(kButtonDecide) == 0) return 0;
    // The step changes only after the page has been drawn. When 1 is returned, ev.step already
    // holds the next page, so a caller that needs the old step must have saved it.
    GoTo(ev, page.next, page.keepTick);
    return 1;
}

// The same picture DrawTalkFrame gives at tick 4, for steps that use the tick for something else.
// If the slide distances change there, the positions here must change too.
void DrawPoseAtRest(CEvent& ev, int left, int right, int side) {
    if (side == kSpeakLeft) {
        DrawGraphAt(0, 30, GraphAt(ev, left), 1);
        SetDrawTint(170, 170, 170);
        DrawGraphAt(356, 30, GraphAt(ev, right), 1);
        SetDrawTint(255, 255, 255);
    } else {
        SetDrawTint(170, 170, 170);
        DrawGraphAt(-16, 30, GraphAt(ev, left), 1);
        SetDrawTint(255, 255, 255);
        DrawGraphAt(340, 30, GraphAt(ev, right), 1);
    }
}

void DrawBubbleAtRest(CEvent& ev, int side, const char* const* lines, int count) {
    CSystem* system = SystemOf(ev);
    const int bubble = system != nullptr ? system->speechBubbleImage : 0;
    SetBlendMode(kBlendAlpha, 200);
    if (side == kSpeakLeft) {
        DrawGraphAt(168, 200, bubble, 1);
    } else {
        DrawGraphMirrored(88, 200, bubble, 1);
    }
    // Reset before the lines, so that the text is drawn without the bubble's transparency.
    SetBlendMode(kBlendNone, 0);
    DrawLines(LineX(side), 230, lines, count);
}

void DrawTalkAtRest(CEvent& ev, int left, int right, int side, const char* const* lines, int count) {
    DrawPoseAtRest(ev, left, right, side);
    DrawBubbleAtRest(ev, side, lines, count);
}

// The left portrait stays dimmed at rest while the right one moves dx pixels a tick from its rest
// position at 340. The key counts only once the tick has reached cap, and the step is left for the
// caller to change.
int ExitPageStep(CEvent& ev, int left, int right, const char* const* lines, int cap, int dx) {
    RiseTick(ev, cap);
    SetDrawTint(170, 170, 170);
    DrawGraphAt(-16, 30, GraphAt(ev, left), 1);
    SetDrawTint(255, 255, 255);
    DrawGraphAt(340 + dx * ev.tick, 30, GraphAt(ev, right), 1);
    DrawBubbleAtRest(ev, kSpeakRight, lines, 4);
    const CKeyInput* keys = ev.eventList != nullptr ? ev.eventList->keyInput : nullptr;
    return (ev.tick == cap && keys != nullptr && keys->IsPressed(kButtonDecide) != 0) ? 1 : 0;
}

// Null means the step has no page, so it belongs to some other block. The first row wins if a step
// appears twice.
const TalkPage* FindPage(const TalkPage* table, std::size_t count, int step) {
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].step == step) return &table[i];
    }
    return nullptr;
}

void DrawNoticeBox(CSystem* system, int alpha, const char* const* lines, int count) {
    SetBlendMode(kBlendAlpha, alpha);
    if (system != nullptr) DrawGraphAt(80, 140, system->messageBoxImage, 1);
    // The lines are drawn before the blend mode is reset, so the text fades in together with the
    // box.
    DrawLines(90, 150, lines, count);
    SetBlendMode(kBlendNone, 0);
}

int NoticeBoxStep(CEvent& ev, const char* const* lines, int count, bool acceptAtOnce) {
    RiseTick(ev, 4);
    DrawNoticeBox(SystemOf(ev), 66 * ev.tick, lines, count);
    const CKeyInput* keys = ev.eventList != nullptr ? ev.eventList->keyInput : nullptr;
    if (keys == nullptr || keys->IsPressed(kButtonDecide) == 0) return 0;
    // Without acceptAtOnce, a key pressed during the fade is ignored until the tick reaches 4.
    return (acceptAtOnce || ev.tick == 4) ? 1 : 0;
}

void FooterNotice(CSystem* system, const char* const* lines, int count) {
    if (system == nullptr) return;
    // The fade counts in the system's work array, not in ev.tick, so it runs independently of the
    // event's step. It is only ever raised here; to fade in again, the element has to be set back
    // to 0 elsewhere.
    int& counter = system->work[kWorkNotice];
    if (counter < 8) ++counter;
    DrawNoticeBox(system, 32 * counter, lines, count);
}

void BannerBox(CSystem* system, const BannerForm& form, const char* line) {
    if (system != nullptr) DrawGraphAt(form.x, form.y, system->lllChoicesImage, 1);
    DrawLines(form.textX, form.textY, &line, 1);
}

void DrawChoice(CSystem* system, const ChoiceForm& form, int tick, const char* yesLabel,
                const char* noLabel) {
    // Limits the slide, so a tick that runs past cap for another purpose leaves the boxes at x0 +
    // dx * cap.
    const int t = tick < form.cap ? tick : form.cap;
    const int x = form.x0 + form.dx * t;
    int box = 0;
    if (system != nullptr) box = form.box == ChoiceBox::small ? system->choicesImage : system->lChoicesImage;
    DrawGraphAt(x, form.y1, box, 1);
    DrawLines(x + form.labelDx, form.y1 + form.labelDy, &yesLabel, 1);
    DrawGraphAt(x, form.y2, box, 1);
    DrawLines(x + form.labelDx, form.y2 + form.labelDy, &noLabel, 1);
}

// 1 is yes, 2 is no and 0 is no answer yet. Decide is tested first, so it wins when both keys are
// down.
int ReadChoice(CKeyInput* keys) {
    if (keys == nullptr) return 0;
    if (keys->IsPressed(kButtonDecide) != 0) return 1;
    if (keys->IsPressed(kButtonCancel) != 0) return 2;
    return 0;
}

void OverlayFade(CSystem* system, int tick, int factor, int transparent) {
    SetBlendMode(kBlendAdd, factor * tick);
    if (system != nullptr) DrawGraphAt(0, 0, system->whiteScreenImage, transparent);
    SetBlendMode(kBlendNone, 0);
}

void BattleHandOff(CEvent& ev, const BattleTrack& track, int battleId, int waitStep) {
    CEventList* list = ev.eventList;
    // Without a battle nothing changes, not even the step, so the event stays where it is.
    if (list == nullptr || list->battle == nullptr) return;
    CBattle* battle = list->battle;
    // The previous track is released before its handle is overwritten; afterwards nothing here
    // could reach it.
    ReleaseSoundHandle(battle->eventBgm, 0);
    const int bgmSet = list->party != nullptr ? list->party->bgmSet : 0;
    battle->eventBgm = LoadSoundFile(bgmSet == 0 ? track.defaultSet : track.arrangedSet, 3, -1);
    if (list->dungeon != nullptr) StopSoundHandle(list->dungeon->floorBgm);
    PlaySoundHandle(battle->eventBgm, kPlayLoop, 1);
    battle->battleId = battleId;
    if (list->system != nullptr) list->system->fadeMode = kFadeWarp;
    // The tick carries over and counts toward BattleWait's 60: coming from a page at tick 4, 56
    // more frames are waited.
    GoTo(ev, waitStep, kKept);
}

const BattleTrack& TrackFor(BattleRole role) {
    // Both mid-boss roles share the arranged set's mid-boss track.
    static constexpr BattleTrack kTracks[] = {
        {"bgm3/戦闘03.OGG", "bgm/戦闘03.OGG"}, {"bgm3/戦闘04.OGG", "bgm/戦闘03.OGG"},
        {"bgm3/戦闘05.OGG", "bgm/戦闘05.OGG"}, {"bgm3/戦闘06.OGG", "bgm/戦闘06.OGG"},
        {"bgm3/戦闘07.OGG", "bgm/戦闘07.OGG"}, {"bgm3/戦闘08.OGG", "bgm/戦闘08.OGG"},
        {"bgm3/戦闘10.OGG", "bgm/戦闘10.OGG"},
    };
    const auto i = static_cast<std::size_t>(role);
    // The role is used as an index, so the rows must stay in the order of BattleRole. A value past
    // the table gets the first row.
    return kTracks[i < std::size(kTracks) ? i : 0];
}

void BattleHandOff(CEvent& ev, BattleRole role, int battleId, int waitStep) {
    BattleHandOff(ev, TrackFor(role), battleId, waitStep);
}

int BattleWait(CEvent& ev, int afterStep) {
    RiseTick(ev, 60);
    if (ev.tick < 60) return 0;
    if (ev.eventList != nullptr) {
        // The event stops running while the battle takes over, but the object stays current; its
        // step is set to afterStep so that it continues there once it is updated again.
        ev.eventList->running = 0;
        if (ev.eventList->battle != nullptr) ev.eventList->battle->active = 1;
    }
    GoTo(ev, afterStep);
    return 1;
}

int AfterBattleWait(CEvent& ev, int nextStep) {
    RiseTick(ev, 40);
    // The tick starts from 0 here because BattleWait left it reset, so the pause is a full 40
    // frames.
    if (ev.tick < 40) return 0;
    GoTo(ev, nextStep);
    return 1;
}

int EventEnd(CEvent& ev, int ownState, bool partyLeave, int captionX) {
    CEventList* list = ev.eventList;
    if (list == nullptr) return 1;
    // The frame an event ends on is the last the player sees of it: the footer stands on it as on
    // every other frame, so the dungeon takes the screen back without a blink of bare view.
    if (list->dungeon != nullptr && list->dungeon->floor > 0) {
        if (captionX > 0) {
            StatusFooterAt(ev, captionX);
        } else {
            StatusFooter(ev, true);
        }
    }
    // A negative ownState leaves the event's entry alone, for an event that can be played again or
    // whose state was written elsewhere.
    if (ownState >= 0 && ev.id >= 0 && ev.id < kEventCount) list->eventState[ev.id] = ownState;
    list->running = 0;
    if (list->dungeon != nullptr) {
        list->dungeon->active = 1;
        // Set before the event is destroyed; the event's destructor turns every other state to
        // idle but keeps this one.
        if (partyLeave) list->dungeon->state = DungeonState::partyLeave;
    }
    return 1;
}

int TownEventEnd(CEvent& ev) {
    CEventList* list = ev.eventList;
    if (list == nullptr) return 1;
    // Unlike EventEnd, this always marks the event done, so it can't serve a town event that must
    // stay armed.
    if (ev.id >= 0 && ev.id < kEventCount) list->eventState[ev.id] = EventState::done;
    list->running = 0;
    if (list->town != nullptr) list->town->SetActive(1);
    return 1;
}

int FadePump(CSystem* system) {
    // With no fade under way this returns 0 without calling Fade, so it can be run every frame.
    if (system == nullptr || system->fadeMode == kFadeNone) return 0;
    return system->Fade();
}

int FloorFrameEnd(CEvent& ev, void (*overlay)(CEvent&)) {
    // The order sets what covers what: footer, then overlay, then the fade on top. The 0 is meant
    // to be passed on as the event's own result, meaning it isn't finished.
    StatusFooter(ev, true);
    if (overlay != nullptr) overlay(ev);
    FadePump(SystemOf(ev));
    return 0;
}

void ArmIds(CEventList& list, std::span<const int> ids) {
    for (int id : ids) {
        // Only an off entry is armed, so an event already done is not brought back. SetStates with
        // armed has no such check.
        if (id >= 0 && id < kEventCount && list.eventState[id] == EventState::off)
            list.eventState[id] = EventState::armed;
    }
}

void WriteStates(CEventList& list, std::span<const StateWrite> writes) {
    for (const StateWrite& w : writes) {
        // Any value is written whatever stood there, so this also serves flags and counters. If an
        // id appears twice, the later row wins.
        if (w.id >= 0 && w.id < kEventCount) list.eventState[w.id] = w.state;
    }
}

void SetStates(CEventList& list, std::span<const int> ids, int state) {
    for (int id : ids) {
        if (id >= 0 && id < kEventCount) list.eventState[id] = state;
    }
}

// An empty list counts as all done, while an id outside the table makes the answer false.
bool AllDone(const CEventList& list, std::span<const int> ids) {
    for (int id : ids) {
        if (id < 0 || id >= kEventCount || list.eventState[id] != EventState::done) return false;
    }
    return true;
}

void RaiseDeepestFloor(CParty* party, int floor) {
    // Only ever raised: returning to floor 3 after reaching 7 leaves 7.
    if (party != nullptr && party->deepestFloor < floor) party->deepestFloor = floor;
}

void WriteEnd(CEvent& ev, const SceneEnd& end) {
    CEventList* list = ev.eventList;
    if (list == nullptr) return;
    // The order matters when an id is in several lists. One in both done and armAll ends armed;
    // one in both done and armIfOff stays done, because it is no longer off when ArmIds looks.
    if (end.ownState >= 0 && ev.id >= 0 && ev.id < kEventCount) list->eventState[ev.id] = end.ownState;
    SetStates(*list, end.done, EventState::done);
    WriteStates(*list, end.writes);
    SetStates(*list, end.armAll, EventState::armed);
    ArmIds(*list, end.armIfOff);
}

void StartFight(CEvent& ev, const SceneFight& fight) {
    // A track given by the scene takes precedence over the one its role would choose.
    BattleHandOff(ev, fight.track != nullptr ? *fight.track : TrackFor(fight.role), fight.battleId,
                  fight.waitStep);
}

bool FightOnDecide(CEvent& ev, const SceneFight& fight, int pageStep) {
    // pageStep is passed in because TalkPageStep may already have moved ev.step to the next page.
    // True tells the caller that this page led into the fight.
    if (pageStep != fight.handOffStep) return false;
    StartFight(ev, fight);
    return true;
}

// Gives -1 when the current step isn't part of the fight, so the caller can go on to its other
// steps. It gives 0 while waiting, and 1 once the step has become resumeStep.
int FightStep(CEvent& ev, const SceneFight& fight) {
    if (ev.step == fight.waitStep) {
        BattleWait(ev, fight.afterStep);
        return 0;
    }
    if (ev.step == fight.afterStep) return AfterBattleWait(ev, fight.resumeStep);
    return -1;
}

bool TestHolds(const CEventList& list, const SceneTest& test) {
    const CParty* party = list.party;
    // Checked once here so that no case below indexes joined or chara outside the roster.
    const bool member = test.member >= 0 && test.member < kRosterSize;
    switch (test.kind) {
        case SceneTestKind::allDone:
            return AllDone(list, test.ids);
        case SceneTestKind::joinedAtLeast:
            return party != nullptr &&
                   std::count(std::begin(party->joined), std::end(party->joined), 1) >= test.value;
        case SceneTestKind::memberJoined:
            return party != nullptr && member && party->joined[test.member] == 1;
        case SceneTestKind::memberBattlesAtLeast:
            return party != nullptr && member && party->chara[test.member] != nullptr &&
                   party->chara[test.member]->battles >= test.value;
        case SceneTestKind::partyBattlesAtLeast:
            return party != nullptr && party->battleCount >= test.value;
        case SceneTestKind::none:
            break;
    }
    // A test of kind none passes. The kinds that ask about the party fail when there is no party.
    return true;
}

void TestStep(CEvent& ev, const SceneTest& test) {
    // Without an event list the test counts as failed; the step changes either way, so the event
    // can't get stuck here.
    GoTo(ev, ev.eventList != nullptr && TestHolds(*ev.eventList, test) ? test.passStep : test.failStep);
}

namespace {

// The notice's page with both portraits sliding left; the bubble and the lines stay.
void DrawDriftingPage(CEvent& ev, const TalkPage& page, const NoticeDrift& drift) {
    // Both portraits move by the same distance: with perTick 5, tick 6 puts each 30 pixels left of
    // its start.
    const int shift = drift.perTick * ev.tick;
    const bool rightSpeaks = page.side == kSpeakRight;
    if (rightSpeaks) SetDrawTint(170, 170, 170);
    DrawGraphAt(drift.leftX0 - shift, 30, GraphAt(ev, page.left), 1);
    // The right portrait is bright if it speaks and dimmed otherwise. The left one was dimmed
    // above only when the right speaks.
    SetDrawTint(rightSpeaks ? 255 : 170, rightSpeaks ? 255 : 170, rightSpeaks ? 255 : 170);
    DrawGraphAt(drift.rightX0 - shift, 30, GraphAt(ev, page.right), 1);
    SetDrawTint(255, 255, 255);
    DrawBubbleAtRest(ev, page.side, page.lines, 4);
}

bool DecideHeld(const CEvent& ev) {
    const CKeyInput* keys = ev.eventList != nullptr ? ev.eventList->keyInput : nullptr;
    return keys != nullptr && keys->IsPressed(kButtonDecide) != 0;
}

}  // namespace

// Without a page only the banner is drawn, and drift is ignored. The key ends the notice once the
// tick has reached kJoinNoticeLock, or on any frame when atOnce is set.
int JoinNoticeStep(CEvent& ev, const TalkPage* page, const char* notice, bool atOnce,
                   const NoticeDrift* drift) {
    RiseTick(ev, kJoinNoticeLock);
    if (page != nullptr && drift != nullptr) {
        DrawDriftingPage(ev, *page, *drift);
    } else if (page != nullptr) {
        DrawTalkAtRest(ev, page->left, page->right, page->side, page->lines, 4);
    }
    BannerBox(SystemOf(ev), kBannerJoin, notice);
    if (!DecideHeld(ev) || (!atOnce && ev.tick != kJoinNoticeLock)) return 0;
    return 1;
}

std::int32_t& Work(const CEvent& ev, int element) {
    // Needs an event with both its list and its system set, and an element inside the work array.
    // The reference is to the shared array, so a value written here outlasts the event.
    return ev.eventList->system->work[element];
}

int ChoiceStep(CEvent& ev, const ChoiceForm& form, const char* yesLabel, const char* noLabel,
               bool readAtOnce) {
    // Taken before the tick rises, so the frame on which the boxes come to rest doesn't read the
    // keys yet. With cap 8 and a start at tick 0, frame 8 shows them at rest and frame 9 is the
    // first to read.
    const bool wasAtRest = ev.tick >= form.cap;
    RiseTick(ev, form.cap);
    DrawChoice(SystemOf(ev), form, ev.tick, yesLabel, noLabel);
    if (!readAtOnce && !wasAtRest) return 0;
    return ReadChoice(ev.eventList != nullptr ? ev.eventList->keyInput : nullptr);
}

int FrozenPromptStep(CEvent& ev, const TalkPage* page, int slideStep, const char* yesLabel,
                     const char* noLabel) {
    if (ev.step == slideStep) RiseTick(ev, kChestChoice.cap);
    if (page != nullptr) DrawTalkAtRest(ev, page->left, page->right, page->side, page->lines, 4);
    DrawChoice(SystemOf(ev), kChestChoice, ev.tick, yesLabel, noLabel);
    if (ev.step == slideStep) {
        // The answer is read at slideStep + 10, so the event must route both steps here and keep
        // that number free. The tick is kept because it holds the boxes in place.
        if (ev.tick >= kChestChoice.cap) GoTo(ev, slideStep + 10, kKept);
        return 0;
    }
    return ReadChoice(ev.eventList != nullptr ? ev.eventList->keyInput : nullptr);
}

void MoveParty(CEventList& list, int x, int y) {
    if (list.dungeon == nullptr) return;
    list.dungeon->x = x;
    list.dungeon->y = y;
    // Observed after the move, so the cell reported is the one the party now stands on.
    list.dungeon->Observe(x, y);
}

// Raises the veil to cap, moves the party while it is at its strongest, then lowers it. moveAtPeak
// does the move on the peak frame itself; otherwise moveStep takes a frame of its own. 1 comes
// back when the tick has fallen to 0, and the step after that is the caller's to set.
int OverlayMoveStep(CEvent& ev, const OverlayMove& move, int x, int y) {
    auto moveNow = [&] {
        if (ev.eventList == nullptr || ev.eventList->dungeon == nullptr) return;
        if (move.observe) {
            MoveParty(*ev.eventList, x, y);
        } else {
            ev.eventList->dungeon->x = x;
            ev.eventList->dungeon->y = y;
        }
    };
    if (ev.step == move.fadeStep) {
        RiseTick(ev, move.cap);
        if (ev.tick >= move.cap && move.moveAtPeak) {
            moveNow();
            // The tick must stay at cap here, since backStep counts it down to fade the veil out.
            GoTo(ev, move.backStep, kKept);
        } else if (ev.tick >= move.cap) {
            GoTo(ev, move.moveStep, kKept);
        }
    } else if (ev.step == move.moveStep) {
        moveNow();
        GoTo(ev, move.backStep, kKept);
    } else if (ev.step == move.backStep) {
        FallTick(ev);
        if (ev.tick == 0) return 1;
    }
    return 0;
}

void DrawMoveVeil(CEvent& ev, const OverlayMove& move) {
    // Drawn apart from the move, so the caller can choose what the veil covers. On other steps the
    // tick means something else, and nothing is drawn.
    if (ev.step != move.fadeStep && ev.step != move.moveStep && ev.step != move.backStep) return;
    OverlayFade(SystemOf(ev), ev.tick, move.factor, move.transparent);
}

EventCell Destination(int id) {
    const EventCatalogueEntry* e = FindEventEntry(id);
    // An entry without a destination gives its own cell, and an unknown id gives floor 0, x 0, y
    // 0. Code 131504 becomes floor 13, x 15, y 4.
    const std::int32_t code = e == nullptr ? 0 : (e->dest >= 0 ? e->dest : e->pos);
    return {EventPosFloor(code), EventPosX(code), EventPosY(code)};
}

bool ChangeFloor(CEventList& list, const FloorChange& change) {
    CDungeon* dungeon = list.dungeon;
    if (dungeon == nullptr) return false;
    // The working map is replaced whole or not at all; a floor left while it cannot be written
    // only forgets what was seen there.
    const bool written = dungeon->SaveObservedMap();
    // Clearing this flag is optional, for arrivals whose cell should be searched for an event.
    if (change.searchArrival) dungeon->eventChecked = 0;
    dungeon->floor = change.floor;
    dungeon->x = change.x;
    dungeon->y = change.y;
    // The old floor is released before the new one is entered, and Observe comes last so that it
    // acts on the new floor. The change goes through even when the map wasn't written; the result
    // only reports the write.
    dungeon->ReleaseFloor();
    dungeon->EnterFloor(change.floor);
    dungeon->Observe(change.x, change.y);
    if (change.raiseDeepestTo > 0) RaiseDeepestFloor(list.party, change.raiseDeepestTo);
    return written;
}

void DrawCurtains(CSystem* system, int tick) {
    if (system == nullptr) return;
    // The two pictures close in from both sides: at tick 0 they stand at -640 and 640, and at tick
    // 64 both are at 0.
    DrawGraphAt(10 * tick - 640, 0, system->blackScreenImage, 0);
    DrawGraphAt(640 - 10 * tick, 0, system->blackScreenImage, 0);
}

void RelayPulse(CSystem* system, int tick) {
    SetDrawTint(0, 0, 255);
    SetBlendMode(kBlendAdd, 11 * tick);
    if (system != nullptr) DrawGraphAt(0, 0, system->grayScreenImage, 1);
    // Both the blend mode and the blue tint have to be undone, or whatever is drawn next would
    // take them on.
    SetBlendMode(kBlendNone, 0);
    SetDrawTint(255, 255, 255);
}

void UnlockRelay(CEventList& list, int relayId, int markerId) {
    // The two ids are checked separately, so passing -1 for one still updates the other.
    if (relayId >= 0 && relayId < kEventCount) list.eventState[relayId] = EventState::done;
    if (markerId >= 0 && markerId < kEventCount) list.eventState[markerId] = EventState::armed;
}

void DrawAreaBanner(CEvent& ev, int slotA, int slotB) {
    const int t = ev.tick;
    // Both pictures slide in and meet x 0 exactly at tick 60 (2 * 60 - 120 and 180 - 3 * 60), so
    // the change of branch causes no jump.
    if (t < 60) {
        SetBlendMode(kBlendAlpha, 4 * t);
        DrawGraphAt(2 * t - 120, 0, GraphAt(ev, slotA), 1);
        DrawGraphAt(180 - 3 * t, 218, GraphAt(ev, slotB), 1);
    } else {
        // The value stays above 255 up to tick 118 and reaches 0 at tick 150.
        SetBlendMode(kBlendAlpha, 1200 - 8 * t);
        DrawGraphAt(0, 0, GraphAt(ev, slotA), 1);
        DrawGraphAt(0, 218, GraphAt(ev, slotB), 1);
    }
    SetBlendMode(kBlendNone, 0);
}

int AreaBannerStep(CEvent& ev, int nextStep) {
    RiseTick(ev, 180);
    if (ev.tick < 180) return 0;
    GoTo(ev, nextStep);
    return 1;
}

bool GiveItem(CParty* party, int item) {
    if (party == nullptr || item < 0 || item >= kItemCount) return false;
    // The obtained mark is set even when the stock is full, and the result is still true then;
    // false means only a missing party or an item number out of range.
    party->itemObtained[item] = 1;
    if (party->itemStock[item] < kItemStockCap) ++party->itemStock[item];
    return true;
}

void GiveSkillPoints(CParty* party, int amount) {
    // Kept inside the pool's range: a pool near the limit stays at the limit.
    if (party != nullptr) party->AddSkillPoints(amount);
}

bool JoinMember(CParty* party, int k, bool applyPresets) {
    // Refusing someone who has already joined keeps a repeated event from loading the character
    // again and overwriting their experience.
    if (party == nullptr || k < 0 || k >= kRosterSize || party->joined[k] != 0) return false;
    party->joined[k] = 1;
    // Loaded before chara[k] is read, as the steps below work on that object.
    party->LoadChara(k, 0);
    if (CChara* c = party->chara[k]) {
        c->RecalcStats(0);
        c->exp = party->JoinExp();
        // Only the newcomer's presets: the others' TP and resistances are theirs by now.
        if (const JoinPreset* preset = FindJoinPreset(k); applyPresets && preset != nullptr)
            ApplyJoinPreset(*c, *preset);
    }
    return true;
}

}  // namespace scene
