// The table of floor 15's events (ids 1500..1599) and the rows of its recurring events; it includes
// the recurring families of floors 6 to 20.
#include "events/content/floor_stories.h"
#include "events/content/templates.h"
#include "events/frame/event_list.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"
#include "events/frame/story_scenes.h"
#include "party/party.h"

namespace {

// The sealed circles: Arden finds one dark, Oriel names the sigil that seals it.
constexpr GraphLoad kCircleGraphs[] = {{.roster = 0}, {.roster = 4}};
// clang-format off
constexpr TalkPage kSealedBy1421[] = {
    {100, 1, 0, kSpeakLeft, {"...", "The circle is broken. It's dead."}, 110, false},
    {110, 1, 2, kSpeakRight, {"The sigil of the eastern guardian.", "It keeps this circle sealed."}, kFinish, false},
};
// Same two steps as the other sealed-circle scenes: step 100 shows portrait slot 1 alone, since 0
// on the right means no portrait, and step 110 adds slot 2 and ends at kFinish. Only the sigil
// line changes, so a change to the shared wording has to be repeated in each of these tables.
constexpr TalkPage kSealedBy1420[] = {
    {100, 1, 0, kSpeakLeft, {"...", "The circle is broken. It's dead."}, 110, false},
    {110, 1, 2, kSpeakRight, {"The sigil of the western guardian.", "It keeps this circle sealed."}, kFinish, false},
};
// The guardian named here stands on this floor, not the one above, so the line speaks of "this
// fathom's guardian" where the other two name a direction.
constexpr TalkPage kSealedBy1526[] = {
    {100, 1, 0, kSpeakLeft, {"...", "The circle is broken. It's dead."}, 110, false},
    {110, 1, 2, kSpeakRight, {"The sigil of this fathom's guardian.", "It keeps this circle sealed."}, kFinish, false},
};
// clang-format on
constexpr SealedScene kSealed1421 = {.graphs = kCircleGraphs, .pages = kSealedBy1421};
// The page table and the guard list are paired by hand in kWarps. A row guarded by kGuard1420 must
// also take this scene, or Oriel names the wrong guardian.
constexpr SealedScene kSealed1420 = {.graphs = kCircleGraphs, .pages = kSealedBy1420};
// Reuses kCircleGraphs like the other scenes, so the slot numbers 1 and 2 in its pages stand for
// the first and second entries there, rosters 0 and 4.
constexpr SealedScene kSealed1526 = {.graphs = kCircleGraphs, .pages = kSealedBy1526};
// A guard is given by event id, and 1421 lies outside this floor's 1500..1599 range: its battle
// belongs to floor 14 and has no row in kBattles below. The list has one entry because these
// circles answer to a single guardian. The warp rows refer to this array, so it has to live at
// namespace scope.
constexpr int kGuard1421[] = {1421};
constexpr int kGuard1420[] = {1420};
// This guard is local: the id must stay equal to the 1526 row in kBattles, because nothing in the
// tables ties the two together except the number.
constexpr int kGuard1526[] = {1526};

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1506, .item = 72},
    {.id = 1507, .item = 69},
    {.id = 1508, .skillPoints = 20000},
    {.id = 1509, .skillPoints = 16000},
    {.id = 1510, .skillPoints = 20000},
    {.id = 1511, .item = 58},
    {.id = 1512, .item = 41},
    {.id = 1513, .item = 75},
    {.id = 1514, .item = 30},
    {.id = 1515, .item = 51},
};
// Event ids are shared out across all the tables of this floor: 1500 is the arrival, 1501 and 1504
// stairs, 1502 the relay, 1505 the story, 1506 to 1515 chests, 1516 to 1525 sealed warps, 1526 and
// 1527 battles, 1528 and 1529 the last two warps. A new row needs an id outside that list and
// outside 1503, which the relay uses as its marker.
constexpr StairsRow kStairs[] = {
    {.id = 1501},
    {.id = 1504},
};
// One row takes up two ids: 1503 is named only as the marker of 1502 and has no row of its own, so
// it looks free but is not.
constexpr RelayRow kRelays[] = {
    {.id = 1502, .marker = 1503, .startPoint = 13},
};
// Ten circles fall into three groups by guardian: 1516 to 1519 wait on 1421, 1520 and 1521 on
// 1420, and 1522 to 1525 on 1526. In each row the guard list and the sealed scene must name the
// same guardian. The last two rows have neither guard nor scene; they are linked to each other
// instead, 1528 naming 1529 in its arms field.
constexpr WarpRow kWarps[] = {
    {.id = 1516, .guards = kGuard1421, .sealed = &kSealed1421},
    {.id = 1517, .guards = kGuard1421, .sealed = &kSealed1421},
    {.id = 1518, .guards = kGuard1421, .sealed = &kSealed1421},
    {.id = 1519, .guards = kGuard1421, .sealed = &kSealed1421},
    {.id = 1520, .guards = kGuard1420, .sealed = &kSealed1420},
    {.id = 1521, .guards = kGuard1420, .sealed = &kSealed1420},
    {.id = 1522, .guards = kGuard1526, .sealed = &kSealed1526},
    {.id = 1523, .guards = kGuard1526, .sealed = &kSealed1526},
    {.id = 1524, .guards = kGuard1526, .sealed = &kSealed1526},
    {.id = 1525, .guards = kGuard1526, .sealed = &kSealed1526},
    {.id = 1528, .arms = 1529},
    {.id = 1529},
};
// Both guardians share one scene and differ in battle id and page overrides. Only 1526 is listed
// as a guard in kWarps; no circle there depends on 1527, which fits the arrival talk saying that
// not all guardians need beating.
constexpr BattleRow kBattles[] = {
    {.id = 1526, .battleId = 39, .role = BattleRole::midBossA, .scene = &kGuardianScene, .pageOverrides = kGuardianCircles15},
    {.id = 1527, .battleId = 40, .role = BattleRole::midBossA, .scene = &kGuardianScene, .pageOverrides = kGuardianCircles16},
};
// clang-format on

// Graph slots: the arrival's cards are 1 and 2, its portraits follow; Ragna's trial loads four.
constexpr int sArden = 3, sMirelle = 4, sCaspian = 5, sOriel = 6, sGorrick = 7, sHalvard = 8;

// clang-format off
constexpr TalkPage kArrival15[] = {
    {10, sOriel, 0, kSpeakLeft, {"The fifteenth fathom. The last of", "the Sunken Streets, if my books", "are right."}, 20, false},
    {20, sOriel, sArden, kSpeakRight, {"Your books are always right, Oriel.", "Nearly always.", "Mostly."}, 30, false},
    {30, sOriel, sArden, kSpeakLeft, {"Hmph. Look at the floor, though.", "Magic circles, everywhere."}, 40, false},
    {40, sOriel, sCaspian, kSpeakRight, {"Sealed circles. Each bears the", "sigil of a guardian. Beat the", "guardian, and the circle wakes."}, 50, false},
    {50, sGorrick, sCaspian, kSpeakLeft, {"Guardians. Of course.", "Why did I even ask?"}, 60, kKept},
    {60, sGorrick, sCaspian, kSpeakLeft, {"Nothing down here opens for free.", "Every door wants a fight, every", "chest wants a fight."}, 70, kKept},
    {70, sGorrick, sCaspian, kSpeakLeft, {"Even the stairs want a fight,", "some days. I'm getting too old", "for this, and I'm not even old.", "It's the curse talking."}, 80, kKept},
    {80, sGorrick, sCaspian, kSpeakLeft, {"Or the knees. Either way,", "I'll be carrying this spear", "until the Sovereign's done.", "Then I'm sleeping for a year."}, 90, kKept},
    {90, sGorrick, sCaspian, kSpeakLeft, {"Anyway. Where are these guardians?"}, 100, false},
    {100, sGorrick, sCaspian, kSpeakRight, {"Two stand on the fourteenth fathom,", "two on this one. Not all of them", "need beating to go on."}, 110, false},
    {110, sArden, sCaspian, kSpeakLeft, {"Good. Then we pick our fights.", "Circles for treasure, stairs for", "the road. We'll take the road", "first."}, 120, false},
    {120, sArden, sMirelle, kSpeakRight, {"Agreed. Though a little treasure", "never hurt anyone."}, 130, false},
    {130, sArden, sMirelle, kSpeakLeft, {"Mirelle, you said that on the", "first fathom, by the old pumps."}, 140, kKept},
    {140, sArden, sMirelle, kSpeakLeft, {"And in the Salt Galleries.", "And by the Pool of Eels.", "And all over the Coral Halls."}, 150, kKept},
    {150, sArden, sMirelle, kSpeakLeft, {"And every time, we got lost.", "Do you remember the Glowing", "Maze? I still dream of it.", "All those warp stones."}, 160, kKept},
    {160, sArden, sMirelle, kSpeakLeft, {"So no detours. Not until we know", "where the stairs are.", "Agreed?", "Good."}, 180, false},
    {180, sArden, sOriel, kSpeakRight, {"A sensible plan. I'll sketch the", "circles as we pass; we can come", "back for them later."}, 190, kKept},
    {190, sArden, sOriel, kSpeakRight, {"The sigils are old Court work.", "Each guardian carries its own mark", "and the circle answers only to it.", "Fascinating, really."}, 200, kKept},
    {200, sArden, sOriel, kSpeakRight, {"If we have time, I would love to", "study one. Just a little.", "A small look."}, 210, kKept},
    {210, sArden, sOriel, kSpeakRight, {"I promise not to touch anything.", "Much. Very much not much.", "Not very much.", "Oh, you know what I mean."}, 220, false},
    {220, sHalvard, sOriel, kSpeakLeft, {"Calm, young scholar. The circles", "will wait for you. They have", "waited a thousand years already."}, 230, false},
    {230, sHalvard, sArden, kSpeakRight, {"Halvard's right. The circles keep.", "The water doesn't. We go down,", "we find the Sovereign, and then", "you can study all you like."}, 240, false},
    {240, sMirelle, sArden, kSpeakLeft, {"Listen to them, Oriel. First the", "Sovereign, then the homework."}, 250, false},
    {250, sMirelle, sArden, kSpeakRight, {"Speaking of which. The palace is", "below us now. Can anyone", "feel it?"}, 260, false},
    {260, sOriel, sArden, kSpeakLeft, {"I feel something. Like cold water", "running down my spine."}, 270, false},
    {270, sOriel, sHalvard, kSpeakRight, {"That is the palace deep, child.", "The Sovereign's home. We are", "close to its door now."}, 280, false},
    {280, sArden, sHalvard, kSpeakLeft, {"Then let's find the stairs."}, 290, false},
    {290, sArden, sMirelle, kSpeakRight, {"Right behind you.", "As always."}, 300, false},
    {300, sHalvard, sMirelle, kSpeakLeft, {"Go gently, all of you. The deep", "does not forgive the hasty."}, 310, false},
    {310, sHalvard, sOriel, kSpeakRight, {"Well said."}, 320, false},
    {320, sHalvard, sOriel, kSpeakLeft, {"And stay together. In the palace,", "the halls move. A lost friend may", "be lost for good."}, 330, false},
    {330, sHalvard, sOriel, kSpeakRight, {"Then nobody gets lost. Hands", "on shoulders, the way we", "promised Nerys."}, kFinish, false},
};
// clang-format on

constexpr GraphLoad kArrivalGraphs[] = {{.path = "img/Event_EV1500_Graph1.png"},
                                        {.path = "img/Event_EV1500_Graph2.png"},
                                        {.roster = 0},
                                        {.roster = 1},
                                        {.roster = 20},
                                        {.roster = 4},
                                        {.roster = 2},
                                        {.roster = 22}};
// Slots count from 1 in the order of kArrivalGraphs: the two images are cards 1 and 2, and the
// portraits run from 3 to 8, so sHalvard = 8 is the eighth entry, roster 22. Inserting a graph
// shifts every slot after it. The talk starts at step 10 and follows each page's own next step
// rather than counting in tens: 160 goes straight to 180, as there is no step 170.
constexpr ArrivalRow kArrivals[] = {
    {.id = 1500, .graphs = kArrivalGraphs, .cardA = 1, .cardB = 2, .pages = kArrival15, .firstPage = 10},
};

namespace trial {
// These names hide the outer ones inside this namespace, because the trial loads its own, shorter
// graph list: sArden is 1 here but 3 for the arrival. Moving a page out of the namespace would
// silently change its portraits. An outer name not redeclared here, such as sOriel, still compiles
// but gives slot 6, past the four graphs loaded.
constexpr int sArden = 1, sMirelle = 2, sGorrick = 3, sRagna = 4;
// clang-format off
constexpr TalkPage kRagnaJoin[] = {
    {10, 0, 0, kSpeakLeft, {"Heavy footsteps. Somebody's", "pacing in the hall ahead."}, 20, false},
    {20, sRagna, 0, kSpeakLeft, {"There you are. Took your time.", "But you're not ready. Not yet.", "Not for what I need."}, 30, false},
    {30, sRagna, sMirelle, kSpeakRight, {"Not ready for what?"}, 40, false},
    {40, sGorrick, sMirelle, kSpeakLeft, {"She wants a fight, Mirelle.", "A real one. I can see it", "in her shoulders."}, 50, kKept},
    {50, sGorrick, sMirelle, kSpeakLeft, {"And she thinks we'd lose.", "She might be right, too.", "We've not fought enough yet."}, 60, false},
    {60, sGorrick, sRagna, kSpeakRight, {"The five who came down first,", "and the monk, if he walks with", "you. Too few scars between you."}, 70, kKept},
    {70, sGorrick, sRagna, kSpeakRight, {"Come back when your blades have", "seen more. Three thousand fights,", "say. Then we'll talk."}, 80, kKept},
    {80, sGorrick, sRagna, kSpeakRight, {"I mean it. Go on.", "Fight your way down and back,", "then come and find me."}, 90, false},
    {90, sMirelle, sRagna, kSpeakLeft, {"Three thousand?"}, 100, false},
    {100, sMirelle, sGorrick, kSpeakRight, {"She's serious."}, 110, false},
    {110, sMirelle, sGorrick, kSpeakLeft, {"Then we'd better get to work.", "The Well is full of practice."}, 120, false},
    {120, sMirelle, sGorrick, kSpeakRight, {"Aye. We'll be back, Ragna.", "Don't go anywhere.", "I mean it, too."}, kFinishStay, false},
    {300, 0, 0, kSpeakLeft, {"Heavy footsteps. Somebody's", "pacing in the hall ahead."}, 310, false},
    {310, sRagna, 0, kSpeakLeft, {"There you are. Took your time.", "And you've been busy. I can tell.", "You smell like old battles."}, 320, false},
    {320, sRagna, sMirelle, kSpeakRight, {"What is it you want, Ragna?"}, 330, false},
    {330, sGorrick, sMirelle, kSpeakLeft, {"She wants a fight, Mirelle.", "A real one. I can see it", "in her shoulders."}, 340, kKept},
    {340, sGorrick, sMirelle, kSpeakLeft, {"And this time she thinks it'll", "be close. That's a compliment,", "from her kind."}, 350, false},
    {350, sGorrick, sRagna, kSpeakRight, {"It is. My sister's trail ends", "in this hall. Right here.", "Nothing after it."}, 360, kKept},
    {360, sGorrick, sRagna, kSpeakRight, {"I need to know I'm strong enough", "to go on without a trail.", "And that you are, too.", "So fight me. All of you."}, 370, kKept},
    {370, sGorrick, sRagna, kSpeakRight, {"Hold nothing back. If I win, I go", "on alone. If you win, I come", "with you. Fair?", "Good. Then let's dance!"}, 380, kKept},
    {380, sGorrick, sRagna, kSpeakRight, {"No more talk.", "Come on, then!", "Show me those scars!", "All of them!"}, 381, kKept},
    {400, sRagna, 0, kSpeakLeft, {"Ha... ha ha! That's it. That's", "what I needed. You're strong.", "All of you."}, 410, false},
    {410, sRagna, sGorrick, kSpeakRight, {"You're not bad yourself.", "Nearly took my arm off.", "Twice.", "I'll have bruises for a week."}, 420, kKept},
    {420, sRagna, sGorrick, kSpeakRight, {"So what now? You said you'd", "come with us if we won.", "Still want to?"}, 430, false},
    {430, sArden, sGorrick, kSpeakLeft, {"Come with us, Ragna. There's", "room in the company for you."}, 440, false},
    {440, sArden, sGorrick, kSpeakRight, {"Aye. No one should walk the deep", "alone. Not even a berserker."}, 450, false},
    {450, sArden, sGorrick, kSpeakLeft, {"Whatever we find, we'll find it", "together. We've promised that", "to a friend, once. All of us.", "It goes for you too now."}, 460, kKept},
    {460, sArden, sGorrick, kSpeakLeft, {"And the Sovereign's hall is below.", "Whatever waits there, you'll", "have friends at your back."}, 470, false},
    {470, sArden, sGorrick, kSpeakRight, {"And my spear in front of you."}, 480, false},
    {480, sMirelle, sGorrick, kSpeakLeft, {"Welcome to the company, then!", "We have terrible food, long", "walks and lots of monsters.", "You'll love it."}, 490, false},
    {490, sMirelle, sArden, kSpeakRight, {"Mirelle, don't scare her off.", "She only just agreed.", "And she's the scariest", "of us all, if you ask me."}, 500, false},
    {500, sGorrick, sArden, kSpeakLeft, {"Ha!"}, 510, kKept},
    {510, sGorrick, sArden, kSpeakLeft, {"Well, he's not wrong."}, 520, false},
    {520, sGorrick, sRagna, kSpeakRight, {"I heard that, spearman."}, 530, false},
    {530, sGorrick, sRagna, kSpeakLeft, {"You were meant to. Welcome,", "Ragna. Watch my back and I'll", "watch yours."}, 540, false},
    {540, sGorrick, sRagna, kSpeakRight, {"Deal. You lot are loud enough", "to be family. So you are,", "from now on. All of you.", "Even the quiet ones."}, 550, false},
    {550, sGorrick, sRagna, kSpeakLeft, {"Gods help us all.", "Come on, then."}, 560, false},
    {560, sGorrick, sArden, kSpeakRight, {"Right. Ragna's with us.", "Let's find the stairs down.", "The palace is waiting."}, 570, kKept},
};
// clang-format on
}  // namespace trial

// The order must match the slot constants in the trial namespace: Arden 1, Mirelle 2, Gorrick 3,
// Ragna 4. Roster 25 is also the member number used in kTrialJoin.
constexpr GraphLoad kTrialGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 2}, {.roster = 25}};
// Splits the talk around the fight. Page 380 is the last one before it and leads to 381, which has
// no page because it is the wait step. Step 390 follows the battle, also without a page, and the
// talk picks up at page 400. No page links to 400, so resumeStep is the only way these tables give
// to the second half.
constexpr SceneFight kTrialBattle[] = {{.handOffStep = 380,
                                        .battleId = 36,
                                        .role = BattleRole::midBossB,
                                        .waitStep = 381,
                                        .afterStep = 390,
                                        .resumeStep = 400}};
// Page 560 names 570 as its next step, and 570 exists only here, as the step where the join takes
// place; pageStep points back to the page shown just before it. The scene then ends through next.
// If the last page is renumbered, both step and pageStep have to follow.
constexpr StoryJoin kTrialJoin[] = {{.step = 570,
                                     .pageStep = 560,
                                     .member = 25,
                                     .waitCap = false,
                                     .notice = "Ragna joined the company!",
                                     .next = kFinish,
                                     .presets = true}};

// Picks the road through kRagnaJoin. Step 300 leads to the fight and the join; step 10 runs to
// page 120 and ends at kFinishStay, with Ragna telling the company to come back. A missing party
// takes the step 10 road, and the null test must come first since the party is dereferenced right
// after it. Both return values must exist as pages.
int TrialRoad(const CEventList& list) {
    return list.party != nullptr && RagnaTrialMet(*list.party) ? 300 : 10;
}

// Ties the trial together: TrialRoad chooses the first step, the pages carry the talk, and the
// battle and join entries take over at the steps they name. Those steps lie only on the road from
// 300, so the road from 10 can reach neither the fight nor the join.
constexpr StoryRow kStories[] = {{.id = 1505,
                                  .graphs = kTrialGraphs,
                                  .pages = trial::kRagnaJoin,
                                  .firstStep = TrialRoad,
                                  .battles = kTrialBattle,
                                  .joins = kTrialJoin,
                                  .partyLeave = true}};

// The first company: the five who came down together, and Hale.
constexpr int kFirstCompany[] = {0, 1, 2, 3, 4, 6};

}  // namespace

// Adds up battles for the members in kFirstCompany only, so fights by others, Ragna (25) included,
// do not count towards the trial. A sum exactly equal to kRagnaTrialBattles is enough; one less is
// not. The "three thousand" in the dialogue is plain text and will not follow a change to the
// constant. It stands outside the unnamed namespaces so that other files can link to it.
bool RagnaTrialMet(const CParty& party) {
    return story::BattleSum(party, kFirstCompany) >= kRagnaTrialBattles;
}

namespace {

// Holds pointers, not copies, so the recurring rows stay in one place. Only the address is taken
// here, which means this table does not depend on kRecurringRows being initialised first.
constexpr const FloorRows* kIncludes[] = {&kRecurringRows};

}  // namespace

// clang-format off
const FloorRows kFloorRows15 = {.chests = kChests, .stairs = kStairs, .relays = kRelays, .warps = kWarps, .battles = kBattles, .arrivals = kArrivals, .stories = kStories, .includes = kIncludes};
// clang-format on
