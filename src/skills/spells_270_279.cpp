// Skills 270 to 279.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Returns nullptr for every id; this range makes no spells.
CSpell* MakeSpells270To279(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
