// The table of floor 11's events (ids 1100..1199), the rows of its recurring events and its story
// scenes: Oriel's lectern and Kestrel's duelling ring, which open only to a company that has fought
// long enough, and Ragna on the street. It includes the recurring families of floors 6 to 20.
#include <iterator>

#include "events/content/floor_stories.h"
#include "events/content/templates.h"
#include "events/frame/event_list.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"
#include "events/frame/story_scenes.h"
#include "party/party.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1126, .skillPoints = 15000},
    {.id = 1127, .skillPoints = 8000},
    {.id = 1128, .item = 60},
    {.id = 1129, .item = 56},
    {.id = 1130, .item = 63},
    {.id = 1131, .skillPoints = 10000},
    {.id = 1132, .item = 59},
    {.id = 1133, .item = 10},
    {.id = 1134, .item = 46},
    {.id = 1135, .item = 54},
    {.id = 1136, .item = 37},
    {.id = 1137, .item = 29},
    {.id = 1138, .skillPoints = 10000},
    {.id = 1139, .skillPoints = 10000},
    {.id = 1140, .item = 27},
    {.id = 1141, .item = 66},
};
// Six of the twelve rows carry raiseDeepestTo = 12, the number after this floor's own; the other
// six leave the field at its default. Leaving the field out is silent, so a new row has to choose
// between the two forms on purpose.
constexpr StairsRow kStairs[] = {
    {.id = 1100},
    {.id = 1101},
    {.id = 1102},
    {.id = 1103, .raiseDeepestTo = 12},
    {.id = 1104, .raiseDeepestTo = 12},
    {.id = 1105, .raiseDeepestTo = 12},
    {.id = 1106},
    {.id = 1107, .raiseDeepestTo = 12},
    {.id = 1108, .raiseDeepestTo = 12},
    {.id = 1109},
    {.id = 1110, .raiseDeepestTo = 12},
    {.id = 1111},
};
// clang-format on

// Graph slots of the scenes.
constexpr int sArden = 1, sMirelle = 2;
// Slots count from 1 in the order of the scene's GraphLoad list, and 0 in a page leaves that side
// empty. Oriel is 3 here because kOrielGraphs loads roster 4 as its third entry; reorder that list
// and the pages show the wrong speaker.
constexpr int sOriel = 3;                                             // the lectern
// Shares the number 3 with sOriel without a clash, since each scene loads its own list: in
// kKestrelGraphs the third entry is roster 5.
constexpr int sKestrel = 3;                                           // the ring
// The street scene loads six portraits, and Oriel sits in slot 4 there, so he needs a second
// constant. Using sOriel in kRagnaOnStreet would show Gorrick, who holds slot 3.
constexpr int sGorrick = 3, sStreetOriel = 4, sTess = 5, sRagna = 6;  // the street

// clang-format off
constexpr TalkPage kVeteranOrielFirst[] = {
    {10, sOriel, 0, kSpeakLeft, {"A lectern of the Court, still standing."}, 20, false},
    {20, sOriel, sArden, kSpeakRight, {"Can you read what's carved on it?", "It looks like a spell."}, 30, false},
    {30, sOriel, sArden, kSpeakLeft, {"Part of it. The rest slides away", "whenever I look at it. Such wards", "answer only to practised hands."}, 40, false},
    {40, sOriel, sMirelle, kSpeakRight, {"So you're not practised enough?"}, 50, false},
    {50, sArden, sMirelle, kSpeakLeft, {"Mirelle."}, 60, false},
    {60, sArden, sMirelle, kSpeakRight, {"What? He said it himself."}, 70, false},
    {70, sOriel, sMirelle, kSpeakLeft, {"She is right, sadly. A few more", "fights, and I may try again."}, kFinishStay, false},
};
// Steps start at 300 so that this road can share one table with the first, whose steps end at 70.
// Page 310 names 320 as its next step, yet no page has that number: kLecternHold owns it and leads
// on to 330. A page numbered 320 would compete with the hold for that step.
constexpr TalkPage kVeteranOrielSecond[] = {
    {300, sArden, 0, kSpeakLeft, {"An old lectern. And it's glowing."}, 310, false},
    {310, sArden, sMirelle, kSpeakRight, {"Oriel, your hands are glowing too!", "Did you do that?", "Something's coming out of it!"}, 320, kKept},
    {330, sArden, sMirelle, kSpeakLeft, {"Is everyone all right?"}, 340, false},
    {340, sArden, sMirelle, kSpeakRight, {"Fine. Just blinded, thank you."}, 350, false},
    {350, sOriel, sMirelle, kSpeakLeft, {"The ward knew me. It opened."}, 360, false},
    {360, sOriel, sArden, kSpeakRight, {"What did it say?"}, 370, false},
    {370, sOriel, sArden, kSpeakLeft, {"It is a message, left by a witch", "of the Court named Seraphine."}, 380, false},
    {380, sOriel, sArden, kSpeakRight, {"A witch? What does she want?"}, 390, false},
    {390, sMirelle, sArden, kSpeakLeft, {"Help, by the sound of it. And she", "doesn't sound used to asking."}, 400, false},
    {400, sMirelle, sArden, kSpeakRight, {"Where is she?", "Does it say?"}, 410, false},
    {410, sOriel, sArden, kSpeakLeft, {"On the fourteenth fathom."}, 420, false},
    {420, sOriel, sArden, kSpeakRight, {"Then we'll look for her there."}, 430, false},
    {430, sOriel, sArden, kSpeakLeft, {"She sealed herself away, it says,", "and only strong friends may wake her.", "I hope that is us."}, kFinish, false},
};
// Ends in kFinishStay, where the second road ends in kFinish, because the ring has to be there
// again when Kestrel comes back with enough battles. Its steps, 10 to 130, stay below the second
// road's 300.
constexpr TalkPage kVeteranKestrelFirst[] = {
    {10, sKestrel, 0, kSpeakLeft, {"A duelling ring. Old sword marks", "cut all over the floor."}, 20, false},
    {20, sKestrel, sArden, kSpeakRight, {"Someone trained here?"}, 30, false},
    {30, sKestrel, sArden, kSpeakLeft, {"A master of the Court's guard.", "These are the steps of a form."}, 40, false},
    {40, sKestrel, sArden, kSpeakRight, {"Can you follow them?", "You're the best dancer we have.", "With a blade, I mean."}, 50, false},
    {50, sMirelle, sArden, kSpeakLeft, {"She's staring at them very hard.", "I think that means no.", "Don't tell her I said so."}, 60, false},
    {60, sMirelle, sKestrel, kSpeakRight, {"I heard that."}, 70, false},
    {70, sMirelle, sKestrel, kSpeakLeft, {"Sorry!"}, 80, false},
    {80, sMirelle, sKestrel, kSpeakRight, {"The form is beyond me.", "For now."}, 90, false},
    {90, sArden, sKestrel, kSpeakLeft, {"Then we come back when we're", "stronger. It isn't going anywhere.", "Neither are we."}, 100, false},
    {100, sArden, sKestrel, kSpeakRight, {"I will fight until my feet know it.", "Count on it."}, 110, false},
    {110, sArden, sKestrel, kSpeakLeft, {"We will. Every battle counts,", "Kestrel. You'll read it soon,", "you'll see."}, 120, false},
    {120, sArden, sKestrel, kSpeakRight, {"Soon. Remember this ring.", "I will be back for it.", "Mark my words."}, 130, false},
    {130, sMirelle, sKestrel, kSpeakLeft, {"Marked. Now, onwards?"}, kFinishStay, false},
};
// Pages 370 and 380 both belong to Kestrel, on the same side and with the same portraits, so 370
// carries kKept. The other pages hand over to another speaker and carry false.
constexpr TalkPage kVeteranKestrelSecond[] = {
    {300, sKestrel, 0, kSpeakLeft, {"A duelling ring. The marks on", "the floor... I know this form."}, 310, false},
    {310, sKestrel, sArden, kSpeakRight, {"You can follow it?"}, 320, false},
    {320, sKestrel, sArden, kSpeakLeft, {"Watch. Step, turn, cut low...", "and the last step, here."}, 330, false},
    {330, sKestrel, sArden, kSpeakRight, {"A door just opened in the floor!", "There's a little chest inside.", "Empty, except for a letter."}, 340, false},
    {340, sMirelle, sArden, kSpeakLeft, {"Sealed with a witch's mark.", "Addressed to whoever finishes", "the form."}, 350, false},
    {350, sMirelle, sKestrel, kSpeakRight, {"Read it."}, 360, false},
    {360, sMirelle, sKestrel, kSpeakLeft, {"'Come to the fourteenth fathom.'"}, 370, false},
    {370, sMirelle, sKestrel, kSpeakRight, {"That is all?", "No name. No reason.", "A witch's way, I suppose.", "Or someone short of time."}, 380, kKept},
    {380, sMirelle, sKestrel, kSpeakRight, {"The ink is old. She has", "waited a long time.", "She may not have long left.", "We go."}, 390, false},
    {390, sArden, sKestrel, kSpeakLeft, {"Then we should not make her", "wait any longer. Whoever she is,", "the fourteenth fathom it is."}, 400, false},
    {400, sArden, sKestrel, kSpeakRight, {"Agreed. And thank you, all of you,", "for the battles. I needed them."}, 410, false},
    {410, sMirelle, sKestrel, kSpeakLeft, {"Any time. We're good at battles."}, kFinish, false},
};
// Ragna is heard before she is seen: pages 20 and 30 have 0 on the left, an empty side, and slot 6
// first appears at 40.
constexpr TalkPage kRagnaOnStreet[] = {
    {0, sArden, 0, kSpeakLeft, {"Quiet street. Too quiet.", "Anyone else hear that?"}, 10, false},
    {10, sArden, sMirelle, kSpeakRight, {"Singing? No... somebody laughing.", "Loudly."}, 20, false},
    {20, 0, sMirelle, kSpeakLeft, {"Ha! Come out, you overgrown eel!"}, 30, false},
    {30, 0, sGorrick, kSpeakRight, {"That voice. Somebody's fighting", "the eels down here on their own."}, 40, false},
    {40, sRagna, sGorrick, kSpeakLeft, {"You lot aren't eels. Pity.", "I was having a grand time.", "Name's Ragna."}, 50, false},
    {50, sRagna, sTess, kSpeakRight, {"Tess. Are you mad, fighting", "the whole street on your own?"}, 60, false},
    {60, sMirelle, sTess, kSpeakLeft, {"She must be. Look at her grin.", "She's enjoying this.", "A lot."}, 70, false},
    {70, sMirelle, sGorrick, kSpeakRight, {"Fire in her hands, and in her eyes.", "A berserker of the north halls.", "I've met her kind before.", "They don't stop till they drop."}, 80, false},
    {80, sRagna, sGorrick, kSpeakLeft, {"Stop? Why would I stop?", "The deeper I go, the better", "the fights."}, 81, false},
    {81, sRagna, sGorrick, kSpeakRight, {"And what is it you're after,", "this deep in the Well?", "Just fights?", "Or something more?"}, 90, false},
    {90, sRagna, sGorrick, kSpeakLeft, {"Somebody. I lost somebody down", "the Well, years back."}, 100, false},
    {100, sRagna, sGorrick, kSpeakRight, {"We're sorry."}, 110, false},
    {110, sRagna, sGorrick, kSpeakLeft, {"Don't be. I'll find them,", "or what's left. Either way,", "I'll know."}, 120, kKept},
    {120, sRagna, sGorrick, kSpeakLeft, {"I hear the trail goes on from the", "twelfth fathom, by a broken", "fountain near the square.", "That's where I'm headed."}, 130, false},
    {130, sRagna, sStreetOriel, kSpeakRight, {"A lone fighter that deep? Unwise."}, 140, false},
    {140, sGorrick, sStreetOriel, kSpeakLeft, {"She doesn't care about wise,", "Oriel. Trust me."}, 150, false},
    {150, sGorrick, sArden, kSpeakRight, {"We're heading the same way.", "Maybe we'll see you there."}, 160, false},
    {160, sGorrick, sArden, kSpeakLeft, {"She's gone already.", "Off like a shot."}, 170, false},
    {170, sGorrick, sStreetOriel, kSpeakRight, {"A remarkable woman.", "Terrifying, but remarkable.", "I should like to study her."}, 180, false},
    {180, sMirelle, sStreetOriel, kSpeakLeft, {"Study her? Oriel, she'd burn", "your notes and then you.", "Let's just catch up with her", "on the twelfth fathom."}, kFinish, false},
};
// clang-format on

// The lectern and the ring fill one table each: the first road while the member is green, the
// second once the veteran threshold is met.
template <std::size_t A, std::size_t B>
struct TwoRoads {
    // Holds both roads end to end, because a StoryRow takes one page table. Oriel's has 7 + 13 =
    // 20 pages, Kestrel's 13 + 12 = 25.
    TalkPage pages[A + B];
    // Taking the arrays by reference keeps their lengths, so A and B are deduced and no size is
    // written by hand. The constructor is constexpr so that the joined table can feed the
    // constexpr rows below.
    constexpr TwoRoads(const TalkPage (&a)[A], const TalkPage (&b)[B]) : pages{} {
        for (std::size_t i = 0; i < A; ++i) pages[i] = a[i];
        // The offset A makes the second road follow straight on: for Oriel, b[0] with step 300
        // lands in pages[7]. Pages are linked by step number and not by index, so nothing inside
        // them needs adjusting.
        for (std::size_t i = 0; i < B; ++i) pages[A + i] = b[i];
    }
};
// Has to stay at namespace scope, since the rows in kStories refer to its pages and must not
// outlive them.
constexpr TwoRoads kOrielPages(kVeteranOrielFirst, kVeteranOrielSecond);
constexpr TwoRoads kKestrelPages(kVeteranKestrelFirst, kVeteranKestrelSecond);

// Roster 4 is also the member number that OrielRoad tests, so the portrait and the battle count
// belong to the same person. Change one and the other has to follow.
constexpr GraphLoad kOrielGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 4}};
constexpr GraphLoad kKestrelGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 5}};
// The order follows the slot constants and not the roster numbers: roster 4 comes before roster 3
// because sStreetOriel is 4 and sTess is 5. Ragna, roster 25, closes the list in slot 6.
constexpr GraphLoad kRagnaGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 2},
                                      {.roster = 4}, {.roster = 3}, {.roster = 25}};

// The lectern's ward answers with a flash that counts down.
constexpr StoryCounterSet kLecternFlash[] = {{.pageStep = 310, .counter = kWorkSecondFade, .value = 40}};
// Bridges pages 310 and 330. The counter that kLecternFlash sets to 40 has to reach the target 0
// before the scene moves on, so that the next line is not spoken into the flash.
constexpr StoryHold kLecternHold[] = {
    {.step = 320, .pageStep = 310, .counter = kWorkSecondFade, .target = 0, .next = 330}};
// Uses the same counter as the hold, so the veil has faded out when the hold lets go. With the
// factor of 6, the start value 40 comes to 240, and each count takes 6 off.
constexpr StoryOverlay kFlashOverlay = {.veil = StoryVeil::white, .counter = kWorkSecondFade, .factor = 6};

// Both scenes 1123 and 1124 stand in this list, and both rows use it with the same target, so it
// does not matter which of the two is finished last.
constexpr int kWitchLetters[] = {918, 1021, 1123, 1124};
constexpr int kWitchScene[] = {1406};
// The id belongs to floor 12's range, in step with Ragna's last hint about the twelfth fathom.
constexpr int kStreetArms[] = {1232};

// Chooses the opening page: 300 enters the second road, 10 the first. The null test must come
// before VeteranOf, which takes the party by reference; without a party the scene falls back to
// the first road.
int OrielRoad(const CEventList& list) {
    return list.party != nullptr && VeteranOf(*list.party, 4) ? 300 : 10;
}
// Makes the same choice for roster member 5. Both results must be steps that exist in the joined
// table, so renumbering either road's opening page means changing them here.
int KestrelRoad(const CEventList& list) {
    return list.party != nullptr && VeteranOf(*list.party, 5) ? 300 : 10;
}

// The fields must keep the order in which StoryRow declares them, or the rows do not compile. The
// two-road rows need firstStep because their tables have no step 0; the street scene's table does.
constexpr StoryRow kStories[] = {
    {.id = 1123,
     .graphs = kOrielGraphs,
     .pages = kOrielPages.pages,
     .firstStep = OrielRoad,
     .holds = kLecternHold,
     .counterSets = kLecternFlash,
     .overlay = kFlashOverlay,
     .arms = kWitchScene,
     .armNeeds = kWitchLetters},
    {.id = 1124,
     .graphs = kKestrelGraphs,
     .pages = kKestrelPages.pages,
     .firstStep = KestrelRoad,
     .overlay = kFlashOverlay,
     .arms = kWitchScene,
     .armNeeds = kWitchLetters},
    {.id = 1125, .graphs = kRagnaGraphs, .pages = kRagnaOnStreet, .arms = kStreetArms},
};

}  // namespace

// Wraps the member in a list of one, the form BattleSum takes. The threshold itself counts: at
// exactly kVeteranBattles the member is a veteran. The function stands outside the unnamed
// namespace, so other files can ask the same question.
bool VeteranOf(const CParty& party, int member) {
    const int one[] = {member};
    return story::BattleSum(party, one) >= kVeteranBattles;
}

namespace {

constexpr const FloorRows* kIncludes[] = {&kRecurringRows};

}  // namespace

// clang-format off
const FloorRows kFloorRows11 = {.chests = kChests, .stairs = kStairs, .stories = kStories, .includes = kIncludes};
// clang-format on
