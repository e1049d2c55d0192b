// The town object: loading, the frame, the hub and the hand-over between hub and places.
#include "town/town.h"

#include <algorithm>
#include <climits>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "party/chara.h"
#include "party/party.h"
#include "town/menu.h"
#include "town/town_common.h"

using namespace townui;

namespace {

// What the hub says about the place under its cursor (one or two lines). The line at y 239 ends on
// the rule at y 254: its words have no letters that hang below the line (g, j, p, q, y, commas).
constexpr const char* kHubDescriptions[5][2] = {
    {"Elder Maud turns hard-won EXP into levels.", nullptr},
    {"Spend the company's shared skill points on", "the fifteen skill lines of each member."},
    {"Decide who heads down the Well this time.", nullptr},
    {"Warden Cole sees delvers down into the Well.", nullptr},
    {"Save or load the journey, pick the music,", "or sell finds to Archivist Penn."},
};

// A slot of -1 holds no picture. Writing -1 back after the release makes a second call harmless,
// which ReleaseResources needs because LoadResources calls it even before anything is loaded.
void ReleaseGraphSlot(int& graph) {
    if (graph != -1) ReleaseGraph(graph, 0);
    graph = -1;
}

}  // namespace

CTown::CTown() = default;

CTown::~CTown() = default;

// placeIndex is 0 for the hub and otherwise the place number, hubCursor + 1. A bgmSet of 0 picks
// the first table and any other value the second. Index 4 has no track and returns nullptr, like
// any index outside 0 to 5, so callers have to leave that place out.
const char* CTown::TrackPath(int bgmSet, int placeIndex) {
    static constexpr const char* kDefault[6] = {"bgm3/町00.OGG", "bgm3/町01.OGG", "bgm3/町02.OGG",
                                                "bgm3/町03.OGG", nullptr,         "bgm3/町04.OGG"};
    static constexpr const char* kArranged[6] = {"bgm/町00.OGG", "bgm/町01.OGG", "bgm/町02.OGG",
                                                 "bgm/町03.OGG", nullptr,        "bgm/町04.OGG"};
    if (placeIndex < 0 || placeIndex > 5 || placeIndex == 4) return nullptr;
    return bgmSet == 0 ? kDefault[placeIndex] : kArranged[placeIndex];
}

// Overwrites townBgm without releasing it, so the old handle must be gone first; LoadResources and
// OnFadeEnd both see to that.
void CTown::LoadHubTrack() {
    townBgm = LoadSoundFile(TrackPath(party->bgmSet, 0), 3, -1);
}

void CTown::ReleaseResources() {
    for (int& g : placeImages) ReleaseGraphSlot(g);
    for (int& g : menuLabels) ReleaseGraphSlot(g);
    ReleaseGraphSlot(bubbleImage);
    ReleaseGraphSlot(goddessImage);
    ReleaseGraphSlot(arrowImage);
    ReleaseGraphSlot(inPartyMarkImage);
    ReleaseGraphSlot(mansionBubbleImage);
    ReleaseGraphSlot(keeperImage);
    ReleaseGraphSlot(saveImage);
    ReleaseGraphSlot(loadImage1);
    ReleaseGraphSlot(loadImage2);
    ReleaseGraphSlot(cursorImage);
    // The keepers' portraits belong to the roster records; only the copies of the numbers go.
    libraryKeeperImage = -1;
    mansionKeeperImage = -1;
    if (skillUpSound != -1) ReleaseSoundHandle(skillUpSound, 0);
    skillUpSound = -1;
    if (townBgm != -1) ReleaseSoundHandle(townBgm, 0);
    townBgm = -1;
}

void CTown::LoadResources() {
    // Pictures are read now and decoded in spare frames before the town is first drawn (the title's,
    // at start-up). A second call (after a defeat) replaces the handles of the first instead of
    // leaking them.
    ReleaseResources();
    placeImages[0] = LoadImageGraphAhead("img/Town_BackGroundBase.png");
    placeImages[1] = LoadImageGraphAhead("img/Town_BackGround_Tallowmere.png");
    placeImages[2] = LoadImageGraphAhead("img/Town_BackGround_OstravelShrine.png");
    placeImages[3] = LoadImageGraphAhead("img/Town_BackGround_PellicarLibrary.png");
    placeImages[4] = LoadImageGraphAhead("img/Town_BackGround_DunraithMansion.png");
    placeImages[5] = LoadImageGraphAhead("img/Town_BackGround_Dungeon.png");
    placeImages[6] = LoadImageGraphAhead("img/Town_BackGround_WendryHouse.png");
    // One picture is cut into five labels, each 208 by 28. If that fails, all five are set to -1
    // so that the next release skips them.
    if (LoadImageGraphGrid("img/Town_Tallowmere_Contents.png", 5, 1, 5, 208, 28, menuLabels, 0) == -1) {
        std::fill(std::begin(menuLabels), std::end(menuLabels), -1);
    }
    bubbleImage = LoadImageGraphAhead("img/Town_OstravelShrine_Fukidashi.png");
    goddessImage = LoadImageGraphAhead("img/Town_OstravelShrine_Emmerith.png");
    arrowImage = LoadImageGraphAhead("img/Town_OstravelShrine_Yajirushi.png");
    // This handle is borrowed from the roster record, so the party's pictures must be loaded
    // before the town's. The same holds for mansionKeeperImage below.
    libraryKeeperImage = party->chara[4]->standImage;
    DecodeGraphAhead(libraryKeeperImage);
    skillUpSound = LoadSoundFile("wav/Town_PellicarLibrary_SkillUp.wav", 3, -1);
    mansionKeeperImage = party->chara[2]->standImage;
    DecodeGraphAhead(mansionKeeperImage);
    inPartyMarkImage = LoadImageGraphAhead("img/Town_DunraithMansion_SCharaLang.png");
    mansionBubbleImage = LoadImageGraphAhead("img/Town_DunraithMansion_Fukidashi.png");
    keeperImage = LoadImageGraphAhead("img/Town_WendryHouse_Wendry.png");
    saveImage = LoadImageGraphAhead("img/System_DataSave1.png");
    loadImage1 = LoadImageGraphAhead("img/System_DataLoad1.png");
    loadImage2 = LoadImageGraphAhead("img/System_DataLoad2.png");
    cursorImage = LoadImageGraphAhead("img/Town_TriangleCursor.png");
    LoadHubTrack();
    // In play (after a defeat) the town is shown next: decode its pictures here, at the hand-over.
    if (system != nullptr && system->gameMode != kGameModeTitle) DecodeAhead(INT_MAX);
}

// Starts at most one event per call: the lowest id from 0 to 99 whose state is 1 and whose
// position matches. Code 0 is tried on each frame of the town, the other codes when the party
// arrives at a place.
void CTown::FirePlaceEvent(int positionCode) {
    for (int id = 0; id < 100; ++id) {
        if (eventList->eventState[id] == 1 && eventList->eventPos[id] == positionCode) {
            active = false;
            eventList->running = 1;
            if (eventList->CreateEvent(id) == nullptr) {
                // No scene to run: stay in town rather than wait on an event that never comes.
                active = true;
                eventList->running = 0;
            }
            return;
        }
    }
}

// One frame of the town: keep the music going, start a waiting event, let the current place handle
// the keys, draw, then advance the fade. The fade comes after the drawing so that it covers the
// finished picture.
int CTown::Update() {
    if (IsSoundPlaying(townBgm) == 0) PlaySoundHandle(townBgm, kPlayLoop, 1);
    FirePlaceEvent(0);
    // Keys are ignored during a fade, so the hub cursor still names the chosen place when
    // OnFadeEnd reads it.
    if (system->fadeMode == 0) {
        switch (place) {
            case TownPlace::hub:
                UpdateHub();
                break;
            case TownPlace::levelUp:
                UpdateLevelUp();
                break;
            case TownPlace::skillUp:
                UpdateSkillUp();
                break;
            case TownPlace::partyChange:
                UpdatePartyChange();
                break;
            case TownPlace::dungeonEntry:
                UpdateDungeonEntry();
                break;
            case TownPlace::records:
                UpdateRecords();
                break;
        }
    }
    Draw();
    // OnFadeEnd runs after this frame's drawing, so a change of place is first seen on the next
    // frame.
    if (system->fadeMode != 0 && system->Fade() == 1) OnFadeEnd();
    return 0;
}

void CTown::UpdateHub() {
    // Clears the shared work array on each hub frame, so nothing left there by a place or an event
    // lasts through a stay in the hub.
    std::fill(system->work, system->work + 10000, 0);
    if (keyInput->IsPressed(2)) {
        hubCursor = hubCursor == 4 ? 0 : hubCursor + 1;
        Play(system->selectSound);
    } else if (keyInput->IsPressed(1)) {
        hubCursor = hubCursor == 0 ? 4 : hubCursor - 1;
        Play(system->selectSound);
    } else if (keyInput->IsPressed(5)) {
        Play(system->decisionSound);
        system->fadeMode = 2;
        // The place's track is loaded when the fade ends: its frames decode it first.
        if (static_cast<TownPlace>(hubCursor + 1) != TownPlace::dungeonEntry)
            PrefetchSound(TrackPath(party->bgmSet, hubCursor + 1));
    }
    // Tested apart from the keys above. If keys 5 and 6 are pressed in the same frame, the menu
    // wins, because OnFadeEnd looks at openMenu first.
    if (keyInput->IsPressed(6)) {
        system->fadeMode = 2;
        openMenu = 1;
        Play(system->decisionSound);
    }
}

// The place that was faded out decides what follows. From the hub it is the menu or the chosen
// place; from the dungeon entry it is left to OnEntryFadeEnd; the other places reset their cursors
// and fall through to the return to the hub at the end.
void CTown::OnFadeEnd() {
    switch (place) {
        case TownPlace::hub: {
            // Opening the menu leaves place and townBgm as they are, so the town can go on from
            // the hub with the same track.
            if (openMenu == 1) {
                active = false;
                menu->SetActive(1);
                menu->context = 0;
                hubCursor = 0;
                return;
            }
            // The cursor counts from 0 and the places from 1, as 0 is the hub's own number: the
            // fourth label, cursor 3, leads to place 4.
            place = static_cast<TownPlace>(hubCursor + 1);
            StopSoundHandle(townBgm);
            ReleaseSoundHandle(townBgm, 0);
            townBgm = -1;
            // The dungeon entry has no track, so townBgm stays at -1 there, and no arrival event
            // is looked for either.
            if (place != TownPlace::dungeonEntry) {
                townBgm = LoadSoundFile(TrackPath(party->bgmSet, static_cast<int>(place)), 3, -1);
                // These three states open together, and only when all of the earlier three stand
                // at 2. Their ids lie beyond the 0 to 99 that FirePlaceEvent searches, so the call
                // below does not start them.
                if (place == TownPlace::records && eventList->eventState[3010] == 2 &&
                    eventList->eventState[3011] == 2 && eventList->eventState[3012] == 2) {
                    eventList->eventState[3014] = 1;
                    eventList->eventState[3015] = 1;
                    eventList->eventState[3016] = 1;
                }
                FirePlaceEvent(static_cast<int>(place));
            }
            hubCursor = 0;
            return;
        }
        case TownPlace::levelUp:
            levelUpCursor = 0;
            levelUpPage = 0;
            break;
        case TownPlace::skillUp:
            skillUpCursor = 0;
            skillUpPage = 0;
            break;
        case TownPlace::partyChange:
            formationCursor = 0;
            break;
        case TownPlace::records:
            houseCursor = 0;
            housePhase = 0;
            loadTick = 0;
            break;
        case TownPlace::dungeonEntry:
            OnEntryFadeEnd();
            return;
    }
    // Reached only from places that used break. The place's track is released before the hub's is
    // loaded, since LoadHubTrack would overwrite the handle.
    place = TownPlace::hub;
    StopSoundHandle(townBgm);
    ReleaseSoundHandle(townBgm, 0);
    LoadHubTrack();
}

// Copies all twelve saved slots, empty ones included, so changes made to the formation since it
// was saved are undone. Only members in those slots get HP, SP and TP back; the rest of the roster
// is left as it is.
void CTown::RestoreParty() {
    for (int i = 0; i < 12; ++i) {
        party->formation[i] = savedFormation[i];
        const int k = savedFormation[i];
        if (k < 0 || k >= 40) continue;  // 255 marks an empty slot
        CChara* c = party->chara[k];
        c->hp = c->maxHp;
        c->sp = c->maxSp;
        c->tp = c->maxTp;
    }
}

void CTown::DrawFrontCards() {
    party->DrawCardFrame(0, 350);
    // The index is a formation slot, not a roster number; the four cards start at x 184, 298, 412
    // and 526.
    for (int i = 0; i < 4; ++i) party->DrawCard(i, 184 + 114 * i, 356);
}

void CTown::Draw() {
    DrawGraphAt(0, 0, system->wallPaperImage, 0);
    // The base picture is multiplied onto the wallpaper, so it tints and darkens it instead of
    // hiding it. The mode has to be reset before the place draws its own pictures.
    SetBlendMode(kBlendMultiply, 0);
    DrawGraphAt(0, 0, placeImages[0], 0);
    SetBlendMode(kBlendNone, 0);
    switch (place) {
        case TownPlace::hub:
            DrawHub();
            break;
        case TownPlace::levelUp:
            DrawLevelUp();
            break;
        case TownPlace::skillUp:
            DrawSkillUp();
            break;
        case TownPlace::partyChange:
            DrawPartyChange();
            break;
        case TownPlace::dungeonEntry:
            DrawDungeonEntry();
            break;
        case TownPlace::records:
            DrawRecords();
            break;
    }
}

void CTown::DrawHub() {
    DrawGraphAt(0, 0, placeImages[1], 1);
    for (int i = 0; i < 5; ++i) {
        // The chosen label moves 16 pixels to the right and is drawn with additive blending, so it
        // stands out by both place and brightness.
        if (i == hubCursor) {
            SetBlendMode(kBlendAdd, 255);
            DrawGraphAt(32, 64 + 32 * i, menuLabels[i], 1);
            SetBlendMode(kBlendNone, 0);
        } else {
            DrawGraphAt(16, 64 + 32 * i, menuLabels[i], 1);
        }
    }
    DrawLineSegment(0, 254, 640, 254, MakeColorCode(255, 255, 255), 1);
    // Keeps the lookup inside the five descriptions whatever hubCursor holds.
    const int cursor = std::clamp(hubCursor, 0, 4);
    // A single line goes at y 239, just above the rule; with two, the first moves up to 224 and
    // the second takes 239, so the text ends at the same height either way.
    if (kHubDescriptions[cursor][1] == nullptr) {
        DrawFormattedText(30, 239, kWhite, "%s", kHubDescriptions[cursor][0]);
    } else {
        DrawFormattedText(30, 224, kWhite, "%s", kHubDescriptions[cursor][0]);
        DrawFormattedText(30, 239, kWhite, "%s", kHubDescriptions[cursor][1]);
    }
    DrawGraphAt(400, 30, party->chara[0]->standImage, 1);
    DrawFrontCards();
    // Only the bubble is see-through; the mode is reset before its text so that the words stay
    // solid.
    SetBlendMode(kBlendAlpha, 200);
    DrawGraphMirrored(200, 240, bubbleImage, 1);
    SetBlendMode(kBlendNone, 0);
    DrawFormattedText(240, 290, kWhite, "%s", "Where to today?");
    DrawFormattedText(240, 307, kWhite, "%s", "The Well won't wait for us.");
}
