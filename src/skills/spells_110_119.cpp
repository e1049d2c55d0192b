// Skills 110 to 119.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells110To119(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
