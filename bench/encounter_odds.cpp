// The odds of every fathom's random encounters and guardians for the company a player has there,
// played through the real start-up, frame loop and battle, headless:
//
//   build/bench/encounter_odds [--fights N] [--seeds N] [--floors A-B] [--jobs N] [--steer best|plain]
//                              [--rolls]
//
// Each floor is played by each seed on its own (by default as many seeds as make some 300 fights a
// floor): the company of the floor, then N fights there (10 by default) in trips as the game makes
// them, then the floor's guardians. The
// company a floor starts with is the new-game company after N won fights on each floor above at
// their mean rewards, with the Shrine and the Training Yard selling their levels after each floor:
// every member buys all the levels its EXP pays for, then the shared points buy the cheapest raise of
// a member's HP, DEF, MND or attack line, again and again while they last. Within the floor nothing
// is restored that the game does not restore: a won fight gives back HP and takes the front row's
// TP by how hurt each member ends, SP stays spent, a fallen member stays out; the tether sends the
// company home when the front row has no TP left, a lost fight ends in the load of the save made in
// town before the trip; at every return the town restores the company and the Shrine and the Yard
// sell what its fights paid. The company that leaves the floor, restored, then fights each guardian
// of the floor ten times.
// The steering is a player's who uses their best blow: each member takes, among Attack and the skills
// it can pay now, the command of highest expected damage on the enemy it would hurt most (by the
// battle's own damage rules, over every enemy the command reaches), and a member with a healing skill
// it can pay heals while a front-row member is at a quarter of its HP or under. --steer plain steers
// as a plainer player: the first standing enemy is the target, and a member uses its cheapest
// damaging skill while it costs no more than a quarter of its full SP, else Attack. No items, no swaps,
// no rest. A fight is lost when the front row falls, or when it is still going at the frame cap.
//
// Floors and seeds are handed to the workers (12 by default) one at a time, each worker a game of its
// own. It prints, per floor, the fights, the shares won, lost by a fallen front row and lost at the
// frame cap, the share won with nobody fallen, the trips, the seconds of play of a won fight (every
// skill animation played whole) and of the walk to the next, the hours of play of the floor's fights
// and the levels of the five as they leave; then each guardian's shares and the frames of its won
// fights. --rolls adds a line per set and roll, and the company each floor starts and ends with.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/replay.h"
#include "odds_floors.h"
#include "odds_steer.h"
#include "support/replay_tempdir.h"
#include "support/road_steer.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    int fights = 10;
    int seeds = 0;  // 0: enough for some 300 fights a floor
    int firstFloor = 1;
    int lastFloor = kOddsLastFloor;
    int jobs = 12;
    bool rolls = false;
    Steering steering = Steering::best;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--fights" && i + 1 < argc) {
            o.fights = std::atoi(argv[++i]);
        } else if (a == "--seeds" && i + 1 < argc) {
            o.seeds = std::atoi(argv[++i]);
        } else if (a == "--floors" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d-%d", &o.firstFloor, &o.lastFloor) != 2) return false;
        } else if (a == "--jobs" && i + 1 < argc) {
            o.jobs = std::atoi(argv[++i]);
        } else if (a == "--steer" && i + 1 < argc) {
            const std::string how = argv[++i];
            if (how != "best" && how != "plain") return false;
            o.steering = how == "plain" ? Steering::plain : Steering::best;
        } else if (a == "--rolls") {
            o.rolls = true;
        } else {
            return false;
        }
    }
    if (o.seeds == 0 && o.fights > 0) o.seeds = std::max(1, (300 + o.fights - 1) / o.fights);
    return o.fights > 0 && o.fights <= 50000 && o.seeds > 0 && o.seeds < 1000 && o.jobs > 0 &&
           o.firstFloor >= 1 && o.lastFloor <= kOddsLastFloor && o.firstFloor <= o.lastFloor;
}

// The units in the order the workers take them: the deepest floors first, as their fights last longest.
std::vector<OddsUnit> PlanUnits(const Options& o) {
    std::vector<OddsUnit> units;
    for (int floor = o.lastFloor; floor >= o.firstFloor; --floor)
        for (int seed = 1; seed <= o.seeds; ++seed) units.push_back({floor, seed});
    return units;
}

// A unit's tally as one line of text, and back.
void WriteTally(std::ostream& out, const FightTally& t) {
    out << ' ' << t.fights << ' ' << t.won << ' ' << t.fell << ' ' << t.capped << ' ' << t.wonFrames << ' '
        << t.longestWon << ' ' << t.wonPlayFrames;
}

void ReadTally(std::istream& in, FightTally& t) {
    in >> t.fights >> t.won >> t.fell >> t.capped >> t.wonFrames >> t.longestWon >> t.wonPlayFrames;
}

std::string WriteResult(const UnitResult& r) {
    std::ostringstream out;
    out << r.unit.floor << ' ' << r.unit.seed;
    WriteTally(out, r.fights);
    out << ' ' << r.unhurt << ' ' << r.trips << ' ' << r.tetherReturns << ' ' << r.walks << ' '
        << r.walkFrames;
    for (int level : r.levels) out << ' ' << level;
    out << ' ' << r.guardians.size();
    for (const GuardianTally& g : r.guardians) {
        out << ' ' << g.battleId;
        WriteTally(out, g.tally);
    }
    out << ' ' << r.sets.size();
    for (const auto& [key, t] : r.sets)
        out << ' ' << key.first << ' ' << key.second << ' ' << t.fights << ' ' << t.won << ' ' << t.unhurt;
    out << '\n';
    return out.str();
}

bool ReadResult(const std::string& line, UnitResult& r) {
    std::istringstream in(line);
    in >> r.unit.floor >> r.unit.seed;
    ReadTally(in, r.fights);
    in >> r.unhurt >> r.trips >> r.tetherReturns >> r.walks >> r.walkFrames;
    for (int& level : r.levels) in >> level;
    std::size_t guardians = 0, sets = 0;
    in >> guardians;
    r.guardians.resize(guardians);
    for (GuardianTally& g : r.guardians) {
        in >> g.battleId;
        ReadTally(in, g.tally);
    }
    in >> sets;
    for (std::size_t i = 0; i < sets && in; ++i) {
        std::string name;
        int roll = 0;
        SetTally t;
        in >> name >> roll >> t.fights >> t.won >> t.unhurt;
        r.sets[{name, roll}] = t;
    }
    return static_cast<bool>(in);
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

// A game directory of its own for a worker, with what decides nothing in a fight left out.
bool PrepareWorkerDir(const fs::path& dir) {
    fs::remove_all(dir);
    if (!PrepareGameDirWithEventsDone(dir.string(), {0, 6, 110, 129})) return false;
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
    return true;
}

// One worker: the units it takes from the queue, each unit's tally a line of `out`, in one game of
// its own. False when the game did not run or stopped before the queue was empty.
bool Work(const OddsPlan& plan, int queue, std::FILE* out, const fs::path& dir) {
    if (!PrepareWorkerDir(dir)) return false;
    ReplayOptions options;
    options.seed = 1;
    options.dir = dir.string();
    std::string error;
    if (!ParseReplayScript(GateScript(1), options.input, error)) return false;
    options.frames = INT64_MAX;
    const auto next = [queue](OddsUnit& unit) {
        int32_t index[2];
        if (read(queue, index, sizeof index) != sizeof index) return false;
        unit = {index[0], index[1]};
        return true;
    };
    const auto done = [out](const UnitResult& r) {
        std::fputs(WriteResult(r).c_str(), out);
        std::fflush(out);
    };
    OddsSteer steer(plan, next, done);
    options.steer = [&steer](int64_t frame, const GameSession& s, int& pad) {
        return steer.Step(frame, s, pad);
    };
    const ReplayResult result = RunReplay(options);
    fs::remove_all(dir);
    return result.ok && steer.Finished();
}

// The queue of units: a pipe filled before the workers start, each read taking one unit whole.
int FillQueue(const std::vector<OddsUnit>& units) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    for (const OddsUnit& u : units) {
        const int32_t index[2] = {u.floor, u.seed};
        if (write(fds[1], index, sizeof index) != sizeof index) return -1;
    }
    close(fds[1]);
    return fds[0];
}

struct FloorTally {
    int units = 0, unhurt = 0, trips = 0, tether = 0, walks = 0;
    int64_t walkFrames = 0;
    FightTally fights;
    double levels[kCompanySize] = {};
    std::map<int, FightTally> guardians;
};

double Share(int part, int whole) {
    return whole > 0 ? 100.0 * part / whole : 0.0;
}

double Mean(int64_t sum, int count) {
    return count > 0 ? static_cast<double>(sum) / count : 0.0;
}

constexpr double kFramesPerSecond = 60.0;

void Add(FightTally& sum, const FightTally& t) {
    sum.fights += t.fights;
    sum.won += t.won;
    sum.fell += t.fell;
    sum.capped += t.capped;
    sum.wonFrames += t.wonFrames;
    sum.longestWon = std::max(sum.longestWon, t.longestWon);
    sum.wonPlayFrames += t.wonPlayFrames;
}

void Add(FloorTally& t, const UnitResult& r) {
    ++t.units;
    Add(t.fights, r.fights);
    t.unhurt += r.unhurt;
    t.trips += r.trips;
    t.tether += r.tetherReturns;
    t.walks += r.walks;
    t.walkFrames += r.walkFrames;
    for (int k = 0; k < kCompanySize; ++k) t.levels[k] += r.levels[k];
    for (const GuardianTally& g : r.guardians) Add(t.guardians[g.battleId], g.tally);
}

// Per floor: how its fights ended, the seconds of play of a won fight and of the walk from one won
// fight to the next, and the hours of play its fights a floor take at those means.
void PrintFloors(const std::map<int, FloorTally>& floors, int fightsPerFloor) {
    std::printf(
        "floor  fights   won  fell   cap  won, nobody fallen  trips  fight s  walk s  hours  "
        "levels leaving\n");
    for (const auto& [floor, t] : floors) {
        const FightTally& f = t.fights;
        std::printf("%5d  %6d  %3.0f%%  %3.0f%%  %3.0f%%  %17.0f%%  %5.1f", floor, f.fights,
                    Share(f.won, f.fights), Share(f.fell, f.fights), Share(f.capped, f.fights),
                    Share(t.unhurt, f.fights), static_cast<double>(t.trips) / t.units);
        if (f.won > 0 && t.walks > 0) {
            const double fight = Mean(f.wonPlayFrames, f.won) / kFramesPerSecond;
            const double walk = Mean(t.walkFrames, t.walks) / kFramesPerSecond;
            std::printf("  %7.1f  %6.1f  %5.1f ", fight, walk, fightsPerFloor * (fight + walk) / 3600.0);
        } else {
            std::printf("  %7s  %6s  %5s ", "-", "-", "-");  // no won fight, or none followed by another
        }
        for (double level : t.levels) std::printf(" %3.0f", level / t.units);
        std::printf("\n");
    }
}

// Per guardian: how its fights ended and the frames of the won ones as played (the animations cut
// short: the frame cap counts these), and the minutes of play of a won one with the animations whole.
void PrintGuardians(const std::map<int, FloorTally>& floors) {
    bool any = false;
    for (const auto& [floor, t] : floors) {
        for (const auto& [id, g] : t.guardians) {
            if (!any)
                std::printf(
                    "guardian  floor  fights   won  fell   cap  won in frames (mean, longest)  "
                    "minutes of play\n");
            any = true;
            std::printf("%8d  %5d  %6d  %3.0f%%  %3.0f%%  %3.0f%%  %13.0f  %14lld  %15.1f\n", id, floor,
                        g.fights, Share(g.won, g.fights), Share(g.fell, g.fights), Share(g.capped, g.fights),
                        Mean(g.wonFrames, g.won), static_cast<long long>(g.longestWon),
                        Mean(g.wonPlayFrames, g.won) / kFramesPerSecond / 60.0);
        }
    }
}

void PrintTable(const std::vector<UnitResult>& results, int fightsPerFloor, bool rolls) {
    std::map<int, FloorTally> floors;
    std::map<std::pair<std::string, int>, SetTally> sets;
    for (const UnitResult& r : results) {
        Add(floors[r.unit.floor], r);
        for (const auto& [key, t] : r.sets) {
            SetTally& sum = sets[key];
            sum.fights += t.fights;
            sum.won += t.won;
            sum.unhurt += t.unhurt;
        }
    }
    PrintFloors(floors, fightsPerFloor);
    PrintGuardians(floors);
    if (!rolls) return;
    for (const auto& [key, t] : sets)
        std::printf("set %-8s roll %2d  %5d  %3.0f%%  %3.0f%%\n", key.first.c_str(), key.second, t.fights,
                    Share(t.won, t.fights), Share(t.unhurt, t.fights));
}

// Every worker's tallies; false when one is missing.
bool ReadResults(const std::string& base, int jobs, std::size_t units, std::vector<UnitResult>& results) {
    for (int w = 0; w < jobs; ++w) {
        const fs::path file = base + "_" + std::to_string(w) + ".txt";
        if (std::FILE* in = std::fopen(file.c_str(), "rb")) {
            char line[65536];
            while (std::fgets(line, sizeof line, in) != nullptr) {
                UnitResult r;
                if (ReadResult(line, r)) results.push_back(r);
            }
            std::fclose(in);
        }
        fs::remove(file);
    }
    return results.size() == units;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: %s [--fights N] [--seeds N] [--floors A-B] [--jobs N] [--steer best|plain] "
                     "[--rolls]\n",
                     argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::vector<OddsUnit> units = PlanUnits(o);
    const int queue = FillQueue(units);
    if (queue < 0) return 1;
    const std::string base =
        (fs::temp_directory_path() / ("tf_encounter_odds_" + std::to_string(getpid()))).string();
    const OddsPlan plan{
        .fightsPerFloor = o.fights, .guardianTries = 10, .tell = o.rolls, .steering = o.steering};
    std::vector<pid_t> workers;
    for (int w = 0; w < o.jobs; ++w) {
        std::fflush(stdout);
        const pid_t pid = fork();
        if (pid < 0) return 1;
        if (pid > 0) {
            workers.push_back(pid);
            continue;
        }
        const std::string name = base + "_" + std::to_string(w);
        std::FILE* out = std::fopen((name + ".txt").c_str(), "wb");
        const bool ok = out != nullptr && Work(plan, queue, out, name);
        if (out != nullptr) std::fclose(out);
        _exit(ok ? 0 : 1);
    }
    close(queue);
    bool ok = true;
    for (pid_t pid : workers) {
        int status = 0;
        ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
    }
    std::vector<UnitResult> results;
    ok = ReadResults(base, o.jobs, units.size(), results) && ok;
    if (!ok) {
        std::fprintf(stderr, "a worker did not finish its floors\n");
        return 1;
    }
    PrintTable(results, o.fights, o.rolls);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu floors played in %.0f s (%s steering; a fight still going at %lld frames is lost)\n",
                units.size(), seconds, o.steering == Steering::plain ? "plain" : "best-blow",
                static_cast<long long>(kOddsFrameCap));
    return 0;
}
