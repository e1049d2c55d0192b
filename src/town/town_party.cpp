// The tavern: fill the twelve formation slots from the joined members, or strip equipment.
#include "app/key_input.h"
#include "app/system.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "town/town.h"
#include "town/town_common.h"

using namespace townui;

namespace {

// Updates a refusal message stays up if no key closes it sooner.
constexpr int kMessageFrames = 60;

// Expects a roster number. The empty mark 255 would match any unfilled slot.
bool InFormation(const CParty* party, int r) {
    for (int i = 0; i < 12; ++i) {
        if (party->formation[i] == r) return true;
    }
    return false;
}

// Looks at slots 0 to 3 only. A value up to 40 counts as a member, and the empty mark 255 does
// not.
bool FrontRowEmpty(const CParty* party) {
    for (int i = 0; i < 4; ++i) {
        if (party->formation[i] <= 40) return false;
    }
    return true;
}

// One box two lines tall where the tavern stacks two boxes for a command's two lines, so that the
// command reads as one: the box's top and bottom rows at their own size, its plain rows stretched
// between them and its arrow in the middle. Cut from the box each time (the pieces share its pixels).
void DrawTallBox(int x, int y, int box) {
    int w = 0, h = 0;
    // The row cuts below are made for a box 22 rows tall. With another height, or when the size
    // can't be read, two whole boxes are stacked instead.
    if (QueryGraphSize(box, &w, &h) != 0 || h != 22) {
        DrawGraphAt(x, y, box, 1);
        DrawGraphAt(x, y + h, box, 1);
        return;
    }
    struct Piece {
        int row, rows;    // of the box
        int top, bottom;  // on the tall box
    };
    // The pieces must cover 0 to 44, twice the box height, without a gap: each top equals the
    // bottom before it. Source rows may be reused, as row 17 is for both the lower plain part and
    // the bottom edge.
    static constexpr Piece kPieces[] = {
        {0, 6, 0, 6},     // the top edge
        {5, 1, 6, 17},    // plain, stretched
        {6, 11, 17, 28},  // the arrow
        {17, 1, 28, 39},  // plain, stretched
        {17, 5, 39, 44},  // the bottom edge
    };
    for (const Piece& p : kPieces) {
        const int piece = CreateSubGraph(0, p.row, w, p.rows, box);
        DrawGraphStretched(x, y + p.top, x + w, y + p.bottom, piece, 1);
        // Five pieces are cut on every call, and the boxes are redrawn each frame, so handles
        // would pile up without this.
        ReleaseGraph(piece);
    }
}

}  // namespace

// Takes every item off member r and returns each to the stock. The stock is one byte in the item
// files, so an item whose stock is already full stays equipped rather than being lost.
void CTown::StripMember(int r) {
    CChara* c = party->chara[r];
    for (int e = 0; e < 3; ++e) {
        const int item = c->equipment[e];
        if (item < 0 || item >= 150) continue;  // 255: empty slot
        // Tested anew for each slot, because the loop itself raises the stock. With 254 in stock
        // and the same item in two slots, the first is returned and the second stays on.
        if (party->itemStock[item] >= kMaxItemStock) continue;
        party->itemStock[item] += 1;
        party->Unequip(r, e);
        c->RecalcStats(0);
    }
}

// Phase 0 moves between slots and commands, 1 picks a member for the slot, 2 and 3 show a refusal,
// and 4 asks before stripping equipment. formationCursor keeps its value through the other phases,
// which is how phase 1 knows the slot and phase 4 knows the command.
void CTown::UpdatePartyChange() {
    CKeyInput* in = keyInput;
    int& fc = formationCursor;
    switch (partyPhase) {
        case 0: {
            // The new position is worked out first and compared at the end, so a press against an
            // edge changes nothing and makes no sound.
            int moved = fc;
            if (in->IsPressed(1)) {
                // Slots 0 to 3 are the bottom row on screen, so up adds 4: 2 goes to 6, then 10,
                // and stays there. The commands run upwards from -1 to -3.
                if (fc >= 0 && fc < 8)
                    moved = fc + 4;
                else if (fc == -1 || fc == -2)
                    moved = fc - 1;
            } else if (in->IsPressed(2)) {
                if (fc >= 4)
                    moved = fc - 4;
                else if (fc == -3 || fc == -2)
                    moved = fc + 1;
            } else if (in->IsPressed(3)) {
                // Left from the first column of any row lands on -1, the lowest command; right
                // from any command lands on slot 0.
                if (fc >= 0 && fc % 4 != 0)
                    moved = fc - 1;
                else if (fc >= 0)
                    moved = -1;
            } else if (in->IsPressed(4)) {
                if (fc < 0)
                    moved = 0;
                else if (fc % 4 != 3)
                    moved = fc + 1;
            } else if (in->IsPressed(5)) {
                if (fc >= 0) {
                    partyPhase = 1;
                } else if (fc == -3) {
                    // Clearing happens at once, without the confirmation the two stripping
                    // commands get. 255 marks an empty slot.
                    for (int& slot : party->formation) slot = 255;
                } else {
                    partyPhase = 4;
                }
                Play(system->decisionSound);
            } else if (in->IsPressed(6)) {
                // The place can't be left with an empty front row, which is what clearing the
                // formation leads to until someone is put there.
                if (FrontRowEmpty(party)) {
                    partyPhase = 3;
                    Play(system->errorSound);
                } else {
                    system->fadeMode = 2;
                    Play(system->cancelSound);
                }
            }
            if (moved != fc) {
                fc = moved;
                Play(system->selectSound);
            }
            break;
        }
        case 1: {
            if (MoveMemberGrid(rosterCursor, rosterPage)) break;
            const int r = rosterPage * 8 + rosterCursor;
            if (in->IsPressed(5)) {
                // Keeps a member from standing in two slots. Picking the one already in this very
                // slot is refused as well.
                if (InFormation(party, r)) {
                    partyPhase = 2;
                    Play(system->errorSound);
                } else {
                    // Choosing a member who has not joined (an empty card) empties the slot.
                    party->formation[fc] = party->joined[r] == 1 ? r : 255;
                    partyPhase = 0;
                    Play(system->decisionSound);
                }
            } else if (in->IsPressed(6)) {
                partyPhase = 0;
                Play(system->cancelSound);
            }
            break;
        }
        case 2:
        case 3:
            partyTick += 1;
            if (partyTick >= kMessageFrames || in->IsPressed(5) || in->IsPressed(6)) {
                partyTick = 0;
                // Each message returns to where it arose: a member already placed to the roster,
                // an empty front row to the slots.
                partyPhase = partyPhase == 2 ? 1 : 0;
            }
            break;
        case 4:
            if (in->IsPressed(5)) {
                for (int r = 0; r < 40; ++r) {
                    if (party->joined[r] != 1) continue;
                    // Command -1 spares those in any of the twelve slots, back rows included; -2
                    // strips every joined member.
                    if (fc == -1 && InFormation(party, r)) continue;
                    StripMember(r);
                }
                partyPhase = 0;
                Play(system->decisionSound);
            } else if (in->IsPressed(6)) {
                partyPhase = 0;
                Play(system->cancelSound);
            }
            break;
    }
}

void CTown::DrawPartyChange() {
    DrawGraphAt(0, 0, placeImages[4], 1);
    DrawGraphAt(0, 30, mansionKeeperImage, 1);

    if (partyPhase == 0 || partyPhase == 3 || partyPhase == 4) {
        DrawFrontCards();
        // Rows climb the screen: slots 4 to 7 are at y 226 and 8 to 11 at 108. Slot 6 is drawn at
        // (412, 226).
        for (int i = 4; i < 12; ++i) party->DrawCard(i, 184 + 114 * (i % 4), 344 - 118 * (i / 4));
        if (formationCursor >= 0) {
            const int s = formationCursor;
            DrawAdd(182 + 114 * (s % 4), s < 4 ? 356 : 344 - 118 * (s / 4), system->charaInfoFrameImage, 255);
        }
        DrawAlpha(168, 0, mansionBubbleImage, 200);
        struct Command {
            int code;
            int y;
            const char* line1;
            const char* line2;
        };
        // The codes are the formationCursor values that UpdatePartyChange acts on, listed from top
        // to bottom as the up and down keys walk them.
        static constexpr Command kCommands[3] = {
            {-3, 302, "Clear the", "formation"},
            {-2, 360, "Unequip", "everyone"},
            {-1, 418, "Unequip those", "staying home"},
        };
        for (const Command& cmd : kCommands) {
            DrawTallBox(-24, cmd.y, system->llChoicesImage);
            if (formationCursor == cmd.code) {
                // A second pass in additive mode lights up the chosen command; the text is drawn
                // after it and stays plain.
                SetBlendMode(kBlendAdd, 255);
                DrawTallBox(-24, cmd.y, system->llChoicesImage);
                SetBlendMode(kBlendNone, 0);
            }
            DrawFormattedText(6, cmd.y + 2, kWhite, "%s", cmd.line1);
            DrawFormattedText(6, cmd.y + 24, kWhite, "%s", cmd.line2);
        }
        if (partyPhase == 0) {
            DrawFormattedText(224, 28, kWhite, "%s", "Who's heading down this time?");
            DrawFormattedText(224, 45, kWhite, "%s", "Pick a place and I'll fill it.");
            DrawFormattedText(224, 62, kWhite, "%s", "The bottom row does the fighting.");
        } else if (partyPhase == 3) {
            DrawFormattedText(224, 28, kWhite, "%s", "Hold on, nobody's in the front row!");
            DrawFormattedText(224, 45, kWhite, "%s", "Put someone there before");
            DrawFormattedText(224, 62, kWhite, "%s", "you head off.");
        } else {
            DrawFormattedText(224, 28, kWhite, "%s",
                              formationCursor == -2 ? "Everyone will hand in their gear."
                                                    : "Those staying will hand in their gear.");
            DrawFormattedText(224, 45, kWhite, "%s", "It all goes back into storage.");
            DrawFormattedText(224, 62, kWhite, "%s", "Shall I go ahead?");
            DrawGraphAt(470, 60, system->lChoicesImage, 1);
            DrawGraphAt(470, 82, system->lChoicesImage, 1);
            DrawFormattedText(476, 62, kWhite, "%s", "Z: Yes");
            DrawFormattedText(476, 84, kWhite, "%s", "X: No");
        }
        return;
    }

    // Phases 1 and 2: the roster.
    DrawFrontCards();
    DrawMemberPage(rosterPage, rosterCursor);
    for (int i = 0; i < 8; ++i) {
        const int r = rosterPage * 8 + i;
        bool placed = false;
        for (int s = 0; s < 12; ++s) placed = placed || party->formation[s] == r;
        // The mark uses the same two-column grid as the member cards, so it lands on the card of
        // the member it belongs to.
        if (placed) DrawGraphAt(240 + 180 * (i % 2), 56 + 62 * (i / 2), inPartyMarkImage, 1);
    }
    DrawPageArrows(rosterPage);
    DrawAlpha(48, 300, bubbleImage, 200);
    if (partyPhase == 1) {
        DrawFormattedText(88, 350, kWhite, "%s", "And who shall come along");
        DrawFormattedText(88, 367, kWhite, "%s", "in that place?");
    } else {
        const int r = rosterPage * 8 + rosterCursor;
        // Roster member 2 answers in the first person, while the others are spoken of by name.
        if (r == 2) {
            DrawFormattedText(88, 350, kWhite, "%s", "Ha, I'm already in there.");
            DrawFormattedText(88, 367, kWhite, "%s", "Can't stand in two places");
            DrawFormattedText(88, 384, kWhite, "%s", "at once, friend.");
        } else {
            DrawFormattedText(88, 350, kWhite, "%s", "That one's already going.");
            DrawFormattedText(88, 367, kWhite, "%s has a place", Txt(party->chara[r]->name));
            DrawFormattedText(88, 384, kWhite, "%s", "in the formation.");
        }
    }
}
