// Skills 150 to 159.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells150To159(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
