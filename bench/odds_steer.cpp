#include "odds_steer.h"

#include <cstdio>
#include <map>
#include <memory>

#include "app/shell/game.h"
#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "battle/formations.h"
#include "battle/spell.h"
#include "dungeon/dungeon.h"
#include "odds_floors.h"
#include "platform/platform.h"
#include "support/replay_tempdir.h"
#include "town/town.h"

namespace {

// A fight still going after this many frames (over five minutes of play) is a stalemate that a player
// would flee; it counts as lost.
constexpr int64_t kStalemateFrames = 20000;
// The seeds of a guardian's fights start past every random fight's.
constexpr int kFirstGuardianDraw = 60000;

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

// The button that moves the command window one step towards the plan (0: none needed).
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
    for (int id : GuardiansOf(result_.unit.floor)) result_.guardians.push_back({id, 0, 0});
    guardian_ = -1;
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
    fightStart_ = frame_;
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
    const bool stalemate = frame_ - fightStart_ > kStalemateFrames;
    if (b.phase == BattlePhase::defeat ||
        (stalemate && b.phase != BattlePhase::resolveSpell && b.phase != BattlePhase::victory))
        return Lost(s);
    if (b.phase == BattlePhase::victory) {
        Count(FrontRow(*s.party) == standing_ ? 2 : 1);
        if (guardian_ >= 0) {
            EndBattle(b);
            return NextGuardian(s);
        }
        stage_ = Stage::after;
        return true;
    }
    if (b.phase == BattlePhase::partyCommand && s.system->fadeMode == kFadeNone)
        Press(pad, CommandPad(b, *s.party));
    return true;
}

// A lost fight: game over, and the load screen takes the company back to its save in town.
bool OddsSteer::Lost(const GameSession& s) {
    Count(0);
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

void OddsSteer::Count(int outcome) {
    if (guardian_ >= 0) {
        GuardianTally& g = result_.guardians[guardian_];
        ++g.fights;
        g.won += outcome > 0 ? 1 : 0;
        return;
    }
    ++result_.fights;
    result_.won += outcome > 0 ? 1 : 0;
    result_.unhurt += outcome == 2 ? 1 : 0;
    if (roll_ >= -1) {
        SetTally& t = result_.sets[{SetOf(*area_).name, roll_}];
        ++t.fights;
        t.won += outcome > 0 ? 1 : 0;
        t.unhurt += outcome == 2 ? 1 : 0;
    }
    --fightsLeft_;
}

void OddsSteer::Press(int& pad, int button) {
    pad = button;
    pressed_ = button != 0;
}
