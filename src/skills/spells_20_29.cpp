// Skills 20 to 29.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells20To29(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
