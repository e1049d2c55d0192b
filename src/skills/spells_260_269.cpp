// Skills 260 to 269.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Returns null for every id and leaves the battle untouched.
CSpell* MakeSpells260To269(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
