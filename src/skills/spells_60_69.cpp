// Skills 60 to 69.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells60To69(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
