// The recruitment of fathoms 26 to 30: Morrow on the Inverted Shore (2625), losing his last fight
// with the Pale Watcher, the guard he raised from the foam; he joins once it falls. A talk scene
// with a fixed battle in its middle and a join page, like the recruit fights of the Roots. Texts
// follow docs/world.md; a talk line fits about 40 characters.
#include "events/content/fathoms26_30.h"

namespace {

constexpr int L = kSpeakLeft;
constexpr int R = kSpeakRight;
constexpr bool K = kKept;
constexpr bool N = false;

// --- 2625: Morrow (slots: Arden 1, Mirelle 2, Morrow 3, Nyx 4) -----------------------------------
namespace morrow {
constexpr int A = 1, M = 2, W = 3, X = 4;
constexpr GraphLoad kGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 39}, {.roster = 16}};
// The first page is a voice from the shore overhead: nobody is in view yet.
// clang-format off
constexpr TalkPage kPages[] = {
    {0, 0, 0, L, {"...Back. Stay back, old friend."}, 10, N},
    {10, 0, M, R, {"A voice! Up there, on the shore...", "on the ceiling? Is that a man?"}, 20, N},
    {20, X, M, L, {"A very old soul... and a tired one."}, 30, N},
    {30, X, W, R, {"Living feet, on my shore? It has", "been an age since the last of you."}, 40, K},
    {40, X, W, R, {"Turn back, children of the light.", "The Watcher no longer knows my voice.", "I raised it from the foam to guard", "the sleeper. Now it guards against me."}, 50, N},
    {50, X, W, L, {"He is fading... I can hear it.", "His soul is thin as old paper.", "The pale thing drinks it slowly,", "the way the tide drinks the sand."}, 60, N},
    {60, X, A, R, {"Then we don't have long. Sir!"}, 70, N},
    {70, M, A, L, {"Arden, look at the sand above us.", "Something pale is crawling down!"}, 80, N},
    {80, M, W, R, {"The Pale Watcher. My oldest guard.", "When the sea was young I shaped it", "to keep every waking thing away", "from the Tide-Heart's sleep."}, 90, N},
    {90, X, W, L, {"...And now you are a waking thing."}, 100, N},
    {100, X, M, R, {"Nyx, that isn't very comforting."}, 110, N},
    {110, W, M, L, {"She speaks true. The Heart stirs,", "and all that guards it stirs too.", "Even I have begun to wake."}, 120, N},
    {120, W, A, R, {"We came down to sing it to sleep.", "Let us help you with the Watcher."}, 130, N},
    {130, W, A, L, {"Help. A word I have not heard", "since the first king walked here.", "He came to bargain with the Heart,", "and I let him pass. My great error."}, 140, K},
    {140, W, A, L, {"A thousand years I have watched,", "to keep the next king from coming.", "But I am old, and my arm is slow,", "and the Watcher knows it."}, 150, K},
    {150, W, A, L, {"If you would stand with me, then", "stand close, and do not look long", "into its lamp-eyes. They drink", "the warmth from a living soul."}, 160, N},
    {160, W, A, R, {"Then we'll keep our eyes on you.", "Everyone, get ready!"}, 170, N},
    {170, M, A, L, {"It's huge... and so pale.", "It looks like it's made of moonlight."}, 180, N},
    {180, M, X, R, {"Not moonlight. Old foam, and grief.", "Cut the grief, and it will fall."}, 190, N},
    {190, W, X, L, {"Watcher. You were made well.", "Too well, perhaps. I release you", "from your watch. Rest now."}, 200, K},
    {200, W, X, L, {"You will not rest? Then I and", "these children will lay you down", "ourselves. Come, old friend!"}, 210, K},
    {230, W, 0, L, {"It is done. The foam goes back", "to the sea it came from.", "Sleep well, old friend."}, 240, N},
    {240, W, M, R, {"Are you all right? You're shaking.", "Sit down for a moment, please."}, 250, N},
    {250, A, M, L, {"You were fighting that alone.", "How long have you been down here", "by yourself?"}, 260, N},
    {260, A, W, R, {"Since the sea was young, child.", "I am Morrow, warden of the Cradle.", "I watched; I did not count."}, 270, N},
    {270, A, W, L, {"I'm Arden. We're going down to the", "Tide-Heart, to beat it back to sleep.", "We could use someone who knows it."}, 280, N},
    {280, A, M, R, {"And someone who knows the way.", "Everything here is upside down.", "I nearly fell off the ceiling."}, 290, N},
    {290, X, M, L, {"His soul is warmer now. Stronger."}, 300, N},
    {300, X, W, R, {"Because for the first time in an age", "I am not alone on this shore.", "I had forgotten how that feels."}, 310, N},
    {310, A, W, L, {"Then come with us, Morrow."}, 320, N},
    {320, A, M, R, {"Please. We'd be glad to have you."}, 330, N},
    {330, X, M, L, {"Say yes, old one. The dark is", "kinder with company. I know."}, 340, N},
    {340, X, W, R, {"Very well. My watch was to keep the", "Heart asleep, and it is not over."}, 350, K},
    {350, X, W, R, {"I will walk with you to the Cradle", "Heart, and sing it down as the old", "songs tell. Lead on, Arden."}, 360, N},
    {360, X, W, R, {"I have watched alone long enough.", "Let us see what young hands can do", "against the oldest sea."}, kFinish, N},
};
// clang-format on
constexpr SceneFight kFight[] = {{.handOffStep = 200,
                                  .battleId = 74,
                                  .track = &kDeepRecruitTrack,
                                  .waitStep = 210,
                                  .afterStep = 220,
                                  .resumeStep = 230}};
constexpr StoryJoin kJoin[] = {{.step = 360,
                                .pageStep = 360,
                                .member = 39,
                                .waitCap = false,
                                .notice = "Morrow joins the company!",
                                .presets = true}};
}  // namespace morrow

constexpr StoryRow kRows26[] = {
    {.id = 2625,
     .graphs = morrow::kGraphs,
     .pages = morrow::kPages,
     .battles = morrow::kFight,
     .joins = morrow::kJoin,
     .partyLeave = true},
};

}  // namespace

const FloorRows kRecruitRows26[5] = {{.stories = kRows26}, {}, {}, {}, {}};
