/*
 * Plays one skill action through the battle and checks what it leaves behind. An action runs from
 * cost and targets through the animation, the damage and the after-effects, and then hands the
 * phase to the next actor or to victory. Its progress lives in resolveStep and actionFrame on the
 * battle, so many tests make one ResolveSpell call to mark the targets, then set both fields by
 * hand to skip the animation. Random results are checked by reseeding the generator or by
 * recording its calls.
 */
#include "support/battle_fixture.h"

namespace {

class BattleActionTest : public BattleFixture {
  protected:
    // Member 0 starts an action with a test skill against the given slot, in place of a skill still held.
    TestSpell* Start(int target, int last = 70) {
        ReleaseSpell(battle->currentSpell);
        auto* s = new TestSpell(battle.get(), last);
        battle->currentSpell = s;
        battle->actorSide = BattleSide::party;
        battle->actorSlot = 0;
        battle->targetSlot = target;
        // resolveStep and actionFrame are left as they were, so a test that starts a second action
        // has to set them back itself or the new skill begins in the middle of the old one's
        // steps.
        battle->phase = BattlePhase::resolveSpell;
        return s;
    }
};

TEST_F(BattleActionTest, PlainTimingSpendsSeventyOneFramesInTheAnimation) {
    AddEnemy(0, 100000);
    AddEnemy(1, 100000);
    TestSpell* s = Start(0);
    battle->Draw();  // the frame the command started the action: frame 0
    int frames = 0;
    while (battle->resolveStep == ResolveStep::animation) {
        battle->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 70);  // frames 1..70 after frame 0
    EXPECT_EQ(s->lastSeen, 70);
    EXPECT_EQ(battle->damage[0], 0);
    // The frame that ends the animation does no damage yet; the hit lands one update later.
    battle->Update();
    EXPECT_GT(battle->damage[0], 0);
}

TEST_F(BattleActionTest, CutShortJumpsFromFrameThirty) {
    AddEnemy(0, 100000);
    AddEnemy(1, 100000);
    // With the animation switched off, frames 0 to 29 still play at normal speed and the cut comes
    // at frame 30.
    battle->showAnimation = 0;
    TestSpell* s = Start(0);
    battle->Draw();
    for (int i = 0; i < 29; ++i) battle->Update();
    EXPECT_EQ(battle->resolveStep, ResolveStep::animation);
    const int before = s->calls;
    battle->Update();  // frame 30, then 30..70 again in the same frame
    // Frame 30 is seen once as an ordinary frame and then again at the head of the catch-up run:
    // 70 - 30 + 1 = 41 calls, 42 in total. The skill still sees its last frame, so work it does
    // there is not lost.
    EXPECT_EQ(s->calls - before, 1 + 41);
    EXPECT_EQ(battle->resolveStep, ResolveStep::damage);
    EXPECT_EQ(battle->actionFrame, 0);
}

TEST_F(BattleActionTest, DamageFollowsTheFormulaWithTheSeededRoll) {
    CEnemy* e = AddEnemy(2, 1000);
    Start(2);
    battle->ResolveSpell();  // cost and targets
    EXPECT_EQ(battle->targeted[2], 1);
    // Enters the damage step at its first frame. The targets marked by the call above stay in
    // force.
    battle->actionFrame = 0;
    battle->resolveStep = ResolveStep::damage;
    SetRandomSeed(77);
    // Draws the roll ahead of the battle, then the same seed is set again so that the damage step
    // gets the same number. A roll of 0 gives 90 * 0.8 = 72, 10 gives 80 and 20 gives 88.
    const int roll = PickRandom(20);
    SetRandomSeed(77);
    battle->ResolveSpell();
    // A = 100, D = 20: 80 before the random factor.
    const int expect = static_cast<int>((roll + 90) * (80 / 100.0));
    EXPECT_EQ(battle->damage[2], expect);
    EXPECT_EQ(e->hp, 1000 - expect);
}

TEST_F(BattleActionTest, HealIsClampedToMaximum) {
    party->chara[1]->hp = 490;
    auto* s = new TestSpell(battle.get());
    s->targetSide = SpellSide::ownSide;
    // A negative rate turns the damage negative, and subtracting it heals. The member lacks 10
    // points, so the rest of the heal is cut off at 500.
    s->atkRate = -250;
    s->defRate = 0;
    battle->currentSpell = s;
    battle->actorSlot = 0;
    battle->targetSlot = 1;
    battle->phase = BattlePhase::resolveSpell;
    AddEnemy(0);
    battle->ResolveSpell();
    battle->actionFrame = 0;
    battle->resolveStep = ResolveStep::damage;
    battle->ResolveSpell();
    EXPECT_LT(battle->damage[1], 0);
    EXPECT_EQ(party->chara[1]->hp, 500);
}

TEST_F(BattleActionTest, ZeroAttackScaleSkipsDamageAndGoesToAfterEffects) {
    CEnemy* e = AddEnemy(0, 1000);
    TestSpell* s = Start(0);
    s->attackScale = 0;
    battle->ResolveSpell();
    battle->actionFrame = 0;
    battle->resolveStep = ResolveStep::damage;
    battle->ResolveSpell();
    EXPECT_EQ(battle->resolveStep, ResolveStep::afterEffects);
    // The call that skips the damage also spends the first after-effect frame. With the 74 calls
    // counted below, that makes 75 from the damage step to the end of the action.
    EXPECT_EQ(battle->actionFrame, 1);
    EXPECT_EQ(e->hp, 1000);
    int frames = 0;
    while (battle->phase == BattlePhase::resolveSpell) {
        battle->ResolveSpell();
        ++frames;
    }
    EXPECT_EQ(frames, 74);
    EXPECT_EQ(battle->phase, BattlePhase::pickActor);
    EXPECT_EQ(battle->currentSpell, nullptr);
    EXPECT_EQ(battle->partyGauge[0], 5000);
}

TEST_F(BattleActionTest, KnockedOutEnemyGivesRewardsAndVictoryFollows) {
    CEnemy* e = AddEnemy(0, 1);
    e->exp = 40;
    e->skillPoints = 3;
    e->dropItem = 17;
    // An item drops when a roll of 0 to 1024 is below the rate, so 1025 is certain and 0 is
    // impossible.
    e->dropRate = 1025;
    Start(0);
    battle->ResolveSpell();
    battle->actionFrame = 0;
    battle->resolveStep = ResolveStep::damage;
    for (int i = 0; i < 75; ++i) battle->ResolveSpell();
    // The slot is emptied when the enemy falls, so from here the rewards are read from the battle
    // and not through e.
    EXPECT_EQ(battle->enemy[0], nullptr);
    EXPECT_EQ(battle->phase, BattlePhase::victory);
    EXPECT_EQ(battle->rewardExp, 40);
    EXPECT_EQ(battle->rewardSkillPoints, 3);
    EXPECT_EQ(battle->rewardItem[0], 17);
    EXPECT_EQ(battle->currentSpell, nullptr);
}

TEST_F(BattleActionTest, FifthDropIsLostAndRateZeroNeverDrops) {
    for (int slot = 1; slot < 4; ++slot) {
        CEnemy* e = AddEnemy(slot);
        e->dropItem = 10 + slot;
        e->dropRate = 1025;
    }
    // Three of the four reward entries are taken. Slot 1 gets the last one with item 11, and items
    // 12 and 13 from slots 2 and 3 find no room.
    battle->rewardItem[0] = 1;
    battle->rewardItem[1] = 2;
    battle->rewardItem[2] = 3;
    CEnemy* never = AddEnemy(0);
    never->dropItem = 99;
    never->dropRate = 0;
    // The removal path is private; knock everyone out through the damage step.
    auto* s = new TestSpell(battle.get());
    s->scope = SpellScope::all;
    s->atkRate = 100000;
    battle->currentSpell = s;
    battle->actorSlot = 0;
    battle->phase = BattlePhase::resolveSpell;
    battle->ResolveSpell();
    battle->actionFrame = 0;
    battle->resolveStep = ResolveStep::damage;
    for (int i = 0; i < 75; ++i) battle->ResolveSpell();
    EXPECT_EQ(battle->rewardItem[3], 11);  // slot 0 dropped nothing, slot 1 took the last entry
    EXPECT_EQ(battle->phase, BattlePhase::victory);
}

TEST_F(BattleActionTest, FallenMemberLeavesTheFormation) {
    CEnemy* e = AddEnemy(0);
    e->atk = 100000;
    party->chara[2]->hp = 5;
    // Buffs, ailments and gauge belong to the formation slot, not to the member. They have to be
    // cleared with the fall, or whoever takes slot 2 next would inherit them.
    battle->partyBuff[2][BuffIndex::atk] = 30;
    battle->partyAilment[2][kAilmentPoison] = 9;
    battle->partyGauge[2] = 8000;
    auto* s = new TestSpell(battle.get());
    battle->currentSpell = s;
    battle->actorSide = BattleSide::enemy;
    battle->actorSlot = 0;
    battle->targetSlot = 2;
    battle->phase = BattlePhase::resolveSpell;
    battle->ResolveSpell();
    battle->actionFrame = 0;
    battle->resolveStep = ResolveStep::damage;
    for (int i = 0; i < 75; ++i) battle->ResolveSpell();
    EXPECT_EQ(party->formation[2], 255);
    EXPECT_EQ(party->chara[2]->hp, 0);
    EXPECT_EQ(battle->partyGauge[2], 0);
    EXPECT_EQ(battle->partyBuff[2][BuffIndex::atk], 0);
    EXPECT_EQ(battle->partyAilment[2][kAilmentPoison], 0);
    EXPECT_EQ(battle->phase, BattlePhase::pickActor);
    EXPECT_EQ(battle->enemyGauge[0], 5000);
}

TEST_F(BattleActionTest, TargetOnAnEmptySlotFallsBackToTheFirstStanding) {
    CEnemy* e = AddEnemy(3, 1000);
    Start(1);  // slot 1 is empty
    battle->ResolveSpell();
    EXPECT_EQ(battle->targeted[1], 0);
    EXPECT_EQ(battle->targeted[3], 1);
    Start(9);  // out of range
    battle->actionFrame = 0;
    battle->resolveStep = ResolveStep::animation;
    // The first action left slot 3 marked, so without this the check below would pass even if the
    // second action chose no target.
    for (int32_t& t : battle->targeted) t = 0;
    battle->ResolveSpell();
    EXPECT_EQ(battle->targeted[3], 1);
    (void)e;
}

TEST_F(BattleActionTest, EnemyTurnWithoutASkillStillAttacks) {
    AddEnemy(0);
    battle->actorSide = BattleSide::enemy;
    battle->actorSlot = 0;
    battle->phase = BattlePhase::enemyTurn;
    // The enemy's turn just prepares the skill and target; the hit itself is left to ResolveSpell
    // in the next phase.
    battle->EnemyTurn();
    EXPECT_EQ(battle->phase, BattlePhase::resolveSpell);
    ASSERT_NE(battle->currentSpell, nullptr);
    EXPECT_EQ(battle->targetSlot, 0);
}

}  // namespace

namespace {

TEST_F(BattleActionTest, DrawsComeOnePerTargetInSlotOrderThenTheDrops) {
    // Slot 1 stays empty and must not use up a roll. One hit point per enemy makes each hit a
    // knock-out, so each of the three also rolls for its drop.
    for (int slot : {0, 2, 3}) {
        CEnemy* e = AddEnemy(slot, 1);
        e->dropItem = 30 + slot;
        e->dropRate = 512;
    }
    auto* s = new TestSpell(battle.get());
    s->scope = SpellScope::all;
    battle->currentSpell = s;
    battle->actorSlot = 0;
    battle->phase = BattlePhase::resolveSpell;
    battle->ResolveSpell();
    battle->actionFrame = 0;
    battle->resolveStep = ResolveStep::damage;
    // Recording starts after the targets are chosen, so the list begins with the damage rolls.
    ClearRecordedCalls();
    StartRecording();
    for (int i = 0; i < 75; ++i) battle->ResolveSpell();
    StopRecording();
    std::vector<double> maxima;
    std::vector<int> results;
    for (const RecordedCall& c : GetRecordedCalls()) {
        if (c.op != "PickRandom") continue;
        maxima.push_back(c.args[0]);
        results.push_back(c.result);
    }
    EXPECT_EQ(maxima, (std::vector<double>{20, 20, 20, 1024, 1024, 1024}));
    // Drops fill the reward list in slot order.
    int next = 0;
    const int ids[3] = {30, 32, 33};
    for (int k = 0; k < 3; ++k) {
        // Entries 3 to 5 are the drop rolls for slots 0, 2 and 3. With rolls of 600, 100 and 511,
        // items 32 and 33 fill the first two entries and the other two stay at 255, the mark of a
        // free entry.
        if (results[3 + k] < 512) {
            EXPECT_EQ(battle->rewardItem[next++], ids[k]);
        }
    }
    for (int i = next; i < 4; ++i) EXPECT_EQ(battle->rewardItem[i], 255);
}

TEST_F(BattleActionTest, FactoriesRefuseIdsWithoutAClass) {
    CEnemy* kept = AddEnemy(1);
    // The first two calls have an id outside the accepted range, whose last id is 312, and the
    // next two a slot outside 0 to 3. A refused call must leave the enemy already in slot 1
    // untouched.
    battle->CreateEnemy(313, 1);
    battle->CreateEnemy(-1, 1);
    battle->CreateEnemy(5, 4);
    battle->CreateEnemy(5, -1);
    EXPECT_EQ(battle->enemy[1], kept);
    for (int id : {13, 200, 323, 462, -1}) {
        battle->CreateSpell(id);
        EXPECT_EQ(battle->currentSpell, nullptr) << id;
    }
    battle->CreateSpell(0);
    EXPECT_NE(battle->currentSpell, nullptr);
    battle->CreateEnemy(312, 2);
    EXPECT_NE(battle->enemy[2], nullptr);
    // A position written before the call stays.
    battle->enemyPos[3] = {458, 209};
    battle->CreateEnemy(180, 3);
    ASSERT_NE(battle->enemy[3], nullptr);
    EXPECT_EQ(battle->enemyPos[3].x, 458);
    EXPECT_EQ(battle->enemyGauge[3], 5000);
}

TEST_F(BattleActionTest, AStrayActorSlotNeverIndexesTheFormationOrTheEnemies) {
    // The slot is written by the battle itself; a damaged value must cost nothing and hit with a
    // caster of no strength rather than read past the tables.
    for (int32_t side : {BattleSide::party, BattleSide::enemy}) {
        for (int slot : {-1, 12, 40000, -40000}) {
            SCOPED_TRACE(slot);
            CEnemy* e = AddEnemy(0, 1000);
            const int sp = party->chara[0]->sp;
            Start(0);
            battle->actorSide = side;
            battle->actorSlot = slot;
            battle->ResolveSpell();
            EXPECT_EQ(party->chara[0]->sp, sp);
            battle->actionFrame = 0;
            battle->resolveStep = ResolveStep::damage;
            battle->ResolveSpell();
            EXPECT_EQ(e->hp, 1000);
            // Puts the step back for the next slot value, since Start does not and the next pass
            // would otherwise skip its cost and target step.
            battle->resolveStep = ResolveStep::animation;
            battle->actionFrame = 0;
        }
    }
}

}  // namespace
