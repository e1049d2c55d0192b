// Skills 180 to 189 (written in enemy_spells_179_188.cpp and enemy_spells_189_199.cpp).
#include "battle/spell.h"
#include "skills/enemy_spells_179_199.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells180To189(int id, CBattle* battle) {
    return MakeEnemySpells179To199(id, battle);
}
