/*
 * Puts the battle by hand at action frame 0 of its current spell and draws that frame, then
 * alternates Update and Draw until the phase changes or the frame limit is reached.
 */
#include "support/spell_action.h"

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/factories.h"

void PlayCurrentSpell(CBattle& battle, int id) {
    ASSERT_NE(battle.currentSpell, nullptr);
    ASSERT_FALSE(IsStandInSpell(battle.currentSpell)) << id;
    battle.phase = BattlePhase::resolveSpell;
    battle.resolveStep = ResolveStep::animation;
    battle.actionFrame = 0;
    battle.Draw();
    for (int frames = 0; battle.phase == BattlePhase::resolveSpell && frames < 1000; ++frames) {
        battle.Update();
        battle.Draw();
    }
    ASSERT_EQ(battle.phase, BattlePhase::pickActor) << id;
}
