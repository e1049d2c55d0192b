// The town's place scenes (first visits of the Shrine, the Training Yard, the Low Tide and the
// Records House) and the two scenes on the town square with Nerys.
#include "events/content/town_events.h"

#include <iterator>

#include "app/key_input.h"
#include "app/system.h"
#include "events/frame/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "town/town.h"

// Plays one frame of a town scene, driven by a table of numbers and pages; the events below load
// their portraits and hand over their own table. Step 0 fades the place in, then control passes
// between talk pages and rest pages through their next steps until a page marked kSceneEnd. A
// press there asks the system for a fade-out, and when that fade finishes the reward is paid and
// the event ends. Step and tick live in the event, so the function keeps nothing between frames.
// It returns 0 until the end, then what TownEventEnd gives.
int RunTownScene(CEvent& ev, const TownScene& s) {
    CEventList* list = ev.eventList;
    CSystem* system = list->system;
    CTown* town = list->town;
    const CKeyInput* keys = list->keyInput;
    // Without a key input object nothing counts as pressed, so the checks below need no null test
    // of their own.
    const bool decide = keys != nullptr && keys->IsPressed(kButtonDecide) != 0;

    // The backdrop is drawn first because everything after it goes on top. Without a town, image 0
    // is passed instead of reading placeImages.
    scene::TownBackdrop(ev, town != nullptr ? town->placeImages[s.backdrop] : 0);
    if (ev.step == 0) {
        // The tick rises before it is tested, so the first frame of the scene already sees 1 and
        // not 0.
        scene::RiseTick(ev, 60);
        // Tick 1 comes up once on the way to 60, so the looping music is started a single time.
        // Testing the step alone would start it again on each frame.
        if (ev.tick == 1 && town != nullptr) PlaySoundHandle(town->townBgm, kPlayLoop, 1);
        // The first page comes from the table because the scenes number differently: the place
        // scenes start at 1, the two square scenes at 10.
        if (ev.tick == 60) scene::GoTo(ev, s.firstPage);
    } else if (const TalkPage* page = scene::FindPage(s.pages, s.pageCount, ev.step)) {
        // kSceneEnd marks the last page and is not a step to go to, so this page is kept away from
        // TalkPageStep, which would follow it.
        if (page->next == kSceneEnd) {
            // The page stays on screen under the fade; repeated presses only repeat the request.
            scene::RiseTick(ev, 4);
            scene::DrawTalkPage(ev, *page);
            // There is no check on the tick here, so a press counts even while the page is still
            // opening.
            if (decide) {
                // This only asks for the fade. The scene goes on drawing the same page until
                // FadePump below reports the end.
                if (system != nullptr) system->fadeMode = kFadeOut;
                if (town != nullptr) StopSoundHandle(town->townBgm);
            }
        } else {
            // The result is not needed, as the page's own next field names where to go, be it
            // another page or a rest.
            scene::TalkPageStep(ev, *page);
        }
    } else {
        // Steps with no talk page are looked up among the rests. A step found in neither table
        // draws the backdrop and footer and has no way forward, so each next must name a page, a
        // rest or kSceneEnd.
        for (std::size_t i = 0; i < s.restCount; ++i) {
            const RestPage& rest = s.rests[i];
            if (rest.step != ev.step) continue;
            // The cap is how far the tick must rise before a press is accepted: 30 for the light
            // in the shrine, 60 for the gift in the yard and 0 for the pause on the square, which
            // can be left at once.
            scene::RiseTick(ev, rest.cap);
            // A side that is neither left nor right means no one speaks. The pause on the square
            // uses -1 and so shows the bare backdrop.
            if (rest.side == kSpeakLeft || rest.side == kSpeakRight)
                scene::DrawTalkAtRest(ev, rest.left, rest.right, rest.side, rest.lines, 4);
            // The banner goes over the talk, so it is drawn second. A null banner leaves it out.
            if (rest.banner != nullptr) scene::BannerBox(system, kBannerJoin, rest.banner);
            // A press before the cap is dropped, not remembered; the player has to press again
            // once the rest has run its time.
            if (decide && ev.tick >= rest.cap) scene::GoTo(ev, rest.next);
            // GoTo has just changed the step, so going on with the loop would compare later rests
            // with the new step and could run one of them within this same frame.
            break;
        }
    }
    scene::StatusFooter(ev, false);
    // A flashStep of -1 matches none of the steps and turns the flash off. It is tested against
    // the step as it is now, after a page may have moved it on.
    if (ev.step == s.flashStep && system != nullptr) {
        // The white starts opaque and thins by 10 for each tick: 205 at tick 5, 105 at tick 15 and
        // 5 at tick 25.
        SetBlendMode(kBlendAlpha, 255 - 10 * ev.tick);
        // It is drawn after the talk and the footer, so the flash covers them as well as the
        // backdrop.
        DrawGraphAt(0, 0, system->whiteScreenImage, 0);
        // The blend mode is a global drawing state. Left as it was, whatever is drawn next would
        // come out with the flash's transparency.
        SetBlendMode(kBlendNone, 0);
    }
    // This runs on every frame, not just on the last page, so that a fade under way keeps moving;
    // 1 means it has finished.
    if (scene::FadePump(system) == 1) {
        // The points are paid on the frame the event ends, so they are added once, however often
        // the player pressed on the last page. Leaving the scene earlier would pay nothing.
        if (s.skillPoints != 0 && list->party != nullptr) list->party->AddSkillPoints(s.skillPoints);
        return scene::TownEventEnd(ev);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The Shrine: Elder Maud steps out of the candle light.
namespace shrine {
// Image slots, counted from 1 in the order CEvent1 loads them: portraits 0 and 1, then the Elder's
// picture. The pages refer to slots alone, so the loads and these numbers have to change together.
constexpr int r0 = 1, r1 = 2, g3 = 3;
// clang-format off
constexpr TalkPage kPages[] = {
    {1, r0, 0, kSpeakLeft, {"So this is the Shrine. It smells of", "candle smoke and old salt."}, 2, false},
    {2, r0, r1, kSpeakRight, {"Don't touch anything, Arden. Anything."}, 3, false},
    {3, r0, r1, kSpeakLeft, {"I wasn't going to.", "...Is that star window meant to", "glow like that? It's warm."}, 4, kKept},
    {4, r0, r1, kSpeakLeft, {"This lamp's marked 'Light for", "the Elder'. That's practically", "an invitation. Here goes."}, 5, false},
    {5, r0, r1, kSpeakRight, {"Arden, wait-"}, 6, false},
    {6, r0, r1, kSpeakLeft, {"Too late. It's lit."}, 7, false},
    {7, r0, r1, kSpeakRight, {"Of course it is."}, 8, false},
    {8, r0, r1, kSpeakLeft, {"Nothing's happening."}, 9, false},
    {9, r0, r1, kSpeakRight, {"Maybe the Elder is asleep.", "Or out gathering salt."}, 10, false},
    {10, r0, r1, kSpeakLeft, {"Hang on, the window is flaring.", "Cover your eyes!"}, 11, false},
    {12, r0, g3, kSpeakRight, {"Hm. Two more children at my door."}, 13, false},
    {13, r0, g3, kSpeakLeft, {"Elder Maud? You came out of the light!"}, 14, kKept},
    {14, r0, g3, kSpeakLeft, {"I mean, good morning, Elder.", "Sorry about the lamp."}, 15, false},
    {15, r0, r1, kSpeakRight, {"He's sorry, Elder. We're the new", "delvers, Arden and Mirelle."}, 16, kKept},
    {16, r0, r1, kSpeakRight, {"Gorrick says the delvers who last", "all came here first."}, 17, false},
    {17, r0, r1, kSpeakLeft, {"That's right, isn't it?"}, 18, false},
    {18, r0, g3, kSpeakRight, {"Right enough, child."}, 19, false},
    {19, r1, g3, kSpeakLeft, {"How does it work? Is it a blessing?", "A ritual? Do we have to fast?", "Please say we don't have to fast."}, 20, false},
    {20, r1, r0, kSpeakRight, {"You'd last an hour, Mirelle.", "Let the Elder talk."}, 21, false},
    {21, r1, r0, kSpeakLeft, {"Fine. I'm listening."}, 22, false},
    {22, r1, g3, kSpeakRight, {"Every fight below leaves a mark on you.", "Experience, the old books call it.", "I help it settle into strength."}, 23, false},
    {23, r0, g3, kSpeakLeft, {"So we bring our experience here,", "and you turn it into levels?"}, 24, false},
    {24, r0, g3, kSpeakRight, {"Just so. Choose a delver, choose how", "far to climb, and the Shrine does", "the rest, paid in what you learned."}, 25, false},
    {25, r0, g3, kSpeakLeft, {"And the deeper we go, the more", "we learn, so the higher we climb?", "That sounds almost too simple.", "What's the catch?"}, 26, false},
    {26, r0, g3, kSpeakRight, {"The catch, child, is the Well.", "Each level costs more than the last."}, 27, kKept},
    {27, r0, g3, kSpeakRight, {"Spend wisely. When you climb, you may", "also place a few bonus points in", "the strength you favour most.", "Choose them well; they stay."}, 28, false},
    {28, r1, g3, kSpeakLeft, {"Bonus points! I like her already."}, 29, false},
    {29, r1, r0, kSpeakRight, {"You like anything called a bonus."}, 30, false},
    {30, g3, r0, kSpeakLeft, {"Ha. Listen, both of you.", "I hear you met a ghost at the Well.", "Half the town heard it from Tess."}, 31, false},
    {31, g3, r0, kSpeakRight, {"That's Tess. And yes, we did.", "We're going down to find her."}, 32, false},
    {32, g3, r0, kSpeakLeft, {"Then come back often, and alive.", "The Shrine has no use for ghosts."}, 33, false},
    {33, g3, r1, kSpeakRight, {"We'll come back. Arden always does.", "Usually with a bump on his head."}, 34, false},
    {34, r0, r1, kSpeakLeft, {"That happened once.", "Twice. Fine, three times."}, 35, false},
    {35, r0, g3, kSpeakRight, {"Go on, then. The candles will", "stay lit for you."}, 36, false},
    {36, r1, g3, kSpeakLeft, {"Thank you, Elder Maud.", "We'll bring you something nice", "from the bottom. Maybe a crab."}, 37, false},
    {37, r1, r0, kSpeakRight, {"Don't bring her a crab.", "Let's go, Mirelle.", "The others will be wondering."}, 38, false},
    {38, r1, r0, kSpeakLeft, {"Right behind you.", "...Can I light a lamp on the way out?"}, kSceneEnd, false},
};
// clang-format on
constexpr RestPage kRests[] = {
    {11, r0, r1, kSpeakLeft, {"What was that light?!", "I can't see a thing..."}, 30, 12, nullptr},
};
// After the event id come backdrop 2, first page 1, the two tables with their sizes, flash step 11
// and no skill points. Step 11 is the rest between pages 10 and 12, so the white covers the change
// from Mirelle to the Elder on the right-hand side.
constexpr TownScene kScene = {1, 2, 1, kPages, std::size(kPages), kRests, std::size(kRests), 11, 0};
}  // namespace shrine

// The three loads have to stay in this order, since the scene's slots 1, 2 and 3 count them.
CEvent1::CEvent1(CEventList* list) : CEvent(list, 1) {
    AddStandGraph(0);
    AddStandGraph(1);
    // The Elder has no stand portrait number here; the picture is loaded by path and takes the
    // next slot, 3, like any portrait.
    AddImage("img/Town_OstravelShrine_Emmerith.png");
}

// The event has no logic of its own; its steps, flash and ending come from the table.
int CEvent1::Update() {
    return RunTownScene(*this, shrine::kScene);
}

// ---------------------------------------------------------------------------------------------
// The Training Yard: Oriel, there before the others, reads Master Ulric's ledgers while the master is
// below, explains the yard in his place and hands over his gift.
namespace yard {
// r4 is slot 3, not 4: the names follow the portrait numbers given to AddStandGraph, the values
// follow the order of loading. The gift is shown at rest 18 with a banner that spells out 100
// points, while the amount paid is the last number of kScene. The two are separate and have to be
// changed together.
constexpr int r0 = 1, r1 = 2, r4 = 3;
// clang-format off
constexpr TalkPage kPages[] = {
    {1, r1, 0, kSpeakLeft, {"The Training Yard. Posts, a target,", "and a lot of very sore people."}, 2, false},
    {2, r1, r4, kSpeakRight, {"There you are! Mind the posts,", "I've walked into two already.", "I've been reading the yard's ledgers."}, 3, false},
    {3, r0, r4, kSpeakLeft, {"Oriel? You got here before us.", "Did you even sleep?"}, 4, false},
    {4, r0, r1, kSpeakRight, {"He never sleeps when there's a", "ledger to read. You know that."}, 5, false},
    {5, r0, r1, kSpeakLeft, {"Fair. He's holding a book bigger", "than his arm, though.", "Where does he find them?", "...Morning, Oriel."}, 6, false},
    {6, r0, r4, kSpeakRight, {"Good morning. This one is Master", "Ulric's: every delver he trained,", "line by line, for thirty years."}, 7, false},
    {7, r1, r4, kSpeakLeft, {"Thirty years of sore people?", "No wonder it's heavy.", "Where is Master Ulric, anyway?"}, 8, kKept},
    {8, r1, r4, kSpeakLeft, {"I expected shouting."}, 9, false},
    {9, r1, r0, kSpeakRight, {"So did I. He shouts at carts."}, 10, false},
    {10, r1, r0, kSpeakLeft, {"There's nobody here to shout at.", "Unless he shouts at the target."}, 11, false},
    {11, r1, r4, kSpeakRight, {"He is down the Well this week."}, 12, kKept},
    {12, r1, r4, kSpeakRight, {"He asked me to explain the yard", "to any new delvers who came by.", "That is us. So! Allow me."}, 13, false},
    {13, r1, r4, kSpeakLeft, {"Please. Short version, though.", "Arden gets bored."}, 14, false},
    {14, r1, r4, kSpeakRight, {"Short version. Very well."}, 15, kKept},
    {15, r1, r4, kSpeakRight, {"Each delver has fifteen skill lines:", "strength, vigour, spirit and more.", "Raising a line costs skill points,", "which the whole company shares."}, 16, kKept},
    {16, r1, r4, kSpeakRight, {"You earn points by fighting below", "and by selling what you bring up.", "Every line grows dearer as it rises."}, 17, kKept},
    {17, r1, r4, kSpeakRight, {"Some lines also teach new skills", "when they reach a certain level.", "Those are worth planning for."}, 18, false},
    {19, r0, r4, kSpeakLeft, {"A hundred points? Just like that?"}, 20, false},
    {20, r0, r4, kSpeakRight, {"Just like that. He said, and I quote:", "'Spend it before you drown.'", "He is very encouraging in his", "own way."}, 21, kKept},
    {21, r0, r4, kSpeakRight, {"We can come back whenever we have", "points to spend. I'll read the rest", "of the ledger on the way down."}, kSceneEnd, false},
};
// clang-format on
// clang-format off
constexpr RestPage kRests[] = {
    {18, r1, r4, kSpeakRight,
     {"And since we're new, Master Ulric", "left a gift for the next company", "of delvers to sign on. That's us."},
     60, 19, "Received 100 skill points."},
};
// clang-format on
constexpr TownScene kScene = {2, 3, 1, kPages, std::size(kPages), kRests, std::size(kRests), -1, 100};
}  // namespace yard

// Portrait 4 is loaded third and so lands in slot 3, where the pages look for Oriel.
CEvent2::CEvent2(CEventList* list) : CEvent(list, 2) {
    AddStandGraph(0);
    AddStandGraph(1);
    AddStandGraph(4);
}

// Page 17 leads to rest 18 with its banner, and 18 leads back to page 19. The points are not added
// at the banner but when the fade after page 21 has finished.
int CEvent2::Update() {
    return RunTownScene(*this, yard::kScene);
}

// ---------------------------------------------------------------------------------------------
// The Low Tide's back room: Gorrick explains how a company is put together.
namespace tavern {
// Here the slots run one ahead of the portrait numbers throughout, because portraits 0 to 3 are
// loaded in their natural order.
constexpr int r0 = 1, r1 = 2, r2 = 3, r3 = 4;
// clang-format off
constexpr TalkPage kPages[] = {
    {1, r2, 0, kSpeakLeft, {"Back again, you two?", "Good. The Low Tide's back room is", "where we sort out who goes down."}, 2, false},
    {2, r2, r0, kSpeakRight, {"Who goes down? I thought we'd all", "just go together.", "Safety in numbers and all that."}, 3, false},
    {3, r1, r0, kSpeakLeft, {"Not all of us fit in one corridor,", "Arden. The tunnels are narrow."}, 4, false},
    {4, r1, r3, kSpeakRight, {"She's right. Four up front, tops.", "Any more and we trip over each other."}, 5, false},
    {5, r0, r3, kSpeakLeft, {"So four of us fight, and the rest?", "Wait at home?"}, 6, false},
    {6, r0, r2, kSpeakRight, {"The rest walk behind and keep watch.", "Twelve in a company, at most."}, 7, false},
    {7, r0, r2, kSpeakLeft, {"And if someone up front gets tired?", "Can we swap them out?"}, 8, false},
    {8, r0, r1, kSpeakRight, {"In a fight? Only with someone behind."}, 9, false},
    {9, r2, r1, kSpeakLeft, {"Here, between trips, you choose", "who goes down at all, and where."}, 10, false},
    {10, r2, r0, kSpeakRight, {"So we plan here. Who's in front,", "who's behind, who stays in town.", "That's actually clever.", "Who came up with it?"}, 11, false},
    {11, r2, r0, kSpeakLeft, {"Hesper's idea. Don't let her", "hear you sound surprised."}, 12, false},
    {12, r2, r0, kSpeakRight, {"Noted. And anyone who joins us", "along the way shows up here too?", "Even if we meet them at the bottom", "of the Well?"}, 13, kKept},
    {13, r2, r0, kSpeakRight, {"They'd come up with us, I mean.", "Not walk up by themselves.", "Unless they're very determined."}, 14, kKept},
    {14, r2, r0, kSpeakRight, {"Right. So this room is our muster", "board. Names go up, names come", "down, and nobody goes below", "without being on it."}, 15, false},
    {15, r2, r0, kSpeakLeft, {"You've got it. Mostly.", "Don't forget the tether."}, 16, false},
    {16, r2, r0, kSpeakRight, {"The tether. TP. Right.", "Every delver has a line tied back", "to the surface. When it runs out,", "you have to climb back up."}, 17, kKept},
    {17, r2, r0, kSpeakRight, {"So anyone who's out of tether has", "to come home and rest.", "Which means we need spares.", "Which means the back room."}, 18, false},
    {18, r3, r0, kSpeakLeft, {"Look at him, all grown up and", "making plans."}, 19, false},
    {19, r3, r2, kSpeakRight, {"Leave him be, Tess.", "Planning is what keeps delvers alive."}, 20, kKept},
    {20, r3, r2, kSpeakRight, {"You'll want more hands before long,", "Arden. The deeper fathoms aren't", "kind to small companies."}, 21, false},
    {21, r0, r2, kSpeakLeft, {"Then we'll find them.", "Delvers, exiles, whoever's willing.", "Every name goes on this board.", "Thanks, Gorrick."}, 22, false},
    {22, r0, r1, kSpeakRight, {"Come on. The Well won't wait."}, kSceneEnd, false},
};
// clang-format on
constexpr TownScene kScene = {3, 4, 1, kPages, std::size(kPages), nullptr, 0, -1, 0};
}  // namespace tavern

// Four speakers need four loads. Pages show two at a time, but the images stay loaded for the
// whole scene, so the pairs can change from page to page.
CEvent3::CEvent3(CEventList* list) : CEvent(list, 3) {
    AddStandGraph(0);
    AddStandGraph(1);
    AddStandGraph(2);
    AddStandGraph(3);
}

// This scene has no rests, so pages 1 to 22 must follow on without a gap; a next that named no
// page would leave the player in front of an empty room.
int CEvent3::Update() {
    return RunTownScene(*this, tavern::kScene);
}

// ---------------------------------------------------------------------------------------------
// The Records House: Archivist Penn counts, records and keeps.
namespace records {
// The third slot is a picture loaded by path, as in the shrine, and the first two are the same
// pair of portraits.
constexpr int r0 = 1, r1 = 2, g3 = 3;
// clang-format off
constexpr TalkPage kPages[] = {
    {1, r1, 0, kSpeakLeft, {"Hello? Is anyone in?"}, 2, false},
    {2, r1, g3, kSpeakRight, {"One moment. Seventeen, eighteen... done."}, 3, false},
    {3, r0, g3, kSpeakLeft, {"Sorry, were you counting?", "We can come back later."}, 4, false},
    {4, r0, g3, kSpeakRight, {"No need. I am Archivist Penn.", "I count, I record, I keep."}, 5, false},
    {5, r0, g3, kSpeakLeft, {"Keep what, exactly?", "This place is mostly shelves."}, 6, false},
    {6, r0, g3, kSpeakRight, {"Three things, in order.", "One: the journeys of every company."}, 7, kKept},
    {7, r0, g3, kSpeakRight, {"Your progress can be written here,", "in one of three ledgers, and read", "back later should the Well take you.", "Two: the music of the house."}, 8, false},
    {8, r1, g3, kSpeakLeft, {"The music? You keep the music?", "I thought the tavern had", "all the songs."}, 9, false},
    {9, r1, g3, kSpeakRight, {"The house keeps two sets of songs,", "the old and the new. Choose which", "one follows you about the town.", "Small things matter to morale."}, 10, false},
    {10, r1, g3, kSpeakLeft, {"And the third thing?", "Please say it's something", "exciting."}, 11, false},
    {11, r1, g3, kSpeakRight, {"Three: salvage. Delvers bring up", "what the Court left behind.", "I buy what you no longer need", "and pay in skill points."}, 12, false},
    {12, r0, g3, kSpeakLeft, {"So we can sell things we find?", "Even broken things?"}, 13, false},
    {13, r0, g3, kSpeakRight, {"Anything the ledger lists, yes.", "The price falls as the shelves fill:", "the first of a kind pays best,", "the tenth rather less."}, 14, kKept},
    {14, r0, g3, kSpeakRight, {"The house also keeps the company's", "records: battles won, the deepest", "fathom reached, time spent below.", "I am fond of records."}, 15, false},
    {15, r0, g3, kSpeakLeft, {"We noticed.", "Thank you, Archivist."}, 16, false},
    {16, r0, g3, kSpeakRight, {"Write often. A journey not written", "is a journey that can be lost."}, 17, false},
    {17, r1, g3, kSpeakLeft, {"We'll write every time we come up.", "Promise.", "Arden, you hear that? Every time."}, 18, false},
    {18, r1, r0, kSpeakRight, {"I heard. Every time.", "Now let's go before he starts", "counting us."}, kSceneEnd, false},
};
// clang-format on
constexpr TownScene kScene = {5, 6, 1, kPages, std::size(kPages), nullptr, 0, -1, 0};
}  // namespace records

// The id passed on here is 5, and the first number of the scene table repeats it; keep the two
// alike when copying a scene.
CEvent5::CEvent5(CEventList* list) : CEvent(list, 5) {
    AddStandGraph(0);
    AddStandGraph(1);
    // Loaded last, so it takes slot 3, which the pages call g3.
    AddImage("img/Town_WendryHouse_Wendry.png");
}

// Pages 1 to 18 run straight through with neither a rest nor a flash, and the scene pays no
// points.
int CEvent5::Update() {
    return RunTownScene(*this, records::kScene);
}

// ---------------------------------------------------------------------------------------------
// The town square, right after the prologue: Nerys, seen by Arden alone, warns him of the voice
// that speaks when the lanterns die below.
namespace square1 {
// Page 10 names slot 0 on both sides, so the voice is heard before anyone stands on the screen.
// Nerys first appears on page 30, in slot 3.
constexpr int r0 = 1, r1 = 2, g3 = 3;
// clang-format off
constexpr TalkPage kPages[] = {
    {10, 0, 0, kSpeakRight, {"...Arden."}, 20, false},
    {20, r0, 0, kSpeakLeft, {"Who's there? Did someone call me?"}, 30, false},
    {30, r0, g3, kSpeakRight, {"The water took you at the Well,", "and it gave you back. Remember that."}, 40, false},
    {40, r0, g3, kSpeakLeft, {"Out in the open, Nerys? Why?"}, 50, false},
    {50, r0, r1, kSpeakRight, {"Is it her again? The ghost?", "I can't see anyone, Arden."}, 60, false},
    {60, g3, r1, kSpeakLeft, {"To her I am a draught, no more.", "Listen, lantern-bearer."}, 70, kKept},
    {70, g3, r1, kSpeakLeft, {"In the first fathoms your lanterns", "will falter. When they do, do not", "listen to what speaks in the dark."}, 80, kKept},
    {80, g3, r1, kSpeakLeft, {"It will sound kind. It will sound", "tired, like me. It will ask you", "to let go. It is not me."}, 90, kKept},
    {90, g3, r1, kSpeakLeft, {"Hold on to one another.", "And hold on to your light,", "lantern-bearer. The dark cannot", "take what you will not drop."}, 100, false},
    {100, g3, r0, kSpeakRight, {"Wait! Who else is down there?"}, 110, false},
    {110, r1, r0, kSpeakLeft, {"Arden, you're shouting at nothing.", "Has the damp got into you?"}, 120, false},
    {120, r1, g3, kSpeakRight, {"She will see, in time.", "All of them will.", "Go down, Arden."}, 130, kKept},
    {130, r1, g3, kSpeakRight, {"Hurry. The water is patient,", "but it is not kind.", "I will count your steps", "until we meet again."}, kSceneEnd, false},
};
// clang-format on
constexpr TownScene kScene = {6, 1, 10, kPages, std::size(kPages), nullptr, 0, -1, 0};
}  // namespace square1

// Nerys's picture must stay the third load, because the scene counts on slot 3 for her.
CEvent6::CEvent6(CEventList* list) : CEvent(list, 6) {
    AddStandGraph(0);
    AddStandGraph(1);
    AddImage("img/Chara_Nerys_Stand.png");
    AddStandGraph(4);
}

// The pages go up in tens from 10 to 130, so a page can be put between two others without
// renumbering the rest.
int CEvent6::Update() {
    return RunTownScene(*this, square1::kScene);
}

// ---------------------------------------------------------------------------------------------
// The town square after the ninth fathom: everyone can see Nerys now, and she tells who she was.
namespace square2 {
// The values follow the loading order in CEvent7, not the names: portrait 4 is loaded fourth and
// portrait 2 last, so r2 is slot 5. Sorting the loads by portrait number would swap Oriel and
// Tess's side of the talk with other faces.
constexpr int r0 = 1, r1 = 2, g3 = 3, r4 = 4, r2 = 5;
// clang-format off
constexpr TalkPage kPages[] = {
    {10, r0, 0, kSpeakLeft, {"Home again. I never thought the", "town square would look so good."}, 20, false},
    {20, r0, g3, kSpeakRight, {"Lantern-bearer. You went deep.", "The Court's own lanterns saw you."}, 30, false},
    {30, r0, g3, kSpeakLeft, {"Nerys! It's been so long.", "I'd started to think I only", "dreamt you after all.", "What's happened?"}, 40, false},
    {40, r0, g3, kSpeakRight, {"The water has reached the ninth", "ring of stones. The coral is awake.", "I could not wait below any longer."}, 50, false},
    {50, r1, g3, kSpeakLeft, {"Wait. I can see her.", "Arden, I can actually see her.", "You weren't making her up!"}, 60, false},
    {60, r1, r0, kSpeakRight, {"I told you she was real.", "For weeks. Every time we came up.", "You said you believed me, but", "you never looked sure."}, 70, kKept},
    {70, r1, r0, kSpeakRight, {"...And who could blame you.", "But Nerys, why now?", "Why can Mirelle see you", "all of a sudden?"}, 80, false},
    {80, r1, r0, kSpeakLeft, {"Maybe because we went through the", "coral gates. Something down there", "let go of us. Or got hold of us."}, 90, false},
    {90, r1, g3, kSpeakRight, {"Both, little mage.", "The Court has noticed you."}, 100, kKept},
    {100, r1, g3, kSpeakRight, {"Its king knows your names now.", "He will send his guard to meet you."}, 110, false},
    {110, r0, g3, kSpeakLeft, {"Then we'll meet them.", "We've come this far."}, 120, false},
    {120, r0, r1, kSpeakRight, {"Easy for you to say.", "You're not the one who has to", "patch you up afterwards."}, 130, false},
    {130, g3, r1, kSpeakLeft, {"Listen, both of you, and the others.", "I will tell you more of who I was."}, 140, kKept},
    {140, g3, r1, kSpeakLeft, {"You know I was a girl of the Court.", "My father served the Sovereign,", "its last king, before the sea", "came in."}, 150, kKept},
    {150, g3, r1, kSpeakLeft, {"A hundred years ago the water took", "the Court, and the Sovereign would", "not let go. He held his people under,", "all of us, dreaming of the surface."}, 160, false},
    {160, g3, r0, kSpeakRight, {"He held you under all this time?", "A whole kingdom, kept from its", "rest for the sake of one dream?", "That's madness."}, 170, false},
    {170, r1, r0, kSpeakLeft, {"Madness with an army of crabs.", "We've met them."}, 180, false},
    {180, r1, g3, kSpeakRight, {"It is grief, more than madness.", "But grief that large can drown", "a town as easily as water.", "You must reach the throne."}, 190, kKept},
    {190, r1, g3, kSpeakRight, {"On the twentieth fathom he waits.", "On the way, the palace deep", "and the gates of stars.", "I will guide you where I can."}, 200, false},
    {200, r4, g3, kSpeakLeft, {"A witness of the Court, seen at last!"}, 210, false},
    {210, r4, r2, kSpeakRight, {"Oriel, she's a ghost. Don't ask her", "for footnotes."}, 220, false},
    {220, g3, r2, kSpeakLeft, {"He may ask. I have had no one", "to talk to for a very long time."}, 230, kKept},
    {230, g3, r2, kSpeakLeft, {"But time is short. The water will", "not stop while we talk.", "Rest, mend your gear, and go down", "again soon."}, 240, false},
    {240, g3, r0, kSpeakRight, {"We will. Tomorrow, first light.", "Nerys, when this is over,", "what happens to you?", "Will you be free?"}, 250, false},
    {250, g3, r0, kSpeakLeft, {"That depends on what you find", "at the bottom, lantern-bearer."}, 260, false},
    {260, g3, r1, kSpeakRight, {"That's not an answer.", "That's a riddle."}, 270, false},
    {270, r0, r1, kSpeakLeft, {"That's how she talks.", "You learn to listen sideways.", "Mostly.", "Come on, let's get some rest."}, 280, kKept},
    {280, r0, r1, kSpeakLeft, {"Gorrick, Oriel, Tess, everyone.", "First light. We go down", "and we don't come back empty-handed."}, 290, false},
    {290, r0, r1, kSpeakRight, {"Aye, aye, captain.", "...Arden? She's gone again."}, 300, false},
    {310, g3, 0, kSpeakLeft, {"They are brave, Father.", "Braver than we were."}, 320, kKept},
    {320, g3, 0, kSpeakLeft, {"The Sovereign will not forgive them", "for waking the Court."}, 330, kKept},
    {330, g3, 0, kSpeakLeft, {"But perhaps the light will forgive", "all of us, in the end."}, 340, kKept},
    {340, g3, 0, kSpeakLeft, {"Hurry, lantern-bearer.", "The water is climbing.", "And I am so tired", "of the dark."}, kSceneEnd, false},
};
// clang-format on
// The pause: the square alone until the player moves on.
// clang-format off
constexpr RestPage kRests[] = {
    {300, 0, 0, -1, {}, 0, 310, nullptr},
};
// clang-format on
constexpr TownScene kScene = {7, 1, 10, kPages, std::size(kPages), kRests, std::size(kRests), -1, 0};
}  // namespace square2

// Five images are loaded here, and their order is the one thing that ties the pages' slot numbers
// to faces.
CEvent7::CEvent7(CEventList* list) : CEvent(list, 7) {
    AddStandGraph(0);
    AddStandGraph(1);
    // The picture goes between the portraits because g3 is 3; moved to the end, it would shift
    // portraits 4 and 2 one slot down.
    AddImage("img/Chara_Nerys_Stand.png");
    AddStandGraph(4);
    AddStandGraph(2);
}

// Page 290 leads to rest 300, which names no speaker, so the square stands empty. Its cap is 0, so
// the next press goes on to page 310, where Nerys speaks alone until page 340 ends the scene.
int CEvent7::Update() {
    return RunTownScene(*this, square2::kScene);
}
