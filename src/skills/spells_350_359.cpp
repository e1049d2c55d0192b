// Skills 350 to 359.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Returns null for every id, creating no spell and ignoring battle.
CSpell* MakeSpells350To359(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
