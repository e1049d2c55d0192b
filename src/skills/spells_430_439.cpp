// Skills 430 to 439.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Returns null whatever the id, so callers get no object to own.
CSpell* MakeSpells430To439(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
