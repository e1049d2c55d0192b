/*
 * Counts how many events of a set are done, keeps the number in a work element of the system and
 * draws it into one line of a talk page. TakeSeenCount must run first, since SeenCountStep only
 * reads the stored number, and ClearSeenCount empties the element afterwards.
 */
#include "events/content/seen_count.h"

#include "app/system.h"
#include "events/frame/event_list.h"
#include "platform/platform.h"

namespace talk {

namespace {

CSystem* SystemOf(const CEvent& ev) {
    return ev.eventList != nullptr ? ev.eventList->system : nullptr;
}

}  // namespace

void TakeSeenCount(CEvent& ev, const SeenCountPage& row) {
    CSystem* system = SystemOf(ev);
    if (system == nullptr) return;
    int count = 0;
    for (int id : row.ids) {
        if (id >= 0 && id < kEventCount && ev.eventList->eventState[id] == EventState::done) ++count;
    }
    // The added 1 is the running scene, which is not done yet. With five ids and two others done,
    // 3 is stored.
    system->work[kWorkSeenCount] = count + 1;
}

int SeenCountStep(CEvent& ev, const SeenCountPage& row) {
    TalkPage shown = row.page;
    const bool countOnPage = row.countLine >= 0 && row.countLine < 4;
    // Blanked in the copy, so that the line is drawn once, by the formatted call below.
    if (countOnPage) shown.lines[row.countLine] = nullptr;
    const CSystem* system = SystemOf(ev);
    const int count = system != nullptr ? system->work[kWorkSeenCount] : 0;
    const int decided = scene::TalkPageStep(ev, shown);
    // The one line of the events that is a format: ours, filled with the count alone.
    if (countOnPage)
        DrawFormattedText(scene::LineX(row.page.side), 230 + 17 * row.countLine, kEventTextColour, "%s%d%s",
                          row.before, count, row.after);
    // Comes after TalkPageStep so that this target replaces the page's own next.
    if (decided == 1 && count == static_cast<int>(row.ids.size())) scene::GoTo(ev, row.allSeenStep);
    return decided;
}

void ClearSeenCount(CEvent& ev) {
    if (CSystem* system = SystemOf(ev)) system->work[kWorkSeenCount] = 0;
}

}  // namespace talk
