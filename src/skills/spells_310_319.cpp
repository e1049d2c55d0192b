// Skills 310 to 319.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Builds no skill: every id takes the default branch and yields null, and the battle goes unused.
CSpell* MakeSpells310To319(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
