// The recruitments of fathoms 2 to 5: Sigrun and the Shaft Wyrm (210), Dorran and the Tide Priest
// (214), Rook after the wasp nests (225), Lark after her ribbons (226), Ilse and the Bell Wraith
// (314), Vesper and the drowned crew (413), and Bram, who waits for a seasoned company (512).
#include <iterator>

#include "events/content/recruit_scenes.h"
#include "events/frame/floor_rows.h"

namespace {

// Describes seven joining scenes purely as data: each namespace holds portraits and chained pages,
// and kRows names the steps at which the shared routine leaves the pages for a fight, shows the
// notice and takes the newcomer in. Four scenes begin at page 0. The other three begin with a test
// that picks one of two chains in the same page table, a refusal that finishes early or the one
// that leads to joining. The rows are handed out twice, as a span that FindRecruitRow searches and
// as a FloorRows for the floors' tables.
constexpr int L = kSpeakLeft;
constexpr int R = kSpeakRight;
// The last field of a page. Where K stands, either the next page has the same slots and side, as
// 210's step 1 keeps M and S into step 2, or the scene goes to its fight, as at 210's step 9.
// Where a slot or the side changes, the page is N, as from step 3 to 4.
constexpr bool K = kKept;
// N does not promise a change, though. Step 33 of 214 and step 120 of 226 are N while the page
// after them has the same pair and side; in both cases that next page is the row's notice step.
constexpr bool N = false;

// --- 210: Sigrun (slots: Sigrun 1, Arden 2, Mirelle 3, Gorrick 4) ---------------------------------
namespace k210 {
// Sigrun is slot 1 and Arden 2, unlike the scenes whose list opens with Arden. A letter means
// nothing outside its namespace: S is 1 here and 6 in 413, so a page moved from one scene to
// another would point at a different portrait.
constexpr int S = 1, A = 2, M = 3, G = 4;
// The nth entry fills slot n, counting from 1, so roster 7 at the front is S. In this file's rows
// .lastGraph equals the number of entries, 4 here. A portrait added to the list needs a letter
// above and a higher .lastGraph in the row.
constexpr GraphLoad kGraphs[] = {{.roster = 7}, {.roster = 0}, {.roster = 1}, {.roster = 2}};
// clang-format off
constexpr TalkPage kPages[] = {
    {0, M, 0, L, {"There she is! The knight whose", "frost keeps biting our tethers."}, 1, N},
    {1, M, S, R, {"So you came."}, 2, K},
    {2, M, S, R, {"This is my post, delvers.", "Look down the shaft. Listen."}, 3, N},
    {3, M, S, L, {"Down there? What's in it?"}, 4, N},
    {4, M, A, R, {"Hush. Something's moving below."}, 5, N},
    {5, S, A, L, {"Hear me first, then. The seed's", "blight woke a wyrm in this shaft.", "I froze the seed to starve it."}, 6, K},
    {6, S, A, L, {"But it woke all the same.", "My frost was to keep you", "away from its jaws."}, 7, N},
    {7, S, G, R, {"A shaft wyrm? Then it's nesting.", "It'll take the whole fathom."}, 8, N},
    {8, A, G, L, {"Then we stop it here.", "Sigrun, let us hold the post with you.", "We're stronger together."}, 9, N},
    {9, A, S, R, {"I cannot order you to stay.", "But I will not refuse your help.", "It comes! Take your places!"}, 10, K},
    {12, 0, S, R, {"It is done."}, 13, K},
    {13, 0, S, R, {"The wyrm is dead, and the shaft", "is quiet again. My post", "has held."}, 14, N},
    {14, M, S, L, {"You froze its jaws shut!", "I've never seen anything like it."}, 15, N},
    {15, M, S, R, {"You fought well yourselves."}, 16, N},
    {16, G, S, L, {"Hmph. Not bad for a watch knight.", "Most of your lot never leave the Gate."}, 17, K},
    {17, G, S, L, {"What'll you do now? The wyrm", "is dead, the seed still frozen."}, 18, K},
    {18, G, S, L, {"Go back up and report?", "Or stay and guard a hole?"}, 19, N},
    {19, G, A, R, {"Or come with us.", "We're going down to the bottom."}, 20, K},
    {20, G, A, R, {"The water's rising. Something", "below wants the town drowned.", "Not while we're breathing."}, 21, N},
    {21, G, A, L, {"The lad has a point, knight.", "A wall is only as good as", "what stands behind it."}, 22, N},
    {22, G, M, R, {"And you'd be the wall in front!"}, 23, N},
    {23, S, M, L, {"My oath is to guard the town.", "If the danger is below..."}, 24, N},
    {24, S, A, R, {"Then your oath leads down.", "With us."}, 25, N},
    {25, G, A, L, {"Well said."}, 26, N},
    {26, G, S, R, {"Then I will go with you, Arden."}, 27, K},
    {27, G, S, R, {"My shield is yours."}, kFinish, N},
};
// clang-format on
constexpr NoticeDrift kDrift = {.leftX0 = 0, .rightX0 = 356, .perTick = 4};
// Two ids are marked done here, 206 as well as the scene's own 210. The other scenes of this file
// list only themselves.
constexpr int kDone[] = {206, 210};
// Goes to the row's .armIds, a list kept apart from .doneIds. A row with nothing to arm leaves the
// field out, as 214 does.
constexpr int kArms[] = {211};
}  // namespace k210

// --- 214: Dorran (slots: Dorran 1, Arden 2, Mirelle 3, Gorrick 4, Tess 5) -------------------------
namespace k214 {
// Pages 0 and 1 have 0 on the right instead of D, so Dorran is heard before his portrait appears
// on page 2. After page 17 the steps jump to 20, because 18 and 19 are the fight's wait and after
// steps and must stay free of pages.
constexpr int D = 1, A = 2, M = 3, G = 4, T = 5;
// Dorran's entry is roster 9, the same number as .member in his row. The two are written
// separately, so a change to one has to be made in the other, or the one who speaks and the one
// who joins would differ.
constexpr GraphLoad kGraphs[] = {{.roster = 9}, {.roster = 0}, {.roster = 1}, {.roster = 2}, {.roster = 3}};
// clang-format off
constexpr TalkPage kPages[] = {
    {0, 0, 0, R, {"Hoy! Over here! Anyone?"}, 1, N},
    {1, A, 0, L, {"Who's there? Where are you?"}, 2, N},
    {2, A, D, R, {"Down here, lad! Under the rubble!"}, 3, N},
    {3, M, D, L, {"A man! He's pinned by the stones!"}, 4, K},
    {4, M, D, L, {"Hold on, we'll get you out.", "Gorrick, the beam!"}, 5, N},
    {5, M, D, R, {"Mind your fingers, lass.", "Dorran's the name. Thirty years", "a delver, and never stuck till now."}, 6, N},
    {6, A, D, L, {"Who did this to you?", "This wasn't a cave-in."}, 7, N},
    {7, A, D, R, {"Right you are. A priest of the tide,", "a drowned thing in a green robe.", "It woke the stones themselves!"}, 8, K},
    {8, A, D, R, {"A golem of the quarry, big as", "a house, and twice as ugly."}, 9, N},
    {9, G, D, L, {"And where's this priest now?", "I'd like a word with it."}, 10, N},
    {10, G, A, R, {"Gorrick, wait. The ground", "is shaking."}, 11, N},
    {11, M, A, L, {"The walls are moving. Oh no...", "That's not a wall. That's the", "golem, and the priest on top!"}, 12, N},
    {12, M, D, R, {"Ha! Just in time. My sword's", "under that beam, lass. Quick!"}, 13, N},
    {13, T, D, L, {"Got it! Here, it's yours.", "Try not to drop it again."}, 14, N},
    {14, T, D, R, {"Drop it? I'll have you know", "I was lying on it."}, 15, N},
    {15, T, D, L, {"Lying on it? That's your", "excuse? Then get up and", "swing it!"}, 16, N},
    {16, T, D, R, {"Ha! I like this one!", "Right then, all of you!"}, 17, K},
    {17, T, D, R, {"Stand together and strike hard!", "Here they come!"}, 18, K},
    {20, A, 0, L, {"The golem's crumbling...", "The priest is gone."}, 21, N},
    {21, A, G, R, {"Back to the water it came from.", "Good fight, everyone."}, 22, K},
    {22, A, G, R, {"And you, old man. Not bad", "for someone who was under a rock", "a moment ago."}, 23, N},
    {23, M, G, L, {"Not bad? He took the golem's arm", "off with one swing!", "And shouted the whole time!", "I think my ears are ringing."}, 24, N},
    {24, M, D, R, {"Ha ha! It's a gift, lass."}, 25, K},
    {25, M, D, R, {"My voice frightens monsters off."}, 26, N},
    {26, A, D, L, {"Are you hurt, Dorran?", "Can you climb back up?"}, 27, N},
    {27, A, M, R, {"Maybe he doesn't want to.", "Look at his face."}, 28, N},
    {28, T, M, L, {"That's the face of a man who", "wants another fight."}, 29, N},
    {29, T, A, R, {"We're going deeper, Dorran.", "Down to the bottom of the Well.", "Want to come along?"}, 30, N},
    {30, D, A, L, {"Do I want to? Ha! Lad,", "I'd follow you for a fight like that!"}, 31, N},
    {31, D, G, R, {"We'll need that loud voice.", "And the swing behind it.", "Welcome, old man."}, 32, N},
    {32, D, G, L, {"Old? I'll show you old!", "I'll out-delve the lot of you,", "you'll see!"}, 33, K},
    {33, D, G, L, {"Dorran's back in the Well!", "Let the deep tremble!"}, 34, N},
    {34, D, G, L, {"...Right. Which way is down", "again?"}, kFinish, N},
};
// clang-format on
constexpr int kDone[] = {214};
}  // namespace k214

// --- 225: Rook (slots: Arden 1, Mirelle 2, Tess 3, Rook 4) -----------------------------------------
namespace k225 {
// A slot named R would hide the outer R, and the pages below would then pass 4 as their speaking
// side. Both are ints, so the compiler would not object; Rk keeps them apart.
constexpr int A = 1, M = 2, T = 3, Rk = 4;
// The pages below form two chains. With one of the four kNests ids not yet done the scene starts
// at 10, plays 10, 20 and 30 and finishes. With all four done it starts at 100 and runs on to 220.
// No page leads from one chain to the other, so the joining pages are reached only by way of the
// test.
constexpr GraphLoad kGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 3}, {.roster = 12}};
// clang-format off
constexpr TalkPage kPages[] = {
    {10, Rk, 0, L, {"Not done yet. I can still", "hear them buzzing."}, 20, N},
    {20, Rk, A, R, {"We're working on it."}, 30, N},
    {30, Rk, 0, L, {"All four, remember.", "While one still buzzes,", "I stay by my snares.", "Come back when they're ash."}, kFinish, N},
    {100, Rk, 0, L, {"You again. The buzzing stopped.", "All four nests?"}, 110, N},
    {110, Rk, A, R, {"All four, burnt to ash.", "Tess didn't get stung even once."}, 120, N},
    {120, Rk, A, L, {"Then the marsh folk can work", "the salt pans in peace again."}, 130, N},
    {130, Rk, M, R, {"The marsh folk? Is that who", "you were guarding all along?", "You never said a word", "about them."}, 140, N},
    {140, Rk, M, L, {"You never asked.", "I'm not one for talk."}, 150, N},
    {150, Rk, A, R, {"And now? The snares are empty,", "the wasps are gone.", "What will you hunt next?"}, 160, N},
    {160, Rk, A, L, {"Whatever makes the water rise.", "I heard you talking."}, 170, N},
    {170, Rk, A, R, {"Then hunt it with us.", "We go down together, and", "your arrows cover our backs.", "Will you come?"}, 180, N},
    {180, T, A, L, {"Oh, say yes. I'll teach you", "knife tricks in exchange."}, 190, K},
    {190, T, A, L, {"Well, some knife tricks.", "The easy ones.", "Not the one with the apple.", "That one's mine."}, 200, N},
    {200, T, Rk, R, {"I have my own tricks.", "Poison, mostly."}, 210, K},
    {210, T, Rk, R, {"But I'll come. Someone has to", "keep the lot of you from", "walking into snares."}, 220, N},
    {220, T, Rk, R, {"Right, then.", "Lead the way.", "Quietly, if you can."}, kFinish, N},
};
// clang-format on
constexpr int kNests[] = {130, 224, 312, 416};
// Both drifts in this file start with the two sides 356 apart: 340 - (-16) here and 356 - 0 in
// 210. This one begins 16 further left and has a perTick of 6 against 4. The row keeps a pointer
// to it, so it must be a named constant that lasts, not a temporary.
constexpr NoticeDrift kDrift = {.leftX0 = -16, .rightX0 = 340, .perTick = 6};
// The refusal finishes at page 30, short of .joinStep at 220, so Rook does not join on that path.
constexpr int kDone[] = {225};
}  // namespace k225

// --- 226: Lark (slots: Arden 1, Mirelle 2, Lark 3) -------------------------------------------------
namespace k226 {
// Lk and L often meet in one page, as in {10, Lk, 0, L}, where the first is a slot and the second
// a side. Drop the k and the slot silently becomes the value of kSpeakLeft, since both are ints.
constexpr int A = 1, M = 2, Lk = 3;
// The chains stand the other way round from 225: here 10 to 130 is the joining and 200 to 280 the
// refusal, so .passStep is 10 and .failStep is 200. Swap them to match 225 and a company that has
// missed a ribbon would be welcomed. kRibbons holds one id from each of fathoms 1 to 5, and a
// single one not done is enough to send the scene to 200.
constexpr GraphLoad kGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 14}};
// clang-format off
constexpr TalkPage kPages[] = {
    {10, Lk, 0, L, {"Well, well! Back again,", "my wandering friends?"}, 20, K},
    {20, Lk, 0, L, {"I hear you've been finding", "my blue ribbons. One on each", "fathom of the Upper Well,", "all five of them."}, 30, K},
    {30, Lk, 0, L, {"That's the company I was", "waiting for."}, 40, N},
    {40, Lk, A, R, {"Lark! You've been keeping", "track of us?"}, 50, N},
    {50, M, A, L, {"Of course he has. We stopped", "by each one, as he asked."}, 60, N},
    {60, M, Lk, R, {"At your service, again.", "And most of all at yours, miss."}, 70, N},
    {70, M, Lk, L, {"Hmph. Flattery won't get you far.", "What do you want with us?"}, 80, N},
    {80, M, Lk, R, {"Nothing at all, miss. I only", "want a place in your company.", "I've fenced every duellist in", "Lowmere, and I'm bored stiff."}, 90, K},
    {90, M, Lk, R, {"It's a long way down, and I'd", "rather not go with just anyone.", "A company with eyes that sharp", "is worth the walk."}, 100, K},
    {100, M, Lk, R, {"Five for five, and you", "stopped by every one. So?", "Will you have me?"}, 110, N},
    {110, A, Lk, L, {"A fencer who knows the wind?", "Gladly."}, 120, N},
    {120, A, Lk, R, {"Wonderful! And you won't regret it.", "Well. Not much."}, 130, N},
    {130, A, Lk, R, {"Lark joins the dance!", "Lead on, captain."}, kFinish, N},
    {200, Lk, 0, L, {"Hello there! Lark, wind fencer", "of the Low Tide. Lovely day!"}, 210, K},
    {210, Lk, 0, L, {"I'm waiting for a company that", "finds every blue ribbon I tied", "in the Upper Well."}, 220, N},
    {220, Lk, M, R, {"Blue ribbons? Why would", "anyone tie ribbons", "down here?"}, 230, N},
    {230, Lk, M, L, {"Because the ones who do", "know the Well, miss."}, 240, K},
    {240, Lk, M, L, {"And the ones who know the Well", "come back up."}, 250, N},
    {250, Lk, M, R, {"...That's oddly wise."}, 260, N},
    {260, Lk, M, L, {"I have my moments.", "Five fathoms, five ribbons.", "One tied on each."}, 270, K},
    {270, Lk, M, L, {"Find them all, stop a while", "by each one, like old friends do.", "Then come and find me.", "I'll be here."}, 280, N},
    {280, Lk, A, R, {"Strange fellow.", "Come on, Mirelle."}, kFinish, N},
};
// clang-format on
constexpr int kRibbons[] = {132, 220, 315, 417, 515};
// Only the scene's own id is listed. The ribbons' ids are read by the test and are not marked from
// here.
constexpr int kDone[] = {226};
}  // namespace k226

// --- 314: Ilse (slots: Arden 1, Mirelle 2, Gorrick 3, Ilse 4) --------------------------------------
namespace k314 {
// The steps go by tens, which leaves room for a page between two others without renumbering. The
// fight keeps the same spacing: 100 hands off, 110 waits, 120 comes after and 130 resumes, so 110
// and 120 have no page.
constexpr int A = 1, M = 2, G = 3, I = 4;
constexpr GraphLoad kGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 2}, {.roster = 11}};
// clang-format off
constexpr TalkPage kPages[] = {
    {0, A, 0, L, {"A chapel... and someone praying."}, 10, N},
    {10, A, I, R, {"Please, keep your voices low.", "The bell must not hear you."}, 20, N},
    {20, M, I, L, {"The bell? That rusted old thing", "up in the tower?"}, 30, K},
    {30, M, I, L, {"It can't still ring.", "It's half under water.", "Who are you, anyway?"}, 40, K},
    {40, M, I, L, {"Sorry. I'm Mirelle.", "This is Arden, and Gorrick.", "We're delvers from Lowmere."}, 50, N},
    {50, M, G, R, {"And we're listening. Go on."}, 60, N},
    {60, I, G, L, {"I am Ilse, of the star chapel.", "I keep vigil over the drowned."}, 70, N},
    {70, I, A, R, {"A vigil? Down here?", "Alone, in the dark, with the", "dead all around you?"}, 80, N},
    {80, I, A, L, {"The stars shine even here.", "But a wraith has taken the bell.", "Its tolling calls the dead up."}, 90, N},
    {90, I, A, R, {"Then we silence it."}, 100, N},
    {100, I, A, L, {"It hears us. It comes.", "May the stars guard you!"}, 110, K},
    {130, M, 0, L, {"The bell's gone quiet."}, 140, N},
    {140, M, A, R, {"For good, I think. Listen...", "nothing. Just the water."}, 150, N},
    {150, I, A, L, {"Thank you. Truly."}, 160, N},
    {160, I, A, R, {"Will you keep your vigil here?", "Now that the dead are resting,", "there's not much left to guard."}, 170, N},
    {170, G, A, L, {"She could come with us.", "A healer is worth ten spears."}, 180, N},
    {180, G, I, R, {"The stars have shown me a road", "going down. Perhaps it's yours."}, 190, N},
    {190, A, I, L, {"Then walk it with us.", "We'd be glad of your light,", "Ilse."}, 200, N},
    {200, A, G, R, {"Welcome, priestess."}, 210, N},
    {210, A, G, R, {"Mind your head on the low beams."}, kFinish, N},
};
// clang-format on
constexpr int kDone[] = {314};
// The hundreds of an id give its fathom, as 314 belongs to the third, so 918 lies on the ninth.
// This scene therefore touches an event far below its own floor, and renumbering there has to be
// carried over to here.
constexpr int kArms[] = {918};
}  // namespace k314

// --- 413: Vesper (slots: Arden 1, Mirelle 2, Vesper 3, Dorran 4, Gorrick 5, Sigrun 6, Oriel 7) -----
namespace k413 {
// The largest cast in this file. Sigrun speaks only on page 230 and Oriel first appears on 270,
// after the fight, yet both have their slots in the scene's one list from the start.
constexpr int A = 1, M = 2, V = 3, D = 4, G = 5, S = 6, O = 7;
// The newcomer has no fixed slot: Vesper is third here, Sigrun and Dorran are first in their lists
// and the other four are last in theirs. What ties a row to its newcomer is .member, which matches
// the roster number, 10 for Vesper, and not the slot.
constexpr GraphLoad kGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 10}, {.roster = 9},
                                 {.roster = 2}, {.roster = 7}, {.roster = 4}};
// clang-format off
constexpr TalkPage kPages[] = {
    {0, 0, 0, R, {"Well, well. Still breathing."}, 10, N},
    {10, A, 0, L, {"Vesper? Is that you?", "We broke the dolls, all four.", "Just as we promised."}, 20, N},
    {20, A, V, R, {"So I heard. Sawdust and lace.", "You kept your word, delvers.", "Now hear the rest of it."}, 30, N},
    {30, M, V, L, {"The rest? You said you'd walk", "with us once they were broken."}, 40, N},
    {40, M, V, R, {"I will. After one more thing."}, 50, K},
    {50, M, V, R, {"A drowned crew. They kept those", "dolls ticking, and still sail here."}, 60, N},
    {60, M, V, L, {"One more thing. Of course."}, 70, N},
    {70, M, V, R, {"You'll like this one. Less lace."}, 80, N},
    {80, A, V, L, {"The crew who kept them ticking?", "You've met them before?"}, 90, N},
    {90, A, V, R, {"I went into the ruins to read", "their books. The crew's captain", "disagreed. Loudly, with a sword.", "And his dolls agreed with him."}, 100, K},
    {100, A, V, R, {"Dorran got me out, as I said,", "with my life and a grudge.", "The crew still sails those halls,", "and I want them sunk for good."}, 110, N},
    {110, M, V, L, {"So the dolls weren't enough?", "Now you want the crew too?", "That's a bit much to ask."}, 120, N},
    {120, M, V, R, {"I don't ask. I raise the price."}, 130, N},
    {130, M, V, L, {"Raise the price? And what do", "we get out of it?"}, 140, N},
    {140, M, D, R, {"A hex on our side, lass!", "And a sharp tongue with it.", "Better with us than against."}, 150, N},
    {150, G, D, L, {"And if she turns it on us?", "Hexers are a slippery lot.", "I've been cursed once already.", "Once was plenty."}, 160, K},
    {160, G, D, L, {"No offence meant, woman.", "I just like to know where", "a blade is pointed.", "Or a hex."}, 170, N},
    {170, G, V, R, {"None taken. I don't like you", "either. It's refreshing."}, 180, N},
    {180, G, V, L, {"Ha! Fair enough.", "I like honest enemies."}, 190, K},
    {190, G, V, L, {"Then let's hear it.", "Where is this ship of yours?", "And how big is the crew?", "Roughly."}, 200, N},
    {200, G, D, R, {"Gorrick, listen.", "Is that singing?"}, 210, N},
    {210, V, D, L, {"That's them. The chanter sings", "them up from the deep. The", "captain comes with the song."}, 220, K},
    {220, V, D, L, {"The mender sews them back", "together. The guard never dies.", "Kill them all at once."}, 230, N},
    {230, V, S, R, {"Understood. Form up!", "Shields to the front,", "blades behind, casters last.", "They will not pass us."}, 240, N},
    {240, V, S, L, {"Oh, I like her.", "Here they come!"}, 250, K},
    {270, O, 0, L, {"Remarkable. The hexes struck", "exactly where the crew were", "weakest. Vesper, you planned", "that whole fight, didn't you?"}, 280, N},
    {280, O, D, R, {"Planned it? She ran it!", "Like a general, by my boots!", "I'd have charged straight in.", "That's my whole plan, mostly."}, 290, N},
    {290, V, D, L, {"That was rather the idea.", "You're very good at charging."}, 300, K},
    {300, V, D, L, {"So. The crew is sunk.", "My grudge is paid off.", "I suppose I owe you now."}, 310, N},
    {310, V, A, R, {"You don't owe us anything."}, 320, N},
    {320, M, A, L, {"Don't say that! She owes us.", "Lots. She can pay it off", "on the way down."}, 330, N},
    {330, M, V, R, {"Ha. A bargain."}, 340, K},
    {340, M, V, R, {"Down, then. To the twentieth,", "you said. All the way?"}, 350, N},
    {350, O, V, L, {"All the way, I'm afraid.", "The water rises from below,", "and so must our answers."}, 360, K},
    {360, O, V, L, {"The Court's ruins hold books", "untouched for a hundred years.", "You'd have all the time you want", "with them, if we open the way."}, 370, N},
    {370, O, D, R, {"That's a scholar's bribe if", "I ever heard one."}, 380, N},
    {380, M, D, L, {"It's a good bribe, though.", "Look at her face. She wants", "those books. She really does.", "She's trying not to smile."}, 390, N},
    {390, M, A, R, {"Vesper?"}, 400, N},
    {400, V, A, L, {"...Fine."}, 410, N},
    {410, V, O, R, {"Splendid! You and I must", "compare notes on fire hexes.", "I have so many questions."}, 420, N},
    {420, M, O, L, {"Oh no. Two of them."}, 430, N},
    {430, M, A, R, {"Be nice. She's with us now.", "Even if she'd rather not", "admit it yet."}, 440, N},
    {440, M, A, L, {"I'm always nice.", "Mostly."}, 450, N},
    {450, M, O, R, {"And now, the way down.", "The stairs are just past", "this hall, if I'm right."}, 460, N},
    {460, G, O, L, {"You're always right, Oriel.", "It's very annoying.", "Come on, hexer. You'll get", "used to us. Everybody does."}, 470, N},
    {470, G, V, R, {"Everybody? How many of you", "are there, exactly?"}, 480, K},
    {480, G, V, R, {"...Never mind. I'll count them", "as they fall over."}, 490, N},
    {490, G, V, R, {"Let's go, then.", "Try to keep up."}, 500, N},
    {500, A, V, L, {"Welcome, Vesper.", "The stairs down are right", "behind you."}, 510, N},
    {510, A, O, R, {"The fifth fathom waits below.", "Shall we?"}, 520, N},
    {520, A, O, L, {"We shall."}, 530, N},
    {530, A, O, R, {"Mind the last step.", "It's rather wet."}, 540, K},
    {540, A, O, R, {"Everything down here is", "rather wet, I suppose."}, kFinish, N},
};
// clang-format on
constexpr int kDone[] = {413};
// Both ids are numbered for the fifth fathom, where the closing pages say the party goes next. The
// scene's own 413 belongs in the done list instead.
constexpr int kArms[] = {500, 501};
}  // namespace k413

// --- 512: Bram (slots: Arden 1, Mirelle 2, Tess 3, Dorran 4, Bram 5) ------------------------------
namespace k512 {
// The only scene in this file with both a test and a fight. At 399 battles it plays 10 to 60 and
// finishes, never coming near the hand-off at 200. At 400 it starts at 100, goes to the fight
// after 200 and takes up its pages again at 230.
constexpr int A = 1, M = 2, T = 3, D = 4, B = 5;
// Pages 50, 60 and 110 speak of four hundred battles, but what decides is .value in the row. The
// text does not follow that number, so the two have to be changed together.
constexpr GraphLoad kGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 3}, {.roster = 9}, {.roster = 13}};
// clang-format off
constexpr TalkPage kPages[] = {
    {10, T, 0, L, {"Someone's sleeping in the corner."}, 20, N},
    {20, T, M, R, {"Sleeping? He's glaring at us."}, 30, N},
    {30, D, M, L, {"That's Bram the brawler.", "He won't fight beside greenhorns."}, 40, N},
    {40, D, A, R, {"Greenhorns? We've fought plenty.", "Hasn't he heard?"}, 50, N},
    {50, D, A, L, {"Four hundred battles, lad."}, 60, N},
    {60, D, A, R, {"Four hundred? That's his price?", "Then we'll come back when", "we've paid it."}, kFinish, N},
    {100, T, 0, L, {"That big fellow is watching us."}, 110, N},
    {110, T, A, R, {"You fight beside proven delvers,", "they say. We've won four hundred."}, 120, N},
    {120, B, A, L, {"Bram's the name. And I know.", "I've been counting. Word travels.", "Every scar you've got, I heard."}, 130, K},
    {130, B, A, L, {"So you're not greenhorns now.", "Good. I hate greenhorns."}, 140, N},
    {140, B, A, R, {"Then you'll come with us?", "The Well goes deep, and", "so do we."}, 150, K},
    {150, B, A, R, {"There's a colossus of coral", "under this hall. Delvers", "say it can't be beaten.", "We could use a brawler."}, 160, N},
    {160, B, A, L, {"Ha! Can't be beaten?", "Three years I've waited for", "someone mad enough to try.", "And you want to help me?"}, 170, K},
    {170, B, A, L, {"Fine. Fight beside me.", "If you keep up, I'll join.", "If you don't, go home."}, 180, N},
    {180, B, A, R, {"Deal. It's a deal.", "Here it comes."}, 190, N},
    {190, M, A, L, {"The floor's moving!", "It's rising from the coral!"}, 200, N},
    {200, M, B, R, {"Finally! Come on then,", "you big pile of rocks!"}, 210, K},
    {230, B, 0, L, {"HA! Did you see that?", "Did you see it fall?"}, 240, N},
    {240, B, A, R, {"We saw. We were there.", "You're bleeding, Bram."}, 250, N},
    {250, B, A, L, {"A scratch! You kept up.", "All of you. I'll say it once:", "good fighting."}, 260, K},
    {260, B, A, L, {"I'm coming with you.", "Try and stop me."}, 270, N},
    {270, B, A, L, {"Where's the next fight?", "Show me!"}, kFinish, N},
};
// clang-format on
constexpr int kDone[] = {512};
}  // namespace k512

// Nothing here checks a row against its pages, so they must be kept in agreement by hand. The
// hand-off page leads to .waitStep, .afterStep comes next, and .resumeStep must have a page: in
// 214 these are 17, 18, 19 and 20. The .joinStep is where the joining chain reaches kFinish. The
// notice falls on that same page except in 413, where it comes at 490 and five more pages run to
// 540. The rows with a fight set .partyLeave; 225 and 226, which have none, leave it out.
constexpr RecruitRow kRows[] = {
    {.id = 210,
     .member = 7,
     .graphs = k210::kGraphs,
     .lastGraph = 4,
     .pages = k210::kPages,
     .fight = {.handOffStep = 9,
               .battleId = 4,
               .track = &kRecruitFightTrack,
               .waitStep = 10,
               .afterStep = 11,
               .resumeStep = 12},
     .noticeStep = 27,
     .noticeLine = "Sigrun joined the company!",
     .drift = &k210::kDrift,
     .joinStep = 27,
     .doneIds = k210::kDone,
     .armIds = k210::kArms,
     .partyLeave = true},
    {.id = 214,
     .member = 9,
     .graphs = k214::kGraphs,
     .lastGraph = 5,
     .pages = k214::kPages,
     .fight = {.handOffStep = 17,
               .battleId = 5,
               .track = &kRecruitBossTrack,
               .waitStep = 18,
               .afterStep = 19,
               .resumeStep = 20},
     .noticeStep = 34,
     .noticeLine = "Dorran joined the company!",
     .joinStep = 34,
     .doneIds = k214::kDone,
     .partyLeave = true},
    {.id = 225,
     .member = 12,
     .graphs = k225::kGraphs,
     .lastGraph = 4,
     .pages = k225::kPages,
     .test = {.kind = SceneTestKind::allDone, .ids = k225::kNests, .passStep = 100, .failStep = 10},
     .noticeStep = 220,
     .noticeLine = "Rook joined the company!",
     .drift = &k225::kDrift,
     .joinStep = 220,
     .doneIds = k225::kDone},
    {.id = 226,
     .member = 14,
     .graphs = k226::kGraphs,
     .lastGraph = 3,
     .pages = k226::kPages,
     .test = {.kind = SceneTestKind::allDone, .ids = k226::kRibbons, .passStep = 10, .failStep = 200},
     .noticeStep = 130,
     .noticeLine = "Lark joined the company!",
     .joinStep = 130,
     .doneIds = k226::kDone},
    {.id = 314,
     .member = 11,
     .graphs = k314::kGraphs,
     .lastGraph = 4,
     .pages = k314::kPages,
     .fight = {.handOffStep = 100,
               .battleId = 13,
               .track = &kRecruitFightTrack,
               .waitStep = 110,
               .afterStep = 120,
               .resumeStep = 130},
     .noticeStep = 210,
     .noticeLine = "Ilse joined the company!",
     .noticeAtOnce = true,
     .joinStep = 210,
     .doneIds = k314::kDone,
     .armIds = k314::kArms,
     .partyLeave = true},
    {.id = 413,
     .member = 10,
     .graphs = k413::kGraphs,
     .lastGraph = 7,
     .pages = k413::kPages,
     .fight = {.handOffStep = 240,
               .battleId = 10,
               .track = &kRecruitBossTrack,
               .waitStep = 250,
               .afterStep = 260,
               .resumeStep = 270},
     .noticeStep = 490,
     .noticeLine = "Vesper joined the company!",
     .joinStep = 540,
     .doneIds = k413::kDone,
     .armIds = k413::kArms,
     .partyLeave = true},
    {.id = 512,
     .member = 13,
     .graphs = k512::kGraphs,
     .lastGraph = 5,
     .pages = k512::kPages,
     .fight = {.handOffStep = 200,
               .battleId = 16,
               .track = &kRecruitFightTrack,
               .waitStep = 210,
               .afterStep = 220,
               .resumeStep = 230},
     .test = {.kind = SceneTestKind::partyBattlesAtLeast, .value = 400, .passStep = 100, .failStep = 10},
     .noticeStep = 270,
     .noticeLine = "Bram joined the company!",
     .noticeAtOnce = true,
     .joinStep = 270,
     .doneIds = k512::kDone,
     .partyLeave = true},
};

}  // namespace

// Hands out a view, not a copy. The pages, portraits and id lists the rows refer to are constants
// at namespace scope like the rows themselves, so a row found through this span stays usable for
// the whole run.
std::span<const RecruitRow> RecruitRowsFloors2To5() {
    return kRows;
}

// A const at namespace scope is local to its file unless declared extern first, and the
// declaration in recruit_scenes.h is what lets the floors' tables link to this one. That header
// only names FloorRows, so floor_rows.h must be included for the full type.
const FloorRows kRecruitsFloors2To5 = {.recruits = kRows};
