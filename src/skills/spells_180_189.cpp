// Skills 180 to 189.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells180To189(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
