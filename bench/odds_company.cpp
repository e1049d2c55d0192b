/*
 * Grows the company by paying it EXP and skill points and spending them at once. GrowFor takes the
 * floors above in order, gets each one's mean reward from its formation sets and enemies, then
 * runs SpendExp and SpendSkillPoints. The steering also calls those two by themselves when the
 * company is in town. All results are written into the CParty passed in.
 */
#include "odds_company.h"

#include <memory>

#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "battle/formations.h"
#include "odds_floors.h"
#include "party/chara.h"
#include "party/party.h"

namespace {

// The mean EXP and skill points one fight of the floor pays: each area's mean over its rolls, the
// areas taking their turns alike.
struct Reward {
    double exp = 0;
    double skillPoints = 0;
};

Reward AreaReward(CBattle& battle, const FormationSet& set) {
    Reward total;
    // Rolls run from 0 to maxRoll inclusive, hence the division by maxRoll + 1. A row that several
    // rolls lead to counts once for each of them.
    for (int roll = 0; roll <= set.maxRoll; ++roll) {
        for (const FormationEntry& e : FormationForRoll(set, roll)->slot) {
            if (e.enemyId < 0) continue;
            const std::unique_ptr<CEnemy> enemy = MakeEnemy(e.enemyId, &battle);
            total.exp += enemy->exp;
            total.skillPoints += enemy->skillPoints;
        }
    }
    total.exp /= set.maxRoll + 1;
    total.skillPoints /= set.maxRoll + 1;
    return total;
}

Reward FloorReward(CBattle& battle, int floor) {
    Reward total;
    const auto areas = AreasOf(floor);
    for (const Area& a : areas) {
        const Reward r = AreaReward(battle, SetOf(a));
        total.exp += r.exp / static_cast<double>(areas.size());
        total.skillPoints += r.skillPoints / static_cast<double>(areas.size());
    }
    return total;
}

// The member's attack line: ATK or MAG, whichever grows more.
int AttackLine(const CChara& c) {
    return c.statGrowth[2] > c.statGrowth[0] ? 5 : 3;
}

}  // namespace

// The search starts afresh after each raise, because the pool has changed and the costs may have.
// On equal cost the earlier member, then the earlier line, wins.
void SpendSkillPoints(CParty& party) {
    for (;;) {
        int bestMember = -1, bestLine = -1, bestCost = 0;
        for (int k = 0; k < kCompanySize; ++k) {
            const CChara& c = *party.chara[k];
            for (int line : {0, 4, 6, AttackLine(c)}) {
                // A line still at level 0 is passed over, so points only raise lines the member
                // already has.
                if (c.skillLevel[line] == 0) continue;
                const int cost = party.SkillCost(k, line);
                if (cost > party.skillPoints || (bestMember >= 0 && cost >= bestCost)) continue;
                bestMember = k;
                bestLine = line;
                bestCost = cost;
            }
        }
        if (bestMember < 0) return;
        party.RaiseSkill(bestMember, bestLine);
    }
}

void SpendExp(CParty& party) {
    for (int k = 0; k < kCompanySize; ++k)
        while (party.chara[k]->exp >= party.ExpToNext(k)) party.LevelUp(k);
}

void GrowFor(CParty& party, CBattle& battle, int floor, int fights) {
    for (int above = 1; above < floor; ++above) {
        const Reward r = FloorReward(battle, above);
        // Each member gets the full EXP, not a share. The cut to a whole number comes after
        // multiplying: a mean of 12.37 over 10 fights pays 123, not 120.
        for (int k = 0; k < kCompanySize; ++k) party.chara[k]->exp += static_cast<int>(r.exp * fights);
        party.skillPoints += static_cast<int>(r.skillPoints * fights);
        SpendExp(party);
        SpendSkillPoints(party);
    }
}
