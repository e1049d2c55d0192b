// Loading music: every Ogg track is decoded whole at load (kept, or checked and dropped when it
// streams), and a looping stream reopens its decoder at each restart. Both run while a screen loads,
// so they are measured against the track's length.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound_codec.h"

namespace {

// The town's hub track, the one loaded most often.
const std::string kTrack = std::string(GAME_TEMPLATE_DIR) + "/bgm3/町00.OGG";

std::vector<unsigned char> ReadTrack() {
    std::ifstream in(kTrack, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void BM_LoadTrack(benchmark::State& state) {
    const bool stream = state.range(0) != 0;
    const std::vector<unsigned char> bytes = ReadTrack();
    platform::SoundData probe;
    if (!platform::DecodeSound(bytes, stream, probe)) {
        state.SkipWithError(("cannot load " + kTrack).c_str());
        return;
    }
    for (auto _ : state) {
        platform::SoundData d;
        benchmark::DoNotOptimize(platform::DecodeSound(bytes, stream, d));
    }
    // Seconds of music loaded per second of work: how many times faster than it plays.
    state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(probe.frames) / probe.rate,
                                                      benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel(stream ? "load mode 3 (stream)" : "load mode 0 (decoded)");
}

void BM_RewindStream(benchmark::State& state) {
    platform::SoundData d;
    if (!platform::DecodeSound(ReadTrack(), true, d)) {
        state.SkipWithError(("cannot load " + kTrack).c_str());
        return;
    }
    platform::OggStream stream(d.encoded);
    std::vector<int16_t> buf(4096 * 2);
    for (auto _ : state) {
        stream.Rewind();
        benchmark::DoNotOptimize(stream.Read(buf.data(), 64));
    }
}

BENCHMARK(BM_LoadTrack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RewindStream)->Unit(benchmark::kMicrosecond);

}  // namespace
