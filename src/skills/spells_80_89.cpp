// Skills 80 to 89.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells80To89(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
