// Skills 90 to 99.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells90To99(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
