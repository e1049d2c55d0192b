#pragma once
// The crystal puzzles of the Bone Reef (fathom 22) and the Root Gardens (fathom 24).
//
// A crystal is two events on one cell: its lit event and its dark event, exactly one of them armed.
// Its switch is a short talk and a yes-or-no question; yes disarms the switch that ran and arms the
// other one of the pair. The Reef's gate tiles come in twins and let the party across to the twin
// while one crystal stands one way; the Gardens' barriers read the three crystals as a number and
// let the party walk on across only for their own. Three bone bells of the Reef ring once each, and
// three barriers of the Gardens wait for talks of the fathoms above.
#include <cstdint>
#include <span>

#include "events/frame/event.h"
#include "events/frame/event_scene.h"

// ---- Crystal switches ----------------------------------------------------------------------------

// The talk of one fathom's crystals: its pages (0, 10, 20 for a lit crystal, 30, 100, 110, 200),
// the first two lines of page 20 for a dark one, and which line of page 10 names the crystal.
struct CrystalTalk {
    std::span<const TalkPage> pages;
    const char* darkLines[2];
    int nameLine;
};

struct CrystalSwitchRow {
    int id;
    int other;                // the other event of the crystal, armed when this one switches
    const char* name;         // page 10's line that names the crystal
    const CrystalTalk* talk;  // the fathom's pages
    bool lit;                 // the lit event: page 20 says the crystal glows
};

class CCrystalSwitchEvent : public CEvent {
  public:
    CCrystalSwitchEvent(CEventList* list, const CrystalSwitchRow& row);
    int Update() override;
    const CrystalSwitchRow& row;
};

// ---- The Reef's gate tiles -----------------------------------------------------------------------

struct CrystalGateRow {
    int id;
    int tested;  // the crystal event that must be armed (1 or more) for the party to cross
};

class CCrystalGateEvent : public CEvent {
  public:
    CCrystalGateEvent(CEventList* list, const CrystalGateRow& row);
    int Update() override;
    const CrystalGateRow& row;
};

// ---- The Gardens' crystal barriers ---------------------------------------------------------------

// The Gardens' three lit events, by weight 1, 2 and 4.
inline constexpr int kGardenCrystals[3] = {2409, 2410, 2411};

// The number the crystals spell: weight k counts while the lit event of crystal k is armed (1 or more).
int CrystalCode(const std::int32_t* states, std::span<const int> litIds);

struct CrystalBarrierRow {
    int id;
    int code;  // the number that lets the party walk on across
};

class CCrystalBarrierEvent : public CEvent {
  public:
    CCrystalBarrierEvent(CEventList* list, const CrystalBarrierRow& row);
    int Update() override;
    const CrystalBarrierRow& row;
};

// ---- The Reef's bone bells -----------------------------------------------------------------------

class CBoneBellEvent : public CEvent {
  public:
    CBoneBellEvent(CEventList* list, int id);
    int Update() override;
};

// ---- The Gardens' remembering barriers ------------------------------------------------------------

struct MemoryBarrierRow {
    int id;
    int talk;            // the talk of a fathom above that must be done (2)
    const char* heard;   // page 110's second line: what that talk was
    const char* memory;  // page 170's first line
};

class CMemoryBarrierEvent : public CEvent {
  public:
    CMemoryBarrierEvent(CEventList* list, const MemoryBarrierRow& row);
    int Update() override;
    const MemoryBarrierRow& row;
};

// The bells' notice (two lines and two empty rows) and talk: slot 1 Arden, slot 2 Mirelle.
extern const char* const kBoneBellNotice[4];
extern const TalkPage kBoneBellPages[5];
// The remembering barriers' talk (slot 1 Arden, slot 2 Mirelle, slot 3 Oriel): pages 40 to 60 when
// the party is sent back, 100 and 110 before it is carried on, 150 to 180 after.
extern const TalkPage kMemoryBarrierPages[9];

// ---- Texts ---------------------------------------------------------------------------------------

// Every page and notice of these events, for the text checks.
struct CrystalTextSet {
    std::span<const TalkPage> pages;
    std::span<const char* const> notices;  // notice and answer lines
};
std::span<const CrystalTextSet> CrystalTexts();
// The notice of a Reef gate tile whose tested event is `tested`; of a Gardens barrier for `code`.
const char* GateNoticeLine(int tested);
const char* BarrierNoticeLine(int code);
// The second line every Gardens barrier shows.
inline constexpr const char* kBarrierRuleLine = "Spell it with the crystals to pass.";
