// The shrine: members buy levels with their unspent experience, then place one bonus point per
// level on fourteen lines.
#include <algorithm>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "party/party.h"
#include "town/town.h"
#include "town/town_common.h"

using namespace townui;

namespace {

// One row of the bonus screen. perPoint is what a single bonus point adds to the rate behind that
// row; the finish entry has 0 because it takes no points.
struct BonusLine {
    const char* label;
    int perPoint;
};

// Lines 0..13 raise hpRate, spRate, statRate[0..5] and elementResist[0..5]; 14 is the finish entry.
constexpr BonusLine kBonusLines[15] = {
    {"HP", 2},   {"SP", 1},     {"ATK", 2},    {"DEF", 2},    {"MAG", 2},
    {"MND", 2},  {"SPD", 2},    {"EVA", 2},    {"Heat", 2},   {"Cold", 2},
    {"Wind", 2}, {"Nature", 2}, {"Mystic", 2}, {"Spirit", 2}, {"Finish", 0},
};

// First star cell in system->work. Each star takes nine ints, so sixty stars fill work[100] to
// work[639], clear of the image handles in work[0] to work[11]. The bonus phase reuses work[100]
// as the count of points left.
constexpr int kStarBase = 100;
constexpr int kStarCount = 60;
// Length of the animation in updates. The lettering's fade in DrawLevelUp is built on it: 3750 is
// 25 * 150, so changing one means changing the other.
constexpr int kLevelUpFrames = 150;
// More levels than any pool of EXP can buy; keeps the count loop finite whatever the prices do.
constexpr int kMaxLevelCount = 100000;

// An unaffordable or overflowed price never confirms.
bool CanPay(const CChara* c, int cost) {
    // A negative cost is taken as an overflowed sum; without the first test it would pass as
    // cheaper than any amount of experience.
    return cost >= 0 && c->exp >= cost;
}

}  // namespace

// Adds the distributed points to the member's rates, or takes the same amounts off again when sign
// is negative. Three points on ATK give work[2] = 3 and statRate[0] += 6; the call with -1
// subtracts those 6. The undo is exact only while work and the chosen member stay unchanged
// between the two calls. Stats are not recomputed here, so callers follow with RecalcStats.
void CTown::ApplyLevelUpBonus(int sign) {
    CChara* c = party->chara[levelUpPage * 8 + levelUpCursor];
    const int* work = system->work;
    const int s = sign >= 0 ? 1 : -1;
    for (int i = 0; i < 14; ++i) {
        if (work[i] < 1) continue;
        const int amount = s * work[i] * kBonusLines[i].perPoint;
        if (i == 0) {
            c->hpRate += amount;
        } else if (i == 1) {
            c->spRate += amount;
        } else if (i < 8) {
            c->statRate[i - 2] += amount;
        } else {
            c->elementResist[i - 8] += amount;
        }
    }
}

// Preview: the snapshot gets `count` levels on a fresh copy of the member.
static void PreviewLevels(CParty* party, int k, int count) {
    // Starting from a new snapshot each time lets the same routine serve a lower count, since
    // levels are only ever added to the copy at index 40 and not taken off it.
    party->TakeSnapshot(k);
    for (int i = 0; i < count; ++i) party->LevelUp(40);
}

// Runs the shrine as a chain of phases: choose a member, choose a count, play the animation,
// spread the points, confirm. Cancel leads back from the count to the member and from the
// confirmation to the points, but once the levels are granted in phase 1 there is no way back past
// them. system->work changes its meaning on the way: image handles and stars during the animation,
// bonus points afterwards.
void CTown::UpdateLevelUp() {
    CKeyInput* in = keyInput;
    int* work = system->work;
    const int k = levelUpPage * 8 + levelUpCursor;
    CChara* c = party->chara[k];

    switch (levelUpPhase) {
        case 0:
            // A true result ends this update, so the decide and cancel keys below act only when
            // the grid did not take the input.
            if (MoveMemberGrid(levelUpCursor, levelUpPage)) break;
            if (in->IsPressed(5)) {
                if (party->joined[k] == 1) {
                    levelUpPhase = 1;
                    levelUpCount = 1;
                    levelUpCost = party->ExpForLevels(k, c->level, c->level + 1);
                    PreviewLevels(party, k, 1);
                    Play(system->decisionSound);
                }
            } else if (in->IsPressed(6)) {
                Play(system->cancelSound);
                system->fadeMode = 2;
            }
            break;

        case 1:
            // The test is on the count shown now, not the next one, so the count can go one step
            // past what the member can pay. That step shows the next price, and the decide key
            // refuses it.
            if (in->IsPressed(1) && CanPay(c, levelUpCost) && levelUpCount < kMaxLevelCount) {
                levelUpCount += 1;
                // The cost is the total from the present level up to the target, not the price of
                // the last level alone.
                levelUpCost = party->ExpForLevels(k, c->level, c->level + levelUpCount);
                PreviewLevels(party, k, levelUpCount);
                Play(system->selectSound);
            }
            if (in->IsPressed(2) && levelUpCount >= 2) {
                levelUpCount -= 1;
                levelUpCost = party->ExpForLevels(k, c->level, c->level + levelUpCount);
                PreviewLevels(party, k, levelUpCount);
                Play(system->selectSound);
            }
            if (in->IsPressed(4)) {
                levelUpCount = 1;
                levelUpCost = party->ExpForLevels(k, c->level, c->level + 1);
                PreviewLevels(party, k, 1);
                // Climbs until the shown count is no longer payable. With 250 EXP and totals of
                // 100, 220 and 400 for one, two and three levels, it stops at 3 with a cost of
                // 400; one press down gives the payable 2.
                while (levelUpCount < kMaxLevelCount &&
                       CanPay(c, party->ExpForLevels(k, c->level, c->level + levelUpCount))) {
                    levelUpCount += 1;
                    levelUpCost = party->ExpForLevels(k, c->level, c->level + levelUpCount);
                    // The preview already holds the earlier levels, so one more is enough here;
                    // rebuilding it on each turn would repeat all of them.
                    party->LevelUp(40);
                }
                Play(system->selectSound);
            }
            if (in->IsPressed(3)) {
                levelUpCount = 1;
                levelUpCost = party->ExpForLevels(k, c->level, c->level + 1);
                PreviewLevels(party, k, 1);
                Play(system->selectSound);
                break;
            }
            if (in->IsPressed(5) && CanPay(c, levelUpCost)) {
                levelUpPhase = 2;
                levelUpTick = 0;
                // The snapshot is retaken before each level, so it ends up holding the member as
                // he stood just before the last one. Going from level 10 to 13 leaves it at 12,
                // and the animation fades that copy out as the old status.
                for (int i = 0; i < levelUpCount; ++i) {
                    party->TakeSnapshot(k);
                    party->LevelUp(k);
                }
                // Layout of work for the animation: 0 is the whole lettering, 1 to 9 its 40-pixel
                // letters, 10 the star and 11 the shock wave. They are loaded together with the
                // phase change, so the first draw of phase 2 already finds them.
                work[0] = LoadImageGraph("img/Town_OstravelShrine_LevelUp.png", 0);
                for (int j = 0; j < 9; ++j) work[1 + j] = CreateSubGraph(40 * j, 0, 40, 40, work[0]);
                work[10] = LoadImageGraph("img/Town_OstravelShrine_Star.png", 0);
                work[11] = LoadImageGraph("img/Town_OstravelShrine_ShockWave.png", 0);
            } else if (in->IsPressed(6)) {
                Play(system->cancelSound);
                levelUpPhase = 0;
                levelUpCount = 1;
                levelUpCost = 0;
            }
            break;

        case 2:
            levelUpTick += 1;
            // The decide key jumps straight to the end, through the same release and clearing as a
            // full run.
            if (in->IsPressed(5)) levelUpTick = kLevelUpFrames;
            if (levelUpTick >= kLevelUpFrames) {
                levelUpTick = 0;
                levelUpPhase = 3;
                // The cells are sub-graphs of work[0]: release them before their source.
                for (int i = 11; i >= 0; --i) {
                    if (work[i] != 0) ReleaseGraph(work[i], 0);
                }
                // Wipes the released handles and the star cells so that the bonus lines in work[0]
                // to work[13] begin at zero. It must come before the next line, because work[100]
                // was also the first star's age.
                std::fill(work, work + 10000, 0);
                // One bonus point for each level bought.
                work[100] = levelUpCount;
            }
            break;

        case 3: {
            const bool all = IsKeyHeld(kKeyS) == 1;
            const bool ten = IsKeyHeld(kKeyA) == 1;
            if (in->IsPressed(2)) {
                bonusCursor = bonusCursor == 14 ? 0 : bonusCursor + 1;
                Play(system->selectSound);
            } else if (in->IsPressed(1)) {
                bonusCursor = bonusCursor == 0 ? 14 : bonusCursor - 1;
                Play(system->selectSound);
            } else if (in->IsPressed(5) || in->IsPressed(4)) {
                if (work[100] > 0 && bonusCursor < 14) {
                    const int left = work[100];
                    // S wins over A when both are held. With 23 points left, three presses with A
                    // place 10, 10 and 3.
                    const int take = all ? left : ten ? std::min(10, left) : 1;
                    work[bonusCursor] += take;
                    work[100] -= take;
                    Play(system->decisionSound);
                    // With nothing left to place, the cursor jumps to the finish entry, the only
                    // line where decide still acts.
                    if (work[100] == 0) bonusCursor = 14;
                } else if (work[100] == 0 && bonusCursor == 14) {
                    levelUpPhase = 4;
                    // The points go into the rates before the recalculation, so the confirmation
                    // shows the member's final status. Work is kept as it is, since cancelling
                    // there needs the same numbers to subtract.
                    ApplyLevelUpBonus(1);
                    c->RecalcStats(0);
                    Play(system->decisionSound);
                }
            } else if (in->IsPressed(6) || in->IsPressed(3)) {
                if (bonusCursor < 14 && work[bonusCursor] > 0) {
                    const int held = work[bonusCursor];
                    const int give = all ? held : ten ? std::min(10, held) : 1;
                    // Points only move between a line and the pool, so work[0] to work[13] plus
                    // work[100] stays equal to levelUpCount.
                    work[bonusCursor] -= give;
                    work[100] += give;
                    Play(system->cancelSound);
                }
            }
            break;
        }

        case 4:
            if (in->IsPressed(5)) {
                levelUpPhase = 0;
                Play(system->decisionSound);
                // The points are already in the rates since phase 4 began; this only empties the
                // table so that they are not counted again for the next member.
                std::fill(work, work + 1000, 0);
                bonusCursor = 0;
            } else if (in->IsPressed(6)) {
                levelUpPhase = 3;
                // Takes the points back out of the rates before they can be moved again. Without
                // this, the next finish would add them a second time.
                ApplyLevelUpBonus(-1);
                c->RecalcStats(0);
                Play(system->cancelSound);
            }
            break;
    }
}

static void DrawChoiceHints(CSystem* system) {
    DrawGraphAt(330, 370, system->choicesImage, 1);
    DrawGraphAt(330, 394, system->choicesImage, 1);
    DrawFormattedText(340, 372, kWhite, "%s", "Z: Decide");
    DrawFormattedText(340, 396, kWhite, "%s", "X: Back");
}

// Draws the shared background and speech, then the panel of the current phase. In phase 2 it does
// more than draw: it also creates the stars in system->work and moves them, so their speed follows
// the draw calls.
void CTown::DrawLevelUp() {
    int* work = system->work;
    const int k = levelUpPage * 8 + levelUpCursor;
    CChara* c = party->chara[k];
    const bool joined = party->joined[k] == 1;

    DrawGraphAt(0, 0, placeImages[2], 1);
    DrawGraphAt(0, 30, goddessImage, 1);
    if (joined) DrawGraphAt(340, 30, c->standImage, 1);
    DrawFrontCards();
    DrawAlpha(48, 300, bubbleImage, 200);

    switch (levelUpPhase) {
        case 0:
            DrawFormattedText(88, 350, kWhite, "%s", "Well, child, who wishes to grow");
            DrawFormattedText(88, 367, kWhite, "%s", "stronger today?");
            break;
        case 1:
            if (c->exp >= party->ExpToNext(k)) {
                DrawFormattedText(88, 350, kWhite, "%s", "How many levels shall I");
                DrawFormattedText(88, 367, kWhite, "grant %s?", Txt(c->name));
            } else {
                DrawFormattedText(88, 350, kWhite, "%s", "Not yet, child.");
                DrawFormattedText(88, 367, kWhite, "%s needs more experience.", Txt(c->name));
                DrawFormattedText(88, 384, kWhite, "%d EXP short of the next level.",
                                  party->ExpToNext(k) - c->exp);
            }
            break;
        case 2:
            DrawFormattedText(88, 350, kWhite, "%s", "The Well's blessing upon you!");
            DrawFormattedText(88, 367, kWhite, "%s reached level %d.", Txt(c->name), c->level);
            break;
        case 3:
            DrawFormattedText(88, 350, kWhite, "%s", "Now place your bonus points.");
            DrawFormattedText(88, 367, kWhite, "%s", "Hold A as you press Z or X for ten,");
            DrawFormattedText(88, 384, kWhite, "%s", "or hold S for all of them at once.");
            break;
        default:
            DrawFormattedText(88, 350, kWhite, "%s", "Is this what you want, child?");
            break;
    }

    if (levelUpPhase == 0) {
        for (int i = 0; i < 8; ++i) {
            // Two cards to a row: i = 5 is the right-hand card of the third row, at (420, 180).
            party->DrawMiniCard(levelUpPage * 8 + i, 240 + 180 * (i % 2), 56 + 62 * (i / 2));
        }
        // The selected card is drawn again in additive mode, which brightens it in place.
        SetBlendMode(kBlendAdd, 127);
        party->DrawMiniCard(k, 240 + 180 * (levelUpCursor % 2), 56 + 62 * (levelUpCursor / 2));
        SetBlendMode(kBlendNone, 0);
        if (joined) {
            const int next = party->ExpToNext(k);
            const unsigned int colour =
                c->exp >= next ? MakeColorCode(100, 255, 255) : MakeColorCode(128, 128, 128);
            DrawFormattedText(400, 8, colour, "EXP      %d", c->exp);
            DrawFormattedText(400, 25, colour, "Next     %d", next);
            DrawAlpha(340, 30, c->standImage, 30);
        }
        return;
    }

    if (levelUpPhase == 1) {
        party->DrawStatus(k, 134, 6);
        DrawGraphAt(230, 190, arrowImage, 1);
        party->DrawStatus(40, 326, 194);
        // The hints depend on the next single level, while the dimmed price below depends on the
        // whole chosen count. Both can show at once when the count is one step too high.
        if (c->exp >= party->ExpToNext(k)) DrawChoiceHints(system);
        const bool dark = !CanPay(c, levelUpCost);
        if (dark) SetDrawTint(100, 100, 100);
        DrawGraphAt(-24, 230, system->llChoicesImage, 1);
        DrawFormattedText(8, 232, kWhite, "Levels  %d", levelUpCount);
        DrawGraphAt(-24, 252, system->lllChoicesImage, 1);
        DrawFormattedText(8, 254, kWhite, "Cost    %d", levelUpCost);
        // The tint stays in force for later drawing, so it is reset before the EXP box, which is
        // not dimmed.
        if (dark) SetDrawTint(255, 255, 255);
        DrawGraphAt(-24, 274, system->lllChoicesImage, 1);
        DrawFormattedText(8, 276, kWhite, "EXP     %d", c->exp);
        return;
    }

    if (levelUpPhase == 2) {
        const int t = levelUpTick;
        if (t < 30) {
            // The snapshot at index 40 holds the old status; it fades from 255 to 23 over thirty
            // frames.
            SetBlendMode(kBlendAlpha, 255 - 8 * t);
            party->DrawStatus(40, 134, 6);
            DrawGraphAt(230, 190, arrowImage, 1);
            SetBlendMode(kBlendNone, 0);
        }
        party->DrawStatus(k, 326, 194);
        // The value stays above 255 through frame 139, then falls from 250 at frame 140 to 25 at
        // frame 149, so the lettering fades only in the last ten frames.
        SetBlendMode(kBlendAlpha, 3750 - 25 * t);
        for (int j = 0; j < 9; ++j) {
            if (t < 6 * j) continue;
            if (t < 6 * j + 30) {
                // Each letter starts six frames after the one before and grows for thirty frames
                // while turning 24 degrees a frame. At u = 30 this would give scale 1.0 and 720
                // degrees, the resting pose of the other branch, so there is no jump. The ninth
                // letter starts at frame 48 and settles at 78, just when the burst begins.
                const int u = t - 6 * j;
                DrawGraphRotated(160 + 40 * j, 160, 0.1 + 0.03 * u, u * 24 * kDegree, work[1 + j], 1, 0);
            } else {
                DrawGraphRotated(160 + 40 * j, 160, 1.0, 0.0, work[1 + j], 1, 0);
            }
        }
        SetBlendMode(kBlendNone, 0);
        if (t >= 78 && t < 138) {
            const int v = t - 78;
            SetBlendMode(kBlendAlpha, 255 - 4 * v);
            // The whole lettering is centred on 320, over the nine letters whose centres run from
            // 160 to 480, so it seems to swell out of them.
            DrawGraphRotated(320, 160, 1 + 0.03 * v, 0.0, work[0], 1, 0);
            SetBlendMode(kBlendAdd, 255 - 4 * v);
            DrawGraphRotated(320, 160, 0.5 + 0.35 * v, 0.0, work[11], 1, 0);
            DrawGraphRotated(320, 160, 0.5 + 0.8 * v, 0.0, work[11], 1, 0);
            SetBlendMode(kBlendNone, 0);
        }
        // Stars are set up on this one frame and only moved afterwards. A skip before it ends the
        // phase with no stars created.
        if (t == 78) {
            for (int i = 0; i < kStarCount; ++i) {
                // Cells of a star: 0 age, 1 and 2 position, 3 and 4 movement per frame, 5 starting
                // size in percent, 6 growth per frame, 7 spin in degrees per frame, 8 fading per
                // frame.
                int* s = work + kStarBase + 9 * i;
                s[0] = 1;
                const int xSide = PickRandom(1);
                const int xOffset = PickRandom(80);
                const int xSpeed = PickRandom(5);
                s[1] = xSide == 1 ? 320 + xOffset : 320 - xOffset;
                // The speed takes the same side as the offset, so stars fly outwards: an offset of
                // 30 to the right with speed 4 starts at 350 and moves right by 4 a frame.
                s[3] = xSide == 1 ? xSpeed : -xSpeed;
                const int ySide = PickRandom(1);
                const int yOffset = PickRandom(40);
                const int ySpeed = PickRandom(5);
                s[2] = ySide == 1 ? 160 + yOffset : 160 - yOffset;
                s[4] = ySide == 1 ? ySpeed : -ySpeed;
                s[5] = PickRandom(30) + 10;
                s[6] = PickRandom(5);
                const int spinSide = PickRandom(1);
                const int spin = PickRandom(10);
                // The added 2 gives even a zero roll a visible spin in either direction.
                s[7] = spinSide == 1 ? spin + 2 : -2 - spin;
                s[8] = PickRandom(5) + 3;
            }
        }
        if (t >= 78) {
            for (int i = 0; i < kStarCount; ++i) {
                int* s = work + kStarBase + 9 * i;
                SetBlendMode(kBlendAdd, 255 - s[8] * s[0]);
                DrawGraphRotated(s[1], s[2], (s[5] + s[6] * s[0]) / 100.0, s[7] * kDegree * s[0], work[10], 1,
                                 0);
                s[0] += 1;
                s[1] += s[3];
                s[2] += s[4];
            }
            SetBlendMode(kBlendNone, 0);
        }
        if (t >= 78 && t < 118) {
            // A white flash over the whole screen hides the moment the burst starts, fading from
            // 255 to 21 in forty frames.
            SetBlendMode(kBlendAlpha, 255 - 6 * (t - 78));
            DrawGraphAt(0, 0, system->whiteScreenImage, 0);
            SetBlendMode(kBlendNone, 0);
        }
        return;
    }

    // Phases 3 and 4: the bonus distribution.
    party->DrawStatus(k, 326, 194);
    const bool noneLeft = work[100] == 0;
    for (int i = 0; i < 15; ++i) {
        DrawGraphAt(206, 10 + 22 * i, system->choicesImage, 1);
        if (i == bonusCursor) DrawAdd(206, 10 + 22 * i, system->choicesImage, 200);
        // Mirrors the rule in UpdateLevelUp: the fourteen lines accept points only while some are
        // left, and the finish entry works only when none are.
        const bool dark = i < 14 ? noneLeft : !noneLeft;
        if (dark) SetDrawTint(100, 100, 100);
        DrawFormattedText(214, 12 + 22 * i, kWhite, "%s", kBonusLines[i].label);
        if (dark) SetDrawTint(255, 255, 255);
        if (i < 14) {
            DrawAlpha(106, 10 + 22 * i, system->choicesImage, i == bonusCursor ? 255 : 128);
            DrawFormattedText(150, 12 + 22 * i, kWhite, "%d", work[i]);
        }
    }
    DrawGraphAt(20, 4, system->choicesImage, 1);
    DrawFormattedText(30, 6, kWhite, "%s", "Bonus");
    DrawGraphAt(-120, 320, system->lllChoicesImage, 1);
    DrawFormattedText(8, 322, kWhite, "Points left  %d", work[100]);
    if (levelUpPhase == 4) DrawChoiceHints(system);
}
