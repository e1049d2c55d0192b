/*
 * Brings a battle to its end. Victory waits for the result screen to play out, pays the rewards on
 * one press of decide and asks for a fade on the next, while GameOver runs a timed sequence that
 * ends in the town's load screen. OnFadeEnd then leaves the battle: it resets the battle state
 * and, according to phase and command, hands control to the dungeon, the event list or the town.
 */
#include <algorithm>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "dungeon/dungeon.h"
#include "events/frame/event.h"
#include "events/frame/event_list.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "town/town.h"

int TpCostForHp(int hp, int maxHp) {
    // A member without a maximum counts as unhurt rather than dividing by zero.
    if (maxHp <= 0) return 1;
    // The percentage is cut to a whole number, so 299 of 300 HP counts as 99 and costs 2, and 150
    // of 300 counts as 50 and costs 4.
    const int p = static_cast<int>(static_cast<double>(hp) / maxHp * 100.0);
    if (p == 100) return 1;
    if (p > 75) return 2;
    if (p > 50) return 3;
    if (p > 25) return 4;
    return 5;
}

namespace {

// An empty slot holds 255 and fails the range test, so party->chara may be indexed with the slot's
// value only after a true result.
bool HoldsMember(const CParty* party, int slot) {
    const int k = party->formation[slot];
    return k >= 0 && k < 40;
}

}  // namespace

void CBattle::Victory() {
    if (resultFrame < 80) {
        ++resultFrame;
        return;
    }
    if (keyInput->IsPressed(kButtonDecide) == 0) return;
    // resultFrame doubles as the record of payment: 80 means the rewards are still due, 81 that
    // they are handed out, so another press cannot pay them again.
    if (resultFrame == 80) {
        PlaySoundHandle(system->decisionSound, kPlayBackground, 1);
        for (int32_t item : rewardItem) {
            if (item == 255 || item < 0 || item >= 150) continue;
            party->itemObtained[item] = 1;
            if (party->itemStock[item] < 255) party->itemStock[item] += 1;
        }
        party->AddSkillPoints(rewardSkillPoints);
        rewardSkillPoints = 0;
        // This has to be worked out while rewardExp still holds its value. Members outside the
        // formation get four fifths, so 1003 gives them 802.
        const int64_t away = static_cast<int64_t>(rewardExp * static_cast<double>(0.8f));
        for (int k = 0; k < 40; ++k) {
            CChara* c = party->chara[k];
            if (c == nullptr) continue;
            bool inFormation = false;
            for (int i = 0; i < 12; ++i) inFormation = inFormation || party->formation[i] == k;
            const int64_t gain = inFormation ? rewardExp : away;
            c->exp = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(c->exp) + gain, 2147483646));
        }
        rewardExp = 0;
        resultFrame = 81;
    } else if (resultFrame == 81) {
        system->fadeMode = kFadeOut;
    }
}

void CBattle::GameOver() {
    if (gameOverFrame < 300) ++gameOverFrame;
    // The equality tests on this counter each fire once, because it passes every value once and
    // stops at 300. The new track is loaded here and started one frame later.
    if (gameOverFrame == 120) {
        StopSoundHandle(bgm);
        StopSoundHandle(eventBgm);
        ReleaseSoundHandle(bgm, 0);
        bgm = LoadSoundFile(kBattleGameOverTrack, 3, -1);
    }
    if (gameOverFrame == 121) PlaySoundHandle(bgm, kPlayLoop, 1);
    if (gameOverFrame == 299) {
        town->housePhase = 4;
        town->loadTick = 0;
    }
    if (gameOverFrame >= 300) {
        if (gameOverState == 0) {
            if (keyInput->IsPressed(kButtonDecide) != 0 || keyInput->IsPressed(kButtonCancel) != 0) {
                gameOverState = 1;
            }
        } else {
            town->UpdateLoad();
            // A housePhase of 0 after the update is put back to 4, so the load screen stays open.
            if (town->housePhase == 0) town->housePhase = 4;
        }
    }
}

void CBattle::ApplyTpCost() {
    for (int i = 0; i < 4; ++i) {
        if (!HoldsMember(party, i)) continue;
        CChara* c = party->chara[party->formation[i]];
        // The cost depends on the wounds, so it must be taken before the next line refills HP.
        c->tp -= TpCostForHp(c->hp, c->maxHp);
        c->hp = c->maxHp;
        if (c->tp < 0) c->tp = 0;
    }
}

void CBattle::OnFadeEnd() {
    if (command == BattleCommand::escape && phase == BattlePhase::partyCommand) {
        StopSoundHandle(bgm);
        StopSoundHandle(eventBgm);
        PlaySoundHandle(dungeon->floorBgm, kPlayLoop, 1);
        active = 0;
        phase = BattlePhase::fillGauges;
        ResetBattleState();
        // Escaping charges three times. The first call refills HP, so the other two cost 1 each: a
        // member at 40 % HP is charged 4 + 1 + 1 = 6.
        ApplyTpCost();
        ApplyTpCost();
        ApplyTpCost();
        for (int i = 0; i < 12; ++i) {
            if (HoldsMember(party, i))
                party->chara[party->formation[i]]->hp = party->chara[party->formation[i]]->maxHp;
        }
        dungeon->SetActive(1);
        dungeon->SetState(DungeonState::partyLeave);
        return;
    }
    if (phase == BattlePhase::victory) {
        StopSoundHandle(victoryBgm);
        PlaySoundHandle(dungeon->floorBgm, kPlayLoop, 1);
        active = 0;
        phase = BattlePhase::fillGauges;
        ResetBattleState();
        ApplyTpCost();
        for (int i = 0; i < 12; ++i) {
            if (HoldsMember(party, i))
                party->chara[party->formation[i]]->hp = party->chara[party->formation[i]]->maxHp;
        }
        AddClamped(party->battleCount, 1);
        for (int i = 0; i < 4; ++i) {
            if (HoldsMember(party, i)) AddClamped(party->chara[party->formation[i]]->battles, 1);
        }
        // With a battleId of 0 the dungeon takes over again; any other value lets the event list
        // run on.
        if (battleId == 0) {
            dungeon->SetActive(1);
            dungeon->SetState(DungeonState::partyLeave);
        } else {
            eventList->running = 1;
        }
        return;
    }
    if (phase == BattlePhase::defeat) {
        StopSoundHandle(bgm);
        active = 0;
        phase = BattlePhase::fillGauges;
        ResetBattleState();
        gameOverState = 0;
        // GameOver starts its sequence from this counter, so it must be back at 0 before the next
        // defeat.
        gameOverFrame = 0;
        ReleaseResources();
        dungeon->SetActive(0);
        dungeon->SetState(DungeonState::idle);
        dungeon->ReleaseFloor();
        dungeon->floor = 0;
        if (battleId > 0) eventList->EndCurrentEvent();
        town->place = TownPlace::hub;
        town->houseCursor = 0;
        town->housePhase = 0;
        town->loadTick = 0;
        town->LoadResources();
        town->SetActive(1);
    }
}
