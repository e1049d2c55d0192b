// Skills 140 to 149.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells140To149(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
