// The story of the first fathom, the Tide Stair: the landing and the first talk (which open the
// Upper Well's events), Kestrel's tests, the blood seal, the Tide Garden and the first dark.
#include <iterator>

#include "events/story_scenes.h"

namespace {

using scene::StateWrite;

constexpr int kArmed = EventState::armed;
constexpr int kDone = EventState::done;

// ---- 129: the landing ---------------------------------------------------------------------------

constexpr GraphLoad kGraphs129[] = {{.path = "img/Event_EV129_Graph1.png"},
                                    {.path = "img/Event_EV129_Graph2.png"},
                                    {.roster = 0},
                                    {.roster = 1},
                                    {.roster = 3},
                                    {.roster = 2},
                                    {.roster = 4}};

namespace p129 {
constexpr int r0 = 3, r1 = 4, r3 = 5, r2 = 6, r4 = 7;
// clang-format off
constexpr TalkPage kPages[] = {
    {1, r0, 0, kSpeakLeft, {"So this is the first fathom."}, 2, false},
    {2, r0, r1, kSpeakRight, {"Wet, dark and smelling of salt.", "Just like your room, Arden."}, 3, false},
    {3, r3, r1, kSpeakLeft, {"Ooh, listen to that echo!", "Hellooo down there!"}, 4, false},
    {4, r3, r2, kSpeakRight, {"Quiet, Tess. You'll wake", "everything down here that bites."}, 5, kKept},
    {5, r3, r2, kSpeakRight, {"Watch the water, all of you.", "Eels like the shallow pools,", "and so do crabs the size of carts."}, 6, false},
    {6, r0, r2, kSpeakLeft, {"We go slowly and stay together.", "That's the promise we made."}, 7, false},
    {7, r0, r1, kSpeakRight, {"Then lead on, lantern-bearer."}, 8, false},
    {8, r2, r1, kSpeakLeft, {"And mind your feet on the steps."}, 9, false},
    {9, r2, r4, kSpeakRight, {"Fascinating. These steps are", "Court work, not miners' work."}, kFinish, false},
};
// clang-format on
}  // namespace p129

// The landing arms 110 in front of the opening list; done first, so the list cannot undo it.
constexpr StateWrite kArm110[] = {{110, kArmed}};
constexpr SceneEnd kEnds129[] = {{.step = 9, .writes = kArm110, .armAll = kOpeningArmingList}};
constexpr StoryRow kRow129 = {
    .id = 129, .graphs = kGraphs129, .lastGraph = 7, .pages = p129::kPages, .ends = kEnds129};

// The landing: the fathom's title cards for 180 frames, read no key, then the pages.
class CEvent129 : public CStoryEvent {
  public:
    explicit CEvent129(CEventList* list) : CStoryEvent(list, kRow129) {}

  protected:
    bool UsesUnderFrame() const override { return step == 0; }
    void UnderFrame() override { scene::DrawAreaBanner(*this, 1, 2); }
    Own OwnStep() override {
        if (step != 0) return Own::none;
        scene::AreaBannerStep(*this, 1);
        return Own::ran;
    }
};

// ---- 110: the first talk --------------------------------------------------------------------------

constexpr GraphLoad kGraphs110[] = {{.roster = 0}, {.roster = 1}, {.roster = 3}, {.roster = 4}};

namespace p110 {
constexpr int r0 = 1, r1 = 2, r3 = 3, r4 = 4;
// clang-format off
constexpr TalkPage kPages[] = {
    {0, r0, 0, kSpeakLeft, {"Wait. Do you hear that?", "Dripping water, and something else."}, 1, false},
    {1, r0, r1, kSpeakRight, {"It's the Well breathing, Arden.", "The tide pulls and pushes down here.", "Oriel read it to us twice."}, 2, false},
    {2, r3, r1, kSpeakLeft, {"Twice! And I fell asleep twice.", "The second time on purpose.", "So what's the plan, leader?"}, 3, false},
    {3, r3, r0, kSpeakRight, {"We learn this fathom first.", "Every stair, every pool."}, 4, false},
    {4, r1, r0, kSpeakLeft, {"Sensible. Almost boring."}, 5, kKept},
    {5, r1, r0, kSpeakLeft, {"But sensible keeps us breathing.", "I'll keep the map."}, 6, false},
    {6, r1, r0, kSpeakRight, {"Thanks. Mark the chests, too.", "The Warden says the miners left some."}, 7, false},
    {7, r4, r0, kSpeakLeft, {"Ahem. If I may, a few notes.", "Our tethers, our TP, grow thin", "the longer we stay down here."}, 8, kKept},
    {8, r4, r0, kSpeakLeft, {"When a delver's tether runs out,", "the Well pushes them back up.", "It doesn't hurt, I'm told.", "It is merely humiliating."}, 9, kKept},
    {9, r4, r0, kSpeakLeft, {"So we rest in town often,", "we keep our records with Penn,", "and we do not touch anything", "that glows. Especially you, Tess."}, 10, false},
    {10, r4, r0, kSpeakRight, {"Understood, Oriel.", "And thank you. Truly."}, 11, false},
    {11, r1, r0, kSpeakLeft, {"Right, enough lectures.", "Nerys is waiting somewhere below.", "Let's go and find her."}, kFinish, false},
};
// clang-format on
}  // namespace p110

// 110 also closes the landing, so that the landing never follows it; the list comes after.
constexpr StateWrite kClose129[] = {{129, kDone}};
constexpr SceneEnd kEnds110[] = {{.step = 11, .writes = kClose129, .armAll = kOpeningArmingList}};
constexpr StoryRow kRow110 = {
    .id = 110, .graphs = kGraphs110, .lastGraph = 5, .pages = p110::kPages, .ends = kEnds110};

}  // namespace

CEvent* CreateStoryFloor1(int id, CEventList* list) {
    switch (id) {
        case 110:
            return new CStoryEvent(list, kRow110);
        case 129:
            return new CEvent129(list);
        default:
            return nullptr;
    }
}
