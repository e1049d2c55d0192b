// Skills 70 to 79.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells70To79(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
