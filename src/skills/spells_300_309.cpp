// Skills 300 to 309.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Makes no spell: whatever the id, the caller gets null.
CSpell* MakeSpells300To309(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
