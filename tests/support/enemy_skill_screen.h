#pragma once
// An enemy skill cast in a real battle before any built enemy casts it: stand-in enemies (a shade's
// picture) on the field, one of them casting through the battle's own action (banner, animation, damage
// and after-effects) as the battle draws it, with pictures of chosen action frames kept under
// <build>/shots/skill_shots to look at.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <vector>

#include "battle/battle.h"
#include "support/battle_fixture.h"

class EnemySkillScreenFixture : public BattleFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A stand-in enemy with `hp` in each slot, centred on its position.
    struct Shade {
        int slot;
        BattlePos pos;
    };
    void PlaceShades(std::initializer_list<Shade> shades, int hp);

    // Enemy `casterSlot` casts skill `id` at `target` (a front slot, or an enemy slot for its own side);
    // the action runs to its end, from the frame the battle draws first. Returns the frames it took.
    int Cast(int casterSlot, int id, int target, std::initializer_list<int> shots);
    // The screen of the last Cast on its shot frame `frame` (640 x 480, row by row), and as the battle
    // drew it just before the action's first frame.
    const std::vector<uint32_t>& ShotScreen(int frame) const;
    const std::vector<uint32_t>& ScreenBeforeCast() const { return before_; }

  private:
    std::filesystem::path previous_;
    std::map<int, std::vector<uint32_t>> shotScreens_;
    std::vector<uint32_t> before_;
};
