/*
 * Runs the story scenes built from rows and picks the maker for an id. Update offers each step to
 * the derived class first, then to the talk pages, then to the exit pages. A page that finishes
 * leads to Finish, which writes the event states that decide what can play next. The opening list
 * at the end is one such set of ids, armed through a row's armAll.
 */
#include "events/story_scenes.h"

#include "app/key_input.h"
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/templates.h"
#include "platform/platform.h"

// The row is held by reference and read on every frame, so it must outlive the event.
CStoryEvent::CStoryEvent(CEventList* list, const StoryRow& r) : CEvent(list, r.id), row(r) {
    scene::LoadGraphs(*this, row.graphs, row.lastGraph);
}

CSystem* CStoryEvent::System() const {
    return eventList != nullptr ? eventList->system : nullptr;
}

// Without an event list or key input this is simply false, so a step waiting on it stays where it
// is.
bool CStoryEvent::DecidePressed() const {
    const CKeyInput* keys = eventList != nullptr ? eventList->keyInput : nullptr;
    return keys != nullptr && keys->IsPressed(kButtonDecide) != 0;
}

int CStoryEvent::Update() {
    if (UsesUnderFrame()) {
        // The callback receives a plain CEvent, but it is this same object, so the cast back is
        // valid and reaches the derived class's UnderFrame.
        scene::DungeonBackdrop(*this, [](CEvent& ev) { static_cast<CStoryEvent&>(ev).UnderFrame(); });
    } else {
        scene::DungeonBackdrop(*this);
    }
    UnderPage();
    // The page and exit routines below change step; Finish and Left need the step that was decided
    // on.
    const int at = step;
    const Own own = OwnStep();
    // An ended scene skips the frame end, while a step that ran its own drawing skips only the
    // tables.
    if (own == Own::ended) return 1;
    if (own == Own::none) {
        // Pages are searched before exits, so a step found in both plays as a page.
        if (const TalkPage* page = scene::FindPage(row.pages.data(), row.pages.size(), step)) {
            if (scene::TalkPageStep(*this, *page, row.lineGap) == 1) {
                if (page->next == kFinish) return Finish(at);
                Left(at);
            }
        } else {
            for (const ExitPage& exit : row.exits) {
                if (exit.step != step) continue;
                if (scene::ExitPageStep(*this, exit.left, exit.right, exit.lines, exit.cap, exit.dx) == 1) {
                    // Left comes after the move, so an override can still send the scene to
                    // another step.
                    scene::GoTo(*this, exit.next);
                    Left(at);
                }
                // The loop compares with the live step, which GoTo has just changed; without this
                // break a later row for the new step could run in the same frame.
                break;
            }
        }
    }
    return scene::FloorFrameEnd(*this, [](CEvent& ev) { static_cast<CStoryEvent&>(ev).AfterFooter(); });
}

// The first end row for the step is used; a page that finishes without a row just marks the scene
// done.
int CStoryEvent::Finish(int atStep) {
    for (const SceneEnd& end : row.ends) {
        if (end.step != atStep) continue;
        if (eventList != nullptr) {
            // The own mark first: a scene that marks others done may also re-arm its own id's list.
            if (end.ownState >= 0 && id >= 0 && id < kEventCount) eventList->eventState[id] = end.ownState;
            scene::WriteStates(*eventList, end.writes);
            // The list comes last and overrides earlier writes to the same ids. When 110 ends, 110
            // and 129 stay done because neither is in the opening list.
            scene::SetStates(*eventList, end.armAll, EventState::armed);
            if (end.searchCell && eventList->dungeon != nullptr) eventList->dungeon->eventChecked = 0;
        }
        // -1 is passed because the scene's own state has been dealt with above.
        return scene::EventEnd(*this, -1, end.partyLeave);
    }
    return scene::EventEnd(*this, EventState::done, false);
}

void DrawBlackVeil(CSystem* system, int alpha) {
    SetBlendMode(kBlendAlpha, alpha);
    if (system != nullptr) DrawGraphAt(0, 0, system->blackScreenImage, 0);
    // Reset even when nothing was drawn, so that later drawing is not blended.
    SetBlendMode(kBlendNone, 0);
}

void DrawRowPageAtRest(CEvent& ev, const StoryRow& row, int pageStep) {
    const TalkPage* page = scene::FindPage(row.pages.data(), row.pages.size(), pageStep);
    // A step without a page draws nothing.
    if (page != nullptr) scene::DrawTalkAtRest(ev, page->left, page->right, page->side, page->lines, 4);
}

CEvent* CreateStoryEvent(int id, CEventList* list) {
    // The hundreds pick the fathom: 129 gives 1, and 300 to 499 share one maker. Ids below 100 or
    // from 600 up get nullptr.
    switch (id / 100) {
        case 1:
            return CreateStoryFloor1(id, list);
        case 2:
            return CreateStoryFloor2(id, list);
        case 3:
        case 4:
            return CreateStoryFloor3(id, list);
        case 5:
            return CreateStoryFloor5(id, list);
        default:
            return nullptr;
    }
}

// clang-format off
const int kOpeningArmingList[kOpeningListSize] = {
        111, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 131, 132,
        200, 201, 202, 203, 204, 205, 213, 214, 216, 217, 218, 219, 220, 222, 223, 226,
        300, 301, 302, 304, 305, 306, 307, 309, 310, 311, 315, 316, 317, 318, 319, 320, 321, 323, 324,
        400, 401, 402, 403, 404, 406, 414, 417, 418, 419, 420, 421, 422, 423, 424, 425, 427,
        500, 501, 502, 504, 505, 506, 507, 508, 509, 510, 512, 513, 514, 515, 516, 517, 518, 519, 520,
        521, 526,
        600, 601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613, 615, 616, 618,
        700, 701, 702, 704, 705, 706, 707, 708, 709, 710, 711, 712, 713, 714, 715, 716, 717, 718, 719,
        720, 721, 722, 723, 724, 725, 726, 727, 728, 729, 730, 731, 732, 733, 734, 735, 736, 737, 738,
        739, 740, 741, 742, 743, 744, 745, 746, 747, 748, 749, 750, 751, 752, 753, 754, 755, 756, 757,
        758, 759, 760, 762, 763, 765, 766, 767, 768, 769, 770, 771, 773, 774,
        800, 801, 802, 807, 808, 809, 812, 813, 814,
        900, 901, 902, 904, 907, 908, 909, 910, 911, 912, 913, 914, 915, 917,
        1000, 1001,
};
// clang-format on
