// Start-up to the first presented frame, and the CPU time of every frame on the road from the title
// through the town into the dungeon and its first battle, headless. Pin it to one core:
//
//   taskset -c 2 build/bench/benchmarks --benchmark_filter=Startup
//
// The game directory is made under TMPDIR (/tmp when unset); a slow file system there (each start
// rewrites and syncs the thirty working maps) shows in the wall time, not in the CPU time.
// Both report medians over their repetitions; the road also lists its slowest frames with the screen
// that ran them, so a frame over 16.7 ms names the hand-over that made it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/shell/product.h"
#include "app/shell/replay.h"
#include "platform/file_stream.h"
#include "platform/platform.h"
#include "support/floor_one_road.h"

namespace fs = std::filesystem;

namespace {

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double WallMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One prepared game directory for every run, with the opening scenes marked done so that a new game
// lands on the hub.
const std::string& GameDir() {
    static const std::string dir = [] {
        fs::path d = fs::temp_directory_path() / ("tf_startup_bench_" + std::to_string(getpid()));
        fs::remove_all(d);
        if (!PrepareGameDirectory(d.string()) || !MarkEventsDone(d.string(), {0, 6})) return std::string();
        return d.string();
    }();
    return dir;
}

struct Session {
    explicit Session(uint32_t seed, bool headless = true) {
        previous = fs::current_path();
        fs::current_path(GameDir());
        SetHeadless(headless);
        SetRandomSeed(seed);
        SetWindowCaption(kProductTitle);
        ChangeWindowMode(1);
        SetLogFileOutput(0);
        ok = StartLibrary() == 0;
        if (!ok) return;
        ApplyLibrarySettings();
        StartGame(game, ReadSettingsFile("setting"));
    }
    ~Session() {
        game = GameSession();
        EndLibrary();
        SetStreamFunctionTable(nullptr);
        fs::current_path(previous);
    }
    fs::path previous;
    bool ok = false;
    GameSession game;
};

class OneFrame : public FrameHost {
  public:
    bool KeepRunning(int64_t) override { return false; }
};

// Headless (state.range(0) 0), or in a 640 x 480 window on the display (1; run it under a desktop or
// xvfb-run): the window, its renderer, the audio device and the controllers are set up first.
void BM_StartupToFirstFrame(benchmark::State& state) {
    const bool windowed = state.range(0) != 0;
    if (GameDir().empty() || (windowed && std::getenv("DISPLAY") == nullptr)) {
        state.SkipWithError(windowed ? "no DISPLAY" : "no game directory");
        return;
    }
    std::vector<double> cpu, wall;
    for (auto _ : state) {
        double c0 = CpuMs(), w0 = WallMs();
        {
            Session s(1, !windowed);
            if (!s.ok) {
                state.SkipWithError("the game library did not start");
                break;
            }
            OneFrame host;
            RunFrameLoop(s.game, &host);
            cpu.push_back(CpuMs() - c0);
            wall.push_back(WallMs() - w0);
        }
        state.SetIterationTime(wall.back() / 1e3);
    }
    state.counters["cpu_ms_median"] = Median(cpu);
    state.counters["wall_ms_median"] = Median(wall);
    // The first start of the process is a player's: the libraries the display needs not loaded yet.
    if (!wall.empty()) state.counters["first_wall_ms"] = wall.front();
}

// Times each frame from one frame's input to the next: the clear, the frame itself and its present.
class RoadHost : public FrameHost {
  public:
    RoadHost(const std::vector<ReplayStep>& steps, const GameSession& game) : steps_(steps), game_(game) {
        for (const ReplayStep& s : steps_) limit_ += s.frames;
    }
    void BeforeInput(int64_t frame) override {
        double now = CpuMs();
        if (frame > 1) frames.push_back({frame - 1, now - last_, screen_, Loads(), LoadedPaths()});
        ClearRecordedCalls();
        last_ = now;
        screen_ = ActiveScreenName(game_);  // the screen this frame runs
        while (step_ < steps_.size() && used_ >= steps_[step_].frames) {
            ++step_;
            used_ = 0;
        }
        if (step_ < steps_.size()) {
            SetScriptedInput(steps_[step_].padBits, steps_[step_].heldKeys);
            ++used_;
        } else {
            SetScriptedInput(0, {});
        }
    }
    bool KeepRunning(int64_t frame) override { return frame < limit_; }

    struct Frame {
        int64_t number;
        double cpuMs;
        std::string screen;
        int loads;  // images and sounds loaded in the frame
        std::string paths;
    };
    std::vector<Frame> frames;

  private:
    static std::string LoadedPaths() {
        std::string paths;
        for (const RecordedCall& c : GetRecordedCalls())
            if (c.op.rfind("Load", 0) == 0) paths += " " + c.text;
        return paths;
    }
    static int Loads() {
        int n = 0;
        for (const RecordedCall& c : GetRecordedCalls())
            n += c.op == "LoadImageGraph" || c.op == "LoadImageGraphGrid" || c.op == "LoadSoundFile";
        return n;
    }
    const std::vector<ReplayStep>& steps_;
    const GameSession& game_;
    int64_t limit_ = 0;
    size_t step_ = 0;
    int64_t used_ = 0;
    double last_ = 0;
    std::string screen_;
};

void BM_StartupRoadFrames(benchmark::State& state) {
    std::vector<ReplayStep> steps;
    std::string error;
    // The walk to event 115 without its pages, the full map and a step into a random battle.
    if (GameDir().empty() || !ParseReplayScript(FloorOneRoad(0), steps, error)) {
        state.SkipWithError("no game directory or road");
        return;
    }
    std::vector<double> worst, over;
    std::vector<RoadHost::Frame> slowest, loading;
    for (auto _ : state) {
        fs::remove_all(fs::path(GameDir()) / "save/save1");
        Session s(1);
        RoadHost host(steps, s.game);
        StartRecording();
        RunFrameLoop(s.game, &host);
        StopRecording();
        ClearRecordedCalls();
        std::vector<RoadHost::Frame> f = host.frames;
        loading.clear();
        for (const auto& x : f)
            if (x.loads > 0 && x.number > 1) loading.push_back(x);
        std::sort(f.begin(), f.end(), [](const auto& a, const auto& b) { return a.cpuMs > b.cpuMs; });
        worst.push_back(f.empty() ? 0 : f.front().cpuMs);
        over.push_back(static_cast<double>(
            std::count_if(f.begin(), f.end(), [](const auto& x) { return x.cpuMs > 1000.0 / 60; })));
        f.resize(std::min<size_t>(f.size(), 12));
        slowest = f;
    }
    state.counters["worst_frame_ms_median"] = Median(worst);
    state.counters["frames_over_16.7ms_median"] = Median(over);
    std::printf("frames of the last run that loaded (the hand-overs):\n");
    for (const auto& f : loading)
        std::printf("  frame %5lld %8.2f ms  %-10s %3d loads:%s\n", static_cast<long long>(f.number), f.cpuMs,
                    f.screen.c_str(), f.loads, f.paths.c_str());
    std::printf("slowest frames of the last run:\n");
    for (const auto& f : slowest)
        std::printf("  frame %5lld %8.2f ms  %-10s %3d loads\n", static_cast<long long>(f.number), f.cpuMs,
                    f.screen.c_str(), f.loads);
}

BENCHMARK(BM_StartupToFirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupRoadFrames)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
