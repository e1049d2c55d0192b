// The camp menu's equipment screen: member, equipment slot, then an item of the catalogue, with
// a preview on the snapshot record (roster index 40).
#include "app/key_input.h"
#include "app/system.h"
#include "party/chara.h"
#include "party/equip.h"
#include "party/party.h"
#include "town/menu.h"
#include "town/town.h"
#include "town/town_common.h"

using namespace townui;

// Lets the player pick a member, one of three slots and then a catalogue item, and moves items
// between stock and member only on the last confirm. equipStep holds the stage: 0 picks the
// member, 1 the slot, 2 the item. Moves in the item list change only the snapshot record, which
// the preview strips, refits with the item under the cursor and recalculates; row 10 or an item
// not yet obtained previews as an empty slot. The snapshot must be taken again when the member
// changes or the list is cancelled, because step 1 draws its status from that record.
void CMenu::PreviewEquipment() {
    party->Unequip(kSnapshotIndex, equipSlot);
    const int item = 10 * equipPage + equipRow;
    if (equipRow < 10 && party->itemObtained[item] == 1) party->Equip(kSnapshotIndex, equipSlot, item);
    party->snapshot->RecalcStats(context);
}

void CMenu::UpdateEquipment() {
    if (equipStep == 0) {
        if (MoveCardCursor(equipMemberSlot)) return;
        if (keyInput->IsPressed(5)) {
            const int r = MemberAt(equipMemberSlot);
            if (r >= 0) {
                party->TakeSnapshot(r);
                equipStep = 1;
                Play(system->decisionSound);
            } else {
                Play(system->errorSound);
            }
        } else if (keyInput->IsPressed(6)) {
            Play(system->cancelSound);
            equipMemberSlot = 0;
            screen = static_cast<int>(MenuScreen::list);
        }
        return;
    }

    const int m = MemberAt(equipMemberSlot);
    if (m < 0) {  // the member vanished (cannot happen from the menu alone)
        equipStep = 0;
        return;
    }
    CChara* member = party->chara[m];

    if (equipStep == 1) {
        if (keyInput->IsPressed(1) && equipSlot != 0) {
            equipSlot -= 1;
            Play(system->selectSound);
        } else if (keyInput->IsPressed(2) && equipSlot != 2) {
            equipSlot += 1;
            Play(system->selectSound);
        } else if (const int skip = SkipToMember(equipMemberSlot); skip != 0) {
            // The skip has already changed equipMemberSlot, so m and member above are out of date;
            // the member is looked up again and the snapshot follows. A result of 1 means that a
            // key was pressed but no filled slot lay that way.
            if (skip == 2) party->TakeSnapshot(MemberAt(equipMemberSlot));
        } else if (keyInput->IsPressed(5)) {
            // Leaving step 2 resets neither the row nor the page, so the list may open on an item.
            // The preview is built here so that the first frame of step 2 already matches the
            // cursor.
            PreviewEquipment();
            equipStep = 2;
            Play(system->decisionSound);
        } else if (keyInput->IsPressed(6)) {
            Play(system->cancelSound);
            equipSlot = 0;
            equipStep = 0;
        }
        return;
    }

    // Step 2: the item list.
    const int s = equipSlot;
    // Rows 0 to 9 are items and row 10 is the take-off entry. The row stops at both ends, while
    // the page below wraps between 0 and 14.
    if (keyInput->IsPressed(1) && equipRow > 0) {
        equipRow -= 1;
        Play(system->selectSound);
        PreviewEquipment();
    } else if (keyInput->IsPressed(2) && equipRow < 10) {
        equipRow += 1;
        Play(system->selectSound);
        PreviewEquipment();
    } else if (keyInput->IsPressed(3)) {
        equipPage = equipPage == 0 ? 14 : equipPage - 1;
        Play(system->selectSound);
        PreviewEquipment();
    } else if (keyInput->IsPressed(4)) {
        equipPage = equipPage == 14 ? 0 : equipPage + 1;
        Play(system->selectSound);
        PreviewEquipment();
    } else if (keyInput->IsPressed(5)) {
        const int old = member->equipment[s];
        // An empty slot or an index outside the catalogue counts as holding nothing, which keeps
        // old from being used as a stock index below.
        const bool holds = old >= 0 && old < kItemCount;
        if (equipRow == 10) {
            // The stock is one byte in the item files: a full stock cannot take the item back.
            if (holds && party->itemStock[old] < kMaxItemStock) {
                party->itemStock[old] += 1;
                party->Unequip(m, s);
                member->RecalcStats(context);
                Play(system->decisionSound);
                equipStep = 1;
            } else {
                Play(system->errorSound);
            }
            return;
        }
        // Page 3, row 4 is item 34; the highest index the cursor reaches is 149, on page 14.
        const int item = 10 * equipPage + equipRow;
        // The old item needs room in the stock. Choosing the item already worn passes even at a
        // full stock, because its count goes up by one and down by one again: 5 becomes 6, then 5.
        const bool oldFits = !holds || old == item || party->itemStock[old] < kMaxItemStock;
        if (party->itemStock[item] > 0 && oldFits) {
            if (holds) {
                // Marks the returned item as obtained, so that the list shows its name and the
                // preview can fit it.
                party->itemObtained[old] = 1;
                party->itemStock[old] += 1;
                party->Unequip(m, s);
            }
            party->itemStock[item] -= 1;
            party->Equip(m, s, item);
            member->RecalcStats(context);
            Play(system->decisionSound);
            equipStep = 1;
        } else {
            Play(system->errorSound);
        }
    } else if (keyInput->IsPressed(6)) {
        equipStep = 1;
        // The preview has altered the snapshot, so cancelling copies the member again; otherwise
        // step 1 would show the figures of an item that was never put on.
        party->TakeSnapshot(m);
        Play(system->cancelSound);
    }
}

void CMenu::DrawEquipment() {
    const unsigned int cyan = MakeColorCode(0, 255, 255);
    if (equipStep == 0) {
        DrawListEntries();
        DrawCards(12);
        DrawHighlight(equipMemberSlot);
        return;
    }
    const int m = MemberAt(equipMemberSlot);
    if (m < 0) return;
    const CChara* member = party->chara[m];
    const CEquip* cat = party->catalogue;
    DrawGraphAt(20, 30, member->standImage, 1);
    DrawCards(4);
    DrawGraphAt(160, 352, system->messageBoxImage, 1);
    if (equipStep == 1) {
        party->DrawStatus(kSnapshotIndex, 4, 224);
    } else {
        party->DrawStatusCompare(m, 4, 224);
    }
    DrawFormattedText(14, 208, kWhite, "Lv%d", member->level);

    // Stays at -1 for the take-off row and for items not yet obtained, so the message box gives no
    // name or description for them.
    int shown = -1;
    if (equipStep == 1) {
        shown = member->equipment[equipSlot];
    } else if (equipRow < 10 && party->itemObtained[10 * equipPage + equipRow] == 1) {
        shown = 10 * equipPage + equipRow;
    }
    if (shown >= 0 && shown < kItemCount) {
        DrawFormattedText(340, 364, kWhite, "%s", Txt(cat->itemName[shown]));
        for (int j = 0; j < 4; ++j)
            DrawFormattedText(164, 392 + 17 * j, kWhite, "%s", Txt(cat->itemText[j][shown]));
    }

    for (int s = 0; s < 3; ++s) {
        DrawGraphAt(240, 14 + 23 * s, system->lllChoicesImage, 1);
        if (s == equipSlot) DrawAdd(240, 14 + 23 * s, system->lllChoicesImage, 120);
        const int item = member->equipment[s];
        DrawFormattedText(260, 16 + 23 * s, kWhite, "%s",
                          item >= 0 && item < kItemCount ? Txt(cat->itemName[item]) : "- empty -");
    }
    DrawFormattedText(180, 1, cyan, "%s", "Equipped");

    for (int r = 0; r <= 10; ++r) {
        DrawGraphAt(314, 100 + 23 * r, system->lllChoicesImage, 1);
        // The row's glow is weaker (120) while the slot is still being chosen and full (255) once
        // the item list has the cursor.
        if (r == equipRow) DrawAdd(314, 100 + 23 * r, system->lllChoicesImage, equipStep == 1 ? 120 : 255);
        // Row 10 has a box but no item: its index would be the first item of the next page. Its
        // text is drawn after the loop at y 332, which is 102 + 23 * 10.
        if (r == 10) continue;
        const int i = 10 * equipPage + r;
        // An obtained item keeps its name and count when the stock is 0, but turns grey;
        // confirming it then gives the error sound.
        if (party->itemObtained[i] == 1) {
            DrawFormattedText(
                324, 102 + 23 * r,
                party->itemStock[i] > 0 ? MakeColorCode(255, 255, 255) : MakeColorCode(100, 100, 100), "%s",
                Txt(cat->itemName[i]));
            DrawFormattedText(602, 102 + 23 * r, kWhite, "×%d", party->itemStock[i]);
        } else {
            DrawFormattedText(324, 102 + 23 * r, kWhite, "%s", "??????");
        }
    }
    DrawFormattedText(324, 332, MakeColorCode(255, 255, 40), "%s", "Take it off");
    DrawFormattedText(430, 87, cyan, "%s", "Page");
    DrawFormattedText(500, 87, cyan, "%2d/%d", equipPage + 1, 15);
}
