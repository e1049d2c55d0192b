// The recruitments of fathoms 21 to 25: Sorrel at the warm vent (2108), Ashe and the Cinder
// Leviathan (2125), Briar and the Blight Mother (2429), and Dex at the gardens' west edge (2430).
// Each is a talk scene with a join page: the page stands at rest under the join notice, and the
// member joins with the values of its recruiting scene. Texts follow docs/world.md; a talk line
// fits about 40 characters.
#include "events/content/fathoms21_25.h"

namespace {

// Constant tables that describe four talk scenes as data, with no functions of their own. Inside
// each scene's namespace the slot letters point into its graph table, the page table links
// numbered steps into a chain, and the join and fight tables hook onto that chain by step number.
// Story rows then bundle a scene's tables under its id, and the array at the end files those rows
// by fathom. The tables meet only through these numbers, so a renumbered step or a moved graph has
// to be followed up in every table that names it.
constexpr int L = kSpeakLeft;
// The side value picks which of a page's two slots is talking; the other one only listens. The
// page {10, A, U, R, ...} at the vent puts Arden on the left and Aud on the right, and the words
// are Aud's. Swapping the two slots without also swapping L and R would give the line to the wrong
// person.
constexpr int R = kSpeakRight;
// Pages marked K are either followed by a page with the same pair and the same speaker, such as
// 150 and 160 running on into 170 in Sorrel's scene, or are the last page before a fight. When a
// page is inserted after one of them or the speaker changes there, check that the mark still fits.
constexpr bool K = kKept;
// N is the ordinary case, but a speaker who goes on talking does not always mean K. The page
// before each join page is N although the same person speaks on both: 300 before 310 for Sorrel,
// 290 before 300 for Ashe, 260 before 270 for Briar and 140 before 150 for Dex.
constexpr bool N = false;

// --- 2108: Sorrel (slots: Arden 1, Mirelle 2, Aud 3, Sorrel 4, Osric 5) ---------------------------
namespace sorrel {
// Slots count from 1 because 0 in a page means that nobody stands on that side, as on the right of
// page 0. The letters are local to this namespace: 3 is Aud here but the new recruit in the three
// other scenes. A letter named L, R, K or N in here would hide the shared constant of that name.
constexpr int A = 1, M = 2, U = 3, S = 4, O = 5;
// A slot is the position in this table plus one, so the order matters and is not sorted by roster
// number: slot 4 is roster 35, Sorrel, and slot 5 is roster 26, Osric. Add new graphs at the end,
// since one put in the middle would shift the slots after it and give their lines to other faces.
// Roster 35 is also the member in kJoin. Sorrel's pages 190 to 240 speak of four camps, one on
// each fathom, so a change to kCamps needs a change to those lines too.
constexpr GraphLoad kGraphs[] = {
    {.roster = 0}, {.roster = 1}, {.roster = 18}, {.roster = 35}, {.roster = 26}};
// clang-format off
constexpr TalkPage kPages[] = {
    {0, A, 0, L, {"The rock is warm here. Feel that?", "Warm air, coming up from below."}, 10, N},
    {10, A, U, R, {"A vent, breathing like a sleeper.", "Mind the steam, and the tracks by it."}, 20, N},
    {20, S, U, L, {"Tracks, yes. Mine. Sharp eyes.", "Surface folk, this deep? And loud.", "You've scared off my supper."}, 30, N},
    {30, S, O, R, {"Forgive us. We meant no intrusion.", "You hunt down here... alone?"}, 40, N},
    {40, S, O, L, {"Alone is how you live long down here.", "Company gets eaten first. No offence."}, 50, N},
    {50, S, O, R, {"None taken. The drowned say the same.", "Yet none of them is alone, in the end."}, 60, N},
    {60, S, O, L, {"Cheerful one, aren't you?", "I'm Sorrel. I've hunted the Roots", "for nine years. I know every vent,", "every bone reef, every drop of dark."}, 70, N},
    {70, S, A, R, {"Then you know the way down.", "We mean to reach the Well's floor."}, 80, N},
    {80, M, A, L, {"Something is waking down there.", "The Well breathes warm at night now.", "You must have felt it too."}, 90, N},
    {90, M, U, R, {"The whole town feels it. We came to", "find what stirs, and put it to rest."}, 100, N},
    {100, O, U, L, {"The drowned are restless here too.", "They whisper of the Tide-Heart, below."}, 110, N},
    {110, O, A, R, {"The Tide-Heart. \"The Court,\" Nerys", "said, \"did not begin with the king.\""}, 120, N},
    {120, U, A, L, {"Whatever it is, we face it together."}, 130, N},
    {130, U, O, R, {"As we always have."}, 140, N},
    {140, A, O, L, {"Sorrel, you've walked the Roots", "nine years. Come down with us.", "We need a blade that knows", "where the floor ends."}, 150, N},
    {150, A, S, R, {"Ha! Come with you? A pack of", "sun-soft delvers who stomp like crabs", "and chat with ghosts? You'd be bait", "before the second vent."}, 160, K},
    {160, A, S, R, {"Still. The Roots are changing.", "Beasts I've never seen climb up now,", "and this vent runs hotter every night.", "Something below is waking, right enough."}, 170, K},
    {170, A, S, R, {"There's an old root-way by the gate,", "older than the Court. It lets", "through only those who know the Roots.", "Learn them with me, and it may open."}, 180, N},
    {180, M, S, L, {"So that's a yes?", "You do like to make people work for it."}, 190, N},
    {190, M, S, R, {"It's a maybe. Don't get fond of me.", "I've four old camps on the way down,", "one on each fathom from here to the", "Root Gardens."}, 200, K},
    {200, M, S, R, {"Stop at each of them with me.", "If you're still breathing after the", "fourth, I'll take you through", "the root-way."}, 210, N},
    {210, M, S, L, {"Four camps. That's a lot of walking."}, 220, N},
    {220, M, S, R, {"You walked twenty fathoms down, and", "a little stroll is too much for you?"}, 230, N},
    {230, M, S, L, {"I didn't say I minded. I just said it."}, 240, N},
    {240, M, A, R, {"We'll walk them, Sorrel. All four.", "Lead on."}, 250, N},
    {250, S, A, L, {"Hm. Fine. But I'm not your guide,", "your nursemaid or your pet.", "I hunt. You keep up."}, 260, N},
    {260, S, M, R, {"Deal. But you'll eat with us.", "Nobody hunts alone in this company.", "Ask any of them."}, 270, N},
    {270, S, M, L, {"Eat with you. Spirits of the deep.", "Nine years of peace and quiet,", "and it ends at a warm vent with", "a chatterbox and a swordsman."}, 280, K},
    {280, S, M, L, {"Still... it's warmer than the vent.", "Don't tell anyone I said that.", "Least of all the ghost-talker."}, 290, N},
    {290, S, M, R, {"Your secret's safe with me.", "Mostly."}, 300, N},
    {300, A, M, L, {"Welcome to the company, Sorrel."}, 310, N},
    {310, A, M, L, {"Let's go. The Well won't wait for us."}, kFinish, N},
};
// clang-format on
constexpr StoryJoin kJoin[] = {
    {.step = 310, .pageStep = 310, .member = 35, .notice = "Sorrel joined the company!", .presets = true}};
// Sorrel's four camps, one on each of fathoms 21 to 24.
constexpr int kCamps[] = {2109, 2205, 2305, 2405};
}  // namespace sorrel

// --- 2125: Ashe (slots: Arden 1, Mirelle 2, Ashe 3, Sorrel 4) ----------------------------------
namespace ashe {
// Sorrel returns here in slot 4, the same number as in the vent scene, while Ashe takes slot 3.
// The match is chance and not a rule, as each scene numbers its own slots from its own graph
// table.
constexpr int A = 1, M = 2, H = 3, S = 4;
// The pages fall into two chains with the fight between them. Page 170 leads to 180, which has no
// page: it is the fight's waitStep, and 190 is its afterStep. No page leads to 200 either, so the
// second chain is entered only through resumeStep. Keep 180 and 190 free of pages, and if page 200
// is renumbered, change resumeStep with it. Page 200 names both of its sides afresh, with the
// right one empty, so it needs nothing from the pages before the fight.
constexpr GraphLoad kGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 34}, {.roster = 35}};
// clang-format off
constexpr TalkPage kPages[] = {
    {0, A, 0, L, {"Heat... and a roar, up ahead!"}, 10, N},
    {10, A, M, R, {"Someone's fighting! Over there,", "by the burning pool!"}, 20, N},
    {20, H, M, L, {"Hah! Is that all, you big lamp?", "Burn brighter! I'm not done yet!"}, 30, N},
    {30, H, M, R, {"She's fighting that thing alone?", "It's the size of a house!"}, 40, N},
    {40, A, M, L, {"Whoever she is, she's losing.", "Come on!"}, 50, N},
    {50, A, H, R, {"Hey! Who are you? You're not from", "the vents. Your skin's so pale.", "Wait... are you from up there?", "From the sun?"}, 60, N},
    {60, S, H, L, {"Ashe, you fool. I told you to leave", "the Cinder Leviathan alone.", "It has fed on vent-fire for an age.", "It can't be burned."}, 70, N},
    {70, S, H, R, {"Sorrel! You came! And you brought", "sun people!", "I know, I know. But it's eating the", "vents' fire. My home's gone cold."}, 80, K},
    {80, S, H, R, {"Besides, sitting in the dark is dull."}, 90, N},
    {90, S, H, L, {"Dull. She calls it dull.", "Delvers, this is Ashe. Born in the", "vents, raised on cinders. Mind her."}, 100, N},
    {100, S, A, R, {"Glad to meet you, Ashe."}, 110, N},
    {110, M, A, L, {"Greetings later! It's turning", "this way, and it looks hungry!", "What does it even eat?"}, 120, N},
    {120, M, S, R, {"Fire. Heat. Anything warm.", "So anything alive, delver.", "Frost will bite it, and wind will", "scatter its sparks. Fire won't."}, 130, K},
    {130, M, S, R, {"Ashe, hold your flame back.", "Burn its eyes, not its hide.", "You'll only feed it."}, 140, N},
    {140, H, S, L, {"Fine, fine! Its eyes, then.", "Sun people, are you any good?"}, 150, N},
    {150, H, A, R, {"Good enough. Stand with us!"}, 160, N},
    {160, M, A, L, {"Here it comes!"}, 170, N},
    {170, M, H, R, {"Come on, you overgrown cinder!", "Give the vents back their fire!", "Burn out!"}, 180, K},
    {200, A, 0, L, {"It's down... the pool is cooling.", "Is everyone all right?"}, 210, N},
    {210, A, H, R, {"Down! It's really down!", "The vents will burn warm again!"}, 220, N},
    {220, M, H, L, {"You fought like a firework, Ashe."}, 230, N},
    {230, M, H, R, {"What's a firework? Is it from the sun?"}, 240, N},
    {240, A, H, L, {"Something like it. A light people", "make up there when they celebrate."}, 250, N},
    {250, A, M, R, {"Come up with us and you'll see one.", "And the sun too. Every morning,", "whether you want it or not."}, 260, N},
    {260, H, M, L, {"Every morning? The sun comes back", "every single morning?"}, 270, N},
    {270, H, A, R, {"Every single one."}, 280, N},
    {280, H, A, L, {"Then it's decided. I'm coming.", "I'll burn whatever's in your way,", "and you'll show me the sun after."}, 290, N},
    {290, H, M, R, {"Deal. Welcome aboard, Ashe.", "Try not to set the camp on fire."}, 300, N},
    {300, H, M, R, {"We'll show you the sun after, Ashe.", "Down we go, then."}, kFinish, N},
};
// clang-format on
constexpr SceneFight kFight[] = {{.handOffStep = 170,
                                  .battleId = 75,
                                  .track = &kDeepRecruitTrack,
                                  .waitStep = 180,
                                  .afterStep = 190,
                                  .resumeStep = 200}};
// The join step lies in the chain that starts at 200, so Ashe joins after the fight has handed the
// scene back and not before it. Both step and pageStep name page 300, the last one, whose next
// step is kFinish; if lines are added after it, decide whether the notice should move along.
// Member 34 is the roster number loaded into slot 3. Unlike Sorrel's and Dex's joins, this one
// sets waitCap itself and does not take the default.
constexpr StoryJoin kJoin[] = {{.step = 300,
                                .pageStep = 300,
                                .member = 34,
                                .waitCap = false,
                                .notice = "Ashe joined the company!",
                                .presets = true}};
}  // namespace ashe

// --- 2429: Briar (slots: Arden 1, Mirelle 2, Briar 3) ----------------------------------------------
namespace briar {
// Briar is heard before she is seen. Page 20 speaks from the left while that side holds slot 0,
// and page 30 leaves it empty as Mirelle answers. B first appears on page 40, so putting it into
// page 20 would give her away two pages early.
constexpr int A = 1, M = 2, B = 3;
// Slot 3 is roster 36, the member that joins below. The fight splits the pages as in Ashe's scene,
// but ten steps later: page 180 hands off, 190 and 200 belong to the fight and have no page, and
// the talk resumes at 210. Copying the step numbers from one scene to the other would therefore
// miss the gap.
constexpr GraphLoad kGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 36}};
// clang-format off
constexpr TalkPage kPages[] = {
    {0, A, 0, L, {"This bed is thick with pale flowers."}, 10, N},
    {10, A, M, R, {"And wilting, like the rest. Something", "has been at these too."}, 20, N},
    {20, 0, M, L, {"Hush now, little ones. Hush.", "The eater is near. Keep very still."}, 30, N},
    {30, 0, M, R, {"Who said that? There's someone", "in among the flowers!"}, 40, N},
    {40, B, M, L, {"Oh. People. The flowers said", "someone was coming, but they didn't", "say you'd be so... loud."}, 50, N},
    {50, B, A, R, {"Sorry. We didn't mean to frighten", "anyone. I'm Arden; this is Mirelle.", "Are these your gardens?"}, 60, N},
    {60, B, A, L, {"I'm Briar. The gardens aren't mine.", "I only keep them company.", "They've been frightened for weeks.", "The Blight Mother eats them nightly."}, 70, N},
    {70, B, M, R, {"The Blight Mother?"}, 80, N},
    {80, A, M, L, {"That doesn't sound like anything good."}, 90, N},
    {90, A, M, R, {"Look at the roots, Arden. They're", "black and soft, as if something is", "rotting them from underneath.", "Whatever it is, it's close."}, 100, N},
    {100, B, M, L, {"She comes up through the roots.", "She drinks the light from the petals", "and leaves only grey stalks behind."}, 110, N},
    {110, B, M, R, {"Then why stay? You could leave", "and find safer gardens.", "Somewhere with a little sun, even."}, 120, N},
    {120, B, M, L, {"Leave? The moonpetals are asleep.", "You can't leave a sleeping friend", "for the eater to find."}, 130, N},
    {130, B, A, R, {"No. You can't.", "Then we'll stand with you."}, 140, N},
    {140, B, A, L, {"You would? The flowers say you smell", "of old fights and cold stone.", "They think you may be useful."}, 150, N},
    {150, B, M, R, {"That's a kind word, I hope.", "I think."}, 160, N},
    {160, A, M, L, {"The ground is shaking.", "Mirelle, get ready.", "Briar, stay behind us."}, 170, N},
    {170, A, M, R, {"There! Under the flower beds!", "Something huge is coming up!"}, 180, N},
    {180, B, M, L, {"No. I won't stay behind.", "Close your petals, little ones.", "Blight Mother, you've eaten enough.", "Go back to the dark!"}, 190, K},
    {210, M, 0, L, {"It's gone... it's really gone.", "And look at the flowers!", "They're opening again, all of them.", "As if they're breathing."}, 220, N},
    {220, M, B, R, {"They're saying thank you."}, 230, N},
    {230, A, B, L, {"You fought hard, Briar. We're going", "to the Well's floor. Come with us?"}, 240, N},
    {240, A, B, R, {"Yes. The moonpetals say the eater", "was a child of something below that", "dreams. I'll come down with you", "and help sing it back to sleep."}, 250, N},
    {250, A, B, L, {"Welcome to the company, Briar.", "With the eater gone, your flowers", "can sleep easy while you're away."}, 260, N},
    {260, A, M, R, {"A flower-talker in the company!"}, 270, N},
    {270, A, M, R, {"The flowers will miss you, I think."}, kFinish, N},
};
// clang-format on
constexpr SceneFight kFight[] = {{.handOffStep = 180,
                                  .battleId = 72,
                                  .track = &kDeepRecruitTrack,
                                  .waitStep = 190,
                                  .afterStep = 200,
                                  .resumeStep = 210}};
// Page 270 is reached from 210 through the pages after the fight, so the join depends on
// resumeStep just as Ashe's does. Page 250 already welcomes Briar in words, but the notice and the
// join wait for the last page.
constexpr StoryJoin kJoin[] = {{.step = 270,
                                .pageStep = 270,
                                .member = 36,
                                .waitCap = false,
                                .notice = "Briar joined the company!",
                                .presets = true}};
}  // namespace briar

// --- 2430: Dex (slots: Arden 1, Mirelle 2, Dex 3) --------------------------------------------------
namespace dex {
// Dex has slot 3 and opens the scene alone on page 0, with the right side empty. Arden first shows
// on page 20, after Mirelle has spoken on page 10, although he has the first slot: slot order says
// nothing about who appears when.
constexpr int A = 1, M = 2, D = 3;
// Roster 38 in slot 3 matches the member in kJoin. There is no fight here, so the steps run
// without a gap from 0 to 150, each page leading to the next, and the join sits on page 150, where
// the chain ends in kFinish.
constexpr GraphLoad kGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 38}};
// clang-format off
constexpr TalkPage kPages[] = {
    {0, D, 0, L, {"Three hundred and twelve... thirteen...", "fourteen. Court gold, every coin."}, 10, N},
    {10, D, M, R, {"Someone's counting coins down here?", "Out at the edge of the gardens?"}, 20, N},
    {20, A, M, L, {"Hello there! Are you all right?", "This is no safe place to sit."}, 30, N},
    {30, A, D, R, {"Ah! Now you've made me lose count.", "Fourteen? Fifteen? Never mind.", "Dex, sellsword. I came down here", "for the Court's last gold."}, 40, K},
    {40, A, D, R, {"Found a fair bit of it, too. But the", "deeper vaults lie past beasts I'd", "rather not meet alone. Bad for the", "health, and worse for profit."}, 50, N},
    {50, A, D, L, {"We're heading down as well.", "All the way to the bottom."}, 60, N},
    {60, A, D, R, {"All the way? Ha! Now that's a", "company that pays, I'd wager."}, 70, K},
    {70, A, D, R, {"Tell you what. Take me along,", "and I'll fight for a share of", "whatever we find. A fair split."}, 80, N},
    {80, M, D, L, {"No shares of gold, I'm afraid. No one", "in Lowmere takes drowned coin. Penn", "only weighs it in, as salvage."}, 90, N},
    {90, M, A, R, {"But you'd have our backs, and we'd", "have yours. That's worth more."}, 100, N},
    {100, D, A, L, {"No pay? Hm. That's a hard bargain,", "delver. A very hard bargain."}, 110, K},
    {110, D, A, L, {"Still... gold won't watch your back", "when something bites. Friends might."}, 120, N},
    {120, D, A, R, {"So that's a yes?"}, 130, N},
    {130, M, A, L, {"Say yes. You can keep every coin", "you pick up. We won't count them."}, 140, N},
    {140, M, D, R, {"Ha! You won't, but I will.", "All right, delvers. Dex is yours:", "one blade, fair price, nothing.", "The other sellswords would weep."}, 150, N},
    {150, M, D, R, {"Fifteen... sixteen. There, done.", "Now then. Where's the next vault?", "Lead the way, and mind the traps.", "I charge extra for traps."}, kFinish, N},
};
// clang-format on
constexpr StoryJoin kJoin[] = {
    {.step = 150, .pageStep = 150, .member = 38, .notice = "Dex joined the company!", .presets = true}};
}  // namespace dex

// Fields that a row leaves out keep their defaults, so 2108 has no fight table and 2125 arms
// nothing when done. The scene with a fight also sets partyLeave, which the plain talk scene does
// not. The designators must stay in the order in which StoryRow declares its fields, or the row
// will not compile.
constexpr StoryRow kRows21[] = {
    {.id = 2108,
     .graphs = sorrel::kGraphs,
     .pages = sorrel::kPages,
     .joins = sorrel::kJoin,
     .armsOnDone = sorrel::kCamps},
    {.id = 2125,
     .graphs = ashe::kGraphs,
     .pages = ashe::kPages,
     .battles = ashe::kFight,
     .joins = ashe::kJoin,
     .partyLeave = true},
};
// The two rows show both patterns side by side: 2429 brings a fight table and partyLeave, while
// 2430 needs only graphs, pages and a join. The tables share their names across scenes, so the
// namespace prefix is all that tells them apart; a copied row with one prefix left unchanged still
// compiles but mixes two scenes.
constexpr StoryRow kRows24[] = {
    {.id = 2429,
     .graphs = briar::kGraphs,
     .pages = briar::kPages,
     .battles = briar::kFight,
     .joins = briar::kJoin,
     .partyLeave = true},
    {.id = 2430, .graphs = dex::kGraphs, .pages = dex::kPages, .joins = dex::kJoin},
};

}  // namespace

// The index is the fathom minus 21, so kRows24 stands at index 3, and the empty entries at 1, 2
// and 4 are fathoms 22, 23 and 25, which have no recruitment. Keep those placeholders, because
// dropping one would move Briar and Dex to another fathom. The array stands outside the unnamed
// namespace so that other files can use it, but a const at this level is private to its file
// unless a declaration seen earlier says extern.
const FloorRows kRecruitRows21[5] = {{.stories = kRows21}, {}, {}, {.stories = kRows24}, {}};
