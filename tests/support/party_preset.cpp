/*
 * Sets party members up directly, either by levelling the front row through the party's own rules
 * or by writing extreme values into one member.
 */
#include "support/party_preset.h"

#include <algorithm>
#include <cstdint>

#include "party/chara.h"
#include "party/party.h"

void RaiseFrontRow(CParty& party, int level) {
    for (int slot = 0; slot < 4; ++slot) {
        const int k = party.formation[slot];
        if (k < 0 || k >= kRosterSize || party.chara[k] == nullptr) continue;
        // A member already at or above the level is only refilled. Clamping at 0 keeps a negative
        // cost from taking EXP away.
        while (party.chara[k]->level < level) {
            party.chara[k]->exp += std::max(0, party.ExpToNext(k));
            party.LevelUp(k);
        }
        party.chara[k]->hp = party.chara[k]->maxHp;
        party.chara[k]->sp = party.chara[k]->maxSp;
    }
}

void SetLargestValues(CChara& c) {
    c.level = 65535;
    c.exp = 2147483646;
    c.maxHp = c.hp = 2147483647;
    c.maxSp = c.sp = 2147483647;
    c.atk = c.def = c.mag = c.mnd = c.spd = c.eva = 2147483647;
    c.maxTp = c.tp = 999;
    for (int32_t& e : c.elementResist) e = 9999;
    for (int32_t& a : c.ailmentResist) a = 255;
    c.recovery = 255;
    for (int32_t& l : c.skillLevel) l = 9999;
}
