#pragma once
// WAV and Ogg Vorbis decoding into 16-bit interleaved samples; Ogg music may stay encoded and be
// decoded while it plays.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// The sample rates a sound may have. The mixer reads rate / 44100 source frames for every frame it
// puts out, so a rate from a damaged header (hundreds of millions) would have it decode a whole
// track many times over in each frame.
inline constexpr int kMinSoundRate = 1000;
inline constexpr int kMaxSoundRate = 384000;

inline bool IsPlayableRate(int64_t rate) {
    return rate >= kMinSoundRate && rate <= kMaxSoundRate;
}

struct SoundData {
    int rate = 0;
    int channels = 0;                                           // 1 or 2
    int64_t frames = 0;                                         // length in sample frames
    std::vector<int16_t> pcm;                                   // decoded samples, empty when streamed
    std::shared_ptr<const std::vector<unsigned char>> encoded;  // the Ogg file, when streamed
};

// False for anything that is not a whole, playable file: an Ogg file must decode from start to end
// without a fault. stream: keep an Ogg file encoded (it is still decoded once, and the samples dropped).
bool DecodeSound(std::vector<unsigned char> bytes, bool stream, SoundData& out);

// Sequential decoding of an encoded Ogg file, for streamed playback.
class OggStream {
  public:
    explicit OggStream(std::shared_ptr<const std::vector<unsigned char>> bytes);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;
    bool ok() const { return open_; }
    // True once a read has met a fault; the stream then reads nothing, even after a rewind.
    bool failed() const { return failed_; }
    // Up to maxFrames frames into out (interleaved, the file's channel count); 0 at the end or after
    // a fault.
    int Read(int16_t* out, int maxFrames);
    void Rewind();

  private:
    void Open();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool open_ = false;
    bool failed_ = false;
};

}  // namespace platform
