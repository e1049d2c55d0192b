#pragma once
// An enemy skill on the battle screen before any built enemy casts it: a faked caster takes the field of
// a real battle on fathom 20 (in place of the fathom's enemies) and, through the real frame loop, casts
// its skills in turn on itself while the party holds still (Focus). Each cast is followed (its first
// frame, the enemies standing in the four slots after it), and a second run under the same seed and
// steering takes pictures of chosen action frames of each cast into shots/ of the build.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/replay.h"
#include "battle/battle.h"

// One cast of the faked caster as the battle played it (the newcomers' own turns are not followed).
struct ScreenCast {
    int id = -1;
    int64_t firstFrame = 0;        // the replay frame that draws action frame 1
    int enemyIdsAfter[4] = {};     // the ids standing in slots 0..3 once the action ended (-2: empty)
    int enemyGaugesAfter[4] = {};  // and the four enemy gauges then
};

struct ScreenRun {
    std::vector<ScreenCast> casts;
    bool began = false;
};

inline constexpr int kAimSelf = -1;

struct ScreenStage {
    uint32_t seed = 404;
    std::vector<int> skills;  // cast in this order, one a turn; the run ends after the last
    // The front slot each of `skills` is aimed at (kAimSelf: the caster's own slot); all on itself when
    // empty.
    std::vector<int> aims;
    // The caster, when it is not the scripted warden casting `skills`: an enemy with its own turns.
    std::function<CEnemy*(CBattle&)> makeCaster;
    // Whether the run ends after this cast (by default once every one of `skills` was cast).
    std::function<bool(const ScreenCast&)> lastCast;
    // Called as each cast begins (ended = false) and once it has ended (true), with the battle then.
    std::function<void(const CBattle&, const ScreenCast&, bool ended)> follow;
    int casterSlot = 0;
    BattlePos casterPos = {320, 180};
    int casterGauge = 9000;
    // Called once the battle began, after the caster took its slot: other enemies, slot rows.
    std::function<void(CBattle&)> arrange;
    // The caster's picture and name when it is the scripted warden (another look for another foe).
    const char* casterName = nullptr;
    const char* casterImage = nullptr;
};

// The steering of such a run.
ReplaySteer SkillScreenSteer(const ScreenStage& stage, ScreenRun& run);
// The options of a run in game directory `dir` (prepared first): seed, the road to the Well Gate and the
// steering.
ReplayOptions SkillScreenOptions(const ScreenStage& stage, const std::string& dir, ScreenRun& run);
// Pictures of action frames `at` of every cast of skill `id` in `casts`, as
// <build folder>/shots/eskill<id>_<tag>_f<frame>.png (the k-th cast of that id from the second on adds _<k>);
// the run then ends on the last picture.
void AddCastShots(ReplayOptions& options, const std::vector<ScreenCast>& casts, int id,
                  const std::string& tag, std::initializer_list<int> at);
// The picture AddCastShots took of action frame `f` of the first cast of skill `id` (640 x 480, row by
// row); empty, with a failure, when there is none. Frame 0 is the battle just before the action.
std::vector<uint32_t> CastShot(int id, const std::string& tag, int f);
