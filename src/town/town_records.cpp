// The records house: its menu, the records behind it, the music set and selling for skill points.
#include <climits>

#include "app/key_input.h"
#include "app/system.h"
#include "events/frame/event_list.h"
#include "party/equip.h"
#include "party/party.h"
#include "town/town.h"
#include "town/town_common.h"

using namespace townui;

namespace {

// The cap lies below INT_MAX (2147483647), so a balance held at it still fits the int that
// SellCopies casts it to. The long long type keeps the comparisons with it in 64 bits.
constexpr long long kSkillPointCap = 2000000000LL;
// SellCopies stops counting sales here, so an item's rate line reaches at most 100 + 10 * 200 =
// 2100% through selling.
constexpr int kSaleCountCap = 200;
// Tested before a copy is added to the sale, not after, so the shown total can pass this limit by
// the price of one copy. ClampToInt then keeps it within an int.
constexpr int kShownTotalLimit = 1000000000;

constexpr const char* kStarTexts[6] = {
    // Drawn from x 400, so each ends before the screen's right edge.
    "The Drowned Sovereign fell.", "Thirty-two delvers joined.", "A hundred kinds of salvage.",
    "Returning bosses beaten.",    "The deep's seals cleansed.", "Strengthened bosses beaten.",
};

constexpr const char* kHouseEntries[5] = {"Save", "Load", "Music", "Sell", "Leave"};

// Saturates at the int limits, since a plain cast of a larger sum would change its value, perhaps
// even its sign.
int ClampToInt(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

// Runs one step of a state machine held in housePhase: 0 is the menu, 1 to 3 save, 4 to 6 load, 7
// the music choice, 10 the salvage list, 11 the number of copies and 12 the confirmation.
// DrawRecords picks its screens by the same numbers, so both must change together. Keys 1 and 2
// step up and down, 5 accepts and 6 goes back; the else-if chains let one key act per call.
void CTown::UpdateRecords() {
    CKeyInput* in = keyInput;
    // Ten rows a page: page 3, row 4 is item 34, and the wraps below keep the index within 0 to
    // 149. It is taken before the switch, so a cursor move shows in it from the next call.
    const int item = sellPage * 10 + sellRow;
    switch (housePhase) {
        case 0:
            if (in->IsPressed(1)) {
                houseCursor = houseCursor == 0 ? 4 : houseCursor - 1;
                Play(system->selectSound);
            } else if (in->IsPressed(2)) {
                houseCursor = houseCursor == 4 ? 0 : houseCursor + 1;
                Play(system->selectSound);
            } else if (in->IsPressed(5)) {
                Play(system->decisionSound);
                switch (houseCursor) {
                    case 0:
                        housePhase = 1;
                        break;
                    case 1:
                        housePhase = 4;
                        break;
                    case 2:
                        housePhase = 7;
                        // Folds any nonzero set to 1, because the toggle in phase 7 is 1 -
                        // musicChoice and needs 0 or 1.
                        musicChoice = party->bgmSet == 0 ? 0 : 1;
                        break;
                    case 3:
                        housePhase = 10;
                        break;
                    default:
                        system->fadeMode = 2;
                        break;
                }
            } else if (in->IsPressed(6)) {
                system->fadeMode = 2;
                Play(system->cancelSound);
            }
            break;
        case 1:
        case 2:
        case 3:
            UpdateSave();
            break;
        case 4:
        case 5:
        case 6:
            UpdateLoad();
            break;
        case 7:
            if (in->IsPressed(1) || in->IsPressed(2)) {
                musicChoice = 1 - musicChoice;
                Play(system->selectSound);
            } else if (in->IsPressed(5)) {
                housePhase = 0;
                party->bgmSet = musicChoice;
                Play(system->decisionSound);
                // The old track is stopped and released while townBgm still holds its handle; once
                // the field takes the new one, nothing here could reach the old.
                StopSoundHandle(townBgm);
                ReleaseSoundHandle(townBgm, 0);
                townBgm = LoadSoundFile(TrackPath(musicChoice, 5), 3, -1);
                PlaySoundHandle(townBgm, kPlayLoop, 1);
            } else if (in->IsPressed(6)) {
                housePhase = 0;
                // Cancelling drops the toggled choice by reading the party's set again, so the
                // highlight matches what is in use.
                musicChoice = party->bgmSet == 0 ? 0 : 1;
                Play(system->cancelSound);
            }
            break;
        case 10:
            if (in->IsPressed(1)) {
                sellRow = sellRow == 0 ? 9 : sellRow - 1;
                Play(system->selectSound);
            } else if (in->IsPressed(2)) {
                sellRow = sellRow == 9 ? 0 : sellRow + 1;
                Play(system->selectSound);
            } else if (in->IsPressed(4)) {
                // Pages wrap while the row stays: from page 14, row 3 (item 143) this goes to page
                // 0, row 3 (item 3).
                sellPage = sellPage == 14 ? 0 : sellPage + 1;
                Play(system->selectSound);
            } else if (in->IsPressed(3)) {
                sellPage = sellPage == 0 ? 14 : sellPage - 1;
                Play(system->selectSound);
            } else if (in->IsPressed(5)) {
                if (party->itemStock[item] >= 2) {  // one copy is always kept
                    housePhase = 11;
                    sellCount = 1;
                    // Quotes the first copy at the present sold count. From here on sellPrice is a
                    // running total, which phase 11 changes by one copy's price at a time.
                    sellPrice =
                        ClampToInt(ItemSalePrice(party->catalogue->price[item], party->itemSold[item]));
                    Play(system->decisionSound);
                }
            } else if (in->IsPressed(6)) {
                housePhase = 0;
                sellPage = 0;
                sellRow = 0;
                Play(system->cancelSound);
            }
            break;
        case 11: {
            const int price = party->catalogue->price[item];
            const int sold = party->itemSold[item];
            if (in->IsPressed(1)) {
                // Leaves one copy out of reach: with 5 in stock the count stops at 4, as 4 + 1 < 5
                // fails.
                if (sellCount + 1 < party->itemStock[item] && sellPrice < kShownTotalLimit) {
                    sellCount += 1;
                    // The count has already gone up, so copy n is priced at sold + n - 1. With 3
                    // sold before, the first copy was priced at 3 and the second is priced at 3 +
                    // 2 - 1 = 4.
                    sellPrice = ClampToInt(sellPrice + ItemSalePrice(price, sold + sellCount - 1));
                    Play(system->selectSound);
                }
            } else if (in->IsPressed(2)) {
                if (sellCount > 1) {
                    sellCount -= 1;
                    // Takes back exactly the price added last. The count has already gone down, so
                    // with 3 sold before, a step from 2 copies to 1 removes the price at 3 + 1 =
                    // 4.
                    sellPrice = ClampToInt(sellPrice - ItemSalePrice(price, sold + sellCount));
                    Play(system->selectSound);
                }
            } else if (in->IsPressed(5)) {
                housePhase = 12;
                Play(system->decisionSound);
            } else if (in->IsPressed(6)) {
                housePhase = 10;
                sellCount = 1;
                sellPrice = 0;
                Play(system->cancelSound);
            }
            break;
        }
        case 12:
            if (in->IsPressed(1) || in->IsPressed(2)) {
                // 0 is "Sell" and 1 is "Keep", in the order DrawRecords lists them.
                sellConfirm = 1 - sellConfirm;
                Play(system->selectSound);
            } else if (in->IsPressed(5) && sellConfirm == 0) {
                SellCopies(item, sellCount);
                // Page and row are left alone, so the list comes back on the item just sold.
                // sellPrice is stale now but is set anew before phase 11 shows it.
                housePhase = 10;
                sellCount = 1;
                Play(skillUpSound);
            } else if (in->IsPressed(6) || in->IsPressed(5)) {
                // Key 5 gets here with "Keep" chosen, since "Sell" was taken by the branch above.
                // The count and total survive, so the player can go on adjusting them.
                housePhase = 11;
                sellConfirm = 0;
                Play(system->cancelSound);
            }
            break;
        default:
            // Covers the unused numbers, such as 8 and 9, by falling back to the menu.
            housePhase = 0;
            break;
    }
}

// Sells copy by copy, because each sale can raise itemSold and so the price of the next. Returns
// how many were really sold, which is less than count when the stock gets down to one or the
// points reach the cap.
int CTown::SellCopies(int item, int count) {
    int sold = 0;
    const int price = party->catalogue->price[item];
    for (int n = 0; n < count; ++n) {
        // A copy sold at the cap would bring nothing; keep it instead. One copy always stays.
        if (party->skillPoints >= kSkillPointCap || party->itemStock[item] < 2) break;
        // Widened to 64 bits before the addition, so a balance near the cap plus a price cannot
        // overflow an int. The price must be read before itemSold goes up on the next line.
        long long points =
            static_cast<long long>(party->skillPoints) + ItemSalePrice(price, party->itemSold[item]);
        if (party->itemSold[item] < kSaleCountCap) party->itemSold[item] += 1;
        party->itemStock[item] -= 1;
        ++sold;
        // The copy that reaches the cap is still sold and counted, and the surplus is lost:
        // 1999999900 + 500 leaves 2000000000.
        if (points >= kSkillPointCap || points < 0) {
            party->skillPoints = static_cast<int>(kSkillPointCap);
            break;
        }
        party->skillPoints = static_cast<int>(points);
    }
    return sold;
}

// Paints from back to front: the room and its stars, the keeper, the menu, then the screen of the
// current phase over them. The order matters, as the dark overlays dim what was drawn before them.
void CTown::DrawRecords() {
    const unsigned int white = MakeColorCode(255, 255, 255);
    const unsigned int grey = MakeColorCode(100, 100, 100);
    DrawGraphAt(0, 0, placeImages[6], 1);
    for (int k = 0; k < 6; ++k) {
        // Rows are fixed by k, so a missing star leaves its row blank instead of moving the others
        // up: star 2 has its text at y 220 and its line at y 235.
        if (party->stars[k] != 1) continue;
        DrawLineSegment(0, 195 + 20 * k, 640, 195 + 20 * k, white, 1);
        DrawFormattedText(400, 180 + 20 * k, kWhite, "%s", kStarTexts[k]);
    }
    // The Tide-Heart's lulls, once the Cradle Heart has been reached and it has been sung to sleep.
    if (eventList->eventState[3000] == 2 && eventList->eventState[kCompletionCounter] >= 1) {
        // Takes the seventh row, right after the six stars: 195 + 20 * 6 = 315.
        DrawLineSegment(0, 315, 640, 315, white, 1);
        DrawFormattedText(400, 300, kWhite, "Tide-Heart lulls: %d",
                          eventList->eventState[kCompletionCounter]);
    }
    DrawGraphAt(-30, 30, keeperImage, 1);
    DrawFrontCards();
    DrawAlpha(48, 300, bubbleImage, 200);
    DrawFormattedText(88, 350, kWhite, "%s", "Welcome to the Records House.");
    DrawFormattedText(88, 367, kWhite, "%s", "Everything is written down here.");
    // The sell screen lays its list and title plate where the menu stands, which would show only
    // in scraps between them (the load entry beside the page number): it takes the menu's place.
    const bool selling = housePhase >= 10 && housePhase <= 12;
    for (int i = 0; i < 5 && !selling; ++i) {
        DrawGraphAt(440, 58 + 24 * i, system->llChoicesImage, 1);
        if (i == houseCursor) DrawAdd(440, 58 + 24 * i, system->llChoicesImage, 255);
        DrawFormattedText(454, 60 + 24 * i, kWhite, "%s", kHouseEntries[i]);
    }

    if (housePhase >= 1 && housePhase <= 3) {
        DrawSave();
        return;
    }
    if (housePhase >= 4 && housePhase <= 6) {
        DrawLoad();
        return;
    }
    if (housePhase == 7) {
        DrawAlpha(0, 0, system->blackScreenImage, 150);
        DrawFormattedText(24, 280, kWhite, "%s", "Choose the music");
        DrawGraphAt(-24, 300, system->lllChoicesImage, 1);
        DrawGraphAt(-24, 322, system->lllChoicesImage, 1);
        // The highlight lands on a plate because musicChoice is 0 or 1, giving y 300 or 322.
        DrawAdd(-24, 300 + 22 * musicChoice, system->lllChoicesImage, 255);
        DrawFormattedText(8, 302, kWhite, "%s", "Original music");
        DrawFormattedText(8, 324, kWhite, "%s", "Arranged music");
        return;
    }
    if (housePhase < 10 || housePhase > 12) return;

    // Must stay the same formula as in UpdateRecords, or the details shown would belong to another
    // item than the one being sold.
    const int item = sellPage * 10 + sellRow;
    const CEquip* cat = party->catalogue;
    DrawAlpha(0, 0, system->blackScreenImage, 150);
    DrawGraphAt(160, 352, system->messageBoxImage, 1);
    // Name and text stay hidden until the item has been obtained; the list and the base price
    // below use the same test.
    if (party->itemObtained[item] == 1) {
        DrawFormattedText(280, 364, kWhite, "%s", Txt(cat->itemName[item]));
        for (int j = 0; j < 4; ++j)
            DrawFormattedText(164, 392 + 17 * j, kWhite, "%s", Txt(cat->itemText[j][item]));
    }
    for (int r = 0; r < 10; ++r) {
        const int i = sellPage * 10 + r;
        DrawGraphAt(314, 100 + 23 * r, system->lllChoicesImage, 1);
        if (r == sellRow) DrawAdd(314, 100 + 23 * r, system->lllChoicesImage, 120);
        if (party->itemObtained[i] == 1) {
            // White means more than one copy in stock, the same condition UpdateRecords sets for
            // choosing an item, so grey rows are those key 5 ignores.
            DrawFormattedText(324, 102 + 23 * r, party->itemStock[i] > 1 ? white : grey, "%s",
                              Txt(cat->itemName[i]));
            DrawFormattedText(602, 102 + 23 * r, kWhite, "×%d", party->itemStock[i]);
        } else {
            DrawFormattedText(324, 102 + 23 * r, grey, "%s", "??????");
        }
    }
    DrawFormattedText(500, 87, MakeColorCode(0, 255, 255), "Page %2d/%d", sellPage + 1, 15);
    DrawGraphAt(430, 44, loadImage2, 1);
    DrawFormattedText(442, 52, kWhite, "%s", "Sell salvage");
    DrawGraphAt(-24, 183, system->lllChoicesImage, 1);
    DrawFormattedText(8, 185, kWhite, "Times sold  %d", party->itemSold[item]);
    DrawGraphAt(-24, 205, system->llChoicesImage, 1);
    // Worked out here from the sold count, 5 sales giving 150%, and not taken from ItemSalePrice.
    // A change to the pricing has to be matched in this line.
    DrawFormattedText(8, 207, kWhite, "Rate  %d%%", 100 + 10 * party->itemSold[item]);
    DrawGraphAt(-24, 227, system->lllChoicesImage, 1);
    if (party->itemObtained[item] == 1) {
        DrawFormattedText(8, 229, kWhite, "Base price  %d", cat->price[item]);
    } else {
        DrawFormattedText(8, 229, kWhite, "%s", "Base price  ????");
    }
    DrawGraphAt(-24, 325, system->lllChoicesImage, 1);
    DrawFormattedText(8, 327, kWhite, "Skill points  %d", party->skillPoints);
    // Count and running total stay visible under the confirmation too, since phase 12 passes this
    // test.
    if (housePhase >= 11) {
        DrawGraphAt(-24, 264, system->llChoicesImage, 1);
        DrawAdd(-24, 264, system->llChoicesImage, 200);
        DrawFormattedText(8, 266, kWhite, "%d", sellCount);
        DrawGraphAt(-24, 286, system->lllChoicesImage, 1);
        DrawFormattedText(8, 288, kWhite, "%d", sellPrice);
    }
    if (housePhase == 12) {
        DrawAlpha(0, 0, system->blackScreenImage, 150);
        DrawGraphAt(10, 120, system->lllChoicesImage, 1);
        DrawFormattedText(34, 122, kWhite, "%s", "Sell these for skill points?");
        DrawGraphAt(230, 146, system->choicesImage, 1);
        DrawGraphAt(230, 170, system->choicesImage, 1);
        DrawAdd(230, 146 + 24 * sellConfirm, system->choicesImage, 200);
        DrawFormattedText(240, 148, kWhite, "%s", "Sell");
        DrawFormattedText(240, 172, kWhite, "%s", "Keep");
    }
}
