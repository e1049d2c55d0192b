// The recruitments of the first fathom: Kestrel and the Rockclaw Matriarch (113), Hale and the Well
// Witch (116), Fenna of the Tide Garden (125) and Yara the hermit (136).
#include <iterator>

#include "events/content/recruit_scenes.h"
#include "events/frame/floor_rows.h"
#include "events/frame/templates_common.h"
#include "platform/platform.h"

namespace {

// Holds the dialogue of four joining scenes and the rows that tell the shared recruitment routine
// how to play them, plus the one scene that draws something of its own. Each scene keeps its
// portraits and pages in a namespace, and kRows ties these to the steps where a fight, the notice
// and the joining fall. Pages are chained by step number, so a row's steps must agree with its
// pages. CEvent125 takes over the steps of its scene that have no page, and the lookup at the end
// searches this table together with the one for fathoms 2 to 5.
constexpr int L = kSpeakLeft;
constexpr int R = kSpeakRight;
// A page reads: step, left slot, right slot, speaking side, lines, next step, kept flag. K stands
// where the next page has the same slots and side, as 113's step 6 leads to 7 with O and Ks on
// both, and on the page that hands over to a fight. The reverse does not hold: 113's step 30 leads
// to a page with the same pair and side and is still N.
constexpr bool K = kKept;
constexpr bool N = false;

// --- 113: Kestrel (slots: Arden 1, Mirelle 2, Gorrick 3, Tess 4, Oriel 5, Kestrel 6) -------------
namespace k113 {
// Slots count from 1, and a 0 in a page names no portrait for that side. These names hide outer
// ones of the same spelling, so a slot called K here would replace the kept flag in the pages
// below.
constexpr int A = 1, M = 2, G = 3, T = 4, O = 5, Ks = 6;
// The entry at index i fills slot i + 1: roster 5 is the sixth entry and so Ks = 6. An entry put
// in the middle shifts the later slots, and the constants above must move with it.
constexpr GraphLoad kGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 2},
                                 {.roster = 3}, {.roster = 4}, {.roster = 5}};
// clang-format off
constexpr TalkPage kPages[] = {
    {0, 0, Ks, R, {"Stay back. This one is mine."}, 1, N},
    {1, M, Ks, L, {"So this is the hunt we watch?", "You, alone, with only that sword?"}, 2, N},
    {2, M, Ks, R, {"Watch, then. The crab mother", "nests behind this wall."}, 3, N},
    {3, G, Ks, L, {"Alone, against a Rockclaw Matriarch?", "Her shell turns spears, girl.", "I know. I've broken two on it."}, 4, N},
    {4, G, Ks, R, {"Then keep your third spear whole.", "I need no one's help.", "Not any more."}, 5, N},
    {5, O, Ks, L, {"Forgive me, but you're bleeding.", "That arm needs a bandage first."}, 6, N},
    {6, O, Ks, R, {"It's a scratch, scholar.", "My troupe danced with worse", "every night of the season."}, 7, K},
    {7, O, Ks, R, {"Before the Flood took them.", "All of them. I was the only one", "who could swim."}, 8, N},
    {8, G, Ks, L, {"Listen. The wall is cracking.", "She heard us talking."}, 9, N},
    {9, G, Ks, R, {"Then it's too late to send you off.", "Try not to get in my way."}, 10, K},
    {10, G, Ks, R, {"Here she comes. Keep up,", "if you can!"}, 11, K},
    {13, 0, Ks, R, {"Hah... hah... she's down.", "She's really down."}, 14, N},
    {14, A, Ks, L, {"You fought like a storm.", "But you'd have been crushed", "without the rest of us."}, 15, N},
    {15, A, O, R, {"Hold still, both of you.", "Let me see to that arm now."}, 16, N},
    {16, Ks, O, L, {"...Thank you, scholar."}, 17, N},
    {17, Ks, T, R, {"She can say thank you!", "I'd have bet my best knife", "she'd choke on the words."}, 18, N},
    {18, G, T, L, {"Leave her be, Tess.", "She's earned a breath."}, 19, N},
    {19, G, Ks, R, {"No. She's right to tease.", "I came down to die well."}, 20, K},
    {20, G, Ks, R, {"Every night since the Flood I've", "danced alone in the dark.", "I told myself that made me strong.", "It only made me lonely."}, 21, K},
    {21, G, Ks, R, {"The Matriarch was my last act.", "One dance, no audience.", "And then you walked in", "and spoiled the ending."}, 22, N},
    {22, M, Ks, L, {"Good! Endings like that", "deserve to be spoiled."}, 23, N},
    {23, M, T, R, {"What now, then? Back up the Well", "for a hot meal and a sulk?"}, 24, N},
    {24, G, T, L, {"Tess."}, 25, N},
    {25, G, M, R, {"Arden, say something to her."}, 26, N},
    {26, A, M, L, {"All right. Kestrel, hear me out.", "I'm not much for speeches."}, 27, K},
    {27, A, M, L, {"We're going down, as deep as the", "Well goes. Something below lifts", "the water, and we mean to stop", "it before the town drowns."}, 28, K},
    {28, A, M, L, {"We could use a blade like yours.", "And maybe you could use", "someone to watch you dance.", "Come with us."}, 29, N},
    {29, A, Ks, R, {"You want me in your company?", "After I told you to get lost?", "You're a strange leader, leader.", "...Fine. Someone has to keep up."}, 30, N},
    {30, A, Ks, L, {"Then welcome. The rest of us", "will try to keep up with you."}, 31, N},
    {31, A, Ks, L, {"And no more dancing alone.", "That's my one rule."}, 32, N},
    {32, A, Ks, R, {"One rule. I can live with that.", "Lead on."}, kFinish, N},
};
// clang-format on
constexpr int kDone[] = {113};
}  // namespace k113

// --- 116: Hale (slots: Arden 1, Gorrick 2, Tess 3, Oriel 4, Hale 5, Mirelle 6) -------------------
namespace k116 {
// Slots follow this scene's own order, not the roster's: Mirelle is roster 1 yet sits in slot 6. M
// is 2 in 113, so a page copied from there would show someone else.
constexpr int A = 1, G = 2, T = 3, O = 4, H = 5, M = 6;
constexpr GraphLoad kGraphs[] = {{.roster = 0}, {.roster = 2}, {.roster = 3},
                                 {.roster = 4}, {.roster = 6}, {.roster = 1}};
// clang-format off
constexpr TalkPage kPages[] = {
    {0, 0, 0, R, {"...Spirit of the deep, hear me.", "Let the drowned rest at last."}, 1, K},
    {1, 0, 0, R, {"", "Leave this man be, witch!", "You'll not have his soul!"}, 2, N},
    {2, T, 0, L, {"Somebody's shouting back there!"}, 3, N},
    {3, T, H, R, {"Delvers? Stay where you are.", "She is stronger than she looks."}, 4, K},
    {4, T, H, R, {"The Well Witch has been feeding", "on the miners' spirits for weeks.", "I came to set them free."}, 5, N},
    {5, G, H, L, {"A monk of the Shrine, by the robe.", "Maud sent you down here alone?"}, 6, N},
    {6, G, A, R, {"She's coming. Weapons up!"}, 7, N},
    {7, H, A, L, {"Then I will not turn you away.", "Stand with me, delvers."}, 8, K},
    {8, H, A, L, {"Keep her eyes on you,", "and I'll keep you on your feet."}, 9, K},
    {11, G, 0, L, {"The old hag's gone back to mud.", "Good riddance."}, 12, N},
    {12, G, H, R, {"Listen. Do you hear it?", "The spirits she held are leaving.", "They're going up, toward the light.", "They're finally going home."}, 13, N},
    {13, T, H, L, {"I don't hear a thing.", "But it feels... lighter in here."}, 14, N},
    {14, T, H, R, {"That is them, thanking you.", "And I thank you too."}, 15, N},
    {15, M, H, L, {"You were amazing, Brother...?", "Sorry, we never asked", "your name."}, 16, N},
    {16, M, O, R, {"Hale, if I remember the Shrine's", "rolls. A healer of some renown.", "Maud speaks well of you."}, 17, N},
    {17, M, O, L, {"Oriel, you've read the Shrine's", "rolls? Of course you have."}, 18, N},
    {18, M, H, R, {"Yes. I am Hale, of the Shrine."}, 19, K},
    {19, M, H, R, {"And Maud speaks well of anyone", "who comes back up alive."}, 20, N},
    {20, G, H, L, {"Ha! That she does.", "Well, Hale. You've done what", "you came for."}, 21, K},
    {21, G, H, L, {"Going back up now?", "A monk alone down here won't", "last long. No offence."}, 22, N},
    {22, G, H, R, {"None taken. It is true."}, 23, N},
    {23, T, H, L, {"Then don't be alone!", "We're short of a healer anyway."}, 24, N},
    {24, T, H, R, {"Are you? I had noticed."}, 25, N},
    {25, G, H, L, {"Come with us, Hale.", "We could use a steady hand."}, 26, N},
    {26, G, T, R, {"And someone to patch us up", "after Gorrick charges into", "things head first."}, 27, N},
    {27, H, T, L, {"He does seem to favour it."}, 28, N},
    {28, H, G, R, {"I'll thank you both to stop that.", "Well, monk? The Well is rising.", "There'll be more souls to free", "the deeper we go."}, 29, N},
    {29, H, G, L, {"Then my road goes down with yours."}, 30, N},
    {30, H, G, R, {"Good. Welcome aboard."}, 31, K},
    {31, H, G, R, {"And mind that robe in the pools."}, kFinish, N},
};
// clang-format on
constexpr int kDone[] = {116};
}  // namespace k116

// --- 125: Fenna (slots: Arden 1, Mirelle 2, Hale 3, Sigrun 4, Fenna 5, the garden 6) -------------
namespace k125 {
// Only the five people have a letter. Slot 6 is the garden picture, which no page names; CEvent125
// draws it through kGardenPicture.
constexpr int A = 1, M = 2, H = 3, S = 4, F = 5;
// The last entry loads by path instead of roster number. kGardenPicture relies on its place, so a
// portrait put in before it means changing that constant too.
constexpr GraphLoad kGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 6},
                                 {.roster = 7}, {.roster = 8}, {.path = "img/Event_EV205_Graph1.png"}};
// clang-format off
constexpr TalkPage kPages[] = {
    {0, A, 0, L, {"The Tide Garden. The dead pool."}, 1, N},
    {1, A, M, R, {"It's so grey. Like ash under water.", "Do we just put the seed in?"}, 2, N},
    {2, A, M, L, {"Into its heart, I think.", "Where the old seed was taken from."}, 3, N},
    {3, A, M, R, {"Then let's do it properly.", "Hale, will you?"}, 4, N},
    {4, H, M, L, {"Gladly. Its grief is eased now.", "It only wants to come home."}, 5, N},
    {5, H, A, R, {"Go on, Hale. Set it down", "gently, at the pool's heart."}, 6, N},
    {7, M, A, L, {"Oh... it's glowing again."}, 8, N},
    {8, M, A, R, {"It will take time. Let's rest here."}, 9, N},
    {12, A, 0, L, {"Morning already? Someone was", "singing in my sleep."}, 13, N},
    {13, A, S, R, {"Not in your sleep, Arden.", "Look at the pool."}, 14, N},
    {14, F, S, L, {"Oh! You're awake.", "I... I didn't mean to wake you."}, 15, N},
    {15, F, S, R, {"Fenna. So you slept here.", "I thought the blight took you."}, 16, N},
    {16, M, S, L, {"Sigrun, you know her?", "Who is she?"}, 17, N},
    {17, M, F, R, {"I tend the garden.", "I'm the last gardener left."}, 18, K},
    {18, M, F, R, {"When the seed was taken, the", "garden died, and I slept with it.", "Now it's waking. So am I."}, 19, K},
    {19, M, F, R, {"Thank you for bringing it home.", "I felt it, all night long."}, 20, N},
    {20, M, F, L, {"So you sang to it all night?", "To help it grow?"}, 21, N},
    {21, M, S, R, {"The gardeners sing the coral", "awake. Without the song,", "it goes dark and dies."}, 22, N},
    {22, A, S, L, {"Then the rising water..."}, 23, K},
    {23, A, S, L, {"If we find what's pushing it up,", "the garden stays safe.", "That's what we're here to do."}, 24, N},
    {24, A, F, R, {"Truly?"}, 25, N},
    {25, M, F, L, {"Truly. Come with us, Fenna.", "Your song made us all feel better.", "We could use that down there."}, 26, N},
    {26, M, F, R, {"I've never left the garden.", "I don't know how to fight.", "But I know how to heal,", "and how to keep things growing."}, 27, K},
    {27, M, F, R, {"If it saves the garden...", "I'll go."}, 28, K},
    {28, M, F, R, {"I'll come with you.", "Please look after me."}, kFinish, N},
};
// clang-format on
constexpr int kDone[] = {125};
constexpr int kArms[] = {126};
}  // namespace k125

// --- 136: Yara (slots: Arden 1, Mirelle 2, Yara 3) --------------------------------------------------
namespace k136 {
// Steps are labels, not positions: this scene counts by tens and slips 131 in between 130 and 140.
// Apart from step 0, a page is reached through another page's next step, so inserting one means
// changing the page before it as well.
constexpr int A = 1, M = 2, Y = 3;
constexpr GraphLoad kGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 37}};
// clang-format off
constexpr TalkPage kPages[] = {
    {0, A, 0, L, {"A hut? Here, on the first fathom?"}, 10, N},
    {10, A, M, R, {"It wasn't here before, I'm sure.", "Smoke's coming out of the roof."}, 20, N},
    {20, A, M, L, {"Hello? Anyone home?"}, 30, N},
    {30, A, 0, R, {"Go away.", "I don't take visitors."}, 40, N},
    {40, A, 0, L, {"We only want to talk."}, 50, N},
    {50, A, M, R, {"Arden, leave it. Whoever it is", "sounds like a bear with a cold."}, 60, N},
    {60, A, M, L, {"Someone who lives this close to", "the Well might know something."}, 70, N},
    {70, A, M, R, {"Fine. But you knock this time."}, 80, N},
    {80, Y, M, L, {"I heard that. The name's Yara."}, 90, N},
    {90, Y, A, R, {"Sorry. We didn't mean to", "disturb you. We've come up from", "below the Sovereign's throne."}, 100, N},
    {100, Y, A, L, {"Below? So the throne is empty.", "I felt the water change.", "It tastes of old roots now.", "Of things that should stay asleep."}, 110, N},
    {110, Y, A, R, {"You've been down there?"}, 120, N},
    {120, M, A, L, {"She looks like she's been", "everywhere, Arden."}, 130, N},
    {130, M, Y, R, {"Twenty years, girl.", "I went down with the first delve.", "I came back alone.", "I've kept my own company since."}, 131, N},
    {131, A, Y, L, {"Then nobody alive knows", "the deep as you do."}, 140, N},
    {140, A, Y, R, {"I know it bites.", "I know its venoms.", "I know how to bite back."}, 150, N},
    {150, M, Y, L, {"Then teach us! Come down with us.", "We're going to the bottom,", "whatever waits there."}, 160, N},
    {160, M, Y, R, {"Ha. You're serious.", "You actually mean it."}, 170, K},
    {170, M, Y, R, {"Twenty years I've said no to", "every fool at my door."}, 180, N},
    {180, M, Y, L, {"We're not every fool."}, 190, N},
    {190, M, A, R, {"She's right. We're special fools."}, 200, N},
    {200, Y, A, L, {"...Hmph. Honest, at least.", "That's rarer than courage."}, 210, N},
    {210, Y, A, R, {"Will you come?"}, 220, N},
    {220, Y, A, L, {"Something down there stirs.", "I'd rather face it than wait."}, 230, N},
    {230, Y, M, R, {"Is that a yes?"}, 240, K},
    {240, Y, M, R, {"It's a yes, isn't it!", "Arden, she's smiling.", "I think she's smiling."}, 250, N},
    {250, Y, M, L, {"I am not smiling."}, 260, N},
    {260, Y, M, R, {"You are a little.", "Don't worry, we won't tell.", "Well, we might tell Hesper.", "Everyone tells Hesper."}, 270, N},
    {270, Y, M, L, {"...Get your gear. We leave now."}, 280, N},
    {280, Y, M, R, {"Right away!"}, 290, K},
    {290, Y, M, R, {"Arden, hurry up!"}, 300, N},
    {300, A, M, L, {"Coming, coming.", "Welcome, Yara.", "We're glad to have you."}, 310, N},
    {310, A, Y, R, {"Don't be glad yet.", "I snore."}, 320, N},
    {320, M, Y, L, {"So does Gorrick.", "You'll fit right in."}, 330, N},
    {330, M, A, R, {"Let's go. The deep won't wait,", "and neither will she,", "by the look of it."}, 340, N},
    {340, M, A, L, {"Down we go, then."}, 350, N},
    {350, M, A, L, {"Together."}, kFinish, N},
};
// clang-format on
constexpr int kDone[] = {136};
}  // namespace k136

// Each row must agree with its pages. In 113, page 10 leads to waitStep 11, which has no page, nor
// has afterStep 12, and resumeStep 13 is where the pages take up again. The .member is the roster
// number of the newcomer's portrait, and .joinStep is the page that ends in kFinish. The notice
// may fall earlier, at 31 against 32 in 113. Designated initializers must follow the order in
// which RecruitRow declares its fields, or the row will not compile.
constexpr RecruitRow kRows[] = {
    {.id = 113,
     .member = 5,
     .graphs = k113::kGraphs,
     .lastGraph = 7,
     .pages = k113::kPages,
     .fight = {.handOffStep = 10,
               .battleId = 1,
               .track = &kRecruitFightTrack,
               .waitStep = 11,
               .afterStep = 12,
               .resumeStep = 13},
     .noticeStep = 31,
     .noticeLine = "Kestrel joined the company!",
     .joinStep = 32,
     .doneIds = k113::kDone,
     .partyLeave = true},
    {.id = 116,
     .member = 6,
     .graphs = k116::kGraphs,
     .lastGraph = 7,
     .pages = k116::kPages,
     .fight = {.handOffStep = 8,
               .battleId = 2,
               .track = &kRecruitFightTrack,
               .waitStep = 9,
               .afterStep = 10,
               .resumeStep = 11},
     .noticeStep = 31,
     .noticeLine = "Hale joined the company!",
     .joinStep = 31,
     .doneIds = k116::kDone,
     .partyLeave = true,
     .detourId = 114,
     .detourArms = 134},
    {.id = 125,
     .member = 8,
     .graphs = k125::kGraphs,
     .lastGraph = 6,
     .pages = k125::kPages,
     .noticeStep = 28,
     .noticeLine = "Fenna joined the company!",
     .joinStep = 28,
     .doneIds = k125::kDone,
     .armIds = k125::kArms,
     .make = MakeOwnRow<CEvent125>},
    {.id = 136,
     .member = 37,
     .graphs = k136::kGraphs,
     .lastGraph = 3,
     .pages = k136::kPages,
     .noticeStep = 350,
     .noticeLine = "Yara joined the company!",
     .joinStep = 350,
     .doneIds = k136::kDone},
};

}  // namespace

// The span views a static table, so pointers to its rows stay valid after the call.
std::span<const RecruitRow> RecruitRowsFloor1() {
    return kRows;
}

// The same rows again, for the floors' tables. Only .recruits is set; the other fields of
// FloorRows keep their defaults.
const FloorRows kRecruitsFloor1 = {.recruits = kRows};

// ---- The garden (125) -----------------------------------------------------------------------------

namespace {

// An index into graphs, which counts from 1: the sixth entry of k125::kGraphs.
constexpr int kGardenPicture = 6;

}  // namespace

// Sets up nothing further, since the scene keeps no state beyond the step, tick and graphs it
// inherits.
CEvent125::CEvent125(CEventList* list, const RecruitRow& row) : CRecruitEvent(list, row) {}

// Shows the garden from its slide until the screen is dark. Step 11 is left out, so the picture is
// gone before the fade lifts, and the solid black of step 10 hides the change.
void CEvent125::DrawUnderPage() {
    // x falls by 80 a tick, from 738 at tick 0 to 738 - 640 = 98 at tick 8, exactly where the next
    // line holds the picture. Change the speed or step 6's limit of 8 alone and the picture jumps
    // between the two steps.
    if (step == 6) DrawGraphAt(738 - 80 * tick, 48, graphs[kGardenPicture], 0);
    if (step >= 7 && step <= 10) DrawGraphAt(98, 48, graphs[kGardenPicture], 0);
}

// Plays steps 6, 9, 10 and 11, for which k125::kPages has no page: the slide, the fade to black,
// the line in the dark and the fade back. Each branch leaves by its own GoTo, the last of them to
// page 12. For the other steps it returns false and leaves them to the page table.
bool CEvent125::OwnStep() {
    CSystem* system = tpl::System(*this);
    if (step == 6) {
        // The garden slides in beside Hale's last words.
        scene::RiseTick(*this, 8);
        // Page 5 led here, so its lines stay up, already at rest, while the picture moves. The
        // result of PageOf is dereferenced at once, so the table must keep page 5, and page 8 for
        // the fade below.
        const TalkPage& said = *PageOf(5);
        scene::DrawTalkAtRest(*this, said.left, said.right, said.side, said.lines, 4);
        // The tick is tested first, so a press during the slide does not turn the page.
        if (tick == 8 && tpl::Decide(*this)) scene::GoTo(*this, 7);
    } else if (step == 9) {
        scene::RiseTick(*this, 60);
        const TalkPage& said = *PageOf(8);
        scene::DrawTalkAtRest(*this, said.left, said.right, said.side, said.lines, 4);
        // Grows by 5 a tick: 50 at tick 10, 255 at tick 51, 300 at tick 60. The last nine ticks
        // are therefore past the top of an eight-bit alpha.
        SetBlendMode(kBlendAlpha, 5 * tick);
        DrawGraphAt(0, 0, system->blackScreenImage, 1);
        // The blend mode stays set until it is changed, so without this later drawing would be
        // blended too.
        SetBlendMode(kBlendNone, 0);
        // kKept carries the tick of 60 over. Step 10 leaves it alone and step 11 counts down from
        // it, so a tick started afresh at 0 on either jump would end the fade back at once.
        if (tick == 60) scene::GoTo(*this, 10, kKept);
    } else if (step == 10) {
        DrawGraphAt(0, 0, system->blackScreenImage, 1);
        scene::BannerBox(system, kBannerJoin, kGardenInterludeLine);
        if (tpl::Decide(*this)) scene::GoTo(*this, 11, kKept);
    } else if (step == 11) {
        // The fade in reverse: the same 5 * tick thins the black as the tick falls, until at 0
        // nothing covers the scene and page 12 can begin.
        scene::FallTick(*this);
        SetBlendMode(kBlendAlpha, 5 * tick);
        DrawGraphAt(0, 0, system->blackScreenImage, 1);
        SetBlendMode(kBlendNone, 0);
        if (tick == 0) scene::GoTo(*this, 12);
    } else {
        return false;
    }
    return true;
}

// ---- Lookup ---------------------------------------------------------------------------------------

const RecruitRow* FindRecruitRow(int id) {
    // Fathom 1's rows come first and the first match wins, so an id repeated further on would not
    // be found. The list of spans is a temporary, but the spans view static tables, so the
    // returned pointer outlives the loop.
    for (std::span<const RecruitRow> rows : {RecruitRowsFloor1(), RecruitRowsFloors2To5()}) {
        for (const RecruitRow& r : rows) {
            if (r.id == id) return &r;
        }
    }
    return nullptr;
}

bool IsRecruitId(int id) {
    // 516 and 517 have no row in either table and are named by hand. For them the answer is true
    // while FindRecruitRow gives nullptr, so a caller that needs the row must still test the
    // pointer.
    return FindRecruitRow(id) != nullptr || id == 516 || id == 517;
}
