// Skills 220 to 229.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Creates no spell: whatever the id, the caller gets null.
CSpell* MakeSpells220To229(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
