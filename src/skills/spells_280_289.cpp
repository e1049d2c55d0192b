// Skills 280 to 289.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Every id gets nullptr, as no case is defined here.
CSpell* MakeSpells280To289(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
