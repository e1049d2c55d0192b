// Scenes that recur with other numbers: the colour switches, the fail-safe terminals, the finds of
// the wanderer's relic (the last of which brings Tamsin), and three talks between Arden and Mirelle.
#include <cstdio>
#include <iterator>

#include "events/content/templates.h"
#include "events/frame/event_scene.h"
#include "events/frame/event_templates.h"
#include "events/frame/templates_common.h"
#include "party/chara.h"
#include "platform/platform.h"

namespace {

// ---- Colour switches --------------------------------------------------------------------------

constexpr int sA = 1;  // Arden
// These numbers are image slots, not character numbers. Slots count from 1 in the order the
// constructor loads them, so portrait 4, loaded second, is slot 2. Reordering the AddStandGraph
// calls would put the wrong face beside the words.
constexpr int sO = 2;  // Oriel

// clang-format off
constexpr TalkPage kSwitchPages[] = {
    {0, sA, 0, kSpeakLeft, {"A lever, set into the wall.", "Oriel, which one is this?"}, 10, false},
    {20, sA, sO, kSpeakRight, {"It feeds the Court's barriers.", nullptr, "Shall we throw it?"}, 30, false},
    {30, sA, sO, kSpeakLeft, {"Let me think about it..."}, 40, false},
    {100, sA, sO, kSpeakLeft, {"Let's do it.", "Here goes... hnnngh!"}, 110, false},
    {110, sA, sO, kSpeakRight, {"It moved! Somewhere a barrier", "must have changed."}, 110, false},
    {200, sA, sO, kSpeakLeft, {"No, let's leave it as it is.", "We can always come back."}, 200, false},
};
// The first choice is answer 1 of the prompt and leads to page 100; the second leads to page 200.
constexpr const char* kFlip = "Throw it (Z)";
constexpr const char* kKeep = "Leave it (X)";
// clang-format on

const char* ColourName(int flag) {
    // The default stands for flag 1202, the one other flag the switch rows use. A fourth lever
    // colour would need its own case, or it would introduce itself as blue.
    switch (flag) {
        case 1200:
            return "This is the red lever.";
        case 1201:
            return "This is the green lever.";
        default:
            return "This is the blue lever.";
    }
}

// ---- Terminals --------------------------------------------------------------------------------

constexpr int kConsoleCaptionX = 424;
// Both arrays need three entries, because the drawing code picks one of them and then steps to
// entries 1 and 2 by pointer.
constexpr const char* kLockedLines[3] = {"THIS LOCK-SEAL HOLDS FAST.", "THE INNER DOOR STAYS SHUT.", ""};
constexpr const char* kOpenLines[3] = {"THE SEAL-STONE WAKES...", "THIS LOCK-SEAL IS BROKEN.",
                                       "ONE SEAL OF THE INNER DOOR IS OPEN."};

// ---- Relic finds ------------------------------------------------------------------------------

constexpr int rA = 1;  // Arden
// The slots follow the constructor's four loads: portraits 0, 1, 7 and kTamsin become 1, 2, 3 and
// 4.
constexpr int rM = 2;  // Mirelle
constexpr int rS = 3;  // Sigrun
constexpr int rT = 4;  // Tamsin
constexpr int kRelicItem = 38;
// One number serves twice: it picks the portrait to load and names the member who joins.
constexpr int kTamsin = 17;
// The fight with the relic's keeper, after the page of 200.
constexpr SceneFight kRelicFight = FightOnPage(200, 18, BattleRole::midBossB);

// clang-format off
constexpr TalkPage kFindPages[] = {
    {0, rS, 0, kSpeakLeft, {"Hold. Something glints in the stones."}, 10, false},
    {10, rS, rA, kSpeakRight, {"A shard of something, with a mark", "scratched into it. Whose is that?"}, 20, false},
    {20, rS, rA, kSpeakLeft, {"A traveller's sign, a wanderer's mark.", "Whoever dropped it walks these halls."}, 30, false},
    {40, rS, rA, kSpeakRight, {"Look at the broken edge. It's only", "one piece of something bigger."}, 50, false},
    {50, rS, rA, kSpeakLeft, {"Then we shall keep it safe", "until its owner finds us."}, 60, false},
    {60, rS, rA, kSpeakRight, {"Right. Let's keep moving."}, 60, false},
    {100, 0, rA, kSpeakLeft, {"Hey! You there! Stop right there!"}, 110, false},
    {110, 0, rA, kSpeakRight, {"Who's that? Show yourself!", "We mean you no harm."}, 120, false},
    {120, rT, rA, kSpeakLeft, {"I'm Tamsin, and those are my", "shards. All seven, it seems.", "I've been following you for days."}, 130, false},
    {130, rT, rA, kSpeakRight, {"They're yours? We've kept them", "safe for you, every one."}, 140, false},
    {140, rT, rA, kSpeakLeft, {"Kept them? Or kept them from me?", "Words are cheap down here.", "Let's see what your blades say."}, 150, false},
    {150, rT, rA, kSpeakRight, {"Wait, you want to fight us?", "Over a handful of shards?"}, 160, false},
    {160, rS, rA, kSpeakLeft, {"She means it, Arden.", "That is a spellblade's stance.", "Draw, or be cut down."}, 170, false},
    {170, rS, rT, kSpeakRight, {"Smart knight. Now, show me", "whether you're worth my relic."}, 180, kKept},
    {180, rS, rT, kSpeakRight, {"And don't hold back.", "I certainly won't."}, 190, false},
    {190, rA, rT, kSpeakLeft, {"Fine. If that's the only way", "you'll listen to us.", "Everyone, get ready!"}, 200, false},
    {200, rA, rT, kSpeakRight, {"That's the spirit.", "Here I come!"}, 210, kKept},
    {230, rT, 0, kSpeakLeft, {"Ha... ha... All right, all right.", "You win. You really can fight."}, 240, false},
    {240, rT, rS, kSpeakRight, {"You fought well yourself, wanderer."}, 250, kKept},
    {250, rT, rS, kSpeakRight, {"Now, will you hear us out?"}, 260, false},
    {260, rA, rS, kSpeakLeft, {"We're going all the way down."}, 270, kKept},
    {270, rA, rS, kSpeakLeft, {"The Well is rising, and something", "down there wants it to.", "A blade like yours would help.", "And your shards are yours. Take them."}, 280, false},
    {280, rA, rT, kSpeakRight, {"Keep them. They're safer with a", "company that fights like that."}, 290, false},
    {290, rA, rT, kSpeakLeft, {"Then... you'll come with us?"}, 300, false},
    {300, rA, rS, kSpeakRight, {"She has nowhere better to be,", "by the look of her."}, 310, false},
    {310, rT, rS, kSpeakLeft, {"Ha! Fair enough. I'll come along,", "at least until I get bored."}, 320, false},
};
// clang-format on

constexpr const char* kRelicLine = "Got the wanderer's shard!";
constexpr const char* kJoinLine = "Tamsin joined the company!";

// ---- Dialogues --------------------------------------------------------------------------------

constexpr int dA = 1;  // Arden
// Slots 1 and 2 are portraits 0 and 1, which the constructor loads first for each family, so the
// three page tables and the long talks with their own words can share these names.
constexpr int dM = 2;  // Mirelle

// clang-format off
constexpr TalkPage kLongTalk[] = {
    {0, dA, 0, kSpeakLeft, {"Mirelle, wait a moment."}, 10, false},
    {10, dA, dM, kSpeakRight, {"Hm? What is it? You've got", "your serious face on."}, 20, false},
    {20, dA, dM, kSpeakLeft, {"Do you ever think about the town?", "About what happens if we fail", "down here?"}, 30, false},
    {30, dA, dM, kSpeakRight, {"Every night. Then I stop, because", "it doesn't help."}, 40, kKept},
    {40, dA, dM, kSpeakRight, {"Besides, you never fail at anything", "for long. You just get stubborn", "and keep at it."}, 50, false},
    {50, dA, dM, kSpeakLeft, {"That's not much of a plan."}, 60, false},
    {60, dA, dM, kSpeakRight, {"It's worked so far!", "Twenty years of being stubborn,", "and here you are."}, 70, false},
    {70, dA, dM, kSpeakLeft, {"Here we are. Thanks, Mirelle.", "I'm glad it's you beside me.", "It's always been you."}, 80, false},
    {80, dA, dM, kSpeakRight, {"Don't get soppy on me now.", "Come on, the others are waiting.", "Last one down buys supper."}, 90, false},
    {90, dA, dM, kSpeakLeft, {"That's not fair, you had a head", "start! Mirelle!"}, 90, false},
};
// Two endings share one table. Pages 0 to 70 play at the pillar read first; at the second one
// Update leaves after page 30 for pages 100 to 120. Pages 70 and 120 name themselves as next,
// since Update ends the event there.
constexpr TalkPage kTwinTalk[] = {
    {0, dA, 0, kSpeakLeft, {"A pillar, with writing carved on it."}, 10, false},
    {10, dA, dM, kSpeakRight, {"Court script. Let me see...", "It's one of the arch's pillars!"}, 20, false},
    {20, dA, dM, kSpeakLeft, {"One of the pair Oriel spoke of?", "The two that hold its key?"}, 30, kKept},
    {30, dA, dM, kSpeakLeft, {"Then the arch wants to hear it.", "Can you read what it says?"}, 40, false},
    {40, dA, dM, kSpeakRight, {"'Where the coral sings, the door", "remembers its name...'"}, 50, false},
    {50, dA, dM, kSpeakLeft, {"Pretty. And not very helpful.", "Its twin must say the rest."}, 60, kKept},
    {60, dA, dM, kSpeakLeft, {"The hall is built in mirror halves.", "The other pillar should stand on", "the far side."}, 70, false},
    {70, dA, dM, kSpeakRight, {"Then let's find it and hear", "what it says. I love a riddle.", "Well, most riddles."}, 70, false},
    {100, dA, dM, kSpeakRight, {"It's the twin! It ends the verse."}, 110, false},
    {110, dA, dM, kSpeakLeft, {"So both pillars have been heard.", "The arch should be open now."}, 120, false},
    {120, dA, dM, kSpeakRight, {"Listen... did you hear that?", "Stone moving, not far from here."}, 120, false},
};
// The last page is 80, not 90 as in the long talks, and Update sets its end step to match. A page
// added at the end needs that number changed too.
constexpr TalkPage kShortTalk[] = {
    {0, dA, 0, kSpeakLeft, {"Look, Mirelle. Coral, glowing."}, 10, false},
    {10, dA, dM, kSpeakRight, {"It glows all through these halls."}, 20, false},
    {20, dA, dM, kSpeakLeft, {"The old stories said the reefs", "here sing when the tide turns.", "I thought they were made up."}, 30, false},
    {30, dA, dM, kSpeakRight, {"Maybe not. Do you hear it?", "Very faint, like someone humming."}, 40, false},
    {40, dA, dM, kSpeakLeft, {"I do. It's coming from above us,", "back on the fathom we left."}, 50, false},
    {50, dA, dM, kSpeakRight, {"Then something up there has woken.", "We should go and look, later."}, 60, false},
    {60, dA, dM, kSpeakLeft, {"Later. First, let's see what", "this fathom has for us."}, 70, false},
    {70, dA, dM, kSpeakRight, {"Spoken like a true delver.", "All right, lead on.", "I'll keep an ear on the humming."}, 80, false},
    {80, dA, dM, kSpeakLeft, {"Stay close, then.", "If the singing changes, tell me.", "Even if it's only a little.", "Promise?"}, 80, false},
};
// clang-format on

}  // namespace

// clang-format off
// The long talks further down that have words of their own (templates.h).
const TalkPage kLongTalk774[10] = {
    {0, dA, 0, kSpeakLeft, {"Mirelle, hold on a moment."}, 10, false},
    {10, dA, dM, kSpeakRight, {"Again? That's your thinking face.", "I liked the serious one better."}, 20, false},
    {20, dA, dM, kSpeakLeft, {"The stones keep throwing us", "back to the start. Doesn't it", "wear you down?"}, 30, false},
    {30, dA, dM, kSpeakRight, {"A little. Then I draw another", "line on the map."}, 40, kKept},
    {40, dA, dM, kSpeakRight, {"Every wrong stone is one we", "never step on again. That's", "how a maze gets smaller."}, 50, false},
    {50, dA, dM, kSpeakLeft, {"You make it sound simple."}, 60, false},
    {60, dA, dM, kSpeakRight, {"It isn't. But you taught me,", "back when we got lost in the", "salt sheds as children."}, 70, false},
    {70, dA, dM, kSpeakLeft, {"I cried the whole way home.", "You held the lamp and sang.", "I remember."}, 80, false},
    {80, dA, dM, kSpeakRight, {"You cried less than you think.", "Come on, before a stone decides", "to send us back again."}, 90, false},
    {90, dA, dM, kSpeakLeft, {"Mirelle, wait! Which stone", "was the right one?"}, 90, false},
};
// A long talk has to finish on step 90, because Update ends the event when that page is left. With
// another last step the event would not end there: the page names itself as next and would come
// round again.
const TalkPage kLongTalk917[10] = {
    {0, dA, 0, kSpeakLeft, {"Mirelle, sit with me a moment."}, 10, false},
    {10, dA, dM, kSpeakRight, {"Here? With all these lanterns", "watching us? Go on, then."}, 20, false},
    {20, dA, dM, kSpeakLeft, {"These lanterns burned a hundred", "years down here. Someone kept", "them lit, all that time."}, 30, false},
    {30, dA, dM, kSpeakRight, {"Someone who wouldn't give up.", "Some people are like that."}, 40, kKept},
    {40, dA, dM, kSpeakRight, {"You're one of them, Arden.", "You'd never say so. That's", "how I know it's true."}, 50, false},
    {50, dA, dM, kSpeakLeft, {"I only keep walking."}, 60, false},
    {60, dA, dM, kSpeakRight, {"That's all it takes. Walking,", "one more step, when you'd", "rather sit down."}, 70, false},
    {70, dA, dM, kSpeakLeft, {"Then I'll keep walking, if", "you keep the map. That's", "the deal, isn't it?"}, 80, false},
    {80, dA, dM, kSpeakRight, {"That's been the deal since we", "were six. Now up you get.", "The others are waiting."}, 90, false},
    {90, dA, dM, kSpeakLeft, {"Right behind you. Mind the", "lanterns, they're hot!"}, 90, false},
};
// Page 30 is marked kKept because page 40 has the same pair with the same one speaking. The other
// pages here hand over to the other speaker, or, like 90, end the talk.
const TalkPage kLongTalk1122[10] = {
    {0, dA, 0, kSpeakLeft, {"Mirelle, look at this street."}, 10, false},
    {10, dA, dM, kSpeakRight, {"Stalls and awnings, all under", "the water. What about it?"}, 20, false},
    {20, dA, dM, kSpeakLeft, {"It's like the market at home.", "Same stalls, same counters.", "People lived here, like us."}, 30, false},
    {30, dA, dM, kSpeakRight, {"I know. I keep seeing Hesper", "behind every counter."}, 40, kKept},
    {40, dA, dM, kSpeakRight, {"It makes me want to hurry.", "If the Well spills over, our", "market looks like this."}, 50, false},
    {50, dA, dM, kSpeakLeft, {"It won't. Not ours."}, 60, false},
    {60, dA, dM, kSpeakRight, {"You sound very sure, for a", "boy who can't find his own", "boots in the morning."}, 70, false},
    {70, dA, dM, kSpeakLeft, {"I'm sure of you. And of", "the others. That's enough", "to be sure of the rest."}, 80, false},
    {80, dA, dM, kSpeakRight, {"...That was almost clever.", "Come on, before you spoil it.", "The lanes won't open themselves."}, 90, false},
    {90, dA, dM, kSpeakLeft, {"Wait, what do you mean,", "almost clever? Mirelle!"}, 90, false},
};
// As with its siblings, the array size of 10 is part of the type, so adding a page also means
// changing the declaration in templates.h.
const TalkPage kLongTalk1230[10] = {
    {0, dA, 0, kSpeakLeft, {"Mirelle, can we stop here?"}, 10, false},
    {10, dA, dM, kSpeakRight, {"By the water's edge? All right.", "Just for a moment."}, 20, false},
    {20, dA, dM, kSpeakLeft, {"Whole families lived on this", "quay once. Fishing, mending", "nets, like at home."}, 30, false},
    {30, dA, dM, kSpeakRight, {"And now only the water stays.", "The water, and us."}, 40, kKept},
    {40, dA, dM, kSpeakRight, {"I used to think the Court", "was only monsters. It's", "people, mostly. Sad ones."}, 50, false},
    {50, dA, dM, kSpeakLeft, {"Nerys was one of them."}, 60, false},
    {60, dA, dM, kSpeakRight, {"She still is. I think that's", "why she picked you. You never", "see the monster first."}, 70, false},
    {70, dA, dM, kSpeakLeft, {"I see you first. Every time.", "You're always right there,", "at my side."}, 80, false},
    {80, dA, dM, kSpeakRight, {"Where else would I be, you", "great lump? Come on. The others", "will think we fell in."}, 90, false},
    {90, dA, dM, kSpeakLeft, {"We nearly did! Mind that", "step, it's slippery!"}, 90, false},
};
// clang-format on

// ---- Colour switches --------------------------------------------------------------------------

CColourSwitchEvent::CColourSwitchEvent(CEventList* list, const SwitchRow& r) : CEvent(list, r.id), row(r) {
    AddStandGraph(0);
    AddStandGraph(4);
}

// Pages 0 to 30 lead to the prompt on steps 40 and 50. Yes goes through 100 and 110, no goes to
// 200, and leaving 110 or 200 ends the event. The flag changes only when page 110 is left, so
// nothing is written while the player is still choosing or reading.
int CColourSwitchEvent::Update() {
    scene::DungeonBackdrop(*this);
    // This is a reference into the shared states array, so the assignment further down is the
    // lasting change. The text of page 20 and the flip both work from this one value.
    std::int32_t& value = tpl::States(*this)[row.flag];
    // TalkPageStep moves step on when a page is left, so the step is saved first; the tests after
    // the call ask which page was left, not which one comes next.
    const int at = step;
    if (step == 10) {
        // Step 10 has no entry in kSwitchPages because its text depends on the flag; it is built
        // afresh on each frame. It leads to 20 with kKept, as the same pair and speaker go on.
        const TalkPage colour = {10, sA, sO, kSpeakRight, {ColourName(row.flag)}, 20, kKept};
        scene::TalkPageStep(*this, colour);
    } else if (step == 20) {
        // Entry 1 is the page of step 20, and its second line is null in the table. The copy gets
        // the lamp line filled in, since the table itself is constant.
        TalkPage state = kSwitchPages[1];
        state.lines[1] = value == 1 ? "Right now its lamp is lit." : "Right now its lamp is dark.";
        scene::TalkPageStep(*this, state);
    } else if (step == 40 || step == 50) {
        // Entry 2, the page of step 30, is the one handed to the prompt. An answer of 0 means the
        // player has not chosen yet, so the step stays put.
        if (const int answer = scene::FrozenPromptStep(*this, &kSwitchPages[2], 40, kFlip, kKeep);
            answer != 0) {
            scene::GoTo(*this, answer == 1 ? 100 : 200);
            // The answer page starts with its tick already at 4, the value to which the town
            // scenes raise a talk page, instead of opening from the start again.
            tick = 4;
        }
    } else if (const TalkPage* page = scene::FindPage(kSwitchPages, std::size(kSwitchPages), step)) {
        if (scene::TalkPageStep(*this, *page) == 1 && (at == 110 || at == 200)) {
            // A value of 1 becomes 0 and any other becomes 1. With strictFlip a value outside 0
            // and 1 is left alone: if flag 1200 held 2, event 1016 would set it to 1, while event
            // 1112 would leave it at 2.
            if (at == 110 && (!row.strictFlip || value == 0 || value == 1)) value = value == 1 ? 0 : 1;
            // The terminals and finds end with EventState::done; the switch passes -1 instead, and
            // what it leaves behind is the flag.
            return scene::EventEnd(*this, -1, false);
        }
    }
    return scene::FloorFrameEnd(*this);
}

// ---- Terminals --------------------------------------------------------------------------------

CTerminalEvent::CTerminalEvent(CEventList* list, int eventId) : CEvent(list, eventId) {
    // The first image loaded becomes graphs[1], the screen DrawFooterAndScreen draws.
    AddImage("img/Event_EV1221_Graph1.png");
}

// Steps 0 and 40 raise the tick to 48 and steps 10 and 50 bring it back to 0, which closes and
// opens the curtains. Between them the screen waits for a press at 20, dark, and at 30, lit.
// Drawing comes after the step change, so a new step already shows on the frame it begins.
int CTerminalEvent::Update() {
    scene::DungeonBackdrop(*this);
    if (step == 0 || step == 40) {
        scene::RiseTick(*this, 48);
        // kKept carries the tick of 48 into the next step, which counts it down. Were it reset to
        // 0, the falling step would be over at once and the curtains would jump open.
        if (tick == 48) scene::GoTo(*this, step + 10, kKept);
    } else if (step == 10 || step == 50) {
        scene::FallTick(*this);
        // Step 50 has to be tested before the general case below, which would send the terminal
        // back to 20 and start it over.
        if (tick == 0 && step == 50) return scene::EventEnd(*this, EventState::done, false);
        if (tick == 0) scene::GoTo(*this, 20);
    } else if ((step == 20 || step == 30) && tpl::Decide(*this)) {
        // The tick is 0 here and is carried along, so the curtains stay open from 20 to 30 and
        // start closing from fully open at 40.
        scene::GoTo(*this, step + 10, kKept);
    }
    DrawFooterAndScreen();
    return 0;
}

// The terminals print the fathom's caption a little further right than the dungeon does; the
// terminal's screen stands over the footer and the curtains close over everything.
void CTerminalEvent::DrawFooterAndScreen() {
    scene::StatusFooterAt(*this, kConsoleCaptionX);
    // The screen appears at 10 and goes after 40. Both changes fall on a tick of 48, with the
    // curtains shut, so the player does not see the swap.
    if (step >= 10 && step <= 40) {
        // The press that moves step 20 to 30 is what switches the lamp word and all three lines
        // from locked to open.
        const bool open = step >= 30;
        DrawGraphAt(0, 0, graphs[1], 1);
        DrawFormattedText(310, 80, kEventTextColour, "%s", open ? "LIT" : "DARK");
        scene::DrawLines(180, 160, open ? kOpenLines : kLockedLines, 1);
        // Each call draws a single line, 30 pixels below the last, so the pointer is advanced by
        // hand.
        scene::DrawLines(180, 190, (open ? kOpenLines : kLockedLines) + 1, 1);
        scene::DrawLines(180, 220, (open ? kOpenLines : kLockedLines) + 2, 1);
    }
    if (step <= 50) scene::DrawCurtains(tpl::System(*this), tick);
}

// ---- Relic finds ------------------------------------------------------------------------------

CRelicFindEvent::CRelicFindEvent(CEventList* list, int eventId) : CEvent(list, eventId) {
    AddStandGraph(0);
    AddStandGraph(1);
    AddStandGraph(7);
    AddStandGraph(kTamsin);
}

// An ordinary find runs pages 0 to 20, the shard box at 30 and pages 40 to 60, then ends. When it
// completes the set it goes on from 100 to 200, through the fight, then from 230 to 310 and to the
// join at 320. The result boxes and the fight are tried before the page table, as their steps have
// no pages in it.
int CRelicFindEvent::Update() {
    scene::DungeonBackdrop(*this);
    std::int32_t* states = tpl::States(*this);
    const int at = step;
    if (step == 30 || step == 320) {
        if (ResultStep() == 1) return 1;
    } else if (scene::FightStep(*this, kRelicFight) >= 0) {
        // the fight's waits
    } else if (const TalkPage* page = scene::FindPage(kFindPages, std::size(kFindPages), step)) {
        // The table is constant, so the page is copied before a line may be swapped.
        TalkPage shown = *page;
        // Page 290 has a single line of its own; at find 809 a second one is added beneath it.
        if (step == 290 && id == 809) shown.lines[1] = "Truly? To the very bottom?";
        if (scene::TalkPageStep(*this, shown) == 1) {
            if (at == 60) {
                // The find marks itself done before the check below, because its own id is in the
                // list being checked. In the other order the last find would not count itself and
                // Tamsin would not appear.
                states[id] = EventState::done;
                // The check covers the whole of kRelicFindIds, including the two finds that
                // kDeeperFinds leaves out. Whichever find is completed last brings Tamsin,
                // whatever the order.
                if (!scene::AllDone(*eventList, kRelicFindIds))
                    return scene::EventEnd(*this, EventState::done, false);
                scene::GoTo(*this, 100);
            } else if (at == 200) {
                // A lost fight must not close the way to Tamsin for good: the find stays armed
                // until the fight is won, and the join then marks it done.
                states[id] = EventState::armed;
                scene::StartFight(*this, kRelicFight);
            }
        }
    }
    return scene::FloorFrameEnd(*this);
}

// The result boxes: the shard (decide taken at tick 30) and Tamsin's join (at tick 120), each over
// the page before it at rest. Returns 1 on the frame the event ends.
int CRelicFindEvent::ResultStep() {
    // Update calls this for steps 30 and 320 alone, so whatever is not the shard is the join.
    const bool relic = step == 30;
    const int cap = relic ? 30 : 120;
    scene::RiseTick(*this, cap);
    // The result is used without a null test, which holds as long as pages 20 and 310 stay in
    // kFindPages. Renumbering either one means changing it here.
    const TalkPage& shown = *scene::FindPage(kFindPages, std::size(kFindPages), relic ? 20 : 310);
    // The speaking side and the count of two lines are fixed here because pages 20 and 310 both
    // speak from the left with two lines. A third line added to either would be missing under the
    // box.
    scene::DrawTalkAtRest(*this, shown.left, shown.right, kSpeakLeft, shown.lines, 2);
    scene::BannerBox(tpl::System(*this), kBannerJoin, relic ? kRelicLine : kJoinLine);
    // A press before the tick reaches the cap is ignored, so hurrying through the talk cannot skip
    // the box.
    if (tick != cap || !tpl::Decide(*this)) return 0;
    if (!relic) {
        scene::JoinMember(tpl::Party(*this), kTamsin, false);
        return scene::EventEnd(*this, EventState::done, false);
    }
    // The step moves to 40 right after the gift, so the shard is given once and not again on the
    // next frame.
    scene::GiveItem(tpl::Party(*this), kRelicItem);
    scene::GoTo(*this, 40);
    return 0;
}

// ---- Dialogues --------------------------------------------------------------------------------

CDialogueEvent::CDialogueEvent(CEventList* list, const DialogueRow& r) : CEvent(list, r.id), row(r) {
    AddStandGraph(0);
    AddStandGraph(1);
    // The extra portrait comes last, so slots 1 and 2 stay the same for every family.
    if (row.family == DialogueFamily::twin704) AddStandGraph(4);
}

// The family picks a page table and the step that ends it, and one shared path then runs the
// pages. An event that plays through is marked done, which is how a pillar tells its twin that it
// has been heard.
int CDialogueEvent::Update() {
    scene::DungeonBackdrop(*this);
    // Rows without pages of their own use the shared talk. The count has to come from the same
    // source as the pointer, or the search would run past the table or miss pages.
    const TalkPage* pages = row.ownPages.empty() ? kLongTalk : row.ownPages.data();
    std::size_t count = row.ownPages.empty() ? std::size(kLongTalk) : row.ownPages.size();
    int last = 90;
    if (row.family == DialogueFamily::twin704) {
        pages = kTwinTalk;
        count = std::size(kTwinTalk);
        // The end is read off the step before the page runs: 70 while the first half plays, 120
        // once the talk has jumped to 100 or beyond.
        last = step >= 100 ? 120 : 70;
    } else if (row.family == DialogueFamily::short323) {
        pages = kShortTalk;
        count = std::size(kShortTalk);
        last = 80;
    }
    const int at = step;
    if (const TalkPage* page = scene::FindPage(pages, count, step)) {
        if (scene::TalkPageStep(*this, *page) == 1) {
            std::int32_t* states = tpl::States(*this);
            // The family is tested before the lookup because long talks carry an otherId of -1,
            // which would index in front of the array. If 704 is done when page 30 of 705 is left,
            // the talk goes to 100 instead of 40; read first, 704 goes on to 40.
            if (at == 30 && row.family == DialogueFamily::twin704 && states[row.otherId] == EventState::done)
                scene::GoTo(*this, 100);
            if (at == last) {
                if (row.family == DialogueFamily::short323) {
                    // ArmIds takes a list, so the single id is wrapped in an array; for row 615 it
                    // is 525.
                    const int arms[1] = {row.otherId};
                    scene::ArmIds(*eventList, arms);
                }
                return scene::EventEnd(*this, EventState::done, false);
            }
        }
    }
    return scene::FloorFrameEnd(*this);
}
