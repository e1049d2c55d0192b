/*
 * Steers a replay into a staged battle and follows the casts of one enemy there. The steer is a
 * small state machine: it waits for the dungeon, jumps to fathom 20 and forces an encounter, fills
 * the caster's slot, then watches the battle and writes every cast to the caller's ScreenRun. From
 * those casts AddCastShots works out the replay frames to photograph in a second run, and CastShot
 * reads a picture back. The two runs match only if they share the seed, the stage and the
 * directory preparation.
 */
#include "support/skill_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/shell/game.h"
#include "app/system.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "dungeon/dungeon.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/image_codec.h"
#include "platform/platform.h"
#include "support/kept_shots.h"
#include "support/party_preset.h"
#include "support/replay_tempdir.h"
#include "support/road_steer.h"

namespace {

// A hardy warden that casts its skills in turn, each on itself or where the stage aims it.
constexpr EnemyRow kCasterRow = {
    .name = "Abyss Warden",
    .image = "img/Enemy_BOSS_AbyssWarden.png",
    .level = 100,
    .maxHp = 5000000,
    .atk = 300,
    .def = 7200,
    .mag = 300,
    .mnd = 7200,
    .spd = 400,
    .heat = 100,
    .cold = 100,
    .wind = 100,
    .nature = 100,
    .mystic = 100,
    .spirit = 100,
    .dropItem = 255,
};

// Takes its next skill at each SelectAction and starts over after the last, so it can go on acting
// if the run lasts longer than the list.
class ScriptedCaster : public CEnemy {
  public:
    explicit ScriptedCaster(CBattle* battle, const ScreenStage& stage)
        : skills_(stage.skills), aims_(stage.aims) {
        EnemyRow row = kCasterRow;
        if (stage.casterName != nullptr) row.name = stage.casterName;
        if (stage.casterImage != nullptr) row.image = stage.casterImage;
        SetupRowEnemy(*this, row, battle);
    }
    void SelectAction() override {
        if (battle == nullptr || skills_.empty()) return;
        const size_t k = next_ % skills_.size();
        // A list of aims shorter than the skills leaves the remaining ones on the caster itself.
        const int aim = k < aims_.size() ? aims_[k] : kAimSelf;
        // The target is set before CreateSpell, so the battle already has it when the spell is
        // made.
        battle->targetSlot = aim == kAimSelf ? battle->actorSlot : aim;
        battle->CreateSpell(skills_[k]);
        ++next_;
    }

  private:
    std::vector<int> skills_;
    std::vector<int> aims_;
    size_t next_ = 0;
};

}  // namespace

ReplaySteer SkillScreenSteer(const ScreenStage& stage, ScreenRun& run) {
    int step = 0;
    bool inAction = false;
    const CSpell* followed = nullptr;
    int64_t battleStart = 0;
    // The stage and the step counters are copied into the steer, but `run` is held by reference
    // and must outlive it. Returning false ends the run; each waiting stage has its own frame
    // limit, so a battle that does not come cannot hold the replay up.
    return [=, &run](int64_t frame, const GameSession& s, int& padBits) mutable {
        padBits = 0;
        CDungeon& d = *s.dungeon;
        CBattle& b = *s.battle;
        CParty& p = *s.party;
        if (step == 0) {
            if (d.active == 0 || s.system->fadeMode != kFadeNone) return frame < 4000;
            RaiseFrontRow(p, 99);
            d.ReleaseFloor();
            d.SetPosition(20, 25, 25);
            d.EnterFloor(20);
            d.encounterMeter = 1000.0f;
            d.RollEncounter();
            step = 1;
            return true;
        }
        if (step == 1) {
            if (b.IsActive() == 0) return frame < 6000;
            // The caster goes in while the formation is still open, and setting formationDone
            // closes it. If the battle had already formed up by this frame, nothing is placed and
            // run.began stays false.
            if (b.formationDone == 0) {
                b.enemy[stage.casterSlot] =
                    stage.makeCaster ? stage.makeCaster(b) : new ScriptedCaster(&b, stage);
                b.enemyPos[stage.casterSlot] = stage.casterPos;
                b.enemyGauge[stage.casterSlot] = stage.casterGauge;
                b.formationDone = 1;
                if (stage.arrange) stage.arrange(b);
                run.began = true;
            }
            battleStart = frame;
            step = 2;
            return true;
        }
        const bool acting = b.phase == BattlePhase::resolveSpell && b.currentSpell != nullptr;
        // Only the caster's own slot on the enemy side opens a cast, so actions of the party and
        // of other enemies are passed over.
        if (!inAction && acting && b.actorSide == BattleSide::enemy && b.actorSlot == stage.casterSlot) {
            inAction = true;
            followed = b.currentSpell;
            run.casts.push_back({.id = b.currentSpell->id, .firstFrame = frame});
            if (stage.follow) stage.follow(b, run.casts.back(), false);
        }
        // A newcomer readied by the cast may start its own action in the frame the cast ends.
        if (inAction && (!acting || b.currentSpell != followed || b.actorSlot != stage.casterSlot)) {
            inAction = false;
            ScreenCast& c = run.casts.back();
            for (int slot = 0; slot < 4; ++slot) {
                // An empty slot is written as -2.
                c.enemyIdsAfter[slot] = b.enemy[slot] ? b.enemy[slot]->id : -2;
                c.enemyGaugesAfter[slot] = b.enemyGauge[slot];
            }
            if (stage.follow) stage.follow(b, c, true);
            // Without lastCast the run ends by count: three skills end it when the third cast is
            // over.
            if (stage.lastCast ? stage.lastCast(c) : run.casts.size() >= stage.skills.size()) return false;
        }
        // The party holds still and keeps its HP.
        for (int slot = 0; slot < 4; ++slot) {
            const int m = p.formation[slot];
            if (m >= 0 && m < kRosterSize && p.chara[m] != nullptr) p.chara[m]->hp = p.chara[m]->maxHp;
        }
        // A button goes down on every fourth frame and is up on the three between, so each press
        // is a separate one. The cursor moves one way or the other until it rests on Focus, which
        // is then chosen.
        if (b.phase == BattlePhase::partyCommand && b.commandState == CommandState::menu && frame % 4 == 0) {
            padBits = b.command < BattleCommand::focus   ? kPadDown
                      : b.command > BattleCommand::focus ? kPadUp
                                                         : kPadDecide;
        }
        return frame < battleStart + 20000;
    };
}

ReplayOptions SkillScreenOptions(const ScreenStage& stage, const std::string& dir, ScreenRun& run) {
    ReplayOptions options;
    options.seed = stage.seed;
    options.dir = dir;
    std::string error;
    EXPECT_TRUE(ParseReplayScript(GateScript(1), options.input, error)) << error;
    // Only an upper bound: the steer gives up by frame 26000 at the latest, 6000 to reach the
    // battle and 20000 within it.
    options.frames = 40000;
    EXPECT_TRUE(PrepareGameDirWithEventsDone(dir, {0, 6, 129, 110}));
    options.steer = SkillScreenSteer(stage, run);
    return options;
}

namespace {

// Used for both writing and reading, so the names cannot drift apart.
std::string CastShotPath(int id, const std::string& tag, const std::string& nth, int f) {
    return ShotPath("eskill" + std::to_string(id) + "_" + tag + nth + "_f" + std::to_string(f) + ".png");
}

}  // namespace

void AddCastShots(ReplayOptions& options, const std::vector<ScreenCast>& casts, int id,
                  const std::string& tag, std::initializer_list<int> at) {
    int k = 0;
    for (const ScreenCast& c : casts) {
        if (c.id != id) continue;
        const std::string nth = k == 0 ? "" : "_" + std::to_string(k + 1);
        ++k;
        for (int f : at) {
            // firstFrame draws action frame 1, so with firstFrame = 500 action frame 30 is replay
            // frame 529, and frame 0 is 499, just before the action.
            const int64_t frame = c.firstFrame + f - 1;
            options.shots.push_back({frame, CastShotPath(id, tag, nth, f)});
        }
    }
    // The maximum is taken over all shots in the options, those of earlier calls included, so
    // pictures of several skills can be added one call after another.
    options.frames = 0;
    for (const auto& shot : options.shots) options.frames = std::max(options.frames, shot.first);
}

std::vector<uint32_t> CastShot(int id, const std::string& tag, int f) {
    const std::string path = CastShotPath(id, tag, "", f);
    // A missing file yields no bytes, so it ends in the same failed expectation as a picture that
    // cannot be decoded.
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    platform::Image image;
    const bool decoded = platform::DecodePng(bytes.data(), bytes.size(), image);
    EXPECT_TRUE(decoded && image.width == kScreenWidth && image.height == kScreenHeight) << path;
    if (!decoded || image.width != kScreenWidth || image.height != kScreenHeight) return {};
    return std::vector<uint32_t>(image.pixels.begin(), image.pixels.end());
}
