// Skills 370 to 379.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Every id takes the default branch, so the result is always null.
CSpell* MakeSpells370To379(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
