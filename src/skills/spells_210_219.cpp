// Skills 210 to 219.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Yields a null spell for every id and leaves the battle untouched.
CSpell* MakeSpells210To219(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
