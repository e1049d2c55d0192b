// The heaviest frames of the skills of members 0 to 2, drawn by our renderer with their own
// pictures: the frame is replayed from the same work area on every iteration, so each iteration
// draws exactly that frame. The budget is 4 ms a frame on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/system.h"
#include "battle/battle.h"
#include "battle/factories.h"
#include "battle/spell.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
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
                                 {192, 46}};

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

// The fastest of `takes` draws of the spell's next frame, in ms, each from the same work area; the
// frame's return value goes to `done`.
double TimeFrame(CSpell& spell, int frame, int takes, int& done) {
    using Clock = std::chrono::steady_clock;
    std::vector<int32_t> work(spell.work, spell.work + CSpell::kWorkSize);
    double best = 1e9;
    for (int take = 0; take < takes; ++take) {
        ClearDrawTarget();
        std::memcpy(spell.work, work.data(), work.size() * sizeof(int32_t));
        const Clock::time_point start = Clock::now();
        done = spell.Update(frame);
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

struct FrameTime {
    int skill, frame;
    double ms;
};

// Every frame of every built skill, each frame drawn three times from the same work area and the
// fastest kept; the slowest frames found are then drawn again, fifteen times each, on a second pass
// (a shared machine's pauses can outlast three draws). The label names the slowest frame, the counter
// gives its time. This is the check behind the heavy list above, which a new skill may outgrow.
void BM_EverySkillFrame(benchmark::State& state) {
    constexpr int kRetimed = 8;
    for (auto _ : state) {
        std::vector<FrameTime> times;
        WithBattle([&](CBattle& battle) {
            // Each skill starts from its own seed, so that the second pass draws the same frames.
            auto make = [&](int id) {
                SetRandomSeed(static_cast<uint32_t>(id));
                return std::unique_ptr<CSpell>(MakeSpell(id, &battle));
            };
            for (int id = 1; id < 200; ++id) {
                std::unique_ptr<CSpell> spell = make(id);
                if (spell == nullptr || IsStandInSpell(spell.get()))
                    continue;  // no class, or not written yet
                int done = 0;
                for (int f = 0; f < 1000 && done == 0; ++f)
                    times.push_back({id, f, TimeFrame(*spell, f, 3, done)});
            }
            std::sort(times.begin(), times.end(),
                      [](const FrameTime& a, const FrameTime& b) { return a.ms > b.ms; });
            for (int k = 0; k < kRetimed && k < static_cast<int>(times.size()); ++k) {
                std::unique_ptr<CSpell> spell = make(times[k].skill);
                for (int f = 0; f < times[k].frame; ++f) spell->Update(f);
                int done = 0;
                times[k].ms = std::min(times[k].ms, TimeFrame(*spell, times[k].frame, 15, done));
            }
        });
        const auto worst = std::max_element(
            times.begin(), times.end(), [](const FrameTime& a, const FrameTime& b) { return a.ms < b.ms; });
        state.counters["worst_ms"] = worst == times.end() ? 0.0 : worst->ms;
        if (worst != times.end())
            state.SetLabel("slowest: skill " + std::to_string(worst->skill) + " frame " +
                           std::to_string(worst->frame));
    }
}

BENCHMARK(BM_SkillFrame)
    ->DenseRange(0, static_cast<int>(std::size(kHeavy)) - 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EverySkillFrame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
