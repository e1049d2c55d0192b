// Skills 10 to 19.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells10To19(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
