// Skills 390 to 399.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Returns nullptr for every id, so callers must handle getting no spell.
CSpell* MakeSpells390To399(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
