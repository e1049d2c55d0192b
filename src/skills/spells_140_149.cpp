// Skills 140 to 149. 143 drains a member's SP on its last frame; the others are not written yet and
// the factory stands in for them.
#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "party/chara.h"
#include "platform/platform.h"
#include "skills/enemy_spells.h"
#include "skills/spell_groups.h"

DECLARE_ENEMY_SPELL(143, 90);  // a spirit drain on one member

namespace {

constexpr SpellParams kRow143 = {.targetSide = SpellSide::opponents,
                                 .scope = SpellScope::single,
                                 .magRate = 100,
                                 .mndRate = 50,
                                 .attackScale = 100,
                                 .damageScale = 100,
                                 .hitValue = 9999999,
                                 .hasAfterEffects = 1,
                                 .paralysis = 30,
                                 .element = kElementSpirit,
                                 .gaugeAfter = 5000};
constexpr int kSpDrain143 = 60;
constexpr SoundCue kCues143[] = {{30, 0}, {60, 1}, {60, 2}};

}  // namespace

// ---- 143: a spirit drain on one member ----

CSpell143::CSpell143(CBattle* battle) {
    SetUpEnemySpell(*this, battle, 143, kRow143);
    LoadSpellGraphs(*this, {"img/Spell_Spell143_Graph0.png", "img/Spell_Spell69_Graph1.png"});
    LoadSpellSounds(*this, {"wav/tm2_death000.wav", "wav/tm2_power001.wav", "wav/Kestrune-マジカル12.wav"});
}

int CSpell143::Update(int f) {
    const int x = TargetCardX(*this);
    const int y = kCardCenterY;
    DrawVeil(*this, f, kLastFrame - 10);
    if (FromFrame(f, 30)) {
        BlendAdd(375 - 4 * f);
        SpinDraw(*this, x, y, 0.2 + 0.05 * (f - 30), 0.1 * f, 0);
        SpinDraw(*this, x, y, 0.5 + 0.06 * (f - 30), -0.1 * f, 0);
    }
    if (InWindow(f, 30, 59)) {
        BlendAdd(8 * (f - 30));
        SpinDraw(*this, x, y, 5.0, 0.0, 1);
    } else if (FromFrame(f, 60)) {
        BlendAdd(255 - 10 * (f - 60));
        SpinDraw(*this, x, y - 14 * (f - 60), 5.0, 0.0, 1);
    }
    PlayCues(*this, f, kCues143);
    BlendNone();
    // The drain happens on the last frame whether or not the animation is shown.
    if (f == kLastFrame) DrainFrontMemberSp(*this, SpellTargetSlot(*this), kSpDrain143);
    return LastFrame(f, kLastFrame);
}

CSpell* MakeSpells140To149(int id, CBattle* battle) {
    switch (id) {
        case 143: return new CSpell143(battle);
        default: return nullptr;
    }
}
