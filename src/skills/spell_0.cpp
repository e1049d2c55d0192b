#include "skills/spell_0.h"

#include "battle/spell_frame.h"
#include "platform/platform.h"

namespace {

// One growing copy of the hit image: drawn from `first` for `frames` frames, its scale counted
// from `zeroFrame`.
void DrawGrowingHit(const CSpell& spell, int frame, int first, int frames, int zeroFrame, int x, int y) {
    if (frame < first || frame >= first + frames) return;
    SpinDraw(spell, x, y, (frame - zeroFrame) / 15.0, 0.0, 0);
}

}  // namespace

CSpell0::CSpell0(CBattle* battle) {
    SetUpSkill(*this, battle, kSkill0);
}

int CSpell0::Update(int frame) {
    SetBlendMode(kBlendAdd, 255);
    const int t = SpellTargetSlot(*this);
    if (SpellActorSide(*this) == 1) {
        // An enemy strikes the member on front card t.
        DrawGrowingHit(*this, frame, 30, 15, 29, 114 * t + 252, 396);
        DrawGrowingHit(*this, frame, 35, 15, 34, 114 * t + 240, 414);
        DrawGrowingHit(*this, frame, 40, 15, 39, 114 * t + 224, 408);
    }
    if (SpellActorSide(*this) == 0) {
        const int ex = EnemySpotX(*this, t);
        const int ey = EnemySpotY(*this, t);
        DrawGrowingHit(*this, frame, 30, 20, 30, ex + 10, ey - 10);
        DrawGrowingHit(*this, frame, 35, 20, 35, ex + 2, ey + 8);
        DrawGrowingHit(*this, frame, 40, 20, 40, ex - 18, ey + 2);
    }
    if (frame == 30 || frame == 35 || frame == 40) PlayCue(*this, 0);
    SetBlendMode(kBlendNone, 0);
    return frame == lastFrame ? 1 : 0;
}

CSpellStandIn::CSpellStandIn(CBattle* battle) : CSpell0(battle) {}
