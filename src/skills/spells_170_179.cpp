// Skills 170 to 179.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells170To179(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
