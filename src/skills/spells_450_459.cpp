// Skills 450 to 459.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Whatever the id, the result is null and battle goes unread.
CSpell* MakeSpells450To459(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
