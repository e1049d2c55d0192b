// The camp menu's status and formation screens, and the card cursor they share.
#include <utility>

#include "app/key_input.h"
#include "app/system.h"
#include "party/chara.h"
#include "party/party.h"
#include "town/menu.h"
#include "town/town_common.h"

using namespace townui;

// Moves a cursor over the twelve formation slots, handled as three rows of four, and runs the
// status and formation screens with it. MoveCardCursor also stops on empty slots and returns true
// only when it moved, so its callers look at keys 5 and 6 only when it did not; SkipToMember goes
// to the next filled slot instead. MemberAt turns a slot into a roster index, or -1 when it has
// none, and its callers test that before they touch a record. The update methods change the step
// and cursor fields that the draw methods read.
bool CMenu::MoveCardCursor(int& c) {
    // Key 1 goes to the higher row, from slot 1 to 5, and does nothing from slot 8 on. Keys 3 and
    // 4 stop at the edge of a row, so slot 3 does not run on into 4.
    if (keyInput->IsPressed(1) && c < 8) {
        c += 4;
    } else if (keyInput->IsPressed(2) && c > 3) {
        c -= 4;
    } else if (keyInput->IsPressed(3) && c % 4 != 0) {
        c -= 1;
    } else if (keyInput->IsPressed(4) && c % 4 != 3) {
        c += 1;
    } else {
        return false;
    }
    Play(system->selectSound);
    return true;
}

// Returns 0 when no usable key was pressed, 1 when no filled slot lies that way, and 2 when c has
// moved. With slots 0, 1 and 5 filled, key 4 takes c from 1 to 5. It crosses rows but does not
// wrap, and c is left alone unless the result is 2.
int CMenu::SkipToMember(int& c) {
    int step = 0;
    if (keyInput->IsPressed(3) && c > 0) {
        step = -1;
    } else if (keyInput->IsPressed(4) && c < 11) {
        step = 1;
    } else {
        return 0;
    }
    for (int i = c + step; i >= 0 && i < 12; i += step) {
        if (party->formation[i] != 255) {
            c = i;
            Play(system->selectSound);
            return 2;
        }
    }
    return 1;
}

int CMenu::MemberAt(int slot) const {
    if (slot < 0 || slot >= 12) return -1;
    const int r = party->formation[slot];
    // The empty mark 255 and the snapshot record at index 40 both fall outside the range and give
    // -1.
    return r >= 0 && r < 40 ? r : -1;
}

void CMenu::UpdateStatus() {
    if (statusStep == 0) {
        if (MoveCardCursor(statusSlot)) return;
        if (keyInput->IsPressed(5)) {
            if (MemberAt(statusSlot) >= 0) {
                statusStep = 1;
                Play(system->decisionSound);
            }
        } else if (keyInput->IsPressed(6)) {
            statusSlot = 0;
            screen = static_cast<int>(MenuScreen::list);
            Play(system->cancelSound);
        }
        return;
    }
    const int r = MemberAt(statusSlot);
    if (r < 0) {  // the member vanished (cannot happen from the menu alone)
        statusStep = 0;
        statusSkill = 0;
        return;
    }
    const CChara* c = party->chara[r];
    if (keyInput->IsPressed(1) && statusSkill > 0) {
        statusSkill -= 1;
        Play(system->selectSound);
    } else if (keyInput->IsPressed(2)) {
        // The limit of 4 is tested first, so the index never passes the fifth spell. The first -1
        // stops the cursor, which means a member's spells must be stored without gaps to be
        // reachable.
        if (statusSkill < 4 && c->spellId[statusSkill + 1] != -1) {
            statusSkill += 1;
            Play(system->selectSound);
        }
    } else if (const int skip = SkipToMember(statusSlot); skip != 0) {
        // The new member may know fewer spells, so the cursor goes back to the first one.
        if (skip == 2) statusSkill = 0;
    } else if (keyInput->IsPressed(6)) {
        statusSkill = 0;
        statusStep = 0;
        Play(system->cancelSound);
    }
}

void CMenu::UpdateFormation() {
    if (formationStep == 0) {
        if (!MoveCardCursor(formationFirst)) {
            if (keyInput->IsPressed(5)) {
                formationStep = 1;
                Play(system->decisionSound);
            } else if (keyInput->IsPressed(6)) {
                bool frontEmpty = true;
                // The screen cannot be left while the front four slots are all empty; the empty
                // mark 255 passes this test, and roster indices below 40 do not.
                for (int i = 0; i < 4; ++i) frontEmpty = frontEmpty && party->formation[i] > 40;
                if (frontEmpty) {
                    Play(system->errorSound);
                } else {
                    formationFirst = 0;
                    formationSecond = 0;
                    screen = static_cast<int>(MenuScreen::list);
                    Play(system->cancelSound);
                }
            }
        }
    } else if (formationStep == 1) {
        if (!MoveCardCursor(formationSecond)) {
            if (keyInput->IsPressed(5)) {
                // Choosing the same slot twice does nothing and makes no sound; the screen goes on
                // waiting for another slot.
                if (formationSecond != formationFirst) {
                    formationStep = 2;
                    Play(system->decisionSound);
                }
            } else if (keyInput->IsPressed(6)) {
                formationSecond = 0;
                formationStep = 0;
                Play(system->cancelSound);
            }
        }
    }
    // Not an else: the swap happens in the same call that confirms the second slot, so
    // DrawFormation does not see step 2. An empty slot may be one of the two, which simply moves a
    // member.
    if (formationStep == 2) {
        std::swap(party->formation[formationFirst], party->formation[formationSecond]);
        formationStep = 0;
        formationFirst = 0;
        formationSecond = 0;
    }
}

// The skill boxes start at x 4 like the panel's lines, and the wide box would run over the
// panel's last line (the recovery value at x 160): here it is shortened to end at x 156, its body
// cut and its right end (the arrow) drawn after it.
void CMenu::DrawSkillBox(int y, bool chosen) {
    constexpr int kShortWidth = 152, kEndWidth = 14;
    int width = 0, height = 0;
    // The two pieces are cut once, on the first draw, and kept. While the picture's size cannot be
    // read, or it is no wider than 152, the body stays -1 and the whole picture is drawn instead.
    if (skillBoxBody == -1 && QueryGraphSize(system->lllChoicesImage, &width, &height) == 0 &&
        width > kShortWidth) {
        skillBoxBody = CreateSubGraph(0, 0, kShortWidth - kEndWidth, height, system->lllChoicesImage);
        skillBoxEnd = CreateSubGraph(width - kEndWidth, 0, kEndWidth, height, system->lllChoicesImage);
    }
    // A chosen box is drawn twice, plainly and then added on top of itself to glow. The blend mode
    // is reset after each pass so that the text that follows is drawn normally.
    for (int pass = 0; pass < (chosen ? 2 : 1); ++pass) {
        if (pass == 1) SetBlendMode(kBlendAdd, 255);
        if (skillBoxBody == -1) {
            DrawGraphAt(4, y, system->lllChoicesImage, 1);
        } else {
            DrawGraphAt(4, y, skillBoxBody, 1);
            DrawGraphAt(4 + kShortWidth - kEndWidth, y, skillBoxEnd, 1);
        }
        SetBlendMode(kBlendNone, 0);
    }
}

void CMenu::DrawStatus() {
    if (statusStep == 0) {
        DrawListEntries();
        DrawCards(12);
        DrawHighlight(statusSlot);
        return;
    }
    const int r = MemberAt(statusSlot);
    if (r < 0) return;
    const CChara* c = party->chara[r];
    DrawGraphAt(270, 30, c->standImage, 1);
    DrawCards(4);
    // Only the four front cards are drawn here, so a member reached in slots 4 to 11 gets no
    // highlight.
    if (statusSlot < 4) DrawHighlight(statusSlot);
    party->DrawStatus(r, 40, 84);
    DrawFormattedText(30, 68, kWhite, "Lv%d", c->level);
    DrawFormattedText(98, 68, kWhite, "EXP %d", c->exp);
    DrawFormattedText(90, 53, kWhite, "Next %d", party->ExpToNext(r));
    DrawGraphAt(160, 352, system->messageBoxImage, 1);
    const int k = statusSkill >= 0 && statusSkill < 5 ? statusSkill : 0;
    DrawFormattedText(200, 364, kWhite, "%s", Txt(c->spellName[k]));
    DrawFormattedText(508, 364, kWhite, "SP %d", c->spellSpCost[k]);
    for (int j = 0; j < 4; ++j) DrawFormattedText(164, 392 + 17 * j, kWhite, "%s", Txt(c->spellText[k][j]));
    for (int s = 0; s < 5; ++s) {
        // A missing spell leaves its row blank and the others keep their places, which keeps each
        // row in line with statusSkill.
        if (c->spellId[s] == -1) continue;
        DrawSkillBox(234 + 22 * s, s == statusSkill);
        DrawFormattedText(40, 236 + 22 * s, kWhite, "%s", Txt(c->spellName[s]));
    }
    for (int i = 0; i < kSkillLines; ++i) {
        const int y = kSkillLineY + kSkillLinePitch * i;
        DrawAlpha(kSkillLineX, y, system->lChoicesImage, 200);
        DrawFormattedText(kSkillLineX + 8, y + 2, kWhite, "%sLv%d", kSkillLineNames[i], c->skillLevel[i]);
    }
}

void CMenu::DrawFormation() {
    DrawListEntries();
    DrawCards(12);
    DrawHighlight(formationFirst);
    if (formationStep == 1) DrawHighlight(formationSecond);
}
