// The warm springs of the fifth fathom, the Flooded Pit: Vesper and Dorran's two old resting places.
// A talk, then every member's SP comes back, a blue glow, and the rest notice.
#include <iterator>

#include "events/content/upper_story.h"
#include "events/frame/floor_rows.h"

namespace upper {

namespace {

// Plays a rest at the two springs of the fifth fathom: a talk, the SP refill, a blue glow and a
// notice box. Pages and ends are tables, while CRestPointEvent runs the steps after the talk, told
// by two step numbers where to refill and where to glow. Control follows the pages to the glow's
// step, goes ten further to the notice and finishes there. 509 is the one spring, 510 the first
// visit to the hidden one, which arms 511, the short visit.
constexpr GraphLoad kGraphs509[] = {{.roster = 0}, {.roster = 1}, {.roster = 10}, {.roster = 9}};
constexpr GraphLoad kGraphsHidden[] = {
    {.roster = 0}, {.roster = 1}, {.roster = 10}, {.roster = 9}, {.roster = 3}};
// The two lists agree in their first four entries, so one set of slots serves all three talks.
// Slot 5 is filled by kGraphsHidden alone, and the pages of 509 must not use it.
constexpr int r0 = 1, r1 = 2, r10 = 3, r9 = 4, r3 = 5;

// The notice's middle line stays empty.
constexpr const char* kRestNotice[3] = {"The company rested at the warm spring.", "",
                                        "Everyone's SP was restored."};

// clang-format off
constexpr TalkPage kPages509[] = {
    {0, r10, 0, kSpeakLeft, {"Here. A warm spring.", "I found it years ago."}, 10, false},
    {10, r10, r0, kSpeakRight, {"The water's steaming!"}, 20, false},
    {20, r1, r0, kSpeakLeft, {"And it's clean. Smell it.", "No salt, no rot."}, 30, false},
    {30, r1, r9, kSpeakRight, {"Ha! The old spring!", "We used to soak our feet here."}, 40, kKept},
    {40, r1, r9, kSpeakRight, {"Drink a mouthful, wash your", "face, and your strength comes", "right back. Best spot in the Well."}, 50, false},
    {50, r0, r9, kSpeakLeft, {"Then let's rest a while.", "Everyone, drink up."}, 60, false},
    {60, r0, r9, kSpeakRight, {"Ahh. That's the stuff.", "I feel twenty years younger.", "Well. Ten."}, 70, false},
};
// Steps 110 and 120 come from kPagesHidden: page 100 leads there, and the shared 120 leads back to
// 130 here. The last page, 160, goes on to the glow at 170.
constexpr TalkPage kPages510[] = {
    {0, r10, 0, kSpeakLeft, {"This spring is smaller,", "but just as warm."}, 10, false},
    {10, r10, r1, kSpeakRight, {"How many of these are there?", "You know this pit well."}, 20, false},
    {20, r0, r1, kSpeakLeft, {"Vesper, you've been down", "here a lot, haven't you?"}, 30, false},
    {30, r0, r9, kSpeakRight, {"Years of it, lad. She and I", "mapped half this pit."}, 40, false},
    {40, r10, r9, kSpeakLeft, {"The better half.", "You mapped the puddles."}, 50, false},
    {50, r10, r3, kSpeakRight, {"Ooh, she's funny when", "she wants to be!"}, 60, false},
    {60, r0, r3, kSpeakLeft, {"Tess. Drink your water."}, 70, false},
    {70, r0, r1, kSpeakRight, {"It's lovely. Warm as tea."}, 80, false},
    {80, r9, r1, kSpeakLeft, {"This one's the hidden one.", "Nobody knows it but us.", "And now you lot."}, 90, false},
    {90, r9, r3, kSpeakRight, {"A secret spring! Oh, I won't", "tell anyone. Well, maybe", "Hesper. And the Warden.", "And..."}, 100, false},
    {100, r1, r3, kSpeakLeft, {"Tess."}, 110, false},
    {130, r3, r0, kSpeakLeft, {"I could sleep right here.", "Wake me when the Well", "stops rising."}, 140, false},
    {140, r3, r9, kSpeakRight, {"Ha! Not for a while yet, girl."}, 150, false},
    {150, r10, r9, kSpeakLeft, {"Rest while you can.", "The sixth fathom is", "no place for tired feet."}, 160, kKept},
    {160, r10, r9, kSpeakLeft, {"Drink. Then we go on.", "Together."}, 170, false},
};
// The short visit of the hidden spring joins the first visit's talk at its step 110.
constexpr TalkPage kPagesHidden[] = {
    {110, r1, r0, kSpeakRight, {"Let's rest. We'll come back", "here whenever we're tired."}, 120, false},
    {120, r3, r0, kSpeakLeft, {"Deal! Oh, the water's", "so warm on my hands."}, 130, kKept},
};
// Jumps from 0 straight to the shared 110. Its page 130 repeats the text of 510 but cannot be
// shared, because there 130 goes on to 140 and here to 170.
constexpr TalkPage kPages511[] = {
    {0, r1, 0, kSpeakLeft, {"The hidden spring again.", "Time for a rest, I think."}, 110, false},
    {130, r3, r0, kSpeakLeft, {"I could sleep right here.", "Wake me when the Well", "stops rising."}, 170, false},
};
// clang-format on

constexpr StateWrite kArm511[] = {{511, EventState::armed}};
constexpr StoryEnd kEnds509[] = {{.step = 80, .ownState = -1}};
// The end sits on the notice's step, the glow at 170 plus ten, so 511 is armed after the rest is
// complete.
constexpr StoryEnd kEnds510[] = {{.step = 180, .writes = kArm511}};
constexpr StoryEnd kEnds511[] = {{.step = 180, .ownState = -1}};
constexpr StoryRow kRow509 = {
    .id = 509, .graphs = kGraphs509, .lastGraph = 4, .pages = kPages509, .ends = kEnds509};
constexpr StoryRow kRow510 = {.id = 510,
                              .graphs = kGraphsHidden,
                              .lastGraph = 5,
                              .pages = kPages510,
                              .sharedPages = kPagesHidden,
                              .ends = kEnds510};
constexpr StoryRow kRow511 = {.id = 511,
                              .graphs = kGraphsHidden,
                              .lastGraph = 5,
                              .pages = kPages511,
                              .sharedPages = kPagesHidden,
                              .ends = kEnds511};

// A rest point: the talk's last decide refills SP, the blue glow runs its 24 frames whatever is
// pressed, and the notice takes decide from its first frame.
class CRestPointEvent : public CStoryEvent {
  public:
    CRestPointEvent(CEventList* list, const StoryRow& row, int refillStep, int flashStep)
        : CStoryEvent(list, row), refillStep_(refillStep), flashStep_(flashStep) {}

  protected:
    // Refills as the talk's last page is left, before the glow and the notice that reports it. An
    // event without a list passes on a null party.
    void Left(int from) override {
        if (from == refillStep_) RefillSp(eventList != nullptr ? eventList->party : nullptr);
    }
    Own OwnStep() override {
        if (step == flashStep_) {
            scene::RiseTick(*this, 24);
            // The test has to equal the limit given to RiseTick. With a lower limit the tick would
            // stop short of it and the event would stay in the glow.
            if (tick == 24) scene::GoTo(*this, flashStep_ + 10);
            return Own::ran;
        }
        if (step != flashStep_ + 10) return Own::none;
        // Zero means that the notice is still up. Any other result falls through to the finish, at
        // step 80 in 509 and 180 in the other two, the steps their ends name.
        if (scene::NoticeBoxStep(*this, kRestNotice, 3, true) == 0) return Own::ran;
        FinishAt(step);
        return Own::ended;
    }
    // Draws the glow from the same tick that OwnStep raises, so picture and count keep together.
    void AfterFooter() override {
        if (step == flashStep_) scene::RelayPulse(System(), tick);
    }

  private:
    int refillStep_;
    int flashStep_;
};

}  // namespace

namespace {

constexpr EventMaker kClasses[] = {
    {509,
     [](CEventList* list, int) -> std::unique_ptr<CEvent> {
         return std::make_unique<CRestPointEvent>(list, kRow509, 60, 70);
     }},
    {510,
     [](CEventList* list, int) -> std::unique_ptr<CEvent> {
         // The first number is the talk's last page. Here that is 160, while in 511 it is 130,
         // whose next is the glow.
         return std::make_unique<CRestPointEvent>(list, kRow510, 160, 170);
     }},
    {511,
     [](CEventList* list, int) -> std::unique_ptr<CEvent> {
         return std::make_unique<CRestPointEvent>(list, kRow511, 130, 170);
     }},
};

}  // namespace

// All three events need the class, so their rows travel inside the makers and .stories stays
// unset.
const FloorRows kStoriesFloor5 = {.own = kClasses};

}  // namespace upper
