// Skills 460 to 461.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// No id is matched, so the caller receives null each time.
CSpell* MakeSpells460To461(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
