#pragma once
// The scenes of the Palace Deep (fathoms 16 to 20) that are more than a row of a shared family: the
// orb dialogues, the two long join scenes, the barrier switches, the two re-fight gauntlets and the
// Sovereign's throne (the end of the story and the hand-back to the town). The floors' tables make
// them from the rows below; the page tables live in deep_pages_*.cpp.
#include <cstdint>
#include <span>

#include "events/frame/event.h"
#include "events/frame/event_scene.h"
#include "events/frame/event_templates.h"
#include "events/frame/story_scenes.h"

// ---- Page tables --------------------------------------------------------------------------------

// One table of pages with the slots its event loads, for the scenes and for the text checks.
struct DeepPageTable {
    int id;
    std::span<const GraphLoad> graphs;
    std::span<const TalkPage> pages;
};
// Every page table of fathoms 16 to 20 (arrivals, guardians, circles, orbs, joins, switches,
// gauntlets and the throne), one entry per event id that shows pages.
std::span<const DeepPageTable> DeepPageTables();
const DeepPageTable* FindDeepPages(int id);

// The one-line notices of the deep scenes: the joins, the gauntlets' reward.
extern const char* const kNoticeJoin30;
extern const char* const kNoticeJoin31;
extern const char* const kNoticeItem99;
// The caption of the fathoms' guest portraits (the drowned girl and the Sovereign).
extern const char* const kGuestPortrait;
extern const char* const kSovereignPortrait;
extern const char* const kValkaGuestPortrait;

// ---- Orb dialogues ------------------------------------------------------------------------------

// An orb of the sixteenth fathom: pages, a flash while the orb vanishes, pages again; the end lifts
// one pushback near the middle of the floor.
struct OrbRow {
    int id;
    int lifts;
};
inline constexpr int kOrbFlashRise = 30;
inline constexpr int kOrbFlashFall = 40;

class COrbDialogueEvent : public CEvent {
  public:
    COrbDialogueEvent(CEventList* list, const OrbRow& row);
    int Update() override;
    const OrbRow& row;
};

// ---- Story rows ---------------------------------------------------------------------------------

// The deep scenes that are rows of the story runner (events/story_scenes.h): the two long join
// scenes (pages, one fixed battle, pages, and the last page held under the join notice; Quill's
// with a veil that darkens over its page of step 10 and clears over the dungeon alone) and the four
// switches of the throne's barriers.
struct FloorRows;
extern const FloorRows kDeepStories;

// A switch of the throne's barriers: the talk asks, and the barrier's flag goes down (1) or back up
// (0). The switch stays armed.
inline constexpr int kBarrierSwitchFirst = 2042;
inline constexpr int kBarrierRemoveFirst = 20;
inline constexpr int kBarrierRemoveLast = 70;
inline constexpr int kBarrierRestoreFirst = 200;
inline constexpr int kBarrierRestoreLast = 220;
// The switches' page decide: the branch on the flag after page 10, the flag written on the last page.
void BarrierSwitchDecide(CEvent& ev, int from);

// ---- Re-fight gauntlets -------------------------------------------------------------------------

// A fight of a gauntlet: the step whose end starts it (the decide of a page, or the end of the wait
// after the fight before), its battle and its music. Its wait is step + 10, its after-step + 20.
struct GauntletFight {
    int step;
    int battleId;
    const BattleTrack* track;
};
// The gauntlets' music: the mid-boss pair of the first gauntlet, the mid-boss B pair of the second,
// the three fixed-boss pairs, and the pair of the first gauntlet's last fight, kept as the story's
// script gives it: the last-boss track in the default set, the mid-boss track in the arranged one.
extern const BattleTrack kTrackMidA, kTrackMidB, kTrackBoss1, kTrackBoss2, kTrackBoss3, kTrackThroneRefight;

struct GauntletRow {
    int id;
    std::span<const GauntletFight> fights;
    int flashStep;  // the flash over the page of flashStep - 10; the reward's notice at flashStep + 20
    int arms;       // armed at the end, -1 none
};
inline constexpr int kGauntletItem = 99;

class CGauntletEvent : public CEvent {
  public:
    CGauntletEvent(CEventList* list, const GauntletRow& row);
    int Update() override;
    const GauntletRow& row;

  private:
    std::span<const TalkPage> pages_;
    const GauntletFight* FightAt(int s) const;
    // A fight of the run as the scene plays it: its wait 10 steps on, its after-battle wait 20.
    static SceneFight Fight(const GauntletFight& f);
    int NextPageAfter(int s) const;
    int Finish();
};

// ---- The throne ---------------------------------------------------------------------------------

// The ids whose done state brings the stronger battle, the fifth star and the two joins.
inline constexpr int kBarrierFlags[4] = {2046, 2047, 2048, 2049};
inline constexpr int kThroneBattle = 46;
inline constexpr int kThroneBattleUnbarred = 68;

class CParty;
class CEventList;

// The battle the throne fights: 68 only when all four barrier flags are 1.
int ThroneBattleId(const CEventList& list);
// The records of the hand-back, in their order: stars 0, 1, 2 and 5, the two joins, the post-game
// arming (gates, warps, gauntlet, hidden bosses, symbol battles, switches, stairs, fathom 21).
void ThroneHandBackRecords(CEventList& list);

class CThroneEvent : public CEvent {
  public:
    CThroneEvent(CEventList* list, int eventId);
    int Update() override;

  private:
    std::span<const TalkPage> pages_;
    int FlashStep();
    int EndingStep();
    int HandBack();
    void DrawOverlays();
};

// ---- Rows the floors' tables use ----------------------------------------------------------------

// The end of the twentieth fathom's arrival: the throne armed, the stars reset (the star gates
// ask for stars earned from here on), the seventh fathom's chests armed where still off.
void OpenThroneHall(CEventList& list);

extern const ArrivalRow kDeepArrivals16[1], kDeepArrivals17[1], kDeepArrivals18[1], kDeepArrivals19[1],
    kDeepArrivals20[1];
// The four sigil guardians of the nineteenth fathom; the pages of steps 10 and 60 name the sigil.
extern const BattleScene kSigilGuardScene;
extern const std::span<const TalkPage> kSigilGuardPages[4];
// The sealed circles' pages: fathom 16 (held by fathom 15's guardian) and fathom 20 (one guardian of
// fathom 19 each).
extern const SealedScene kDeepSeal1527, kDeepSeal1903, kDeepSeal1904, kDeepSeal1905, kDeepSeal1906;
extern const std::span<const GauntletFight> kDeepFights2037, kDeepFights2040;
