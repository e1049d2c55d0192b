// Skills 330 to 339.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Answers every id, 330 to 339 included, with nullptr and never reads the battle.
CSpell* MakeSpells330To339(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
