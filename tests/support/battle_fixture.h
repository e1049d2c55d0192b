/*
 * Builds a battle from real game objects joined by raw pointers, with fixed stats and a fixed
 * random seed so that results repeat. The fixture owns a new set of objects for each test, while
 * the library is started once per suite. A test adds enemies, presses or releases keys, and calls
 * RunAction to step the battle through a skill; TestSpell can be that skill, with a chosen length
 * and a count of its calls.
 */
#pragma once
// A battle wired to a headless game library, a party of four and plain enemies.
#include <gtest/gtest.h>

#include <memory>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "battle/spell.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "town/town.h"

// A skill with chosen parameters whose last frame is `last`; counts its calls.
class TestSpell : public CSpell {
  public:
    explicit TestSpell(CBattle* b, int last = 70) : lastFrame(last) {
        battle = b;
        name = "Test";
        targetSide = SpellSide::opponents;
        scope = SpellScope::single;
        atkRate = 100;
        defRate = 100;
        attackScale = 100;
        damageScale = 100;
        gaugeAfter = 5000;
    }
    int Update(int frame) override {
        ++calls;
        lastSeen = frame;
        // Reports the end on every frame from lastFrame on, not just on that one: with 70, frame
        // 69 gives 0 and frame 71 gives 1.
        return frame >= lastFrame ? 1 : 0;
    }
    int lastFrame;
    int calls = 0;
    int lastSeen = -1;
};

class BattleFixture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SetHeadless(true);
        StartLibrary();
    }

    void SetUp() override {
        SetRandomSeed(1234);
        system = std::make_unique<CSystem>();
        system->fadeMode = 0;
        keys = std::make_unique<CKeyInput>();
        party = std::make_unique<CParty>();
        dungeon = std::make_unique<CDungeon>();
        eventList = std::make_unique<CEventList>();
        town = std::make_unique<CTown>();
        battle = std::make_unique<CBattle>();
        // The wiring below hands out plain pointers while the fixture's unique_ptrs keep
        // ownership, so an object that is replaced must be wired in again.
        battle->SetKeyInput(keys.get());
        battle->SetSystem(system.get());
        battle->SetParty(party.get());
        battle->SetDungeon(dungeon.get());
        battle->SetEventList(eventList.get());
        battle->SetTown(town.get());
        town->SetParty(party.get());
        town->SetSystem(system.get());
        town->SetKeyInput(keys.get());
        town->SetDungeon(dungeon.get());
        town->SetBattle(battle.get());
        town->SetEventList(eventList.get());
        dungeon->party = party.get();
        dungeon->system = system.get();
        dungeon->battle = battle.get();
        dungeon->eventList = eventList.get();
        dungeon->town = town.get();
        // Slots 0 to 3 hold roster members 0 to 3; the other eight are marked empty with 255.
        for (int i = 0; i < 12; ++i) party->formation[i] = i < 4 ? i : 255;
        for (int k = 0; k < 4; ++k) {
            CChara* c = party->chara[k];
            c->maxHp = c->hp = 500;
            c->maxSp = c->sp = 100;
            c->tp = c->maxTp = 10;
            c->atk = 100;
            c->def = 50;
            c->mag = 50;
            c->mnd = 50;
            c->spd = 100;
            c->recovery = 10;
            for (int32_t& r : c->elementResist) r = 100;
            for (int32_t& r : c->ailmentResist) r = 0;
        }
        battle->formationDone = 1;
    }

    // Frees the battle while the party, dungeon and other objects it points to still exist.
    void TearDown() override { battle.reset(); }

    // A plain enemy in a slot (the base turn logic chooses nothing), in place of one standing there.
    CEnemy* AddEnemy(int slot, int hp = 300) {
        // Whatever stands in the slot is released before its pointer is overwritten below.
        ReleaseEnemy(battle->enemy[slot]);
        auto* e = new CEnemy();
        e->battle = battle.get();
        e->party = party.get();
        e->name = "Target";
        e->hp = e->maxHp = hp;
        e->atk = 80;
        e->def = 20;
        e->mag = 10;
        e->mnd = 20;
        e->spd = 100;
        e->dropItem = 255;
        for (int32_t& r : e->elementResist) r = 100;
        battle->enemy[slot] = e;
        // Slots are 100 apart: slot 2 stands at x 360.
        battle->enemyPos[slot] = {160 + 100 * slot, 200};
        return e;
    }

    void Press(int padBits) {
        // The empty update first makes the buttons go from up to down, even if the last call left
        // them held.
        keys->UpdateFromBits(0);
        keys->UpdateFromBits(padBits);
    }
    void Release() { keys->UpdateFromBits(0); }

    // Runs frames until the phase leaves resolveSpell (or a limit passes).
    int RunAction(int limit = 2000) {
        int frames = 0;
        // The limit ends the loop when the battle stays in the phase; the count then equals limit,
        // and the phase itself tells whether the action finished.
        while (battle->phase == BattlePhase::resolveSpell && frames < limit) {
            battle->Update();
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<CSystem> system;
    std::unique_ptr<CKeyInput> keys;
    std::unique_ptr<CParty> party;
    std::unique_ptr<CDungeon> dungeon;
    std::unique_ptr<CEventList> eventList;
    std::unique_ptr<CTown> town;
    std::unique_ptr<CBattle> battle;
};
