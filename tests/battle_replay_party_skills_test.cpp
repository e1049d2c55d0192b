// End to end: the company of a new game meets a floor-1 encounter and, through the battle's own menus
// (Skill, the skill list, the target cursor), every member uses each of its skills in turn. Each skill
// must animate to its end and take its effect on the field; the state dump at the end shows the SP
// paid, the foes hurt and the ailments of the curse. Member 4 starts in the reserve, so a second run
// puts it in front. Three frames of every skill are saved in shots/ of the build
// (party_skill<id>_f45.png, _f75.png, _f105.png) to look at.
//
// The fixture of the battle: the foes get HP enough to outlast every skill and no speed, so they never
// act and every change on the field is the party's; the front row gets 999 SP and half its HP, so every
// skill can be paid for and every heal shows, and no ailment resistance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/replay.h"
#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/spell.h"
#include "dungeon/dungeon.h"
#include "party/chara.h"
#include "party/equip.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/kept_shots.h"
#include "support/replay_tempdir.h"
#include "support/road_steer.h"

namespace {

constexpr int kFoeHp = 500000;

struct Field {
    int enemyHp = 0;
    int hp[4] = {};
    int buff[4][12] = {};
    int ailment[4][5] = {};
};

// One skill as it went: who, what, its parameters, the field before and after, and the frames to shoot.
struct Cast {
    int member = -1;
    int id = -1;
    int actorSlot = -1;
    int targetSide = 0;
    int attackScale = 0;
    int healRate = 0;  // atkRate + magRate; below 0 heals
    int statMod[12] = {};
    int ailment[3] = {};
    int animationFrames = 0;
    Field before, after;
    std::vector<std::pair<int, int64_t>> shots;  // action frame, replay frame
};

Field Snapshot(const CBattle& b, const CParty& p) {
    Field f;
    for (const CEnemy* e : b.enemy) {
        if (e != nullptr) f.enemyHp += e->hp;
    }
    for (int i = 0; i < 4; ++i) {
        const int k = p.formation[i];
        f.hp[i] = k < 40 ? p.chara[k]->hp : 0;
        for (int s = 0; s < 12; ++s) f.buff[i][s] = b.partyBuff[i][s];
        for (int a = 0; a < 5; ++a) f.ailment[i][a] = b.partyAilment[i][a];
    }
    return f;
}

struct SkillRun {
    std::vector<int> order[40];  // per member: the skill slots to use, in this order
    size_t used[40] = {};
    std::vector<Cast> casts;
    bool inSpell = false;
    bool battleBegan = false;
    bool pressedLast = false;
    int castsWanted = 0;
};

// The buttons of one frame in the command window: to Skill, down the list to the next slot of the
// actor's order, decide, and decide on the target the cursor starts on. A member whose order is done
// attacks. A button is held for one frame and let go for the next, so every press is a new one.
int MenuButtons(const CBattle& b, const CParty& p, SkillRun& run) {
    if (run.pressedLast) {
        run.pressedLast = false;
        return 0;
    }
    const int member = p.formation[b.actorSlot];
    const bool done = member >= 40 || run.used[member] >= run.order[member].size();
    const int wantCommand = done ? BattleCommand::attack : BattleCommand::spell;
    int bits = 0;
    switch (b.commandState) {
        case CommandState::menu:
            bits = b.command == wantCommand ? kPadDecide : kPadDown;
            break;
        case CommandState::spellList:
            bits = b.spellCursor == run.order[member][run.used[member]] ? kPadDecide : kPadDown;
            break;
        case CommandState::target:
            bits = kPadDecide;
            break;
        default:
            break;
    }
    run.pressedLast = bits != 0;
    return bits;
}

// Follows the skills through the action step: the field when a party skill begins and when it ends,
// and the replay frames on which its animation stands at frames 45, 75 and 105.
void Watch(int64_t frame, CBattle& b, const CParty& p, SkillRun& run) {
    if (!run.inSpell && b.phase == BattlePhase::resolveSpell && b.actorSide == BattleSide::party &&
        b.currentSpell != nullptr && b.currentSpell->id != 0) {
        const CSpell& s = *b.currentSpell;
        Cast c;
        c.member = p.formation[b.actorSlot];
        c.id = s.id;
        c.actorSlot = b.actorSlot;
        c.targetSide = s.targetSide;
        c.attackScale = s.attackScale;
        c.healRate = s.atkRate + s.magRate;
        for (int k = 0; k < 12; ++k) c.statMod[k] = s.statMod[k];
        for (int a = 0; a < 3; ++a) c.ailment[a] = s.ailment[a];
        c.before = Snapshot(b, p);
        run.casts.push_back(c);
        run.inSpell = true;
        if (c.member < 40) ++run.used[c.member];
    }
    if (!run.inSpell) return;
    Cast& c = run.casts.back();
    if (b.phase == BattlePhase::resolveSpell) {
        if (b.resolveStep == ResolveStep::animation) {
            ++c.animationFrames;
            const int f = b.actionFrame;
            if (f == 45 || f == 75 || f == 105) c.shots.emplace_back(f, frame);
        }
        return;
    }
    c.after = Snapshot(b, p);
    run.inSpell = false;
}

ReplaySteer SkillSteer(SkillRun& run) {
    int step = 0;
    return [step, &run](int64_t frame, const GameSession& s, int& padBits) mutable {
        padBits = 0;
        CDungeon& d = *s.dungeon;
        CBattle& b = *s.battle;
        CParty& p = *s.party;
        switch (step) {
            case 0:
                if (d.active == 0 || s.system->fadeMode != kFadeNone) return frame < 4000;
                d.encounterMeter = 1000.0f;
                d.RollEncounter();
                step = 1;
                return true;
            case 1:
                if (b.IsActive() == 0 || b.formationDone == 0) return frame < 6000;
                for (CEnemy* e : b.enemy) {
                    if (e == nullptr) continue;
                    e->hp = e->maxHp = kFoeHp;
                    e->spd = 0;
                    e->deathResist = 100;
                }
                for (int i = 0; i < 4; ++i) {
                    CChara* c = p.chara[p.formation[i]];
                    c->sp = c->maxSp = 999;
                    c->hp = c->maxHp / 2;
                    // No resistance, so the curse a skill lays on its own caster lands: a resistance
                    // of 0 resists only a roll of 0, whatever the company's new-game values.
                    for (int32_t& r : c->ailmentResist) r = 0;
                }
                run.battleBegan = true;
                step = 2;
                return true;
            default:
                Watch(frame, b, p, run);
                if (!run.inSpell && int(run.casts.size()) == run.castsWanted) return false;
                if (b.phase == BattlePhase::victory || b.phase == BattlePhase::defeat) return false;
                if (b.phase == BattlePhase::partyCommand) padBits = MenuButtons(b, p, run);
                return frame < 60000;
        }
    };
}

// The front row of the new game's party file becomes `front` (the others stay in the reserve); every member
// placed counts as joined.
bool SetFormation(const std::string& gameDir, const std::vector<int>& formation) {
    const std::string path = gameDir + "/save/data/A00.vqe";
    const std::string bytes = ReadTestFile(path);
    CEquip equip;
    CParty party;
    party.SetEquip(&equip);
    if (!party.DecodePartyFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) return false;
    for (int i = 0; i < 12; ++i) party.formation[i] = 255;
    for (size_t i = 0; i < formation.size(); ++i) {
        party.formation[i] = formation[i];
        party.joined[formation[i]] = 1;  // a member not recruited yet joins, so the dump lists it
    }
    uint8_t out[kPartyFileSize];
    party.EncodePartyFile(out);
    return WriteTestFile(path, std::string(reinterpret_cast<const char*>(out), kPartyFileSize));
}

struct Company {
    const char* name;
    std::vector<int> formation;
    std::vector<std::pair<int, std::vector<int>>> orders;  // member, skill slots in the order used
    std::vector<std::pair<int, int>> spAfter;              // member, SP the dump must show
    bool wardAndCurse = false;  // the front row's DEF raised by the ward, front slot 2 cursed
};

// Row `row` of the dump's battle table `key` ("partyBuff", "partyAilment"); empty when missing.
std::vector<int> DumpRow(const std::string& dump, const std::string& key, int row) {
    size_t at = dump.find("\"" + key + "\":[");
    if (at == std::string::npos) return {};
    at += key.size() + 4;
    for (int r = 0; r < row; ++r) at = dump.find('[', at + 1);
    std::vector<int> out;
    const char* p = dump.c_str() + at + 1;
    while (true) {
        char* end = nullptr;
        out.push_back(int(std::strtol(p, &end, 10)));
        if (*end != ',') break;
        p = end + 1;
    }
    return out;
}

// The SP of roster member k in a state dump, or -1.
int DumpSp(const std::string& dump, int k) {
    const size_t at = dump.find("{\"index\":" + std::to_string(k) + ",");
    if (at == std::string::npos) return -1;
    const size_t sp = dump.find("\"sp\":", at);
    return sp == std::string::npos ? -1 : std::atoi(dump.c_str() + sp + 5);
}

ReplayResult RunCompany(const Company& c, const std::string& tag, SkillRun& run,
                        const std::vector<std::pair<int64_t, std::string>>& shots, int64_t frames) {
    ScopedGameDir scratch(tag.c_str());
    ReplayOptions options;
    options.seed = 23;
    options.dir = scratch.path() + "/game";
    ReplayResult failed;
    if (!PrepareGameDirWithEventsDone(options.dir, {0, 6, 129, 110}) ||
        !SetFormation(options.dir, c.formation)) {
        failed.error = "could not prepare the game directory";
        return failed;
    }
    std::string error;
    if (!ParseReplayScript(GateScript(1), options.input, error)) {
        failed.error = error;
        return failed;
    }
    for (const auto& [member, slots] : c.orders) {
        run.order[member] = slots;
        run.castsWanted += int(slots.size());
    }
    options.frames = frames;
    options.shots = shots;
    options.steer = SkillSteer(run);
    return RunReplay(options);
}

void ExpectItsEffect(const Cast& c) {
    SCOPED_TRACE("skill " + std::to_string(c.id) + " of member " + std::to_string(c.member));
    EXPECT_GT(c.animationFrames, 30);  // the animations begin at frame 30
    if (c.targetSide == SpellSide::opponents && c.attackScale > 0) {
        EXPECT_LT(c.after.enemyHp, c.before.enemyHp) << "no foe was hurt";
    }
    if (c.targetSide == SpellSide::ownSide && c.healRate < 0) {
        int gained = 0;
        for (int i = 0; i < 4; ++i) gained += c.after.hp[i] - c.before.hp[i];
        EXPECT_GT(gained, 0) << "nobody was healed";
    }
    for (int k = 0; k < 12; ++k) {
        if (c.targetSide != SpellSide::ownSide || c.statMod[k] <= 0) continue;
        bool raised = false;
        for (int i = 0; i < 4; ++i) raised = raised || c.after.buff[i][k] > c.before.buff[i][k];
        EXPECT_TRUE(raised) << "modifier " << k << " was raised on nobody";
    }
    for (int a = 0; a < 3; ++a) {
        if (c.targetSide != SpellSide::ownSide || c.ailment[a] <= 0) continue;
        EXPECT_NE(c.after.ailment[c.actorSlot][a], 0) << "ailment " << a << " missing on the caster";
    }
}

void PrintTo(const Company& c, std::ostream* os) {
    *os << c.name;
}

class PartySkillsReplay : public ::testing::TestWithParam<Company> {};

TEST_P(PartySkillsReplay, EachMemberUsesEachSkillFromTheMenusAndItTakesEffect) {
    const Company& company = GetParam();
    SkillRun run;
    const ReplayResult result = RunCompany(company, std::string("skills_") + company.name, run, {}, 60000);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_TRUE(run.battleBegan) << result.stateJson;

    std::vector<int> used, wanted;
    for (const Cast& c : run.casts) used.push_back(c.id);
    for (const auto& [member, slots] : company.orders) {
        const int first = member < 20 ? 5 * member + 1 : 5 * member + 101;  // members 20 on hold 201 on
        for (int slot : slots) wanted.push_back(first + slot);
    }
    std::sort(used.begin(), used.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(used, wanted);
    for (const Cast& c : run.casts) ExpectItsEffect(c);

    // The dump of the last frame: still in the battle, the SP of each skill paid, every foe hurt.
    const std::string& s = result.stateJson;
    EXPECT_NE(s.find("\"screen\":\"battle\""), std::string::npos) << s;
    for (const auto& [member, sp] : company.spAfter) EXPECT_EQ(DumpSp(s, member), sp) << "member " << member;
    if (company.wardAndCurse) {
        for (int slot = 0; slot < 4; ++slot) EXPECT_GT(DumpRow(s, "partyBuff", slot).at(1), 0) << slot << s;
        const std::vector<int> cursed = DumpRow(s, "partyAilment", 2);
        EXPECT_GT(cursed.at(1), 0) << "the curse's paralysis: " << s;
    }
    EXPECT_EQ(s.find("\"hp\":" + std::to_string(kFoeHp) + "}"), std::string::npos)
        << "a foe is unhurt: " << s;

    // Again with the same seed and steering, for the pictures.
    std::vector<std::pair<int64_t, std::string>> shots;
    int64_t last = 0;
    for (const Cast& c : run.casts) {
        for (const auto& [action, frame] : c.shots) {
            shots.emplace_back(frame, ShotPath("party_skill" + std::to_string(c.id) + "_f" +
                                               std::to_string(action) + ".png"));
            last = std::max(last, frame);
        }
    }
    SkillRun again;
    const ReplayResult shot =
        RunCompany(company, std::string("skills_shots_") + company.name, again, shots, last);
    ASSERT_TRUE(shot.ok) << shot.error;
    ASSERT_GE(again.casts.size(), 1u);
    EXPECT_EQ(again.casts.front().shots, run.casts.front().shots);
}

// Every company, one row each. Mirelle's all-out skill (slot 3) spends what SP is left, so it comes
// last; Gorrick's curse paralyses him, so it comes after his spears.
const Company kCompanies[] = {
    Company{"front",
            {0, 1, 2, 3, 4},
            {{0, {0, 1, 2, 3, 4}}, {1, {0, 1, 2, 4, 3}}, {2, {0, 1}}, {3, {0, 1, 2, 3, 4}}},
            {{0, 999 - 280}, {1, 0}, {2, 999 - 90}, {3, 999 - 362}},
            true},
    Company{"oriel", {4, 1, 2, 3, 0}, {{4, {0, 1, 2, 3, 4}}}, {{4, 999 - 194}}},
    Company{"court",
            {20, 21, 22, 0},
            {{20, {0, 1, 2, 3, 4}}, {21, {0, 1, 2, 3, 4}}, {22, {0, 1, 2, 3, 4}}},
            {{20, 999 - 392}, {21, 999 - 280}, {22, 999 - 386}}},
    Company{"moss_seraphine",
            {28, 29, 0, 1},
            {{28, {0, 1, 2, 3, 4}}, {29, {0, 1, 2, 3}}},
            {{28, 999 - 312}, {29, 999 - 412}}},
    Company{"juno", {23, 1, 2, 3}, {{23, {0, 1, 2, 3}}}, {{23, 999 - 316}}},
    Company{"sabine", {24, 1, 2, 3}, {{24, {0, 1, 2, 3}}}, {{24, 999 - 298}}},
    Company{"quill", {30, 0, 1, 2}, {{30, {0, 1, 2, 3, 4}}}, {{30, 999 - 560}}},
    Company{"valka", {31, 0, 1, 2}, {{31, {0, 1, 2, 3, 4}}}, {{31, 999 - 548}}},
    Company{"pip", {32, 0, 1, 2}, {{32, {0, 1, 2}}}, {{32, 999 - 272}}},
    Company{"briar",
            {36, 37, 38, 39},
            {{36, {0, 1, 2, 3}}, {37, {0, 1, 2, 3}}, {38, {0, 1, 2, 3, 4}}, {39, {0, 1, 2}}},
            {{36, 0}, {37, 999 - 224}, {38, 999 - 344}, {39, 999 - 460}}},
    Company{"ragna_osric_lioren",
            {25, 26, 27, 0},
            {{25, {0, 1, 2}}, {26, {0, 1, 2, 3}}, {27, {0, 1, 2, 3, 4}}},
            {{25, 999 - 332}, {26, 999 - 226}, {27, 999 - 482}}},
    Company{"thorne",
            {33, 34, 35, 0},
            {{33, {0, 1, 2, 3, 4}}, {34, {0, 1, 2}}, {35, {0, 1, 2, 3}}},
            {{33, 999 - 516}, {34, 999 - 360}, {35, 999 - 380}}},
};

INSTANTIATE_TEST_SUITE_P(
    NewGame, PartySkillsReplay, ::testing::ValuesIn(kCompanies),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
