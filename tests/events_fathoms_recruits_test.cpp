// The recruitments of fathoms 21 and 24 (Sorrel, Ashe, Briar, Dex): the first frame of every page
// as the player sees it, read off the drawing and checked against a table; the join and what it
// writes; the fixed battles' hand-over and the resume after a win; a lost battle that writes
// nothing; the join notice and its lock; and that every line fits its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/road_steer.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

constexpr int kNobody = -1;

// The first frame of one step: who stands left and right (roster), which side speaks ('-': no page
// is drawn), how many lines the bubble holds, and whether the portraits stand at rest at once
// (the tick kept from the page before, or the join page) or slide in from tick 1.
struct KeyFrame {
    int step;
    int left;
    int right;
    char side;
    int lines;
    bool atRest;
};
constexpr KeyFrame NoPage(int step) {
    return {step, kNobody, kNobody, '-', 0, false};
}

struct Scene {
    int id;
    int member;
    std::vector<int> slots;  // the roster members of graph slots 1, 2, ...
    int battleId;
    std::vector<KeyFrame> frames;
};

// clang-format off
const Scene kScenes[] = {
    {2108, 35, {0, 1, 18, 35, 26}, 0, {
        {0, 0, kNobody, 'L', 2, false}, {10, 0, 18, 'R', 2, false}, {20, 35, 18, 'L', 3, false},
        {30, 35, 26, 'R', 2, false}, {40, 35, 26, 'L', 2, false}, {50, 35, 26, 'R', 2, false},
        {60, 35, 26, 'L', 4, false}, {70, 35, 0, 'R', 2, false}, {80, 1, 0, 'L', 3, false},
        {90, 1, 18, 'R', 2, false}, {100, 26, 18, 'L', 2, false}, {110, 26, 0, 'R', 2, false},
        {120, 18, 0, 'L', 1, false}, {130, 18, 26, 'R', 1, false}, {140, 0, 26, 'L', 4, false},
        {150, 0, 35, 'R', 4, false}, {160, 0, 35, 'R', 4, true}, {170, 0, 35, 'R', 4, true},
        {180, 1, 35, 'L', 2, false}, {190, 1, 35, 'R', 4, false}, {200, 1, 35, 'R', 4, true},
        {210, 1, 35, 'L', 1, false}, {220, 1, 35, 'R', 2, false}, {230, 1, 35, 'L', 1, false},
        {240, 1, 0, 'R', 2, false}, {250, 35, 0, 'L', 3, false}, {260, 35, 1, 'R', 3, false},
        {270, 35, 1, 'L', 4, false}, {280, 35, 1, 'L', 3, true}, {290, 35, 1, 'R', 2, false},
        {300, 0, 1, 'L', 1, false}, {310, 0, 1, 'L', 1, true}}},
    {2125, 34, {0, 1, 34, 35}, 75, {
        {0, 0, kNobody, 'L', 1, false}, {10, 0, 1, 'R', 2, false}, {20, 34, 1, 'L', 2, false},
        {30, 34, 1, 'R', 2, false}, {40, 0, 1, 'L', 2, false}, {50, 0, 34, 'R', 4, false},
        {60, 35, 34, 'L', 4, false}, {70, 35, 34, 'R', 4, false}, {80, 35, 34, 'R', 1, true},
        {90, 35, 34, 'L', 3, false}, {100, 35, 0, 'R', 1, false}, {110, 1, 0, 'L', 3, false},
        {120, 1, 35, 'R', 4, false}, {130, 1, 35, 'R', 3, true}, {140, 34, 35, 'L', 2, false},
        {150, 34, 0, 'R', 1, false}, {160, 1, 0, 'L', 1, false}, {170, 1, 34, 'R', 3, false},
        NoPage(180), NoPage(190),
        {200, 0, kNobody, 'L', 2, false}, {210, 0, 34, 'R', 2, false}, {220, 1, 34, 'L', 1, false},
        {230, 1, 34, 'R', 1, false}, {240, 0, 34, 'L', 2, false}, {250, 0, 1, 'R', 3, false},
        {260, 34, 1, 'L', 2, false}, {270, 34, 0, 'R', 1, false}, {280, 34, 0, 'L', 3, false},
        {290, 34, 1, 'R', 2, false}, {300, 34, 1, 'R', 2, true}}},
    {2429, 36, {0, 1, 36}, 72, {
        {0, 0, kNobody, 'L', 1, false}, {10, 0, 1, 'R', 2, false}, {20, kNobody, 1, 'L', 2, false},
        {30, kNobody, 1, 'R', 2, false}, {40, 36, 1, 'L', 3, false}, {50, 36, 0, 'R', 3, false},
        {60, 36, 0, 'L', 4, false}, {70, 36, 1, 'R', 1, false}, {80, 0, 1, 'L', 1, false},
        {90, 0, 1, 'R', 4, false}, {100, 36, 1, 'L', 3, false}, {110, 36, 1, 'R', 3, false},
        {120, 36, 1, 'L', 3, false}, {130, 36, 0, 'R', 2, false}, {140, 36, 0, 'L', 3, false},
        {150, 36, 1, 'R', 2, false}, {160, 0, 1, 'L', 3, false}, {170, 0, 1, 'R', 2, false},
        {180, 36, 1, 'L', 4, false}, NoPage(190), NoPage(200),
        {210, 1, kNobody, 'L', 4, false}, {220, 1, 36, 'R', 1, false}, {230, 0, 36, 'L', 2, false},
        {240, 0, 36, 'R', 4, false}, {250, 0, 36, 'L', 3, false}, {260, 0, 1, 'R', 1, false},
        {270, 0, 1, 'R', 1, true}}},
    {2430, 38, {0, 1, 38}, 0, {
        {0, 38, kNobody, 'L', 2, false}, {10, 38, 1, 'R', 2, false}, {20, 0, 1, 'L', 2, false},
        {30, 0, 38, 'R', 4, false}, {40, 0, 38, 'R', 4, true}, {50, 0, 38, 'L', 2, false},
        {60, 0, 38, 'R', 2, false}, {70, 0, 38, 'R', 3, true}, {80, 1, 38, 'L', 3, false},
        {90, 1, 0, 'R', 2, false}, {100, 38, 0, 'L', 2, false}, {110, 38, 0, 'L', 2, true},
        {120, 38, 0, 'R', 1, false}, {130, 1, 0, 'L', 2, false}, {140, 1, 38, 'R', 4, false},
        {150, 1, 38, 'R', 4, true}}},
};
// clang-format on

const Scene& SceneOf(int id) {
    return *std::find_if(std::begin(kScenes), std::end(kScenes), [id](const Scene& s) { return s.id == id; });
}

// Where the portraits stand on a page's first frame: at rest, or at tick 1 of the slide-in.
int LeftX(char side, bool atRest) {
    if (side == 'L') return atRest ? 0 : -12;
    return atRest ? -16 : -4;
}
int RightX(char side, bool atRest) {
    if (side == 'L') return atRest ? 356 : 344;
    return atRest ? 340 : 352;
}

struct Line {
    std::string text;
    int x;
    int y;
};

// One frame as drawn: the portraits at y 30 (roster and x), the bubble's side and the lines beside it.
struct Seen {
    int left = kNobody, leftX = 0;
    int right = kNobody, rightX = 0;
    char side = '-';
    std::vector<Line> lines;
};

Seen ReadFrame(const CEvent& ev, const Scene& scene, const CSystem& system) {
    Seen seen;
    for (const RecordedCall& c : GetRecordedCalls()) {
        const bool plain = c.op == "DrawGraphAt";
        if (plain || c.op == "DrawGraphMirrored") {
            const int x = static_cast<int>(c.args[0]), y = static_cast<int>(c.args[1]);
            const int graph = static_cast<int>(c.args[2]);
            if (graph == system.speechBubbleImage && y == 200) seen.side = plain ? 'L' : 'R';
            if (y != 30 || graph <= 0) continue;
            for (int s = 1; s <= static_cast<int>(scene.slots.size()); ++s) {
                if (ev.graphs[s] != graph) continue;
                (x < 170 ? seen.left : seen.right) = scene.slots[s - 1];
                (x < 170 ? seen.leftX : seen.rightX) = x;
            }
        } else if (c.op == "DrawFormattedText" && c.args[1] >= 230 && c.args[1] <= 281 && !c.text.empty()) {
            seen.lines.push_back({c.text, static_cast<int>(c.args[0]), static_cast<int>(c.args[1])});
        }
    }
    return seen;
}

class FathomRecruitsTest : public ::testing::Test {
  protected:
    void TearDown() override { ClearRecordedCalls(); }

    std::unique_ptr<CEvent> Make(int id) {
        world.dungeon->state = DungeonState::idle;
        return MakeArmedEvent(world, id);
    }
    // One frame; a battle handed over to is won first (winBattles) and hands the scene back.
    int Frame(CEvent& ev, int button) {
        ClearRecordedCalls();
        return driver.Frame(ev, button);
    }
    // Plays the scene, decide pressed from the sixth frame of each step on (so every page has
    // finished its slide-in), calling seen(step, frame of that step) after each frame. The frames
    // run, or -1 when the scene did not end.
    int Play(CEvent& ev, const std::function<void(int, int)>& seen = nullptr, int stopAt = -1) {
        int last = -999, inStep = 0;
        for (int f = 1; f <= 20000; ++f) {
            const int step = ev.step;
            if (step == stopAt) return f;
            if (step != last) inStep = 0;
            last = step;
            ++inStep;
            const int ended = Frame(ev, inStep >= 6 ? kButtonDecide : 0);
            if (seen) seen(step, inStep);
            if (ended == 1) return f;
        }
        return -1;
    }
    std::int32_t* States() { return world.events->eventState; }

    TownWorld world;
    EventDriver driver{world};
};

// ---- Pages --------------------------------------------------------------------------------------

TEST_F(FathomRecruitsTest, EveryPageShowsItsSpeakersAndItsLinesFit) {
    BorrowGeneratedPictures();
    *world.system = CSystem();
    ApplyLibrarySettings();
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.id);
        world.party->joined[scene.member] = 0;
        ClearRecordedCalls();
        auto ev = Make(scene.id);
        ASSERT_NE(ev, nullptr);
        // The constructor loads the portraits of its pages in slot order, and nothing else.
        std::vector<std::string> loaded;
        for (const RecordedCall& c : GetRecordedCalls())
            if (c.op == "LoadImageGraph") loaded.push_back(c.text);
        ASSERT_EQ(loaded.size(), scene.slots.size());
        for (std::size_t s = 0; s < scene.slots.size(); ++s) {
            char path[160];
            ASSERT_TRUE(CEventList::StandGraphPath(scene.slots[s], path, sizeof path));
            EXPECT_EQ(loaded[s], path) << "slot " << s + 1;
            EXPECT_GT(ev->graphs[s + 1], 0);
        }
        EXPECT_EQ(ev->lastGraph, static_cast<int>(scene.slots.size()));

        std::vector<int> steps;
        std::vector<Line> lines;
        const CSystem& system = *world.system;
        EXPECT_GT(Play(*ev,
                       [&](int step, int inStep) {
                           if (inStep != 1) return;
                           steps.push_back(step);
                           const auto want =
                               std::find_if(scene.frames.begin(), scene.frames.end(),
                                            [step](const KeyFrame& k) { return k.step == step; });
                           ASSERT_NE(want, scene.frames.end()) << "step " << step;
                           const Seen seen = ReadFrame(*ev, scene, system);
                           SCOPED_TRACE(step);
                           EXPECT_EQ(seen.side, want->side);
                           EXPECT_EQ(seen.left, want->left);
                           EXPECT_EQ(seen.right, want->right);
                           if (want->left != kNobody) {
                               EXPECT_EQ(seen.leftX, LeftX(want->side, want->atRest));
                           }
                           if (want->right != kNobody) {
                               EXPECT_EQ(seen.rightX, RightX(want->side, want->atRest));
                           }
                           EXPECT_EQ(static_cast<int>(seen.lines.size()), want->lines);
                           for (std::size_t i = 0; i < seen.lines.size(); ++i) {
                               EXPECT_EQ(seen.lines[i].x, want->side == 'L' ? 208 : 128);
                               EXPECT_EQ(seen.lines[i].y, 230 + 17 * static_cast<int>(i));
                           }
                           lines.insert(lines.end(), seen.lines.begin(), seen.lines.end());
                       }),
                  0);
        // Every step of the table was played, in its order.
        ASSERT_EQ(steps.size(), scene.frames.size());
        for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], scene.frames[i].step);
        for (const Line& line : lines) {
            EXPECT_LE(line.text.size(), 40u) << line.text;
            EXPECT_LE(line.x + InkRight(line.text), TextRightLimit(system, line.x, line.y)) << line.text;
        }
    }
}

// ---- The join -----------------------------------------------------------------------------------

struct JoinCase {
    int id;
    int member;
    int recovery;
    int element[6];
    int ailment[5];
    int tp;
    bool partyLeave;
};
// clang-format off
const JoinCase kJoins[] = {
    {2108, 35, 12, {112, 123, 238, 145, 100, 126}, {24, 24, 24, 8, 8}, 9, false},
    {2125, 34, 10, {282, 54, 187, 76, 186, 61}, {4, 4, 4, 4, 30}, 6, true},
    {2429, 36, 8, {76, 78, 142, 254, 176, 120}, {30, 30, 8, 16, 8}, 5, true},
    {2430, 38, 16, {133, 133, 129, 131, 140, 139}, {10, 10, 16, 16, 16}, 14, false},
};
// clang-format on

TEST_F(FathomRecruitsTest, EachSceneJoinsItsMemberWithTheScenesValues) {
    // The leader at level 30 with 984 EXP unspent: 4 x 30 x 31 x 32 - 24 = 119016 for the levels,
    // 120000 in all; 120000 x 0.9f is 107999.997, which single precision holds as 108000.
    CChara& leader = *world.party->chara[0];
    leader.level = 30;
    leader.expRate = 100;
    leader.exp = 984;
    for (const JoinCase& c : kJoins) {
        SCOPED_TRACE(c.id);
        world.party->joined[c.member] = 0;
        CChara& member = *world.party->chara[c.member];
        member.recovery = -1;
        member.maxTp = member.tp = 99;
        driver.lastBattle = 0;
        auto ev = Make(c.id);
        EXPECT_GT(Play(*ev), 0);
        EXPECT_EQ(driver.lastBattle, SceneOf(c.id).battleId);
        EXPECT_EQ(world.party->joined[c.member], 1);
        EXPECT_EQ(member.exp, 108000);
        EXPECT_EQ(member.recovery, c.recovery);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(member.elementResist[i], c.element[i]) << i;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(member.ailmentResist[i], c.ailment[i]) << i;
        EXPECT_EQ(member.maxTp, c.tp);
        EXPECT_EQ(member.tp, c.tp);
        EXPECT_EQ(member.hp, member.maxHp);
        EXPECT_EQ(member.sp, member.maxSp);
        EXPECT_EQ(States()[c.id], EventState::done);
        EXPECT_EQ(world.events->running, 0);
        EXPECT_EQ(world.dungeon->active, 1);
        EXPECT_EQ(world.dungeon->state == DungeonState::partyLeave, c.partyLeave);
        // The prologue's preset of the roster gives the same values.
        member.recovery = 0;
        member.maxTp = 0;
        world.party->ApplyJoinPresets();
        EXPECT_EQ(member.recovery, c.recovery);
        EXPECT_EQ(member.maxTp, c.tp);
    }
}

TEST_F(FathomRecruitsTest, SorrelsJoinArmsHerFourCampsWhateverTheyHeld) {
    const int camps[] = {2109, 2205, 2305, 2405};
    const int held[] = {EventState::off, EventState::done, EventState::armed, 7};
    for (int i = 0; i < 4; ++i) States()[camps[i]] = held[i];
    States()[2106] = States()[2107] = EventState::off;
    world.Join(35);  // nor does it ask whether Sorrel has joined
    auto ev = Make(2108);
    EXPECT_GT(Play(*ev), 0);
    for (int id : camps) EXPECT_EQ(States()[id], EventState::armed) << id;
    EXPECT_EQ(States()[2106], EventState::off);
    EXPECT_EQ(States()[2107], EventState::off);
    EXPECT_EQ(States()[2108], EventState::done);
}

TEST_F(FathomRecruitsTest, AMemberWhoHasJoinedKeepsTheRecordButStillFights) {
    world.Join(34);
    CChara& ashe = *world.party->chara[34];
    ashe.exp = 777;
    ashe.tp = 2;
    ashe.recovery = 55;
    driver.lastBattle = 0;
    auto ev = Make(2125);
    EXPECT_GT(Play(*ev), 0);
    EXPECT_EQ(driver.lastBattle, 75);
    EXPECT_EQ(ashe.exp, 777);
    EXPECT_EQ(ashe.tp, 2);
    EXPECT_EQ(ashe.recovery, 55);
    EXPECT_EQ(States()[2125], EventState::done);
}

// ---- The join notice ------------------------------------------------------------------------------

TEST_F(FathomRecruitsTest, TheJoinNoticeStandsOverThePageAndWaitsWhereItMust) {
    struct Case {
        int id;
        int joinStep;
        const char* notice;
        int framesToAccept;  // decide held from the join page's first frame
    };
    const Case cases[] = {{2108, 310, "Sorrel joins the company!", 120},
                          {2125, 300, "Ashe joins the company!", 1},
                          {2429, 270, "Briar joins the company!", 1},
                          {2430, 150, "Dex joins the company!", 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Scene& scene = SceneOf(c.id);
        world.party->joined[scene.member] = 0;
        auto ev = Make(c.id);
        ASSERT_GT(Play(*ev, nullptr, c.joinStep), 0);
        // Decide held from the notice's first frame, which shows the large box and its line.
        int frames = 1;
        int ended = Frame(*ev, kButtonDecide);
        bool box = false, line = false;
        for (const RecordedCall& call : GetRecordedCalls()) {
            if (call.op == "DrawGraphAt" && call.args[0] == 160 && call.args[1] == 180 &&
                call.args[2] == world.system->lllChoicesImage)
                box = true;
            if (call.op == "DrawFormattedText" && call.args[0] == 188 && call.args[1] == 182 &&
                call.text == c.notice)
                line = true;
        }
        EXPECT_TRUE(box);
        EXPECT_TRUE(line);
        while (ended == 0 && frames < 200) {
            EXPECT_EQ(world.party->joined[scene.member], 0);
            ended = Frame(*ev, kButtonDecide);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToAccept);
        EXPECT_EQ(world.party->joined[scene.member], 1);
    }
}

TEST_F(FathomRecruitsTest, OnlyDecideMovesAScene) {
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.id);
        auto ev = Make(scene.id);
        for (int f = 0; f < 40; ++f) Frame(*ev, f % 2 == 0 ? kButtonCancel : kButtonDown);
        EXPECT_EQ(ev->step, 0);
        EXPECT_EQ(Frame(*ev, kButtonDecide), 0);
        EXPECT_EQ(ev->step, 10);
    }
}

// ---- The fixed battles --------------------------------------------------------------------------

TEST_F(FathomRecruitsTest, TheBattleTakesOverAndTheSceneResumesAfterAWin) {
    struct Case {
        int id;
        int battlePage;
        int battleId;
        int bgmSet;
        const char* track;
        int pressOnFrame;  // of the battle page: the tick it hands over
        int wait;          // frames from the decide to the battle's start
    };
    const Case cases[] = {{2125, 170, 75, 0, "bgm3/戦闘04.OGG", 5, 56},
                          {2429, 180, 72, 1, "bgm2/戦闘11.OGG", 5, 56},
                          {2125, 170, 75, 2, "bgm2/戦闘11.OGG", 1, 59},
                          {2429, 180, 72, 0, "bgm3/戦闘04.OGG", 2, 58}};
    EventDriver holder(world, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        world.party->bgmSet = c.bgmSet;
        world.battle->eventBgm = LoadSoundFile("bgm3/戦闘10.OGG", 3, -1);
        const int previous = world.battle->eventBgm;
        world.dungeon->floorBgm = LoadSoundFile("bgm3/dungeon.OGG", 3, -1);
        auto ev = Make(c.id);
        ASSERT_GT(Play(*ev, nullptr, c.battlePage), 0);
        for (int i = 1; i < c.pressOnFrame; ++i) Frame(*ev, 0);
        ClearRecordedCalls();
        EXPECT_EQ(holder.Frame(*ev, kButtonDecide), 0);
        // The hand-over, in its order: the old music freed, the track loaded, the floor music
        // stopped, the track played looped from its start.
        std::vector<std::string> sound;
        for (const RecordedCall& call : GetRecordedCalls()) {
            if (call.op == "ReleaseSoundHandle" && call.args[0] == previous) sound.push_back("release");
            if (call.op == "LoadSoundFile") sound.push_back("load " + call.text);
            if (call.op == "StopSoundHandle" && call.args[0] == world.dungeon->floorBgm)
                sound.push_back("stop");
            if (call.op == "PlaySoundHandle" && call.args[0] == world.battle->eventBgm && call.args[1] == 3 &&
                call.args[2] == 1)
                sound.push_back("play");
        }
        const std::vector<std::string> wanted = {"release", std::string("load ") + c.track, "stop", "play"};
        EXPECT_EQ(sound, wanted);
        EXPECT_EQ(world.battle->battleId, c.battleId);
        EXPECT_EQ(world.system->fadeMode, kFadeWarp);
        EXPECT_EQ(ev->step, c.battlePage + 10);
        EXPECT_EQ(ev->tick, std::min(c.pressOnFrame, 4));
        // The battle takes over once the tick has counted on to 60.
        int frames = 0;
        while (world.battle->active == 0 && frames < 100) {
            EXPECT_EQ(world.events->running, 1);
            holder.Frame(*ev, 0);
            ++frames;
        }
        EXPECT_EQ(frames, c.wait);
        EXPECT_EQ(world.events->running, 0);
        EXPECT_EQ(ev->step, c.battlePage + 20);
        EXPECT_EQ(ev->tick, 0);
        EXPECT_EQ(States()[c.id], EventState::armed);
        // A win hands the scene back: 40 frames of the dungeon alone, then the next page slides in.
        world.battle->active = 0;
        world.events->running = 1;
        for (int f = 1; f <= 40; ++f) {
            ClearRecordedCalls();
            holder.Frame(*ev, kButtonDecide);
            EXPECT_EQ(ReadFrame(*ev, SceneOf(c.id), *world.system).side, '-') << f;
        }
        EXPECT_EQ(ev->step, c.battlePage + 30);
        EXPECT_EQ(ev->tick, 0);
        EXPECT_GT(Play(*ev), 0);
        EXPECT_EQ(States()[c.id], EventState::done);
    }
}

TEST_F(FathomRecruitsTest, ALostBattleWritesNothingAndTheSceneStartsOverOnTheNextVisit) {
    for (int id : {2125, 2429}) {
        SCOPED_TRACE(id);
        const Scene& scene = SceneOf(id);
        world.party->joined[scene.member] = 0;
        auto ev = Make(id);
        const std::vector<std::int32_t> states(States(), States() + kEventCount);
        const std::vector<std::int32_t> joined(std::begin(world.party->joined),
                                               std::end(world.party->joined));
        const int exp = world.party->chara[scene.member]->exp;
        EventDriver holder(world, false);
        holder.Run(*ev, DecideEvery(6), 5000, [&](int, int) { return world.battle->active != 0; });
        ASSERT_EQ(world.battle->active, 1);
        // The defeat throws the scene away through the base class without another frame.
        ev.reset();
        EXPECT_EQ(std::vector<std::int32_t>(States(), States() + kEventCount), states);
        EXPECT_EQ(std::vector<std::int32_t>(std::begin(world.party->joined), std::end(world.party->joined)),
                  joined);
        EXPECT_EQ(world.party->chara[scene.member]->exp, exp);
        EXPECT_EQ(world.dungeon->state, DungeonState::idle);
        // Still armed: the next stop on the cell plays the scene again from its first page.
        world.battle->active = 0;
        auto again = Make(id);
        Frame(*again, 0);
        EXPECT_EQ(again->step, 0);
        EXPECT_EQ(again->tick, 1);
    }
}

// ---- One scene on screen ------------------------------------------------------------------------

// With EVENT_SHOTS_DIR set, Ashe's first page after the fight and her join notice are saved.
TEST_F(FathomRecruitsTest, ShotsOfAsheJoining) {
    const char* dir = std::getenv("EVENT_SHOTS_DIR");
    if (dir == nullptr) GTEST_SKIP() << "EVENT_SHOTS_DIR not set";
    BorrowGeneratedPictures();
    *world.system = CSystem();
    ApplyLibrarySettings();
    world.dungeon->floor = 21;
    world.dungeon->EnterFloor(21);
    world.dungeon->x = 24;
    world.dungeon->y = 10;
    auto ev = Make(2125);
    bool page = false, notice = false;
    Play(*ev, [&](int step, int inStep) {
        const std::string base = std::string(dir) + "/recruit2125_";
        if (step == 210 && inStep == 5 && !page) page = SaveScreenPng((base + "page210.png").c_str());
        if (step == 300 && inStep == 5 && !notice) notice = SaveScreenPng((base + "join.png").c_str());
    });
    EXPECT_TRUE(page);
    EXPECT_TRUE(notice);
}

}  // namespace
