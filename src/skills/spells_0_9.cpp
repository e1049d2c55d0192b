// Skills 0 to 9.
#include "battle/spell.h"
#include "skills/spell_0.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells0To9(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        case 0:
            return new CSpell0(battle);
        default:
            return nullptr;
    }
}
