// Skills 290 to 299.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Returns null for every id; the battle pointer goes unused.
CSpell* MakeSpells290To299(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
