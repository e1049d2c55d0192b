// The recruitment of fathoms 26 to 30: Morrow on the Inverted Shore (2625), the Cradle's warden,
// losing his last fight with the Pale Watcher, the guard he raised to watch while he slept; he joins
// once it falls. A talk scene with a fixed battle in its middle and a join page, like the recruit
// fights of the Roots. Texts follow docs/world.md; a talk line fits about 40 characters.
#include "events/content/fathoms26_30.h"

namespace {

// L and R name the place that speaks, in the fourth field of a page. Page 10 reads 0, M, R: the
// left place is empty, M stands on the right and says the lines.
constexpr int L = kSpeakLeft;
constexpr int R = kSpeakRight;
// In the table below K stands on pages whose speaker goes on talking on the next page (130, 140
// and 150 are one long speech, with K on the first two) and on page 200, the last before the
// fight.
constexpr bool K = kKept;
constexpr bool N = false;

// --- 2625: Morrow (slots: Arden 1, Mirelle 2, Morrow 3, Nyx 4) -----------------------------------
namespace morrow {
// Slots count from 1 in the order of kGraphs, because 0 in a page means an empty place. W = 3 is
// therefore the third entry, roster 39. Reordering kGraphs without changing these numbers still
// compiles, but puts the wrong face beside the words.
constexpr int A = 1, M = 2, W = 3, X = 4;
// The order here fixes the slot numbers above. Roster 39 is also the member that kJoin adds, so
// the portrait and the join have to be changed together.
constexpr GraphLoad kGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 39}, {.roster = 16}};
// The first page is the sound of the fight, told with nobody in view.
// clang-format off
constexpr TalkPage kPages[] = {
    {0, 0, 0, L, {"Steel rings somewhere up on the sand..."}, 10, N},
    {10, 0, M, R, {"Someone's fighting up there, on the", "ceiling shore! Come on, hurry!"}, 20, N},
    {20, X, M, L, {"This one has been dying for an age..."}, 30, N},
    {30, X, W, R, {"Stay back, young ones. This is", "an old quarrel, and it is mine."}, 40, K},
    {40, X, W, R, {"I am Morrow, warden of the Cradle.", "The first king set me here to watch", "the Tide-Heart sleep, a thousand", "years ago, when the sea was young."}, 50, N},
    {50, X, W, L, {"You are half a ghost, old one.", "The reaper in me has waited for you", "a long, long time. I can hear your", "thread wearing thin."}, 60, N},
    {60, X, A, R, {"Nyx! Not now. Sir, let us help!"}, 70, N},
    {70, M, A, L, {"Arden, look at the sand above us!", "Something pale is coming down!"}, 80, N},
    {80, M, W, R, {"The Pale Watcher. I raised it to", "keep watch while I slept: a veil of", "pale light, with an open eye in its", "breast that never closes."}, 90, N},
    {90, X, W, L, {"...And now that eye is on you."}, 100, N},
    {100, X, M, R, {"Nyx, that isn't very comforting."}, 110, N},
    {110, W, M, L, {"She speaks true. The Heart stirs,", "and all it dreams stirs with it.", "My Watcher has forgotten my voice."}, 120, N},
    {120, W, A, R, {"Then let us stand with you.", "You can't hold it back alone."}, 130, N},
    {130, W, A, L, {"Alone. I have been alone so long", "I forgot there was another way.", "The bargain kept me alive while the", "Heart slept. Now it wakes..."}, 140, K},
    {140, W, A, L, {"...and my long life runs out like", "the tide. I had meant to spend the", "last of it here, on my own shore,", "keeping my watch to the end."}, 150, K},
    {150, W, A, L, {"But a watch is not kept by dying.", "Very well, young ones. Stand close,", "and do not meet its eye for long.", "It drinks the warmth from a soul."}, 160, N},
    {160, W, A, R, {"Then we'll keep our eyes on you.", "Everyone, get ready!"}, 170, N},
    {170, M, A, L, {"It's huge... and it's so pale.", "Like a ghost made out of moonlight."}, 180, N},
    {180, M, X, R, {"Not moonlight. Old watching, and", "grief. Cut the grief, and it falls."}, 190, N},
    {190, W, X, L, {"Watcher. You were made well.", "Too well, perhaps. I release you", "from your watch. Rest now."}, 200, K},
    {200, W, X, L, {"You will not rest? Then these young", "ones and I will lay you down", "ourselves. Come, old friend!"}, 210, K},
    {230, W, 0, L, {"It is done. Its light goes back", "to the sea it was drawn from.", "Sleep well, old friend."}, 240, N},
    {240, W, M, R, {"Are you all right? You're shaking.", "Sit down for a moment, please."}, 250, N},
    {250, A, M, L, {"Thank the sea we weren't too late.", "Morrow, you said the Heart wakes.", "What happens when it does?"}, 260, N},
    {260, A, W, R, {"When it wakes, the Well rises, and", "the sea with it, slow as a tide.", "And... thank you, young ones."}, 270, N},
    {270, A, W, L, {"Then we go down to the Heart and", "lull it back to sleep. We've beaten", "worse than a bad dream before."}, 280, N},
    {280, A, M, R, {"Well, nearly worse. But we came", "a long way down for this. Will you", "show us the way, Morrow?"}, 290, N},
    {290, X, M, L, {"His thread holds. Not yet, then."}, 300, N},
    {300, X, W, R, {"Not yet, reaper. We understand", "each other, you and I. There is", "still a watch to keep."}, 310, N},
    {310, A, W, L, {"Then come and keep it with us."}, 320, N},
    {320, A, M, R, {"Please. Walk with us, Morrow."}, 330, N},
    {330, X, M, L, {"Go with them, old one. The dark", "is kinder with company. I know."}, 340, N},
    {340, X, W, R, {"The Heart wakes, and I can no", "longer sing it down alone."}, 350, K},
    {350, X, W, R, {"So I will walk with you, young ones,", "to the Cradle Heart, and sing with", "you. Lead on, warden-to-be."}, 360, N},
    {360, X, W, R, {"Yes, you, Arden. A warden is one", "who comes back when he is called.", "For now, we keep the watch together."}, kFinish, N},
};
// clang-format on
constexpr SceneFight kFight[] = {{.handOffStep = 200,
                                  .battleId = 74,
                                  .track = &kDeepRecruitTrack,
                                  .waitStep = 210,
                                  .afterStep = 220,
                                  .resumeStep = 230}};
// Both steps name page 360, whose next is kFinish, so the join belongs to the closing page. It
// lies behind the fight: page 200 leads to 210, which has no page and is the waitStep of kFight,
// and the talk resumes at 230. If the closing page gets another step, both numbers here must
// follow it.
constexpr StoryJoin kJoin[] = {{.step = 360,
                                .pageStep = 360,
                                .member = 39,
                                .waitCap = false,
                                .notice = "Morrow joined the company!",
                                .presets = true}};
}  // namespace morrow

// The row ties together tables that know each other by step number alone. Pages 0 to 200 run
// before the battle and 230 to 360 after it; 210 and 220 are left to kFight. A new page must take
// a step outside those two, and the page before it must point to it.
constexpr StoryRow kRows26[] = {
    {.id = 2625,
     .graphs = morrow::kGraphs,
     .pages = morrow::kPages,
     .battles = morrow::kFight,
     .joins = morrow::kJoin,
     .partyLeave = true},
};

}  // namespace

// Index 0 is fathom 26, as in the slide tables, so 2625 sits in the first entry. The four empty
// entries keep the array at one entry for each of the fathoms 26 to 30; a row for fathom 28 would
// go to index 2.
const FloorRows kRecruitRows26[5] = {{.stories = kRows26}, {}, {}, {}, {}};
