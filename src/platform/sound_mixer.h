#pragma once
// The sound handles and their voices, mixed to the audio device or, headless, mixed and dropped.
#include <map>
#include <memory>
#include <mutex>

#include "platform/sound_codec.h"

namespace platform {

inline constexpr int kMixRate = 44100;

class Mixer {
  public:
    ~Mixer();
    // device: open the default audio output; a missing device leaves the mixer silent but timed.
    // Without one, Start(true) may come later (the sounds added meanwhile play on from where they are).
    void Start(bool device);
    void Stop();  // closes the device and frees every sound
    bool HasDevice() const { return device_ != 0; }

    void Add(int handle, std::shared_ptr<const SoundData> data, int voices);
    bool Has(int handle);
    bool Play(int handle, bool loop);  // false for a sound whose stream met a fault
    bool StopSound(int handle);
    bool Release(int handle);
    int IsPlaying(int handle);  // 1, 0, -1
    bool SetVolume(int handle, int volume);
    // Headless: mixes that many output frames and drops them, so that voices decode and end as they
    // would on a device.
    void Advance(int outputFrames);
    // Mixes stereo 16-bit output (also used by the device callback).
    void Mix(int16_t* out, int frames);

  private:
    struct Voice {
        bool playing = false, loop = false;
        double pos = 0;  // in source frames
        std::unique_ptr<OggStream> stream;
        std::vector<int16_t> buffer;
        int64_t bufferStart = 0;
        int bufferFrames = 0;
    };
    struct Entry {
        std::shared_ptr<const SoundData> data;
        std::vector<Voice> voices;
        int next = 0;
        int volume = 255;
        // a stream met a fault, or the rate is none the mixer plays: the sound stays silent and is
        // never decoded again
        bool failed = false;
    };
    static bool Frame(Entry& e, Voice& v, int64_t index, int16_t out[2]);
    static void Restart(Entry& e, Voice& v);

    std::mutex mutex_;
    std::map<int, Entry> sounds_;
    unsigned device_ = 0;
    bool sdlAudio_ = false;
};

}  // namespace platform
