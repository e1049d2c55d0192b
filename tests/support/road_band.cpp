/*
 * Drives a whole band through one replay by answering a steering callback. The walker chooses the
 * pad until it returns false; from then on roadEnd is set, and the same callback passes control to
 * the way home, which ends the run once the records house reports a result. A chain repeats this
 * with a fresh walker per band, and the save slot is what carries progress from one band to the
 * next. The remaining functions are helpers that a walker calls from its own steering.
 */
#include "support/road_band.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/shell/game.h"
#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/replay_tempdir.h"
#include "town/menu.h"
#include "town/town.h"

namespace {

constexpr int kGateHubCursor = 3;     // the hub's fourth entry: the Well Gate
constexpr int kRecordsHubCursor = 4;  // the fifth: the records house
constexpr int kBackListCursor = 4;    // the camp menu's "Back to Lowmere"
constexpr int kPressEvery = 10;
constexpr int64_t kHomeFrames = 4000;  // the way home and the save, on top of the road's frames

// The way home once the road is over: whatever plays is pressed through, the camp menu's "Back to
// Lowmere" is taken and both questions answered yes, then the records house saves into the slot.
class HomeAndSave {
  public:
    explicit HomeAndSave(int slot) : slot_(slot) {}
    bool Saved() const { return saveDone_ == 1; }
    bool Over() const { return saveDone_ != 0; }

    // The first match wins, so a battle is answered before an event, and an event before the menu,
    // dungeon or town beneath it. Outside battle a press falls only on frames divisible by ten,
    // which leaves the pad released in between.
    int Pad(int64_t frame, const GameSession& s) {
        if (s.battle->active) return frame % 4 == 0 ? kPadDecide : 0;
        if (s.system->fadeMode != 0 || frame % kPressEvery != 0) return 0;
        if (s.eventList->running) return kPadDecide;
        if (s.menu->active) return MenuPad(*s.menu);
        if (s.dungeon->active) return s.dungeon->state == DungeonState::idle ? kPadCancel : kPadDecide;
        if (s.town->active) return TownPad(*s.town);
        return 0;
    }

  private:
    static int MenuPad(const CMenu& menu) {
        if (menu.screen == static_cast<int>(MenuScreen::list))
            return menu.cursor == kBackListCursor ? kPadDecide : kPadDown;
        if (menu.screen == static_cast<int>(MenuScreen::back))
            return menu.backChoice == 1 ? kPadDecide : kPadDown;
        return kPadCancel;
    }

    // Only a frame that reaches the records house in phase 3 can set saveDone_, so Over() stays
    // false until then.
    int TownPad(const CTown& town) {
        if (town.place == TownPlace::hub) return town.hubCursor == kRecordsHubCursor ? kPadDecide : kPadDown;
        if (town.place != TownPlace::records) return kPadCancel;
        switch (town.housePhase) {
            case 0:
                return town.houseCursor == 0 ? kPadDecide : kPadUp;
            case 1:
                // Slots count from 1 and the cursor from 0: slot 3 is chosen at cursor 2.
                return town.slotCursor == slot_ - 1 ? kPadDecide : kPadDown;
            case 2:
                return town.confirmCursor == 1 ? kPadDecide : kPadDown;
            case 3:
                // Zero means the result is still open and the run goes on waiting; 1 counts as
                // saved, and another value ends the run without a save.
                saveDone_ = town.saveDone;
                return 0;
            default:
                return kPadCancel;
        }
    }

    int slot_;
    int saveDone_ = 0;
};

// What the records house shows, read from the texts of one frame drawn there.
void NoteRecords(int64_t frame, const GameSession& s, BandResult& result) {
    // Works over several frames: a call that finds no text turns recording on, and a later call
    // reads what was drawn since. Clearing the calls each time keeps older drawing out of the
    // result, and once texts are held the function does nothing more.
    if (!result.records.empty() || !s.town->active || s.town->place != TownPlace::records) return;
    for (const RecordedCall& call : GetRecordedCalls())
        if (call.op == "DrawFormattedText") result.records.push_back(call.text);
    ClearRecordedCalls();
    if (result.records.empty()) {
        StartRecording();
        return;
    }
    StopRecording();
    result.recordsAt = frame;
}

// Where band i of a chain writes its frame report; "" without ROAD_FRAME_TIMES.
std::string BandReportPath(size_t i, const char* name) {
    const char* folder = std::getenv("ROAD_FRAME_TIMES");
    if (folder == nullptr || *folder == '\0') return {};
    char place[24];
    std::snprintf(place, sizeof place, "%02zu ", i + 1);
    return std::string(folder) + "/" + place + name + ".txt";
}

}  // namespace

std::string NewGameScript() {
    return "300 -\n2 decide\n";
}

std::string LoadSlotScript(int slot) {
    std::string s = "185 -\n1 down\n1 -\n1 decide\n3 -\n";
    // Slot 1 adds no press here, slot 3 adds two; the idle frames after each keep the presses
    // apart.
    for (int i = 1; i < slot; ++i) s += "1 down\n3 -\n";
    return s + "1 decide\n100 -\n";
}

bool SkipSkillAnimations(const std::string& dir) {
    std::string setting = ReadTestFile(dir + "/setting");
    // The byte at index 8 is changed, so at least nine are needed; the rest of the file is written
    // back as it was.
    if (setting.size() <= 8) return false;
    setting[8] = 0;
    return WriteTestFile(dir + "/setting", setting);
}

// Returns -1 once the entry list is built and lacks the start point. A walker must test for that
// before using the result as pad bits.
int GatePad(int64_t frame, const GameSession& s, int startPoint) {
    if (s.system->fadeMode != 0 || frame % kPressEvery != 0) return 0;
    if (s.eventList->running) return kPadDecide;
    const CTown& town = *s.town;
    if (!town.active) return 0;
    if (town.place == TownPlace::hub) return town.hubCursor == kGateHubCursor ? kPadDecide : kPadDown;
    if (town.place != TownPlace::dungeonEntry) return kPadCancel;
    // Until the list is built its entries say nothing about what is offered, so judging them now
    // could give a false -1.
    if (town.entryListBuilt == 0) return 0;
    // Start point 1 needs no search and sits at cursor 1; others are looked up from entry 2 on. If
    // entryPoints[3] is 6, start point 6 is reached by pressing down until the cursor is 3.
    bool offered = startPoint == 1;
    for (int c = 2; c <= town.lastEntry; ++c) offered = offered || town.entryPoints[c] == startPoint;
    if (!offered) return -1;
    const bool there =
        startPoint == 1 ? town.entryCursor == 1 : town.entryPoints[town.entryCursor] == startPoint;
    return there ? kPadDecide : kPadDown;
}

BandResult RunBand(const BandRun& run, BandWalker& walker) {
    BandResult result;
    ReplayOptions options;
    options.seed = run.seed;
    options.dir = run.dir;
    options.shots = run.shots;
    options.frameTimesPath = run.frameTimesPath;
    std::string error;
    if (!ParseReplayScript(run.script, options.input, error)) {
        result.replay.error = error;
        return result;
    }
    options.frames = run.frames + (run.saveSlot > 0 ? kHomeFrames : 0);
    HomeAndSave home(run.saveSlot);
    // The callback holds references to the locals of this function, which is sound because
    // RunReplay finishes before they go out of scope.
    options.steer = [&](int64_t frame, const GameSession& s, int& pad) {
        if (result.roadEnd < 0) {
            if (walker.Steer(frame, s, pad)) return true;
            result.roadEnd = frame;
            result.roadDone = walker.Done();
            // Returning false ends the replay at once: after a lost road, or when no save was
            // asked for.
            return result.roadDone && run.saveSlot > 0;
        }
        if (result.home < 0 && s.town->active && s.dungeon->floor == 0) result.home = frame;
        NoteRecords(frame, s, result);
        pad = home.Pad(frame, s);
        if (!home.Over()) return true;
        result.saved = home.Saved();
        return false;
    };
    result.replay = RunReplay(options);
    return result;
}

int RunChain(const std::string& dir, const std::vector<ChainBand>& bands) {
    for (size_t i = 0; i < bands.size(); ++i) {
        const ChainBand& band = bands[i];
        // The band at index 3 saves to slot 1 and loads slot 3, which index 2 wrote. Index 0 also
        // computes slot 3 as previous but starts a new game instead.
        const int slot = static_cast<int>(i % 3) + 1;
        const int previous = static_cast<int>((i + 2) % 3) + 1;
        std::unique_ptr<BandWalker> walker = band.walker();
        BandRun run;
        run.dir = dir;
        run.seed = band.seed;
        run.script = i == 0 ? NewGameScript() : LoadSlotScript(previous);
        run.frames = band.frames;
        run.saveSlot = slot;
        run.frameTimesPath = BandReportPath(i, band.name);
        const auto start = std::chrono::steady_clock::now();
        const BandResult result = RunBand(run, *walker);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << "chain: " << band.name << ": " << result.replay.framesRun << " frames (road over at "
                  << result.roadEnd << "), " << seconds << " s, saved to slot " << slot << "\n";
        EXPECT_TRUE(result.replay.ok) << band.name << ": " << result.replay.error;
        EXPECT_TRUE(result.roadDone) << band.name << ": the road stopped at frame " << result.roadEnd << "\n"
                                     << walker->Trail() << result.replay.stateJson;
        EXPECT_GE(result.home, 0) << band.name << ": never came home";
        EXPECT_TRUE(result.saved) << band.name << ": no save in slot " << slot;
        // Runs even when the road or the save failed, so a check must cope with a walker that
        // stopped early.
        if (band.check) band.check(*walker, result);
        // HasFailure covers the whole current test, so a failed check, or an expectation that
        // failed before the chain began, stops it here too. The index equals the number of bands
        // finished before this one.
        if (!result.replay.ok || !result.roadDone || !result.saved || ::testing::Test::HasFailure())
            return static_cast<int>(i);
    }
    return static_cast<int>(bands.size());
}

void HoldTheLine(const GameSession& s) {
    // The blow in flight is the foes' when its targets are on the party's side.
    const CSpell* spell = s.battle->currentSpell;
    // The target side is relative to the actor: a party spell on its own side and a foe's spell on
    // the other side both count as aimed at the party. With no spell in flight this is false, and
    // the knocked-out flags are left alone.
    const bool atParty = spell != nullptr &&
                         (s.battle->actorSide == BattleSide::party) == (spell->targetSide == SpellSide::ownSide);
    for (CEnemy* e : s.battle->enemy) {
        if (e == nullptr) continue;
        // Only lowers, so a foe already at 0 is not brought back.
        if (e->hp > 1) e->hp = 1;
        // A guard that turns every blow or every spell (the two kings) is lowered to one that passes.
        e->def = std::min(e->def, 100000);
        e->mnd = std::min(e->mnd, 100000);
    }
    // Foes whose rage makes them outrun the party would never give it a turn: their gauges stay empty.
    for (int32_t& gauge : s.battle->enemyGauge) gauge = 0;
    // Covers the first four formation slots; a slot holding no valid roster number is skipped. The
    // values are set once per call, so a walker has to repeat the call while the battle runs.
    for (int i = 0; i < 4; ++i) {
        const int k = s.party->formation[i];
        CChara* c = k >= 0 && k < kRosterSize ? s.party->chara[k] : nullptr;
        if (c == nullptr) continue;
        c->hp = c->maxHp;
        c->atk = 200000;  // the deep's guards harden themselves; a blow still has to land
        c->def = c->mnd = 200000;
        // A blow or a curse that would fell a member leaves them standing.
        if (atParty) s.battle->knockedOut[i] = 0;
        s.battle->partyAilment[i][kAilmentDeath] = 0;
    }
}

void RestoreFrontRowTp(CParty& party) {
    // Goes through every formation slot, including those behind the front four.
    for (int k : party.formation)
        if (k >= 0 && k < kRosterSize && party.chara[k] != nullptr) party.chara[k]->tp = party.chara[k]->maxTp;
}
