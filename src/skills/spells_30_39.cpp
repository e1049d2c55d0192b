// Skills 30 to 39.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells30To39(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
