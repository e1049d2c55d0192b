// The table of floor 10's events (ids 1000..1099) and the rows of its recurring events and story
// scenes; it includes the recurring families of floors 6 to 20.
#include "events/content/templates.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"
#include "events/frame/story_scenes.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1022, .item = 74},
    {.id = 1023, .item = 2},
    {.id = 1024, .skillPoints = 12000},
    {.id = 1025, .item = 22},
    {.id = 1026, .item = 14},
    {.id = 1027, .item = 73},
    {.id = 1028, .item = 18},
    {.id = 1029, .item = 46},
    {.id = 1030, .item = 47},
    {.id = 1031, .skillPoints = 6000},
    {.id = 1032, .skillPoints = 7200},
    {.id = 1033, .item = 14},
    {.id = 1034, .item = 26},
    {.id = 1035, .item = 53},
};
// Five of the stairs raise the deepest floor to 11, one below this one, so it makes no difference
// which of them the party takes. 1001 and 1009 leave the field at its default. A new stair down
// needs the value too, or taking it would not record the new depth.
constexpr StairsRow kStairs[] = {
    {.id = 1001},
    {.id = 1002, .raiseDeepestTo = 11},
    {.id = 1003, .raiseDeepestTo = 11},
    {.id = 1004, .raiseDeepestTo = 11},
    {.id = 1005, .raiseDeepestTo = 11},
    {.id = 1006, .raiseDeepestTo = 11},
    {.id = 1009},
};
// 1020 is the last of the ten butterflies in Juno's lists and matches floor 9's row 916 in all but
// the id. 1036 sets star 3 and names the symbol battles as its starNeeds. Both ids lie outside the
// spans of kDeeperEvents, so the arrival does not arm them.
constexpr BattleRow kBattles[] = {
    {.id = 1020, .battleId = 24, .role = BattleRole::midBossA, .scene = &kButterflyScene},
    {.id = 1036, .battleId = 61, .role = BattleRole::midBossB, .scene = &kSymbolScene, .star = 3, .starNeeds = kSymbolBattleIds},
};

// The Gate of Tides' arrival: the cards, then Arden 3, Mirelle 4, Gorrick 5, Tess 6, Oriel 7. Its end
// arms the events of the deeper fathoms, done ones again too; the ids it leaves alone keep their state.
constexpr GraphLoad kArrivalGraphs[] = {{.path = "img/Event_EV1000_Graph1.png"}, {.path = "img/Event_EV1000_Graph2.png"},
                                        {.roster = 0}, {.roster = 1}, {.roster = 2}, {.roster = 3}, {.roster = 4}};
// Tess, roster 3, stands before Oriel in this list, so Oriel is picture 7 here and 6 in floor 9's
// arrival. Both files use the name aO without a clash because each keeps it in its own unnamed
// namespace.
constexpr int aA = 3, aM = 4, aG = 5, aT = 6, aO = 7;
// The pages start at 10, the row's firstPage, and run in one chain to kFinish at 120. Page 40 is
// kKept because page 50 goes on with Arden speaking beside the same picture of Oriel.
constexpr TalkPage kArrivalPages[] = {
    {10, aT, 0, kSpeakLeft, {"Whoa. Gates. Big ones.", "Red, green and blue.", "Like a sweet shop!"}, 20, false},
    {20, aT, aM, kSpeakRight, {"Tide gates of the Court.", "Each colour answers to", "its own lever."}, 30, false},
    {30, aO, aM, kSpeakLeft, {"Red, green, blue. The locks", "of this whole stretch of", "the Well begin here."}, 40, false},
    {40, aO, aA, kSpeakRight, {"So we throw levers and", "the gates open?", "That sounds simple enough."}, 50, kKept},
    {50, aO, aA, kSpeakRight, {"...It's never simple,", "is it?"}, 60, false},
    {60, aG, aA, kSpeakLeft, {"Never. Each lever opens", "some gates and shuts others."}, 70, false},
    {70, aG, aT, kSpeakRight, {"A puzzle! Leave it to me."}, 80, false},
    {80, aM, aT, kSpeakLeft, {"The last time you 'solved'", "a puzzle, we walked into", "a wall for an hour."}, 90, false},
    {90, aM, aA, kSpeakRight, {"We'll solve it together.", "Read the colours first."}, 100, false},
    {100, aO, aA, kSpeakLeft, {"And note each lamp, lit or dark."}, 110, false},
    {110, aO, aG, kSpeakRight, {"I see no green lever, though."}, 120, false},
    {120, aA, aG, kSpeakLeft, {"Then the green gates wait."}, kFinish, false},
};
// Both ends of a span count, which is why a single id is written as {1411, 1411}. The gaps matter:
// 1018, 1019 and 1020, Juno's two scenes and the tenth butterfly, are left out, and so are 1036
// and the 1406 of kWitchScene. Dorran's scene 1021 is inside and is armed again. A new event on
// these floors is armed by the arrival only if its id falls within a span.
constexpr IdSpan kDeeperEvents[] = {
    {1002, 1017}, {1021, 1035}, {1100, 1141}, {1203, 1224}, {1226, 1227}, {1229, 1230}, {1233, 1240},
    {1300, 1302}, {1304, 1310}, {1318, 1332}, {1334, 1347}, {1400, 1404}, {1411, 1411}, {1414, 1421},
    {1500, 1502}, {1504, 1504}, {1506, 1528}, {1600, 1602}, {1604, 1630}, {1700, 1774}, {1800, 1802},
    {1804, 1816}, {1900, 1910}, {1916, 1931}, {2001, 2010}, {2012, 2019},
};
// Two image files and five roster pictures give the lastGraph of 7. Unlike floor 9's arrival, this
// one also arms the spans above and clears the stars, while battle 1036 in the table above is a
// row that sets one.
constexpr ArrivalRow kArrivals[] = {
    {.id = 1000, .graphs = kArrivalGraphs, .lastGraph = 7, .cardA = 1, .cardB = 2,
     .pages = kArrivalPages, .firstPage = 10, .armRuns = kDeeperEvents, .armIfOff = kMazeChestIds, .clearStars = true},
};

// Juno and the ten butterflies: her challenge, then her fight and join once all ten are won.
// Arden 1, Mirelle 2, Corvin 3, Juno 4.
constexpr GraphLoad kJunoGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 15}, {.roster = 23}};
// Both of Juno's scenes, 1018 and 1019, load this one list, so a change of its order has to be
// carried through kChallengePages and kJunoPages alike. Corvin is roster 15 and picture 3, Juno
// roster 23 and picture 4.
constexpr int jA = 1, jM = 2, jC = 3, jJ = 4;
// The scene has no test, so it starts at 0 and runs to kFinish at 270. Page 0 shows no picture and
// page 10 only Mirelle, so Juno's voice comes before her picture, which first appears on page 30.
constexpr TalkPage kChallengePages[] = {
    {0, 0, 0, kSpeakLeft, {"Hey! You lot!", "Over here!"}, 10, false},
    {10, 0, jM, kSpeakRight, {"Who's shouting?"}, 20, false},
    {20, jA, jM, kSpeakLeft, {"Up there, on the gate.", "Someone's waving."}, 30, false},
    {30, jA, jJ, kSpeakRight, {"Name's Juno. Reef fighter.", "That's Corvin with you, isn't", "it? The wind guy?"}, 40, false},
    {40, jA, jJ, kSpeakLeft, {"It is. You know him?"}, 50, false},
    {50, jA, jC, kSpeakRight, {"We have met. She punched", "a specimen I was studying."}, 60, false},
    {60, jJ, jC, kSpeakLeft, {"It was a butterfly! A Court", "butterfly! They drain delvers", "dry! You were taking notes", "while it ate your tether!"}, 70, false},
    {70, jJ, jA, kSpeakRight, {"Corvin's butterflies? He asked", "us to watch for them."}, 80, false},
    {80, jM, jA, kSpeakLeft, {"Drain us dry? How?", "What are they, exactly?"}, 90, false},
    {90, jM, jJ, kSpeakRight, {"They're a plague, that's what."}, 100, kKept},
    {100, jM, jJ, kSpeakRight, {"Ten of them are left: one on", "every fathom from the first", "to this one. While one lives,", "they breed again."}, 110, false},
    {110, jA, jJ, kSpeakLeft, {"So we have to beat all ten?"}, 120, false},
    {120, jA, jM, kSpeakRight, {"All ten? Even the ones up", "on the first fathoms?"}, 130, false},
    {130, jC, jM, kSpeakLeft, {"Where they roost, they breed.", "That makes them worth study."}, 140, false},
    {140, jC, jJ, kSpeakRight, {"It's what makes them worth", "squashing! Listen. They wake", "now that you know of them.", "So mind your tethers."}, 150, kKept},
    {150, jC, jJ, kSpeakRight, {"Beat all ten. Every fathom,", "one to ten. Then come back", "here and find me."}, 160, kKept},
    {160, jC, jJ, kSpeakRight, {"Then you and me, we'll see", "who's stronger. If you win,", "I'll join your lot."}, 170, false},
    {170, jC, jJ, kSpeakLeft, {"You wish to fight us as well?"}, 180, false},
    {180, jC, jM, kSpeakRight, {"Naturally. Nobody down here", "just says hello."}, 190, false},
    {190, jJ, jM, kSpeakLeft, {"Course I do! I only travel", "with people who can beat me.", "It's a rule."}, 200, kKept},
    {200, jJ, jM, kSpeakLeft, {"And stop gawking at the", "butterflies, wind guy.", "Squash them. Don't study", "them. Squash."}, 210, false},
    {210, jJ, jM, kSpeakRight, {"She's right, you know."}, 220, false},
    {220, jC, jM, kSpeakLeft, {"Very well. I shall squash", "and study. Both at once."}, 230, false},
    {230, jC, jA, kSpeakRight, {"That's the spirit."}, 240, false},
    {240, jC, jA, kSpeakLeft, {"Ten butterflies. One for each", "fathom. I will keep count."}, 250, false},
    {250, jC, jM, kSpeakRight, {"Of course you will.", "Let's go hunting."}, 260, false},
    {260, jA, jM, kSpeakLeft, {"Juno, we'll be back.", "All ten. Promise."}, 270, false},
    {270, jA, jM, kSpeakRight, {"...She's already gone."}, kFinish, false},
};
// There is one id for each of the first ten floors, and the hundreds give the floor: 133 is on
// floor 1, 916 on floor 9 and 1020 on floor 10. Scene 1019 passes only when all of them are done,
// so nine wins still lead to the refusal.
constexpr int kButterflies[] = {133, 227, 322, 426, 522, 614, 772, 815, 916, 1020};
// These are the ten ids of kButterflies with 1019, Juno's second scene, in front. The two lists
// must keep the same ten: a butterfly listed only in kButterflies would be demanded by 1019
// without being armed here.
constexpr int kChallengeArms[] = {1019, 133, 227, 322, 426, 522, 614, 772, 815, 916, 1020};
// Steps 10 to 80 are the refusal while butterflies remain, and end with kFinishStay so that the
// party can return. Steps 100 to 170 lead into the fight at 180, the talk resumes at 200, and page
// 260 leads to the join at 270. No page holds 180 or 270.
constexpr TalkPage kJunoPages[] = {
    {10, jJ, 0, kSpeakLeft, {"Not yet, are they?"}, 20, kKept},
    {20, jJ, 0, kSpeakLeft, {"I can still see them glow.", "Somewhere above us."}, 30, kKept},
    {30, jJ, 0, kSpeakLeft, {"Every fathom, the first to", "this one. Miss one and", "they breed. I'll be here."}, 40, false},
    {40, jJ, jC, kSpeakRight, {"I am keeping count."}, 50, false},
    {50, jA, jC, kSpeakLeft, {"And how many are left?"}, 60, false},
    {60, jA, jM, kSpeakRight, {"Too many, from her face.", "We'll check every fathom.", "Top to bottom."}, 70, false},
    {70, jA, jM, kSpeakLeft, {"Right. Let's go.", "Back up we climb."}, 80, false},
    {80, jA, jC, kSpeakRight, {"I have a page for each", "fathom. Not all are filled."}, kFinishStay, false},
    {100, jJ, 0, kSpeakLeft, {"All ten! I felt it.", "The reef's gone quiet."}, 110, kKept},
    {110, jJ, 0, kSpeakLeft, {"No more glowing wings.", "No more drained delvers.", "You actually did it.", "I'm impressed."}, 120, kKept},
    {120, jJ, 0, kSpeakLeft, {"Now the fun part.", "You and me."}, 130, false},
    {130, jJ, jM, kSpeakRight, {"She's not joking, is she?", "She's stretching."}, 140, false},
    {140, jA, jM, kSpeakLeft, {"She's not joking.", "All right, Juno. Together?"}, 150, false},
    {150, jA, jJ, kSpeakRight, {"All of you at once.", "I wouldn't have it any other way!"}, 160, false},
    {160, jA, jJ, kSpeakLeft, {"Then here we come.", "Ready, everyone?"}, 170, false},
    {170, jA, jM, kSpeakRight, {"Ready!", "Go easy on her, everyone."}, 180, kKept},
    {200, jA, 0, kSpeakLeft, {"Whew. Is everyone all right?", "Juno?"}, 210, false},
    {210, jA, jJ, kSpeakRight, {"Ha! Ow. Yes. Brilliant.", "That was brilliant."}, 220, kKept},
    {220, jA, jJ, kSpeakRight, {"You hit like a reef storm.", "All of you, together.", "Best fight I've had in years."}, 230, false},
    {230, jM, jJ, kSpeakLeft, {"So, your rule. We beat you", "fair and square. Does", "that mean...?"}, 240, false},
    {240, jM, jJ, kSpeakRight, {"It means I'm coming.", "Try and stop me.", "Where are we going?"}, 250, kKept},
    {250, jM, jJ, kSpeakRight, {"Down? Good. Down's where", "the big fish are.", "I love big fish."}, 260, false},
    {260, jM, jJ, kSpeakLeft, {"Welcome to the company, Juno.", "You'll fit right in."}, 270, false},
};

// Dorran and the wall of heroes: his name is carved once he has fought over two hundred battles.
// Arden 1, Mirelle 2, Dorran 3.
constexpr GraphLoad kHeroGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 9}};
// Dorran has roster number 9 but is the third graph, so the pages call him 3. The test in row 1021
// uses the roster number.
constexpr int dA = 1, dM = 2, dD = 3;
// Steps 10 to 130 play while Dorran is short of battles and end with kFinishStay; steps 300 to 430
// carve his name and end with kFinish. Page 310 leads to the flash at 320, which goes on to 330.
// Several pages speak of more than two hundred battles, so they have to change along with the
// value in row 1021.
constexpr TalkPage kHeroPages[] = {
    {10, dD, 0, kSpeakLeft, {"Arden! A moment. Man to man.", "Or man to... leader."}, 20, false},
    {20, dD, dA, kSpeakRight, {"Sure, Dorran. What is it?", "You look serious for once."}, 30, false},
    {30, dD, dA, kSpeakLeft, {"Serious! Yes. I am serious.", "There's a wall of warriors", "here. Old Court heroes."}, 40, kKept},
    {40, dD, dA, kSpeakLeft, {"Their names are carved on", "the wall. Their battles too.", "Two hundred each, at least!", "Two hundred fights!"}, 50, false},
    {50, dD, dM, kSpeakRight, {"And you want your name up", "there with them? Dorran,", "you'd have to fight more than", "two hundred battles."}, 60, false},
    {60, dA, dM, kSpeakLeft, {"Up front, too. Not from", "the back row, telling", "everyone how it's done."}, 70, false},
    {70, dA, dD, kSpeakRight, {"Then I fight up front! More!", "Every battle! Every beast!"}, 80, kKept},
    {80, dA, dD, kSpeakRight, {"One day you'll come here and", "see: 'Dorran the Unbroken',", "carved in stone, between", "the heroes of old!"}, 90, kKept},
    {90, dA, dD, kSpeakRight, {"Not today. I know. Not yet.", "I've counted, and I'm short.", "More than two hundred, or", "nothing. Then I come back."}, 100, false},
    {100, dM, dD, kSpeakLeft, {"You counted? You actually", "counted your battles?"}, 110, false},
    {110, dM, dD, kSpeakRight, {"Every one! On my sword grip.", "Look. One notch a battle.", "I'm running out of grip."}, 120, false},
    {120, dA, dD, kSpeakLeft, {"We'll find you a longer sword.", "Come on, Dorran."}, 130, false},
    {130, dA, dD, kSpeakRight, {"A longer sword! Yes!", "And more battles!", "Onward, friends!"}, kFinishStay, false},
    {300, dA, 0, kSpeakLeft, {"Dorran? Look at the stone..."}, 310, false},
    {310, dA, dM, kSpeakRight, {"The wall is glowing!", "Look, there's a name", "carving itself in!"}, 320, kKept},
    {330, dA, dM, kSpeakLeft, {"'Dorran the Unbroken.'"}, 340, false},
    {340, dA, dM, kSpeakRight, {"He did it. He really did it."}, 350, false},
    {350, dD, dM, kSpeakLeft, {"I... I did it!"}, 360, false},
    {360, dD, dA, kSpeakRight, {"You did. Over two hundred."}, 370, false},
    {370, dD, dA, kSpeakLeft, {"Among the heroes of old!", "I always knew it. Ha!"}, 380, false},
    {380, dD, dA, kSpeakRight, {"You've earned it, old friend."}, 390, false},
    {390, dM, dA, kSpeakLeft, {"Well. I suppose he's a bit", "unbroken after all."}, 400, false},
    {400, dM, dA, kSpeakRight, {"Don't tell him that.", "He'll never stop talking."}, 410, false},
    {410, dD, dA, kSpeakLeft, {"Too late! I heard!", "Unbroken! Ha ha!"}, 420, false},
    {420, dD, dA, kSpeakRight, {"...Oops."}, 430, false},
    {430, dM, dA, kSpeakLeft, {"Come on, hero. Back to it.", "The Gate of Tides awaits."}, kFinish, false},
};
// The same four ids as in floor 9's copy, and they have to stay the same. This file's own scene is
// 1021, which the arrival arms again through kDeeperEvents; 918 lies below every span there and
// keeps its state.
constexpr int kFourListeners[] = {918, 1021, 1123, 1124};
// The id falls between the spans 1400 to 1404 and 1411 in kDeeperEvents, so the arrival leaves
// this event alone and its arming stays tied to the four scenes.
constexpr int kWitchScene[] = {1406};
// Page 170 leads to 180 and the talk resumes at 200, 30 steps after the page that starts the
// fight, as in the fights of floor 9.
constexpr SceneFight kJunoFight[] = {FightOnPage(170, 23, BattleRole::midBossB)};
// Page 260 leads to 270, the join step, and no page follows it. The row leaves presets at its
// default, whereas the joins of Hollis and Caspian set it to true.
constexpr StoryJoin kJunoJoin[] = {{.step = 270, .pageStep = 260, .member = 23, .notice = "Juno joined the company!"}};

// 1018 arms 1019 and the ten butterflies when it is done, which makes it the start of Juno's
// chain. 1019 then goes to 100 if all ten are done and to 10 if not. In 1021 the value is 201
// because the test asks for at least that many while the pages ask for more than two hundred: 200
// battles lead to 10, 201 to 300. Its flash comes from page 310, sits on 320 and leads to 330.
constexpr StoryRow kStories[] = {
    {.id = 1018, .graphs = kJunoGraphs, .pages = kChallengePages, .armsOnDone = kChallengeArms},
    {.id = 1019, .graphs = kJunoGraphs, .pages = kJunoPages, .test = {.kind = SceneTestKind::allDone, .ids = kButterflies, .passStep = 100, .failStep = 10},
     .battles = kJunoFight, .joins = kJunoJoin},
    {.id = 1021, .graphs = kHeroGraphs, .pages = kHeroPages, .test = {.kind = SceneTestKind::memberBattlesAtLeast, .member = 9, .value = 201, .passStep = 300, .failStep = 10},
     .flash = {.kind = FlashKind::countdown, .step = 320, .from = 310, .next = 330},
     .arms = kWitchScene, .armNeeds = kFourListeners, .armsWhatever = true},
};
// clang-format on

constexpr const FloorRows* kIncludes[] = {&kRecurringRows};

}  // namespace

// clang-format off
const FloorRows kFloorRows10 = {.chests = kChests, .stairs = kStairs, .battles = kBattles, .arrivals = kArrivals, .stories = kStories, .includes = kIncludes};
// clang-format on
