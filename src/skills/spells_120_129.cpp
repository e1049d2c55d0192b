// Skills 120 to 129.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells120To129(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
