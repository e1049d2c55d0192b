/*
 * Runs the turn order of a battle. FillGauges adds gains based on speed and lets ailments take
 * their toll, then hands over to PickActor, which either sends the battle back for another round
 * of filling or gives the turn to the fullest gauge of at least 10000. The phase field carries
 * this loop until a party member's command or an enemy's turn begins. The free functions hold the
 * arithmetic for gains, fading modifiers and clamping.
 */
#include <algorithm>

#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"

// Callers must do their sum in 64 bits before passing it in; a 32-bit sum would overflow before
// the clamp could act.
int ClampToInt(int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int>(value);
}

namespace {

// Speed with its modifier: trunc(n + n * buff / 100), kept within 32 bits.
int64_t ModifiedSpeed(int spd, int spdBuff) {
    int64_t n = spd;
    if (spdBuff != 0) {
        n = static_cast<int64_t>(static_cast<double>(spd) + static_cast<double>(spd) * spdBuff / 100.0);
    }
    return n;
}

}  // namespace

int PartyGaugeGain(int spd, int spdBuff) {
    int64_t n = ModifiedSpeed(spd, spdBuff);
    // Diminishing bands: the first 200 speed count in full, the next 200 at one
    // half, the next 300 at one third and so on.
    if (n < 100) return ClampToInt(n);
    // For speed 450 without a modifier, the first 100 are set aside, the next 100 count in full,
    // 200 count at half and the last 50 add 16, which makes 316.
    n -= 100;
    int64_t gain = 100;
    for (int64_t j = 1;; ++j) {
        if (n >= 100 * j) {
            n -= 100 * j;
            gain += 100;
        } else {
            gain += n / j;
            break;
        }
    }
    return ClampToInt(gain);
}

// Enemies have no diminishing bands, so speed 450 gains the full 450.
int EnemyGaugeGain(int spd, int spdBuff) {
    return ClampToInt(ModifiedSpeed(spd, spdBuff));
}

// Values beyond 5 lose a fifth, cut towards zero, and smaller ones a single point: 10 goes to 8,
// 6, 4, 3 and so on down to 0.
int DecayModifier(int value) {
    if (value >= 1 && value <= 5) return value - 1;
    if (value >= -5 && value <= -1) return value + 1;
    if (value == 0) return 0;
    return static_cast<int>(value * 0.8);
}

namespace {

int AddGauge(int gauge, int gain) {
    return ClampToInt(static_cast<int64_t>(gauge) + gain);
}

}  // namespace

// The gauges are filled before the ailments count down, so a paralysis of 1 still costs this
// round's gain and only then expires.
void CBattle::FillGauges() {
    for (int i = 0; i < 12; ++i) {
        const int k = party->formation[i];
        if (k == 255 || k < 0 || k >= 40 || partyAilment[i][kAilmentParalysis] != 0) continue;
        partyGauge[i] =
            AddGauge(partyGauge[i], PartyGaugeGain(party->chara[k]->spd, partyBuff[i][BuffIndex::spd]));
    }
    for (int i = 0; i < 4; ++i) {
        if (enemy[i] == nullptr || enemyAilment[i][kAilmentParalysis] != 0) continue;
        enemyGauge[i] = AddGauge(enemyGauge[i], EnemyGaugeGain(enemy[i]->spd, enemyBuff[i][BuffIndex::spd]));
    }
    for (int i = 0; i < 12; ++i) {
        const int k = party->formation[i];
        if (k == 255 || k < 0 || k >= 40) continue;
        CChara* c = party->chara[k];
        int32_t* row = partyAilment[i];
        if (row[kAilmentPoison] > 0) {
            // Poison 120 takes 3 HP. The floor of 1 on the next line means poison alone never
            // brings a member down.
            c->hp -= row[kAilmentPoison] / 50 + 1;
            if (c->hp <= 0) c->hp = 1;
            row[kAilmentPoison] -= 1;
        }
        if (row[kAilmentParalysis] > 0) row[kAilmentParalysis] -= 1;
        // Silence counts down only in slots 0 to 3, the ones PickActor lets choose a command.
        if (i < 4 && row[kAilmentSilence] > 0) row[kAilmentSilence] -= 1;
    }
    for (int i = 0; i < 4; ++i) {
        if (enemy[i] == nullptr) continue;
        int32_t* row = enemyAilment[i];
        int32_t p = row[kAilmentPoison];
        if (p > 0) {
            enemy[i]->hp -= p / 50 + 1;
            if (enemy[i]->hp <= 0) enemy[i]->hp = 1;
            // Enemy poison fades faster than the party's: 2010 becomes 1994, 500 becomes 490, and
            // 5 ends at 0.
            if (p >= 1000) {
                p = static_cast<int32_t>(p * 0.9925);
            } else {
                p -= 10;
            }
            if (p < 0) p = 0;
            row[kAilmentPoison] = p;
        }
        if (row[kAilmentParalysis] > 0) row[kAilmentParalysis] -= 1;
    }
    phase = BattlePhase::pickActor;
}

void CBattle::PickActor() {
    int best = 0;
    for (int i = 0; i < 12; ++i) {
        if (party->formation[i] != 255) best = std::max(best, static_cast<int>(partyGauge[i]));
    }
    for (int i = 0; i < 4; ++i) {
        if (enemy[i] != nullptr) best = std::max(best, static_cast<int>(enemyGauge[i]));
    }
    if (best < 10000) {
        phase = BattlePhase::fillGauges;
        return;
    }
    bool found = false;
    for (int i = 0; i < 4 && !found; ++i) {
        if (enemy[i] != nullptr && enemyGauge[i] == best) {
            actorSide = BattleSide::enemy;
            actorSlot = i;
            found = true;
        }
    }
    // On a tie the party goes first.
    for (int i = 0; i < 12; ++i) {
        // This loop runs even when an enemy was found and then overwrites that choice; among equal
        // members the lowest slot wins.
        if (party->formation[i] != 255 && partyGauge[i] == best) {
            actorSide = BattleSide::party;
            actorSlot = i;
            break;
        }
    }
    if (actorSide == BattleSide::party) {
        const int k = party->formation[actorSlot];
        // Slots 4 to 11 get no command; they recover and restart with half of the 10000 needed.
        // The phase stays at pickActor, so the next call looks for another actor.
        if (actorSlot >= 4) {
            if (k >= 0 && k < 40) {
                CChara* c = party->chara[k];
                const int rec = c->recovery;
                const double hp = static_cast<double>(c->maxHp) / 100.0 * rec / 2.0 + c->hp;
                c->hp = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(hp), c->maxHp));
                int64_t t = static_cast<int64_t>(static_cast<double>(c->maxSp) / 100.0 * rec);
                // With 300 maximum SP and recovery 10, the share is 30 but this cap allows 20.
                t = std::min<int64_t>(t, 2 * static_cast<int64_t>(rec));
                c->sp = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(c->sp) + t, c->maxSp));
            }
            partyGauge[actorSlot] = 5000;
            return;
        }
        for (int32_t& b : partyBuff[actorSlot]) b = DecayModifier(b);
        phase = BattlePhase::partyCommand;
        commandFrame = 0;
        commandState = CommandState::menu;
        command = BattleCommand::attack;
        focusFrame = 0;
        PlaySoundHandle(system->decisionSound, kPlayBackground, 1);
        return;
    }
    for (int32_t& b : enemyBuff[actorSlot]) b = DecayModifier(b);
    phase = BattlePhase::enemyTurn;
}
