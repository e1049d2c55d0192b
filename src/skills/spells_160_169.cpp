// Skills 160 to 169.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells160To169(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
