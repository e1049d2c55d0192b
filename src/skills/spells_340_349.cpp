// Skills 340 to 349.
#include "battle/spell.h"
#include "skills/spell_groups.h"

// Creates no spell object: whatever the id, the switch falls to its default and returns nullptr.
CSpell* MakeSpells340To349(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
