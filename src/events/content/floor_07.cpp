// The table of floor 7's events (ids 700..799) and the rows of its recurring events and story
// scenes; it includes the recurring families of floors 6 to 20.
#include "events/content/templates.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"
#include "events/frame/story_scenes.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 765, .item = 66},
    {.id = 766, .item = 70},
    {.id = 767, .item = 60},
    {.id = 768, .item = 42},
    {.id = 769, .item = 13},
    {.id = 770, .skillPoints = 3600},
    {.id = 771, .skillPoints = 3600},
};
// Id 708 falls between the warps 707 and 709, so the run of ids in kWarps skips it. Keep the gap
// there, or one id would stand in two tables.
constexpr StairsRow kStairs[] = {
    {.id = 701},
    {.id = 708},
};
// The relay uses two ids, its own 702 and the marker 703, so 703 should not be given to another
// event of this floor.
constexpr RelayRow kRelays[] = {
    {.id = 702, .marker = 703, .startPoint = 7},
};
// The arch before the stairs down: shut until both pillars of the hall have been heard.
constexpr GraphLoad kArchGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 4}};
// The steps begin at 100, and kSealedArch passes on no first step, so keep that number when
// editing the talk. Page 110 is kept because the same speaker goes on in 120. The talk ends by
// sending the party to the pillars, whose talks are the guards listed in kTwinTalks.
constexpr TalkPage kArchPages[] = {
    {100, 1, 0, kSpeakLeft, {"An arch... sealed with light."}, 110, false},
    {110, 1, 3, kSpeakRight, {"A twin lock. Two voices", "must be heard to open it."}, 120, kKept},
    {120, 1, 3, kSpeakRight, {"The pillars of the east and", "west halls. Speak with both,", "and the arch will know that", "we have listened."}, 130, false},
    {130, 1, 3, kSpeakLeft, {"Pillars that want a hearing.", "We'd best go and listen."}, kFinish, false},
};
// Both arch warps, 706 and 707, point to this one scene, so the player reads the same talk at
// either of them and an edit changes both.
constexpr SealedScene kSealedArch = {.graphs = kArchGraphs, .pages = kArchPages};
// Both ids have to be done before the arch opens. With 704 heard and 705 not, a warp guarded by
// this list still plays kSealedArch.
constexpr int kTwinTalks[] = {704, 705};

// Only 706 and 707 are guarded, and they differ from each other just in observeArrival, which 707
// turns off. The rows from 709 to 759 are the plain stones: they carry no guards and no sealed
// scene, only the id, so where a stone leads cannot be read or changed here.
constexpr WarpRow kWarps[] = {
    {.id = 706, .guards = kTwinTalks, .sealed = &kSealedArch},
    {.id = 707, .guards = kTwinTalks, .sealed = &kSealedArch, .observeArrival = false},
    {.id = 709},
    {.id = 710},
    {.id = 711},
    {.id = 712},
    {.id = 713},
    {.id = 714},
    {.id = 715},
    {.id = 716},
    {.id = 717},
    {.id = 718},
    {.id = 719},
    {.id = 720},
    {.id = 721},
    {.id = 722},
    {.id = 723},
    {.id = 724},
    {.id = 725},
    {.id = 726},
    {.id = 727},
    {.id = 728},
    {.id = 729},
    {.id = 730},
    {.id = 731},
    {.id = 732},
    {.id = 733},
    {.id = 734},
    {.id = 735},
    {.id = 736},
    {.id = 737},
    {.id = 738},
    {.id = 739},
    {.id = 740},
    {.id = 741},
    {.id = 742},
    {.id = 743},
    {.id = 744},
    {.id = 745},
    {.id = 746},
    {.id = 747},
    {.id = 748},
    {.id = 749},
    {.id = 750},
    {.id = 751},
    {.id = 752},
    {.id = 753},
    {.id = 754},
    {.id = 755},
    {.id = 756},
    {.id = 757},
    {.id = 758},
    {.id = 759},
};

// The lantern eel before the stairs: Arden 1, Mirelle 2, Oriel 3.
constexpr GraphLoad kEelGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 4}};
// The list is in two parts around the battle. Steps 0 to 60 are the talk before it and 90 to 140
// the talk after it. Page 60 leads to step 70, which has no page because kEelScene waits for the
// battle there. Page 90 can therefore speak of the eel as beaten.
constexpr TalkPage kEelPages[] = {
    {0, 2, 0, kSpeakLeft, {"Something's coiled by the stair."}, 10, false},
    {10, 2, 3, kSpeakRight, {"A lantern eel! The keeper of", "the sorting hall. It swallows", "the light of every stone", "and spits it out as fire."}, 20, false},
    {20, 1, 3, kSpeakLeft, {"Can we get around it?"}, 30, false},
    {30, 1, 3, kSpeakRight, {"Not without a very long swim."}, 40, false},
    {40, 1, 3, kSpeakLeft, {"Then we go through it.", "Everyone, ready!"}, 50, false},
    {50, 1, 2, kSpeakRight, {"It's noticed us.", "It has definitely noticed us!"}, 60, false},
    {60, 1, 2, kSpeakLeft, {"Here it comes!"}, 70, kKept},
    {90, 2, 0, kSpeakLeft, {"Phew. Is it... out?", "All its lights went dark.", "I think it's over."}, 100, false},
    {100, 2, 1, kSpeakRight, {"It's over.", "Everyone still in one piece?"}, 110, false},
    {110, 3, 1, kSpeakLeft, {"I singed my sleeve."}, 120, false},
    {120, 3, 1, kSpeakRight, {"We'll patch it up in town.", "The stair down is just ahead.", "The eighth fathom."}, 130, false},
    {130, 2, 1, kSpeakLeft, {"And whatever is down there.", "Let's hope it's friendlier."}, 140, false},
    {140, 2, 1, kSpeakRight, {"Let's go and see."}, kFinish, false},
};
// These four steps must fit kEelPages. Page 60 hands over to the battle, 70 is the next step that
// page names, 80 follows the battle, and 90 is the first page of the talk after it. Steps 70 and
// 80 must stay without pages, and moving page 60 or 90 means changing the matching field here.
constexpr BattleScene kEelScene = {
    .graphs = kEelGraphs, .pages = kEelPages, .handOffStep = 60, .waitStep = 70, .afterStep = 80, .resumeStep = 90};

// Event 772 is the same butterfly encounter as 614 and 815, with battle 24 and a scene shared
// across the floors. Event 773 has a scene of its own, kEelScene, so its talk can be changed
// without touching another floor.
constexpr BattleRow kBattles[] = {
    {.id = 772, .battleId = 24, .role = BattleRole::midBossA, .scene = &kButterflyScene},
    {.id = 773, .battleId = 26, .role = BattleRole::midBossA, .scene = &kEelScene},
};

// The Glowing Maze's arrival: the cards, then Arden 3, Mirelle 4, Gorrick 5, Oriel 6, Dorran 7.
constexpr GraphLoad kArrivalGraphs[] = {{.path = "img/Event_EV700_Graph1.png"}, {.path = "img/Event_EV700_Graph2.png"},
                                        {.roster = 0}, {.roster = 1}, {.roster = 2}, {.roster = 4}, {.roster = 9}};
// The slots count the loads of this floor's kArrivalGraphs from 1, behind the two cards, so they
// differ from floor 6's numbers for the same people. Roster 9 is the seventh load here as it was
// there, but roster 2 is slot 5 here and slot 9 on floor 6.
constexpr int aA = 3, aG = 5, aO = 6, aD = 7;
// The talk opens at step 10, the firstPage of the arrival row, and runs straight through to
// kFinish at 130. It also prepares the player for the floor: page 90 names the sealed arch and its
// two pillars, which are the guards of warps 706 and 707. If that lock changes, this page has to
// change with it.
constexpr TalkPage kArrivalPages[] = {
    {10, aD, 0, kSpeakLeft, {"Ha! Look at it shine!", "A whole maze made of lanterns!"}, 20, false},
    {20, aD, aG, kSpeakRight, {"Lanterns that move, Dorran.", "Watch the floor stones. They", "glow before they throw you."}, 30, false},
    {30, aA, aG, kSpeakLeft, {"Stones that throw you? How", "many can one fathom have?"}, 40, false},
    {40, aA, aO, kSpeakRight, {"Oh, dozens. Dozens and dozens."}, 50, kKept},
    {50, aA, aO, kSpeakRight, {"This was the Court's sorting", "hall. Each stone sends you to", "its twin, or back to the start", "if you take a wrong one."}, 60, false},
    {60, aA, aO, kSpeakLeft, {"A maze you walk by warp, then."}, 70, kKept},
    {70, aA, aO, kSpeakLeft, {"So we map it as we go.", "Every stone, every landing."}, 80, false},
    {80, aA, aG, kSpeakRight, {"And the stair down?", "I see no stair in all", "this glitter."}, 90, false},
    {90, aO, aG, kSpeakLeft, {"North, past a sealed arch.", "Two pillars hold its key."}, 100, false},
    {100, aO, aA, kSpeakRight, {"Two pillars, somewhere in", "all this. We'll find them", "as we map the stones."}, 110, false},
    {110, aD, aA, kSpeakLeft, {"Pillars that talk, I hope!", "I've been longing for someone", "new to tell my stories to."}, 120, false},
    {120, aD, aG, kSpeakRight, {"Poor pillars.", "Let's move."}, 130, false},
    {130, aO, aG, kSpeakLeft, {"And if a stone sends you back", "to the start, stay calm."}, kFinish, false},
};
// lastGraph is 7 because two cards and five portraits are loaded. It has to grow with
// kArrivalGraphs when a portrait is added, while cardA and cardB stay at 1 and 2 as long as the
// cards come first.
constexpr ArrivalRow kArrivals[] = {
    {.id = 700, .graphs = kArrivalGraphs, .lastGraph = 7, .cardA = 1, .cardB = 2,
     .pages = kArrivalPages, .firstPage = 10},
};

// Nyx: the announcement of the four ghosts below, then her join once they rest. Arden 1,
// Mirelle 2, Nyx 3.
constexpr GraphLoad kNyxGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 16}};
// kNyxGraphs serves both of her scenes, so these slots hold for kAnnouncePages and kNyxJoinPages
// alike. A new portrait should go at the end of the loads, or the pages of both scenes would show
// the wrong faces.
constexpr int nA = 1, nM = 2, nN = 3;
// A plain run from step 0 to kFinish at 160, with no test and no join. Its number of ghosts, four,
// is matched by the four ids in kFourGhosts, and the directions on page 100 tell the player where
// to look for them on the floor below.
constexpr TalkPage kAnnouncePages[] = {
    {0, nA, 0, kSpeakLeft, {"Who's there? Show yourself."}, 10, false},
    {10, nA, nN, kSpeakRight, {"...shh. They are sleeping.", "The drowned ones below."}, 20, false},
    {20, nA, nN, kSpeakLeft, {"The drowned ones? On the", "next fathom down?"}, 30, false},
    {30, nA, nN, kSpeakRight, {"Four of them. Four ghosts", "who will not rest. They wait", "in the halls of the atrium."}, 40, false},
    {40, nM, nN, kSpeakLeft, {"And you are...?", "You look like you've been", "sleeping down here yourself."}, 50, false},
    {50, nM, nN, kSpeakRight, {"Nyx. I reap what the deep", "forgets to let go.", "The ghosts are mine to", "send on. But they fight back."}, 60, kKept},
    {60, nM, nN, kSpeakRight, {"Four at once, I cannot.", "One by one, with friends...", "perhaps.", "Will you help?"}, 70, false},
    {70, nM, nN, kSpeakLeft, {"Help you fight ghosts?", "Arden, say something", "sensible, please."}, 80, false},
    {80, nM, nN, kSpeakRight, {"He will say yes.", "They always do."}, 90, false},
    {90, nA, nN, kSpeakLeft, {"...Yes."}, 100, false},
    {100, nA, nN, kSpeakRight, {"Good. Find the four on the", "next fathom: the far corners", "and the middle hall.", "Send them on. Then come back."}, 110, false},
    {110, nA, nN, kSpeakLeft, {"Back here? You won't come", "with us?"}, 120, false},
    {120, nA, nM, kSpeakRight, {"She won't, Arden.", "Look at the size of that", "scythe.", "I'm not arguing with it."}, 130, false},
    {130, nN, nM, kSpeakLeft, {"I wait here. I am good", "at waiting."}, 140, kKept},
    {140, nN, nM, kSpeakLeft, {"Go quietly. The ghosts hear", "footsteps. They hear hearts.", "Yours is very loud, delver.", "It is... pleasant."}, 150, false},
    {150, nN, nM, kSpeakRight, {"All right. Time to go."}, 160, kKept},
    {160, nN, nM, kSpeakRight, {"Right now.", "Come on, Arden.", "Before she starts humming."}, kFinish, false},
};
// Finishing the announcement arms her second scene, 761, and the four ghost battles of floor 8,
// 803 to 806. Scene 761 is armed at the same time as the ghosts, not after them, so the player can
// return early; its own test then picks the waiting talk.
constexpr int kAnnounceArms[] = {761, 803, 804, 805, 806};
// The same four ids stand in kAnnounceArms and in floor 8's kBattles. An id put here but not armed
// there could keep her from joining, since the test of scene 761 wants every one of them done.
constexpr int kFourGhosts[] = {803, 804, 805, 806};
// One list holds both outcomes of the test in scene 761. With all four ghosts done it starts at 10
// and runs to 170, whose next step, 180, belongs to kNyxJoin. With only three done it starts at
// 200 and ends at 220 in kFinishStay, as she is still waiting. Steps 131 and 132 show that steps
// need not go up by tens; only the links matter.
constexpr TalkPage kNyxJoinPages[] = {
    {10, nA, 0, kSpeakLeft, {"Nyx? We're back."}, 20, false},
    {20, nA, nN, kSpeakRight, {"I know. I felt them go."}, 30, false},
    {30, nA, nN, kSpeakLeft, {"All four of them.", "They're at rest now, I hope."}, 40, false},
    {40, nA, nN, kSpeakRight, {"At rest. Gone on.", "They waited far too long."}, 50, kKept},
    {50, nA, nN, kSpeakRight, {"You did what I could not.", "A debt is a thread, delver.", "I pull mine tight."}, 60, false},
    {60, nM, nN, kSpeakLeft, {"Meaning...?", "In plain words, please?"}, 70, false},
    {70, nM, nN, kSpeakRight, {"Meaning I come with you.", "Down. As far as you go."}, 80, kKept},
    {80, nM, nN, kSpeakRight, {"The deep has more ghosts.", "You will need a reaper."}, 90, false},
    {90, nA, nN, kSpeakLeft, {"We'd be glad to have you.", "Welcome, Nyx."}, 100, false},
    {100, nA, nN, kSpeakRight, {"Glad. Such a warm word."}, 110, false},
    {110, nA, nN, kSpeakLeft, {"It grows on you. We're loud,", "we eat a lot, and Dorran", "tells stories."}, 120, false},
    {120, nA, nM, kSpeakRight, {"Terrible stories.", "You've been warned."}, 130, false},
    {130, nN, nM, kSpeakLeft, {"I like stories.", "The dead tell very short", "ones."}, 131, false},
    {131, nN, nM, kSpeakRight, {"...Of course they do."}, 132, false},
    {132, nN, nM, kSpeakLeft, {"Hold still, little mage.", "There is a shadow on your", "shoulder."}, 140, kKept},
    {140, nN, nM, kSpeakLeft, {"There. Gone.", "It was only a small one.", "It liked you."}, 150, false},
    {150, nN, nM, kSpeakRight, {"Arden, I want to go home."}, 160, false},
    {160, nN, nM, kSpeakLeft, {"Not yet. Not yet.", "We have only begun.", "Lead on, delver."}, 170, false},
    {170, nN, nA, kSpeakRight, {"Right. Let's go.", "Stay close, everyone."}, 180, kKept},
    {200, nN, 0, kSpeakLeft, {"Not yet... I still hear", "them weeping below."}, 210, false},
    {210, nN, nA, kSpeakRight, {"We're working on it."}, 220, false},
    {220, nN, nA, kSpeakLeft, {"Four still wait below,", "where I told you.", "When all four rest,", "I will know."}, kFinishStay, false},
};

// Aud's challenge before the stairs down: Arden 1, Mirelle 2, Dorran 3, Vesper 4, Aud 5.
constexpr GraphLoad kAudGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 9}, {.roster = 10}, {.roster = 18}};
// Aud is slot 5 here because Dorran and Vesper are loaded before her. On floor 8 the same constant
// is 3, so pages cannot be copied between the two floors by slot number, only by name.
constexpr int uA = 1, uM = 2, uD = 3, uV = 4, uU = 5;
// Page 0 has no portrait on either side and page 10 shows only Arden, so Aud is a voice until page
// 20 brings in her portrait. Page 170 promises that she will come at twenty members, and floor 8's
// scene 810 tests for that same 20. Changing the number means changing both the text and the test.
constexpr TalkPage kAudPages[] = {
    {0, 0, 0, kSpeakLeft, {"You there. Stop."}, 10, false},
    {10, 0, uA, kSpeakRight, {"Who said that?"}, 20, false},
    {20, uU, uA, kSpeakLeft, {"I did. Put your sword down,", "boy. I am no ghost."}, 30, false},
    {30, uU, uA, kSpeakRight, {"Sorry. This hall plays tricks", "on the eyes. I'm Arden, of", "Lowmere's delvers."}, 40, false},
    {40, uU, uA, kSpeakLeft, {"Aud. Cleric of the spirit.", "I tend the dead of these halls."}, 50, kKept},
    {50, uU, uA, kSpeakLeft, {"And now and then the living,", "when they are foolish enough", "to come this deep."}, 60, false},
    {60, uU, uM, kSpeakRight, {"We're not foolish.", "Mostly not."}, 70, false},
    {70, uD, uM, kSpeakLeft, {"I am a little foolish!"}, 80, false},
    {80, uD, uV, kSpeakRight, {"A little. As the sea is", "a little damp."}, 90, false},
    {90, uU, uV, kSpeakLeft, {"Enough. Listen to me."}, 100, false},
    {100, uU, uM, kSpeakRight, {"We're listening.", "What is it?"}, 110, false},
    {110, uU, uM, kSpeakLeft, {"The stair ahead leads to the", "Sealed Atrium. I will wait", "in its north-east hall."}, 120, false},
    {120, uU, uM, kSpeakRight, {"Wait for us? Why?", "Do you want to join us?"}, 130, false},
    {130, uA, uM, kSpeakLeft, {"Mirelle, let her talk.", "Please, go on."}, 140, false},
    {140, uA, uU, kSpeakRight, {"I have seen many companies", "go down and few come back.", "Small ones die. Big ones...", "sometimes do not."}, 150, false},
    {150, uM, uU, kSpeakLeft, {"So you want a big company", "before you come along?"}, 160, false},
    {160, uM, uA, kSpeakRight, {"How big?", "We grow on every fathom.", "Ask anyone at the tavern."}, 170, false},
    {170, uU, uA, kSpeakLeft, {"Twenty souls. When twenty", "have joined you, I will come."}, 180, false},
    {180, uU, uA, kSpeakRight, {"Twenty? That's...", "That's a lot of souls."}, 190, false},
    {190, uM, uA, kSpeakLeft, {"It's a lot of mouths to feed.", "Hesper will be thrilled.", "We'd fill the Low Tide", "twice over."}, 200, false},
    {200, uM, uU, kSpeakRight, {"And I will test you when you", "come. A company of twenty", "must fight as one.", "I will see if yours does."}, 210, kKept},
    {210, uM, uU, kSpeakRight, {"Do not disappoint me,", "child."}, 220, false},
    {220, uA, uU, kSpeakLeft, {"We won't.", "Twenty, then."}, 230, false},
    {230, uA, uU, kSpeakRight, {"The north-east hall. Remember.", "Now go."}, 240, false},
    {240, uA, uU, kSpeakLeft, {"Right. Thank you, Aud."}, 250, false},
    {250, uA, uM, kSpeakRight, {"'Child', she says.", "Just like Elder Maud."}, 260, false},
    {260, uA, uM, kSpeakLeft, {"Maybe it's a cleric thing.", "Come on. Let's count who", "we've got. Then we go down", "to the Atrium."}, kFinish, false},
};
// Arms Aud's second scene, 810 on floor 8, so that she waits there only after this talk has been
// finished.
constexpr int kAudArms[] = {810};

// After the rare encounter: Hollis shows himself. Arden 1, Mirelle 2, Hollis 3.
constexpr GraphLoad kHollisGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 19}};
// Roster 19 is the third load, so hH = 3. Floor 8 loads the same three in the same order, and its
// slot constants have equal values.
constexpr int hA = 1, hM = 2, hH = 3;
// An empty slot stands for Hollis while he is unseen. He speaks on page 0 with no portrait,
// appears on page 10, and is gone again from 130 on, where the right side is 0 though he still
// speaks from it on pages 130, 150 and 160. On page 180 that side passes to Arden.
constexpr TalkPage kHollisPages[] = {
    {0, 0, 0, kSpeakLeft, {"...you saw me.", "Few do."}, 10, false},
    {10, hH, 0, kSpeakLeft, {"I am Hollis. I guard.", "That is all I do."}, 20, false},
    {20, hH, hM, kSpeakRight, {"You were hiding in the coral?"}, 30, false},
    {30, hH, hM, kSpeakLeft, {"Not hiding. Watching."}, 40, kKept},
    {40, hH, hM, kSpeakLeft, {"The coral hides me. I watch", "who passes. Most pass and", "never know."}, 50, false},
    {50, hH, hA, kSpeakRight, {"What are you guarding?"}, 60, false},
    {60, hH, hA, kSpeakLeft, {"A promise.", "To a prince of the Court."}, 70, kKept},
    {70, hH, hA, kSpeakLeft, {"He went down to the lanterns", "of the ninth fathom. I swore", "to keep the way behind him", "clear. So I stay."}, 80, false},
    {80, hH, hM, kSpeakRight, {"A prince? Of the Sunken Court?", "Alive?"}, 90, false},
    {90, hA, hM, kSpeakLeft, {"Mirelle, wait.", "Hollis, can we help?"}, 100, false},
    {100, hA, hH, kSpeakRight, {"Perhaps. Find me again.", "Deeper. I will know if", "you are worth the trouble."}, 110, false},
    {110, hM, hH, kSpeakLeft, {"Find you? You'll be", "invisible again, won't you?"}, 120, false},
    {120, hM, hH, kSpeakRight, {"Yes.", "Look closely. Below.", "I will be waiting."}, 130, kKept},
    {130, hM, 0, kSpeakRight, {"...look closely.", "On the eighth fathom.", "In the west halls."}, 140, false},
    {140, hM, 0, kSpeakLeft, {"He's gone! Just like that!", "Arden, did you see?"}, 150, false},
    {150, hM, 0, kSpeakRight, {"...not gone. Only quiet.", "Go on, little mage."}, 160, kKept},
    {160, hM, 0, kSpeakRight, {"...the prince waits among the", "lanterns below. Tell no one", "you saw me."}, 170, false},
    {170, hM, 0, kSpeakLeft, {"...He's still here, somewhere?", "Oh, I don't like that at all."}, 180, false},
    {180, hM, hA, kSpeakRight, {"Then we look hard at the coral.", "Closely, like he said."}, 190, kKept},
    {190, hM, hA, kSpeakRight, {"If he's in the west halls", "of the next fathom, we'll", "find him there."}, 200, false},
    {200, hM, hA, kSpeakLeft, {"If he lets us.", "Fine. West halls."}, 210, false},
    {210, hM, hA, kSpeakRight, {"Let's go."}, kFinish, false},
};

// Page 170 leads to step 180, where the join runs; no page has that number. Only the branch that
// passes the test gets there, because the failing one ends at page 220 without touching 180.
constexpr StoryJoin kNyxJoin[] = {{.step = 180, .pageStep = 170, .member = 16, .notice = "Nyx joined the company!"}};

// Scene 760 comes first and arms 761, whose test chooses between steps 10 and 200 each time it
// starts. Scene 763 has its follow-up on floor 8. The flash of 764 is set to step 130, the very
// page on which Hollis loses his portrait, so the two must be moved together.
constexpr StoryRow kStories[] = {
    {.id = 760, .graphs = kNyxGraphs, .pages = kAnnouncePages, .armsOnDone = kAnnounceArms},
    {.id = 761, .graphs = kNyxGraphs, .pages = kNyxJoinPages, .test = {.kind = SceneTestKind::allDone, .ids = kFourGhosts, .passStep = 10, .failStep = 200}, .joins = kNyxJoin},
    {.id = 763, .graphs = kAudGraphs, .pages = kAudPages, .armsOnDone = kAudArms},
    {.id = 764, .graphs = kHollisGraphs, .pages = kHollisPages, .flash = {.kind = FlashKind::fading, .step = 130}},
};
// clang-format on

constexpr const FloorRows* kIncludes[] = {&kRecurringRows};

}  // namespace

// clang-format off
const FloorRows kFloorRows07 = {.chests = kChests, .stairs = kStairs, .relays = kRelays, .warps = kWarps, .battles = kBattles, .arrivals = kArrivals, .stories = kStories, .includes = kIncludes};
// clang-format on

const int kMazeChestIds[7] = {765, 766, 767, 768, 769, 770, 771};
