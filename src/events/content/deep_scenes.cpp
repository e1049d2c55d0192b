/*
 * Runs the scripted scenes of the deep floors as state machines stepped once per Update call. An
 * Update draws the backdrop, picks a branch from the current step, draws that step's talk page or
 * advances a fade, and then lays the status footer and overlays on top. Pages come from tables
 * looked up by event id, and fights are described as sets of steps that the shared scene helpers
 * play. Fade counters live in the system's work array, which outlasts the event, so scenes zero
 * the ones they use when they finish. The throne scene also writes the end-of-story records and
 * swaps the dungeon for the town.
 */
#include "events/content/deep_scenes.h"

#include <iterator>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "town/town.h"

namespace {

bool Decided(const CEvent& ev) {
    const CKeyInput* keys = ev.eventList->keyInput;
    return keys != nullptr && keys->IsPressed(kButtonDecide) != 0;
}

using scene::Work;

// Loads the event's slots from its page table and returns its pages.
std::span<const TalkPage> LoadTable(CEvent& ev, int id, int lastGraph = 0) {
    // An id with no table yields an empty span and loads no graphics; page lookups on that span
    // then find nothing.
    const DeepPageTable* table = FindDeepPages(id);
    if (table == nullptr) return {};
    scene::LoadGraphs(ev, table->graphs, lastGraph);
    return table->pages;
}

const TalkPage* PageIn(std::span<const TalkPage> pages, int step) {
    return scene::FindPage(pages.data(), pages.size(), step);
}

// A page held at rest while the step's tick drives something else.
void HoldPage(CEvent& ev, const TalkPage* page) {
    if (page != nullptr) scene::DrawTalkAtRest(ev, page->left, page->right, page->side, page->lines, 4);
}

// A page drawn where its slide-in stands, the tick left as it is.
void KeepPage(CEvent& ev, const TalkPage* page) {
    if (page != nullptr) scene::DrawTalkPage(ev, *page);
}

// Counters of the veils and flashes: 1 on the frame they reach their end.
bool CountUp(int& counter, int cap) {
    // The counter stops at the cap, so the result stays true on later calls too. From 0 with a cap
    // of 60, the 60th call is the first to return true. The ending's pictures rely on this to wait
    // for a button press at full strength.
    if (counter < cap) ++counter;
    return counter >= cap;
}
bool CountDown(int& counter) {
    // Starting from 0 this returns true at once, so a fall that has nothing to count down passes
    // in a single call.
    if (counter > 0) --counter;
    return counter <= 0;
}

void ScreenLayer(int mode, int parameter, int graph) {
    SetBlendMode(mode, parameter);
    DrawGraphAt(0, 0, graph, 1);
    SetBlendMode(kBlendNone, 0);
}

}  // namespace

// ---- Orb dialogues ------------------------------------------------------------------------------

COrbDialogueEvent::COrbDialogueEvent(CEventList* list, const OrbRow& r) : CEvent(list, r.id), row(r) {
    LoadTable(*this, r.id);
    // The counter sits in shared system state, so a value left there by another scene would show
    // as a flash on the first frame.
    if (list != nullptr && list->system != nullptr) list->system->work[kWorkSceneFade] = 0;
}

// The page of step 20 stays on screen through both flash steps: step 30 counts the flash from 0 up
// to 60, step 40 counts it back down, and the talk resumes at step 50. A step that is neither a
// flash nor a page ends the event with -1.
int COrbDialogueEvent::Update() {
    scene::DungeonBackdrop(*this);
    const std::span<const TalkPage> pages = FindDeepPages(id)->pages;
    int& flash = Work(*this, kWorkSceneFade);
    if (step == kOrbFlashRise || step == kOrbFlashFall) {
        KeepPage(*this, PageIn(pages, kOrbFlashRise - 10));
        if (step == kOrbFlashRise && CountUp(flash, 60)) scene::GoTo(*this, kOrbFlashFall, kKept);
        if (step == kOrbFlashFall && CountDown(flash)) scene::GoTo(*this, kOrbFlashFall + 10);
    } else if (const TalkPage* page = PageIn(pages, step)) {
        if (scene::TalkPageStep(*this, *page) == 1 && page->next == kFinish) {
            eventList->eventState[row.lifts] = EventState::done;
            flash = 0;
            return scene::EventEnd(*this, EventState::done, false);
        }
    } else {
        return scene::EventEnd(*this, -1, false);
    }
    scene::StatusFooter(*this, true);
    // Drawn after the footer so that the flash covers it as well.
    ScreenLayer(kBlendAdd, 6 * flash, eventList->system->whiteScreenImage);
    return 0;
}

// ---- Barrier switches ---------------------------------------------------------------------------

void BarrierSwitchDecide(CEvent& ev, int from) {
    // Switch and flag are paired by position: id 2042 gives 0 and flag 2046, id 2045 gives 3 and
    // flag 2049. An id outside that run changes nothing.
    const int k = ev.id - kBarrierSwitchFirst;
    if (ev.eventList == nullptr || k < 0 || k >= static_cast<int>(std::size(kBarrierFlags))) return;
    std::int32_t& flag = ev.eventList->eventState[kBarrierFlags[k]];
    if (from == 10) scene::GoTo(ev, flag == 0 ? kBarrierRemoveFirst : kBarrierRestoreFirst);
    // The flag is written when the last page is decided, not when the choice is made, so the
    // barrier keeps its state while the talk is still running.
    if (from == kBarrierRemoveLast) flag = 1;
    if (from == kBarrierRestoreLast) flag = 0;
}

// ---- Re-fight gauntlets -------------------------------------------------------------------------

CGauntletEvent::CGauntletEvent(CEventList* list, const GauntletRow& r) : CEvent(list, r.id), row(r) {
    pages_ = LoadTable(*this, r.id);
}

// Matches the step exactly. Update also calls it with step - 10 and step - 20 to recognise a
// fight's wait and after-battle steps, so a fight at 100 claims 110 and 120 as well.
const GauntletFight* CGauntletEvent::FightAt(int s) const {
    for (const GauntletFight& f : row.fights) {
        if (f.step == s) return &f;
    }
    return nullptr;
}

SceneFight CGauntletEvent::Fight(const GauntletFight& f) {
    return {.handOffStep = f.step,
            .battleId = f.battleId,
            .track = f.track,
            .waitStep = f.step + 10,
            .afterStep = f.step + 20};
}

// Takes the smallest page step above s by scanning the whole table, so the pages need not be
// sorted: with pages 10, 60 and 30, s = 20 gives 30. Without a later page the result is kFinish.
int CGauntletEvent::NextPageAfter(int s) const {
    int next = kFinish;
    for (const TalkPage& p : pages_) {
        if (p.step > s && (next == kFinish || p.step < next)) next = p.step;
    }
    return next;
}

int CGauntletEvent::Finish() {
    // The follow-up event is armed whatever its state was, even done. A negative id means there is
    // none.
    if (row.arms >= 0 && row.arms < kEventCount) eventList->eventState[row.arms] = EventState::armed;
    Work(*this, kWorkFlash) = 0;
    return scene::EventEnd(*this, EventState::done, true);
}

// Fight steps are tested before pages, because a fight's wait and after-battle steps are computed
// from its row and not listed as pages. A page placed on one of those steps would not be reached.
int CGauntletEvent::Update() {
    scene::DungeonBackdrop(*this);
    int& flash = Work(*this, kWorkFlash);
    const TalkPage* flashPage = PageIn(pages_, row.flashStep - 10);
    if (const GauntletFight* waiting = FightAt(step - 10)) {
        scene::FightStep(*this, Fight(*waiting));
    } else if (FightAt(step - 20) != nullptr) {
        scene::RiseTick(*this, 40);
        if (tick >= 40) {
            // Fights without words between them follow at once, each wait a full 60 frames.
            if (const GauntletFight* f = FightAt(step)) {
                scene::StartFight(*this, Fight(*f));
                // The after-battle pause has brought the tick to 40, and the next fight's wait has
                // to start from 0.
                tick = 0;
            } else {
                scene::GoTo(*this, NextPageAfter(step));
            }
        }
    } else if (step == row.flashStep) {
        KeepPage(*this, flashPage);
        if (CountUp(flash, 60)) scene::GoTo(*this, row.flashStep + 10, kKept);
    } else if (step == row.flashStep + 10) {
        KeepPage(*this, flashPage);
        if (CountDown(flash)) scene::GoTo(*this, row.flashStep + 20, kKept);
    } else if (step == row.flashStep + 20) {
        scene::RiseTick(*this, 120);
        HoldPage(*this, flashPage);
        scene::BannerBox(eventList->system, kBannerJoin, kNoticeItem99);
        // A press before tick 120 is ignored, so the notice cannot be skipped by a button still
        // held from the page. The step moves on in the same frame as the item is given, which
        // keeps it to one item.
        if (tick == 120 && Decided(*this)) {
            scene::GiveItem(eventList->party, kGauntletItem);
            scene::GoTo(*this, row.flashStep + 30);
        }
    } else if (const TalkPage* page = PageIn(pages_, step)) {
        // The page's own step is used to find the fight, since TalkPageStep moves the event on
        // when the page is decided. A fight on the page takes precedence over the page being the
        // last.
        if (scene::TalkPageStep(*this, *page) == 1) {
            if (const GauntletFight* f = FightAt(page->step)) {
                scene::StartFight(*this, Fight(*f));
            } else if (page->next == kFinish) {
                return Finish();
            }
        }
    } else {
        return scene::EventEnd(*this, -1, false);
    }
    scene::StatusFooter(*this, true);
    scene::FadePump(eventList->system);
    if (flash != 0) {
        SetBlendMode(kBlendAdd, 4 * flash);
        DrawGraphAt(0, 0, eventList->system->whiteScreenImage, 1);
        SetBlendMode(kBlendNone, 255);
    }
    return 0;
}

// ---- The throne ---------------------------------------------------------------------------------

namespace {

constexpr int kThroneHandOff = 390;
// The two flashes differ: deciding page 810 sets the counter straight to 60 and step 820 counts it
// down, while 1030 counts it up and 1040 down.
constexpr int kFlashOneDecide = 810;
constexpr int kFlashTwoRise = 1030;
constexpr int kEndingDecide = 1360;
constexpr int kEndingLast = 1450;
constexpr int kEndingPictureFirst = 1380;

// The throne's fight, after the page of 390.
SceneFight ThroneFight(const CEventList& list) {
    return FightOnPage(kThroneHandOff, ThroneBattleId(list), BattleRole::lastBoss);
}

// The ending's music comes from the arranged set whatever set the player chose.
constexpr const char* kEndingEventTrack = "bgm/Event.ogg";
constexpr const char* kEndingTrack = "bgm/Ending.ogg";

// Members 32 and 33 join only at the throne; their first values are the scene's own.
constexpr JoinPreset kThronePresets[] = {
    {.member = 32,
     .tpOnly = false,
     .recovery = 20,
     .element = {102, 105, 100, 101, 107, 108},
     .ailment = {6, 18, 8, 8, 8},
     .tp = 17},
    {.member = 33,
     .tpOnly = false,
     .recovery = 16,
     .element = {78, 132, 135, 132, 65, 156},
     .ailment = {12, 12, 12, 12, 12},
     .tp = 14},
};

// Each symbol battle is armed at the hand-back once the member it belongs to has joined.
struct SymbolPair {
    int id;
    int member;
};
constexpr SymbolPair kSymbolPairs[] = {
    {1817, 24}, {2032, 6}, {2033, 17}, {2034, 29}, {2035, 26}, {2036, 21}, {1932, 22}, {1933, 5},  {1934, 31},
    {1935, 30}, {527, 25}, {528, 7},   {529, 11},  {816, 19},  {1036, 23}, {1241, 10}, {1242, 13}, {428, 9},
};

constexpr int kPostGameGates[] = {919,  920,  2020, 2021, 2022, 2023, 2024, 2025,
                                  2026, 2027, 2028, 2029, 2030, 2031, 921,  2038};
constexpr int kPostGameOpenings[] = {2042, 2043, 2044, 2045, 2050};
constexpr int kHiddenBossSeal = 117;
constexpr int kHiddenBosses[] = {923, 2041};
constexpr int kFirstGauntlet = 2037;
constexpr int kDeeperFirst = 2100;
constexpr int kDeeperLast = 2104;

bool AllNonZero(const std::int32_t* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (values[i] == 0) return false;
    }
    return true;
}

// Each flag must be exactly 1, the value the switches write; a single barrier still at 0 keeps the
// ordinary battle.
bool BarriersDown(const CEventList& list) {
    for (int flag : kBarrierFlags) {
        if (list.eventState[flag] != 1) return false;
    }
    return true;
}

// An event already armed or done keeps its state, so finishing the story again does not revive it.
void ArmIfOff(CEventList& list, int id) {
    if (list.eventState[id] == EventState::off) list.eventState[id] = EventState::armed;
}

// The handle is kept in the work slot for StopScene to find. Starting a second track without
// stopping the first would overwrite its handle and leave it playing with nothing to release it.
void PlayScene(CEvent& ev, const char* track) {
    int& music = Work(ev, kWorkSceneMusic);
    music = LoadSoundFile(track, 3, -1);
    PlaySoundHandle(music, kPlayLoop, 1);
}

void StopScene(CEvent& ev) {
    int& music = Work(ev, kWorkSceneMusic);
    StopSoundHandle(music);
    ReleaseSoundHandle(music, 0);
}

}  // namespace

int ThroneBattleId(const CEventList& list) {
    return BarriersDown(list) ? kThroneBattleUnbarred : kThroneBattle;
}

// The order matters: the stars and joins are settled first because the arming below reads them.
// Stars are only ever set here, never cleared.
void ThroneHandBackRecords(CEventList& list) {
    CParty* party = list.party;
    party->stars[0] = 1;
    // Checks members 0 to 31, leaving out 32 and 33, who join further down and only when the
    // barriers are down.
    if (AllNonZero(party->joined, 32)) party->stars[1] = 1;
    if (AllNonZero(party->itemObtained, 100)) party->stars[2] = 1;
    if (BarriersDown(list)) {
        party->stars[5] = 1;
        for (const JoinPreset& preset : kThronePresets) {
            if (scene::JoinMember(party, preset.member, false) && party->chara[preset.member] != nullptr)
                ApplyJoinPreset(*party->chara[preset.member], preset);
        }
    }
    scene::ArmIds(list, kPostGameGates);
    if (party->stars[1] == 1) ArmIfOff(list, kFirstGauntlet);
    if (list.eventState[kHiddenBossSeal] == EventState::done) scene::ArmIds(list, kHiddenBosses);
    for (const SymbolPair& pair : kSymbolPairs) {
        if (party->joined[pair.member] == 1) ArmIfOff(list, pair.id);
    }
    scene::ArmIds(list, kPostGameOpenings);
    // Unlike ArmIfOff, this arms the five ids 2100 to 2104 from any state except done.
    for (int id = kDeeperFirst; id <= kDeeperLast; ++id) {
        if (list.eventState[id] != EventState::done) list.eventState[id] = EventState::armed;
    }
}

CThroneEvent::CThroneEvent(CEventList* list, int eventId) : CEvent(list, eventId) {
    // Slot 21 is the highest that DrawOverlays uses, for the last of the ending's three pictures.
    pages_ = LoadTable(*this, eventId, 21);
}

int CThroneEvent::FlashStep() {
    int& flash = Work(*this, kWorkFlash);
    const TalkPage* page = PageIn(pages_, step);
    KeepPage(*this, page);
    if (step == kFlashTwoRise) {
        if (CountUp(flash, 60)) scene::GoTo(*this, kFlashTwoRise + 10, kKept);
    } else if (CountDown(flash)) {
        scene::GoTo(*this, step + 10);
    }
    return 0;
}

// Walks the ending after page 1360: the white veil rises at 1370 and clears at 1380, three
// pictures fade in at 1390, 1410 and 1430 and out at the step after each, and 1450 raises the
// black veil and hands back. Steps 1370 and 1380 are tested first because the odd-even rule for
// the pictures would also match them. The result is nonzero only from HandBack.
int CThroneEvent::EndingStep() {
    CSystem* system = eventList->system;
    if (step == kEndingDecide + 10) {
        KeepPage(*this, PageIn(pages_, kEndingDecide));
        if (CountUp(system->work[kWorkWhiteVeil], 300)) {
            scene::GoTo(*this, kEndingPictureFirst);
            PlayScene(*this, kEndingTrack);
        }
    } else if (step == kEndingPictureFirst) {
        if (CountDown(system->work[kWorkWhiteVeil])) scene::GoTo(*this, kEndingPictureFirst + 10);
    } else if (step < kEndingLast && (step / 10) % 2 == 1) {
        // The count comes first in the condition so the fade advances on every frame; a press
        // counts once the picture has reached 60.
        if (CountUp(system->work[kWorkPictureFade], 60) && Decided(*this)) scene::GoTo(*this, step + 10);
    } else if (step < kEndingLast) {
        if (CountDown(system->work[kWorkPictureFade])) scene::GoTo(*this, step + 10);
    } else if (CountUp(system->work[kWorkBlackVeil], 360)) {
        return HandBack();
    }
    return 0;
}

int CThroneEvent::HandBack() {
    CEventList& list = *eventList;
    CDungeon* dungeon = list.dungeon;
    // The map is saved first, while the floor number and the floor itself are still in place; both
    // are dropped below.
    dungeon->SaveObservedMap();
    ThroneHandBackRecords(list);
    dungeon->floor = 0;
    StopScene(*this);
    dungeon->ReleaseFloor();
    if (list.battle != nullptr) list.battle->ReleaseResources();
    if (CTown* town = list.town) {
        // The hub's old track is let go before the new one takes its handle.
        ReleaseSoundHandle(town->townBgm, 0);
        town->townBgm = LoadSoundFile(CTown::TrackPath(list.party->bgmSet, 0), 3, -1);
        town->SetActive(1);
        town->RestoreParty();
    }
    list.system->fadeMode = kFadeIn;
    // Update still draws the overlays after this returns, and counters left high would also carry
    // the veils over into the town.
    for (int element : {kWorkBlackVeil, kWorkPictureFade, kWorkWhiteVeil, kWorkFlash})
        list.system->work[element] = 0;
    return 1;
}

void CThroneEvent::DrawOverlays() {
    const CSystem* system = eventList->system;
    const int* work = system->work;
    if (step >= kEndingPictureFirst && step <= kEndingLast) DrawGraphAt(0, 0, graphs[18], 1);
    // Integer division gives both steps of a picture the same slot: 1390 and 1400 give 19, 1410
    // and 1420 give 20, 1430 and 1440 give 21. Zero means no picture.
    const int picture = step >= 1390 && step <= 1440 ? 19 + (step - 1390) / 20 : 0;
    if (picture != 0) {
        SetBlendMode(kBlendAlpha, 6 * work[kWorkPictureFade]);
        DrawGraphAt(0, 0, graphs[picture], 1);
    }
    if (work[kWorkFlash] > 0) ScreenLayer(kBlendAlpha, 6 * work[kWorkFlash], system->whiteScreenImage);
    if (work[kWorkWhiteVeil] > 0) ScreenLayer(kBlendAlpha, work[kWorkWhiteVeil], system->whiteScreenImage);
    if (work[kWorkBlackVeil] > 0) ScreenLayer(kBlendAlpha, work[kWorkBlackVeil], system->blackScreenImage);
    SetBlendMode(kBlendNone, 0);
}

int CThroneEvent::Update() {
    scene::DungeonBackdrop(*this);
    int finished = 0;
    const SceneFight fight = ThroneFight(*eventList);
    // Testing for one exact tick loads the track once instead of on every frame of the
    // after-battle step.
    if (step == fight.afterStep && tick == 2) {
        // The story's own music takes over from the fight's as the fade-in begins.
        StopSoundHandle(eventList->dungeon->floorBgm);
        PlayScene(*this, kEndingEventTrack);
    }
    if (scene::FightStep(*this, fight) >= 0) {
        // the fight's waits
    } else if (step == kFlashOneDecide + 10 || step == kFlashTwoRise || step == kFlashTwoRise + 10) {
        FlashStep();
    } else if (step > kEndingDecide) {
        finished = EndingStep();
    } else if (const TalkPage* page = PageIn(pages_, step)) {
        if (scene::TalkPageStep(*this, *page) == 1) {
            scene::FightOnDecide(*this, fight, page->step);
            if (page->step == kFlashOneDecide) Work(*this, kWorkFlash) = 60;
            // The story track is released here, so the white veil rises in silence and the music
            // slot is free for the ending's track.
            if (page->step == kEndingDecide) StopScene(*this);
        }
    } else {
        return scene::EventEnd(*this, -1, false);
    }
    scene::StatusFooter(*this, true);
    DrawOverlays();
    scene::FadePump(eventList->system);
    if (finished == 0) return 0;
    // The town takes over from the next frame; the dungeon stays asleep.
    eventList->running = 0;
    if (eventList->town != nullptr) eventList->town->SetActive(1);
    return 1;
}

void OpenThroneHall(CEventList& list) {
    // Set outright, so a throne event that is already done becomes playable again.
    list.eventState[2019] = EventState::armed;
    if (list.party != nullptr) {
        // The hand-back never lowers a star, so this is where old ones are dropped. Without a
        // party the chests are still armed.
        for (std::int32_t& star : list.party->stars) star = 0;
    }
    static constexpr int kSeventhFathomChests[] = {765, 766, 767, 768, 769, 770, 771};
    scene::ArmIds(list, kSeventhFathomChests);
}
