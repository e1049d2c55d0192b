// Fixed battle formations and the random encounter sets: tables, set selection and placing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/formations.h"
#include "enemies/enemy_stand_in.h"
#include "support/content_fixture.h"

namespace {

// Enemies that only summoning skills bring into a battle.
const std::set<int> kSummonedOnly = {80, 81, 109, 180, 181, 182, 197, 198, 214, 215, 216, 283, 298, 299};

// The id behind a placed enemy, known while its class is a stand-in; -1 otherwise.
int PlacedId(const CEnemy* e) {
    // The cast yields null for a null pointer as well as for an enemy with a class of its own, so
    // -1 means the id cannot be told, not that the enemy is wrong.
    const auto* standIn = dynamic_cast<const CEnemyStandIn*>(e);
    return standIn != nullptr ? standIn->standsFor : -1;
}

// The ASSERT_NE leaves only this helper when the slot is empty; the calling test carries on with
// its next line. Position is compared in every other case, the id only where it can be read.
void ExpectSlot(const CBattle& b, int slot, int enemyId, int x, int y) {
    ASSERT_NE(b.enemy[slot], nullptr) << "slot " << slot;
    const int placed = PlacedId(b.enemy[slot]);
    if (placed >= 0) {
        EXPECT_EQ(placed, enemyId) << "slot " << slot;
    }
    EXPECT_EQ(b.enemyPos[slot].x, x) << "slot " << slot;
    EXPECT_EQ(b.enemyPos[slot].y, y) << "slot " << slot;
}

TEST(FixedFormations, EveryBattleIdHasOneRowOfValidEnemies) {
    // Battle ids run from 1 to 83 without a gap. The three lookups after the loop take the
    // neighbours 0 and 84 and a negative id, which must give null instead of reading outside the
    // table.
    for (int id = 1; id <= 83; ++id) {
        const FormationRow* row = FixedFormation(id);
        ASSERT_NE(row, nullptr) << id;
        // A fixed row must have an enemy in slot 0. Random rows are looser: roll 11 of floor 17
        // leaves slot 0 empty.
        EXPECT_GE(row->slot[0].enemyId, 0) << id;
        for (const FormationEntry& e : row->slot) {
            // A negative id marks an empty slot, so it is skipped before the range and summon
            // checks.
            if (e.enemyId < 0) continue;
            EXPECT_LE(e.enemyId, 312) << id;
            EXPECT_EQ(kSummonedOnly.count(e.enemyId), 0u) << id;
        }
    }
    EXPECT_EQ(FixedFormation(0), nullptr);
    EXPECT_EQ(FixedFormation(84), nullptr);
    EXPECT_EQ(FixedFormation(-1), nullptr);
}

TEST(FixedFormations, RowsFromTheTable) {
    // Ids are listed in slot order and -1 stands for an empty slot. Order counts, because each
    // slot is compared on its own: battle 15 must have 48 first and then three times 49.
    struct Case {
        int battleId;
        int ids[4];
    } cases[] = {
        {1, {6, -1, -1, -1}},      {5, {18, 19, -1, -1}},     {10, {24, 25, 26, 27}},
        {15, {48, 49, 49, 49}},    {22, {104, 105, 106, -1}}, {31, {127, 127, -1, -1}},
        {32, {127, 127, 127, -1}}, {53, {200, 201, 202, -1}}, {62, {189, 190, 191, 192}},
        {64, {187, 186, -1, -1}},  {67, {211, 212, -1, -1}},  {83, {282, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        const FormationRow* row = FixedFormation(c.battleId);
        ASSERT_NE(row, nullptr);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(row->slot[s].enemyId, c.ids[s]) << c.battleId << " slot " << s;
    }
}

TEST(FixedFormations, BattleTenPresetsTheGaugesOfSlotsOneAndThree) {
    // Battle 62 is held to the same gauges and the same place for slot 3 as battle 10. Each id
    // gets its own rig, so nothing placed for the first can satisfy the checks of the second.
    for (int id : {10, 62}) {
        ContentRig rig;
        rig.battle.battleId = id;
        PlaceBattleFormation(rig.battle);
        // The enemies are checked before the gauges because a gauge of 5000 proves nothing by
        // itself: battles 22 and 53 show it on a slot without an enemy.
        for (int s = 0; s < 4; ++s) ASSERT_NE(rig.battle.enemy[s], nullptr);
        EXPECT_EQ(rig.battle.enemyGauge[0], 5000);
        EXPECT_EQ(rig.battle.enemyGauge[1], 10000);
        EXPECT_EQ(rig.battle.enemyGauge[2], 5000);
        EXPECT_EQ(rig.battle.enemyGauge[3], 10000);
        EXPECT_EQ(rig.battle.enemyPos[3].x, 500);
        EXPECT_EQ(rig.battle.enemyPos[3].y, 140);
    }
}

TEST(FixedFormations, BattlesTwentyTwoAndFiftyThreeStartEmpty) {
    for (int id : {22, 53}) {
        ContentRig rig;
        rig.battle.battleId = id;
        PlaceBattleFormation(rig.battle);
        // Zero is a preset of its own here, different from the 5000 that a slot has when its row
        // gives no gauge.
        for (int s = 0; s < 3; ++s) EXPECT_EQ(rig.battle.enemyGauge[s], 0);
        EXPECT_EQ(rig.battle.enemy[3], nullptr);
        // Only the three occupied slots are set to zero; the empty fourth one stays at 5000.
        EXPECT_EQ(rig.battle.enemyGauge[3], 5000);
    }
}

TEST(FixedFormations, BattleFifteenFillsAllFourSlots) {
    ContentRig rig;
    rig.battle.battleId = 15;
    PlaceBattleFormation(rig.battle);
    ExpectSlot(rig.battle, 0, 48, 320, 100);
    // Slots 1 to 3 hold the same enemy, so only the positions tell whether the entries went to the
    // right slots.
    ExpectSlot(rig.battle, 1, 49, 135, 200);
    ExpectSlot(rig.battle, 2, 49, 510, 200);
    ExpectSlot(rig.battle, 3, 49, 330, 240);
}

TEST(FixedFormations, UnknownIdPlacesNothing) {
    ContentRig rig;
    // 84 is the first id past the table, so the lookup gives null and the placing has to cope with
    // a missing row.
    rig.battle.battleId = 84;
    PlaceBattleFormation(rig.battle);
    for (CEnemy* e : rig.battle.enemy) EXPECT_EQ(e, nullptr);
}

TEST(RandomSets, EachFloorHasItsRollRange) {
    // The N of PickRandom(N) per floor (for the region-split floors, of the set at (0, 0)).
    const int kMaxRoll[31] = {-1, 10, 8,  10, 10, 11, 10, 10, 12, 10, 10, 9,  10, 7,  9, 10,
                              11, 11, 13, 28, 6,  9,  10, 9,  9,  9,  9,  10, 20, 10, 20};
    // The table has a filler at index 0, so a floor number indexes it directly. maxRoll is itself
    // a valid roll: floor 1 with 10 has the eleven rolls 0 to 10.
    for (int floor = 1; floor <= 30; ++floor) {
        const FormationSet* set = RandomFormationSet(floor, 0, 0);
        ASSERT_NE(set, nullptr) << floor;
        EXPECT_EQ(set->maxRoll, kMaxRoll[floor]) << floor;
    }
    EXPECT_EQ(RandomFormationSet(0, 0, 0), nullptr);
    EXPECT_EQ(RandomFormationSet(31, 0, 0), nullptr);
}

TEST(RandomSets, RowsCoverEveryRollWithValidEnemies) {
    // Collecting pointers counts a set once however many cells or floors lead to it. This relies
    // on the lookup returning the same object each time, not a copy.
    std::set<const FormationSet*> seen;
    for (int floor = 1; floor <= 30; ++floor) {
        for (int x : {0, 10, 20, 25, 30, 45}) {
            // The grid has cells on both sides of the region borders, so every part of a split
            // floor is reached. A null result would be collected too and stops the test in the
            // next loop.
            for (int y : {0, 5, 15, 25, 35, 45}) seen.insert(RandomFormationSet(floor, x, y));
        }
    }
    EXPECT_EQ(seen.size(), 32u);  // 1-inner, 1-outer, 2-west, 2-east and sets 3 to 30
    for (const FormationSet* set : seen) {
        ASSERT_NE(set, nullptr);
        // next is the roll at which the following row must start. Beginning at 0 and moving to
        // lastRoll + 1 after each row, it exposes gaps, overlaps and rows out of order.
        int next = 0;
        for (int i = 0; i < set->rowCount; ++i) {
            EXPECT_EQ(set->rows[i].firstRoll, next) << set->name;
            EXPECT_GE(set->rows[i].lastRoll, set->rows[i].firstRoll) << set->name;
            next = set->rows[i].lastRoll + 1;
            // A row of four empty slots would start a battle without enemies, so at least one must
            // be filled.
            bool any = false;
            for (const FormationEntry& e : set->rows[i].slot) {
                if (e.enemyId < 0) continue;
                any = true;
                EXPECT_LE(e.enemyId, 312) << set->name;
                EXPECT_EQ(kSummonedOnly.count(e.enemyId), 0u) << set->name;
            }
            EXPECT_TRUE(any) << set->name << " row " << i;
        }
        // The last row must end exactly on maxRoll; with a maxRoll of 10, next has to finish at
        // 11. A shorter table would leave a possible roll without a row.
        EXPECT_EQ(next, set->maxRoll + 1) << set->name;
        EXPECT_EQ(FormationForRoll(*set, set->maxRoll + 1), nullptr);
        EXPECT_EQ(FormationForRoll(*set, -1), nullptr);
    }
}

TEST(RandomSets, PartyCellChoosesTheSet) {
    // Many cells lie right beside a border: on floor 1 at y 10, x 16 is inner and x 15 outer; on
    // floor 2, x 22 is west and x 23 east. Floors 10 to 12 share their sets, so a cell of floor 10
    // can lead to set 12 and one of floor 12 to set 10.
    struct Case {
        int floor, x, y;
        const char* set;
    } cases[] = {
        {1, 16, 10, "1-inner"}, {1, 23, 21, "1-inner"}, {1, 9, 2, "1-inner"},  {1, 29, 9, "1-inner"},
        {1, 15, 10, "1-outer"}, {1, 24, 12, "1-outer"}, {1, 30, 5, "1-outer"}, {1, 9, 10, "1-outer"},
        {2, 22, 0, "2-west"},   {2, 22, 49, "2-west"},  {2, 23, 0, "2-east"},  {2, 23, 49, "2-east"},
        {10, 9, 16, "10"},      {10, 38, 40, "10"},     {10, 8, 20, "12"},     {10, 20, 41, "12"},
        {11, 7, 26, "10"},      {11, 32, 49, "10"},     {11, 21, 22, "10"},    {11, 6, 30, "11"},
        {11, 33, 30, "11"},     {11, 25, 21, "11"},     {12, 21, 22, "10"},    {12, 39, 0, "11"},
        {12, 49, 28, "11"},     {12, 39, 29, "12"},     {12, 20, 22, "12"},    {14, 0, 0, "14"},
    };
    for (const Case& c : cases) {
        const FormationSet* set = RandomFormationSet(c.floor, c.x, c.y);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(std::string(set->name), c.set) << c.floor << " (" << c.x << ", " << c.y << ")";
    }
}

TEST(RandomSets, OddRowsAsListed) {
    // Roll 11 is the highest of this floor. Its row starts with an empty slot, so code must not
    // take an empty slot 0 for the end of the row.
    const FormationRow* r = FormationForRoll(*RandomFormationSet(17, 0, 0), 11);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->slot[0].enemyId, -1);
    EXPECT_EQ(r->slot[1].enemyId, 143);
    EXPECT_EQ(r->slot[2].enemyId, 147);
    EXPECT_EQ(r->slot[3].enemyId, 143);

    r = FormationForRoll(*RandomFormationSet(19, 0, 0), 1);
    EXPECT_EQ(r->slot[0].enemyId, 162);
    EXPECT_EQ(r->slot[1].enemyId, 162);
    EXPECT_EQ(r->slot[1].x, 320);
    EXPECT_EQ(r->slot[1].y, 160);

    r = FormationForRoll(*RandomFormationSet(28, 0, 0), 20);
    // All four entries have the same id and the same point; the equal coordinates are expected
    // here.
    for (const FormationEntry& e : r->slot) {
        EXPECT_EQ(e.enemyId, 259);
        EXPECT_EQ(e.x, 320);
        EXPECT_EQ(e.y, 180);
    }
    // The pointers are compared, not the contents: one row spans both rolls.
    EXPECT_EQ(FormationForRoll(*RandomFormationSet(28, 0, 0), 16),
              FormationForRoll(*RandomFormationSet(28, 0, 0), 17));

    // Roll 9 is the highest of floor 14. The two entries of enemy 113 are told apart by their x.
    r = FormationForRoll(*RandomFormationSet(14, 0, 0), 9);
    const int ids[4] = {119, 119, 113, 113};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(r->slot[s].enemyId, ids[s]);
    EXPECT_EQ(r->slot[2].x, 360);
    EXPECT_EQ(r->slot[3].x, 500);

    // The floor-30 pair keeps the slots of fixed battle 64: the half-spirit in slot 0, the swordsman in 1.
    r = FormationForRoll(*RandomFormationSet(30, 0, 0), 3);
    EXPECT_EQ(r->slot[0].enemyId, 288);
    EXPECT_EQ(r->slot[0].x, 270);
    EXPECT_EQ(r->slot[1].enemyId, 287);
    EXPECT_EQ(r->slot[1].x, 335);

    r = FormationForRoll(*RandomFormationSet(30, 0, 0), 5);
    EXPECT_EQ(r->slot[0].enemyId, 290);
    EXPECT_EQ(r->slot[3].enemyId, 293);
    // Slots 1 and 3 have the same 10000 as in fixed battles 10 and 62, while roll 11 below has the
    // zero gauges of battles 22 and 53.
    EXPECT_EQ(r->gauge[1], 10000);
    EXPECT_EQ(r->gauge[3], 10000);
    r = FormationForRoll(*RandomFormationSet(30, 0, 0), 11);
    EXPECT_EQ(r->slot[0].enemyId, 301);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(r->gauge[s], 0);
}

TEST(RandomEncounter, DrawsOneRollAndPlacesItsRow) {
    for (int floor = 1; floor <= 30; ++floor) {
        // These floors can draw for a rare enemy before the roll, which would shift the replay
        // below by one number. They have tests of their own.
        if (floor == 7 || floor == 8) continue;
        for (uint32_t seed : {3u, 17u, 99u}) {
            ContentRig rig;
            rig.dungeon.floor = floor;
            rig.dungeon.x = 25;
            rig.dungeon.y = 25;
            const FormationSet* set = RandomFormationSet(floor, 25, 25);
            // The generator is seeded twice with the same value. The first pass works out the row
            // to expect, the second lets the placing draw the same number. One more draw before
            // the roll in PlaceBattleFormation would make the two disagree.
            SetRandomSeed(seed);
            const FormationRow* row = FormationForRoll(*set, PickRandom(set->maxRoll));
            SetRandomSeed(seed);
            PlaceBattleFormation(rig.battle);
            for (int s = 0; s < 4; ++s) {
                // Filled and empty slots are both checked: an enemy must stand exactly where the
                // row has an id.
                EXPECT_EQ(rig.battle.enemy[s] != nullptr, row->slot[s].enemyId >= 0)
                    << floor << " slot " << s;
                if (row->slot[s].enemyId < 0) continue;
                const int placed = PlacedId(rig.battle.enemy[s]);
                if (placed >= 0) {
                    EXPECT_EQ(placed, row->slot[s].enemyId) << floor << " slot " << s;
                }
                EXPECT_EQ(rig.battle.enemyPos[s].x, row->slot[s].x);
                EXPECT_EQ(rig.battle.enemyPos[s].y, row->slot[s].y);
                // Slot 0 of floor 20 is an exception and starts at 0 whatever its row says.
                // Elsewhere a row gauge of 0 or more is used and a negative one means 5000, so 0
                // counts as a real preset.
                const int gauge = floor == 20 && s == 0 ? 0 : row->gauge[s] >= 0 ? row->gauge[s] : 5000;
                EXPECT_EQ(rig.battle.enemyGauge[s], gauge) << floor << " slot " << s;
            }
        }
    }
}

// A seed whose first PickRandom(99) is below 3 (the rare enemy's chance), or not.
uint32_t SeedWithRareDraw(bool rare) {
    // The loop has no upper limit and ends at the lowest seed that fits. It leaves the generator
    // one draw further on, so callers must seed again before placing.
    for (uint32_t seed = 1;; ++seed) {
        SetRandomSeed(seed);
        if ((PickRandom(99) < 3) == rare) return seed;
    }
}

TEST(RandomEncounter, RareEnemyOfFloorSevenArmsItsEvent) {
    StartHeadlessLibraryOnceForContent();
    const uint32_t seed = SeedWithRareDraw(true);
    // Only state 0 lets the enemy appear, and placing it moves the state to 1. States 1 and 2 stay
    // as they are and an ordinary formation is placed, even with the same lucky seed.
    for (int state : {0, 1, 2}) {
        ContentRig rig;
        rig.dungeon.floor = 7;
        rig.events->eventState[764] = state;
        SetRandomSeed(seed);
        PlaceBattleFormation(rig.battle);
        if (state == 0) {
            ExpectSlot(rig.battle, 0, 76, 320, 200);
            EXPECT_EQ(rig.battle.enemy[1], nullptr);
            EXPECT_EQ(rig.events->eventState[764], 1);
        } else {
            ASSERT_NE(rig.battle.enemy[0], nullptr);
            EXPECT_NE(PlacedId(rig.battle.enemy[0]), 76);
            EXPECT_EQ(rig.events->eventState[764], state);
            // The rare draw is made all the same, and the roll comes second.
            SetRandomSeed(seed);
            // This result is dropped on purpose. Without the call the roll would be taken from the
            // number that decided about the rare enemy.
            PickRandom(99);
            const FormationSet* set = RandomFormationSet(7, 0, 0);
            const FormationRow* row = FormationForRoll(*set, PickRandom(set->maxRoll));
            EXPECT_EQ(rig.battle.enemyPos[0].x, row->slot[0].x);
            EXPECT_EQ(rig.battle.enemyPos[0].y, row->slot[0].y);
        }
    }
}

TEST(RandomEncounter, RareEnemyOfFloorEightNeedsTheFloorSevenEventDone) {
    StartHeadlessLibraryOnceForContent();
    const uint32_t rare = SeedWithRareDraw(true);
    const uint32_t common = SeedWithRareDraw(false);
    struct Case {
        uint32_t seed;
        int state764, state811;
        bool placed;
    } cases[] = {{rare, 2, 0, true},
                 {rare, 1, 0, false},
                 {rare, 0, 0, false},
                 {rare, 2, 1, false},
                 {common, 2, 0, false}};
    // Three things must hold together: a rare draw, state 764 at 2 and state 811 at 0. The first
    // case has them all and each other case breaks just one.
    for (const Case& c : cases) {
        ContentRig rig;
        rig.dungeon.floor = 8;
        rig.events->eventState[764] = c.state764;
        rig.events->eventState[811] = c.state811;
        SetRandomSeed(c.seed);
        PlaceBattleFormation(rig.battle);
        // Placing the enemy moves state 811 from 0 to 1; otherwise it keeps its value, including
        // the 1 of the fourth case.
        EXPECT_EQ(rig.events->eventState[811], c.placed ? 1 : c.state811);
        ASSERT_NE(rig.battle.enemy[0], nullptr);
        if (c.placed) {
            ExpectSlot(rig.battle, 0, 77, 320, 200);
            EXPECT_EQ(rig.battle.enemy[1], nullptr);
        } else {
            EXPECT_NE(PlacedId(rig.battle.enemy[0]), 77);
        }
    }
}

TEST(RandomEncounter, NoDungeonFloorPlacesNothing) {
    ContentRig rig;
    // Floor 0 has no random set, so the placing must stop before it rolls or reads a row.
    rig.dungeon.floor = 0;
    PlaceBattleFormation(rig.battle);
    for (CEnemy* e : rig.battle.enemy) EXPECT_EQ(e, nullptr);
}

}  // namespace
