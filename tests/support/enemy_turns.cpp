#include "support/enemy_turns.h"

#include "battle/enemy.h"
#include "battle/factories.h"
#include "battle/spell.h"

uint32_t SeedForDraws(std::span<const Draw> draws) {
    for (uint32_t seed = 1; seed < 50000000; ++seed) {
        SetRandomSeed(seed);
        bool fits = true;
        for (const Draw& d : draws) {
            const int v = PickRandom(d.max);
            if (v < d.lo || v > d.hi) {
                fits = false;
                break;
            }
        }
        if (fits) return seed;
    }
    return 0;
}

TurnResult PlayTurn(ContentRig& rig, CEnemy& enemy, std::span<const Draw> draws, int actorSlot) {
    const uint32_t seed = SeedForDraws(draws);
    ReleaseSpell(rig.battle.currentSpell);
    rig.battle.currentSpell = nullptr;
    rig.battle.actorSide = 1;
    rig.battle.actorSlot = actorSlot;
    rig.battle.targetSlot = kUntouchedTarget;
    TurnResult result;
    SetRandomSeed(seed);
    const auto calls = RecordCalls([&] { enemy.SelectAction(); }, {"PickRandom"});
    for (const RecordedCall& c : calls) {
        result.drawMax.push_back(static_cast<int>(c.args[0]));
        result.drawValue.push_back(static_cast<int>(c.result));
    }
    result.created = rig.battle.currentSpell != nullptr ? 1 : 0;
    if (rig.battle.currentSpell != nullptr) result.skill = rig.battle.currentSpell->id;
    result.target = rig.battle.targetSlot;
    ReleaseSpell(rig.battle.currentSpell);
    rig.battle.currentSpell = nullptr;
    return result;
}
