// Skills 404 to 407, 410 to 412 and 455: the summoners' calls. Under the darkened field a white flash
// rises and falls, and at its height the caster's retinue or brood steps into the empty slots; the caster
// braces itself (DEF and MND) and waits out a whole gauge.

#include "battle/enemy_spell_frame.h"
#include "skills/shared_art.h"
#include "skills/skill_blocks.h"

namespace {

// The retinue of the court warden (404 to 406) and of its stronger twin (410 to 412): one fixed enemy
// into one fixed slot, and only while that slot is empty.
constexpr SummonPlace kPlace404[] = {{.slot = 1, .x = 458, .y = 209, .enemy = 180}};
constexpr SummonPlace kPlace405[] = {{.slot = 2, .x = 148, .y = 162, .enemy = 181}};
constexpr SummonPlace kPlace406[] = {{.slot = 3, .x = 308, .y = 67, .enemy = 182}};
constexpr SummonPlace kPlace410[] = {{.slot = 1, .x = 490, .y = 165, .enemy = 214}};
constexpr SummonPlace kPlace411[] = {{.slot = 2, .x = 143, .y = 165, .enemy = 215}};
constexpr SummonPlace kPlace412[] = {{.slot = 3, .x = 317, .y = 72, .enemy = 216}};

// The broods (407, 455): every empty slot of 1, 2 and 3 in that order, one PickRandom(100) for each
// slot filled; 50 or less brings the second enemy. Slot 0 is never filled.
constexpr SummonPlace kPlaces407[] = {{.slot = 1, .x = 200, .y = 220, .enemy = 197, .enemyOnLowRoll = 198},
                                      {.slot = 2, .x = 320, .y = 220, .enemy = 197, .enemyOnLowRoll = 198},
                                      {.slot = 3, .x = 440, .y = 220, .enemy = 197, .enemyOnLowRoll = 198}};
constexpr SummonPlace kPlaces455[] = {{.slot = 1, .x = 200, .y = 220, .enemy = 298, .enemyOnLowRoll = 299},
                                      {.slot = 2, .x = 320, .y = 220, .enemy = 298, .enemyOnLowRoll = 299},
                                      {.slot = 3, .x = 440, .y = 220, .enemy = 298, .enemyOnLowRoll = 299}};

// On frame 60, at the height of the flash. Each newcomer takes whatever gauge, ailments and modifiers the
// battle holds for its slot: 5000 in a slot empty since the battle began, 0 in one whose enemy has fallen.
constexpr Summons kSummons404 = {.frame = 60, .places = kPlace404, .keepsSlotRows = true};
constexpr Summons kSummons405 = {.frame = 60, .places = kPlace405, .keepsSlotRows = true};
constexpr Summons kSummons406 = {.frame = 60, .places = kPlace406, .keepsSlotRows = true};
constexpr Summons kSummons407 = {.frame = 60, .places = kPlaces407, .keepsSlotRows = true};
constexpr Summons kSummons410 = {.frame = 60, .places = kPlace410, .keepsSlotRows = true};
constexpr Summons kSummons411 = {.frame = 60, .places = kPlace411, .keepsSlotRows = true};
constexpr Summons kSummons412 = {.frame = 60, .places = kPlace412, .keepsSlotRows = true};
constexpr Summons kSummons455 = {.frame = 60, .places = kPlaces455, .keepsSlotRows = true};

// A call's row: the caster itself, no damage, DEF and MND raised by `brace`, gauge 0 after; 90 frames of
// the shared summoning call.
constexpr SkillRow CallRow(int id, int hitValue, int brace, const Summons& summons) {
    return {.id = id,
            .params = {.targetSide = SpellSide::ownSide,
                       .scope = SpellScope::self,
                       .hitValue = hitValue,
                       .hasAfterEffects = 1,
                       .statMod = {0, brace, 0, brace},
                       .gaugeAfter = 0},
            .lastFrame = 90,
            .art = kSummonArt,
            .plays = DrawSummonCall,
            .summons = &summons};
}

}  // namespace

// ---- The table ----

std::span<const SkillRow> Skills404To407And410To412And455() {
    static constexpr SkillRow kRows[] = {
        CallRow(404, 999999, 15, kSummons404), CallRow(405, 999999, 15, kSummons405),
        CallRow(406, 999999, 15, kSummons406), CallRow(407, 99999, 15, kSummons407),
        CallRow(410, 999999, 10, kSummons410), CallRow(411, 999999, 10, kSummons411),
        CallRow(412, 999999, 10, kSummons412), CallRow(455, 9999999, 15, kSummons455),
    };
    return kRows;
}
