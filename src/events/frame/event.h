#pragma once
// The base of every scripted event: its step machine, its graph and sound handles, and the
// routines all events share (talk frame, dungeon redraw).
#include <cstdint>

class CEventList;
class CSystem;

inline constexpr int kEventGraphSlots = 32;
inline constexpr int kEventSoundSlots = 32;

class CEvent {
  public:
    CEventList* eventList = nullptr;
    std::int32_t id = -1;  // the event's own id: its state entry, written by the factory
    std::int32_t step = 0;
    std::int32_t tick = 0;                  // frame counter within a step; DrawTalkFrame reads it
    std::int32_t graphs[kEventGraphSlots];  // slot 0 stays 0, the empty handle
    std::int32_t sounds[kEventSoundSlots];
    std::int32_t lastGraph = 0;   // highest graph slot in use
    std::int32_t lastSound = -1;  // highest sound slot in use, -1 = none

    // Empty slots, no link: a derived constructor sets eventList itself.
    CEvent();
    // The construction every event class shares: link, own id, step and tick 0, slot 0 empty.
    explicit CEvent(CEventList* list, int eventId = -1);
    // Releases graphs[0..lastGraph] and sounds[0..lastSound], then settles the dungeon: its step
    // frame back to 0 and its state to idle, unless an ending event asked for partyLeave.
    virtual ~CEvent();

    // One frame; 1 on the frame the event finishes.
    virtual int Update();

    // A dialogue page: two portraits from graph slots (0 = none) and the speech bubble.
    // speaker 0 = the left one speaks, 1 = the right one; anything else draws nothing.
    void DrawTalkFrame(int leftGraph, int rightGraph, int speaker, CSystem* system);

    // Loading helpers for constructors: fill the next graph slot and raise lastGraph.
    // Both return the slot used (0 when all 31 are taken).
    int AddImage(const char* path);
    int AddStandGraph(int rosterIndex);
    // Loads a sound into the next sound slot and raises lastSound; returns the slot or -1.
    int AddSound(const char* path);

    // The dungeon as the events show it behind their windows: wallpaper, tiles, row symbols and
    // leader, floor overlay and screen frame.
    void DrawDungeonBackdrop() const;
};
