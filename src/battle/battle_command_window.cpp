/*
 * Draws the command menus of a battle, choosing the layout from the same commandState that
 * PartyCommand drives. DrawCommand puts the enemies down first and the portrait, party strip,
 * boxes, cursors and text over them, so the order of calls decides what covers what. It reads the
 * cursors and counters the input code sets, and itself advances commandFrame to animate the slides
 * and fades. DrawStatusColumn adds the buffs and ailments of one slot. The blend mode is shared by
 * all drawing, so it is put back to none after use.
 */
#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

// Indexed by the BattleCommand value, so the order here must match the one PartyCommand steps
// through.
const char* const kCommandName[5] = {"Attack", "Skills", "Focus", "Swap", "Escape"};
const char* const kStatCaption[6] = {"ATK", "DEF", "MAG", "MND", "SPD", "EVA"};
const char* const kAilmentCaption[3] = {"Poison", "Paralysis", "Silence"};
const char* const kSwapOutPrompt = "Who steps back?";
const char* const kSwapInPrompt = "Who steps in?";
const char* const kRefuseEmptyFront = "Someone must stay at the front.";
const char* const kRefuseLowTp = "Too tired to fall back (needs 3 TP).";

constexpr unsigned int kWhite = 0xFFFFFF;

}  // namespace

// Accepts party slots 0 to 11, reserves included, and enemy slots 0 to 3; anything else draws
// nothing, so callers may pass actorSlot unchecked. Rows stack upward 22 pixels apart: row 0 has
// its box at y 318, row 2 at 274.
void CBattle::DrawStatusColumn(int side, int slot) {
    const int32_t* mods;
    const int32_t* ailments;
    if (side == BattleSide::party && slot >= 0 && slot < 12) {
        mods = partyBuff[slot];
        ailments = partyAilment[slot];
    } else if (side == BattleSide::enemy && slot >= 0 && slot < 4) {
        mods = enemyBuff[slot];
        ailments = enemyAilment[slot];
    } else {
        return;
    }
    int r = 0;
    // Counting down puts low indices higher on the screen. If ATK and SPD were the only nonzero
    // entries, SPD would sit at y 318 and ATK above it at 296.
    for (int j = 11; j >= 0; --j) {
        const int m = mods[j];
        if (m == 0) continue;
        if (j <= 5) {
            DrawGraphAt(0, 318 - 22 * r, system->llChoicesImage, 1);
            if (m > 0) {
                DrawFormattedText(12, 320 - 22 * r, MakeColorCode(160, 160, 255), "%s up %d%%",
                                  kStatCaption[j], m);
            } else {
                DrawFormattedText(12, 320 - 22 * r, MakeColorCode(255, 160, 160), "%s down %d%%",
                                  kStatCaption[j], m);
            }
        }
        ++r;
    }
    const unsigned int colour[3] = {MakeColorCode(200, 0, 255), MakeColorCode(200, 200, 0),
                                    MakeColorCode(100, 100, 100)};
    // r is not reset, so ailments continue above the last row the buffs used.
    for (int j = 0; j < 3; ++j) {
        if (ailments[j] == 0) continue;
        DrawGraphAt(0, 318 - 22 * r, system->llChoicesImage, 1);
        DrawFormattedText(12, 320 - 22 * r, colour[j], "%s", kAilmentCaption[j]);
        ++r;
    }
}

// Drawing has a side effect here: commandFrame moves on with each call in the sliding states.
// Drawing twice per displayed frame would double the speed of the animation.
void CBattle::DrawCommand() {
    const int state = commandState;
    const bool slides = state == CommandState::menu || state == CommandState::spellList ||
                        state == CommandState::focus || state == CommandState::swapFront;
    // Counts to 8 and holds there until the input code sets it back to 0. Since it is raised
    // before use, a reset is first drawn as 1.
    if (slides && commandFrame < 8) ++commandFrame;
    const int cf = commandFrame;
    // An empty or invalid slot leaves actor null. Portrait, name and skill list are then skipped
    // while the rest of the screen is still drawn.
    const int rosterIndex = actorSlot >= 0 && actorSlot < 12 ? party->formation[actorSlot] : 255;
    const CChara* actor = rosterIndex >= 0 && rosterIndex < 40 ? party->chara[rosterIndex] : nullptr;

    // Slides the portrait in from the left as it grows opaque: at cf 1 it stands at x -70 with
    // alpha 35, and at cf 8 it rests at x 0.
    auto portraitIn = [&] {
        if (actor == nullptr) return;
        SetBlendMode(kBlendAlpha, 35 * cf);
        DrawGraphAt(-10 * (8 - cf), 30, actor->standImage, 1);
        SetBlendMode(kBlendNone, 0);
    };
    // Command boxes: sliding in opaque, or fading out (boxY is the first box's y).
    auto commandWindow = [&](bool fading, int boxY) {
        if (fading) SetBlendMode(kBlendAlpha, 255 - 35 * cf);
        for (int k = 0; k < 5; ++k) {
            // Boxes are staggered 8 pixels per row, and the chosen one sticks out 16 more. Row 2
            // starts at x -11 when cf is 1 and rests at 24, or 40 if selected. Fading runs the
            // same 5-pixel steps leftwards.
            int x = fading ? 8 * k + 8 - 5 * cf : 8 * k + 8 - 5 * (8 - cf);
            if (k == command) x += 16;
            const int y = boxY + 23 * k;
            DrawGraphAt(x, y, system->lChoicesImage, 1);
            // The selected box is brightened by drawing it again additively. The blend mode in
            // force before must come back afterwards, or the caption and the remaining boxes would
            // be drawn additively too.
            if (k == command && (!fading || cf < 8)) {
                SetBlendMode(kBlendAdd, 200);
                DrawGraphAt(x, y, system->lChoicesImage, 1);
                if (fading) {
                    SetBlendMode(kBlendAlpha, 255 - 35 * cf);
                } else {
                    SetBlendMode(kBlendNone, 0);
                }
            }
            DrawFormattedText(x + 12, y + 2, kWhite, "%s", kCommandName[k]);
        }
        SetBlendMode(kBlendNone, 0);
    };
    auto frameOnCard = [&](int x, int y) {
        SetBlendMode(kBlendAdd, 255);
        DrawGraphAt(x, y, system->charaInfoFrameImage, 1);
        SetBlendMode(kBlendNone, 0);
    };
    auto frameOnFront = [&](int s) { frameOnCard(182 + 114 * s, 356); };
    // Must follow the card layout in stripWithReserve, offset 2 pixels to the left. Slot 6 is
    // column 2 of the lower row, giving x 410 and y 226; slot 10 is directly above it at y 108.
    auto frameOnReserve = [&](int s) { frameOnCard((s % 4) * 114 + 182, 344 - (s / 4) * 118); };
    auto stripWithReserve = [&] {
        party->DrawCardFrame(0, 350);
        for (int i = 0; i < 4; ++i) party->DrawCard(i, 184 + 114 * i, 356);
        for (int s = 4; s < 12; ++s) party->DrawCard(s, (s % 4) * 114 + 184, 344 - (s / 4) * 118);
        // Gauges go on occupied front slots; reserve cards are drawn without one.
        for (int i = 0; i < 4; ++i) {
            if (party->formation[i] != 255) DrawGauge(BattleSide::party, i, 187 + 114 * i, 436);
        }
    };

    switch (state) {
        case CommandState::menu:
        case CommandState::spellList:
            DrawEnemyLayer();
            portraitIn();
            DrawStatusColumn(BattleSide::party, actorSlot);
            DrawPartyStrip();
            commandWindow(false, 356);
            if (state == CommandState::spellList && actor != nullptr) {
                for (int j = 0; j < 5; ++j) {
                    DrawGraphAt(220, 220 + 23 * j, system->lllChoicesImage, 1);
                    DrawGraphAt(540, 220 + 23 * j, system->choicesImage, 1);
                    if (j == spellCursor) {
                        SetBlendMode(kBlendAdd, 200);
                        DrawGraphAt(220, 220 + 23 * j, system->lllChoicesImage, 1);
                        SetBlendMode(kBlendNone, 0);
                    }
                    if (actor->spellId[j] != -1) {
                        // Uses the same comparison as PartyCommand, so a grey row is one that
                        // decide will refuse. Rows with id -1 keep their empty boxes.
                        const unsigned int colour =
                            actor->sp >= actor->spellSpCost[j] ? kWhite : MakeColorCode(127, 127, 127);
                        DrawFormattedText(240, 222 + 23 * j, colour, "%s", actor->spellName[j]);
                        DrawFormattedText(550, 222 + 23 * j, colour, "%dSP", actor->spellSpCost[j]);
                    }
                }
                DrawGraphAt(160, 2, system->messageBoxImage, 1);
                if (spellCursor >= 0 && spellCursor < 5 && actor->spellId[spellCursor] != -1) {
                    DrawFormattedText(200, 14, kWhite, "%s", actor->spellName[spellCursor]);
                    DrawFormattedText(508, 14, kWhite, "Cost %d", actor->spellSpCost[spellCursor]);
                    for (int i = 0; i < 4; ++i) {
                        const char* line = actor->spellText[spellCursor][i];
                        // A missing description line is printed as an empty string, because
                        // formatting a null pointer with %s is undefined.
                        DrawFormattedText(164, 42 + 17 * i, kWhite, "%s", line != nullptr ? line : "");
                    }
                }
            }
            break;

        case CommandState::target:
            DrawEnemyLayer();
            DrawPartyStrip();
            if (currentSpell != nullptr) {
                const int side = currentSpell->targetSide;
                const int scope = currentSpell->scope;
                // The cursor is shown for single-slot aims. Skills covering a whole side fall
                // through both branches and get no highlight.
                if (side == SpellSide::ownSide &&
                    (scope == SpellScope::self || scope == SpellScope::single)) {
                    if (targetSlot >= 0 && targetSlot < 4) {
                        frameOnFront(targetSlot);
                        DrawStatusColumn(BattleSide::party, targetSlot);
                    }
                } else if (side == SpellSide::opponents && scope == SpellScope::single && targetSlot >= 0 &&
                           targetSlot < 4 && enemy[targetSlot] != nullptr) {
                    const CEnemy* e = enemy[targetSlot];
                    const BattlePos p = enemyPos[targetSlot];
                    SetBlendMode(kBlendAdd, 255);
                    // enemyPos is the centre of the sprite, hence the half sizes. Repeating the
                    // image additively at the same place makes the target glow, so both draws must
                    // use the same position.
                    DrawGraphAt(p.x - e->graphWidth / 2, p.y - e->graphHeight / 2, e->graph, 1);
                    SetBlendMode(kBlendNone, 0);
                    DrawFormattedText(p.x, p.y + e->graphHeight / 2 - 17, kWhite, "%s",
                                      e->name != nullptr ? e->name : "");
                    DrawStatusColumn(BattleSide::enemy, targetSlot);
                }
            }
            break;

        case CommandState::focus: {
            for (int i = 0; i < 4; ++i) {
                const CEnemy* e = enemy[i];
                if (e == nullptr) continue;
                DrawGraphAt(enemyPos[i].x - e->graphWidth / 2, enemyPos[i].y - e->graphHeight / 2, e->graph,
                            1);
                DrawGauge(BattleSide::enemy, i, enemyPos[i].x, enemyPos[i].y + e->graphHeight / 2);
            }
            // The status column is drawn before the blend mode is reset, so it fades out together
            // with the portrait.
            SetBlendMode(kBlendAlpha, 255 - 35 * cf);
            if (actor != nullptr) DrawGraphAt(-10 * cf, 30, actor->standImage, 1);
            DrawStatusColumn(BattleSide::party, actorSlot);
            SetBlendMode(kBlendNone, 0);
            DrawPartyStrip();
            commandWindow(true, 356);
            if (actor != nullptr) {
                // The caption has its own counter, focusFrame, which PartyCommand advances. For
                // slot 2 the name slides from x 302 at frame 1 to 386 at frame 8, then stays
                // there, opaque, for the rest of the wait.
                const int ff = focusFrame;
                if (ff < 8) {
                    SetBlendMode(kBlendAlpha, 35 * ff);
                    DrawFormattedText(160 - 12 * (8 - ff) + 113 * actorSlot, 344, kWhite, "%s", actor->name);
                    DrawFormattedText(172 - 12 * (8 - ff) + 113 * actorSlot, 361, kWhite, "%s",
                                      kCommandName[BattleCommand::focus]);
                    SetBlendMode(kBlendNone, 0);
                } else {
                    DrawFormattedText(160 + 113 * actorSlot, 344, kWhite, "%s", actor->name);
                    DrawFormattedText(172 + 113 * actorSlot, 361, kWhite, "%s",
                                      kCommandName[BattleCommand::focus]);
                }
            }
            break;
        }

        case CommandState::swapFront:
            DrawEnemyLayer();
            if (actor != nullptr) {
                SetBlendMode(kBlendAlpha, 255 - 35 * cf);
                DrawGraphAt(-10 * cf, 30, actor->standImage, 1);
                SetBlendMode(kBlendNone, 0);
            }
            DrawPartyStrip();
            frameOnFront(swapFront);
            commandWindow(true, 340);
            DrawFormattedText(300, 322, kWhite, "%s", kSwapOutPrompt);
            // Shows the member under the cursor, not the one acting, so the player can see what
            // would move to the reserve with it.
            DrawStatusColumn(BattleSide::party, swapFront);
            break;

        case CommandState::swapReserve:
        // The refusal keeps the picture of the reserve menu and changes just the text, as control
        // returns to that menu afterwards.
        case CommandState::refuseEmptyFront:
            DrawEnemyLayer();
            stripWithReserve();
            frameOnFront(swapFront);
            frameOnReserve(swapReserve);
            if (state == CommandState::swapReserve) {
                DrawFormattedText(300, 90, kWhite, "%s", kSwapInPrompt);
            } else {
                DrawFormattedText(200, 90, kWhite, "%s", kRefuseEmptyFront);
            }
            DrawStatusColumn(BattleSide::party, swapReserve);
            break;

        case CommandState::refuseLowTp:
            DrawEnemyLayer();
            DrawPartyStrip();
            frameOnFront(swapFront);
            DrawFormattedText(274, 322, kWhite, "%s", kRefuseLowTp);
            break;

        default:
            break;
    }
}
