// Whole battles inside the real start-up: a random encounter on floor 1 won and lost, and a fixed
// battle started by an event that resumes after the victory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shell/game.h"
#include "events/frame/event.h"
#include "platform/platform.h"
#include "support/platform_harness.h"
#include "support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// Starts a fixed battle the way the story events do, then finishes once it is resumed.
class BattleStartingEvent : public CEvent {
  public:
    BattleStartingEvent(CEventList* list, CBattle* b, CSystem* s) : CEvent(list), battle(b), system(s) {}
    // Runs in three steps: choose the battle and start the fade, wait 60 updates, then hand over
    // to the battle. The last step is reached once the event list is running again after the
    // fight, and returning 1 ends the event.
    int Update() override {
        if (step == 0) {
            battle->battleId = 1;
            system->fadeMode = kFadeWarp;
            step = 1;
            tick = 0;
            return 0;
        }
        if (step == 1) {
            if (++tick < 60) return 0;
            // Stops the event list while the battle is on. Left running, the event would go
            // straight to its last step and finish before the fight.
            eventList->running = 0;
            battle->active = 1;
            step = 2;
            return 0;
        }
        resumed = true;
        eventList->running = 0;
        return 1;
    }
    CBattle* battle;
    CSystem* system;
    // Static because the event object is gone by the time the test looks; the test has to reset it
    // before starting the event.
    static inline bool resumed = false;
};

class BattleFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous = fs::current_path();
        // One directory per test name, so a save written by one test cannot be found by another.
        dir = fs::path(ProcessScratchDir()) /
              ("battle_flow_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        ASSERT_TRUE(PrepareGameDirectory(dir.string()));
        fs::current_path(dir);
        // The library has to exist before the session is started, and its fixed seed makes the run
        // repeatable.
        lib = std::make_unique<HeadlessLibrary>(2024u);
        ApplyLibrarySettings();
        StartGame(s, 0);
        s.system->gameMode = kGameModeGame;
        s.system->fadeMode = kFadeNone;
        // Leaves the town and places the party on floor 1 directly, so that a battle can begin
        // without playing the way there.
        s.town->SetActive(0);
        s.dungeon->EnterFloor(1);
        s.dungeon->SetPosition(1, 19, 19);
        s.battle->LoadResources();
    }
    void TearDown() override {
        // Takes things down in reverse: the session goes before the library it was started on, and
        // the working directory is restored before the scratch directory is removed.
        s = GameSession{};
        lib.reset();
        fs::current_path(previous);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // One frame with decide held on every other frame, so each press is a fresh one.
    void Frame(int64_t n) {
        // Even frames press decide and odd ones release it, so the caller has to pass a count that
        // grows by one per frame.
        s.keyInput->UpdateFromBits(n % 2 == 0 ? kPadDecide : 0);
        ClearDrawTarget();
        RunGameFrame(s);
    }
    // Frames until the battle is over (or the limit).
    int64_t RunBattle(int64_t limit = 40000) {
        int64_t n = 0;
        while (s.battle->active == 1 && n < limit) Frame(n++);
        return n;
    }
    void StartRandomEncounter() {
        // The dungeon is switched off for the fight, and the battle switches it on again when it
        // is won.
        s.dungeon->SetActive(0);
        s.battle->SetActive(1);
        s.battle->SetBattleId(0);
    }

    fs::path previous, dir;
    std::unique_ptr<HeadlessLibrary> lib;
    GameSession s;
};

TEST_F(BattleFlowTest, RandomEncounterOnFloorOneIsWonAndPaid) {
    CParty& p = *s.party;
    for (int i = 0; i < 4; ++i) {
        if (p.formation[i] == 255) continue;
        CChara* c = p.chara[p.formation[i]];
        // Strong enough to win whichever enemies the encounter brings.
        c->atk = 5000;
        c->def = 5000;
        c->mnd = 5000;
        c->spd = 150;
    }
    const int lead = p.formation[0];
    ASSERT_NE(lead, 255);
    const int expBefore = p.chara[lead]->exp;
    const int pointsBefore = p.skillPoints;
    const int battlesBefore = p.battleCount;
    StartRandomEncounter();
    // The enemies are placed by the battle's first update, so they can be counted only after it.
    s.battle->Update();  // first frame: the formation
    int enemies = 0;
    for (CEnemy* e : s.battle->enemy) enemies += e != nullptr;
    EXPECT_GE(enemies, 1);
    int sawVictory = 0;
    int64_t n = 0;
    while (s.battle->active == 1 && n < 40000) {
        // Looked at before each frame, because the victory phase is over by the time the loop
        // ends.
        if (s.battle->phase == BattlePhase::victory) sawVictory = 1;
        Frame(n++);
    }
    ASSERT_EQ(s.battle->active, 0) << "battle did not end";
    EXPECT_EQ(sawVictory, 1);
    EXPECT_GT(p.chara[lead]->exp, expBefore);
    EXPECT_GE(p.skillPoints, pointsBefore);
    EXPECT_EQ(p.battleCount, battlesBefore + 1);
    EXPECT_EQ(s.dungeon->active, 1);
    // The battle has to leave empty slots and a cleared formationDone, or the next encounter would
    // not place its own enemies.
    for (CEnemy* e : s.battle->enemy) EXPECT_EQ(e, nullptr);
    EXPECT_EQ(s.battle->formationDone, 0);
}

TEST_F(BattleFlowTest, RandomEncounterLostEndsInTownAfterLoading) {
    // A save to come back to.
    ASSERT_TRUE(s.town->SaveSlot(1));
    CParty& p = *s.party;
    for (int i = 0; i < 4; ++i) {
        if (p.formation[i] == 255) continue;
        CChara* c = p.chara[p.formation[i]];
        // The save was written before this, so more than 1 hit point at the end shows that the
        // party really came from the file.
        c->hp = 1;
        c->atk = 0;
        c->mag = 0;
        c->def = 0;
        c->mnd = 0;
        c->spd = 1;
    }
    StartRandomEncounter();
    int64_t n = 0;
    int sawDefeat = 0;
    int maxFrame = 0;
    while (s.battle->active == 1 && n < 40000) {
        if (s.battle->phase == BattlePhase::defeat) {
            sawDefeat = 1;
            maxFrame = std::max(maxFrame, static_cast<int>(s.battle->gameOverFrame));
            // In the load list: pick the first slot and answer the confirmation with "yes".
            if (s.battle->gameOverState == 1 && s.town->housePhase == 5 && s.town->confirmCursor == 0) {
                // The release comes first so that down counts as a new press even if decide or
                // down was held. This frame skips Frame, whose decide press would answer before
                // the cursor has moved.
                s.keyInput->UpdateFromBits(0);
                s.keyInput->UpdateFromBits(kPadDown);
                RunGameFrame(s);
                ++n;
                continue;
            }
        }
        Frame(n++);
    }
    ASSERT_EQ(s.battle->active, 0) << "battle did not end";
    EXPECT_EQ(sawDefeat, 1);
    // The game-over count stops at 300 and is back at 0 once the loaded game is in town.
    EXPECT_EQ(maxFrame, 300);
    EXPECT_TRUE(s.town->active);
    EXPECT_EQ(s.dungeon->floor, 0);
    EXPECT_EQ(s.dungeon->active, 0);
    EXPECT_EQ(s.battle->gameOverFrame, 0);
    // The loaded party is whole again.
    EXPECT_GT(p.chara[p.formation[0]]->hp, 1);
}

TEST_F(BattleFlowTest, FixedBattleResumesItsEventAfterVictory) {
    CParty& p = *s.party;
    for (int i = 0; i < 4; ++i) {
        if (p.formation[i] == 255) continue;
        CChara* c = p.chara[p.formation[i]];
        c->atk = 50000;
        c->def = 50000;
        c->mnd = 50000;
        // The assignment runs from the right, so the maximum is raised along with the current
        // points.
        c->hp = c->maxHp = 50000;
        c->spd = 150;
    }
    BattleStartingEvent::resumed = false;
    // Puts the event in place directly; it starts to update once running is set to 1.
    s.eventList->currentEvent =
        std::make_unique<BattleStartingEvent>(s.eventList.get(), s.battle.get(), s.system.get());
    s.eventList->running = 1;
    s.dungeon->SetActive(0);
    int64_t n = 0;
    bool battleSeen = false;
    // The list lets go of the event when it finishes, so a null pointer ends the loop. The frame
    // limit turns a battle that hangs into a failed check.
    while (n < 60000 && (s.eventList->currentEvent != nullptr)) {
        if (s.battle->active == 1) battleSeen = true;
        Frame(n++);
    }
    EXPECT_TRUE(battleSeen);
    EXPECT_TRUE(BattleStartingEvent::resumed);
    EXPECT_EQ(s.battle->active, 0);
    EXPECT_EQ(s.eventList->currentEvent, nullptr);
}

}  // namespace
