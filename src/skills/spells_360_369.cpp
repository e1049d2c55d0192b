// Skills 360 to 369.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Answers any id with null, so callers must expect no spell.
CSpell* MakeSpells360To369(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
