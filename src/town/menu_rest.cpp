// The camp menu's rest and back-to-town screens, the departure of members without TP, and the
// return of the party to town.
#include <cstdio>
#include <vector>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_texts.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/safe_file.h"
#include "town/menu.h"
#include "town/town.h"
#include "town/town_common.h"

using namespace townui;

namespace {

// Runs the rest, the departures that follow it and the way back to town. restStep goes from the
// question (0) through a white fade (1) to a check of the party (2), where UpdatePartyLeave walks
// the twelve formation slots and sends off members whose TP is below 1. If the front four slots
// are empty after that, or the player confirms the return twice, a fade is started. ReturnToTown
// is the hand-over itself: it saves the observed map, clears the menu's state, releases the
// dungeon and battle resources, and lets the town restore the party.
constexpr int kRestFadeFrames = 12;
// The slide position is 10 * leaveFrame - 80, so the figure comes to rest at x 0 only while this
// is 8. Change them together.
constexpr int kSlideFrames = 8;
constexpr int kRestTpCost = 2;

// Only the first five members say goodbye, with two lines each (three for member 3).
int FarewellLines(int r) {
    // Members 5 and up get 0, so the loop in DrawPartyLeave writes nothing into their speech
    // bubble.
    return r == 3 ? 3 : r >= 0 && r <= 4 ? 2 : 0;
}

}  // namespace

void CMenu::UpdateRest() {
    if (restStep == 0) {
        if (keyInput->IsPressed(1)) {
            restChoice = restChoice == 0 ? 1 : 0;
            Play(system->selectSound);
        } else if (keyInput->IsPressed(2)) {
            restChoice = restChoice == 0 ? 1 : 0;
            Play(system->selectSound);
        } else if (keyInput->IsPressed(5)) {
            if (restChoice == 0) {
                screen = static_cast<int>(MenuScreen::list);
                restChoice = 0;
                Play(system->cancelSound);
                return;
            }
            for (int i = 0; i < 12; ++i) {
                const int r = MemberAt(i);
                if (r < 0) continue;
                CChara* c = party->chara[r];
                // A member needs more TP than the rest costs, so whoever rests keeps at least 1 (3
                // becomes 1) and is not sent away afterwards. Members with 2 or less are neither
                // healed nor charged.
                if (c->tp <= kRestTpCost) continue;
                // recovery is a percentage of the maximum, and the sum is cut to a whole number:
                // 20 HP with a maximum of 55 and a recovery of 10 gives 25.5, stored as 25.
                c->hp = static_cast<int>(c->hp + (c->maxHp / 100.0) * c->recovery);
                if (c->hp > c->maxHp) c->hp = c->maxHp;
                c->sp = static_cast<int>(c->sp + (c->maxSp / 100.0) * c->recovery);
                if (c->sp > c->maxSp) c->sp = c->maxSp;
                c->tp -= kRestTpCost;
            }
            restStep = 1;
            restChoice = 0;
            Play(system->restSound);
        } else if (keyInput->IsPressed(6)) {
            screen = static_cast<int>(MenuScreen::list);
            restChoice = 0;
            Play(system->cancelSound);
        }
    } else if (restStep == 1) {
        // Twelve calls bring the timer to 12; the thirteenth goes on to the party check and clears
        // the timer for the next rest.
        if (restTimer < kRestFadeFrames) {
            restTimer += 1;
        } else {
            restStep = 2;
            restTimer = 0;
        }
    } else {
        UpdatePartyLeave();
    }
}

// Checks one slot per call, so a party with nobody to lose takes twelve calls before the menu list
// returns. Phase 1 slides a leaving member in and waits for key 5, phase 2 slides the member out,
// and phase 3 shows the closing lines when the front row is gone.
void CMenu::UpdatePartyLeave() {
    if (leavePhase == 0) {
        const int r = MemberAt(leaveSlot);
        if (r < 0 || party->chara[r]->tp >= 1) {
            leaveSlot += 1;
        } else {
            leavePhase = 1;
        }
    }
    // Not an else: the slide starts on the very frame the scan finds a member without TP.
    if (leavePhase == 1 || leavePhase == 2) {
        if (leavePhase == 1 && leaveFrame < kSlideFrames) leaveFrame += 1;
        if (leavePhase == 2 && leaveFrame > 0) leaveFrame -= 1;
        // Comes after the phase 2 step above, so the slide back starts on the next call, at 8.
        if (leavePhase == 1 && leaveFrame == kSlideFrames && keyInput->IsPressed(5)) leavePhase = 2;
        if (leavePhase == 2 && leaveFrame == 0) {
            // The slot is emptied only when the slide is over, because DrawPartyLeave finds the
            // member to draw through it.
            party->formation[leaveSlot] = 255;
            leavePhase = 0;
            leaveSlot += 1;
        }
    } else if (leavePhase == 3) {
        if (leaveFrame < kSlideFrames) leaveFrame += 1;
        if (leaveFrame == kSlideFrames && keyInput->IsPressed(5)) {
            system->fadeMode = 2;
            PrefetchSound(CTown::TrackPath(party->bgmSet, 0));  // decoded during the fade
        }
    }
    // Only slots 0 to 3 decide: with all four empty the party goes back even if members stand in
    // slots 4 to 11. Setting leaveSlot to 0 also keeps this block from running again during phase
    // 3.
    if (leaveSlot >= 12) {
        bool frontGone = true;
        for (int i = 0; i < 4; ++i) frontGone = frontGone && party->formation[i] == 255;
        leaveSlot = 0;
        if (frontGone) {
            leavePhase = 3;
        } else {
            screen = static_cast<int>(MenuScreen::list);
            restStep = 0;
        }
    }
}

// The first yes puts the choice back to 0, so pressing key 5 again without moving cancels. Going
// home takes a second, separate move to the other answer.
void CMenu::UpdateBack() {
    const bool second = backStep == 1;
    if (keyInput->IsPressed(1) || keyInput->IsPressed(2)) {
        backChoice = 1 - backChoice;
        Play(system->selectSound);
    } else if (keyInput->IsPressed(5)) {
        if (backChoice == 0) {
            backChoice = 0;
            backStep = 0;
            screen = static_cast<int>(MenuScreen::list);
            Play(system->cancelSound);
        } else if (!second) {
            backChoice = 0;
            backStep = 1;
            Play(system->decisionSound);
        } else {
            system->fadeMode = 2;
            PrefetchSound(CTown::TrackPath(party->bgmSet, 0));  // decoded during the fade
            Play(system->warpSound);
        }
    } else if (keyInput->IsPressed(6)) {
        backChoice = 0;
        backStep = 0;
        screen = static_cast<int>(MenuScreen::list);
        Play(system->cancelSound);
    }
}

bool CMenu::WriteObservedMap() {
    const int floor = dungeon->floor;
    if (floor < 1 || floor > 30) return false;
    char path[32];
    std::snprintf(path, sizeof path, "save/data/DT%02d.vqe", floor);
    std::vector<unsigned char> bytes(2500);
    // One byte per cell, row by row: x 3, y 2 lands at index 103. Only the low eight bits of a
    // cell are kept.
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x)
            bytes[y * 50 + x] = static_cast<unsigned char>(dungeon->observedMap[y][x] & 0xFF);
    }
    return safefile::WriteFileAtomic(path, bytes);
}

void CMenu::ReturnToTown() {
    // A map that cannot be written keeps its previous file; the party still goes home.
    WriteObservedMap();
    // Must follow WriteObservedMap, which builds the file name from the floor and refuses 0.
    dungeon->floor = 0;
    active = 0;
    screen = static_cast<int>(MenuScreen::list);
    restStep = 0;
    restTimer = 0;
    leaveSlot = 0;
    leavePhase = 0;
    leaveFrame = 0;
    backStep = 0;
    backChoice = 0;
    StopSoundHandle(dungeon->floorBgm);
    dungeon->ReleaseFloor();
    battle->ReleaseResources();
    ReleaseSoundHandle(town->townBgm, 0);
    town->townBgm = LoadSoundFile(CTown::TrackPath(party->bgmSet, 0), 3, -1);
    town->SetActive(1);
    // Puts the saved formation back, so members who left for lack of TP stand in their slots again
    // if they were in it.
    town->RestoreParty();
}

void CMenu::DrawRest() {
    if (restStep == 0) {
        DrawCards(12);
        DrawListEntries();
        // The cost is written out in this text and has to be changed along with kRestTpCost.
        DrawFormattedText(16, 274, kWhite, "%s", "Rest here? (2 TP)");
        DrawChoices("Keep going", "Rest", restChoice);
    } else if (restStep == 1) {
        DrawCards(12);
        DrawListEntries();
        SetBlendMode(kBlendAlpha, 24 * restTimer);
        DrawGraphAt(0, 0, system->whiteScreenImage, 0);
        SetBlendMode(kBlendNone, 0);
    } else {
        // The cards come last so that they lie over the sliding figure.
        DrawListEntries();
        DrawPartyLeave();
        DrawCards(12);
    }
}

void CMenu::DrawPartyLeave() {
    if (leavePhase == 1 || leavePhase == 2) {
        const int r = MemberAt(leaveSlot);
        if (r < 0) return;
        const CChara* c = party->chara[r];
        // At frame 4 the figure stands at x -40 with alpha 140. One formula serves both
        // directions, as leaveFrame counts up in phase 1 and down in phase 2.
        DrawAlpha(10 * leaveFrame - 80, 30, c->standImage, 35 * leaveFrame);
        if (leavePhase != 1 || leaveFrame != kSlideFrames) return;
        DrawAlpha(168, 200, system->speechBubbleImage, 200);
        DrawGraphAt(220, 150, system->llChoicesImage, 1);
        DrawGraphAt(244, 172, system->llChoicesImage, 1);
        DrawFormattedText(240, 152, kWhite, "%s", kLeaveNotice);
        // kLeaveNameLine is itself the format string, so it must hold exactly one %s, for the
        // name.
        DrawFormattedText(264, 174, kWhite, kLeaveNameLine, Txt(c->name));
        for (int j = 0; j < FarewellLines(r); ++j) {
            if (const char* line = FarewellLine(r, j))
                DrawFormattedText(208, 230 + 17 * j, kWhite, "%s", line);
        }
    } else if (leavePhase == 3) {
        // Roster record 0 is shown whatever the formation holds, since the front slots are empty
        // by now.
        DrawAlpha(10 * leaveFrame - 80, 30, party->chara[0]->standImage, 35 * leaveFrame);
        if (leaveFrame != kSlideFrames) return;
        DrawAlpha(168, 200, system->speechBubbleImage, 200);
        DrawFormattedText(208, 230, kWhite, "%s", kAllGoneLines[0]);
        DrawFormattedText(208, 247, kWhite, "%s", kAllGoneLines[1]);
    }
}

void CMenu::DrawBack() {
    DrawCards(12);
    DrawListEntries();
    if (backStep == 0) {
        DrawFormattedText(16, 274, kWhite, "%s", "Go back to town?");
        // Answer 0 stays and answer 1 goes, in both questions; UpdateBack relies on that order.
        DrawChoices("Keep going", "Back to Lowmere", backChoice);
    } else {
        DrawFormattedText(16, 274, kWhite, "%s", "Really go back?");
        DrawChoices("Not after all", "Yes, go back", backChoice);
    }
}
