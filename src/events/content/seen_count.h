#pragma once
// The seen-count page: a talk page that tells how many scenes of a set the party has now seen, the
// running one counted as seen, and leads to one of two endings by that count. The count is taken on
// the decide of the page before it and kept in the system's work element until the scene ends.
#include <span>

#include "events/frame/event.h"
#include "events/frame/event_scene.h"

// The element that holds the count while the scene runs (the same one the flash held over a page
// uses; no scene uses both).
inline constexpr int kWorkSeenCount = 9999;

struct SeenCountPage {
    int countStep = -1;         // the page whose decide takes the count
    TalkPage page = {};         // the page that shows it; its next is the ending while the set is short
    int countLine = 0;            // the line (0..3) that shows the count
    const char* before = "";      // the words before the count, drawn as they stand
    const char* after = "";       // and after it
    std::span<const int> ids;   // the scenes of the set, the running one among them
    int allSeenStep = -1;       // where decide leads once every scene of the set has been seen
};

namespace talk {

// The scenes of the set already done, plus the running one (its own state is still armed).
void TakeSeenCount(CEvent& ev, const SeenCountPage& row);
// One frame of the page: the talk page with its count line filled in. Decide leads to allSeenStep
// when the count covers the whole set, else to the page's next. 1 on the frame of that decide.
int SeenCountStep(CEvent& ev, const SeenCountPage& row);
// The element back to 0 as the scene ends.
void ClearSeenCount(CEvent& ev);

}  // namespace talk
