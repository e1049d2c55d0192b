// The headless replay tool's engine.
#include "app/shell/replay.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/shell/game.h"
#include "app/shell/product.h"
#include "battle/enemy.h"
#include "platform/file_stream.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// Turns one button word of the script into state on the step. A match adds to what the step
// already holds, so "up decide" ends with both pad bits set. An unknown name returns false and
// leaves the step as it was.
bool ButtonFromName(const std::string& name, ReplayStep& step) {
    struct Named {
        const char* name;
        int padBit;
        int key;
    };
    // Each row fills one of the two number columns: a pad bit for the pad buttons, a key code for
    // the keys read directly. Zero means the column is unused, so a row with a key must have a
    // nonzero code or it would match and press nothing.
    static constexpr Named kNames[] = {
        {"up", kPadUp, 0},         {"down", kPadDown, 0},     {"left", kPadLeft, 0}, {"right", kPadRight, 0},
        {"decide", kPadDecide, 0}, {"cancel", kPadCancel, 0}, {"map", kPadMap, 0},   {"extra", kPadExtra, 0},
        {"esc", 0, kKeyEscape},    {"keyA", 0, kKeyA},        {"keyS", 0, kKeyS},    {"keyM", 0, kKeyM},
    };
    for (const Named& n : kNames) {
        if (name != n.name) continue;
        step.padBits |= n.padBit;
        if (n.key != 0) step.heldKeys.push_back(n.key);
        return true;
    }
    return false;
}

// Feeds scripted or steered input to the loop and gathers the results that RunReplay reads once
// the loop has ended. It keeps references to the options and the session, so both must outlive it.
class ReplayHost : public FrameHost {
  public:
    // Settles the last frame. An explicit count wins, even if it cuts the script short or runs
    // past it; otherwise the script's step lengths are summed, so steps of 10 and 5 frames give
    // 15.
    ReplayHost(const ReplayOptions& o, const GameSession& session) : options_(o), session_(session) {
        if (options_.frames >= 0) {
            limit_ = options_.frames;
        } else if (options_.input.empty()) {
            limit_ = 600;
        } else {
            limit_ = 0;
            for (const ReplayStep& s : options_.input) limit_ += s.frames;
        }
    }

    // Closes the previous frame's times first, then picks this frame's input: the script while
    // steps remain, then the steering function if there is one, then nothing held.
    void BeforeInput(int64_t frame) override {
        if (timed_) {
            frameStart_ = ThreadCpuMs();
            wallStart_ = WallMs();
            // What the loop did after the last frame was drawn (pictures and sounds decoded in its
            // spare time, the present) belongs to that frame.
            if (!frameCpuMs.empty()) frameCpuMs.back() += frameStart_ - drawnAt_;
            if (!frameWallMs.empty()) frameWallMs.back() += wallStart_ - wallDrawnAt_;
        }
        // A loop rather than a single test, so that steps of zero frames are passed over. With
        // lengths 2, 0 and 3, frames 1 and 2 use the first step, frame 3 skips to the third, and
        // frame 6 finds the script used up.
        while (step_ < options_.input.size() && usedInStep_ >= options_.input[step_].frames) {
            ++step_;
            usedInStep_ = 0;
        }
        if (step_ < options_.input.size()) {
            const ReplayStep& s = options_.input[step_];
            SetScriptedInput(s.padBits, s.heldKeys);
            ++usedInStep_;
        } else if (options_.steer) {
            int pad = 0;
            // A false answer does not stop the frame at once: its pad bits are still applied and
            // the frame is drawn, and KeepRunning then ends the loop.
            if (!options_.steer(frame, session_, pad)) steerDone_ = true;
            SetScriptedInput(pad, {});
            // The steering is the caller's work (a test planning its route), not the game's.
            if (timed_) {
                // The clocks read at the top have already closed the previous frame, so restarting
                // them here leaves the steering time out of both frames.
                frameStart_ = ThreadCpuMs();
                wallStart_ = WallMs();
            }
        } else {
            SetScriptedInput(0, {});
        }
    }

    void FrameDrawn(int64_t frame) override {
        if (timed_) {
            GetScreenPixels();  // finishes any drawing the library still holds back
            // Read after the pixels are fetched, so the cost of the held-back drawing counts for
            // this frame. The value is provisional: the next BeforeInput adds the time spent since
            // drawnAt_. A frame at 4 ms here with 2 ms of later work ends as 6 ms.
            frameCpuMs.push_back(ThreadCpuMs() - frameStart_);
            frameWallMs.push_back(WallMs() - wallStart_);
            screens.push_back(ActiveScreenName(session_));
        }
        framesRun = frame;
        // Several shots may name the same frame. A failed save does not stop the run; the path is
        // kept for RunReplay to report, a later failure replacing an earlier one.
        for (const auto& shot : options_.shots)
            if (shot.first == frame && !SaveScreenPng(shot.second.c_str())) failedShot = shot.second;
        // The clocks are read again after the shots, so the time spent writing PNG files is
        // charged to no frame.
        if (timed_) {
            drawnAt_ = ThreadCpuMs();
            wallDrawnAt_ = WallMs();
        }
    }

    // Asked after the frame has run, so limit_ is the number of the last frame: with 600, frame
    // 599 continues and frame 600 ends the loop.
    bool KeepRunning(int64_t frame) override { return !steerDone_ && frame < limit_; }

    int64_t framesRun = 0;
    std::string failedShot;
    std::vector<double> frameCpuMs;
    std::vector<double> frameWallMs;
    std::vector<std::string> screens;

  private:
    // Milliseconds from the clock's own starting point, with the fraction kept. A single reading
    // means nothing by itself; the callers use differences between two readings of the same clock.
    static double ClockMs(clockid_t clock) {
        timespec t{};
        clock_gettime(clock, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
    static double ThreadCpuMs() { return ClockMs(CLOCK_THREAD_CPUTIME_ID); }
    static double WallMs() { return ClockMs(CLOCK_MONOTONIC); }

    const ReplayOptions& options_;
    const GameSession& session_;
    bool steerDone_ = false;
    int64_t limit_ = 0;
    size_t step_ = 0;
    int64_t usedInStep_ = 0;
    // Initialised from options_, so it must stay declared after that reference: members are
    // initialised in declaration order.
    bool timed_ = !options_.frameTimesPath.empty();
    double frameStart_ = 0;
    double drawnAt_ = 0;
    double wallStart_ = 0;
    double wallDrawnAt_ = 0;
};

// The battle under way: its phase, each enemy slot's id and HP (null when empty), and the front row's
// modifiers and ailments, so a replay can check what its actions did.
void BattleJson(std::ostringstream& j, const CBattle& b) {
    j << ",\"battle\":{\"phase\":" << b.phase << ",\"enemies\":[";
    for (int i = 0; i < 4; ++i) {
        j << (i ? "," : "");
        if (b.enemy[i] == nullptr) {
            j << "null";
        } else {
            j << "{\"id\":" << b.enemy[i]->id << ",\"hp\":" << b.enemy[i]->hp << "}";
        }
    }
    j << "]";
    // Writes a table as an array of four arrays. The inner length comes from the row itself, so
    // the two tables need not have equally long rows.
    auto rows = [&j](const char* name, const auto& table) {
        j << ",\"" << name << "\":[";
        for (int i = 0; i < 4; ++i) {
            j << (i ? ",[" : "[");
            for (size_t k = 0; k < std::size(table[i]); ++k) j << (k ? "," : "") << table[i][k];
            j << "]";
        }
        j << "]";
    };
    rows("partyBuff", b.partyBuff);
    rows("partyAilment", b.partyAilment);
    j << "}";
}

// Builds the final state as one JSON object. The session must still hold its objects, since they
// are read without null checks. The battle block is added only while a battle is active, so a
// reader must expect the key to be absent.
std::string StateJson(const GameSession& s) {
    std::ostringstream j;
    j << "{\"gameMode\":" << s.system->gameMode;
    j << ",\"screen\":\"" << ActiveScreenName(s) << "\"";
    j << ",\"floor\":" << s.dungeon->floor << ",\"x\":" << s.dungeon->x << ",\"y\":" << s.dungeon->y
      << ",\"facing\":" << s.dungeon->facing;
    j << ",\"formation\":[";
    for (int i = 0; i < kFormationSize; ++i) j << (i ? "," : "") << s.party->formation[i];
    j << "],\"members\":[";
    // Roster places that have not joined are skipped, so the index cannot decide where a comma
    // goes. If places 0 and 2 have joined, the flag puts one comma between them, and "index" still
    // tells which places they are.
    bool first = true;
    for (int k = 0; k < kRosterSize; ++k) {
        if (s.party->joined[k] == 0) continue;
        const CChara& c = *s.party->chara[k];
        j << (first ? "" : ",") << "{\"index\":" << k << ",\"level\":" << c.level << ",\"hp\":" << c.hp
          << ",\"sp\":" << c.sp << ",\"tp\":" << c.tp << "}";
        first = false;
    }
    j << "],\"playSeconds\":" << s.party->playSeconds << ",\"skillPoints\":" << s.party->skillPoints
      << ",\"battles\":" << s.party->battleCount << ",\"eventStates\":{";
    // Events whose state is zero are left out: a missing id means 0, and with no state set the
    // object is empty.
    first = true;
    for (int id = 0; id < kEventCount; ++id) {
        if (s.eventList->eventState[id] == 0) continue;
        j << (first ? "" : ",") << "\"" << id << "\":" << s.eventList->eventState[id];
        first = false;
    }
    j << "}";
    if (s.battle->IsActive() != 0) BattleJson(j, *s.battle);
    j << "}";
    return j.str();
}

constexpr double kFrameBudgetMs = 16.7;  // a frame of a 60 Hz display, rounded as reported

// Resolves a path against the current directory, so RunReplay must call it before changing
// directory. Empty stays empty because that means no file is wanted; if the path cannot be
// resolved it is returned as given.
std::string Absolute(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    return ec ? path : p.string();
}

}  // namespace

std::string FrameTimeReport(const std::vector<double>& frameCpuMs, const std::vector<double>& frameWallMs,
                            const std::vector<std::string>& screens) {
    std::ostringstream out;
    out << "# frame cpu_ms wall_ms screen\n";
    // Uses the frames that both lists cover. Returning early for none matters below, where the
    // slowest entry is dereferenced and would not exist in an empty range.
    const size_t n = std::min(frameCpuMs.size(), frameWallMs.size());
    if (n == 0) return out.str() + "# no frames\n";
    auto screen = [&screens](size_t i) { return i < screens.size() ? screens[i].c_str() : ""; };
    char line[200];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(line, sizeof(line), "%zu %.3f %.3f %s\n", i + 1, frameCpuMs[i], frameWallMs[i],
                      screen(i));
        out << line;
    }
    // Summarises CPU and wall time separately. For CPU times 5 and 20 with wall times 18 and 20.5,
    // the CPU line counts one frame over and the wall line two. On a tie the earliest frame is
    // named as slowest.
    for (const auto* times : {&frameCpuMs, &frameWallMs}) {
        const auto slowest =
            static_cast<size_t>(std::max_element(times->begin(), times->begin() + n) - times->begin());
        const auto over =
            std::count_if(times->begin(), times->begin() + n, [](double ms) { return ms > kFrameBudgetMs; });
        std::snprintf(
            line, sizeof(line), "# %s: frames %zu, slowest %.3f ms (frame %zu, %s), over 16.7 ms: %td\n",
            times == &frameCpuMs ? "cpu" : "wall", n, (*times)[slowest], slowest + 1, screen(slowest), over);
        out << line;
    }
    // Lists a frame when either time is over the budget, so in that example both frames appear. A
    // time of exactly 16.7 is not over.
    for (size_t i = 0; i < n; ++i) {
        if (frameCpuMs[i] <= kFrameBudgetMs && frameWallMs[i] <= kFrameBudgetMs) continue;
        std::snprintf(line, sizeof(line), "# over: frame %zu cpu %.3f ms wall %.3f ms %s\n", i + 1,
                      frameCpuMs[i], frameWallMs[i], screen(i));
        out << line;
    }
    return out.str();
}

// Replaces whatever steps held before. On a bad line it stops there, leaving the steps parsed so
// far in the list, so callers should use the list only after true.
bool ParseReplayScript(const std::string& text, std::vector<ReplayStep>& steps, std::string& error) {
    steps.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so messages give the line's position
        // in the file.
        ++number;
        for (char& ch : line)
            if (ch == ',') ch = ' ';
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        ReplayStep step;
        char* end = nullptr;
        long long frames = std::strtoll(first.c_str(), &end, 10);
        // The whole word must be a number: "3x" stops before its end and "up" has no digits, so
        // both are refused. Zero is accepted and makes a step that the replay passes over.
        if (end == first.c_str() || *end != '\0' || frames < 0) {
            error = "line " + std::to_string(number) + ": bad frame count '" + first + "'";
            return false;
        }
        step.frames = frames;
        std::string name;
        // Tells a line with a lone "-", which holds nothing on purpose, from a line with just a
        // count, which is an error.
        bool any = false;
        while (words >> name) {
            any = true;
            if (name == "-") continue;
            if (!ButtonFromName(name, step)) {
                error = "line " + std::to_string(number) + ": unknown button '" + name + "'";
                return false;
            }
        }
        if (!any) {
            error = "line " + std::to_string(number) + ": no buttons (use - for none)";
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

bool LoadReplayScript(const std::string& path, std::vector<ReplayStep>& steps, std::string& error) {
    std::ifstream f(path);
    if (!f) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << f.rdbuf();
    return ParseReplayScript(text.str(), steps, error);
}

bool ParseReplayArguments(int argc, char** argv, ReplayOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Every option takes a value, so this test comes before the name is looked at, and the
        // increment below steps over the value.
        if (i + 1 >= argc) {
            error = "missing value after " + arg;
            return false;
        }
        std::string value = argv[++i];
        if (arg == "--seed") {
            o.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        } else if (arg == "--dir") {
            o.dir = value;
        } else if (arg == "--input") {
            if (!LoadReplayScript(value, o.input, error)) return false;
        } else if (arg == "--frames") {
            o.frames = std::strtoll(value.c_str(), nullptr, 10);
        } else if (arg == "--shot") {
            // Splits at the first "=", so the path itself may contain more of them. Repeated
            // --shot options add up, while a repeated --input replaces the earlier script.
            size_t eq = value.find('=');
            if (eq == std::string::npos) {
                error = "--shot wants FRAME=PATH.png";
                return false;
            }
            o.shots.emplace_back(std::strtoll(value.substr(0, eq).c_str(), nullptr, 10),
                                 value.substr(eq + 1));
        } else if (arg == "--state") {
            o.statePath = value;
        } else if (arg == "--frame-times") {
            o.frameTimesPath = value;
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    if (o.dir.empty()) {
        error = "--dir is required";
        return false;
    }
    return true;
}

// Follows the game's own start-up sequence, with windowed mode fixed in place of the chooser.
// Failures are collected in result.error, and ok is set at the end from whether it is empty.
ReplayResult RunReplay(const ReplayOptions& given) {
    ReplayResult result;
    ReplayOptions options = given;
    // Must come before the directory change below; otherwise relative output paths would land
    // inside the game directory.
    options.dir = Absolute(options.dir);
    options.statePath = Absolute(options.statePath);
    options.frameTimesPath = Absolute(options.frameTimesPath);
    for (auto& shot : options.shots) shot.second = Absolute(shot.second);

    std::error_code ec;
    // A directory that exists is used as it stands, so its present contents are part of what the
    // replay starts from.
    if (!fs::exists(options.dir, ec) && !PrepareGameDirectory(options.dir)) {
        result.error = "cannot prepare " + options.dir;
        return result;
    }
    fs::path previous = fs::current_path(ec);
    if (chdir(options.dir.c_str()) != 0) {
        result.error = "cannot enter " + options.dir;
        return result;
    }

    SetHeadless(true);
    SetRandomSeed(options.seed);
    SetWindowCaption(kProductTitle);
    ChangeWindowMode(1);
    SetLogFileOutput(0);
    if (StartLibrary() == -1) {
        result.error = "the game library did not start";
        if (chdir(previous.c_str()) != 0) result.error += " (and the directory was not restored)";
        return result;
    }
    ApplyLibrarySettings();
    // A relative name, found in the game directory because of the earlier chdir.
    int showAnimation = ReadSettingsFile("setting");
    {
        GameSession session;
        StartGame(session, showAnimation);
        ReplayHost host(options, session);
        RunFrameLoop(session, &host);
        result.framesRun = host.framesRun;
        result.frameCpuMs = host.frameCpuMs;
        result.frameWallMs = host.frameWallMs;
        if (!options.frameTimesPath.empty()) {
            std::ofstream out(options.frameTimesPath, std::ios::binary | std::ios::trunc);
            out << FrameTimeReport(host.frameCpuMs, host.frameWallMs, host.screens);
            if (!out) result.error = "cannot write " + options.frameTimesPath;
        }
        // Taken while the session's objects still exist; the reset below destroys them.
        result.stateJson = StateJson(session);
        if (!host.failedShot.empty()) result.error = "cannot write " + host.failedShot;
        // Frees the objects before EndLibrary runs. Assigning an empty session releases them in
        // declaration order, keyInput first, whereas leaving the scope would destroy the members
        // in reverse.
        session = GameSession();
    }
    EndLibrary();
    SetStreamFunctionTable(nullptr);
    // From here on an error is recorded only if none is set yet, so the earlier cause is the one
    // reported.
    if (chdir(previous.c_str()) != 0 && result.error.empty())
        result.error = "cannot return to " + previous.string();

    // Written even when an earlier step such as a screenshot failed, so the final state can still
    // be inspected.
    if (!options.statePath.empty()) {
        std::ofstream out(options.statePath, std::ios::binary | std::ios::trunc);
        out << result.stateJson << "\n";
        if (!out && result.error.empty()) result.error = "cannot write " + options.statePath;
    }
    result.ok = result.error.empty();
    return result;
}
