// A new player's first round of the town through the real start-up and frame loop: a new game, the
// prologue, then each of the five places from the hub in its order (each place's first scene read
// through), and a save into the first slot at the records house. The road is steered by the game's
// state; a second run of the same road saves a picture of each screen under shots/town/ of the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/key_input.h"
#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "app/system.h"
#include "events/frame/event_list.h"
#include "support/kept_shots.h"
#include "support/replay_tempdir.h"
#include "town/town.h"

namespace {

constexpr int kNoData = 0xFFFF;

// What the road saw, frame by frame, for the checks and the pictures.
struct TownRoad {
    std::set<int> placesSeen;
    int gateCursorOnArrival = -1;
    int64_t savedAt = -1;             // the first frame on which the save was done
    int savedTopMember = kNoData;     // slot 1's member with the most battles on that frame
    int64_t staleOverviewFrames = 0;  // frames with "saved" over an overview still reading no data
    bool backHome = false;
    std::map<std::string, int64_t> pictures;  // name -> the frame that shows it

    // The steering sees the state the frame before drew: that frame shows it.
    void Picture(const std::string& name, int64_t frame) { pictures.emplace(name, frame - 1); }
};

// Steering: one press, then at least a few frames with nothing held, so every press is a new one.
class Steer {
  public:
    explicit Steer(TownRoad& road) : road_(road) {}

    bool operator()(int64_t frame, const GameSession& s, int& pad) {
        pad = 0;
        const CTown& town = *s.town;
        if (town.saveDone == 1) {
            if (road_.savedAt < 0) {
                road_.savedAt = frame;
                road_.savedTopMember = town.slotInfo[1][0];
            }
            if (town.slotInfo[1][0] == kNoData) ++road_.staleOverviewFrames;
        }
        if (frame - lastPress_ < kGap) return true;
        if (s.system->gameMode == kGameModeTitle) {
            if (frame > kTitleWait) Press(frame, pad, kButtonDecide);
            return true;
        }
        if (!town.IsActive()) {
            // A scene: read it page by page.
            if (s.eventList->running == 1 && frame - lastPress_ >= kPageGap) Press(frame, pad, kButtonDecide);
            return true;
        }
        if (s.system->fadeMode != kFadeNone) return true;
        return town.place == TownPlace::hub ? AtHub(frame, town, pad) : InPlace(frame, town, pad);
    }

  private:
    static constexpr int64_t kGap = 8;
    static constexpr int64_t kPageGap = 20;
    static constexpr int64_t kTitleWait = 185;

    void Press(int64_t frame, int& pad, int button) {
        pad = ButtonPadBit(button);
        lastPress_ = frame;
    }

    bool AtHub(int64_t frame, const CTown& town, int& pad) {
        if (next_ > 4) {
            road_.backHome = town.hubCursor == 0;
            road_.Picture("hub_home.png", frame);
            return false;
        }
        if (town.hubCursor != next_) {
            Press(frame, pad, kButtonDown);
        } else {
            road_.Picture("hub_" + std::to_string(next_ + 1) + ".png", frame);
            Press(frame, pad, kButtonDecide);
        }
        return true;
    }

    bool InPlace(int64_t frame, const CTown& town, int& pad) {
        const int place = static_cast<int>(town.place);
        if (road_.placesSeen.insert(place).second) {
            road_.Picture("place_" + std::to_string(place) + ".png", frame);
            if (town.place == TownPlace::dungeonEntry) road_.gateCursorOnArrival = town.entryCursor;
        }
        if (town.place == TownPlace::records && Save(frame, town, pad)) return true;
        ++next_;
        Press(frame, pad, kButtonCancel);
        return true;
    }

    // The save road of the records house: the save entry, slot 1, "save", then the message closed
    // and the list left. False once it is done.
    bool Save(int64_t frame, const CTown& town, int& pad) {
        switch (town.housePhase) {
            case 0:
                if (saved_) return false;
                Press(frame, pad, kButtonDecide);  // the menu starts on the save entry
                return true;
            case 1:
                if (saved_) {
                    Press(frame, pad, kButtonCancel);
                } else {
                    road_.Picture("save_list.png", frame);
                    Press(frame, pad, kButtonDecide);
                }
                return true;
            case 2:
                if (town.confirmCursor == 0) {
                    road_.Picture("save_confirm.png", frame);
                    Press(frame, pad, kButtonDown);
                } else {
                    Press(frame, pad, kButtonDecide);
                }
                return true;
            case 3:
                if (town.saveDone == 1) {
                    if (saidSavedAt_ < 0) {
                        saidSavedAt_ = frame;
                        road_.Picture("saved.png", frame);
                    }
                    if (frame - saidSavedAt_ >= kPageGap) {
                        saved_ = true;
                        Press(frame, pad, kButtonDecide);
                    }
                }
                return true;
            default:
                return true;
        }
    }

    TownRoad& road_;
    int64_t lastPress_ = -1000;
    int next_ = 0;  // the hub entry visited next; 5 when all are done
    bool saved_ = false;
    int64_t saidSavedAt_ = -1;
};

ReplayResult RunTownRoad(const std::string& dir, TownRoad& road,
                         const std::vector<std::pair<int64_t, std::string>>& shots, int64_t frames) {
    ReplayOptions options;
    options.seed = 5;
    options.dir = dir;
    options.frames = frames;
    options.shots = shots;
    options.steer = Steer(road);
    return RunReplay(options);
}

TEST(TownReplay, NewGameVisitsEveryPlaceAndSavesIntoSlotOne) {
    ScopedGameDir scratch("town_replay");
    TownRoad road;
    const ReplayResult result = RunTownRoad(scratch.path() + "/game", road, {}, 40000);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(road.placesSeen, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(road.backHome);
    // The Well Gate's list starts on its first entry, the way back to town.
    EXPECT_EQ(road.gateCursorOnArrival, 0);
    // Nobody of the new company has fought yet: the slot's member with the most battles stays at
    // roster index 0, where the count starts (Arden).
    ASSERT_GE(road.savedAt, 0);
    EXPECT_EQ(road.savedTopMember, 0);
    EXPECT_EQ(road.staleOverviewFrames, 0);
    EXPECT_TRUE(std::filesystem::exists(scratch.path() + "/game/save/save1/A00.vqe"));

    // The same road again, up to the last picture, saving the pictures the first run noted.
    std::vector<std::pair<int64_t, std::string>> wanted;
    int64_t last = 0;
    for (const auto& [name, frame] : road.pictures) {
        wanted.emplace_back(frame, ShotPath("town/" + name));
        last = std::max(last, frame);
    }
    TownRoad again;
    ASSERT_TRUE(RunTownRoad(scratch.path() + "/again", again, wanted, last + 1).ok);
    EXPECT_EQ(again.pictures, road.pictures);
    for (const auto& [name, frame] : road.pictures)
        EXPECT_TRUE(std::filesystem::exists(ShotPath("town/" + name))) << name << " at frame " << frame;
}

}  // namespace
