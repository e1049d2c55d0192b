// Skills 320 to 329.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Yields null for every id, since the switch holds only a default.
CSpell* MakeSpells320To329(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
