// Skills 190 to 199.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells190To199(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
