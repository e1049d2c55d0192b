/*
 * Gives a scripted event its handles and its shared drawing. Constructors fill the picture and
 * sound slots through the Add helpers, which raise lastGraph and lastSound, and the destructor
 * uses those two marks to decide what to release. Pages are drawn from slot numbers and the
 * running tick. Going away also hands the dungeon back, as long as the event is still linked to
 * its list.
 */
#include "events/frame/event.h"

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "platform/platform.h"

namespace {

// Keeps a release loop inside its array: -1 makes the loop run zero times, and 40 of 32 slots
// becomes 31.
int ClampSlot(int slot, int count) {
    return slot < 0 ? -1 : (slot >= count ? count - 1 : slot);
}

}  // namespace

CEvent::CEvent() {
    for (int& h : graphs) h = 0;
    for (int& h : sounds) h = 0;
    lastGraph = 0;
    lastSound = -1;
}

CEvent::CEvent(CEventList* list, int eventId) : CEvent() {
    eventList = list;
    id = eventId;
    tick = 0;
    step = 0;
    graphs[0] = 0;
}

CEvent::~CEvent() {
    const int graphEnd = ClampSlot(lastGraph, kEventGraphSlots);
    for (int i = 0; i <= graphEnd; ++i) ReleaseGraph(graphs[i], 0);
    const int soundEnd = ClampSlot(lastSound, kEventSoundSlots);
    for (int i = 0; i <= soundEnd; ++i) ReleaseSoundHandle(sounds[i], 0);
    // Clearing eventList beforehand skips this step, which is how an event can be destroyed after
    // its dungeon.
    if (eventList != nullptr && eventList->dungeon != nullptr) {
        CDungeon* dungeon = eventList->dungeon;
        dungeon->stepFrame = 0;
        if (dungeon->state != DungeonState::partyLeave) dungeon->state = DungeonState::idle;
    }
}

int CEvent::Update() {
    return 0;
}

void CEvent::DrawTalkFrame(int leftGraph, int rightGraph, int speaker, CSystem* system) {
    if (speaker != 0 && speaker != 1) return;
    const auto graphAt = [this](int slot) {
        return (slot >= 0 && slot < kEventGraphSlots) ? graphs[slot] : 0;
    };
    const int left = graphAt(leftGraph);
    const int right = graphAt(rightGraph);
    // The slide ends at tick 4: with the left one speaking, 4 * 4 - 16 = 0 and 340 + 16 = 356. The
    // listener is dimmed to 170, and the tint must return to 255 or later drawing would be dimmed
    // too.
    const int t = tick;
    const int bubble = system != nullptr ? system->speechBubbleImage : 0;
    if (speaker == 0) {
        DrawGraphAt(4 * t - 16, 30, left, 1);
        SetDrawTint(170, 170, 170);
        DrawGraphAt(340 + 4 * t, 30, right, 1);
        SetDrawTint(255, 255, 255);
        SetBlendMode(kBlendAlpha, 200);
        DrawGraphAt(168, 200, bubble, 1);
        SetBlendMode(kBlendNone, 0);
    } else {
        SetDrawTint(170, 170, 170);
        DrawGraphAt(-4 * t, 30, left, 1);
        SetDrawTint(255, 255, 255);
        DrawGraphAt(356 - 4 * t, 30, right, 1);
        SetBlendMode(kBlendAlpha, 200);
        DrawGraphMirrored(88, 200, bubble, 1);
        SetBlendMode(kBlendNone, 0);
    }
}

// An event's pictures are read when it is made and decoded when first drawn or, before that, in the
// spare time of its frames: a scene's first frame decodes only what it shows, and a picture the
// party or the dungeon holds already is shared, not decoded again.
int CEvent::AddImage(const char* path) {
    // The first picture gets slot 1, so a returned 0 can mean failure and still draw as the empty
    // handle.
    const int slot = lastGraph + 1;
    if (slot < 1 || slot >= kEventGraphSlots) return 0;
    graphs[slot] = LoadImageGraphAhead(path);
    lastGraph = slot;
    return slot;
}

int CEvent::AddStandGraph(int rosterIndex) {
    const int slot = lastGraph + 1;
    if (slot < 1 || slot >= kEventGraphSlots || eventList == nullptr) return 0;
    // The same picture LoadStandGraph gives, read now and decoded like the event's others.
    char path[160];
    // An index outside the roster still uses up a slot, holding 0, so the numbers of later slots
    // don't shift.
    graphs[slot] = CEventList::StandGraphPath(rosterIndex, path, sizeof path) ? LoadImageGraphAhead(path) : 0;
    lastGraph = slot;
    return slot;
}

int CEvent::AddSound(const char* path) {
    const int slot = lastSound + 1;
    if (slot < 0 || slot >= kEventSoundSlots) return -1;
    sounds[slot] = LoadSoundFile(path, 3, -1);
    lastSound = slot;
    return slot;
}

void CEvent::DrawDungeonBackdrop() const {
    if (eventList == nullptr || eventList->dungeon == nullptr) return;
    CDungeon* dungeon = eventList->dungeon;
    // Drawn back to front; each layer covers the one before.
    if (eventList->system != nullptr) DrawGraphAt(0, 0, eventList->system->wallPaperImage, 0);
    dungeon->DrawMapView();
    DrawGraphAt(0, 0, dungeon->floorGroundImage, 1);
    DrawGraphAt(0, 0, dungeon->backgroundImage, 1);
}
