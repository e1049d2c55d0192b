// The odds of the first five fathoms' random encounters for the company a player has there, fought
// through the real start-up, frame loop and battle, headless:
//
//   build/bench/encounter_odds [--seeds N] [--floors A-B] [--jobs N] [--rolls]
//
// Floor 1 is fought by the new-game company. Before each later floor the company has fought ten
// fights on every floor above it, and the Shrine and the Training Yard have turned their EXP and skill
// points into levels: every member buys all the levels its EXP pays for, then the shared points buy
// the cheapest raise of a member's HP, DEF, MND or attack line, again and again while they last.
// Every roll of every encounter set of the floor is fought once per seed (100 by default), the
// fights shared among the workers (6 by default), each a game of its own.
// The steering is a plain player's: the first standing enemy is the target; a member uses its
// cheapest damaging skill while it costs no more than a quarter of its full SP, else Attack; no items,
// no swaps.
//
// It prints, per floor, the fights, the share won and the share won with nobody fallen; --rolls adds
// a line per set and roll, and the company of each floor.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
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
#include "support/replay_tempdir.h"
#include "support/road_steer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLastFloor = 5;
constexpr int kFightsPerFloor = 10;  // fought on a floor before the company goes down
constexpr int kCompanySize = 5;      // roster members 0..4 join in the first scene
// A fight still going after this many frames (over five minutes of play) is a stalemate that a player
// would flee; it counts as lost.
constexpr int64_t kStalemateFrames = 20000;

// A cell of each encounter area of floors 1 to 5 (floors 1 and 2 have two sets each).
struct Area {
    int floor;
    int x, y;
};
constexpr Area kAreas[] = {{1, 19, 19}, {1, 40, 40}, {2, 10, 25}, {2, 40, 25}, {3, 25, 25}, {4, 25, 25}, {5, 24, 31}};

struct Fight {
    Area area;
    const FormationSet* set;
    int roll;
    uint32_t seed;
};

struct Tally {
    int fights = 0;
    int won = 0;
    int unhurt = 0;  // won with every member who began still standing
};

struct Options {
    int seeds = 100;
    int firstFloor = 1;
    int lastFloor = kLastFloor;
    int jobs = 6;
    bool rolls = false;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seeds" && i + 1 < argc) {
            o.seeds = std::atoi(argv[++i]);
        } else if (a == "--floors" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d-%d", &o.firstFloor, &o.lastFloor) != 2) return false;
        } else if (a == "--jobs" && i + 1 < argc) {
            o.jobs = std::atoi(argv[++i]);
        } else if (a == "--rolls") {
            o.rolls = true;
        } else {
            return false;
        }
    }
    return o.seeds > 0 && o.jobs > 0 && o.firstFloor >= 1 && o.lastFloor <= kLastFloor && o.firstFloor <= o.lastFloor;
}

std::vector<Fight> PlanFights(const Options& o) {
    std::vector<Fight> fights;
    for (const Area& a : kAreas) {
        if (a.floor < o.firstFloor || a.floor > o.lastFloor) continue;
        const FormationSet* set = RandomFormationSet(a.floor, a.x, a.y);
        for (int roll = 0; roll <= set->maxRoll; ++roll)
            for (int s = 1; s <= o.seeds; ++s)
                fights.push_back({a, set, roll, static_cast<uint32_t>(a.floor * 100000 + roll * 1000 + s)});
    }
    return fights;
}

// The mean EXP and skill points one fight of the floor pays, over its sets and rolls.
struct Reward {
    double exp = 0;
    double skillPoints = 0;
};

Reward FloorReward(CBattle& battle, int floor) {
    Reward total;
    int rolls = 0;
    for (const Area& a : kAreas) {
        if (a.floor != floor) continue;
        const FormationSet* set = RandomFormationSet(a.floor, a.x, a.y);
        for (int roll = 0; roll <= set->maxRoll; ++roll, ++rolls) {
            for (const FormationEntry& e : FormationForRoll(*set, roll)->slot) {
                if (e.enemyId < 0) continue;
                const std::unique_ptr<CEnemy> enemy = MakeEnemy(e.enemyId, &battle);
                total.exp += enemy->exp;
                total.skillPoints += enemy->skillPoints;
            }
        }
    }
    total.exp /= rolls;
    total.skillPoints /= rolls;
    return total;
}

// The member's attack line: ATK or MAG, whichever grows more.
int AttackLine(const CChara& c) {
    return c.statGrowth[2] > c.statGrowth[0] ? 5 : 3;
}

// The Training Yard: the cheapest raise among each member's HP, DEF, MND and attack lines while the
// pool pays for it.
void SpendSkillPoints(CParty& party) {
    for (;;) {
        int bestMember = -1, bestLine = -1, bestCost = 0;
        for (int k = 0; k < kCompanySize; ++k) {
            const CChara& c = *party.chara[k];
            for (int line : {0, 4, 6, AttackLine(c)}) {
                if (c.skillLevel[line] == 0) continue;
                const int cost = party.SkillCost(k, line);
                if (cost > party.skillPoints || (bestMember >= 0 && cost >= bestCost)) continue;
                bestMember = k;
                bestLine = line;
                bestCost = cost;
            }
        }
        if (bestMember < 0) return;
        party.RaiseSkill(bestMember, bestLine);
    }
}

// The Shrine: every level each member's EXP pays for.
void SpendExp(CParty& party) {
    for (int k = 0; k < kCompanySize; ++k)
        while (party.chara[k]->exp >= party.ExpToNext(k)) party.LevelUp(k);
}

// The company on `floor`: the new-game company after ten fights on each floor above it.
void GrowFor(CParty& party, CBattle& battle, int floor) {
    for (int above = 1; above < floor; ++above) {
        const Reward r = FloorReward(battle, above);
        for (int k = 0; k < kCompanySize; ++k) party.chara[k]->exp += static_cast<int>(r.exp * kFightsPerFloor);
        party.skillPoints += static_cast<int>(r.skillPoints * kFightsPerFloor);
        SpendExp(party);
        SpendSkillPoints(party);
    }
}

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

class OddsSteer {
  public:
    // tell: print the company of each floor as it is grown.
    OddsSteer(std::vector<Fight> fights, int firstFloor, bool tell)
        : fights_(std::move(fights)), floor_(firstFloor - 1), tell_(tell) {}

    bool Step(int64_t frame, const GameSession& s, int& pad) {
        pad = 0;
        frame_ = frame;
        if (pressed_) {  // every press is let go on the next frame
            pressed_ = false;
            return true;
        }
        switch (stage_) {
            case Stage::road:
                if (s.dungeon->active == 0 || s.system->fadeMode != kFadeNone) return true;
                SaveNewGame(s);
                return Begin(s);
            case Stage::entering:
                return Entering(s);
            case Stage::fighting:
                return Fighting(s, pad);
        }
        return false;
    }

    // Per fight fought, in order: 0 lost, 1 won with a member fallen, 2 won with nobody fallen.
    const std::vector<int>& Outcomes() const { return outcomes_; }

  private:
    enum class Stage { road, entering, fighting };

    static void TellCompany(const CParty& party, int floor) {
        std::printf("floor %d company:", floor);
        for (int k = 0; k < kCompanySize; ++k) {
            const CChara& c = *party.chara[k];
            std::printf(" L%d HP%d ATK%d DEF%d MAG%d MND%d;", c.level, c.maxHp, c.atk, c.def, c.mag, c.mnd);
        }
        std::printf("\n");
        std::fflush(stdout);
    }

    void SaveNewGame(const GameSession& s) {
        for (int k = 0; k < kCompanySize; ++k) newGame_[k] = *s.party->chara[k];
        std::copy(std::begin(s.party->formation), std::end(s.party->formation), formation_);
    }

    // The company of the fight's floor, fresh, on a cell of its area, and the encounter rolled.
    bool Begin(const GameSession& s) {
        if (next_ >= fights_.size()) return false;
        const Fight& f = fights_[next_];
        CParty& party = *s.party;
        if (f.area.floor != floor_) {
            floor_ = f.area.floor;
            for (int k = 0; k < kCompanySize; ++k) *party.chara[k] = newGame_[k];
            party.skillPoints = 0;
            GrowFor(party, *s.battle, floor_);
            for (int k = 0; k < kCompanySize; ++k) grown_[k] = *party.chara[k];
            if (tell_) TellCompany(party, floor_);
        }
        for (int k = 0; k < kCompanySize; ++k) *party.chara[k] = grown_[k];
        std::copy(std::begin(formation_), std::end(formation_), party.formation);
        CDungeon& d = *s.dungeon;
        if (d.floor != f.area.floor) {
            d.ReleaseFloor();
            d.SetPosition(f.area.floor, f.area.x, f.area.y);
            d.EnterFloor(f.area.floor);
        }
        d.x = f.area.x;
        d.y = f.area.y;
        d.eventChecked = 1;
        d.SetState(DungeonState::idle);
        d.SetActive(1);
        d.encounterMeter = 1000.0f;
        d.RollEncounter();
        stage_ = Stage::entering;
        return true;
    }

    // Once the battle is up, the fight's formation and seed instead of the dungeon's roll.
    bool Entering(const GameSession& s) {
        CBattle& b = *s.battle;
        if (b.IsActive() == 0 || b.formationDone != 0) return true;
        const Fight& f = fights_[next_];
        PlaceFormation(b, *FormationForRoll(*f.set, f.roll));
        b.formationDone = 1;
        SetRandomSeed(f.seed);
        fightStart_ = frame_;
        standing_ = 0;
        for (int i = 0; i < 4; ++i) standing_ += s.party->formation[i] != kEmptySlot ? 1 : 0;
        stage_ = Stage::fighting;
        return true;
    }

    bool Fighting(const GameSession& s, int& pad) {
        CBattle& b = *s.battle;
        const bool stalemate = !counted_ && frame_ - fightStart_ > kStalemateFrames;
        if (b.phase == BattlePhase::defeat || (stalemate && b.phase != BattlePhase::resolveSpell)) {
            Count(false, false);
            EndLostBattle(s);
            return Begin(s);
        }
        if (b.phase == BattlePhase::victory && !counted_) {
            int left = 0;
            for (int i = 0; i < 4; ++i) left += s.party->formation[i] != kEmptySlot ? 1 : 0;
            Count(true, left == standing_);
        }
        if (counted_) {
            if (b.IsActive() == 0 && s.dungeon->active == 1 && s.system->fadeMode == kFadeNone &&
                s.dungeon->state == DungeonState::idle) {
                counted_ = false;
                return Begin(s);
            }
            Press(pad, b.phase == BattlePhase::victory ? kPadDecide : 0);
            return true;
        }
        if (b.phase == BattlePhase::partyCommand && s.system->fadeMode == kFadeNone)
            Press(pad, CommandPad(b, *s.party));
        return true;
    }

    void Press(int& pad, int button) {
        pad = button;
        pressed_ = button != 0;
    }

    void Count(bool won, bool unhurt) {
        ++next_;
        outcomes_.push_back(won ? (unhurt ? 2 : 1) : 0);
        counted_ = won;
    }

    // A lost fight is over once the game-over sequence begins; the battle is cleared the way its end
    // clears it and the party stands in the dungeon again, without the load list.
    static void EndLostBattle(const GameSession& s) {
        CBattle& b = *s.battle;
        StopSoundHandle(b.bgm);
        b.DeleteBattleObjects();
        b.ResetBattleState();
        b.phase = BattlePhase::fillGauges;
        b.SetActive(0);
    }

    std::vector<Fight> fights_;
    std::size_t next_ = 0;
    int floor_;
    bool tell_;
    Stage stage_ = Stage::road;
    bool pressed_ = false;
    bool counted_ = false;
    int standing_ = 0;
    int64_t frame_ = 0;
    int64_t fightStart_ = 0;
    CChara newGame_[kCompanySize];
    CChara grown_[kCompanySize];
    int32_t formation_[kFormationSize] = {};
    std::vector<int> outcomes_;
};

double Share(int part, int whole) {
    return whole > 0 ? 100.0 * part / whole : 0.0;
}

void Add(Tally& t, int outcome) {
    ++t.fights;
    t.won += outcome > 0 ? 1 : 0;
    t.unhurt += outcome == 2 ? 1 : 0;
}

void PrintTable(const std::vector<Fight>& fights, const std::vector<int>& outcomes, bool rolls) {
    std::map<int, Tally> floors;
    std::map<std::pair<std::string, int>, Tally> sets;
    for (std::size_t i = 0; i < fights.size() && i < outcomes.size(); ++i) {
        Add(floors[fights[i].area.floor], outcomes[i]);
        Add(sets[{fights[i].set->name, fights[i].roll}], outcomes[i]);
    }
    std::printf("floor  fights   won  won, nobody fallen\n");
    for (const auto& [floor, t] : floors)
        std::printf("%5d  %6d  %3.0f%%  %3.0f%%\n", floor, t.fights, Share(t.won, t.fights), Share(t.unhurt, t.fights));
    if (!rolls) return;
    for (const auto& [key, t] : sets)
        std::printf("set %-8s roll %2d  %4d  %3.0f%%  %3.0f%%\n", key.first.c_str(), key.second, t.fights,
                    Share(t.won, t.fights), Share(t.unhurt, t.fights));
}

// Pictures decide nothing in a fight, and a frame that draws them whole costs ten times one that
// draws a pixel: every picture of the game directory becomes one clear pixel.
void ShrinkPictures(const fs::path& dir) {
    static const unsigned char kClearPixel[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00,
        0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x00, 0x02, 0x00, 0x00, 0x05, 0x00,
        0x01, 0x7a, 0x5e, 0xab, 0x3f, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".png") continue;
        if (std::FILE* f = std::fopen(e.path().c_str(), "wb")) {
            std::fwrite(kClearPixel, 1, sizeof kClearPixel, f);
            std::fclose(f);
        }
    }
}

// One worker: its share of the fights in a game directory of its own; the outcomes as digits, or
// an empty text when the game did not run.
std::string FightShare(const std::vector<Fight>& fights, int firstFloor, bool tell, const fs::path& dir) {
    fs::remove_all(dir);
    if (!PrepareGameDirWithEventsDone(dir.string(), {0, 6, 110, 129})) return "";
    ShrinkPictures(dir);
    // Nor does sound: without its files the mixer has nothing to mix.
    for (const char* sounds : {"bgm", "bgm2", "bgm3", "wav"}) {
        fs::remove_all(dir / sounds);
        fs::create_directory(dir / sounds);
    }
    // The skill-animation option off: a skill shows its name banner and resolves.
    if (std::FILE* f = std::fopen((dir / "setting").c_str(), "r+b")) {
        std::fseek(f, 8, SEEK_SET);
        std::fputc(0, f);
        std::fclose(f);
    }
    ReplayOptions options;
    options.seed = 1;
    options.dir = dir.string();
    std::string error;
    if (!ParseReplayScript(GateScript(1), options.input, error)) return "";
    options.frames = INT64_MAX;
    OddsSteer steer(fights, firstFloor, tell);
    options.steer = [&steer](int64_t frame, const GameSession& s, int& pad) { return steer.Step(frame, s, pad); };
    const ReplayResult result = RunReplay(options);
    fs::remove_all(dir);
    if (!result.ok || steer.Outcomes().size() != fights.size()) return "";
    std::string digits;
    for (int o : steer.Outcomes()) digits += static_cast<char>('0' + o);
    return digits;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr, "usage: %s [--seeds N] [--floors A-B] [--jobs N] [--rolls]\n", argv[0]);
        return 2;
    }
    const std::vector<Fight> fights = PlanFights(o);
    const fs::path base = fs::temp_directory_path() / ("tf_encounter_odds_" + std::to_string(getpid()));
    // Worker w fights every jobs-th fight from w on, and hands its outcomes back through a file.
    std::vector<pid_t> workers;
    for (int w = 0; w < o.jobs; ++w) {
        const pid_t pid = fork();
        if (pid < 0) return 1;
        if (pid > 0) {
            workers.push_back(pid);
            continue;
        }
        std::vector<Fight> share;
        for (std::size_t i = w; i < fights.size(); i += o.jobs) share.push_back(fights[i]);
        const std::string digits = FightShare(share, o.firstFloor, o.rolls && w == 0, base.string() + "_" + std::to_string(w));
        std::FILE* out = std::fopen((base.string() + "_" + std::to_string(w) + ".txt").c_str(), "wb");
        if (out == nullptr) _exit(1);
        std::fputs(digits.c_str(), out);
        std::fclose(out);
        _exit(digits.empty() ? 1 : 0);
    }
    bool ok = true;
    for (pid_t pid : workers) {
        int status = 0;
        ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
    }
    std::vector<int> outcomes(fights.size(), 0);
    for (int w = 0; w < o.jobs; ++w) {
        const fs::path file = base.string() + "_" + std::to_string(w) + ".txt";
        std::FILE* in = std::fopen(file.c_str(), "rb");
        for (std::size_t i = w; in != nullptr && i < fights.size(); i += o.jobs) outcomes[i] = std::fgetc(in) - '0';
        if (in != nullptr) std::fclose(in);
        fs::remove(file);
    }
    if (!ok) {
        std::fprintf(stderr, "a worker did not finish its fights\n");
        return 1;
    }
    PrintTable(fights, outcomes, o.rolls);
    return 0;
}
