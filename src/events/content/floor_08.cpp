// The table of floor 8's events (ids 800..899) and the rows of its recurring events and story
// scenes; it includes the recurring families of floors 6 to 20.
#include "events/content/templates.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"
#include "events/frame/story_scenes.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 812, .item = 51},
    {.id = 813, .item = 41},
    {.id = 814, .item = 44},
};
// As on the floors above, a row holds just the id. The ghost battles start right after these at
// 803, so there is no free number between them.
constexpr StairsRow kStairs[] = {
    {.id = 801},
    {.id = 802},
};
// Events 803 to 806 are the ghosts Nyx asks for: the announcement on floor 7 arms them and her
// second scene tests that they are done. They share battle 17 and kGhostScene, with pageOverrides
// giving each its own pages, and all four turn partyLeave off. Event 816 is the one row here with
// a star, and starNeeds ties that star to the ids in kSymbolBattleIds.
constexpr BattleRow kBattles[] = {
    {.id = 803, .battleId = 17, .role = BattleRole::midBossA, .scene = &kGhostScene, .pageOverrides = kGhostOwn803, .partyLeave = false},
    {.id = 804, .battleId = 17, .role = BattleRole::midBossA, .scene = &kGhostScene, .pageOverrides = kGhostOwn804, .partyLeave = false},
    {.id = 805, .battleId = 17, .role = BattleRole::midBossA, .scene = &kGhostScene, .pageOverrides = kGhostOwn805, .partyLeave = false},
    {.id = 806, .battleId = 17, .role = BattleRole::midBossA, .scene = &kGhostScene, .pageOverrides = kGhostOwn806, .partyLeave = false},
    {.id = 815, .battleId = 24, .role = BattleRole::midBossA, .scene = &kButterflyScene},
    {.id = 816, .battleId = 60, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
};

// The Sealed Atrium's arrival: the cards, then Arden 3, Mirelle 4, Vesper 5, Dorran 6.
constexpr GraphLoad kArrivalGraphs[] = {{.path = "img/Event_EV800_Graph1.png"}, {.path = "img/Event_EV800_Graph2.png"},
                                        {.roster = 0}, {.roster = 1}, {.roster = 10}, {.roster = 9}};
// The slots are written as bare numbers here: 3 is Arden, 4 Mirelle, 5 Vesper and 6 Dorran. A
// change in the order of the loads must be carried into each page by hand.
constexpr TalkPage kArrivalPages[] = {
    {10, 4, 0, kSpeakLeft, {"The Sealed Atrium..."}, 20, false},
    {20, 4, 3, kSpeakRight, {"Every door here is shut tight."}, 30, false},
    {30, 5, 3, kSpeakLeft, {"Shut, and humming with wards.", "Touch nothing that glows."}, 40, false},
    {40, 5, 6, kSpeakRight, {"Everything glows down here!", "Even my boots glow now.", "Is that bad? That feels bad.", "Vesper? Vesper, is it bad?"}, kFinish, false},
};
// This arrival does more than talk. armIfOff hands it the seven maze chests of floor 7, ids 765 to
// 771, and event 918 is armed if member 11 has joined. Keep kMazeChestIds in step with floor 7's
// chest rows, or a chest added there is left out here. lastGraph is 6 for two cards and four
// portraits.
constexpr ArrivalRow kArrivals[] = {
    {.id = 800, .graphs = kArrivalGraphs, .lastGraph = 6, .cardA = 1, .cardB = 2,
     .pages = kArrivalPages, .firstPage = 10, .armIfOff = kMazeChestIds, .armIfJoined = 11, .armIfJoinedId = 918,
     .clearStars = true},
};

// Aud keeps her word: twenty members, a test of spirits, then she joins. Arden 1, Mirelle 2, Aud 3.
constexpr GraphLoad kAudGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 18}};
// Only three portraits are loaded in this scene, which makes Aud slot 3, not 5 as in her first
// talk.
constexpr int uA = 1, uM = 2, uU = 3;
// The test of scene 810 picks the start. With 19 members it is step 10, and page 50 ends in
// kFinishStay so she can be asked again. With 20 it is step 100. Page 150 leads into the fight,
// steps 160 and 170 have no page, and the talk goes on at 180. Page 280 then leads to 290, the
// join.
constexpr TalkPage kAudPages[] = {
    {10, 0, uU, kSpeakRight, {"Not yet, child."}, 20, false},
    {20, uM, uU, kSpeakLeft, {"But we came all this way!"}, 30, false},
    {30, uM, uA, kSpeakRight, {"She said twenty, Mirelle.", "We're not twenty yet.", "We'll come back when we are.", "Promise."}, 40, false},
    {40, uU, uA, kSpeakLeft, {"Good. Count your friends."}, 50, false},
    {50, uU, uM, kSpeakRight, {"Counting. Fine.", "We'll be back, you'll see!"}, kFinishStay, false},
    {100, uA, 0, kSpeakLeft, {"Aud! We're back. We've grown."}, 110, false},
    {110, uA, uM, kSpeakRight, {"Twenty names, or more!"}, 120, false},
    {120, uA, uM, kSpeakLeft, {"Twenty at least, on the", "muster board. Is that enough?"}, 130, false},
    {130, uA, uM, kSpeakRight, {"She's coming. Look."}, 140, kKept},
    {140, uA, uM, kSpeakRight, {"And she's brought... ghosts?", "A whole coil of them, shaped", "like that lantern eel!", "She did say she'd test us."}, 150, false},
    {150, uA, uM, kSpeakLeft, {"Then we pass her test.", "Together. Everyone, ready!"}, 160, kKept},
    {180, uU, 0, kSpeakLeft, {"Enough. Enough!", "You fight as one. I saw it."}, 190, false},
    {190, uU, uM, kSpeakRight, {"So... we passed?", "Please say we passed."}, 200, false},
    {200, uU, uM, kSpeakLeft, {"You passed. The spirits I", "called are my old friends.", "They liked you."}, 210, false},
    {210, uU, uA, kSpeakRight, {"Your friends hit very hard.", "I'm glad they liked us."}, 220, false},
    {220, uU, uA, kSpeakLeft, {"They were delvers once.", "Whole companies that went", "down and stayed down."}, 230, kKept},
    {230, uU, uA, kSpeakLeft, {"I keep their names. All of", "them. I will not keep yours.", "Do you hear me? I will not", "add yours to my list."}, 240, false},
    {240, uU, uM, kSpeakRight, {"So you'll walk with us?", "To see that we climb", "back out?"}, 250, false},
    {250, uU, uM, kSpeakLeft, {"Someone must.", "You eat poorly, I can tell."}, 260, false},
    {260, uU, uA, kSpeakRight, {"Ha. Welcome, Aud.", "Hesper will feed us well,", "I promise."}, 270, false},
    {270, uU, uA, kSpeakLeft, {"She had better.", "Now. Who is hurt?", "Sit down, all of you."}, 280, kKept},
    {280, uU, uA, kSpeakLeft, {"Spirit, hear me. Mend them.", "There. That is better.", "Let us go on, child."}, 290, false},
};

// The camouflaged guard shows himself again in the west halls. Arden 1, Mirelle 2, Hollis 3.
constexpr GraphLoad kHollisGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 19}};
// Hollis is slot 3, the third load. The pages write 0 in place of hH where he is heard but not
// seen.
constexpr int hA = 1, hM = 2, hH = 3;
// Pages 120 and 130 carry the same words, but 130 has an empty left side. The text thus stays on
// screen while Hollis vanishes from beside it, so an edit to one page must be made to the other.
constexpr TalkPage kHollisPages[] = {
    {0, 0, 0, kSpeakLeft, {"You looked closely.", "Good.", "Now look again."}, 10, false},
    {10, hH, 0, kSpeakLeft, {"Here. Hollis.", "You came to the west halls,", "as I asked."}, 20, false},
    {20, hH, hM, kSpeakRight, {"You again! How do you do that?"}, 30, false},
    {30, hH, hM, kSpeakLeft, {"Practice."}, 40, kKept},
    {40, hH, hM, kSpeakLeft, {"I have watched you fight.", "You protect each other.", "That is rare."}, 50, false},
    {50, hH, hM, kSpeakRight, {"So are we worth the trouble?"}, 60, false},
    {60, hA, hM, kSpeakLeft, {"Mirelle..."}, 70, kKept},
    {70, hA, hM, kSpeakLeft, {"Sorry. She means well."}, 80, false},
    {80, hA, hH, kSpeakRight, {"She asks the right question.", "Almost."}, 90, false},
    {90, hA, hH, kSpeakLeft, {"What's the right one?"}, 100, false},
    {100, hA, hM, kSpeakRight, {"'Where is the prince?'", "That's the right one. Right?"}, 110, kKept},
    {110, hA, hM, kSpeakRight, {"The one on the ninth fathom,", "down by the lanterns.", "Where is he, Hollis?"}, 120, false},
    {120, hH, hM, kSpeakLeft, {"Come to the Lantern Court.", "Prove yourselves. Then..."}, 130, kKept},
    {130, 0, hM, kSpeakLeft, {"Come to the Lantern Court.", "Prove yourselves. Then..."}, 140, false},
    {140, 0, hM, kSpeakRight, {"...and he's gone again."}, 150, false},
    {150, 0, hM, kSpeakLeft, {"The ninth fathom.", "The middle halls. I wait."}, 160, false},
    {160, 0, hA, kSpeakRight, {"Lantern Court, middle halls.", "Got it."}, 170, false},
    {170, hM, hA, kSpeakLeft, {"He could at least say goodbye.", "Twice now!"}, 180, false},
    {180, hM, hA, kSpeakRight, {"Come on. Ninth fathom."}, kFinish, false},
};
// Event 906 lies in floor 9's range, which fits the talk: Hollis sends the party to the middle
// halls of the ninth fathom.
constexpr int kHollisArms[] = {906};
// The fight is tied to page 150, where Arden calls everyone to be ready. The gap up to 180 has the
// same spacing as kEelScene, where page 60 resumes at 90.
constexpr SceneFight kAudFight[] = {FightOnPage(150, 19, BattleRole::midBossA)};
// The join runs at step 290, after page 280. Unlike Corvin's and Nyx's, it turns waitCap off and
// presets on, so do not copy those rows over this one.
constexpr StoryJoin kAudJoin[] = {{.step = 290, .pageStep = 280, .member = 18, .waitCap = false, .notice = "Aud joined the company!", .presets = true}};

// In scene 810 the test comes first, then the fight, then the join, so nobody reaches the join by
// the failing branch. In scene 811 the flash at step 130 must stay on the page where Hollis
// disappears, and finishing the scene arms 906.
constexpr StoryRow kStories[] = {
    {.id = 810, .graphs = kAudGraphs, .pages = kAudPages, .test = {.kind = SceneTestKind::joinedAtLeast, .value = 20, .passStep = 100, .failStep = 10},
     .battles = kAudFight, .joins = kAudJoin,
     .partyLeave = true},
    {.id = 811, .graphs = kHollisGraphs, .pages = kHollisPages, .flash = {.kind = FlashKind::fading, .step = 130},
     .armsOnDone = kHollisArms},
};
// clang-format on

constexpr const FloorRows* kIncludes[] = {&kRecurringRows};

}  // namespace

// clang-format off
const FloorRows kFloorRows08 = {.chests = kChests, .stairs = kStairs, .battles = kBattles, .arrivals = kArrivals, .stories = kStories, .includes = kIncludes};
// clang-format on
