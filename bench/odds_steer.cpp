#include "odds_steer.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <span>

#include "app/shell/game.h"
#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "battle/formations.h"
#include "battle/spell.h"
#include "battle/spell_frame.h"
#include "dungeon/dungeon.h"
#include "odds_floors.h"
#include "platform/platform.h"
#include "skills/skill_blocks.h"
#include "skills/spell_0.h"
#include "support/replay_tempdir.h"
#include "town/town.h"

namespace {

// The seeds of a guardian's fights start past every random fight's.
constexpr int kFirstGuardianDraw = 60000;
// The benchmark calls the next encounter on the cell; a player holding M takes a step for it: an idle
// frame in which M fills the meter, then the ten frames of the step before the encounter is called.
constexpr int kStepFrames = 11;

// Whether the skill deals damage to the opponents (asked once per skill: making one loads its art).
bool Damaging(CBattle& battle, int skillId) {
    static std::map<int, bool> known;
    const auto it = known.find(skillId);
    if (it != known.end()) return it->second;
    const std::unique_ptr<CSpell> s = MakeSpell(skillId, &battle);
    const bool damaging = s != nullptr && s->targetSide == SpellSide::opponents && s->attackScale > 0 &&
                          (s->atkRate > 0 || s->magRate > 0);
    known[skillId] = damaging;
    return damaging;
}

// The slot of the member's cheapest damaging skill that costs at most a quarter of its full SP and
// that it can pay now; -1 for none.
int CheapSkillSlot(CBattle& battle, const CChara& c) {
    int best = -1, bestCost = 0;
    for (int j = 0; j < 5; ++j) {
        if (c.spellId[j] < 0) continue;
        if (!Damaging(battle, c.spellId[j])) continue;
        const int cost = c.spellSpCost[j];
        if (cost * 4 > c.maxSp || cost > c.sp) continue;
        if (best < 0 || cost < bestCost) {
            best = j;
            bestCost = cost;
        }
    }
    return best;
}

// The button that moves the command window one step towards the plain plan (0: none needed).
int CommandPad(CBattle& b, const CParty& party) {
    const CChara& actor = *party.chara[party.formation[b.actorSlot]];
    switch (b.commandState) {
        case CommandState::menu: {
            const int want = CheapSkillSlot(b, actor) >= 0 ? BattleCommand::spell : BattleCommand::attack;
            return b.command == want ? kPadDecide : kPadDown;
        }
        case CommandState::spellList:
            return b.spellCursor == CheapSkillSlot(b, actor) ? kPadDecide : kPadDown;
        case CommandState::target:
            return kPadDecide;
        default:
            return kPadCancel;
    }
}

// The parameters of skill `id` as the acting member would cast it now: its row's, with what the
// row's own preparation takes from the caster; a stand-in plays the plain attack.
SpellParams CastParams(CBattle& battle, int id) {
    const SkillRow* row = nullptr;
    for (SkillBlock block : kSkillBlocks)
        if ((row = FindSkillRow(block(), id)) != nullptr) break;
    if (row == nullptr) return kSkill0.params;
    SpellParams p = row->params;
    if (row->prepare == nullptr) return p;
    static CSpell scratch;  // made for its numbers alone: no art is loaded
    scratch.battle = &battle;
    ApplySpellParams(scratch, row->params);
    row->prepare(scratch);
    p.targetSide = scratch.targetSide;
    p.scope = scratch.scope;
    p.atkRate = scratch.atkRate;
    p.magRate = scratch.magRate;
    p.defRate = scratch.defRate;
    p.mndRate = scratch.mndRate;
    p.attackScale = scratch.attackScale;
    p.damageScale = scratch.damageScale;
    p.element = scratch.element;
    return p;
}

BlowTarget TargetOf(int hp, int maxHp, int def, int mnd, const int32_t* buff, const int32_t* resist) {
    BlowTarget t{.standing = true,
                 .hp = hp,
                 .maxHp = maxHp,
                 .def = def,
                 .mnd = mnd,
                 .defBuff = buff[BuffIndex::def],
                 .mndBuff = buff[BuffIndex::mnd]};
    std::copy(resist, resist + 6, t.elementResist);
    return t;
}

// The acting member's best blow, or its heal while a front-row member is at a quarter of its HP or
// under: Attack and the skills it can pay now (none while it is silenced), on the enemies standing.
Blow PlanTurn(CBattle& b, const CParty& party) {
    const int slot = b.actorSlot;
    const CChara& c = *party.chara[party.formation[slot]];
    const BlowCaster caster{.atk = c.atk,
                            .mag = c.mag,
                            .atkBuff = b.partyBuff[slot][BuffIndex::atk],
                            .magBuff = b.partyBuff[slot][BuffIndex::mag]};
    BlowCommand commands[6] = {{.slot = -1, .spCost = 0, .params = CastParams(b, 0)}};
    int count = 1;
    for (int j = 0; j < 5 && b.partyAilment[slot][kAilmentSilence] == 0; ++j) {
        const int id = c.spellId[j];
        if (id < 0 || !SkillIdHasClass(id) || c.sp < c.spellSpCost[j]) continue;
        commands[count++] = {.slot = j, .spCost = c.spellSpCost[j], .params = CastParams(b, id)};
    }
    const std::span<const BlowCommand> payable(commands, count);
    BlowTarget front[4], foes[4];
    for (int i = 0; i < 4; ++i) {
        if (const int k = party.formation[i]; k != kEmptySlot) {
            const CChara& m = *party.chara[k];
            front[i] = TargetOf(m.hp, m.maxHp, m.def, m.mnd, b.partyBuff[i], m.elementResist);
        }
        if (const CEnemy* e = b.enemy[i])
            foes[i] = TargetOf(e->hp, e->maxHp, e->def, e->mnd, b.enemyBuff[i], e->elementResist);
    }
    Blow heal;
    if (HealWanted(caster, payable, front, heal)) return heal;
    return BestBlow(caster, payable, foes);
}

// The button that moves the command window one step towards the turn's blow.
int BlowPad(const CBattle& b, const CParty& party, const Blow& turn) {
    switch (b.commandState) {
        case CommandState::menu: {
            const int want = turn.slot >= 0 ? BattleCommand::spell : BattleCommand::attack;
            return b.command == want ? kPadDecide : kPadDown;
        }
        case CommandState::spellList:
            return b.spellCursor == turn.slot ? kPadDecide : kPadDown;
        case CommandState::target: {
            const CSpell* spell = b.currentSpell;
            if (spell == nullptr || spell->scope != SpellScope::single || b.targetSlot == turn.target)
                return kPadDecide;
            const bool there = spell->targetSide == SpellSide::ownSide ? party.formation[turn.target] < 100
                                                                       : b.enemy[turn.target] != nullptr;
            if (!there) return kPadDecide;
            return b.targetSlot < turn.target ? kPadRight : kPadLeft;
        }
        default:
            return kPadCancel;
    }
}

int FrontRow(const CParty& party) {
    int n = 0;
    for (int i = 0; i < 4; ++i) n += party.formation[i] != kEmptySlot ? 1 : 0;
    return n;
}

void TellCompany(const CParty& party, const char* when, int floor) {
    std::printf("floor %d company %s:", floor, when);
    for (int k = 0; k < kCompanySize; ++k) {
        const CChara& c = *party.chara[k];
        std::printf(" L%d HP%d SP%d TP%d ATK%d DEF%d MAG%d MND%d;", c.level, c.maxHp, c.maxSp, c.maxTp, c.atk,
                    c.def, c.mag, c.mnd);
    }
    std::printf("\n");
    std::fflush(stdout);
}

// The battle cleared the way its end clears it, without the game-over sequence or the victory's
// hand-over: the steering decides what comes next.
void EndBattle(CBattle& b) {
    StopSoundHandle(b.bgm);
    StopSoundHandle(b.victoryBgm);
    b.DeleteBattleObjects();
    b.ResetBattleState();
    b.phase = BattlePhase::fillGauges;
    b.battleId = 0;
    b.SetActive(0);
}

// The party on the floor, from town (as the Well Gate lets it down) or from another floor.
void GoDown(const GameSession& s, int floor) {
    CDungeon& d = *s.dungeon;
    const bool fromTown = s.town->IsActive() != 0;
    if (fromTown) {
        StopSoundHandle(s.town->townBgm);
        s.town->SetActive(0);
    }
    if (d.floor != floor) {
        if (d.floor != 0) d.ReleaseFloor();
        d.SetPosition(floor, AreasOf(floor)[0].x, AreasOf(floor)[0].y);
        d.EnterFloor(floor);
    }
    if (fromTown) s.battle->LoadResources();
    d.SetState(DungeonState::idle);
    d.SetActive(1);
}

// The set and roll of the formation the game placed: the row of the area's set with the same
// enemies; -1 for one outside the set (a rare encounter).
int PlacedRoll(const CBattle& b, const FormationSet& set) {
    for (int i = 0; i < set.rowCount; ++i) {
        bool same = true;
        for (int slot = 0; slot < 4; ++slot) {
            const int placed = b.enemy[slot] != nullptr ? b.enemy[slot]->id : -1;
            same = same && placed == set.rows[i].slot[slot].enemyId;
        }
        if (same) return set.rows[i].firstRoll;
    }
    return -1;
}

}  // namespace

bool OddsSteer::Step(int64_t frame, const GameSession& s, int& pad) {
    pad = 0;
    frame_ = frame;
    if (pressed_) {  // every press is let go on the next frame
        pressed_ = false;
        return true;
    }
    switch (stage_) {
        case Stage::road:
            if (s.dungeon->active == 0 || s.system->fadeMode != kFadeNone) return true;
            for (int k = 0; k < kCompanySize; ++k) newGame_[k] = *s.party->chara[k];
            return StartUnit(s);
        case Stage::entering:
            return Entering(s);
        case Stage::fighting:
            return Fighting(s, pad);
        case Stage::after:
            return AfterFight(s, pad);
    }
    return false;
}

// The company of the unit's floor, grown from the new game, and its first trip.
bool OddsSteer::StartUnit(const GameSession& s) {
    OddsUnit unit;
    if (!next_(unit)) {
        finished_ = true;
        return false;
    }
    result_ = {};
    result_.unit = unit;
    CParty& party = *s.party;
    for (int k = 0; k < kCompanySize; ++k) *party.chara[k] = newGame_[k];
    party.skillPoints = 0;
    GrowFor(party, *s.battle, unit.floor, plan_.fightsPerFloor);
    if (plan_.tell) TellCompany(party, "arriving", unit.floor);
    fightsLeft_ = plan_.fightsPerFloor;
    areaTurn_ = 0;
    guardian_ = -1;
    GoDown(s, unit.floor);
    StartTrip(s);
    return NextFight(s);
}

// In town: the town restores the company, the Shrine and the Yard sell what its rewards pay for, and
// the records house saves it before it goes down.
void OddsSteer::StartTrip(const GameSession& s) {
    CParty& party = *s.party;
    s.town->RestoreParty();
    SpendExp(party);
    SpendSkillPoints(party);
    for (int k = 0; k < kCompanySize; ++k) tripStart_.chara[k] = *party.chara[k];
    tripStart_.skillPoints = party.skillPoints;
    tripBegun_ = false;
    wonAt_ = -1;
}

bool OddsSteer::NextFight(const GameSession& s) {
    if (fightsLeft_ == 0) return LeaveFloor(s);
    if (!tripBegun_) {
        tripBegun_ = true;
        ++result_.trips;
    }
    const auto areas = AreasOf(result_.unit.floor);
    const Area& a = areas[areaTurn_ % areas.size()];
    s.dungeon->x = a.x;
    s.dungeon->y = a.y;
    Roll(s, static_cast<uint32_t>(areaTurn_));
    ++areaTurn_;
    return true;
}

// The floor's fights are over: home through the camp menu, where the town restores and the Shrine and
// the Yard sell; that company fights the floor's guardians.
bool OddsSteer::LeaveFloor(const GameSession& s) {
    CParty& party = *s.party;
    s.town->RestoreParty();
    SpendExp(party);
    SpendSkillPoints(party);
    for (int k = 0; k < kCompanySize; ++k) {
        result_.levels[k] = party.chara[k]->level;
        leaving_.chara[k] = *party.chara[k];
    }
    leaving_.skillPoints = party.skillPoints;
    if (plan_.tell) TellCompany(party, "leaving", result_.unit.floor);
    for (int id : GuardiansOf(result_.unit.floor)) result_.guardians.push_back({.battleId = id, .tally = {}});
    guardian_ = -1;
    wonAt_ = -1;
    return NextGuardian(s);
}

bool OddsSteer::NextGuardian(const GameSession& s) {
    if (guardian_ < 0 || ++guardianTry_ >= plan_.guardianTries) {
        ++guardian_;
        guardianTry_ = 0;
    }
    if (guardian_ >= static_cast<int>(result_.guardians.size())) {
        guardian_ = -1;
        done_(result_);
        return StartUnit(s);
    }
    CParty& party = *s.party;
    for (int k = 0; k < kCompanySize; ++k) *party.chara[k] = leaving_.chara[k];
    party.skillPoints = leaving_.skillPoints;
    s.town->RestoreParty();
    s.dungeon->x = AreasOf(result_.unit.floor)[0].x;
    s.dungeon->y = AreasOf(result_.unit.floor)[0].y;
    Roll(s, static_cast<uint32_t>(kFirstGuardianDraw + guardian_ * 100 + guardianTry_));
    return true;
}

// An encounter called at once on the party's cell (as M held does), from the fight's own seed.
void OddsSteer::Roll(const GameSession& s, uint32_t draw) {
    CDungeon& d = *s.dungeon;
    d.eventChecked = 1;
    d.SetState(DungeonState::idle);
    d.SetActive(1);
    d.encounterMeter = 1000.0f;
    const uint32_t unitSeed = static_cast<uint32_t>(result_.unit.floor * 1000 + result_.unit.seed);
    SetRandomSeed(unitSeed * 65536u + draw);
    d.RollEncounter();
    stage_ = Stage::entering;
}

// Once the battle is up: a guardian's formation instead of the dungeon's roll.
bool OddsSteer::Entering(const GameSession& s) {
    CBattle& b = *s.battle;
    if (b.IsActive() == 0 || b.formationDone != 0) return true;
    if (guardian_ >= 0) {
        const int id = result_.guardians[guardian_].battleId;
        b.battleId = id;
        PlaceFormation(b, *FixedFormation(id));
        b.formationDone = 1;
    }
    if (wonAt_ >= 0) {  // the walk from the trip's last won fight
        ++result_.walks;
        result_.walkFrames += frame_ - wonAt_ + kStepFrames;
        wonAt_ = -1;
    }
    fightStart_ = frame_;
    animationFrames_ = 0;
    animating_ = false;
    standing_ = FrontRow(*s.party);
    roll_ = -2;
    stage_ = Stage::fighting;
    return true;
}

bool OddsSteer::Fighting(const GameSession& s, int& pad) {
    CBattle& b = *s.battle;
    if (roll_ == -2 && b.formationDone != 0 && guardian_ < 0) {
        const auto areas = AreasOf(result_.unit.floor);
        area_ = &areas[(areaTurn_ - 1) % areas.size()];
        roll_ = PlacedRoll(b, SetOf(*area_));
    }
    // With the animations on, a skill plays to its last frame where, cut short, it resolves at the
    // frame its effect starts.
    const bool animating = b.phase == BattlePhase::resolveSpell && b.resolveStep == ResolveStep::animation &&
                           b.currentSpell != nullptr;
    if (animating && !animating_)
        animationFrames_ += std::max(0, b.currentSpell->lastFrame - kSpellEffectStart);
    animating_ = animating;
    if (b.phase == BattlePhase::defeat) return Lost(s, false);
    if (frame_ - fightStart_ > kOddsFrameCap && b.phase != BattlePhase::resolveSpell &&
        b.phase != BattlePhase::victory)
        return Lost(s, true);
    if (b.phase == BattlePhase::victory) {
        Count(FrontRow(*s.party) == standing_ ? Outcome::wonUnhurt : Outcome::wonWithLoss);
        if (guardian_ >= 0) {
            EndBattle(b);
            return NextGuardian(s);
        }
        wonAt_ = frame_;
        stage_ = Stage::after;
        return true;
    }
    if (b.phase == BattlePhase::partyCommand && s.system->fadeMode == kFadeNone) {
        if (plan_.steering == Steering::plain) {
            Press(pad, CommandPad(b, *s.party));
        } else {
            if (b.commandState == CommandState::menu) turn_ = PlanTurn(b, *s.party);
            Press(pad, BlowPad(b, *s.party, turn_));
        }
    }
    return true;
}

// A lost fight: game over, and the load screen takes the company back to its save in town.
bool OddsSteer::Lost(const GameSession& s, bool capped) {
    Count(capped ? Outcome::capped : Outcome::fell);
    EndBattle(*s.battle);
    if (guardian_ >= 0) return NextGuardian(s);
    CParty& party = *s.party;
    for (int k = 0; k < kCompanySize; ++k) *party.chara[k] = tripStart_.chara[k];
    party.skillPoints = tripStart_.skillPoints;
    StartTrip(s);
    return NextFight(s);
}

// A won fight: the victory's rewards taken, then the dungeon's departures of members without TP; the
// company fights on, or the tether has sent it home.
bool OddsSteer::AfterFight(const GameSession& s, int& pad) {
    CBattle& b = *s.battle;
    if (b.IsActive() != 0) {
        Press(pad, b.phase == BattlePhase::victory ? kPadDecide : 0);
        return true;
    }
    if (s.system->fadeMode != kFadeNone) return true;
    if (s.town->IsActive() != 0) {
        ++result_.tetherReturns;
        GoDown(s, result_.unit.floor);
        StartTrip(s);
        return NextFight(s);
    }
    CDungeon& d = *s.dungeon;
    if (d.active == 0) return true;
    if (d.state == DungeonState::partyLeave) {
        Press(pad, kPadDecide);
        return true;
    }
    if (d.state == DungeonState::idle) return NextFight(s);
    return true;
}

void OddsSteer::Count(Outcome outcome) {
    const bool won = outcome == Outcome::wonWithLoss || outcome == Outcome::wonUnhurt;
    FightTally& t = guardian_ >= 0 ? result_.guardians[guardian_].tally : result_.fights;
    ++t.fights;
    if (won) {
        const int64_t frames = frame_ - fightStart_;
        ++t.won;
        t.wonFrames += frames;
        t.longestWon = std::max(t.longestWon, frames);
        t.wonPlayFrames += frames + animationFrames_;
    } else {
        ++(outcome == Outcome::fell ? t.fell : t.capped);
    }
    if (guardian_ >= 0) return;
    result_.unhurt += outcome == Outcome::wonUnhurt ? 1 : 0;
    if (roll_ >= -1) {
        SetTally& set = result_.sets[{SetOf(*area_).name, roll_}];
        ++set.fights;
        set.won += won ? 1 : 0;
        set.unhurt += outcome == Outcome::wonUnhurt ? 1 : 0;
    }
    --fightsLeft_;
}

void OddsSteer::Press(int& pad, int button) {
    pad = button;
    pressed_ = button != 0;
}
