/*
 * Draws one frame of an action in three steps chosen by resolveStep: the caster's caption with the
 * spell animation, then the damage numbers, then popups for ailments, death and stat changes. The
 * animation step also moves the battle on, because the end of the spell animation sets resolveStep
 * to damage and restarts actionFrame. The later steps read what is stored per slot in damage,
 * ailmentResult, buffResult and the ailment tables. Small helpers supply the colours, the wording
 * and the plate under the caption.
 */
#include <algorithm>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

unsigned int ElementColour(int element) {
    switch (element) {
        case 1:
            return MakeColorCode(255, 100, 100);
        case 2:
            return MakeColorCode(100, 128, 255);
        case 3:
            return MakeColorCode(255, 255, 100);
        case 4:
            return MakeColorCode(128, 255, 100);
        case 5:
            return MakeColorCode(200, 100, 255);
        case 6:
            return MakeColorCode(100, 255, 255);
        default:
            return MakeColorCode(255, 255, 255);
    }
}

// Short marks of the after-effect popups.
const char* const kAilmentMark[3] = {"Poisoned", "Paralysed", "Silenced"};
// Both mark tables are read with the second index of ailmentResult, so their order must match the
// kAilment constants.
const char* const kAilmentCuredMark[3] = {"Poison cured", "Paralysis cured", "Silence cured"};
const char* const kDeathMark = "Slain!";
// The order must match the stat index of buffResult, which ApplyAfterEffects shares with
// CSpell::statMod.
const char* const kStatName[12] = {"ATK",  "DEF",  "MAG",  "MND",    "SPD",    "EVA",
                                   "Heat", "Cold", "Wind", "Nature", "Mystic", "Spirit"};

// A dark plate under the caster's name and skill, so that the two lines read over whatever lies
// below them: the battle frame's border and the cards' tops, or an enemy's own picture.
constexpr int kPlateAlpha = 200;  // reached on frame 8, when the lines stand opaque
constexpr int kPlatePad = 3;

// Joins the ink boxes of both lines into one rectangle, so the plate fits the drawn glyphs. It
// leaves the blend mode at none, so a caller that wants faded text must set its own blend after
// this call.
void DrawCaptionPlate(int x1, int y1, const char* top, int x2, int y2, const char* bottom, int alpha) {
    int left = 0, up = 0, right = 0, down = 0;
    bool any = false;
    const auto take = [&](int x, int y, const char* text) {
        int ix0, iy0, ix1, iy1;
        if (GetTextInkBox(text, &ix0, &iy0, &ix1, &iy1) != 0) return;
        // The first box replaces the starting zeros; taking the minimum with them would stretch
        // the plate to the screen's top left corner.
        left = any ? std::min(left, x + ix0) : x + ix0;
        up = any ? std::min(up, y + iy0) : y + iy0;
        right = any ? std::max(right, x + ix1) : x + ix1;
        down = any ? std::max(down, y + iy1) : y + iy1;
        any = true;
    };
    take(x1, y1, top);
    take(x2, y2, bottom);
    if (!any) return;
    SetBlendMode(kBlendAlpha, alpha);
    DrawRectangle(left - kPlatePad, up - kPlatePad, right + kPlatePad, down + kPlatePad, MakeColorCode(6, 12, 28), 1);
    SetBlendMode(kBlendNone, 0);
}

}  // namespace

void CBattle::DrawAction() {
    CSpell* spell = currentSpell;
    if (spell == nullptr) {
        DrawField();
        return;
    }
    const bool partySide = TargetsOnPartySide();

    if (resolveStep == ResolveStep::animation) {
        DrawField();
        const int f = actionFrame;
        const unsigned int colour = ElementColour(spell->element);
        const char* casterName = nullptr;
        int nx = 0, ny = 0, sx = 0, sy = 0;
        if (actorSide == BattleSide::party) {
            // A slot outside the formation becomes 255, which fails the range test below, so no
            // name is set and the caption is skipped.
            const int k = actorSlot >= 0 && actorSlot < 12 ? party->formation[actorSlot] : 255;
            if (k >= 0 && k < 40) casterName = party->chara[k]->name;
            nx = 160 + 113 * actorSlot;
            ny = 344;
            sx = 172 + 113 * actorSlot;
            sy = 361;
        } else if (actorSlot >= 0 && actorSlot < 4 && enemy[actorSlot] != nullptr) {
            const CEnemy* e = enemy[actorSlot];
            casterName = e->name;
            const int x = enemyPos[actorSlot].x;
            const int y = enemyPos[actorSlot].y;
            nx = x;
            // enemyPos holds the picture's centre, so adding half the height gives its lower edge.
            // With y at 150 and a height of 200, the name goes to 216 and the skill to 233.
            ny = y + e->graphHeight / 2 - 34;
            sx = x + 12;
            sy = y + e->graphHeight / 2 - 17;
        }
        if (casterName != nullptr) {
            const char* skillName = spell->name != nullptr ? spell->name : "";
            // The caption slides in from the left: 96 pixels out at frame 0, 48 at frame 4, in
            // place from frame 8. The plate gets the same offset as the text so that they move
            // together; at frame 4 its alpha is 100 and the text's 140.
            const int lead = f < 8 ? 12 * (8 - f) : 0;
            DrawCaptionPlate(nx - lead, ny, casterName, sx - lead, sy, skillName,
                             f < 8 ? kPlateAlpha * f / 8 : kPlateAlpha);
            int shift = 0;
            if (f < 8) {
                SetBlendMode(kBlendAlpha, 35 * f);
                shift = 12 * (8 - f);
            }
            DrawFormattedText(nx - shift, ny, colour, "%s", casterName);
            DrawFormattedText(sx - shift, sy, colour, "%s", skillName);
            if (f < 8) SetBlendMode(kBlendNone, 0);
        }
        if (DriveSpellFrame(*spell, actionFrame, showAnimation)) {
            actionFrame = 0;
            resolveStep = ResolveStep::damage;
        }
        return;
    }

    if (resolveStep == ResolveStep::damage) {
        const int f = actionFrame;
        // The pictures are drawn here instead of through DrawField so that an enemy knocked out by
        // this action can be darkened. They all come before the first gauge, which keeps the
        // gauges on top of neighbouring pictures.
        for (int i = 0; i < 4; ++i) {
            const CEnemy* e = enemy[i];
            if (e == nullptr) continue;
            const int x = enemyPos[i].x - e->graphWidth / 2;
            const int y = enemyPos[i].y - e->graphHeight / 2;
            if (!partySide && knockedOut[i] == 1) {
                const int v = 255 - 4 * f;
                SetDrawTint(v, v, v);
                DrawGraphAt(x, y, e->graph, 1);
                // Without this reset the pictures that follow would be darkened too.
                SetDrawTint(255, 255, 255);
            } else {
                DrawGraphAt(x, y, e->graph, 1);
            }
        }
        for (int i = 0; i < 4; ++i) {
            const CEnemy* e = enemy[i];
            if (e == nullptr) continue;
            if (!partySide && knockedOut[i] == 1) {
                SetBlendMode(kBlendAlpha, 255 - 4 * f);
                DrawGauge(BattleSide::enemy, i, enemyPos[i].x, enemyPos[i].y + e->graphHeight / 2);
                SetBlendMode(kBlendNone, 0);
            } else {
                DrawGauge(BattleSide::enemy, i, enemyPos[i].x, enemyPos[i].y + e->graphHeight / 2);
            }
        }
        DrawPartyStrip();
        for (int i = 0; i < 4; ++i) {
            if (targeted[i] != 1) continue;
            int x, y;
            if (partySide) {
                x = 208 + 113 * i;
                y = 414;
            } else {
                const CEnemy* e = enemy[i];
                if (e == nullptr) continue;
                x = enemyPos[i].x;
                y = enemyPos[i].y + e->graphHeight / 2 - 17;
            }
            // Negative damage is healing and is shown as a positive green number. The sign is
            // turned in 64 bits because the lowest 32-bit value has no positive counterpart; it
            // shows as 2147483647.
            if (damage[i] >= 0) {
                DrawFormattedText(x, y, MakeColorCode(255, 170, 170), "%d", damage[i]);
            } else {
                DrawFormattedText(x, y, MakeColorCode(170, 255, 170), "%d",
                                  ClampToInt(-static_cast<int64_t>(damage[i])));
            }
        }
        return;
    }

    DrawField();
    for (int i = 0; i < 4; ++i) {
        int x, y;
        if (partySide) {
            x = 208 + 113 * i;
            y = 414;
        } else {
            if (enemy[i] == nullptr) continue;
            x = enemyPos[i].x;
            y = enemyPos[i].y;
        }
        // Counts the popup lines already drawn for this slot. Each new one goes 15 pixels higher,
        // so the third stands at y - 30 and the order of the code below is the order from bottom
        // to top.
        int line = 0;
        auto put = [&](unsigned int colour, const char* format, const char* text) {
            DrawFormattedText(x, y - 15 * line, colour, format, text);
            ++line;
        };
        const unsigned int cured = MakeColorCode(170, 255, 170);
        const unsigned int ailmentColour[3] = {MakeColorCode(200, 0, 255), MakeColorCode(255, 255, 0),
                                               MakeColorCode(100, 100, 100)};
        for (int j = 0; j < 3; ++j) {
            // ApplyAfterEffects records silence for enemies as well; it is left out here, in the
            // display.
            if (j == kAilmentSilence && !partySide) continue;
            if (ailmentResult[i][j] == 1) put(ailmentColour[j], "%s", kAilmentMark[j]);
            if (ailmentResult[i][j] == -1) put(cured, "%s", kAilmentCuredMark[j]);
        }
        // ApplyAfterEffects stores no separate result for death, so the mark is taken from the
        // ailment row itself.
        const int deathFlag = partySide ? partyAilment[i][kAilmentDeath] : enemyAilment[i][kAilmentDeath];
        if (deathFlag >= 1) {
            put(partySide ? MakeColorCode(200, 50, 50) : MakeColorCode(150, 0, 0), "%s", kDeathMark);
        }
        for (int j = 0; j < 12; ++j) {
            if (buffResult[i][j] == 1) {
                DrawFormattedText(x, y - 15 * line, MakeColorCode(160, 160, 255), "%s up", kStatName[j]);
                ++line;
            } else if (buffResult[i][j] == -1) {
                DrawFormattedText(x, y - 15 * line, MakeColorCode(255, 160, 160), "%s down", kStatName[j]);
                ++line;
            }
        }
    }
}
