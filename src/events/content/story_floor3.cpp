// The story of the third fathom, the Salt Galleries: Vesper's bargain over the Court's dolls, the
// sealed circle, the third dark; and the talks that recur from the first fathom to the fifth: the
// blue ribbons of Lark's trail, the sluice wheels, and a quiet word between Arden and Mirelle.
#include <iterator>

#include "events/content/upper_story.h"
#include "events/frame/floor_rows.h"

namespace upper {

namespace {

// Holds the third fathom's story scenes and the small talks shared by the upper fathoms as
// constant tables. A StoryRow ties an id to its portraits, its pages, its ends and any walk-off. A
// page gives its step, the slots at left and right, the speaking side, the lines and the step that
// follows, so control runs along those numbers until kFinish. The end for the last step may then
// write event states, which is how one talk opens or closes another. Event 313 adds a veil of
// darkness through a CStoryEvent subclass, and kSharedTalks hands out rows and class together.
constexpr int kArmed = EventState::armed;
constexpr int kDone = EventState::done;

// The ribbons, both sluice wheels, the rumble and the quiet word all load this one list, so a
// change of order here would swap the faces in every one of those talks.
constexpr GraphLoad kArdenMirelle[] = {{.roster = 0}, {.roster = 1}};
// Slots count from one in the order of the load list, and 0 on a page leaves that side empty.
// Roster 0 is the first entry and so slot 1, roster 1 the second and so slot 2.
constexpr int dA = 1, dM = 2;

// ---- 304: Vesper's bargain ----------------------------------------------------------------------------

constexpr GraphLoad kGraphs304[] = {{.roster = 0}, {.roster = 1}, {.roster = 10}, {.roster = 9}};

namespace p304 {
// The name carries the roster number and the value its place in kGraphs304: roster 10 is the third
// entry, so r10 is 3, and roster 9 the fourth, so r9 is 4. The values hold for this scene alone,
// hence the namespace of its own.
constexpr int r0 = 1, r1 = 2, r10 = 3, r9 = 4;
// clang-format off
constexpr TalkPage kPages[] = {
    {0, 0, 0, kSpeakLeft, {"Well, well. Fresh delvers."}, 10, false},
    {10, 0, r0, kSpeakRight, {"Who said that? Show yourself."}, 11, false},
    {11, r9, r0, kSpeakLeft, {"Ha! I'd know that voice anywhere!"}, 12, false},
    {12, r9, r0, kSpeakRight, {"Dorran? You know her?", "Who is it?", "A friend of yours?"}, 20, false},
    {20, r1, r0, kSpeakLeft, {"Arden, up on the ledge.", "A woman in a plum hood."}, 30, false},
    {30, r1, r10, kSpeakRight, {"Vesper. Hex-caster.", "Don't bother bowing."}, 40, false},
    {40, r1, r10, kSpeakLeft, {"I wasn't going to."}, 50, false},
    {50, r1, r10, kSpeakRight, {"Good. Dorran, you old ox.", "Still alive, I see."}, 60, false},
    {60, r0, r10, kSpeakLeft, {"So you're old friends?", "From the town?", "From the Well?"}, 70, false},
    {70, r0, r1, kSpeakRight, {"Look at Dorran's face.", "They know each other, all right.", "That's an old-partner face.", "Or an old-something face."}, 80, false},
    {80, r10, r1, kSpeakLeft, {"Partners. Years ago. Briefly."}, 90, false},
    {90, r10, r0, kSpeakRight, {"Then maybe you can help us.", "We're going down.", "All the way."}, 100, false},
    {100, r1, r0, kSpeakLeft, {"To the twentieth fathom.", "No great matter."}, 110, false},
    {110, r1, r0, kSpeakRight, {"Mirelle."}, 120, false},
    {120, r10, r0, kSpeakLeft, {"The twentieth. Ambitious."}, 130, false},
    {130, r10, r0, kSpeakRight, {"Will you help us?", "We need every hand we can get."}, 140, kKept},
    {140, r10, r0, kSpeakRight, {"There are things down there", "we can't handle alone.", "And you look like you can."}, 150, false},
    {150, r10, r0, kSpeakLeft, {"Flattery. Fine. A trade, then.", "The Court left dolls down here.", "Four, on this fathom and", "the next. I want them broken."}, 160, false},
    {160, r10, r9, kSpeakRight, {"The dolls? Still? Vesper,", "that was ten years ago!"}, 170, false},
    {170, r0, r9, kSpeakLeft, {"What happened ten years ago?"}, 180, false},
    {180, r0, r10, kSpeakRight, {"The dolls happened.", "They guard the circles between", "the third and fourth fathoms.", "They took something from me."}, 190, kKept},
    {190, r0, r10, kSpeakRight, {"My sister delved with us.", "A doll caught her by the pool.", "She never came back up.", "Dorran carried me out."}, 200, false},
    {200, r0, r10, kSpeakLeft, {"I'm sorry. Truly.", "We'll break the dolls.", "All four of them."}, 210, false},
    {210, r0, r10, kSpeakRight, {"Then we have a deal.", "Break all four."}, 220, kKept},
    {220, r0, r10, kSpeakRight, {"Their circles open when", "the fourth doll falls.", "The Pool of Eels lies beyond."}, 230, kKept},
    {230, r0, r10, kSpeakRight, {"I'll wait for you there,", "on the fourth fathom.", "If you're still alive."}, 240, kKept},
    {240, r0, r10, kSpeakRight, {"And if you are,", "I'll walk with you.", "To the bottom, even."}, 250, kKept},
    {250, r0, r10, kSpeakRight, {"Don't make me wait long."}, 260, false},
    {270, r0, 0, kSpeakLeft, {"She's gone."}, 280, kKept},
    {280, r0, 0, kSpeakLeft, {"Dorran, are you all right?", "You've gone very quiet."}, 290, false},
    {290, r0, r1, kSpeakRight, {"Quiet? Dorran? That's a first.", "He's never quiet.", "Not even asleep.", "He snores like a walrus."}, 300, false},
    {300, r9, r1, kSpeakLeft, {"Ha! Fair enough, lass.", "I'm fine. Just remembering."}, 310, false},
    {310, r9, r0, kSpeakRight, {"We'll break those dolls, Dorran.", "For her sister, and for you."}, 320, kKept},
    {320, r9, r0, kSpeakRight, {"Then we'll see if Vesper", "keeps her word.", "Let's go."}, kFinish, false},
};
// She walks off while her last line stays.
constexpr StoryExit kExits[] = {
    {260, r0, r10, {"Don't make me wait long."}, 30, 12, 270},
};
// clang-format on
}  // namespace p304

// The four dolls, the two sealed warps they hold and Vesper's own scene open together.
constexpr StateWrite kDolls[] = {{308, kArmed}, {408, kArmed}, {409, kArmed}, {410, kArmed},
                                 {411, kArmed}, {412, kArmed}, {413, kArmed}};
// The step has to be that of the page whose next is kFinish, here 320. The way there leaves the
// page table once: page 250 goes on to 260, which has no page, the entry in kExits plays it, and
// 270 takes up the pages again.
constexpr StoryEnd kEnds304[] = {{.step = 320, .writes = kDolls}};
// lastGraph equals the number of entries in kGraphs304, which is also the highest slot the pages
// use. One more portrait means changing the load list, the slot constants and this count together.
constexpr StoryRow kRow304 = {.id = 304,
                              .graphs = kGraphs304,
                              .lastGraph = 4,
                              .pages = p304::kPages,
                              .ends = kEnds304,
                              .exits = p304::kExits};

// ---- 309: the sealed circle ----------------------------------------------------------------------------

constexpr GraphLoad kGraphs309[] = {{.roster = 0}, {.roster = 1}, {.roster = 4}};

namespace p309 {
// Roster 4 stands third in this list and so takes slot 3, which in 304 belongs to roster 10. A
// page moved between the scenes with a bare 3 in it would show the wrong face, so the pages name
// their slots through these constants.
constexpr int r0 = 1, r1 = 2, r4 = 3;
// clang-format off
constexpr TalkPage kPages[] = {
    {0, r0, 0, kSpeakLeft, {"A circle, set into the floor."}, 10, false},
    {10, r0, r1, kSpeakRight, {"No relay crystal, though. Look,", "the stones are carved all over."}, 20, false},
    {20, r4, r1, kSpeakLeft, {"Sigils. Court sigils."}, 30, false},
    {30, r4, r1, kSpeakRight, {"Can you read them?"}, 40, false},
    {40, r0, r1, kSpeakLeft, {"Of course he can. It's Oriel."}, 50, false},
    {50, r0, r1, kSpeakRight, {"Let him answer for himself!"}, 60, false},
    {60, r0, r1, kSpeakLeft, {"Sorry. Go on, Oriel.", "What do they say?"}, 70, false},
    {70, r0, r1, kSpeakRight, {"He's reading. Look at him.", "Lips moving, eyebrows up.", "This could take a while."}, 80, false},
    {80, r0, r1, kSpeakLeft, {"We can wait.", "...Can we wait?"}, 90, false},
    {90, r0, r4, kSpeakRight, {"Done. It's a sealed circle.", "A way down, locked shut", "and held by a guardian."}, 100, false},
    {100, r0, r4, kSpeakLeft, {"A guardian? Like the seals?", "Where is it?", "Here?"}, 110, false},
    {110, r0, r4, kSpeakRight, {"Not here. On the next fathom.", "The sigils point below us,", "to a chamber by the pool.", "The guardian waits there."}, 120, kKept},
    {120, r0, r4, kSpeakRight, {"Beat it, and this circle", "opens. It should take us", "deeper, and quickly.", "A shortcut, of sorts."}, 130, false},
    {130, r1, r4, kSpeakLeft, {"A shortcut guarded by", "a monster. How very Court.", "Do they ever just build stairs?"}, 140, false},
    {140, r1, r0, kSpeakRight, {"Apparently not.", "Everything here is a test."}, 150, false},
    {150, r1, r0, kSpeakLeft, {"Or a trap.", "Or a test that is a trap.", "I hate this place."}, 160, false},
    {160, r1, r0, kSpeakRight, {"No, you don't.", "You love it. You've been", "drawing the map all day.", "With little pictures."}, 170, false},
    {170, r1, r0, kSpeakLeft, {"They're very good pictures.", "...Fine. I love it a bit."}, 180, false},
    {180, r1, r0, kSpeakRight, {"Then let's find this guardian.", "The next fathom down.", "Oriel, lead us to it."}, 190, false},
    {190, r4, r0, kSpeakLeft, {"With pleasure. Though I'd", "rather read about guardians", "than meet them."}, 200, kKept},
    {200, r4, r0, kSpeakLeft, {"The sigils say it is old,", "and strong, and patient.", "It has waited a long age.", "It can wait for us."}, 210, false},
    {210, r4, r1, kSpeakRight, {"Patient monsters. Lovely.", "Let's not keep it waiting", "too long, then."}, 220, false},
    {220, r4, r1, kSpeakLeft, {"Agreed. To the fourth fathom.", "Mind the eels."}, 230, false},
    {230, r4, r1, kSpeakRight, {"I always mind the eels."}, kFinish, false},
};
// clang-format on
}  // namespace p309

// The talk sends the party down to the fourth fathom, and 415 belongs there by its hundreds. It is
// armed from up here, when the talk is over.
constexpr StateWrite kArm415[] = {{415, kArmed}};
// Page 230 closes the chain. If a page is added after it, this step has to move to the new last
// page, or the write to 415 stays tied to a page that no longer ends the talk.
constexpr StoryEnd kEnds309[] = {{.step = 230, .writes = kArm415}};
// The plain case, with no walk-off and no class: the tables alone carry the scene from step 0 to
// step 230.
constexpr StoryRow kRow309 = {
    .id = 309, .graphs = kGraphs309, .lastGraph = 3, .pages = p309::kPages, .ends = kEnds309};

// ---- 313: the third dark -------------------------------------------------------------------------------

constexpr GraphLoad kGraphs313[] = {{.roster = 0}, {.roster = 1}, {.roster = 2}, {.roster = 4}};

namespace p313 {
// The voice out of the dark has no slot. Pages 30 to 50 let the left side speak while its slot is
// 0, so the words come without a face. Roster 2 is third in the list and first appears on page 90.
constexpr int r0 = 1, r1 = 2, r2 = 3;
// Two steps of the chain that have no page in the table: page 10 goes on to 20 and page 50 to 60.
// CEvent313 runs both itself and then moves ten further, to the pages 30 and 70.
constexpr int kDeepens = 20, kLifts = 60;
// clang-format off
constexpr TalkPage kPages[] = {
    {0, r0, 0, kSpeakLeft, {"The dark. It's coming again."}, 10, false},
    {10, r0, r1, kSpeakRight, {"Arden, take my hand. Quickly!"}, 20, false},
    {30, 0, r1, kSpeakLeft, {"Quick little light. Clever."}, 40, kKept},
    {40, 0, r1, kSpeakLeft, {"You draw my halls so neatly.", "Stay, and draw them forever."}, 50, kKept},
    {50, 0, r1, kSpeakLeft, {"Let go of his hand."}, 60, false},
    {70, r0, r1, kSpeakLeft, {"Mirelle! I've got you. I've got you."}, 80, false},
    {80, r0, r1, kSpeakRight, {"I didn't let go. I didn't."}, 90, false},
    {90, r2, r1, kSpeakLeft, {"There's a light ahead. Starlight?", "Someone's singing. Come on."}, kFinish, false},
};
// clang-format on
}  // namespace p313

// Tied to page 90, so 314 is not armed by this talk until the dark has lifted and the last line is
// read.
constexpr StateWrite kArm314[] = {{314, kArmed}};
constexpr StoryEnd kEnds313[] = {{.step = 90, .writes = kArm314}};
// This row does not stand in kTalks. CEvent313 passes it to its base class, and kClasses names
// that class under the same id.
constexpr StoryRow kRow313 = {
    .id = 313, .graphs = kGraphs313, .lastGraph = 4, .pages = p313::kPages, .ends = kEnds313};

// The dark deepens behind Mirelle's page for 60 frames, the voice speaks out of it to her, and it
// lifts again over 60 frames; the party cards stay in sight below.
class CEvent313 : public CStoryEvent {
  public:
    // The row is fixed here, so a maker has to supply nothing but the event list. Pages, portraits
    // and the end still come from kRow313.
    explicit CEvent313(CEventList* list) : CStoryEvent(list, kRow313) {}

  protected:
    // Picks the darkness from the step alone and draws it beneath the talk page. It comes up over
    // steps 0, 10 and 20, stays full while the voice speaks and clears at 60. From 70 on no branch
    // matches, so the last three pages have no veil.
    void UnderPage() override {
        // At a count of 4 this gives 10 * 4 = 40, which is the base that the formula for step 10
        // starts from. The two numbers have to change together, or the veil would jump as the page
        // turns.
        if (step == 0) DrawBlackVeil(System(), 10 * NextTick(4));
        if (step == 10) DrawBlackVeil(System(), 40 + 10 * NextTick(4));
        if (step == p313::kDeepens) DrawBlackVeil(System(), 40 + 4 * NextTick(60));
        // One fixed value for the voice's three pages, whatever their tick, so the dark does not
        // flicker when a page turns.
        if (step >= 30 && step <= 50) DrawBlackVeil(System(), 255);
        // Counts down to nothing: at 60 it is 240 - 4 * 60 = 0. The veil is therefore gone when
        // step 70, which draws none, takes over.
        if (step == p313::kLifts) DrawBlackVeil(System(), 240 - 4 * NextTick(60));
    }
    // Runs the two steps that have no page and returns Own::none for the others, which leaves
    // those to the page table. Both steps work alike: count up, keep the neighbouring page in
    // sight, then wait for decide.
    Own OwnStep() override {
        if (step != p313::kDeepens && step != p313::kLifts) return Own::none;
        // Comes first, so the test for decide below sees this frame's tick. The 60 is also the
        // length the veil in UnderPage is scaled to, and the test for a full count uses it again:
        // a change of pace has to reach all three.
        scene::RiseTick(*this, 60);
        // These steps have no text of their own, so the page that led here stays up: page 10,
        // Mirelle's call, while the dark deepens, and page 50, the voice's last line, while it
        // lifts.
        DrawPageAtRest(step == p313::kDeepens ? 10 : 50);
        // A press before the count is full does nothing, so the fade cannot be cut short.
        // Afterwards 20 goes to 30 and 60 goes to 70, both of them pages of the table again.
        if (tick == 60 && DecidePressed()) scene::GoTo(*this, step + 10);
        // Waiting frames count as handled too, since neither step has a page in the table to fall
        // back on.
        return Own::ran;
    }
};

// ---- The blue ribbons (132, 220, 315, 417, 515): one talk on each of the first five fathoms ---------------

// clang-format off
constexpr TalkPage kRibbonPages[] = {
    {0, dA, 0, kSpeakLeft, {"A blue ribbon, tied round", "a rock. Someone's been here."}, 10, false},
    {10, dA, dM, kSpeakRight, {"It smells of sea wind.", "Down here, of all places."}, 20, false},
    {20, dA, dM, kSpeakLeft, {"A trail marker, knotted by", "someone who knows the Well.", "And likes to be followed."}, 30, false},
    {30, dA, dM, kSpeakRight, {"Onto the map it goes,", "blue ink for a blue ribbon."}, kFinish, false},
};
// clang-format on

constexpr StoryEnd kRibbonEnds[] = {{.step = 30}};
// Builds the five ribbon rows, which differ in nothing but the id. The hundreds of the id give the
// fathom: 132 lies on the first, 220 on the second and 515 on the fifth.
constexpr StoryRow RibbonRow(int id) {
    // All but the id is shared, so a line changed in kRibbonPages changes on five fathoms at once.
    // The end at step 30 names no writes: finding a ribbon arms and closes no other event.
    return {.id = id, .graphs = kArdenMirelle, .lastGraph = 2, .pages = kRibbonPages, .ends = kRibbonEnds};
}

// ---- The sluice wheels and the far rumble (323, 427, 418)
// ---------------------------------------------------

// clang-format off
constexpr TalkPage kSluice323[] = {
    {0, dA, 0, kSpeakLeft, {"Mirelle, there's a wheel here."}, 10, false},
    {10, dA, dM, kSpeakRight, {"A sluice wheel. The miners'."}, 20, false},
    {20, dA, dM, kSpeakLeft, {"It's stuck... no, it's moving!", "Give me a hand.", "Push!"}, 30, false},
    {30, dA, dM, kSpeakRight, {"There! Listen to that water.", "It's draining somewhere."}, 40, false},
    {40, dA, dM, kSpeakLeft, {"Somewhere below us, I think.", "Far below."}, 50, false},
    {50, dA, dM, kSpeakRight, {"The fifth fathom, maybe.", "The pit where it all floods."}, 60, false},
    {60, dA, dM, kSpeakLeft, {"Then a passage there might", "be open now."}, 70, false},
    {70, dA, dM, kSpeakRight, {"A dry way through the pit.", "I'll mark it on the map.", "Fifth fathom, south side."}, 80, false},
    {80, dA, dM, kSpeakLeft, {"Good. We'll look for it", "when we get there.", "Come on, Mirelle.", "Nerys is still waiting."}, kFinish, false},
};
// Built like 323, with the same steps and slots, but about the other way through the pit. This
// wheel speaks of the north side and arms 524, the one in 323 speaks of the south side and arms
// 523. The texts have to keep the two apart, as the players are told where to look.
constexpr TalkPage kSluice427[] = {
    {0, dA, 0, kSpeakLeft, {"A sluice wheel, rusted stiff."}, 10, false},
    {10, dA, dM, kSpeakRight, {"Turn it! Turn it!"}, 20, false},
    {20, dA, dM, kSpeakLeft, {"All right, all right.", "Hnngh... it's heavy...", "There!"}, 30, false},
    {30, dA, dM, kSpeakRight, {"Water running away below.", "Like a drain."}, 40, false},
    {40, dA, dM, kSpeakLeft, {"Down to the fifth?", "The pit?"}, 50, false},
    {50, dA, dM, kSpeakRight, {"It must be. The pit takes", "all the water of the Well."}, 60, false},
    {60, dA, dM, kSpeakLeft, {"Then some way through it", "has opened. A dry one."}, 70, false},
    {70, dA, dM, kSpeakRight, {"Marked. North side of the pit.", "My map is getting crowded.", "I need a bigger map."}, 80, false},
    {80, dA, dM, kSpeakLeft, {"Then buy one in town.", "Penn sells paper.", "Come on. Let's see", "that dry way."}, kFinish, false},
};
// Tells of a way that has closed, where the two wheels tell of ways that open. The guess at the
// sixth fathom on page 30 is the hint that fits the write to 603, so the two should change
// together.
constexpr TalkPage kRumble418[] = {
    {0, dA, 0, kSpeakLeft, {"Did you feel that?"}, 10, false},
    {10, dA, dM, kSpeakRight, {"The floor shook. Under us."}, 20, false},
    {20, dA, dM, kSpeakLeft, {"Something gave way, deep down.", "A whole tunnel, by the sound.", "Far below the pool."}, 30, false},
    {30, dA, dM, kSpeakRight, {"Down on the sixth, maybe?", "It sounded very far."}, 40, false},
    {40, dA, dM, kSpeakLeft, {"Whatever way ran there", "is shut now."}, 50, false},
    {50, dA, dM, kSpeakRight, {"Good. One less tunnel", "for monsters to climb."}, 60, false},
    {60, dA, dM, kSpeakLeft, {"Or one less way for us.", "We'll find another."}, 70, false},
    {70, dA, dM, kSpeakRight, {"We always do.", "Stubborn, remember?", "It's your best trick."}, 80, false},
    {80, dA, dM, kSpeakLeft, {"My only trick.", "Come on, let's keep going.", "Carefully."}, kFinish, false},
};
// clang-format on

constexpr StateWrite kArm523[] = {{523, kArmed}};
// Kept apart from 523, so the wheels do not depend on each other: whichever is turned first arms
// its own event and leaves the other's alone.
constexpr StateWrite kArm524[] = {{524, kArmed}};
constexpr StateWrite kClose603[] = {{603, kDone}};  // the sixth fathom's warp no longer fires
// This end and the next two share step 80 just because their three tables are equally long. The
// number belongs to the row's own pages and has to follow them.
constexpr StoryEnd kEnds323[] = {{.step = 80, .writes = kArm523}};
constexpr StoryEnd kEnds427[] = {{.step = 80, .writes = kArm524}};
// Unlike the other ends here that write a state, this one writes done and not armed, so the talk
// takes an event away instead of bringing one.
constexpr StoryEnd kEnds418[] = {{.step = 80, .writes = kClose603}};
// Pages and end have to come from the same talk. With kEnds427 in this row the south wheel would
// arm the event of the north one, and nothing would fail to compile.
constexpr StoryRow kRow323 = {
    .id = 323, .graphs = kArdenMirelle, .lastGraph = 2, .pages = kSluice323, .ends = kEnds323};
constexpr StoryRow kRow427 = {
    .id = 427, .graphs = kArdenMirelle, .lastGraph = 2, .pages = kSluice427, .ends = kEnds427};
// The rumble is heard on the fourth fathom, yet the event it closes lies two fathoms further down.
constexpr StoryRow kRow418 = {
    .id = 418, .graphs = kArdenMirelle, .lastGraph = 2, .pages = kRumble418, .ends = kEnds418};

// ---- 324: a quiet word
// --------------------------------------------------------------------------------------

// clang-format off
constexpr TalkPage kQuietWord[] = {
    {0, dA, 0, kSpeakLeft, {"Mirelle, can I ask you something?"}, 10, false},
    {10, dA, dM, kSpeakRight, {"You just did. But go on,", "ask another."}, 20, false},
    {20, dA, dM, kSpeakLeft, {"Why did you come down here?", "You could have stayed in town.", "Nobody made you."}, 30, false},
    {30, dA, dM, kSpeakRight, {"Somebody had to keep you", "out of trouble."}, 40, kKept},
    {40, dA, dM, kSpeakRight, {"And... I heard her too, Arden.", "Nerys. Once, in a dream.", "I never told you."}, 50, false},
    {50, dA, dM, kSpeakLeft, {"You heard her? Why not say so?"}, 60, false},
    {60, dA, dM, kSpeakRight, {"Because you'd worry.", "And you worry enough", "for the whole town."}, 70, false},
    {70, dA, dM, kSpeakLeft, {"That's not true.", "...All right, it's a bit true.", "What did she say to you?"}, 80, false},
    {80, dA, dM, kSpeakRight, {"'Keep him warm.' That's all.", "As if you were a lantern", "that might go out."}, 90, false},
    {90, dA, dM, kSpeakLeft, {"Then we keep each other warm.", "Deal?"}, kFinish, false},
};
// clang-format on

constexpr StoryEnd kEnds324[] = {{.step = 90}};
// Talk for its own sake: the end at step 90 writes nothing, so no other event is armed or closed
// by it.
constexpr StoryRow kRow324 = {
    .id = 324, .graphs = kArdenMirelle, .lastGraph = 2, .pages = kQuietWord, .ends = kEnds324};

// The rows that need no class of their own, which is why 313 is not among them. They stand in no
// order of id, as 304 comes after 427, so nothing may be read from a row's place.
constexpr StoryRow kTalks[] = {kRow309,        kRow323,        kRow324,        kRow418,
                               kRow427,        kRow304,        RibbonRow(132), RibbonRow(220),
                               RibbonRow(315), RibbonRow(417), RibbonRow(515)};
// The id stands here and again in kRow313, and the two have to agree.
constexpr EventMaker kClasses[] = {{313, MakeOwn<CEvent313>}};

}  // namespace

// The tables above are local to this file, and this is the name that carries them out. A const at
// namespace scope is local as well unless an extern declaration comes before it, so it has to be
// declared in a header included here.
const FloorRows kSharedTalks = {.stories = kTalks, .own = kClasses};

}  // namespace upper
