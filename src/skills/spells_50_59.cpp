// Skills 50 to 59.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells50To59(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
