// Skills 170 to 179.
#include "battle/spell.h"
#include "skills/enemy_spells_179_199.h"
#include "skills/spell_groups.h"

// Hands id 179 to the maker for ids 179 to 199 and returns null otherwise.
CSpell* MakeSpells170To179(int id, CBattle* battle) {
    switch (id) {
        case 179:
            return MakeEnemySpells179To199(id, battle);
        default:
            return nullptr;
    }
}
