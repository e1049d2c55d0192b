// Skills 400 to 409.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Answers null for every id; no spell is built here.
CSpell* MakeSpells400To409(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
