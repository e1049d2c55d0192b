// Skills 440 to 449.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Yields a null spell pointer for every id, leaving battle unused.
CSpell* MakeSpells440To449(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
