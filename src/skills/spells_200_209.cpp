// Skills 200 to 209.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Returns null for every id, 200 to 209 included, and leaves the battle untouched.
CSpell* MakeSpells200To209(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
