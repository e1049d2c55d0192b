// The prologue: Nerys at the Well mouth tells of the Well and the rising sea, the company gathers
// at the Low Tide, at the Well that night she tells who she was, and the morning after what she
// asks, and the five decide to go down; then the carry-over offer for a finished journey.
#include <cstdio>
#include <iterator>
#include <vector>

#include "app/key_input.h"
#include "app/system.h"
#include "events/content/town_events.h"
#include "events/frame/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "town/town.h"

namespace {

// Graph slots in loading order.
constexpr int g1 = 1;  // the Well mouth at dawn
constexpr int g2 = 2;  // Nerys
// The digit in r0, r2 and r3 is the argument the constructor gives AddStandGraph, while the value
// is the position in the loading order: AddStandGraph(2) is the fourth load, so r2 is 4. Slots
// start at 1, which leaves 0 free for the pages that have no figure on one side.
constexpr int r0 = 3, r2 = 4, r3 = 5;
constexpr int g6 = 6;  // the Well at night
constexpr int r1 = 7, r4 = 8;

// Index into system->work, not a slot number itself. The chosen save slot is kept there so that it
// lasts across the frames of the four offer steps.
constexpr int kCarrySlot = kWorkCarryOver;
// Steps from here to 199 index kOffer by their distance from this value, so the offer's steps must
// stay consecutive and in table order.
constexpr int kOfferFirst = 196;
// Three things meet at this step: the last spoken page, the place the offer returns to when it is
// done, and the only step at which Update lets the event end. Its own page names itself as next.
constexpr int kLastPage = 195;

// Steps that close a scene: the page at rest while the fade covers it, then what comes next.
struct SceneClose {
    int step;
    int left;
    int right;
    int side;
    // Must name a step that exists in kPages, because Update uses the page it finds there without
    // a null check.
    int pageStep;  // whose lines stay on screen
    int next;
};
// The first scene shows the chain: page 8 leads to step 9, which holds page 8's lines for 36
// ticks, then step 10 waits 60 ticks and step 11 speaks. Each next value here is a step of kWaits,
// and left, right and side repeat those of the held page so that nothing jumps when the page gives
// way to its close.
constexpr SceneClose kCloses[] = {
    {9, g2, 0, kSpeakLeft, 8, 10},
    {21, r0, r3, kSpeakRight, 20, 22},
    {32, r3, r2, kSpeakLeft, 31, 40},
    {54, r0, r2, kSpeakRight, 53, 60},
};

// Waits with nothing but the frame, and how long they last.
struct Wait {
    int step;
    // Compared for equality with tick after RiseTick has been given the same number as its limit,
    // so one value serves as both the cap and the moment of leaving.
    int frames;
    int next;
};
// None of these steps may also appear in kPages with lines to speak: Update tests the waits first,
// so such a page would never be shown. The entry for 110 is the shorter pause after the white
// screen, the others follow a scene close or open the event.
constexpr Wait kWaits[] = {{0, 60, 1},   {10, 60, 11}, {22, 60, 23},
                           {40, 60, 41}, {60, 60, 61}, {110, 36, 111}};

// These are the pageStep values of kCloses. The two tables must be kept in step: a close whose
// page is absent here would hold its lines with no fade-out requested.
constexpr int kFadeSteps[] = {8, 20, 31, 53};  // their decide also requests the fade-out

// clang-format off
constexpr TalkPage kPages[] = {
    // The Well mouth: Nerys alone.
    {1, g2, 0, kSpeakLeft, {"The water is rising again.", "Can you hear it, up there?"}, 2, kKept},
    {2, g2, 0, kSpeakLeft, {"Long ago the sea drew back and left", "a wound in the stone, a shaft", "thirty fathoms deep. The town above,", "Lowmere, calls it the Well."}, 3, kKept},
    {3, g2, 0, kSpeakLeft, {"Below lie the halls of the Sunken", "Court, a kingdom that drowned", "before your grandmothers were born."}, 4, kKept},
    {4, g2, 0, kSpeakLeft, {"Its people sleep in the water.", "Its last king does not.", "The Drowned Sovereign dreams of light,", "and the dream pulls the sea upward."}, 5, kKept},
    {5, g2, 0, kSpeakLeft, {"Every night the water climbs", "another hand's breadth.", "Soon the Well will overflow."}, 6, kKept},
    {6, g2, 0, kSpeakLeft, {"Someone must go down."}, 7, kKept},
    {7, g2, 0, kSpeakLeft, {"Someone with a light in him,", "and a stubborn heart,", "and friends who will not let go."}, 8, kKept},
    {8, g2, 0, kSpeakLeft, {"I will wait for them below.", "Please... come quickly."}, 9, false},
    // The Low Tide at dawn: Arden and Tess.
    {11, r0, 0, kSpeakLeft, {"Morning, Tess. You're up early."}, 12, false},
    {12, r0, r3, kSpeakRight, {"Couldn't sleep. Did you see the Well?"}, 13, false},
    {13, r0, r3, kSpeakLeft, {"I saw it. The water's over the third", "ring of stones. It's never been so high."}, 14, false},
    {14, r0, r3, kSpeakRight, {"The Warden says it rose a whole", "fathom in a week. People are scared."}, 15, false},
    {15, r0, r3, kSpeakLeft, {"So am I, a bit.", "I had that dream again: the girl", "in the water, asking for help."}, 16, false},
    {16, r0, r3, kSpeakRight, {"The drowned girl? Again?"}, 17, false},
    {17, r0, r3, kSpeakLeft, {"Every night this week.", "She says someone has to go down.", "I think she means us, Tess.", "I think she means me."}, 18, false},
    {18, r0, r3, kSpeakRight, {"Then let's go down, obviously."}, 19, false},
    {19, r0, r3, kSpeakLeft, {"Just like that?", "You don't even want to think about it?"}, 20, false},
    {20, r0, r3, kSpeakRight, {"I thought about it. Took a second."}, 21, false},
    // Tess recruits Gorrick.
    {23, r3, 0, kSpeakLeft, {"Gorrick! Just the spear I wanted."}, 24, false},
    {24, r3, r2, kSpeakRight, {"No. Whatever it is, no.", "I'm eating."}, 25, false},
    {25, r3, r2, kSpeakLeft, {"Arden and I are going down the Well.", "All the way, maybe.", "We need someone big and grumpy."}, 26, false},
    {26, r3, r2, kSpeakRight, {"Down the Well. With you two.", "After it nearly took my arm last year."}, 27, kKept},
    {27, r3, r2, kSpeakRight, {"You know what's down there, Tess?", "Drowned miners. Crabs the size of", "carts. Eels that bite through boots.", "And that's just the first fathom."}, 28, kKept},
    {28, r3, r2, kSpeakRight, {"And my curse gets worse the deeper", "I go. Stronger, but worse.", "You know that."}, 29, false},
    {29, r3, r2, kSpeakLeft, {"I know. That's why we need you.", "Nobody hits harder than you."}, 30, false},
    {30, r3, r2, kSpeakRight, {"...Fine. But I'm finishing my soup."}, 31, false},
    {31, r3, r2, kSpeakLeft, {"Deal."}, 32, false},
    // Gorrick and Arden.
    {41, r2, 0, kSpeakLeft, {"So. You're the one with the dreams."}, 42, false},
    {42, r2, r0, kSpeakRight, {"I suppose I am.", "Tess told you?"}, 43, false},
    {43, r2, r0, kSpeakLeft, {"Tess tells everyone everything.", "Half the tavern knows by now."}, 44, false},
    {44, r2, r0, kSpeakRight, {"Great. So now I'm the boy who", "hears ghosts."}, 45, false},
    {45, r2, r0, kSpeakLeft, {"Listen, lad."}, 46, kKept},
    {46, r2, r0, kSpeakLeft, {"I've been down there. I've heard", "voices in the water too.", "Not all of them are friendly."}, 47, kKept},
    {47, r2, r0, kSpeakLeft, {"If your girl is real, she's not", "the only thing waiting."}, 48, false},
    {48, r2, r0, kSpeakRight, {"I know. But she sounded so tired.", "Like she's been waiting forever."}, 49, false},
    {49, r2, r0, kSpeakLeft, {"Then we'd best not keep her waiting", "any longer. I'm in."}, 50, false},
    {50, r2, r3, kSpeakRight, {"He said yes! Gorrick said yes!", "I told you, Arden. Big and grumpy,", "and soft as bread underneath."}, 51, false},
    {51, r0, r3, kSpeakLeft, {"Thanks, both of you."}, 52, kKept},
    {52, r0, r3, kSpeakLeft, {"Then it's settled.", "Tonight we go to the Well and see", "that water for ourselves."}, 53, false},
    {53, r0, r2, kSpeakRight, {"Tonight, then. And if the water", "looks back at us, we run."}, 54, false},
    // The Well at night.
    {61, r0, 0, kSpeakLeft, {"There it is. The Well.", "It looks even higher at night."}, 62, false},
    {62, r0, r3, kSpeakRight, {"It's glowing. Water doesn't glow.", "Why is the water glowing, Arden?", "Arden, why is it glowing?"}, 63, false},
    {63, r2, r3, kSpeakLeft, {"Quiet, both of you."}, 64, kKept},
    {64, r2, r3, kSpeakLeft, {"Something's coming up.", "Stand behind me."}, 65, false},
    {65, r2, r3, kSpeakRight, {"Behind you? I'm the one holding", "three knives. You stand behind me.", "...Actually, no, you go first."}, 66, kKept},
    {66, r2, r3, kSpeakRight, {"There! In the water!", "Is that... a person?"}, 67, false},
    {67, r0, r3, kSpeakLeft, {"It's her."}, 68, kKept},
    {68, r0, r3, kSpeakLeft, {"The girl from my dreams.", "She's real. She's actually real.", "Gorrick, do you see her?"}, 69, false},
    {69, r0, r2, kSpeakRight, {"I see a light on the water.", "Nothing more.", "But I feel something. Cold."}, 70, kKept},
    {70, r0, r2, kSpeakRight, {"Like standing in the sea", "in midwinter."}, 71, false},
    {71, r0, r2, kSpeakLeft, {"She's looking at me.", "She's trying to say something."}, 72, false},
    {72, r0, r3, kSpeakRight, {"Then go and listen, hero.", "We're right behind you. Mostly."}, 73, false},
    {73, r2, r3, kSpeakLeft, {"Careful, lad. Not too close", "to the edge."}, 80, false},
    {80, r2, 0, kSpeakRight, {"...Lantern-bearer."}, 81, false},
    {81, r0, 0, kSpeakLeft, {"You're the one who's been calling me.", "Who are you?"}, 82, false},
    {82, r0, g2, kSpeakRight, {"My name was Nerys.", "I was a daughter of the Court."}, 83, false},
    {83, r0, g2, kSpeakLeft, {"Was? You mean you're...", "You're a ghost?"}, 84, kKept},
    {84, r0, g2, kSpeakLeft, {"I'm sorry, that was rude.", "I've never met a ghost.", "Are you all right? Can we help?"}, 85, false},
    {85, r0, g2, kSpeakRight, {"You are kind. That is why", "I called you and not another."}, 86, false},
    {86, r2, g2, kSpeakLeft, {"I can hear her now.", "Like a voice under the water."}, 87, false},
    {87, r2, r3, kSpeakRight, {"Me too! Oh, I don't like this.", "I don't like this at all."}, 88, false},
    {88, g2, r3, kSpeakLeft, {"When the sea came in, the Court", "went down with all its people.", "I was only a girl. I have waited", "in the cold water ever since."}, 89, kKept},
    {89, g2, r3, kSpeakLeft, {"I called up the shaft for years.", "You are the first who answered."}, 90, false},
    {90, g2, r0, kSpeakRight, {"What do you want from us?"}, 91, false},
    {91, g2, r0, kSpeakLeft, {"Not here. Not tonight.", "Sleep, and I will tell you.", "Now... the water knows you are here."}, 92, false},
    {92, g2, r2, kSpeakRight, {"The light's getting brighter!"}, 93, false},
    {93, g2, r2, kSpeakLeft, {"Do not be afraid.", "It only wants to see your faces."}, 94, kKept},
    {94, g2, r2, kSpeakLeft, {"Remember them. Remember each other.", "That is what the dark forgets."}, 95, false},
    {95, g2, r2, kSpeakRight, {"Arden, get back from the edge!", "It's going to-"}, 96, false},
    {96, r0, r2, kSpeakLeft, {"I'm not letting go.", "I'm not letting go!"}, 97, kKept},
    {97, r0, r2, kSpeakLeft, {"Nerys! We'll come for you!", "I promise!"}, 98, false},
    // The Low Tide, the morning after.
    {111, r1, 0, kSpeakLeft, {"Arden! Arden, wake up!"}, 112, kKept},
    {112, r1, 0, kSpeakLeft, {"You've been asleep since they carried", "you in from the Well. All night long!"}, 113, false},
    {113, r1, r0, kSpeakRight, {"Mirelle? How did I get", "back to the tavern?"}, 114, false},
    {114, r1, r0, kSpeakLeft, {"Gorrick carried you. Tess carried", "your sword. I carried the worrying.", "Someone had to."}, 115, kKept},
    {115, r1, r0, kSpeakLeft, {"What were you thinking?"}, 116, false},
    {116, r1, r4, kSpeakRight, {"He was thinking with his heart,", "I suspect. A common error."}, 117, false},
    {117, r1, r4, kSpeakLeft, {"Oriel, you're not helping.", "He could have drowned!", "They all could have!"}, 118, kKept},
    {118, r1, r4, kSpeakLeft, {"And now the whole town is talking", "about a ghost in the Well, and", "Arden the fool who jumped", "in after her."}, 119, false},
    {119, r1, r2, kSpeakRight, {"He didn't jump. The water jumped.", "I was there. It came up at us."}, 120, false},
    {120, r0, r2, kSpeakLeft, {"Nerys. Did anyone else see her?", "Tell me I didn't dream it", "this time."}, 121, false},
    {121, r0, r1, kSpeakRight, {"I didn't see anybody.", "But Gorrick and Tess say they", "heard her. And I believe them."}, 122, kKept},
    {122, r0, r1, kSpeakRight, {"And I believe you.", "Which is why I'm coming with you.", "Don't argue. Someone has to", "keep you alive."}, 123, false},
    {123, g2, r1, kSpeakLeft, {"She is brave, your friend.", "And loud."}, 124, false},
    {124, g2, r1, kSpeakRight, {"Did someone say something?", "I thought I heard..."}, 125, false},
    {125, g2, r1, kSpeakLeft, {"She cannot see me yet.", "Only you see me clearly,", "lantern-bearer, because you", "were the one I called."}, 140, kKept},
    {140, g2, r1, kSpeakLeft, {"In time the others will too,", "if they go down with you.", "The Well changes those it takes."}, 141, false},
    {141, g2, r0, kSpeakRight, {"Nerys, they can't hear you in here."}, 142, false},
    {142, r2, r0, kSpeakLeft, {"Nerys again? I can't hear a thing."}, 143, false},
    {143, r2, r1, kSpeakRight, {"Nor can I. Only Arden can,", "it seems. This is very strange."}, 144, false},
    {144, g2, r1, kSpeakLeft, {"I promised to tell you what I ask.", "Give them my words as I speak."}, 145, false},
    {145, g2, r4, kSpeakRight, {"Arden, if there truly is a spirit", "here, ask her what she wants of us."}, 146, kKept},
    {146, g2, r4, kSpeakRight, {"Word for word, please.", "I'll write it all down."}, 147, false},
    {147, r0, r4, kSpeakLeft, {"She's speaking now. Hold on...", "She wants us to come down to her."}, 148, false},
    {148, r0, g2, kSpeakRight, {"Come down to the twentieth fathom,", "where the Sovereign keeps his throne."}, 149, kKept},
    {149, r0, g2, kSpeakRight, {"Face him there, before the Well", "spills over into your streets."}, 150, false},
    {150, r3, g2, kSpeakLeft, {"Twenty fathoms down? Twenty?!"}, 151, kKept},
    {151, r3, g2, kSpeakLeft, {"Nobody who went below the fifth", "has ever come back, Nerys.", "Not in living memory."}, 152, false},
    {152, r3, g2, kSpeakRight, {"Then you will be the first.", "The way is long. Each fathom", "is a maze, and each maze", "has its guards."}, 153, kKept},
    {153, r3, g2, kSpeakRight, {"But you will not walk it alone.", "Others will join you below."}, 154, kKept},
    {154, r3, g2, kSpeakRight, {"Delvers the Well kept from their", "homes. Exiles of the Court.", "Creatures who remember the sun.", "Find them. Bring them home."}, 155, false},
    {155, r4, g2, kSpeakLeft, {"A company, then. A real one."}, 160, false},
    {160, r4, g2, kSpeakRight, {"Yes, little scholar.", "A company big enough to face a king."}, 161, false},
    {161, r1, g2, kSpeakLeft, {"So what do we do first?"}, 162, false},
    {162, r1, r0, kSpeakRight, {"We sign on at the Well Gate.", "Then we go down. Together."}, 163, false},
    {163, g2, r0, kSpeakLeft, {"Before you go, learn the town: the", "Shrine, the yard, the back room here,", "and the house that keeps records."}, 164, false},
    {164, g2, r1, kSpeakRight, {"The Shrine? The yard? The records", "house? We've never been inside.", "Hesper says the Elder bites."}, 165, false},
    {165, g2, r1, kSpeakLeft, {"And the records house keeps your", "journey, so it cannot be lost."}, 166, kKept},
    {166, g2, r1, kSpeakLeft, {"If the Well takes you, the record", "brings you back to your last", "written page. Write often."}, 167, kKept},
    {167, g2, r1, kSpeakLeft, {"I will come to you in town", "when there is more to tell."}, 168, kKept},
    {168, g2, r1, kSpeakLeft, {"And when you reach the deep,", "where the light turns green,", "I will be there, waiting.", "I always am."}, 169, kKept},
    {169, g2, r1, kSpeakLeft, {"Go now. The water will not", "wait for you to be ready.", "It never does."}, 170, false},
    {170, g2, r4, kSpeakRight, {"She's still here. I can feel the cold."}, 171, false},
    {171, r1, r4, kSpeakLeft, {"Here or not, she's right about", "one thing. We need to hurry."}, 172, false},
    {172, r1, r0, kSpeakRight, {"Then let's hurry.", "Everyone, listen."}, 173, false},
    {173, r3, r0, kSpeakLeft, {"Ooh, a speech. He's doing", "a speech. Quiet, everyone."}, 174, false},
    {174, r3, g2, kSpeakRight, {"One more thing, lantern-bearer.", "Do not let go of each other."}, 175, kKept},
    {175, r3, g2, kSpeakRight, {"Whatever the water shows you,", "whatever it takes, whatever", "it gives back... hold on to", "each other. Promise me."}, 176, false},
    {176, r4, g2, kSpeakLeft, {"I heard that. I heard her!", "She wants a promise.", "Arden, I think she means all of us."}, 177, false},
    {177, r4, r3, kSpeakRight, {"Then she gets one.", "I promise. Nobody lets go.", "Especially not of me."}, 178, false},
    {178, r1, r3, kSpeakLeft, {"We promise, Nerys.", "All of us."}, 179, false},
    {179, r1, r2, kSpeakRight, {"Aye. We promise.", "Now stop talking to the air", "and help me sharpen this spear.", "It's a long way down."}, 180, false},
    {180, r1, r2, kSpeakLeft, {"Gorrick, you're a poet."}, 181, false},
    {181, r1, r0, kSpeakRight, {"All right. Here's the plan.", "The five of us go down together:", "Mirelle, Gorrick, Tess, Oriel, me."}, 182, kKept},
    {182, r1, r0, kSpeakRight, {"We take it slow. One fathom", "at a time. We come back up", "when we're tired. Always."}, 183, false},
    {183, r3, r0, kSpeakLeft, {"Always. Even when there's treasure."}, 184, false},
    {184, r3, r2, kSpeakRight, {"Especially when there's treasure."}, 185, false},
    {185, r3, r2, kSpeakLeft, {"Fine, fine. Where do we start?", "The Shrine?"}, 186, false},
    {186, r3, r2, kSpeakRight, {"Start with breakfast."}, 187, kKept},
    {187, r3, r2, kSpeakRight, {"Nobody fights a crab hungry.", "Then the town, then the Well."}, 188, false},
    {188, r0, r2, kSpeakLeft, {"Right. Let's go."}, 189, false},
    {189, r0, r2, kSpeakRight, {"One more thing, lad.", "Bring that sword."}, 190, false},
    {190, r0, r2, kSpeakLeft, {"Tess brought it back for me.", "I'm not losing it twice."}, 191, false},
    {191, r0, g2, kSpeakRight, {"Good. Keep your light.", "I will follow it."}, 192, false},
    {192, r2, g2, kSpeakLeft, {"Did anyone else just hear the", "ghost say 'good'?"}, 193, false},
    {193, r2, r1, kSpeakRight, {"I heard nothing. Let's go."}, 194, false},
    {194, r3, r1, kSpeakLeft, {"To the Well, then!"}, 195, false},
    {195, r3, r0, kSpeakRight, {"To the Well. Nerys, we're coming.", "Hold on a little longer."}, kLastPage, false},
};
// clang-format on

// Step 98: the last page of the night, held while the Well's light floods the screen.
constexpr const char* kFloodLines[4] = {"Hold on to me, everyone!", "Here it comes!"};
// Reached from page 97, whose next is 98. It has no row in kPages because its lines are held at
// rest and its advance has a rule of its own.
constexpr int kFloodStep = 98;
// The tick from which a press is accepted. The white layer gains 1.5 per tick and reaches 255 at
// tick 170, so the screen is already full before the player can move on.
constexpr int kFloodCap = 180;
constexpr int kWhiteStep = 99;

// The carry-over questions; line 1 of the first and line 2 of the last show the slot number.
struct OfferPage {
    int step;
    // Up to four lines; entries left out are null and are skipped when drawn. "{n}" marks the
    // place where the slot number goes.
    const char* lines[4];
    // False for the opening notice, which only waits for decide; true draws the yes and no choice.
    bool answers;
};
// clang-format off
constexpr OfferPage kOffer[] = {
    {196, {"Save slot {n} holds a journey that reached", "the bottom of the Well.", "Its records can be carried into this new game."}, false},
    {197, {"Start with every delver of the roster", "already in the company?"}, true},
    {198, {"Carry over every member's skill levels?", "Without the whole roster, only the five",
           "starting delvers keep their levels; the", "others begin again from the start."}, true},
    {199, {"Carry over the item stock?", "Items equipped in slot {n} stay behind", "and are not carried over."}, true},
};
// clang-format on
constexpr const char* kYes = "Yes (Z)";
constexpr const char* kNo = "No (X)";

// Swaps the town's music in place. The old handle must be stopped and released before the field is
// overwritten, since the field is what these calls use to reach it. With play false the new track
// is loaded but not started here, which is how the event leaves the hub's music behind when it
// closes.
void ReplaceTownTrack(CTown* town, const char* path, bool play) {
    StopSoundHandle(town->townBgm);
    ReleaseSoundHandle(town->townBgm, 0);
    town->townBgm = LoadSoundFile(path, 3, -1);
    if (play) PlaySoundHandle(town->townBgm, kPlayLoop, 1);
}

// The path depends on the party's chosen music set, so it is looked up at each change instead of
// being fixed in a table.
const char* MansionTrack(const CParty* party) {
    return CTown::TrackPath(party->bgmSet, static_cast<int>(TownPlace::partyChange));
}

const char* HubTrack(const CParty* party) {
    return CTown::TrackPath(party->bgmSet, static_cast<int>(TownPlace::hub));
}

// The offer's lines with the slot number filled in where a line asks for it.
void DrawOfferLines(const OfferPage& page, int slot) {
    for (int k = 0; k < 4; ++k) {
        const char* line = page.lines[k];
        // A skipped line still keeps its row, because the height comes from k: the third line sits
        // at 170 + 17 * 2 = 204 whether or not the second has text.
        if (line == nullptr || line[0] == '\0') continue;
        char text[128];
        // The result may lie in the local buffer, so it has to be drawn within the same pass of
        // the loop, before text goes out of scope.
        const char* filled = scene::FillNumber(line, slot, text, sizeof text);
        scene::DrawLines(100, 170 + 17 * k, &filled, 1);
    }
}

}  // namespace

// Looks for a save whose journey can be carried over and returns its slot from 1 to 3, or 0 when
// there is none. Files that cannot be read or are too short are passed over, so a missing save is
// an ordinary case and not an error.
int FindCarryOverSlot() {
    int found = 0;
    // Counting down and overwriting found makes the lowest slot win: if 1 and 3 both qualify, 3 is
    // stored first and 1 replaces it.
    for (int slot = 3; slot >= 1; --slot) {
        char path[32];
        std::snprintf(path, sizeof path, "save/save%d/E00.vqe", slot);
        std::vector<uint8_t> bytes;
        // The size test must come before the lookups below, which index the bytes without any
        // check of their own.
        if (!ReadWholeFile(path, bytes) || bytes.size() < static_cast<std::size_t>(kEventFileSize)) continue;
        // The file has four extra bytes after each hundred states, so an id is moved on by four
        // for every full hundred before it: 99 stays at 99, 100 is read at 104 and 250 at 258.
        const auto state = [&bytes](int id) { return static_cast<int>(bytes[id + 4 * (id / 100)]); };
        // The counter is the one CountLull raises when a Tide-Heart event ends, so a value above
        // zero means at least one such win. A marker of 255 rules the slot out even when the
        // counter is set.
        if (state(kCompletionCounter) > 0 && state(kCarryOverMarker) != 255) found = slot;
    }
    return found;
}

// Hands the slot's two item files to the party's own decoders. Each file stands alone: if one
// cannot be read, its decoder is not called and the other is still tried. The slot goes straight
// into the path, so the caller must pass one that FindCarryOverSlot found.
void CarryOverItems(CParty* party, int slot) {
    char path[32];
    std::vector<uint8_t> bytes;
    std::snprintf(path, sizeof path, "save/save%d/B00.vqe", slot);
    if (ReadWholeFile(path, bytes)) party->DecodeItemFile0(bytes.data(), bytes.size());
    std::snprintf(path, sizeof path, "save/save%d/B01.vqe", slot);
    if (ReadWholeFile(path, bytes)) party->DecodeItemFile1(bytes.data(), bytes.size());
}

// The order of the image calls is what gives g1 to r4 their meaning, as AddImage and AddStandGraph
// share one run of slots. A picture added between two others shifts those after it, and the
// constants above must then change with it; a new one is simplest to add at the end.
CEvent0::CEvent0(CEventList* list) : CEvent(list, 0) {
    AddImage("img/Town_BackGround_WellMouth.png");
    AddImage("img/Chara_Nerys_Stand.png");
    AddStandGraph(0);
    AddStandGraph(2);
    AddStandGraph(3);
    AddImage("img/Event_EV0_Graph6.png");
    AddStandGraph(1);
    AddStandGraph(4);
    AddSound("wav/Event_EV0_0.wav");
    AddSound("wav/Event_EV0_1.wav");
}

// Runs one frame. The step selects one branch, which draws its part of the scene and may change
// the step or ask for a fade; the footer, the white flood and the fade follow in that order, so
// they lie over the scene. It returns 0 until the fade-out finishes on the last page, then the
// result of TownEventEnd.
int CEvent0::Update() {
    CSystem* system = eventList->system;
    CTown* town = eventList->town;
    CParty* party = eventList->party;
    const CKeyInput* keys = eventList->keyInput;
    const bool decide = keys->IsPressed(kButtonDecide) != 0;
    const bool cancel = keys->IsPressed(kButtonCancel) != 0;
    // A reference, so the assignments below write to system->work. The slot found on the last page
    // is read again on later frames, when the questions are answered.
    int& carrySlot = system->work[kCarrySlot];

    // The scene's backdrop.
    int backdrop = town->placeImages[4];
    int backdropY = 0;
    // The boundary is 10 and not 9, so the close at step 9 still has the Well mouth behind it
    // while the screen fades, and the tavern first appears with the wait that follows. Step 60
    // works the same way for the night scene, whose range runs on to cover 98 and 99.
    if (step < 10) {
        backdrop = graphs[g1];
    } else if (step >= 60 && step < 100) {
        backdrop = graphs[g6];
        backdropY = -16;
    }
    scene::TownBackdrop(*this, backdrop, 0, backdropY);

    // Null for the steps without a spoken page, such as waits, closes and the offer. The last page
    // is found here too, but its own branch comes earlier in the chain than the general one.
    const TalkPage* page = scene::FindPage(kPages, std::size(kPages), step);
    const Wait* wait = nullptr;
    for (const Wait& w : kWaits) {
        if (w.step == step) wait = &w;
    }
    const SceneClose* close = nullptr;
    for (const SceneClose& c : kCloses) {
        if (c.step == step) close = &c;
    }

    if (wait != nullptr) {
        scene::RiseTick(*this, wait->frames);
        // Only stops the town's music; the handle stays in place until ReplaceTownTrack releases
        // it at the end of step 9. The prologue at the Well mouth therefore plays without that
        // track.
        if (step == 0 && tick == 1) StopSoundHandle(town->townBgm);
        if (tick == wait->frames) scene::GoTo(*this, wait->next);
    } else if (close != nullptr) {
        scene::RiseTick(*this, 36);
        const TalkPage* held = scene::FindPage(kPages, std::size(kPages), close->pageStep);
        scene::DrawTalkAtRest(*this, close->left, close->right, close->side, held->lines, 4);
        // Music changes only at the two closes that lead to another place: step 9 into the tavern
        // and step 54 to the Well at night. Steps 21 and 32 stay in the tavern, so its track runs
        // on without a break.
        if (tick == 36) {
            if (step == 9) ReplaceTownTrack(town, MansionTrack(party), true);
            if (step == 54) ReplaceTownTrack(town, "bgm/Event.ogg", true);
            scene::GoTo(*this, close->next);
        }
    } else if (step == kFloodStep) {
        scene::RiseTick(*this, kFloodCap);
        scene::DrawTalkAtRest(*this, r0, r2, kSpeakLeft, kFloodLines, 4);
        // A press before the cap is ignored, so the flood cannot be cut short. The step moves to
        // the white screen and the fade-out starts with the same press.
        if (decide && tick >= kFloodCap) {
            scene::GoTo(*this, kWhiteStep);
            system->fadeMode = kFadeOut;
        }
    } else if (step == kWhiteStep) {
        scene::RiseTick(*this, 35);
        if (tick == 35) {
            // The night's track gives way while the white layer still covers the picture, before
            // step 110 brings back the tavern.
            ReplaceTownTrack(town, MansionTrack(party), true);
            scene::GoTo(*this, 110);
        }
    } else if (step == kLastPage) {
        scene::RiseTick(*this, 4);
        scene::DrawTalkPage(*this, *page);
        // Once the closing fade runs, further presses change nothing: the offer is shown once.
        if (decide && system->fadeMode == kFadeNone) {
            carrySlot = FindCarryOverSlot();
            // Anything outside 1 to 3 means there is nothing to offer, and the event closes
            // straight from the last page.
            if (carrySlot >= 1 && carrySlot <= 3) {
                step = kOfferFirst;
            } else {
                ReplaceTownTrack(town, HubTrack(party), false);
                system->fadeMode = kFadeOut;
            }
        }
    } else if (step >= kOfferFirst && step <= 199) {
        // For example, step 198 reads kOffer[2], the question about skill levels. The bounds in
        // the condition above match the four entries of the table.
        const OfferPage& offer = kOffer[step - kOfferFirst];
        // The last page is drawn again each frame as a background; the dark layer and then the
        // white box go over it, so the order of these calls matters.
        scene::DrawTalkPage(*this, *scene::FindPage(kPages, std::size(kPages), kLastPage));
        SetBlendMode(kBlendAlpha, 176);
        DrawGraphAt(0, 0, system->blackScreenImage, 1);
        SetBlendMode(kBlendAlpha, 176);
        DrawRectangle(0, 160, 640, 280, MakeColorCode(255, 255, 255), 1);
        // Blending is switched off before the text, otherwise the lines and the choice would be
        // drawn with the box's transparency.
        SetBlendMode(kBlendNone, 0);
        DrawOfferLines(offer, carrySlot);
        if (offer.answers) scene::DrawChoice(system, kOfferChoice, 0, kYes, kNo);
        // Decide wins when both buttons are pressed in the same frame; 0 means no answer yet and
        // leaves the step as it is.
        const int answer = decide ? 1 : (cancel ? 2 : 0);
        if (step == 196) {
            // The notice is not a question, so cancel has no effect on it and only decide leads to
            // the first one.
            if (answer == 1) step = 197;
        } else if (answer != 0) {
            const bool yes = answer == 1;
            if (step == 197) {
                if (yes) {
                    // All flags are set before ApplyJoinPresets is called, so it runs once with
                    // the whole roster marked as joined. A "no" leaves the company as it was.
                    for (int k = 0; k < kRosterSize; ++k) party->joined[k] = 1;
                    party->ApplyJoinPresets();
                }
                step = 198;
            } else if (step == 198) {
                if (yes) {
                    for (int k = 0; k < kRosterSize; ++k) {
                        // This depends on the previous answer: after a yes at step 197 every
                        // member is joined and gets a LoadBonus call, otherwise only those already
                        // in the company do. That is why the roster question has to come first.
                        if (party->joined[k] == 1) party->chara[k]->LoadBonus(carrySlot, k);
                    }
                }
                step = 199;
            } else {
                if (yes) CarryOverItems(party, carrySlot);
                // Going back to the last page is needed for the event to end, since the check at
                // the bottom accepts no other step. The fade-out requested below keeps a further
                // press there from opening the offer again.
                step = kLastPage;
                ReplaceTownTrack(town, HubTrack(party), false);
                system->fadeMode = kFadeOut;
            }
        }
    } else if (page != nullptr) {
        // A result of 1 is taken as the page having been left by decide; only then can a scene's
        // fade-out be requested.
        if (scene::TalkPageStep(*this, *page) == 1) {
            for (int s : kFadeSteps) {
                // The test uses page->step because step may already have moved on to the close,
                // while page still points at the row that was on screen.
                if (page->step == s) system->fadeMode = kFadeOut;
            }
        }
    }

    scene::StatusFooter(*this, false);
    if (step == kFloodStep || step == kWhiteStep) {
        // Added to the picture instead of covering it, so the scene brightens bit by bit: tick 100
        // gives 150. Step 99 holds the full 255.
        SetBlendMode(kBlendAdd, step == kFloodStep ? static_cast<int>(1.5 * tick) : 255);
        DrawGraphAt(0, 0, system->whiteScreenImage, 0);
        SetBlendMode(kBlendNone, 0);
    }
    // FadePump stands first so that it runs on every frame, whatever the step. The fades between
    // scenes also finish here, and the step test keeps them from ending the event.
    if (scene::FadePump(system) == 1 && step == kLastPage) {
        // Cleared before leaving so that the slot number does not stay behind in the shared work
        // area once the offer is over.
        carrySlot = 0;
        return scene::TownEventEnd(*this);
    }
    return 0;
}
