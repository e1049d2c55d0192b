/*
 * Draws the result and game over screens from the frame counters that Victory and GameOver
 * advance. Bars, badges and fades are worked out from the counter alone, so the drawing code keeps
 * no state of its own. DrawGameOver shows the result screen under a deepening black before its own
 * picture appears.
 */
#include "app/system.h"
#include "battle/battle.h"
#include "party/chara.h"
#include "party/equip.h"
#include "party/party.h"
#include "platform/platform.h"
#include "town/town.h"

namespace {

constexpr unsigned int kWhite = 0xFFFFFF;

// Timing and place of one reward line; the entries pair by index with values and captions in
// DrawResult.
struct RewardLine {
    int start;  // first frame of the growing bar
    int lineY;
    int textX, textY;
    int fadeFrom;
};
constexpr RewardLine kRewardLines[3] = {
    {16, 256, 180, 247, 25},
    {21, 281, 208, 272, 30},
    {26, 319, 180, 310, 35},
};
constexpr int kBadgeStop[4] = {41, 46, 50, 53};
constexpr int kBadgeRestX[4] = {183, 297, 410, 524};

}  // namespace

void CBattle::DrawResult() {
    const int f = resultFrame;
    DrawPartyStrip();

    const int banner = battleEndImage[0];
    if (f <= 7) {
        DrawGraphStretched(0, 89, 80 * f, 92, banner, 1);
    } else if (f <= 11) {
        // The banner opens around y = 90: t is 10 at frame 8 and 42 at frame 11.
        const int t = static_cast<int>((f - 7) * 10.5);
        DrawGraphStretched(0, 90 - t, 640, 90 + t, banner, 1);
    } else {
        DrawGraphAt(0, 48, banner, 1);
    }

    SetBlendMode(kBlendAlpha, 35 * (f - 25));
    for (int i = 0; i < 4; ++i) {
        const int item = rewardItem[i];
        if (item == 255) continue;
        DrawGraphAt(20, 150 + 22 * i, system->lllChoicesImage, 1);
        const char* name = "";
        if (item >= 0 && item < 150 && party->catalogue != nullptr &&
            party->catalogue->itemName[item] != nullptr) {
            name = party->catalogue->itemName[item];
        }
        DrawFormattedText(30, 152 + 22 * i, kWhite, "%s", name);
    }
    DrawFormattedText(16, 134, kWhite, "%s", "Spoils");

    const int bar = battleEndImage[1];
    for (const RewardLine& line : kRewardLines) {
        const int s = line.start;
        const int y = line.lineY;
        // For a start of 16, the bar is 80 pixels wide at frame 17 and 560 at frame 23, thickens
        // at 24 and 25, and gives way to the whole picture from 26.
        if (f >= s + 1 && f <= s + 7) {
            DrawGraphStretched(0, y, 80 * (f - s), y + 2, bar, 1);
        } else if (f == s + 8 || f == s + 9) {
            const int o = 4 * (f - s - 7);
            DrawGraphStretched(0, y - o, 640, y + 1 + o, bar, 1);
        } else if (f >= s + 10) {
            DrawGraphAt(0, y - 11, bar, 1);
        }
    }

    if (f >= 32) {
        for (int i = 0; i < 4; ++i) {
            if (party->formation[i] >= 100) continue;
            // Badge 0 comes in from x = -82 at frame 32, reaches 158 at frame 40 and rests at 183
            // from frame 41.
            const int x = f < kBadgeStop[i] ? 30 * (f - 31) - 112 : kBadgeRestX[i];
            DrawGraphAt(x, 334, battleEndImage[2], 1);
        }
    }

    // These are read afresh on each draw, so the amounts won show 0 once Victory has paid them
    // out.
    const int values[3] = {rewardSkillPoints, party->skillPoints, rewardExp};
    const char* const captions[3] = {"Skill points won: %d", "Party skill points: %d", "EXP won: %d"};
    for (int k = 0; k < 3; ++k) {
        SetBlendMode(kBlendAlpha, 35 * (f - kRewardLines[k].fadeFrom));
        DrawFormattedText(kRewardLines[k].textX, kRewardLines[k].textY, kWhite, captions[k], values[k]);
    }
    for (int i = 0; i < 4; ++i) {
        SetBlendMode(kBlendAlpha, 35 * (f - 40 - 5 * i));
        const int k = party->formation[i];
        if (k >= 0 && k < 40) DrawFormattedText(190 + 114 * i, 336, kWhite, "EXP %d", party->chara[k]->exp);
    }
    SetBlendMode(kBlendNone, 0);
}

void CBattle::DrawGameOver() {
    const int g = gameOverFrame;
    if (g < 120) DrawResult();
    if (g >= 180) DrawGraphAt(0, 0, gameOverImage, 0);
    if (gameOverState == 1) town->DrawLoad();
    // The black cover grows from alpha 15 to 255 at frame 120, just when the result screen stops
    // being drawn. From frame 180 it falls from 240 to 0 at frame 300, uncovering the picture.
    SetBlendMode(kBlendAlpha, g < 180 ? 2 * g + 15 : 600 - 2 * g);
    DrawGraphAt(0, 0, system->blackScreenImage, 0);
    SetBlendMode(kBlendNone, 0);
}
