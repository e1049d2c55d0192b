/*
 * Mixes sounds kept by handle into stereo 16-bit frames at kMixRate. Play arms one of a sound's
 * voices, and Mix, run by the device callback or by Advance, moves each playing voice forward,
 * resampling by linear interpolation. Frame hands Mix single source frames, from the PCM data or
 * from a chunk decoded out of the voice's own stream. The callback runs on SDL's thread, so mutex_
 * guards sounds_; Frame and Restart take no lock and count on their caller holding it.
 */
#include "platform/sound_mixer.h"

#include <SDL.h>

#include <cstring>
#include <vector>

namespace platform {

namespace {

void AudioCallback(void* user, Uint8* stream, int len) {
    // SDL counts bytes, Mix counts frames of two 16-bit samples: 4096 bytes are 1024 frames.
    static_cast<Mixer*>(user)->Mix(reinterpret_cast<int16_t*>(stream), len / 4);
}

constexpr int kStreamChunk = 4096;

}  // namespace

Mixer::~Mixer() {
    Stop();
}

void Mixer::Start(bool device) {
    if (!device) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    sdlAudio_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = AudioCallback;
    want.userdata = this;
    // Zero allowed changes make SDL convert to the wanted format itself, so Mix can count on
    // stereo 16-bit whatever the hardware takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

void Mixer::Stop() {
    if (device_ != 0) {
        // Closing waits for a running callback, which may itself wait for mutex_, so the lock is
        // taken only afterwards; held here it could deadlock.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (sdlAudio_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlAudio_ = false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    sounds_.clear();
}

void Mixer::Add(int handle, std::shared_ptr<const SoundData> data, int voices) {
    std::lock_guard<std::mutex> lock(mutex_);
    Entry& e = sounds_[handle];
    e.data = std::move(data);
    // At least one voice must exist, as Play indexes the list and divides by its size: 0 gives 1,
    // 20 gives 8.
    e.voices.resize(voices < 1 ? 1 : voices > 8 ? 8 : voices);
    // The decoder refuses such rates; a sound that has one anyway stays silent rather than cost
    // the mixer without bound.
    e.failed = !IsPlayableRate(e.data->rate);
}

bool Mixer::Has(int handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    return sounds_.count(handle) != 0;
}

void Mixer::Restart(Entry& e, Voice& v) {
    v.pos = 0;
    if (e.data->encoded) {
        if (!v.stream)
            v.stream = std::make_unique<OggStream>(e.data->encoded);
        else
            v.stream->Rewind();
        // The rewound stream delivers from frame 0 again, so the old window must go or Frame would
        // serve stale samples.
        v.bufferStart = 0;
        v.bufferFrames = 0;
    }
}

bool Mixer::Play(int handle, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = sounds_.find(handle);
    if (it == sounds_.end()) return false;
    Entry& e = it->second;
    if (e.failed) return false;
    // Each play takes the next voice in turn, from the start, cutting whatever that voice played.
    Voice& v = e.voices[e.next];
    e.next = (e.next + 1) % static_cast<int>(e.voices.size());
    Restart(e, v);
    v.loop = loop;
    v.playing = true;
    return true;
}

bool Mixer::StopSound(int handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = sounds_.find(handle);
    if (it == sounds_.end()) return false;
    // Positions are left alone, since the next Play restarts its voice anyway.
    for (Voice& v : it->second.voices) v.playing = false;
    return true;
}

bool Mixer::Release(int handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    return sounds_.erase(handle) != 0;
}

int Mixer::IsPlaying(int handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = sounds_.find(handle);
    if (it == sounds_.end()) return -1;
    // A voice that runs out is marked by Mix, so without a device the answer changes only as
    // Advance is called.
    for (const Voice& v : it->second.voices)
        if (v.playing) return 1;
    return 0;
}

bool Mixer::SetVolume(int handle, int volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = sounds_.find(handle);
    if (it == sounds_.end()) return false;
    it->second.volume = volume < 0 ? 0 : volume > 255 ? 255 : volume;
    return true;
}

void Mixer::Advance(int outputFrames) {
    std::vector<int16_t> dropped(static_cast<size_t>(outputFrames) * 2);
    Mix(dropped.data(), outputFrames);
}

// Fetches one source frame as a stereo pair, false at the end or on a fault. For a stream the
// index has to rise between restarts, because decoding only goes forward.
bool Mixer::Frame(Entry& e, Voice& v, int64_t index, int16_t out[2]) {
    const SoundData& d = *e.data;
    const int16_t* p;
    if (!d.encoded) {
        if (index >= d.frames) return false;
        p = d.pcm.data() + index * d.channels;
    } else {
        // Chunks are read until the window holds the index: with frames 0 to 4095 buffered, index
        // 4096 moves the start to 4096 and reads on.
        while (index >= v.bufferStart + v.bufferFrames) {
            v.bufferStart += v.bufferFrames;
            v.buffer.resize(static_cast<size_t>(kStreamChunk) * d.channels);
            v.bufferFrames = v.stream ? v.stream->Read(v.buffer.data(), kStreamChunk) : 0;
            if (v.bufferFrames == 0) {
                // The flag is the entry's, so a fault in one voice silences its other voices too
                // and makes Play refuse the sound.
                if (v.stream && v.stream->failed()) e.failed = true;
                return false;
            }
        }
        // Interpolation never looks back across a refill: the previous frame counts as this one.
        if (index < v.bufferStart) index = v.bufferStart;
        p = v.buffer.data() + (index - v.bufferStart) * d.channels;
    }
    out[0] = p[0];
    out[1] = d.channels == 2 ? p[1] : p[0];
    return true;
}

void Mixer::Mix(int16_t* out, int frames) {
    // The sum is kept in 32 bits so that loud voices can add up past the 16-bit range before the
    // final clamp.
    std::vector<int32_t> acc(static_cast<size_t>(frames) * 2, 0);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& [handle, e] : sounds_) {
            // Source frames per output frame: a 22050 Hz sound advances by 0.5.
            double step = static_cast<double>(e.data->rate) / kMixRate;
            int32_t gain = e.volume;
            for (Voice& v : e.voices) {
                if (e.failed) v.playing = false;
                for (int i = 0; i < frames && v.playing; ++i) {
                    int64_t idx = static_cast<int64_t>(v.pos);
                    int16_t a[2], b[2];
                    bool have = Frame(e, v, idx, a);
                    // The last frame has no successor and is blended with itself.
                    if (have && !Frame(e, v, idx + 1, b)) std::memcpy(b, a, sizeof(a));
                    if (!have) {
                        // The data may end before the frame count says. A loop then restarts and
                        // computes the same output frame again; the idx test stops a sound with no
                        // frames at all from restarting forever.
                        if (v.loop && idx > 0 && !e.failed) {
                            Restart(e, v);
                            --i;
                            continue;
                        }
                        v.playing = false;
                        break;
                    }
                    // The fraction in 256ths: at position 10.25 f is 64, so 1000 and 2000 blend to
                    // 1250, and volume 128 makes that 627.
                    int32_t f = static_cast<int32_t>((v.pos - static_cast<double>(idx)) * 256.0);
                    for (int ch = 0; ch < 2; ++ch)
                        acc[i * 2 + ch] += ((a[ch] * (256 - f) + b[ch] * f) >> 8) * gain / 255;
                    v.pos += step;
                    if (v.pos >= static_cast<double>(e.data->frames)) {
                        if (v.loop) {
                            // The overshoot is saved before Restart zeroes the position, which
                            // keeps the loop in step: 1000.25 of 1000 frames goes on at 0.25.
                            double over = v.pos - static_cast<double>(e.data->frames);
                            Restart(e, v);
                            v.pos = over;
                        } else {
                            v.playing = false;
                        }
                    }
                }
            }
        }
    }
    for (size_t i = 0; i < acc.size(); ++i)
        out[i] = static_cast<int16_t>(acc[i] > 32767 ? 32767 : acc[i] < -32768 ? -32768 : acc[i]);
}

}  // namespace platform
