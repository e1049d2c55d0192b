// Skills 240 to 249.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Builds no spell: any id, 240 to 249 included, gets null.
CSpell* MakeSpells240To249(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
