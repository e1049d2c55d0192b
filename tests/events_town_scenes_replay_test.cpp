// End to end through the real frame loop: a new game plays the prologue and the square's scene,
// then the party visits the town's places in the reverse of the hub's order (Records House, Low
// Tide, Training Yard, Shrine), so each place's first-visit scene plays after the others it names.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "events/frame/event.h"
#include "events/frame/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/replay_tempdir.h"
#include "town/town.h"

namespace {

// The places in the order visited, with the scene each one plays on its first visit.
struct Visit {
    TownPlace place;
    int scene;
};
constexpr Visit kVisits[] = {
    {TownPlace::records, 5}, {TownPlace::partyChange, 3}, {TownPlace::skillUp, 2}, {TownPlace::levelUp, 1}};

struct Seen {
    std::vector<int> scenes;  // the events in the order they started
    std::size_t visit = 0;    // the next place to go to
};

// Decide pressed through every scene; in the town, down to the next place and in, or out of a place
// whose scene has played.
ReplaySteer TownSteer(Seen& seen) {
    return [&seen](int64_t frame, const GameSession& s, int& padBits) {
        padBits = 0;
        const bool pulse = frame % 10 == 0;
        const CEventList& list = *s.eventList;
        if (list.running == 1 && list.currentEvent != nullptr) {
            if (seen.scenes.empty() || seen.scenes.back() != list.currentEvent->id)
                seen.scenes.push_back(list.currentEvent->id);
            padBits = pulse ? kPadDecide : 0;
            return true;
        }
        const CTown& town = *s.town;
        if (town.IsActive() == 0 || s.system->fadeMode != 0) return true;
        if (town.place != TownPlace::hub) {
            if (seen.visit < std::size(kVisits) && town.place == kVisits[seen.visit].place) ++seen.visit;
            padBits = pulse ? kPadCancel : 0;
            return true;
        }
        if (seen.visit == std::size(kVisits)) return false;
        const int cursor = static_cast<int>(kVisits[seen.visit].place) - 1;
        padBits = !pulse ? 0 : (town.hubCursor == cursor ? kPadDecide : kPadDown);
        return true;
    };
}

// A new game from the title, in the scratch folder's game directory, for the town road's frames.
ReplayOptions NewGameRoad(const ScopedGameDir& scratch) {
    ReplayOptions options;
    options.seed = 1;
    options.dir = scratch.path() + "/game";
    std::string error;
    EXPECT_TRUE(ParseReplayScript("185 -\n1 decide\n", options.input, error)) << error;  // the title's new game
    options.frames = 20000;
    return options;
}

TEST(TownScenesReplay, EveryPlaceSceneOfTheTownPlaysInTheReverseOfTheHubsOrder) {
    ScopedGameDir scratch("town_scenes");
    ReplayOptions options = NewGameRoad(scratch);
    Seen seen;
    options.steer = TownSteer(seen);
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(seen.visit, std::size(kVisits));
    EXPECT_EQ(seen.scenes, (std::vector<int>{0, 6, 5, 3, 2, 1}));
    for (int id : {0, 1, 2, 3, 5, 6})
        EXPECT_NE(result.stateJson.find("\"" + std::to_string(id) + "\":2"), std::string::npos) << id;
}

// The lines drawn on the road a new game plays through the town: every text of every frame, read
// off the recorded drawing calls the frame before the steer runs.
std::set<std::string> DrawnLines() {
    std::set<std::string> lines;
    for (const RecordedCall& c : GetRecordedCalls())
        if (c.op == "DrawFormattedText") lines.insert(c.text);
    ClearRecordedCalls();
    return lines;
}

// The pages rewritten so that each says something new and names only what its picture shows are
// the ones a new game plays: the square after the prologue, the Low Tide's muster board, the yard's
// posts and the Shrine's lamps; the old lines are gone.
TEST(TownScenesReplay, TheRewrittenPagesOfTheTownPlayOnTheNewGamesRoad) {
    ScopedGameDir scratch("town_pages");
    ReplayOptions options = NewGameRoad(scratch);
    Seen seen;
    std::set<std::string> drawn;
    const ReplaySteer town = TownSteer(seen);
    options.steer = [&](int64_t frame, const GameSession& s, int& padBits) {
        for (const std::string& line : DrawnLines()) drawn.insert(line);
        return town(frame, s, padBits);
    };
    StartRecording();
    const ReplayResult result = RunReplay(options);
    StopRecording();
    ClearRecordedCalls();
    ASSERT_TRUE(result.ok) << result.error;
    for (const char* line : {"Out in the open, Nerys? Why?", "To her I am a draught, no more.",
                             "Right. So this room is our muster", "The Training Yard. Posts, a target,",
                             "Too late. It's lit.", "...Can I light a lamp on the way out?"})
        EXPECT_EQ(drawn.count(line), 1u) << line;
    for (const char* line : {"Nerys? Here, in the square?", "She cannot see me. Not yet.",
                             "Too late. It's ringing.", "...Is that bell meant to be rung?"})
        EXPECT_EQ(drawn.count(line), 0u) << line;
}

}  // namespace
