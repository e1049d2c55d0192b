// The table of floor 12's events (ids 1200..1299), the rows of its recurring events and its own
// scenes: the sealed door that waits for four seal-stones, the master switch of the colour
// barriers, and the story on the fountain square. It includes the recurring families of floors 6 to
// 20.
#include <iterator>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/content/floor12_square.h"
#include "events/content/templates.h"
#include "events/frame/event_list.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"
#include "events/frame/story_scenes.h"
#include "events/frame/templates_common.h"
#include "platform/platform.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1233, .item = 42},
    {.id = 1234, .skillPoints = 10000},
    {.id = 1235, .skillPoints = 10000},
    {.id = 1236, .item = 61},
    {.id = 1237, .item = 64},
    {.id = 1238, .item = 50},
    {.id = 1239, .item = 34},
    {.id = 1240, .item = 65},
};
// None of these rows sets raiseDeepestTo, so a stair that should open a deeper floor needs the
// field added, as in floor 11's table.
constexpr StairsRow kStairs[] = {
    {.id = 1203},
    {.id = 1204},
    {.id = 1205},
    {.id = 1206},
    {.id = 1207},
    {.id = 1208},
    {.id = 1226},
};
constexpr RelayRow kRelays[] = {
    {.id = 1227, .marker = 1228, .startPoint = 10},
};
// The two fights differ in id and battleId alone. They share role, scene, star and the
// kSymbolBattleIds needs, so a change to one of those fields normally belongs in both rows.
constexpr BattleRow kBattles[] = {
    {.id = 1241, .battleId = 62, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
    {.id = 1242, .battleId = 63, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
};
// clang-format on

// ---- The sealed door ---------------------------------------------------------------------------

constexpr int kDoorLocks[] = {1121, 1222, 1223, 1017};  // locks 1 to 4 on the tablet
// The row of the door's cell. DoorStep puts a refused party at kDoorY + 1 = 21, one cell south,
// since y grows southwards.
constexpr int kDoorY = 20;
constexpr int kConsoleCaptionX = 424;  // the seal tablets print the caption further right
// Indexes into the event states. ResetColours sets these three to 1, the lit value.
constexpr int kColourFlags[] = {1200, 1201, 1202};

// Slot 1 is the tablet picture and not a portrait, which moves each speaker up by one: Arden is 2
// here but 1 in the master switch's scene.
constexpr int sConsole = 1, sArden = 2, sMirelle = 3, sOriel = 4, sCaspian = 5;
constexpr GraphLoad kDoorGraphs[] = {
    {.path = "img/Event_EV1221_Graph1.png"}, {.roster = 0}, {.roster = 1}, {.roster = 4}, {.roster = 20}};

// clang-format off
constexpr TalkPage kDoorPages[] = {
    {100, sMirelle, 0, kSpeakLeft, {"Locked out. Four lock-seals,", "and not all of them are broken.", "The door won't budge."}, 110, false},
    {110, sMirelle, sArden, kSpeakRight, {"Four locks... one of them was back", "on the tenth fathom, wasn't it?"}, 120, false},
    {120, sOriel, sArden, kSpeakLeft, {"And one on the eleventh. The last", "two should be on this fathom."}, 130, kKept},
    {130, sOriel, sArden, kSpeakLeft, {"Every seal-stone we wake breaks", "one lock. When the door's tablet", "shows all four open, it opens.", "Until then, we search."}, 140, false},
    {140, sOriel, sArden, kSpeakRight, {"Then let's go and find them.", "Back we go."}, kFinishStay, false},
    {300, sArden, 0, kSpeakLeft, {"The door's open!"}, 310, false},
    {310, sArden, sCaspian, kSpeakRight, {"The Court's last seal. My people", "built it to keep the palace shut."}, 320, false},
    {320, sOriel, sCaspian, kSpeakLeft, {"And you know where it leads?", "Of course you do. Lead on,", "your highness."}, kFinish, false},
};
// The master switch loads only Arden and Mirelle, in slots 1 and 2.
constexpr int rArden = 1, rMirelle = 2;
// Step 40 is missing because the prompt owns it; its answers lead to 100 or 200. Page 110 is the
// one ResetColours waits for, so renumbering it would leave the lever without effect.
constexpr TalkPage kResetPages[] = {
    {0, rArden, 0, kSpeakLeft, {"Another lever, bigger than the", "others. There are three lamps on", "it: red, green and blue."}, 10, false},
    {10, rArden, rMirelle, kSpeakRight, {"A master lever. It sets all", "three colours at once."}, 20, kKept},
    {20, rArden, rMirelle, kSpeakRight, {"Throw it, and every coloured", "barrier on these fathoms goes", "back to lit. Handy, if we get", "lost in the colours."}, 30, false},
    {30, rArden, rMirelle, kSpeakLeft, {"Should I throw it?"}, 100, kKept},
    {100, rArden, rMirelle, kSpeakLeft, {"Here goes!"}, 110, false},
    {110, rArden, rMirelle, kSpeakRight, {"All three lamps are lit.", "Red, green and blue are on again."}, kFinishStay, false},
    {200, rArden, rMirelle, kSpeakLeft, {"Not now. We know where we are."}, kFinishStay, false},
};
// clang-format on

constexpr const char* kDeniedLines[3] = {"THE WAY IS BARRED.", "ALL FOUR LOCK-SEALS MUST BE",
                                         "BROKEN BEFORE THE DOOR OPENS."};
// Has three lines like kDeniedLines, because DrawDoorConsole draws a fixed three from whichever
// table it picks.
constexpr const char* kReleasedLines[3] = {"ALL FOUR LOCK-SEALS BROKEN.", "THE INNER DOOR STANDS OPEN.",
                                           "PASS, AND BE WELCOME."};

// One test serves the step logic, the tablet's text and the choice of talk, so the three cannot
// disagree about the door.
bool DoorReleased(const CEventList& list) {
    return scene::AllDone(list, kDoorLocks);
}

// Curtains close over the dungeon, open on the tablet, close again and open on the dungeon; a
// party the door refuses is set one cell south of it on the tablet's decide.
int DoorStep(CEvent& ev) {
    // Steps from 100 on belong to kDoorPages; -1 hands them to the story frame, while 0 below says
    // that this function has dealt with the step.
    if (ev.step >= 100) return -1;
    if (ev.step == 0 || ev.step == 30) {
        scene::RiseTick(ev, 48);
        // Adding 10 serves both closings: 0 goes to 10 and 30 goes to 40. kKept matters because
        // the opening that follows counts down from the 48 reached here.
        if (ev.tick == 48) scene::GoTo(ev, ev.step + 10, kKept);
    } else if (ev.step == 10 || ev.step == 40) {
        scene::FallTick(ev);
        const bool open = DoorReleased(*ev.eventList);
        // The first opening ends on the tablet, step 20. The second ends in talk: 300 if all four
        // locks are done, otherwise 100.
        if (ev.tick == 0) scene::GoTo(ev, ev.step == 10 ? 20 : (open ? 300 : 100));
    } else if (ev.step == 20 && tpl::Decide(ev)) {
        // The move happens while the tablet still covers the dungeon, so the player does not see
        // the jump; the view has changed when the curtains open again.
        if (!DoorReleased(*ev.eventList) && tpl::Dungeon(ev) != nullptr) tpl::Dungeon(ev)->y = kDoorY + 1;
        scene::GoTo(ev, 30, kKept);
    }
    return 0;
}

void DrawDoorConsole(CEvent& ev) {
    if (ev.step < 0 || ev.step > 40) return;
    // The picture is swapped at steps 10 and 40, both entered with the curtains fully closed.
    // During 0 and 40 the dungeon shows behind them.
    if (ev.step >= 10 && ev.step <= 30) {
        DrawGraphAt(0, 0, ev.graphs[sConsole], 1);
        DrawFormattedText(160, 60, kEventTextColour, "%s", "LOCK 1     LOCK 2     LOCK 3     LOCK 4");
        for (std::size_t k = 0; k < std::size(kDoorLocks); ++k) {
            const bool done = tpl::States(ev)[kDoorLocks[k]] == EventState::done;
            // The columns stand 90 apart, at x = 160, 250, 340 and 430, under the headings of the
            // single string above.
            DrawFormattedText(160 + 90 * static_cast<int>(k), 80, kEventTextColour, "%s",
                              done ? "OPEN" : "SHUT");
        }
        const char* const* lines = DoorReleased(*ev.eventList) ? kReleasedLines : kDeniedLines;
        for (int k = 0; k < 3; ++k) scene::DrawLines(180, 160 + 30 * k, lines + k, 1);
    }
    // Drawn last so that the curtains cover the tablet and its text.
    scene::DrawCurtains(tpl::System(ev), ev.tick);
}

// ---- The master switch -------------------------------------------------------------------------

constexpr GraphLoad kResetGraphs[] = {{.roster = 0}, {.roster = 1}};
constexpr StoryPrompt kResetPrompt[] = {
    {.step = 40, .pageStep = 30, .yes = "Throw it (Z)", .no = "Leave it (X)", .yesStep = 100, .noStep = 200}};

// Runs for each page that is decided but acts on 110 alone, which lies on the "yes" road; refusing
// leads to 200 and leaves the colours as they are. Colours already lit simply get 1 again.
void ResetColours(CEvent& ev, int pageStep) {
    if (pageStep != 110) return;
    for (int flag : kColourFlags) tpl::States(ev)[flag] = 1;
}

// The door's row relies on ownStep for steps 0 to 40, since its pages begin at 100. The switch
// needs no step of its own: pages, prompt and onDecide cover it.
constexpr StoryRow kStories[] = {
    {.id = 1221,
     .graphs = kDoorGraphs,
     .pages = kDoorPages,
     .captionX = kConsoleCaptionX,
     .ownStep = DoorStep,
     .overFrame = DrawDoorConsole},
    {.id = 1229,
     .graphs = kResetGraphs,
     .pages = kResetPages,
     .prompts = kResetPrompt,
     .onDecide = ResetColours},
};

constexpr const FloorRows* kIncludes[] = {&kSquareScenes, &kRecurringRows};

}  // namespace

// clang-format off
const FloorRows kFloorRows12 = {.chests = kChests, .stairs = kStairs, .relays = kRelays, .battles = kBattles, .stories = kStories, .includes = kIncludes};
// clang-format on
