/*
 * Paints the battle screen for the current phase. Drawing goes from back to front: two backdrop
 * images first, then the view that belongs to the phase, so a phase without a view of its own
 * shows only the backdrop. The field view puts the enemies and their gauges down before the party
 * strip, and both sides share one gauge routine that reads a fill value out of 10000.
 */
#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "party/party.h"
#include "platform/platform.h"

void CBattle::Draw() {
    DrawGraphAt(20, 52, panoramaImage, 1);
    DrawGraphAt(0, 0, backgroundImage, 1);
    switch (phase) {
        case BattlePhase::fillGauges:
        case BattlePhase::pickActor:
        case BattlePhase::enemyTurn:
            DrawField();
            break;
        case BattlePhase::partyCommand:
            DrawCommand();
            break;
        case BattlePhase::resolveSpell:
            DrawAction();
            break;
        case BattlePhase::victory:
            DrawResult();
            break;
        case BattlePhase::defeat:
            DrawGameOver();
            break;
        default:
            break;
    }
}

void CBattle::DrawEnemyLayer() {
    for (int i = 0; i < 4; ++i) {
        const CEnemy* e = enemy[i];
        if (e == nullptr) continue;
        DrawGraphAt(enemyPos[i].x - e->graphWidth / 2, enemyPos[i].y - e->graphHeight / 2, e->graph, 1);
    }
    // Bars after every image, so no image covers another enemy's bar.
    for (int i = 0; i < 4; ++i) {
        const CEnemy* e = enemy[i];
        if (e == nullptr) continue;
        DrawGauge(BattleSide::enemy, i, enemyPos[i].x, enemyPos[i].y + e->graphHeight / 2);
    }
}

void CBattle::DrawPartyStrip() {
    party->DrawCardFrame(0, 350);
    for (int i = 0; i < 4; ++i) party->DrawCard(i, 184 + 114 * i, 356);
    for (int i = 0; i < 4; ++i) {
        // The gauge is looked up by formation position, not by the member number stored there; 255
        // marks an empty position, which gets no gauge.
        if (party->formation[i] != 255) DrawGauge(BattleSide::party, i, 187 + 114 * i, 436);
    }
}

void CBattle::DrawField() {
    DrawEnemyLayer();
    DrawPartyStrip();
}

void CBattle::DrawGauge(int side, int slot, int x, int y) {
    DrawRectangle(x, y, x + 59, y + 7, 0, 1);
    int g;
    if (side == BattleSide::party && slot >= 0 && slot < 12) {
        g = partyGauge[slot];
    } else if (side == BattleSide::enemy && slot >= 0 && slot < 4) {
        g = enemyGauge[slot];
    } else {
        return;
    }
    if (g < 10000) {
        // Scales the fill to a bar of 58 pixels: 5000 gives 29. Below 345 the width is under 2, so
        // the next test draws no bar at all, which also covers a negative value.
        const int w = static_cast<int>(58LL * g / 10000);
        if (x + w > x + 1) DrawRectangle(x + 1, y + 1, x + w, y + 6, 0xFFFFFF, 1);
    } else {
        DrawRectangle(x + 1, y + 1, x + 58, y + 6, MakeColorCode(127, 127, 255), 1);
    }
}
