// End to end: the enemies of a high-placed formation stand under the battle frame's gold rules, on the
// screen as the real frame loop draws it. A screenshot of the field is left in shots/ of the build
// (assets_battle75_field.png) to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/formations.h"
#include "dungeon/dungeon.h"
#include "platform/image_codec.h"
#include "platform/platform.h"
#include "support/kept_shots.h"
#include "support/replay_tempdir.h"
#include "support/road_steer.h"

namespace fs = std::filesystem;

namespace {

platform::Image LoadPng(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    platform::Image image;
    platform::DecodePng(bytes.data(), bytes.size(), image);
    return image;
}

// The frame's two gold rules over the field: the outer one on row 46 and the inner one on rows 50 to
// 52, above the opening that starts at row 53 (Battle_BackGround.png), across the opening's width.
constexpr int kRuleTop = 46, kRuleBottom = 52, kOpeningLeft = 21, kOpeningRight = 618;

// The pixels of the rules' rows where the screenshot differs from the frame picture: ink laid over them.
int CoveredRulePixels(const platform::Image& shot, const platform::Image& frame) {
    if (shot.width != kScreenWidth || shot.height != kScreenHeight || frame.width != kScreenWidth ||
        frame.height != kScreenHeight)
        return -1;
    int covered = 0;
    for (int y = kRuleTop; y <= kRuleBottom; ++y)
        for (int x = kOpeningLeft; x <= kOpeningRight; ++x) {
            const size_t at = static_cast<size_t>(y) * kScreenWidth + x;
            covered += (shot.pixels[at] & 0xffffff) != (frame.pixels[at] & 0xffffff) ? 1 : 0;
        }
    return covered;
}

struct Seen {
    std::vector<int> ids;
    int64_t fieldFrame = 0;  // a frame with the field faded in and standing for a second
};

// No one acts while the gauges are held empty: the plain field stays on the screen.
void HoldGauges(CBattle& b) {
    for (int32_t& g : b.partyGauge) g = 0;
    for (int32_t& g : b.enemyGauge) g = 0;
}

// On the thirtieth fathom an encounter is rolled and the fixed battle's formation put in its place; the
// replay ends on the field's first frame after it has faded in and stood for a second.
ReplaySteer FieldSteer(int fixedBattle, Seen& seen) {
    int step = 0;
    return [=, &seen](int64_t frame, const GameSession& s, int& padBits) mutable {
        padBits = 0;
        CDungeon& d = *s.dungeon;
        CBattle& b = *s.battle;
        if (step == 0) {
            if (d.active == 0 || s.system->fadeMode != kFadeNone) return frame < 4000;
            d.ReleaseFloor();
            d.SetPosition(30, 25, 25);
            d.EnterFloor(30);
            d.encounterMeter = 1000.0f;
            d.RollEncounter();
            step = 1;
            return true;
        }
        if (step == 1) {
            if (b.IsActive() != 0 && b.formationDone == 0) {
                PlaceFormation(b, *FixedFormation(fixedBattle));
                b.formationDone = 1;
            }
            HoldGauges(b);
            if (b.IsActive() == 0 || b.formationDone == 0 || s.system->fadeMode != kFadeNone)
                return frame < 6000;
            seen.fieldFrame = frame + 60;
            step = 2;
            return true;
        }
        HoldGauges(b);
        if (frame < seen.fieldFrame) return true;
        for (const CEnemy* e : b.enemy)
            if (e != nullptr) seen.ids.push_back(e->id);
        return false;
    };
}

// The Cinder Leviathan stands high in battle 75 (its centre at y 100, its picture's top at y 5): its
// smoke rises towards the frame and must fade out under the rules.
TEST(AssetsFrameReplay, Battle75sLeviathanLeavesTheGoldRulesUncovered) {
    ScopedGameDir scratch("battle75frame");
    ReplayOptions options;
    options.seed = 41;
    options.dir = scratch.path() + "/game";
    ASSERT_TRUE(PrepareGameDirWithEventsDone(options.dir, {0, 6, 129, 110}));
    std::string error;
    ASSERT_TRUE(ParseReplayScript(GateScript(1), options.input, error)) << error;
    options.frames = 12000;
    Seen seen;
    options.steer = FieldSteer(75, seen);
    ASSERT_TRUE(RunReplay(options).ok);
    ASSERT_GT(seen.fieldFrame, 0) << "no battle began";
    EXPECT_EQ(seen.ids, std::vector<int>{273});

    // The same seed and steering again, for the picture of that frame.
    ScopedGameDir again("battle75frameshot");
    options.dir = again.path() + "/game";
    ASSERT_TRUE(PrepareGameDirWithEventsDone(options.dir, {0, 6, 129, 110}));
    const std::string shot = ShotPath("assets_battle75_field.png");
    options.shots = {{seen.fieldFrame, shot}};
    Seen replayed;
    options.steer = FieldSteer(75, replayed);
    ASSERT_TRUE(RunReplay(options).ok);
    ASSERT_EQ(replayed.fieldFrame, seen.fieldFrame);
    EXPECT_EQ(
        CoveredRulePixels(LoadPng(shot), LoadPng(fs::path(GAME_DATA_DIR) / "img/Battle_BackGround.png")), 0)
        << "pixels of the gold rules covered in " << shot;
}

}  // namespace
