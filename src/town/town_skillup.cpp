// The library: the shared skill points buy levels in a member's fifteen skill lines.
#include "app/key_input.h"
#include "app/system.h"
#include "party/chara.h"
#include "party/party.h"
#include "town/town.h"
#include "town/town_common.h"

using namespace townui;

namespace {
// How many calls a refusal message stays up unless key 5 or 6 ends it sooner.
constexpr int kMessageFrames = 60;
}

// Member grid moves shared by the shrine, the library and the tavern's roster: 8 members a page
// in two columns and four rows, five pages. Returns true when a direction press was handled.
bool CTown::MoveMemberGrid(int& cursor, int& page) {
    // The cursor runs 0 to 7, two to a row, so a row is a step of 2. In the top row key 1 fails
    // this test and, with no other direction down, the method returns false without a sound.
    if (keyInput->IsPressed(1) && cursor >= 2) {
        cursor -= 2;
    } else if (keyInput->IsPressed(2) && cursor <= 5) {
        cursor += 2;
    } else if (keyInput->IsPressed(4)) {
        if (cursor % 2 == 0) {
            cursor += 1;
        } else if (page < 4) {
            // From the right column the move goes on to the next page's left column in the same
            // row: cursor 3 on page 0 becomes cursor 2 on page 1.
            page += 1;
            cursor -= 1;
        }
    } else if (keyInput->IsPressed(3)) {
        if (cursor % 2 == 1) {
            cursor -= 1;
        } else if (page > 0) {
            // The mirror of the step above: cursor 4 on page 2 becomes cursor 5 on page 1.
            page -= 1;
            cursor += 1;
        }
    } else {
        return false;
    }
    // Also reached when key 3 or 4 is pressed at the outer edge of the first or last page: nothing
    // moves, but the sound plays and the press counts as handled.
    Play(system->selectSound);
    return true;
}

// Phase 0 picks a member and 1 a skill line; 2 and 3 hold a refusal on screen, for a closed line
// or too few points, and then return to 1.
void CTown::UpdateSkillUp() {
    // Eight members a page: page 2, cursor 3 is member 19, and the last is 4 * 8 + 7 = 39. A grid
    // move leaves the switch at once, so the old k is not used after it.
    const int k = skillUpPage * 8 + skillUpCursor;
    CChara* c = party->chara[k];
    switch (skillUpPhase) {
        case 0:
            if (MoveMemberGrid(skillUpCursor, skillUpPage)) break;
            if (keyInput->IsPressed(5)) {
                if (party->joined[k] == 1) {
                    skillUpPhase = 1;
                    Play(system->decisionSound);
                }
            } else if (keyInput->IsPressed(6)) {
                system->fadeMode = 2;
                Play(system->cancelSound);
            }
            break;
        case 1:
            if (keyInput->IsPressed(1)) {
                skillLineCursor = skillLineCursor == 0 ? 14 : skillLineCursor - 1;
                Play(system->selectSound);
            } else if (keyInput->IsPressed(2)) {
                skillLineCursor = skillLineCursor == 14 ? 0 : skillLineCursor + 1;
                Play(system->selectSound);
            } else if (keyInput->IsPressed(5)) {
                // Level 0 marks a line this member cannot learn. It is tested before the cost, so
                // a closed line gives its own message however many points there are.
                if (c->skillLevel[skillLineCursor] == 0) {
                    skillUpPhase = 2;
                } else if (static_cast<long long>(party->skillPoints) <
                               static_cast<long long>(party->SkillCost(k, skillLineCursor)) ||
                           party->SkillCost(k, skillLineCursor) < 0) {
                    // A price that overflowed is never affordable.
                    skillUpPhase = 3;
                    Play(system->errorSound);
                } else {
                    // Reached only with an open line, a cost that is not negative and enough
                    // points. The phase stays 1, so pressing key 5 again buys the next level.
                    party->RaiseSkill(k, skillLineCursor);
                    Play(skillUpSound);
                }
            } else if (keyInput->IsPressed(6)) {
                // skillLineCursor is kept, so the next member opens on the same line.
                skillUpPhase = 0;
                Play(system->cancelSound);
            }
            break;
        case 2:
        case 3:
            // The tick has to return to 0 when the message ends, or the next one would be cut
            // short. The way back is to the line list, not to the member grid.
            skillUpTick += 1;
            if (skillUpTick >= kMessageFrames || keyInput->IsPressed(5) || keyInput->IsPressed(6)) {
                skillUpTick = 0;
                skillUpPhase = 1;
            }
            break;
    }
}

// Draws the eight cards, then the chosen one again with additive blending so that it stands out.
// Card 5 sits at x 240 + 180 = 420 and y 56 + 62 * 2 = 180.
void CTown::DrawMemberPage(int page, int cursor) {
    for (int i = 0; i < 8; ++i) party->DrawMiniCard(page * 8 + i, 240 + 180 * (i % 2), 56 + 62 * (i / 2));
    SetBlendMode(kBlendAdd, 127);
    party->DrawMiniCard(page * 8 + cursor, 240 + 180 * (cursor % 2), 56 + 62 * (cursor / 2));
    // The blend mode outlasts the call that sets it, so it is put back before anything else is
    // drawn.
    SetBlendMode(kBlendNone, 0);
}

void CTown::DrawPageArrows(int page) {
    DrawFormattedText(586, 50, kWhite, "%d/5", page + 1);
    // An arrow appears only where MoveMemberGrid can still turn the page that way.
    if (page < 4) DrawGraphAt(600, 120, cursorImage, 1);
    if (page > 0) DrawGraphMirrored(200, 120, cursorImage, 1);
}

void CTown::DrawSkillUp() {
    // The same index as in UpdateSkillUp, so the portrait, cost and status belong to the member
    // the keys act on.
    const int k = skillUpPage * 8 + skillUpCursor;
    CChara* c = party->chara[k];
    const bool joined = party->joined[k] == 1;
    DrawGraphAt(0, 0, placeImages[3], 1);
    DrawGraphAt(-30, 30, libraryKeeperImage, 1);
    if (joined) DrawGraphAt(340, 30, c->standImage, 1);
    DrawFrontCards();
    DrawAlpha(48, 320, bubbleImage, 200);
    DrawFormattedText(400, 8, kWhite, "Skill points  %d", party->skillPoints);

    switch (skillUpPhase) {
        case 0:
            DrawFormattedText(88, 370, kWhite, "%s", "Whose skills shall we study?");
            DrawFormattedText(88, 387, kWhite, "%s", "Pick a member, please.");
            break;
        case 1:
            DrawFormattedText(88, 370, kWhite, "%s", "Which line shall we train?");
            DrawFormattedText(88, 387, kWhite, "%s", "Each lesson costs skill points.");
            break;
        case 2:
            // Member 4 gets a refusal in the first person; for the others the line uses their
            // name.
            if (k == 4) {
                DrawFormattedText(88, 370, kWhite, "%s", "Oh dear, that line is beyond me.");
                DrawFormattedText(88, 387, kWhite, "%s", "No book in here teaches it");
                DrawFormattedText(88, 402, kWhite, "%s", "to someone like me.");
            } else {
                DrawFormattedText(88, 370, kWhite, "%s", "I'm afraid that line is closed.");
                DrawFormattedText(88, 387, kWhite, "%s can't learn it,", Txt(c->name));
                DrawFormattedText(88, 402, kWhite, "%s", "however long we study.");
            }
            break;
        default:
            DrawFormattedText(88, 370, kWhite, "%s", "We don't have enough skill points.");
            break;
    }

    if (skillUpPhase == 0) {
        DrawMemberPage(skillUpPage, skillUpCursor);
        // The member grid covers the portrait drawn earlier, so it is laid faintly over the cards
        // once more.
        if (joined) DrawAlpha(340, 30, c->standImage, 30);
        DrawPageArrows(skillUpPage);
        return;
    }
    // Shows no price for a closed line, which UpdateSkillUp refuses before it looks at the cost.
    if (c->skillLevel[skillLineCursor] == 0) {
        DrawFormattedText(400, 25, kWhite, "%s", "Cost          --");
    } else {
        DrawFormattedText(400, 25, kWhite, "Cost          %d", party->SkillCost(k, skillLineCursor));
    }
    party->DrawStatus(k, 330, 220);
    for (int i = 0; i < 15; ++i) {
        const bool closed = c->skillLevel[i] == 0;
        DrawGraphAt(186, 4 + 22 * i, system->lChoicesImage, 1);
        // The plate is drawn a second time with subtractive blending to darken it. Normal blending
        // must be back before the highlight and the text follow.
        if (closed) {
            SetBlendMode(kBlendSubtract, 170);
            DrawGraphAt(186, 4 + 22 * i, system->lChoicesImage, 1);
            SetBlendMode(kBlendNone, 0);
        }
        if (i == skillLineCursor) DrawAdd(186, 4 + 22 * i, system->lChoicesImage, 200);
        DrawFormattedText(194, 6 + 22 * i, closed ? MakeColorCode(80, 80, 80) : MakeColorCode(255, 255, 255),
                          "%sLv%d", kSkillLineNames[i], c->skillLevel[i]);
    }
}
