// Skills 100 to 109.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells100To109(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
