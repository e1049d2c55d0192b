// The table of floor 6's events (ids 600..699) and the rows of its recurring events and story
// scenes; it includes the recurring families of floors 6 to 20.
#include "events/content/templates.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"
#include "events/frame/story_scenes.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 608, .item = 9},
    {.id = 609, .item = 59},
    {.id = 610, .skillPoints = 2400},
    {.id = 611, .item = 62},
    {.id = 612, .skillPoints = 3000},
    {.id = 613, .item = 26},
};
// Each row gives only an event id, so whatever else these stairs need comes from the defaults of
// StairsRow or from outside the row. The ids share one range with the chests, battles, arrival and
// stories, so a new one must not repeat theirs.
constexpr StairsRow kStairs[] = {
    {.id = 601},
    {.id = 602},
    {.id = 606},
    {.id = 616},
};
// Event 614 uses battle 24 with kButterflyScene, just as events 772 and 815 do on the next two
// floors, so a change to that scene reaches all three. Event 605 keeps the shared kGuardianScene
// and varies it through pageOverrides.
constexpr BattleRow kBattles[] = {
    {.id = 605, .battleId = 15, .role = BattleRole::midBossA, .scene = &kGuardianScene, .pageOverrides = kGuardianCircles5},
    {.id = 614, .battleId = 24, .role = BattleRole::midBossA, .scene = &kButterflyScene},
};

// The Outer Reef's arrival: the cards, then Arden 3, Mirelle 4, Vesper 5, Sigrun 6, Dorran 7,
// Tess 8, Gorrick 9.
constexpr GraphLoad kArrivalGraphs[] = {
    {.path = "img/Event_EV600_Graph1.png"}, {.path = "img/Event_EV600_Graph2.png"},
    {.roster = 0}, {.roster = 1}, {.roster = 10}, {.roster = 7}, {.roster = 9}, {.roster = 3}, {.roster = 2}};
// These are positions in kArrivalGraphs counted from 1. The cards take 1 and 2, so the first
// portrait is 3, and roster 10, the fifth load, gives aV = 5. Inserting or moving a load shifts
// the numbers behind it.
constexpr int aA = 3, aM = 4, aV = 5, aS = 6, aD = 7, aT = 8, aG = 9;
// A page holds its step, the left and right portrait slots (0 for an empty side), the speaking
// side, the text, the next step and a flag. The talk follows the next step, not the array order.
// kKept marks pages whose speaker goes on from the same side on the next page, as 20 does into 30.
constexpr TalkPage kArrivalPages[] = {
    {10, aV, 0, kSpeakLeft, {"Coral. Everywhere. How festive."}, 20, false},
    {20, aV, aS, kSpeakRight, {"The Coral Halls begin here.", "Mind the reef; it cuts deep."}, 30, kKept},
    {30, aV, aS, kSpeakRight, {"The Gate watch lost three men", "to these halls in my father's day.", "None of them came back."}, 40, false},
    {40, aD, aS, kSpeakLeft, {"Then they never walked with me!", "Dorran the Unbroken is here now."}, 50, false},
    {50, aD, aM, kSpeakRight, {"Unbroken? Last week you broke", "a chair, a mug and your toe.", "All in one evening.", "I was there."}, 60, false},
    {60, aA, aM, kSpeakLeft, {"Easy, you two. Listen...", "the reef is humming.", "Can you feel it in the floor?"}, 70, false},
    {70, aA, aS, kSpeakRight, {"Court wards. Old ones.", "They still draw on the tide."}, 80, false},
    {80, aT, aS, kSpeakLeft, {"Wards mean treasure, right?"}, 90, false},
    {90, aT, aV, kSpeakRight, {"Wards mean traps, little thief.", "Treasure is what's left after."}, 100, false},
    {100, aM, aV, kSpeakLeft, {"Cheerful as ever, Vesper.", "Any curse that lights the way?"}, 110, false},
    {110, aM, aT, kSpeakRight, {"I've a lamp in my pack!"}, 120, kKept},
    {120, aM, aT, kSpeakRight, {"Well. Half a lamp.", "The other half is a sandwich."}, 130, false},
    {130, aG, aT, kSpeakLeft, {"Leave it there. Lamps draw eyes.", "We walk by the reef's own glow."}, 140, kKept},
    {140, aG, aT, kSpeakLeft, {"Spears in front, knives behind.", "No one wanders off alone."}, 150, false},
    {150, aG, aS, kSpeakRight, {"Agreed. I take the left flank.", "Arden, you hold the middle."}, 160, false},
    {160, aM, aS, kSpeakLeft, {"And I hold Arden's collar,", "so he doesn't charge at", "anything that glows and growls."}, 170, false},
    {170, aM, aT, kSpeakRight, {"Ha! Somebody has to.", "Onward, then. Into the coral!"}, kFinish, false},
};
// lastGraph has to match the load list: two cards and seven portraits make 9. firstPage must be
// the step of a page in kArrivalPages, here 10.
constexpr ArrivalRow kArrivals[] = {
    {.id = 600, .graphs = kArrivalGraphs, .lastGraph = 9, .cardA = 1, .cardB = 2,
     .pages = kArrivalPages, .firstPage = 10},
};

// The warp trap: Arden 1, Mirelle 2, Vesper 3. A long white veil, then the talk on the landing.
constexpr GraphLoad kTrapGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 10}};
// The list starts at 20 because kTrapMove takes the steps before it. The talk ends in kFinishStay,
// not kFinish, since the stone goes on throwing the party back until its key is found.
constexpr TalkPage kTrapPages[] = {
    {20, 1, 0, kSpeakLeft, {"Whoa... the floor just lit up!"}, 30, kKept},
    {30, 1, 0, kSpeakLeft, {"Wait, where are we? This is..."}, 40, false},
    {40, 1, 3, kSpeakRight, {"The landing where we came in."}, 50, kKept},
    {50, 1, 3, kSpeakRight, {"A warp stone of the Court.", "It throws intruders back."}, 60, kKept},
    {60, 1, 3, kSpeakRight, {"Its key lies up on the fourth", "fathom. Until it is taken,", "the stone sends us back here.", "Try not to step on it."}, 70, false},
    {70, 1, 3, kSpeakLeft, {"Noted. Let's find that key.", "Whatever guards it up there", "had better be ready for us.", "We'll come back later."}, kFinishStay, false},
};
// The veil starts at step 0 and lifts at step 10, then thenStep leads to page 20. The move happens
// at the peak of the veil, so moveStep is -1 and has no step of its own. thenStep must stay equal
// to the first step in kTrapPages.
constexpr StoryMove kTrapMove = {
    .move = {.fadeStep = 0, .moveStep = -1, .backStep = 10, .cap = 60, .factor = 6, .transparent = 1,
             .moveAtPeak = true, .observe = false},
    .x = 4, .y = 33, .thenStep = 20};

// Corvin's recruitment: Arden 1, Mirelle 2, Corvin 3.
constexpr GraphLoad kCorvinGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 15}};
// With no cards to load, the portraits count from 1 here, so cC = 3 is the third load, roster 15.
constexpr int cA = 1, cM = 2, cC = 3;
// Page 100 leads to step 110, which has no page: kCorvinJoin takes over there. Renumbering the end
// of the talk means changing the join as well.
constexpr TalkPage kCorvinPages[] = {
    {0, cC, 0, kSpeakLeft, {"Stop. You are treading on my sigils."}, 10, false},
    {10, cC, cA, kSpeakRight, {"Sigils? Sorry, we didn't see...", "We're delvers from Lowmere.", "I'm Arden."}, 20, false},
    {20, cC, cA, kSpeakLeft, {"Corvin. A student of the wind.", "And you ruined a week's work."}, 30, kKept},
    {30, cC, cA, kSpeakLeft, {"No matter. The pattern was wrong.", "The reef's armour won't yield", "to plain gusts. It wants a wind", "that splits the shell first."}, 40, false},
    {40, cC, cM, kSpeakRight, {"You came down here alone", "to study coral armour?"}, 50, false},
    {50, cC, cM, kSpeakLeft, {"The Court's guards wore it.", "Whoever breaks it breaks", "the Court's defence."}, 60, false},
    {60, cC, cA, kSpeakRight, {"Then come with us. We're going", "down to face what's rising."}, 70, false},
    {70, cC, cM, kSpeakLeft, {"With you? Hm.", "You are loud, you trample wards,", "and you would make fine bait.", "That last part is useful."}, 80, kKept},
    {80, cC, cM, kSpeakLeft, {"Very well. I will observe", "your company. At close range."}, 90, false},
    {90, cC, cA, kSpeakRight, {"We'll take that as a yes.", "Welcome aboard, Corvin.", "Try not to study us too hard."}, 100, false},
    {100, cC, cA, kSpeakLeft, {"No promises. And one thing:", "the butterflies of the reef.", "If you meet one, remember it.", "I have questions."}, 110, false},
};
// By the numbering of the floor tables, 1018 falls in floor 10's range. It is armed once Corvin's
// scene is done.
constexpr int kArms1018[] = {1018};
// step is the pageless step where the join runs, and pageStep is the last page before it. Member
// 15 is the same number that loads his portrait from the roster.
constexpr StoryJoin kCorvinJoin[] = {{.step = 110, .pageStep = 100, .member = 15, .notice = "Corvin joined the company!"}};

// C++20 wants designated initializers in the order the struct declares its fields, so a field
// added to a row must go in its proper place.
constexpr StoryRow kStories[] = {
    {.id = 603, .graphs = kTrapGraphs, .pages = kTrapPages, .move = &kTrapMove},
    {.id = 604, .graphs = kCorvinGraphs, .pages = kCorvinPages,
     .joins = kCorvinJoin, .armsOnDone = kArms1018},
};
// clang-format on

constexpr const FloorRows* kIncludes[] = {&kRecurringRows};

}  // namespace

// clang-format off
const FloorRows kFloorRows06 = {.chests = kChests, .stairs = kStairs, .battles = kBattles, .arrivals = kArrivals, .stories = kStories, .includes = kIncludes};
// clang-format on
