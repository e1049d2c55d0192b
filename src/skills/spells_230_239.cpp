// Skills 230 to 239.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Returns null for every id, because the switch holds only a default.
CSpell* MakeSpells230To239(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
