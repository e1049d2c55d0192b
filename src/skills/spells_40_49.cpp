// Skills 40 to 49.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells40To49(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
