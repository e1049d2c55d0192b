// Skills 410 to 419.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Builds no spell: every id yields null, and battle is never read.
CSpell* MakeSpells410To419(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
