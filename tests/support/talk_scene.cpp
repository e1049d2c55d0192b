/*
 * Reads talk pages back from the recorded drawing of a frame and plays scenes frame by frame to
 * gather them. Frame clears the record and runs one update, after which the readers here pick
 * portraits, bubble, text or sound calls out of what that update left. Play strings such frames
 * together into a list of pages, which ExpectPagesAsKeyed holds against a test's own table. Since
 * the next Frame wipes the record, a frame has to be read before another is run.
 */
#include "support/talk_scene.h"

#include <algorithm>

#include "app/shell/game.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event.h"
#include "events/frame/event_list.h"
#include "events/frame/event_scene.h"
#include "support/text_fit.h"

namespace {

// Handle 0 counts too, so a page with one person still gives the two portrait draws that
// ReadTalkFrame asks for.
bool IsPortrait(const CEvent& ev, int handle) {
    if (handle == 0) return true;  // slot 0: nobody stands there
    for (int s = 1; s <= ev.lastGraph; ++s)
        if (ev.graphs[s] == handle) return true;
    return false;
}

}  // namespace

std::size_t TalkShown::LinesAt(int y) const {
    return std::count_if(texts.begin(), texts.end(), [y](const auto& t) { return t.first == y; });
}

// Texts are gathered first and sorted by column only after the loop, because the side that decides
// the column is known once the bubble's draw has been met, wherever it falls in the order.
TalkShown ReadTalkFrame(const CEvent& ev, const CSystem& system) {
    TalkShown shown;
    std::vector<const RecordedCall*> portraits;
    std::vector<const RecordedCall*> texts;
    for (const RecordedCall& c : GetRecordedCalls()) {
        if ((c.op == "DrawGraphAt" || c.op == "DrawGraphMirrored") && c.args.size() >= 3) {
            const int y = static_cast<int>(c.args[1]), handle = static_cast<int>(c.args[2]);
            if (y == 200 && handle == system.speechBubbleImage)
                shown.side = c.op == "DrawGraphAt" ? kSpeakLeft : kSpeakRight;
            if (y == 30 && IsPortrait(ev, handle)) portraits.push_back(&c);
        } else if (c.op == "DrawFormattedText" && c.args.size() >= 2 && c.args[1] >= 230 &&
                   c.args[1] <= 281 && !c.text.empty()) {
            texts.push_back(&c);
        }
    }
    // The sides come from draw order: the first portrait is taken as left, the second as right.
    // With a count other than two both handles stay -1.
    if (portraits.size() == 2) {
        shown.leftHandle = static_cast<int>(portraits[0]->args[2]);
        shown.leftX = static_cast<int>(portraits[0]->args[0]);
        shown.rightHandle = static_cast<int>(portraits[1]->args[2]);
        shown.rightX = static_cast<int>(portraits[1]->args[0]);
    }
    const int lineX = shown.side == kSpeakLeft ? 208 : 128;
    for (const RecordedCall* c : texts) {
        if (static_cast<int>(c->args[0]) != lineX) continue;
        ++shown.lines;
        shown.texts.push_back({static_cast<int>(c->args[1]), c->text});
    }
    return shown;
}

void ExpectPagesAsKeyed(const CEvent& ev, const PagesSeen& seen, const std::vector<PageKey>& pages) {
    // A differing count ends the check here, so the loop can index both lists with the same i.
    ASSERT_EQ(seen.size(), pages.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const PageKey& want = pages[i];
        const auto& [step, got] = seen[i];
        SCOPED_TRACE(want.step);
        EXPECT_EQ(step, want.step);
        EXPECT_EQ(got.side, want.side);
        EXPECT_EQ(got.lines, want.lines);
        EXPECT_EQ(got.leftHandle, ev.graphs[want.left]);
        EXPECT_EQ(got.rightHandle, ev.graphs[want.right]);
        // With the left side speaking, tick 1 puts the portraits at -12 and 344, and rest (tick 4)
        // at 0 and 356. With the right side speaking they are at -4 and 352, then at -16 and 340.
        const int t = want.slides ? 1 : 4;
        EXPECT_EQ(got.leftX, want.side == kSpeakLeft ? 4 * t - 16 : -4 * t);
        EXPECT_EQ(got.rightX, want.side == kSpeakLeft ? 340 + 4 * t : 356 - 4 * t);
    }
}

std::map<int, std::string> LoadedByHandle() {
    std::map<int, std::string> loaded;
    for (const RecordedCall& c : GetRecordedCalls())
        if (c.op == "LoadImageGraph") loaded[c.result] = c.text;
    return loaded;
}

void ExpectStandPortraits(const CEvent& ev, const std::map<int, std::string>& loaded,
                          std::span<const int> roster) {
    for (std::size_t k = 0; k < roster.size(); ++k) {
        char path[160];
        ASSERT_TRUE(CEventList::StandGraphPath(roster[k], path, sizeof path));
        // A handle with no recorded load is compared as an empty string, so the failure names the
        // slot instead of reading past the map's end.
        const auto picture = loaded.find(ev.graphs[k + 1]);
        EXPECT_EQ(picture != loaded.end() ? picture->second : std::string(), path) << "slot " << k + 1;
    }
}

// The caller's `loaded` keeps its old value when the frame loads no sound; after several loads it
// holds the last handle.
std::vector<std::string> SoundCallsOfFrame(int& loaded) {
    std::vector<std::string> sound;
    for (const RecordedCall& c : GetRecordedCalls()) {
        if (c.op == "ReleaseSoundHandle") sound.push_back("release " + std::to_string(int(c.args[0])));
        if (c.op == "LoadSoundFile") {
            sound.push_back("load " + c.text);
            loaded = c.result;
        }
        if (c.op == "StopSoundHandle") sound.push_back("stop " + std::to_string(int(c.args[0])));
        if (c.op == "PlaySoundHandle")
            sound.push_back("play " + std::to_string(int(c.args[0])) + " " + std::to_string(int(c.args[1])) +
                            " " + std::to_string(int(c.args[2])));
    }
    return sound;
}

void TalkSceneTest::SetUp() {
    // Real pictures, so that every portrait and the bubble have handles of their own.
    BorrowGeneratedPictures();
    *world.system = CSystem();
    // Set after the system is replaced by a fresh one, which would overwrite an earlier value.
    world.system->fadeMode = kFadeNone;
    world.dungeon->state = DungeonState::idle;
}

int TalkSceneTest::Frame(CEvent& ev, bool decide) {
    ClearRecordedCalls();
    if (decide) {
        world.Press(kButtonDecide);
    } else {
        world.Release();
    }
    return ev.Update();
}

void TalkSceneTest::WinBattle() {
    world.battle->active = 0;
    world.events->running = 1;
}

PagesSeen TalkSceneTest::Play(CEvent& ev) {
    PagesSeen seen;
    int lastStep = -1;
    for (int f = 0; f < 3000; ++f) {
        if (world.battle->active != 0) WinBattle();
        // Taken before the update, which may move the event on, so the frame is booked under the
        // step it started in.
        const int step = ev.step;
        const bool first = step != lastStep;
        // Decide is held back on a step's first frame even if the tick already stands at 4, so
        // that the page is read before it can be turned.
        const int ended = Frame(ev, !first && ev.tick == 4);
        const TalkShown shown = ReadTalkFrame(ev, *world.system);
        // Steps whose first frame shows no bubble are played through but leave no entry.
        if (first && shown.side >= 0) seen.push_back({step, shown});
        lastStep = step;
        if (ended == 1) return seen;
    }
    // Reached after 3000 frames without an end, so a stuck scene fails the test instead of hanging
    // it.
    ADD_FAILURE() << ev.id << " did not end";
    return seen;
}

void TalkSceneTest::LoseTheBattle(int id, int floor, int x, int y) {
    world.dungeon->floor = floor;
    world.dungeon->x = x;
    world.dungeon->y = y;
    world.dungeon->active = 0;
    world.system->fadeMode = kFadeNone;
    ASSERT_NE(world.events->CreateEvent(id), nullptr);
    world.events->running = 1;
    // Decide is down on odd frames and up on even ones; the loop stops at the handover or after
    // 900 frames, and the assertion below tells the two apart.
    for (int f = 0; f < 900 && world.battle->active == 0; ++f) Frame(*world.events->currentEvent, f % 2 == 1);
    ASSERT_EQ(world.battle->active, 1);
    // The fight itself is skipped: the phase is set by hand first, so that OnFadeEnd runs with the
    // defeat already in place.
    world.battle->phase = BattlePhase::defeat;
    world.battle->OnFadeEnd();
}
