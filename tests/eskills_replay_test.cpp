// End to end: the party meets real enemies and guardians of the fathoms through the real frame loop,
// and holds still (Focus on every turn, HP refilled when a foe starts to act) so the enemies go on
// casting. Every cast of a watched skill (Watched below) is followed to its end and must leave its
// mark on the battle: damage on its targets, SP emptied, ailments and lowered stats, the caster's
// gauge. Each battle must show the skills its enemies' turn logic names. The same run is replayed for
// pictures of each skill at three of its frames, left in shots/ of the build
// (skill_battles/<battle>/eskill<id>_f<frame>.png) to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "battle/formations.h"
#include "battle/spell.h"
#include "dungeon/dungeon.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/kept_shots.h"
#include "support/party_preset.h"
#include "support/replay_tempdir.h"
#include "support/road_steer.h"

namespace {

bool Watched(int id) {
    return (id >= 164 && id <= 178) || (id >= 301 && id <= 461);
}

struct SkillBattle {
    const char* name;
    int floor, x, y;          // where the party stands when the battle starts
    int level;                // the front row's level
    int fixedBattle;          // the formation of this fixed battle, or 0 for a row of the fathom's own set
    int roll;                 // the row of the set
    std::vector<int> skills;  // the watched skills the enemies must show
    std::vector<int> wearDownAfter = {};  // once these were seen, the first enemy drops below 24000 HP
    int hpPool = 0;  // against bosses that fell any party at a blow: the front row's HP as a foe acts,
                     // and no death roll takes
    // Once skill `after` was seen, the first enemy's HP is set to `hp` (each step once, in order).
    struct HpStep {
        int after, hp;
    };
    std::vector<HpStep> hpSteps = {};
    int startHp = 0;  // above 0: the first enemy's HP as it takes the field
};

void PrintTo(const SkillBattle& battle, std::ostream* os) {
    *os << battle.name;
}

// What one watched cast did, for the checks after the run.
struct Cast {
    int id = -1;
    int actorSlot = -1;
    // The parts of its row the checks read, taken as it starts.
    int scope = 0, attackScale = 0, gaugeAfter = 0;
    int ailment[3] = {};
    int statMod[6] = {};
    int64_t firstFrame = 0;  // the first frame that draws action frame 1
    int animationFrames = 0;
    int damage[4] = {};  // the battle's damage figures, read during its damage step
    bool damageStep = false;
    int ailmentResult[4][3] = {};  // and the after-effect step's reports
    int buffResult[4][6] = {};
    std::vector<std::string> faults;
};

struct Seen {
    std::vector<Cast> casts;
    std::set<int> ids;
    bool defeat = false;
    bool began = false;
};

// The party as a watched cast starts: HP and SP full, no ailments, no modifiers and nothing that wards
// them off, so its marks show.
struct Before {
    int member[4] = {-1, -1, -1, -1};  // roster index by front slot (a fallen member leaves the row)
    int hp[4] = {}, sp[4] = {};
};

int Member(const CParty& p, int slot) {
    const int m = p.formation[slot];
    return m >= 0 && m < kRosterSize && p.chara[m] != nullptr ? m : -1;
}

Before FreshParty(CParty& p, CBattle& b, int hpPool) {
    Before before;
    for (int slot = 0; slot < 4; ++slot) {
        const int m = Member(p, slot);
        for (int32_t& a : b.partyAilment[slot]) a = 0;
        for (int32_t& m2 : b.partyBuff[slot]) m2 = 0;
        if (m < 0) continue;
        p.chara[m]->maxHp = std::max(p.chara[m]->maxHp, hpPool);
        p.chara[m]->hp = p.chara[m]->maxHp;
        p.chara[m]->sp = p.chara[m]->maxSp;
        for (int32_t& r : p.chara[m]->ailmentResist) r = 0;
        if (hpPool > 0) p.chara[m]->ailmentResist[3] = 34;  // nor a death roll
        before.member[slot] = m;
        before.hp[slot] = p.chara[m]->hp;
        before.sp[slot] = p.chara[m]->sp;
    }
    return before;
}

// The checks of one ended cast against its row: each target lost what the damage step worked out;
// 166 and 170 emptied their targets' SP and no other skill touched it; every ailment and lowered
// modifier the after-effect step reports is in the battle's tables (a member may shake one off by
// its roll, but not all of them); the caster's gauge.
void CheckCast(Cast& cast, const Before& before, const CParty& p, const CBattle& b, int target) {
    auto fault = [&](const std::string& what) { cast.faults.push_back(what); };
    std::vector<int> slots;
    for (int slot = 0; slot < 4; ++slot) {
        if (before.member[slot] < 0) continue;
        if (cast.scope == SpellScope::single && slot != target) continue;
        slots.push_back(slot);
    }
    if (slots.empty()) fault("no target on the field");
    if (cast.attackScale > 0 && !cast.damageStep) fault("no damage step");
    int marks = 0;
    int wanted = 0;
    for (int slot : slots) {
        const CChara& c = *p.chara[before.member[slot]];
        const std::string where = " on slot " + std::to_string(slot);
        const int lost = before.hp[slot] - c.hp;
        if (lost != std::min(std::max(cast.damage[slot], 0), before.hp[slot]))
            fault("lost " + std::to_string(lost) + " HP for a figure of " +
                  std::to_string(cast.damage[slot]) + where);
        if (cast.id == 170 || cast.id == 166 || cast.id == 383) {
            if (c.sp != 0) fault("SP left" + where);
        } else if (c.sp != before.sp[slot]) {
            fault("SP changed" + where);
        }
        if (c.hp <= 0) continue;  // a fallen member takes no ailments
        for (int j = 0; j < 3; ++j) {
            if (cast.ailment[j] <= 0) continue;
            ++wanted;
            if (cast.ailmentResult[slot][j] == 1) {
                ++marks;
                if (b.partyAilment[slot][j] <= 0)
                    fault("ailment " + std::to_string(j) + " reported, not set" + where);
            }
        }
        for (int j = 0; j < 6; ++j) {
            if (cast.statMod[j] >= 0) continue;
            ++wanted;
            if (cast.buffResult[slot][j] == -1) {
                ++marks;
                if (b.partyBuff[slot][j] >= 0)
                    fault("modifier " + std::to_string(j) + " reported, not lowered" + where);
            }
        }
    }
    if (wanted > 0 && marks == 0) fault("no ailment or lowered modifier took");
    if (b.enemy[cast.actorSlot] != nullptr && b.enemyGauge[cast.actorSlot] != cast.gaugeAfter) fault("gauge");
}

// Steers one battle: to the fathom, the encounter placed from the chosen row, Focus on every party
// turn, and the watched casts followed until every skill of the battle was seen.
ReplaySteer BattleSteer(const SkillBattle& sb, Seen& seen) {
    int step = 0;
    int64_t battleStart = 0;
    bool inAction = false;
    bool watching = false;
    bool wornDown = false;
    size_t hpStep = 0;
    int target = 0;
    Before before;
    return [=, &seen](int64_t frame, const GameSession& s, int& padBits) mutable {
        padBits = 0;
        CDungeon& d = *s.dungeon;
        CBattle& b = *s.battle;
        CParty& p = *s.party;
        if (step == 0) {
            if (d.active == 0 || s.system->fadeMode != kFadeNone) return frame < 4000;
            RaiseFrontRow(p, sb.level);
            d.ReleaseFloor();
            d.SetPosition(sb.floor, sb.x, sb.y);
            d.EnterFloor(sb.floor);
            d.encounterMeter = 1000.0f;
            d.RollEncounter();
            step = 1;
            return true;
        }
        if (step == 1) {
            if (b.IsActive() == 0) return frame < 6000;
            if (b.formationDone == 0) {
                // The enemies of the chosen row take the field instead of the roll's.
                const FormationRow* row =
                    sb.fixedBattle != 0
                        ? FixedFormation(sb.fixedBattle)
                        : FormationForRoll(*RandomFormationSet(sb.floor, sb.x, sb.y), sb.roll);
                PlaceFormation(b, *row);
                if (sb.startHp > 0 && b.enemy[0] != nullptr) b.enemy[0]->hp = sb.startHp;
                b.formationDone = 1;
                seen.began = true;
            }
            battleStart = frame;
            step = 2;
            return true;
        }
        if (b.phase == BattlePhase::defeat) {
            seen.defeat = true;
            return false;
        }
        const bool acting = b.phase == BattlePhase::resolveSpell && b.currentSpell != nullptr;
        if (!inAction && acting && b.actorSide == BattleSide::enemy) {
            inAction = true;
            watching = Watched(b.currentSpell->id);
            if (watching) {
                target = b.targetSlot;
                before = FreshParty(p, b, sb.hpPool);
                Cast c;
                c.id = b.currentSpell->id;
                c.actorSlot = b.actorSlot;
                c.firstFrame = frame;
                const CSpell& sp = *b.currentSpell;
                c.scope = sp.scope;
                c.attackScale = sp.attackScale;
                c.gaugeAfter = sp.gaugeAfter;
                std::copy(sp.ailment, sp.ailment + 3, c.ailment);
                std::copy(sp.statMod, sp.statMod + 6, c.statMod);
                if (IsStandInSpell(&sp)) c.faults.push_back("a stand-in played");
                seen.casts.push_back(c);
            } else {
                FreshParty(p, b, sb.hpPool);
            }
        }
        if (inAction && watching && acting && b.resolveStep == ResolveStep::animation) {
            ++seen.casts.back().animationFrames;
        }
        if (inAction && watching && acting && b.resolveStep == ResolveStep::damage) {
            Cast& c = seen.casts.back();
            c.damageStep = true;
            for (int i = 0; i < 4; ++i) c.damage[i] = b.targeted[i] == 1 ? b.damage[i] : 0;
        }
        if (inAction && watching && acting && b.resolveStep == ResolveStep::afterEffects) {
            Cast& c = seen.casts.back();
            for (int i = 0; i < 4; ++i) {
                std::copy(b.ailmentResult[i], b.ailmentResult[i] + 3, c.ailmentResult[i]);
                std::copy(b.buffResult[i], b.buffResult[i] + 6, c.buffResult[i]);
            }
        }
        if (inAction && !acting) {
            inAction = false;
            if (watching) {
                CheckCast(seen.casts.back(), before, p, b, target);
                seen.ids.insert(seen.casts.back().id);
            }
        }
        if (!wornDown && !sb.wearDownAfter.empty() &&
            std::all_of(sb.wearDownAfter.begin(), sb.wearDownAfter.end(),
                        [&](int id) { return seen.ids.count(id) > 0; }) &&
            b.enemy[0] != nullptr) {
            b.enemy[0]->hp = 23000;
            wornDown = true;
        }
        if (hpStep < sb.hpSteps.size() && seen.ids.count(sb.hpSteps[hpStep].after) > 0 &&
            b.enemy[0] != nullptr) {
            b.enemy[0]->hp = sb.hpSteps[hpStep].hp;
            ++hpStep;
        }
        if (!inAction &&
            std::all_of(sb.skills.begin(), sb.skills.end(), [&](int id) { return seen.ids.count(id) > 0; })) {
            return false;
        }
        // The party holds still: the cursor to Focus, then decide.
        if (b.phase == BattlePhase::partyCommand && b.commandState == CommandState::menu && frame % 4 == 0) {
            padBits = b.command < BattleCommand::focus   ? kPadDown
                      : b.command > BattleCommand::focus ? kPadUp
                                                         : kPadDecide;
        }
        return frame < battleStart + 60000;
    };
}

class SkillBattleReplay : public ::testing::TestWithParam<SkillBattle> {};

TEST_P(SkillBattleReplay, TheEnemiesCastTheirSkillsAndTheyTakeEffect) {
    const SkillBattle sb = GetParam();
    ScopedGameDir scratch(("eskills_" + std::string(sb.name)).c_str());
    ReplayOptions options;
    options.seed = 23;
    options.dir = scratch.path() + "/game";
    ASSERT_TRUE(PrepareGameDirWithEventsDone(options.dir, {0, 6, 129, 110}));
    std::string error;
    ASSERT_TRUE(ParseReplayScript(GateScript(1), options.input, error)) << error;
    options.frames = 80000;
    Seen seen;
    options.steer = BattleSteer(sb, seen);
    const ReplayResult result = RunReplay(options);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_TRUE(seen.began) << "no battle began";
    EXPECT_FALSE(seen.defeat);
    for (int id : sb.skills) EXPECT_EQ(seen.ids.count(id), 1u) << "skill " << id << " was never cast";
    std::map<int, const Cast*> firstCast;
    for (const Cast& c : seen.casts) {
        EXPECT_TRUE(c.faults.empty())
            << "skill " << c.id << " at frame " << c.firstFrame << ": " << c.faults.front();
        if (!firstCast.count(c.id)) firstCast[c.id] = &c;
    }
    ASSERT_FALSE(seen.casts.empty());
    int dealt = 0;
    bool attacks = false;
    for (const Cast& c : seen.casts) {
        for (int d : c.damage) dealt += d;
        attacks = attacks || c.attackScale > 0;
    }
    if (attacks) {
        EXPECT_GT(dealt, 0) << "the skills never hurt the party";
    }

    // Again under the same seed and steering, for three pictures of each skill's first cast.
    ScopedGameDir again(("eskills_" + std::string(sb.name) + "_shots").c_str());
    options.dir = again.path() + "/game";
    ASSERT_TRUE(PrepareGameDirWithEventsDone(options.dir, {0, 6, 129, 110}));
    int64_t lastShot = 0;
    for (const auto& [id, c] : firstCast) {
        const int length = c->animationFrames;
        for (int at : {40, (40 + length) / 2, length - 12}) {
            const int64_t frame = c->firstFrame + at - 1;
            options.shots.push_back(
                {frame, ShotPath("skill_battles/" + std::string(sb.name) + "/eskill" + std::to_string(id) +
                                 "_f" + std::to_string(at) + ".png")});
            lastShot = std::max(lastShot, frame);
        }
    }
    options.frames = lastShot;
    Seen replayed;
    options.steer = BattleSteer(sb, replayed);
    ASSERT_TRUE(RunReplay(options).ok);
    ASSERT_GE(replayed.casts.size(), 1u);
    EXPECT_EQ(replayed.casts.front().firstFrame, seen.casts.front().firstFrame);
}

// Every battle, one row each; rows end with a comma so that new ones are added line by line. The
// front row's level is one whose stats outlast the skills and still let them hurt: from the
// level-1 company's rates, levels 8, 12 and 49 give about the HP, DEF and MND that levels 32, 40
// and 99 gave a company of levels 12 to 14 with rates near 130.
const SkillBattle kBattles[] = {
    SkillBattle{"coral_tethers", 7, 25, 25, 36, 0, 3, {166, 170, 171, 173}},
    SkillBattle{"coral_brand", 7, 25, 25, 36, 0, 0, {170, 171, 172}},
    SkillBattle{"coral_gusts", 7, 25, 25, 36, 0, 1, {166, 169, 173}},
    SkillBattle{"reef_leaves", 6, 25, 25, 8, 0, 0, {168}},
    SkillBattle{"coral_guardian", 7, 25, 25, 55, 16, 0, {174, 175, 176}, {174, 175}},
    SkillBattle{"deep_storm", 8, 25, 25, 12, 0, 2, {177}},
    SkillBattle{"deep_sweep", 8, 25, 25, 12, 0, 3, {178}},
    SkillBattle{"reef_seals", 5, 24, 31, 30, 0, 1, {164, 165}},
    SkillBattle{"sigil_knight", 13, 25, 25, 70, 30, 0, {333, 335}},
    SkillBattle{"petal_warden", 10, 25, 25, 99, 25, 0, {334}, {178}, 2000000},
    SkillBattle{"soul_warden", 13, 25, 25, 75, 33, 0, {336, 337, 338, 339}, {336, 337, 338}},
    SkillBattle{"fountain_sweep", 12, 10, 40, 45, 0, 6, {301, 302, 303}},
    SkillBattle{"furnace_leviathan", 15, 25, 25, 99, 34, 0, {344, 345, 343}, {344}},
    SkillBattle{"wraith_beacons", 17, 25, 25, 99, 0, 9, {322}},
    SkillBattle{"astral_mages", 18, 25, 25, 49, 0, 1, {320}},
    SkillBattle{"abyss_warden", 1, 25, 25, 99, 3, 0, {319, 320}, {}, 999999},
    SkillBattle{"juno", 10, 25, 25, 99, 23, 0, {304, 305, 306, 307}, {304, 306}},
    SkillBattle{"fountain_trio", 11, 25, 25, 49, 22, 0, {308, 310, 311, 314, 315}},
    SkillBattle{"sunken_colossus", 12, 25, 25, 99, 27, 0, {322, 324, 321}, {322, 324}, 999999},
    SkillBattle{"weeping_binding", 13, 25, 25, 99, 29, 0, {329, 330, 331, 332}, {}, 999999},
    SkillBattle{"stone_idols", 15, 25, 25, 99, 0, 4, {347}},
    SkillBattle{"palace_vortex", 16, 25, 25, 49, 0, 5, {348}},
    SkillBattle{"palace_flares", 16, 25, 25, 99, 0, 10, {349, 350}},
    SkillBattle{"palace_rally", 17, 25, 25, 99, 0, 3, {352}},
    SkillBattle{"palace_gale", 19, 25, 25, 99, 0, 0, {358, 351}},
    SkillBattle{"palace_fire", 19, 25, 25, 99, 0, 9, {358, 359}},
    SkillBattle{
        "brass", 10, 25, 25, 99, 25, 0, {383, 385, 386, 382}, {}, 2000000, {{334, 300000}, {385, 150000}}},
    SkillBattle{"court_quickening", 19, 25, 25, 99, 0, 3, {363, 366}},
    SkillBattle{"abyss_blademaster", 20, 25, 25, 200, 0, 2, {368, 367, 369}, {368}},
    SkillBattle{"deep_lord_bursts", 19, 25, 25, 99, 0, 0, {364, 365}},
    SkillBattle{"abyss_lord_fans", 20, 25, 25, 99, 0, 0, {364, 371, 372}, {364, 371}, 2000000},
    SkillBattle{"abyss_cross", 20, 25, 25, 99, 0, 3, {370}, {302}, 2000000},
    SkillBattle{"brass_warden_streaks", 10, 25, 25, 99, 25, 0, {379, 378, 381}, {379}, 2000000},
    SkillBattle{"throne_captain", 20, 25, 25, 99, 0, 0, {373}, {}, 200000, {}, 150000},
    SkillBattle{"abyssal_wyrm", 20, 25, 25, 99, 0, 5, {374, 375}, {}, 200000, {}, 90000},
    SkillBattle{"brass_warden_seals", 10, 25, 25, 99, 25, 0, {376, 377}, {}, 0, {}, 300000},
    SkillBattle{"eighteenth_mixed", 18, 25, 25, 99, 0, 12, {353, 354, 355}},
    SkillBattle{"whirl_trio", 19, 25, 25, 99, 0, 5, {356}},
    SkillBattle{"abyss_rays", 20, 25, 25, 99, 0, 6, {360, 361, 362}, {360, 361}, 2000000},
    SkillBattle{"drowned_sovereign", 20, 24, 9, 99, 46, 0, {403}, {}, 99999999},
    SkillBattle{"blight_mother", 24, 25, 25, 300, 72, 0, {417}, {}, 99999999},
    SkillBattle{"root_colossus", 21, 25, 25, 999, 83, 0, {454}, {}, 99999999, {}, 99000000},
    SkillBattle{"tide_heart", 30, 25, 25, 999, 79, 0, {429, 430, 432}, {}, 99999999},
};

INSTANTIATE_TEST_SUITE_P(Fathoms, SkillBattleReplay, ::testing::ValuesIn(kBattles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
