// The heaviest frames of the skills of members 0 to 2, drawn by our renderer with their own
// pictures: the frame is replayed from the same work area on every iteration, so each iteration
// draws exactly that frame. The budget is 4 ms a frame on one core.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/system.h"
#include "battle/battle.h"
#include "battle/factories.h"
#include "battle/spell.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

struct HeavyFrame {
    int skill;
    int frame;
};
// Chosen by counting draws per frame: orbs bursting into particles, the full star field, the blast
// over eighty shards, the swirls and bursts of the spirit blade, the rising floor circles.
constexpr HeavyFrame kHeavy[] = {{3, 150},
                                 {8, 180},
                                 {9, 150},
                                 {1, 170},
                                 {5, 110},
                                 {4, 150},
                                 // Members 10 to 19: a thousand leaves and streaks, some 1700 wisps of fog,
                                 // a thousand blades and motes, five hundred rising embers over two
                                 // flat squares, a thousand spiral sparks, the blow's impact.
                                 {68, 119},
                                 {82, 119},
                                 {63, 138},
                                 {83, 120},
                                 {88, 100},
                                 {99, 100},
                                 // Members 6 to 9: the crystal field shattering into some 500 shards, the
                                 // wind's streaks, lines and bursts under the blades, the petal storm
                                 // over three blossoms, the leaf whirl.
                                 {38, 130},
                                 {48, 150},
                                 {49, 150},
                                 {42, 100},
                                 // Enemy skills: 420 motes bursting over the gathered light, 400 splinters
                                 // round a card with the ember spray, the blizzard's curtain, snow and
                                 // pieces.
                                 {173, 100},
                                 {176, 130},
                                 {177, 60},
                                 // The slowest frames the sweep below found beyond those: the cyclone's
                                 // forty-five swirls grown past the screen, and the fill-bound peaks of
                                 // other skills.
                                 {72, 111},
                                 {9, 132},
                                 {88, 110},
                                 {38, 143},
                                 {42, 107},
                                 {118, 143},
                                 {129, 85},
                                 {152, 89},
                                 {154, 76},
                                 {155, 86},
                                 {192, 46},
                                 // Members 25 to 27: the gathering and scattering sparks under two fans,
                                 // the ring of pyre ghosts flying out.
                                 {238, 129},
                                 {234, 121},
                                 // Pictures grown far past the screen and added over it: the slowest
                                 // frames of skills 359, 310 and 234.
                                 {359, 69},
                                 {310, 130},
                                 {234, 125}};

// A battle on the library with the first four members in front, aimed at enemy slot 1; `run` gets
// the battle to make skills in.
template <class Run>
void WithBattle(Run run) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(GAME_DATA_DIR);
    SetHeadless(true);
    SetRandomSeed(1);
    StartLibrary();
    {
        auto system = std::make_unique<CSystem>();
        auto party = std::make_unique<CParty>();
        CDungeon dungeon;
        auto battle = std::make_unique<CBattle>();
        battle->SetSystem(system.get());
        battle->SetParty(party.get());
        for (int i = 0; i < 12; ++i) party->formation[i] = i < 4 ? i : 255;
        battle->actorSide = 0;
        battle->actorSlot = 0;
        battle->targetSlot = 1;
        battle->enemyPos[1] = {320, 170};
        run(*battle);
    }
    EndLibrary();
    std::filesystem::current_path(previous);
}

void BM_SkillFrame(benchmark::State& state) {
    const HeavyFrame heavy = kHeavy[state.range(0)];
    WithBattle([&](CBattle& battle) {
        std::unique_ptr<CSpell> spell(MakeSpell(heavy.skill, &battle));
        for (int f = 0; f < heavy.frame; ++f) spell->Update(f);
        std::vector<int32_t> work(spell->work, spell->work + CSpell::kWorkSize);
        for (auto _ : state) {
            ClearDrawTarget();
            std::memcpy(spell->work, work.data(), work.size() * sizeof(int32_t));
            spell->Update(heavy.frame);
            benchmark::DoNotOptimize(GetScreenPixels());
        }
        state.SetLabel("skill " + std::to_string(heavy.skill) + " frame " + std::to_string(heavy.frame));
    });
}

// This thread's processor time in ms: what the machine's other work takes does not count.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Each frame of the sweep draws from a seed of its own, so that every take of it, in either pass,
// draws the same picture.
uint32_t FrameSeed(int skill, int frame) {
    return static_cast<uint32_t>(skill) * 1000u + static_cast<uint32_t>(frame) + 1u;
}

// The fastest of `takes` draws of the spell's next frame, in ms of thread time (the drawing held
// back included), each from the same work area and seed; the frame's return value goes to `done`.
double TimeFrame(CSpell& spell, int skill, int frame, int takes, int& done) {
    std::vector<int32_t> work(spell.work, spell.work + CSpell::kWorkSize);
    double best = 1e9;
    for (int take = 0; take < takes; ++take) {
        ClearDrawTarget();
        std::memcpy(spell.work, work.data(), work.size() * sizeof(int32_t));
        SetRandomSeed(FrameSeed(skill, frame));
        const double start = ThreadMs();
        done = spell.Update(frame);
        benchmark::DoNotOptimize(GetScreenPixels());
        best = std::min(best, ThreadMs() - start);
    }
    return best;
}

struct FrameTime {
    int skill, frame;
    double ms;
    bool retimed;
};

constexpr double kFrameGoalMs = 4.0;

// The ids the sweep draws: all, or the range SKILL_SWEEP names ("301-347").
std::pair<int, int> SweptIds() {
    int first = 1;
    int last = kSkillIdCount - 1;
    if (const char* range = std::getenv("SKILL_SWEEP")) std::sscanf(range, "%d-%d", &first, &last);
    return {std::max(first, 1), std::min(last, kSkillIdCount - 1)};
}

// Every frame of every written skill (or of those SKILL_SWEEP names), each drawn three times from the same
// work area and seed and the fastest kept; then every frame within half of the slowest is drawn again,
// fifteen times, on a second pass, until no frame left untimed is near the slowest (a first time that a pause
// of the machine made look slow, or fast, is not taken as it is). The label names the slowest frame, the
// counters give its time and how many frames were drawn again. This is the check behind the heavy
// list above, which a new skill may outgrow.
void BM_EverySkillFrame(benchmark::State& state) {
    constexpr double kNear = 0.5;
    constexpr int kTakes = 3;
    constexpr int kRetakes = 15;
    for (auto _ : state) {
        std::vector<FrameTime> times;
        int retimed = 0;
        WithBattle([&](CBattle& battle) {
            // Each skill is made from its own seed too, so that the second pass makes the same.
            auto make = [&](int id) {
                SetRandomSeed(FrameSeed(id, -1));
                return MakeSpell(id, &battle);
            };
            const auto [first, last] = SweptIds();
            for (int id = first; id <= last; ++id) {
                std::unique_ptr<CSpell> spell = make(id);
                if (spell == nullptr || IsStandInSpell(spell.get()))
                    continue;  // no class, or not written yet
                int done = 0;
                for (int f = 0; f < 1000 && done == 0; ++f)
                    times.push_back({id, f, TimeFrame(*spell, id, f, kTakes, done), false});
            }
            for (;;) {
                double worst = 0;
                for (const FrameTime& t : times) worst = std::max(worst, t.ms);
                // The frames near the slowest not drawn again yet, by skill, in frame order.
                std::map<int, std::vector<FrameTime*>> near;
                for (FrameTime& t : times)
                    if (!t.retimed && t.ms >= kNear * worst) near[t.skill].push_back(&t);
                if (near.empty()) break;
                for (auto& [id, frames] : near) {
                    std::unique_ptr<CSpell> spell = make(id);
                    size_t next = 0;
                    int done = 0;
                    for (int f = 0; next < frames.size() && done == 0; ++f) {
                        if (frames[next]->frame == f) {
                            FrameTime& t = *frames[next++];
                            t.ms = std::min(t.ms, TimeFrame(*spell, id, f, kRetakes, done));
                            t.retimed = true;
                            ++retimed;
                        } else {
                            SetRandomSeed(FrameSeed(id, f));
                            done = spell->Update(f);
                        }
                    }
                }
            }
        });
        std::sort(times.begin(), times.end(),
                  [](const FrameTime& a, const FrameTime& b) { return a.ms > b.ms; });
        state.counters["worst_ms"] = times.empty() ? 0.0 : times.front().ms;
        state.counters["frames_drawn_again"] = retimed;
        if (!times.empty())
            state.SetLabel("slowest: skill " + std::to_string(times.front().skill) + " frame " +
                           std::to_string(times.front().frame));
        std::printf("slowest frames:\n");
        for (size_t k = 0; k < times.size() && k < 10; ++k)
            std::printf("  skill %3d frame %3d  %.3f ms\n", times[k].skill, times[k].frame, times[k].ms);
        // Every skill with a frame over the goal, at its slowest frame.
        std::set<int> listed;
        std::printf("skills over %.1f ms:\n", kFrameGoalMs);
        for (const FrameTime& t : times) {
            if (t.ms <= kFrameGoalMs) break;
            if (listed.insert(t.skill).second)
                std::printf("  skill %3d frame %3d  %.3f ms\n", t.skill, t.frame, t.ms);
        }
    }
}

BENCHMARK(BM_SkillFrame)
    ->DenseRange(0, static_cast<int>(std::size(kHeavy)) - 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EverySkillFrame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
