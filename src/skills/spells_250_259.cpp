// Skills 250 to 259.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Yields a null spell for every id and leaves the battle untouched.
CSpell* MakeSpells250To259(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
