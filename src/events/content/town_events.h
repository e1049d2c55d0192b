#pragma once
// The events that play in the town itself: the prologue with its carry-over offer (0), the first
// visits of four places (1, 2, 3, 5) and the two story scenes on the town square (6, 7).
#include <cstddef>

#include "events/frame/event.h"
#include "events/frame/event_scene.h"

class CParty;

class CEvent0 : public CEvent {
  public:
    explicit CEvent0(CEventList* list);
    int Update() override;
};

class CEvent1 : public CEvent {
  public:
    explicit CEvent1(CEventList* list);
    int Update() override;
};

class CEvent2 : public CEvent {
  public:
    explicit CEvent2(CEventList* list);
    int Update() override;
};

class CEvent3 : public CEvent {
  public:
    explicit CEvent3(CEventList* list);
    int Update() override;
};

class CEvent5 : public CEvent {
  public:
    explicit CEvent5(CEventList* list);
    int Update() override;
};

class CEvent6 : public CEvent {
  public:
    explicit CEvent6(CEventList* list);
    int Update() override;
};

class CEvent7 : public CEvent {
  public:
    explicit CEvent7(CEventList* list);
    int Update() override;
};

// The decide of a town scene's last page: it fades out and ends the scene when the fade is done.
inline constexpr int kSceneEnd = -1;

// A page drawn at rest while its own tick runs up to a cap; decide counts only at the cap. An
// optional banner line stands under it (the yard's reward); side -1 draws no page at all.
struct RestPage {
    int step;
    int left;
    int right;
    int side;
    const char* lines[4];
    int cap;
    int next;
    const char* banner;
};

// Everything that differs between the place and square scenes.
struct TownScene {
    int id;
    int backdrop;  // index into CTown::placeImages
    int firstPage;
    const TalkPage* pages;
    std::size_t pageCount;
    const RestPage* rests;
    std::size_t restCount;
    int flashStep;    // the step that draws the fading white flash after the footer, -1 none
    int skillPoints;  // granted when the scene ends
};

// One frame of a town scene; 1 on the frame it ends.
int RunTownScene(CEvent& ev, const TownScene& scene);

// The carry-over search over the three slots' state files, 3 down to 1, so the lowest slot that
// finished the game wins; 0 when none did. A file too short to hold every state is passed over.
int FindCarryOverSlot();
// Reads a slot's item files into the party; a missing or short file leaves its items as they are.
void CarryOverItems(CParty* party, int slot);
