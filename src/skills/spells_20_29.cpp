// Skills 20 to 29.
#include "skills/spells_20_29.h"

#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "skills/spell_groups.h"

// ---- 20: a frozen scene; the caster's SPD rises ----

namespace {

constexpr SpellParams kRow20 = {.targetSide = SpellSide::ownSide,
                                .scope = SpellScope::self,
                                .spCost = 100,
                                .hitValue = 9999,
                                .hasAfterEffects = 1,
                                .statMod = {0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0},
                                .gaugeAfter = 8000};

struct Figure20 {
    int x, y, from;
};
constexpr Figure20 kFigures20[5] = {
    {100, 80, 30}, {136, 220, 40}, {260, 160, 50}, {420, 200, 60}, {540, 160, 70}};
constexpr SoundCue kCues20[] = {{30, 0}, {30, 1}, {40, 1}, {50, 1}, {60, 1}, {70, 1}, {110, 2}, {110, 3}};

// A figure trembling about its base point: the y pair of draws first, then the x pair.
void DrawTrembling20(const CSpell& s, const Figure20& fig) {
    const int yOut = PickRandom(5);
    const int yIn = PickRandom(10);
    const int xOut = PickRandom(5);
    const int xIn = PickRandom(10);
    SpinDraw(s, fig.x + xOut - xIn, fig.y + yOut - yIn, 1.0, 0.0, 1);
}

}  // namespace

CSpell20::CSpell20(CBattle* battle) {
    SetUpSpell(*this, battle, 20, kRow20);
    LoadSpellGraphs(*this, {"img/Spell_Spell20_Graph0.png", "img/Spell_Spell20_Graph1.png",
                            "img/Spell_Spell20_Graph2.png", "img/Spell_Spell20_Graph3.png"});
    LoadSpellSounds(*this, {"wav/Kestrune-属性-闇02.wav", "wav/crash20_c.wav", "wav/mizu10_b.wav",
                            "wav/tm2_mind001.wav"});
}

int CSpell20::Update(int f) {
    DrawVeil(*this, f, 160);
    if (FromFrame(f, 30)) {
        BlendAlpha(5 * (f - 29));
        SpinDraw(*this, 320, 240, 1.0, 0.0, 0);
        BlendNone();
    }
    if (InWindow(f, 30, 109)) {
        for (const Figure20& fig : kFigures20) {
            if (f >= fig.from) DrawTrembling20(*this, fig);
        }
    }
    if (FromFrame(f, 110)) {
        SpinDraw(*this, 320, 240, 1.0, 0.0, 2);
        if (f < 120) {
            StretchDraw(*this, 320 - 25 * (f - 110), 140, 320 + 25 * (f - 110), 378, 3);
        } else {
            SpinDraw(*this, 320, 259, 1.0, 0.0, 3);
        }
        WhiteFlash(*this, 255 - 30 * (f - 110));
        BlendNone();
    }
    PlayCues(*this, f, kCues20);
    return LastFrame(f, kLastFrame);
}

// ---- The group ----

CSpell* MakeSpells20To29(int id, CBattle* battle) {
    switch (id) {
        case 20:
            return new CSpell20(battle);
        default:
            return nullptr;
    }
}
