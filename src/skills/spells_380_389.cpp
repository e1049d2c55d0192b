// Skills 380 to 389.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Yields null for every id, since the switch has only its default.
CSpell* MakeSpells380To389(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
