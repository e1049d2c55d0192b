// Skills 420 to 429.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Builds no spell here: every id falls to the null default.
CSpell* MakeSpells420To429(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
