/*
 * Recruit scenes are played here and judged from the recorded platform calls. Frame clears the
 * record and steps the event, ReadSceneFrame turns that frame's calls into speaker, portraits and
 * lines, and Play repeats this until the event ends or reaches a given step. ExpectKeyFrames
 * builds on both to hold the first frame of each step to a table. The remaining helpers follow the
 * sound hand-over and the passage into and out of the battle.
 */
#include "support/recruit_scene.h"

#include <algorithm>

#include "app/shell/game.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event.h"
#include "events/frame/event_list.h"
#include "support/text_fit.h"

namespace {

// Where the portraits stand on a page's first frame: at rest, or at tick 1 of the slide-in.
int LeftX(char side, bool atRest) {
    // The speaking side rests further in. When the speech passes to the left, its portrait moves
    // from -16 to 0 and stands at -12 after one tick of 4 pixels; when it passes to the right, the
    // left portrait goes back from 0 and stands at -4.
    if (side == 'L') return atRest ? 0 : -12;
    return atRest ? -16 : -4;
}
// The right portrait mirrors this: it rests at 340 when speaking and 356 when not, so one tick
// gives 352 on the way in and 344 on the way out.
int RightX(char side, bool atRest) {
    if (side == 'L') return atRest ? 356 : 344;
    return atRest ? 340 : 352;
}

void ExpectKeyFrame(const SceneSeen& seen, const SceneKeyFrame& want) {
    EXPECT_EQ(seen.side, want.side);
    EXPECT_EQ(seen.left, want.left);
    EXPECT_EQ(seen.right, want.right);
    // With nobody on a side there is no portrait, so its x means nothing and is not compared.
    if (want.left != kNobody) {
        EXPECT_EQ(seen.leftX, LeftX(want.side, want.atRest));
    }
    if (want.right != kNobody) {
        EXPECT_EQ(seen.rightX, RightX(want.side, want.atRest));
    }
    EXPECT_EQ(static_cast<int>(seen.lines.size()), want.lines);
    for (std::size_t i = 0; i < seen.lines.size(); ++i) {
        EXPECT_EQ(seen.lines[i].x, want.side == 'L' ? 208 : 128);
        // Lines are 17 pixels apart: 230, 247, 264 and 281, the same band ReadSceneFrame accepts.
        EXPECT_EQ(seen.lines[i].y, 230 + 17 * static_cast<int>(i));
    }
}

}  // namespace

SceneSeen ReadSceneFrame(const CEvent& ev, const std::vector<int>& slots, const CSystem& system) {
    SceneSeen seen;
    for (const RecordedCall& c : GetRecordedCalls()) {
        const bool plain = c.op == "DrawGraphAt";
        if (plain || c.op == "DrawGraphMirrored") {
            const int x = static_cast<int>(c.args[0]), y = static_cast<int>(c.args[1]);
            const int graph = static_cast<int>(c.args[2]);
            // The bubble picture is the same for both speakers; drawn plain it belongs to the
            // left, mirrored to the right. With no bubble drawn, the side keeps its initial value.
            if (graph == system.speechBubbleImage && y == 200) seen.side = plain ? 'L' : 'R';
            // Handles of 0 or below are skipped, or they could match a slot whose picture is not
            // loaded.
            if (y != 30 || graph <= 0) continue;
            // The event's graphs are counted from 1 and the slot list from 0, so graphs[1] shows
            // the person in slots[0]. An x below 170 counts as left, which parts the resting and
            // sliding places of both sides.
            for (int s = 1; s <= static_cast<int>(slots.size()); ++s) {
                if (ev.graphs[s] != graph) continue;
                (x < 170 ? seen.left : seen.right) = slots[s - 1];
                (x < 170 ? seen.leftX : seen.rightX) = x;
            }
        } else if (c.op == "DrawFormattedText" && c.args[1] >= 230 && c.args[1] <= 281 && !c.text.empty()) {
            seen.lines.push_back({c.text, static_cast<int>(c.args[0]), static_cast<int>(c.args[1])});
        }
    }
    return seen;
}

// Call this before the first Frame, which clears the record and the load calls with it. The loads
// must come in slot order, one for each slot.
void ExpectPortraitsLoaded(const CEvent& ev, const std::vector<int>& slots) {
    std::vector<std::string> loaded;
    for (const RecordedCall& c : GetRecordedCalls())
        if (c.op == "LoadImageGraph") loaded.push_back(c.text);
    ASSERT_EQ(loaded.size(), slots.size());
    for (std::size_t s = 0; s < slots.size(); ++s) {
        char path[160];
        ASSERT_TRUE(CEventList::StandGraphPath(slots[s], path, sizeof path));
        EXPECT_EQ(loaded[s], path) << "slot " << s + 1;
        EXPECT_GT(ev.graphs[s + 1], 0);
    }
}

// Box and line are matched separately by exact position, so a failing test can tell which of the
// two was not drawn.
JoinNotice ReadJoinNotice(const CSystem& system, const std::string& text) {
    JoinNotice notice;
    for (const RecordedCall& call : GetRecordedCalls()) {
        if (call.op == "DrawGraphAt" && call.args[0] == 160 && call.args[1] == 180 &&
            call.args[2] == system.lllChoicesImage)
            notice.box = true;
        if (call.op == "DrawFormattedText" && call.args[0] == 188 && call.args[1] == 182 && call.text == text)
            notice.line = true;
    }
    return notice;
}

int RecruitSceneTest::Frame(CEvent& ev, int button) {
    ClearRecordedCalls();
    return driver.Frame(ev, button);
}

// Decide is pressed from the sixth frame of each step on, which leaves five frames with nothing
// pressed. On reaching stopAt the number returned is that of the next frame, not yet played; -1
// means 20000 frames did not suffice.
int RecruitSceneTest::Play(CEvent& ev, const std::function<void(int, int)>& seen, int stopAt) {
    int last = -999, inStep = 0;
    for (int f = 1; f <= 20000; ++f) {
        // The step is read before the frame runs, because the frame itself may move the event on;
        // the callback thus gets the step the frame began in.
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

void RecruitSceneTest::ExpectKeyFrames(CEvent& ev, const std::vector<int>& slots,
                                       std::span<const SceneKeyFrame> frames) {
    std::vector<int> steps;
    std::vector<SceneLine> lines;
    const CSystem& system = *world.system;
    EXPECT_GT(Play(ev,
                   [&](int step, int inStep) {
                       if (inStep != 1) return;
                       steps.push_back(step);
                       const auto want =
                           std::find_if(frames.begin(), frames.end(),
                                        [step](const SceneKeyFrame& k) { return k.step == step; });
                       // This leaves only the callback, not the play, so the steps after an
                       // unknown one are still collected.
                       ASSERT_NE(want, frames.end()) << "step " << step;
                       const SceneSeen seen = ReadSceneFrame(ev, slots, system);
                       SCOPED_TRACE(step);
                       ExpectKeyFrame(seen, *want);
                       lines.insert(lines.end(), seen.lines.begin(), seen.lines.end());
                   }),
              0);
    // Every step of the table was played, in its order.
    ASSERT_EQ(steps.size(), frames.size());
    // The size check above keeps this index inside the table.
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], frames[i].step);
    for (const SceneLine& line : lines) {
        EXPECT_LE(line.text.size(), 40u) << line.text;
        EXPECT_LE(line.x + InkRight(line.text), TextRightLimit(system, line.x, line.y)) << line.text;
    }
}

// Entries stand in call order and repeated calls are listed again. The previous handle comes from
// the caller, who must note it before the hand-over, since eventBgm is read here as it stands
// afterwards.
std::vector<std::string> RecruitSceneTest::HandOverSounds(int previous) const {
    std::vector<std::string> sound;
    for (const RecordedCall& call : GetRecordedCalls()) {
        if (call.op == "ReleaseSoundHandle" && call.args[0] == previous) sound.push_back("release");
        if (call.op == "LoadSoundFile") sound.push_back("load " + call.text);
        if (call.op == "StopSoundHandle" && call.args[0] == world.dungeon->floorBgm) sound.push_back("stop");
        if (call.op == "PlaySoundHandle" && call.args[0] == world.battle->eventBgm && call.args[1] == 3 &&
            call.args[2] == 1)
            sound.push_back("play");
    }
    return sound;
}

// Returns 0 if the battle is already active, and 100 if it has not begun by then.
int RecruitSceneTest::FramesUntilTheBattle(EventDriver& holder, CEvent& ev) {
    int frames = 0;
    while (world.battle->active == 0 && frames < 100) {
        EXPECT_EQ(world.events->running, 1);
        holder.Frame(ev, 0);
        ++frames;
    }
    return frames;
}

void RecruitSceneTest::WinAndExpectFortyFramesOfDungeon(EventDriver& holder, CEvent& ev,
                                                        const std::vector<int>& slots) {
    // The state after a won battle is set by hand: the battle is over and the event is running
    // again.
    world.battle->active = 0;
    world.events->running = 1;
    for (int f = 1; f <= 40; ++f) {
        // The holder is driven directly, past the fixture's Frame, so the record must be cleared
        // here for each frame to be judged alone.
        ClearRecordedCalls();
        holder.Frame(ev, kButtonDecide);
        EXPECT_EQ(ReadSceneFrame(ev, slots, *world.system).side, '-') << f;
    }
}

void RecruitSceneTest::PlayToTheBattleAndLose(std::unique_ptr<CEvent>& ev) {
    EventDriver holder(world, false);
    holder.Run(*ev, DecideEvery(6), 5000, [&](int, int) { return world.battle->active != 0; });
    ASSERT_EQ(world.battle->active, 1);
    // The pointer is taken by reference, so the caller's event is destroyed and its pointer is
    // null afterwards. If no battle begins within the 5000 frames, the check above returns first
    // and the event stays alive.
    ev.reset();
}
