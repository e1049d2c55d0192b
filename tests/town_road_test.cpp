// The town road in one process through the real start-up objects and frame dispatch. What a won
// battle or a chest would bring (experience, an item) is handed over directly, so that the shrine,
// the library, the equipment screen and selling can be walked from a new game.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/shell/game.h"
#include "events/frame/event.h"
#include "platform/platform.h"
#include "support/dungeon_fixture.h"

namespace {

class Road {
  public:
    Road() {
        StartHeadlessLibraryOnce();
        EXPECT_TRUE(PrepareGameDirectory(".", GAME_DATA_DIR));
        // The story scenes of the town count as seen, so that the road walks the town's own screens.
        std::string states = ReadBytes("save/data/E00.vqe");
        for (int id : {0, 1, 2, 3, 5, 6, 7}) {
            if (id < static_cast<int>(states.size())) states[id] = 2;
        }
        EXPECT_TRUE(WriteBytes("save/data/E00.vqe", states));
        StartGame(s, 1);
    }
    ~Road() { SetScriptedInput(0, {}); }

    void Frame(int bits = 0) {
        ClearDrawTarget();
        s.keyInput->UpdateFromBits(bits);
        if (s.system->gameMode == kGameModeTitle) {
            s.title->Update();
        } else {
            RunGameFrame(s);
        }
    }
    void Wait(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    void Press(int button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Frame(ButtonPadBit(button));
            Frame();
        }
    }
    // One press, then the screen change it asked for (fade out and in).
    void Go(int button) {
        Press(button);
        Wait(90);
    }

    GameSession s;
};

struct Snapshot {
    std::vector<int> v;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const GameSession& s) {
    Snapshot out;
    const CParty& p = *s.party;
    auto add = [&](const int* a, int n) { out.v.insert(out.v.end(), a, a + n); };
    add(p.joined, 40);
    add(p.formation, 12);
    add(p.itemStock, 150);
    add(p.itemObtained, 150);
    add(p.itemSold, 150);
    out.v.push_back(p.skillPoints);
    for (int k = 0; k < 40; ++k) {
        if (p.joined[k] != 1) continue;
        const CChara& c = *p.chara[k];
        out.v.insert(out.v.end(), {c.level, c.exp, c.maxHp, c.hp, c.maxSp, c.sp, c.maxTp, c.tp, c.atk, c.def,
                                   c.mag, c.mnd, c.spd, c.eva, c.hpRate, c.spRate});
        add(c.statRate, 6);
        add(c.elementResist, 6);
        add(c.skillLevel, 15);
        add(c.equipment, 3);
    }
    add(s.eventList->eventState, kEventCount);
    return out;
}

TEST(TownRoad, EveryPlaceThenSaveAndLoadSlotTwo) {
    ScratchGameDir dir;
    Road r;
    GameSession& s = r.s;
    r.Wait(200);
    r.Press(kButtonDecide);  // new game
    r.Wait(120);
    ASSERT_EQ(s.system->gameMode, kGameModeGame);
    ASSERT_EQ(s.town->place, TownPlace::hub);

    // What a won battle and a chest would have brought.
    CChara* mirelle = s.party->chara[1];
    mirelle->exp = s.party->ExpForLevels(1, mirelle->level, mirelle->level + 2);
    constexpr int kItem = 20;
    s.party->itemObtained[kItem] = 1;
    s.party->itemStock[kItem] = 3;

    // Shrine: two levels for Mirelle, both bonus points on SPD.
    r.Go(kButtonDecide);
    ASSERT_EQ(s.town->place, TownPlace::levelUp);
    r.Press(kButtonRight);
    r.Press(kButtonDecide);
    r.Press(kButtonRight);  // as many levels as can be paid, and one more
    r.Press(kButtonDown);
    EXPECT_EQ(s.town->levelUpCount, 2);
    r.Press(kButtonDecide);
    r.Wait(160);
    ASSERT_EQ(s.town->levelUpPhase, 3);
    const int spdRate = mirelle->statRate[4];
    r.Press(kButtonDown, 6);
    SetScriptedInput(0, {kKeyS});
    r.Press(kButtonDecide);
    SetScriptedInput(0, {});
    r.Press(kButtonDecide);
    r.Press(kButtonDecide);
    EXPECT_EQ(s.town->levelUpPhase, 0);
    EXPECT_EQ(mirelle->level, 1 + 2);  // she starts at level 1
    EXPECT_EQ(mirelle->statRate[4], spdRate + 4);
    r.Go(kButtonCancel);
    ASSERT_EQ(s.town->place, TownPlace::hub);

    // Records House: sell one copy for skill points.
    r.Press(kButtonUp);
    r.Go(kButtonDecide);
    ASSERT_EQ(s.town->place, TownPlace::records);
    r.Press(kButtonDown, 3);
    r.Press(kButtonDecide);
    ASSERT_EQ(s.town->housePhase, 10);
    r.Press(kButtonRight, 2);
    r.Press(kButtonDecide);
    r.Press(kButtonDecide);
    r.Press(kButtonDecide);
    EXPECT_EQ(s.party->itemStock[kItem], 2);
    const int points = s.party->skillPoints;
    EXPECT_EQ(points, s.equip->price[kItem]);
    r.Press(kButtonCancel);
    r.Go(kButtonCancel);

    // Library: raise the cheapest open line of Arden's as often as the points allow.
    r.Press(kButtonDown);
    r.Go(kButtonDecide);
    ASSERT_EQ(s.town->place, TownPlace::skillUp);
    r.Press(kButtonDecide);
    ASSERT_EQ(s.town->skillUpPhase, 1);
    CChara* arden = s.party->chara[0];
    int line = 0;
    while (arden->skillLevel[line] == 0) ++line;
    for (int i = 0; i < line; ++i) r.Press(kButtonDown);
    const int before = arden->skillLevel[line];
    const int cost = s.party->SkillCost(0, line);
    ASSERT_LE(cost, points) << "the sale should pay for one lesson";
    r.Press(kButtonDecide);
    EXPECT_EQ(arden->skillLevel[line], before + 1);
    EXPECT_EQ(s.party->skillPoints, points - cost);
    r.Press(kButtonCancel);
    r.Go(kButtonCancel);

    // Camp menu in town: equip the item on Arden (third in the front row), and put Tess (second) in
    // front of Gorrick (first).
    r.Go(kButtonCancel);
    ASSERT_EQ(s.menu->active, 1);
    r.Press(kButtonDown, 2);
    r.Press(kButtonDecide);  // equipment
    r.Press(kButtonRight, 2);
    r.Press(kButtonDecide);  // Arden
    r.Press(kButtonDecide);  // first slot
    r.Press(kButtonRight, 2);
    r.Press(kButtonDecide);
    EXPECT_EQ(arden->equipment[0], kItem);
    EXPECT_EQ(s.party->itemStock[kItem], 1);
    r.Press(kButtonCancel, 2);
    r.Press(kButtonUp);
    r.Press(kButtonDecide);  // formation
    r.Press(kButtonDecide);  // the first slot
    r.Press(kButtonRight);
    r.Press(kButtonDecide);  // the second: the two change places
    EXPECT_EQ(s.party->formation[0], 3);
    EXPECT_EQ(s.party->formation[1], 2);
    r.Press(kButtonCancel);
    r.Go(kButtonCancel);
    ASSERT_TRUE(s.town->active);

    // Records House: save into slot 2.
    r.Press(kButtonUp);
    r.Go(kButtonDecide);
    r.Press(kButtonDecide);
    r.Press(kButtonDown);
    r.Press(kButtonDecide);
    r.Press(kButtonDown);
    r.Press(kButtonDecide);
    r.Wait(40);  // the save is written over a few dozen frames
    ASSERT_EQ(s.town->saveDone, 1);
    const Snapshot saved = Take(s);
    r.Press(kButtonDecide);
    r.Press(kButtonCancel);

    // Spend and change things, then load the slot back.
    s.party->skillPoints += 999;
    s.party->formation[0] = 255;
    s.party->itemStock[kItem] = 0;
    mirelle->level = 40;
    s.eventList->eventState[2] = 0;
    ASSERT_NE(Take(s), saved);
    r.Press(kButtonDown);
    r.Press(kButtonDecide);
    r.Press(kButtonDown);
    r.Press(kButtonDecide);
    r.Press(kButtonDown);
    r.Press(kButtonDecide);
    r.Wait(150);
    EXPECT_EQ(s.town->place, TownPlace::hub);
    EXPECT_EQ(Take(s), saved);
}

}  // namespace
