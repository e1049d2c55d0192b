#pragma once
// The recruitment scenes of the deep fathoms as the player sees them: each page's first frame read off
// the drawing by roster member (who stands left and right, where, which side speaks, the lines in the
// bubble), the scene played with decide once each page has slid in, and the fixed battle's hand-over
// read back from the sound calls. The tests keep their own tables of key frames and cases.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/event_driver.h"
#include "support/town_fixture.h"

class CEvent;
class CSystem;

inline constexpr int kNobody = -1;

// The first frame of one step: who stands left and right (roster), which side speaks ('-': no page
// is drawn), how many lines the bubble holds, and whether the portraits stand at rest at once
// (the tick kept from the page before, or the join page) or slide in from tick 1.
struct SceneKeyFrame {
    int step;
    int left;
    int right;
    char side;
    int lines;
    bool atRest;
};
constexpr SceneKeyFrame NoPage(int step) {
    return {step, kNobody, kNobody, '-', 0, false};
}

struct SceneLine {
    std::string text;
    int x;
    int y;
};

// One frame as drawn: the portraits at y 30 (roster and x), the bubble's side and the lines beside it.
struct SceneSeen {
    int left = kNobody, leftX = 0;
    int right = kNobody, rightX = 0;
    char side = '-';
    std::vector<SceneLine> lines;
};

// The last frame's drawing; `slots` are the roster members of graph slots 1, 2, ...
SceneSeen ReadSceneFrame(const CEvent& ev, const std::vector<int>& slots, const CSystem& system);

// The scene's constructor loaded the stand portraits of `slots` in slot order, and nothing else.
void ExpectPortraitsLoaded(const CEvent& ev, const std::vector<int>& slots);

// Whether the last frame drew the join notice: its large box, and `text` on it.
struct JoinNotice {
    bool box = false;
    bool line = false;
};
JoinNotice ReadJoinNotice(const CSystem& system, const std::string& text);

class RecruitSceneTest : public ::testing::Test {
  protected:
    void TearDown() override { ClearRecordedCalls(); }

    // One frame from a clean record; a battle handed over to is won first and hands the scene back.
    int Frame(CEvent& ev, int button);
    // Plays the scene, decide pressed from the sixth frame of each step on (so every page has
    // finished its slide-in), calling seen(step, frame of that step) after each frame; stops before
    // the first frame of stopAt. The frames run, or -1 when the scene did not end.
    int Play(CEvent& ev, const std::function<void(int, int)>& seen = nullptr, int stopAt = -1);
    // Plays the scene through: the first frame of every step shows what its key frame says, the steps
    // come in the table's order, and every line drawn fits its box.
    void ExpectKeyFrames(CEvent& ev, const std::vector<int>& slots, std::span<const SceneKeyFrame> frames);
    // The sound calls of the frame that handed over to a fixed battle, in order: "release" (of
    // `previous`), "load <file>", "stop" (the floor music) and "play" (the track looped from its start).
    std::vector<std::string> HandOverSounds(int previous) const;
    // Runs `holder` until the battle has taken over, the event running all the while; the frames run.
    int FramesUntilTheBattle(EventDriver& holder, CEvent& ev);
    // A win hands the scene back: 40 frames of the dungeon alone, decide held.
    void WinAndExpectFortyFramesOfDungeon(EventDriver& holder, CEvent& ev, const std::vector<int>& slots);
    // Plays the scene until it has handed over to its fixed battle, then loses the battle: the defeat
    // throws the scene away through the base class without another frame.
    void PlayToTheBattleAndLose(std::unique_ptr<CEvent>& ev);
    std::int32_t* States() { return world.events->eventState; }

    TownWorld world;
    EventDriver driver{world};
};
