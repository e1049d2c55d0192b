// Skills 130 to 139.
#include "battle/spell.h"
#include "skills/spell_groups.h"

CSpell* MakeSpells130To139(int id, CBattle* battle) {
    (void)battle;
    switch (id) {
        default:
            return nullptr;
    }
}
