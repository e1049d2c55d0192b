#include "support/party_preset.h"

#include <algorithm>

#include "party/chara.h"
#include "party/party.h"

void RaiseFrontRow(CParty& party, int level) {
    for (int slot = 0; slot < 4; ++slot) {
        const int k = party.formation[slot];
        if (k < 0 || k >= kRosterSize || party.chara[k] == nullptr) continue;
        while (party.chara[k]->level < level) {
            party.chara[k]->exp += std::max(0, party.ExpToNext(k));
            party.LevelUp(k);
        }
        party.chara[k]->hp = party.chara[k]->maxHp;
        party.chara[k]->sp = party.chara[k]->maxSp;
    }
}
