// Skills 190 to 199. 191 calls two kinds of deep-dwellers into the empty enemy slots; the others are
// written in enemy_spells_189_199.cpp.
#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/enemy_spells.h"
#include "skills/enemy_spells_179_199.h"
#include "skills/spell_groups.h"

DECLARE_ENEMY_SPELL(191, 90);  // the caster calls enemies 80 and 81 into the empty slots

namespace {

constexpr SpellParams kRow191 = {.targetSide = SpellSide::ownSide,
                                 .scope = SpellScope::self,
                                 .hitValue = 99999,
                                 .hasAfterEffects = 1,
                                 .statMod = {0, 15, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0},
                                 .gaugeAfter = 0};
constexpr int kSummonFrame191 = 60;
// Where a newcomer stands in slots 1, 2 and 3; slot 0 is never filled.
constexpr int kSummonX191[4] = {0, 200, 320, 440};
constexpr int kSummonY191 = 220;
constexpr SoundCue kCues191[] = {{30, 0}, {30, 1}};

void Summon191(const CSpell& s) {
    for (int i = 1; i <= 3; ++i) {
        if (!EnemySlotEmpty(s, i)) continue;
        const int roll = PickRandom(100);
        SummonEnemy(s, i, roll <= 50 ? 81 : 80, kSummonX191[i], kSummonY191);
    }
}

}  // namespace

// ---- 191: the caster calls enemies 80 and 81 ----

CSpell191::CSpell191(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 191, kRow191);
    LoadSpellGraphs(*this, {"img/Spell_Spell11_Graph5.png", "img/Spell_Spell29_Graph1.png"});
    LoadSpellSounds(*this, {"wav/power03.wav", "wav/power09.wav"});
}

int CSpell191::Update(int f) {
    DrawVeil(*this, f, kLastFrame - 10);
    // The summons happen whether or not the animation is shown (frame 60 is reached in the skip loop).
    if (f == kSummonFrame191) Summon191(*this);
    if (InWindow(f, 30, 59)) DrawScreenFlash(*this, kBlendAdd, 10 * (f - 30), ScreenLayer::white, 1);
    if (InWindow(f, 60, 89)) DrawScreenFlash(*this, kBlendAdd, 255 - 10 * (f - 60), ScreenLayer::white, 1);
    return EndSpellFrame(*this, f, kCues191, kLastFrame);
}

CSpell* MakeSpells190To199(int id, CBattle* battle) {
    switch (id) {
        case 191:
            return new CSpell191(battle);
        default:
            return MakeEnemySpells179To199(id, battle);
    }
}
