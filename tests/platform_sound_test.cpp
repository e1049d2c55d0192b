#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/shell/replay.h"
#include "platform/platform.h"
#include "platform/sound_codec.h"
#include "platform/sound_mixer.h"
#include "support/fixture_files.h"
#include "support/platform_harness.h"
#include "support/replay_tempdir.h"
#include "support/scratch_dir.h"

namespace {

const std::string kAudio = std::string(TESTDATA_DIR) + "/audio/";
// Music that passes every header check and then faults the Vorbis decoder while it is read.
const std::string kDamagedOgg = std::string(TESTDATA_DIR) + "/damaged-ogg/";

std::string WriteTemp(const std::string& name, const std::vector<unsigned char>& bytes) {
    std::string path = ProcessScratchDir() + "/" + name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Lengths from the files themselves: the WAV's data chunk size, the Ogg files' final granule position.
struct Sample {
    const char* file;
    int rate, channels;
    int64_t frames;
} const kSamples[] = {
    {"Front_Center.wav", 48000, 1, 68545},
    {"bell.oga", 44100, 2, 6151},
    {"complete.oga", 44100, 2, 48022},
};

TEST(PlatformSound, SamplesDecodeToTheirTrueLength) {
    for (const Sample& s : kSamples) {
        for (bool stream : {false, true}) {
            platform::SoundData d;
            ASSERT_TRUE(platform::DecodeSound(testsupport::ReadFixture(kAudio + s.file), stream, d))
                << s.file;
            EXPECT_EQ(d.rate, s.rate) << s.file;
            EXPECT_EQ(d.channels, s.channels) << s.file;
            EXPECT_EQ(d.frames, s.frames) << s.file << " stream " << stream;
            if (d.encoded) {
                // Decoding the stream to its end yields the same number of frames.
                platform::OggStream os(d.encoded);
                std::vector<int16_t> buf(4096 * 2);
                int64_t total = 0;
                for (int n; (n = os.Read(buf.data(), 4096)) > 0;) total += n;
                EXPECT_EQ(total, s.frames) << s.file;
            } else {
                EXPECT_EQ(static_cast<int64_t>(d.pcm.size()), s.frames * s.channels) << s.file;
            }
        }
    }
}

TEST(PlatformSound, HeadlessPlaybackLastsTheSoundsLength) {
    HeadlessLibrary lib;
    for (int mode : {0, 3}) {
        SetSoundLoadMode(mode);
        for (const Sample& s : kSamples) {
            int h = LoadSoundFile((kAudio + s.file).c_str(), 3, -1);
            ASSERT_GT(h, 0) << s.file;
            EXPECT_EQ(IsSoundPlaying(h), 0);
            ASSERT_EQ(PlaySoundHandle(h, kPlayBackground, 1), 0);
            int frames = 0;
            while (IsSoundPlaying(h) == 1 && frames < 100000) {
                PresentFrame();
                ++frames;
            }
            int expected = static_cast<int>(std::ceil(double(s.frames) * 60 / s.rate));
            EXPECT_NEAR(frames, expected, 1) << s.file;
            ReleaseSoundHandle(h, 0);
        }
    }
}

TEST(PlatformSound, LoopStopReleaseAndBadHandles) {
    HeadlessLibrary lib;
    int h = LoadSoundFile((kAudio + "bell.oga").c_str(), 3, -1);
    ASSERT_GT(h, 0);
    PlaySoundHandle(h, kPlayLoop, 1);
    for (int i = 0; i < 120; ++i) PresentFrame();
    EXPECT_EQ(IsSoundPlaying(h), 1);
    EXPECT_EQ(StopSoundHandle(h), 0);
    EXPECT_EQ(IsSoundPlaying(h), 0);
    EXPECT_EQ(SetSoundVolume(h, 128), 0);
    PlaySoundHandle(h, kPlayBackground, 1);
    EXPECT_EQ(ReleaseSoundHandle(h, 0), 0);
    for (int bad : {0, -1, h}) {
        EXPECT_EQ(IsSoundPlaying(bad), -1);
        EXPECT_EQ(PlaySoundHandle(bad, 1, 1), -1);
        EXPECT_EQ(StopSoundHandle(bad), -1);
        EXPECT_EQ(ReleaseSoundHandle(bad, 0), -1);
        EXPECT_EQ(SetSoundVolume(bad, 10), -1);
    }
    // A graph handle is not a sound, nor the other way round.
    int g = CreateBlankGraph(2, 2, 0);
    EXPECT_EQ(PlaySoundHandle(g, 1, 1), -1);
    int s = LoadSoundFile((kAudio + "bell.oga").c_str(), 3, -1);
    EXPECT_EQ(DrawGraphAt(0, 0, s, 1), -1);
    EXPECT_NE(s, h);
}

TEST(PlatformSound, DamagedFilesFailWithoutCrashing) {
    HeadlessLibrary lib;
    std::vector<unsigned char> wav = testsupport::ReadFixture(kAudio + "Front_Center.wav");
    std::vector<unsigned char> ogg = testsupport::ReadFixture(kAudio + "complete.oga");
    ASSERT_GT(wav.size(), 1000u);
    ASSERT_GT(ogg.size(), 3000u);
    std::vector<std::pair<std::string, std::vector<unsigned char>>> bad;
    bad.push_back({"empty", {}});
    bad.push_back({"wav_header_only", std::vector<unsigned char>(wav.begin(), wav.begin() + 44)});
    bad.push_back({"wav_cut", std::vector<unsigned char>(wav.begin(), wav.begin() + wav.size() / 2)});
    bad.push_back({"wav_riff_only", std::vector<unsigned char>(wav.begin(), wav.begin() + 12)});
    std::vector<unsigned char> wavBadFormat = wav;
    wavBadFormat[20] = 0x55;  // an unknown sample format
    bad.push_back({"wav_format", wavBadFormat});
    std::vector<unsigned char> wavZeroChannels = wav;
    wavZeroChannels[22] = 0;
    bad.push_back({"wav_channels", wavZeroChannels});
    bad.push_back({"ogg_cut", std::vector<unsigned char>(ogg.begin(), ogg.begin() + ogg.size() / 2)});
    bad.push_back({"ogg_headers_cut", std::vector<unsigned char>(ogg.begin(), ogg.begin() + 200)});
    std::vector<unsigned char> oggGarbled = ogg;
    for (size_t i = 100; i < 3000; ++i) oggGarbled[i] ^= 0xA5;
    bad.push_back({"ogg_garbled", oggGarbled});
    bad.push_back({"text", {'h', 'e', 'l', 'l', 'o'}});
    for (int mode : {0, 3}) {
        SetSoundLoadMode(mode);
        for (const auto& [name, bytes] : bad) {
            std::string path = WriteTemp("damaged_" + name, bytes);
            EXPECT_EQ(LoadSoundFile(path.c_str(), 3, -1), -1) << name << " mode " << mode;
            std::remove(path.c_str());
        }
    }
    EXPECT_EQ(LoadSoundFile("wav/none.wav", 3, -1), -1);
    EXPECT_EQ(LoadSoundFile(nullptr, 3, -1), -1);
}

TEST(PlatformSound, MixerPlaysThreeVoicesAndFollowsVolume) {
    auto data = std::make_shared<platform::SoundData>();
    ASSERT_TRUE(platform::DecodeSound(testsupport::ReadFixture(kAudio + "complete.oga"), true, *data));
    platform::Mixer mixer;
    mixer.Start(false);
    mixer.Add(5, data, 3);
    auto loudness = [&mixer](int frames) {
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
        mixer.Mix(out.data(), frames);
        double sum = 0;
        for (int16_t v : out) sum += std::abs(v);
        return sum;
    };
    EXPECT_EQ(loudness(2048), 0.0);
    mixer.Play(5, false);
    double one = loudness(8192);
    EXPECT_GT(one, 0.0);
    // A fourth play reuses the first voice: still one sound at most three deep.
    mixer.Play(5, false);
    mixer.Play(5, false);
    mixer.Play(5, false);
    EXPECT_EQ(mixer.IsPlaying(5), 1);
    mixer.StopSound(5);
    mixer.SetVolume(5, 0);
    mixer.Play(5, false);
    EXPECT_EQ(loudness(4096), 0.0);
    mixer.SetVolume(5, 255);
    // Played out to its end, it stops.
    for (int i = 0; i < 40; ++i) loudness(4096);
    EXPECT_EQ(mixer.IsPlaying(5), 0);
    EXPECT_EQ(loudness(1024), 0.0);
}

TEST(PlatformSound, DamagedOggIsRefusedInEveryLoadMode) {
    HeadlessLibrary lib;
    for (const std::string& name : testsupport::FixtureNames(kDamagedOgg, ".ogg")) {
        const std::vector<unsigned char> bytes = testsupport::ReadFixture(kDamagedOgg + name);
        ASSERT_GT(bytes.size(), 1000u) << name;
        for (bool stream : {false, true}) {
            platform::SoundData d;
            EXPECT_FALSE(platform::DecodeSound(bytes, stream, d)) << name << " stream " << stream;
        }
        for (int mode : {0, 3}) {
            SetSoundLoadMode(mode);
            EXPECT_EQ(LoadSoundFile((kDamagedOgg + name).c_str(), 3, -1), -1) << name << " mode " << mode;
        }
    }
}

// A track with another sample rate written into its header: a WAV's format chunk, or an Ogg file's
// identification header with its page checksum made right again, so that only the rate is wrong.
void SetWavRate(std::vector<unsigned char>& wav, uint32_t rate) {
    for (int i = 0; i < 4; ++i) wav[24 + i] = static_cast<unsigned char>(rate >> (8 * i));
}

uint32_t OggPageCrc(const unsigned char* page, size_t size) {
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= static_cast<uint32_t>(page[i]) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

void SetOggRate(std::vector<unsigned char>& ogg, uint32_t rate) {
    const size_t segments = ogg[26];
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += ogg[27 + i];
    const size_t packet = 27 + segments;
    ASSERT_EQ(std::string(ogg.begin() + packet, ogg.begin() + packet + 7), "\x01vorbis");
    for (int i = 0; i < 4; ++i) ogg[packet + 12 + i] = static_cast<unsigned char>(rate >> (8 * i));
    for (int i = 0; i < 4; ++i) ogg[22 + i] = 0;
    const uint32_t crc = OggPageCrc(ogg.data(), packet + body);
    for (int i = 0; i < 4; ++i) ogg[22 + i] = static_cast<unsigned char>(crc >> (8 * i));
}

// Rates the mixer could only play by decoding a track many times a frame are refused, in both
// formats and every load mode, however large the header's number (from 2^31 up it must not turn
// negative); the rates around them still load, at the rate the header gives.
TEST(PlatformSound, RatesTheMixerCannotPlayAreRefused) {
    HeadlessLibrary lib;
    const std::vector<unsigned char> wav = testsupport::ReadFixture(kAudio + "Front_Center.wav");
    const std::vector<unsigned char> ogg = testsupport::ReadFixture(kAudio + "bell.oga");
    struct Case {
        uint32_t rate;
        bool plays;
    };
    const Case cases[] = {
        {536892962, false}, {0x80000000u, false}, {0xFFFFFFFFu, false}, {384001, false},
        {999, false},       {384000, true},       {8000, true},         {1000, true},
    };
    for (const bool isOgg : {false, true}) {
        for (const Case& c : cases) {
            std::vector<unsigned char> bytes = isOgg ? ogg : wav;
            if (isOgg) {
                SetOggRate(bytes, c.rate);
            } else {
                SetWavRate(bytes, c.rate);
            }
            const std::string name = std::string(isOgg ? "ogg " : "wav ") + std::to_string(c.rate);
            for (bool stream : {false, true}) {
                platform::SoundData d;
                ASSERT_EQ(platform::DecodeSound(bytes, stream, d), c.plays) << name << " stream " << stream;
                if (c.plays) {
                    EXPECT_EQ(d.rate, static_cast<int>(c.rate)) << name;
                }
            }
            const std::string path = WriteTemp(isOgg ? "rate.ogg" : "rate.wav", bytes);
            for (int mode : {0, 3}) {
                SetSoundLoadMode(mode);
                const int handle = LoadSoundFile(path.c_str(), 3, -1);
                EXPECT_EQ(handle != -1, c.plays) << name << " mode " << mode;
                if (handle != -1) ReleaseSoundHandle(handle, 0);
            }
            std::remove(path.c_str());
        }
    }
    SetSoundLoadMode(0);
}

// A sound with such a rate that reached the mixer anyway stays silent and costs it nothing.
TEST(PlatformSound, MixerKeepsASoundOfAnUnplayableRateSilent) {
    auto data = std::make_shared<platform::SoundData>();
    ASSERT_TRUE(platform::DecodeSound(testsupport::ReadFixture(kAudio + "bell.oga"), true, *data));
    data->rate = 536892962;
    platform::Mixer mixer;
    mixer.Start(false);
    mixer.Add(7, data, 2);
    EXPECT_FALSE(mixer.Play(7, true));
    EXPECT_EQ(mixer.IsPlaying(7), 0);
    std::vector<int16_t> out(735 * 2, 1);
    mixer.Mix(out.data(), 735);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0), static_cast<long>(out.size()));
}

double MixLoudness(platform::Mixer& mixer, int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    mixer.Mix(out.data(), frames);
    double sum = 0;
    for (int16_t v : out) sum += std::abs(v);
    return sum;
}

// A damaged track that reached the mixer anyway (its headers are whole): every play, loop and rewind
// through all three voices stays silent, and once its stream has failed the sound is never read again.
TEST(PlatformSound, MixerSilencesAStreamThatFailsAndNeverReadsItAgain) {
    for (const std::string& name : testsupport::FixtureNames(kDamagedOgg, ".ogg")) {
        auto data = std::make_shared<platform::SoundData>();
        data->rate = 22050;
        data->channels = 1;
        data->frames = 100000;
        data->encoded =
            std::make_shared<const std::vector<unsigned char>>(testsupport::ReadFixture(kDamagedOgg + name));

        platform::OggStream stream(data->encoded);
        ASSERT_TRUE(stream.ok()) << name;
        std::vector<int16_t> buf(4096);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(stream.Read(buf.data(), 4096), 0) << name;
            EXPECT_TRUE(stream.failed()) << name;
            stream.Rewind();
        }

        platform::Mixer mixer;
        mixer.Start(false);
        mixer.Add(1, data, 3);
        EXPECT_TRUE(mixer.Play(1, true)) << name;
        EXPECT_EQ(MixLoudness(mixer, 4096), 0.0) << name;
        EXPECT_EQ(mixer.IsPlaying(1), 0) << name;
        for (int play = 0; play < 6; ++play) {
            EXPECT_FALSE(mixer.Play(1, play % 2 == 0)) << name;
            EXPECT_EQ(MixLoudness(mixer, 4096), 0.0) << name;
            mixer.Advance(735);
            EXPECT_EQ(mixer.IsPlaying(1), 0) << name;
        }
    }
}

// A whole track streamed and looped: after each rewind it sounds again, and a fourth play reuses
// (and so rewinds) the first voice mid-track.
TEST(PlatformSound, LoopedStreamSoundsAgainAfterEveryRewind) {
    auto data = std::make_shared<platform::SoundData>();
    ASSERT_TRUE(platform::DecodeSound(testsupport::ReadFixture(kAudio + "complete.oga"), true, *data));
    ASSERT_TRUE(data->encoded);
    platform::Mixer mixer;
    mixer.Start(false);
    mixer.Add(2, data, 3);
    ASSERT_TRUE(mixer.Play(2, true));
    const int chunk = 4096;
    const int64_t loops = 3;
    for (int64_t mixed = 0; mixed < loops * data->frames + chunk; mixed += chunk) {
        // The track's first 4096 frames hold its attack; each later loop starts there again.
        double loud = MixLoudness(mixer, chunk);
        if (mixed % data->frames < chunk / 2) {
            EXPECT_GT(loud, 0.0) << "at frame " << mixed;
        }
    }
    EXPECT_EQ(mixer.IsPlaying(2), 1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(mixer.Play(2, true));
    EXPECT_GT(MixLoudness(mixer, chunk), 0.0);
    EXPECT_EQ(mixer.IsPlaying(2), 1);
}

// The town through the real frame loop with damaged music in place of its tracks: the tracks are
// refused, and the hub, a place and the hub again keep running in silence. Headless frames mix like
// the audio device does, so a track that got through would be decoded here.
TEST(PlatformSound, TownKeepsRunningWithDamagedMusic) {
    ScopedGameDir scratch("damaged_music");
    ReplayOptions options;
    options.seed = 3;
    options.dir = scratch.path() + "/game";
    ASSERT_TRUE(PrepareGameDirWithEventsDone(options.dir, {0, 1, 6}));
    const std::vector<std::string> damaged = testsupport::FixtureNames(kDamagedOgg, ".ogg");
    ASSERT_GE(damaged.size(), 5u);
    const char* const tracks[] = {"町00", "町01", "町02", "町03", "町04"};
    for (size_t i = 0; i < std::size(tracks); ++i) {
        const std::vector<unsigned char> bytes = testsupport::ReadFixture(kDamagedOgg + damaged[i]);
        ASSERT_TRUE(WriteTestFile(options.dir + "/bgm3/" + tracks[i] + ".OGG",
                                  std::string(bytes.begin(), bytes.end())));
    }
    // New game into the hub, a while there, into the first place and back to the hub.
    std::string error;
    ASSERT_TRUE(ParseReplayScript("300 -\n2 decide\n150 -\n200 -\n2 decide\n120 -\n2 cancel\n200 -\n",
                                  options.input, error))
        << error;

    ClearRecordedCalls();
    StartRecording();
    const ReplayResult result = RunReplay(options);
    StopRecording();
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.framesRun, 300 + 2 + 150 + 200 + 2 + 120 + 2 + 200);
    EXPECT_NE(result.stateJson.find("\"screen\":\"town\""), std::string::npos) << result.stateJson;
    int townTracks = 0;
    for (const RecordedCall& call : GetRecordedCalls()) {
        if (call.op != "LoadSoundFile" || call.text.rfind("bgm3/町0", 0) != 0) continue;
        ++townTracks;
        EXPECT_EQ(call.result, -1) << call.text;
    }
    ClearRecordedCalls();
    EXPECT_GE(townTracks, 3);
}

}  // namespace

namespace {

// Music decoded ahead in spare time: the load takes the decoded track and reads no file (the file
// is gone by then), a load in another mode decodes anew, and a damaged track decoded ahead is
// refused as a load would refuse it, in every load mode.
TEST(PlatformSound, PrefetchedTracksLoadAsTheFileWouldHave) {
    HeadlessLibrary lib;
    const std::vector<unsigned char> good = testsupport::ReadFixture(kAudio + "complete.oga");
    const std::vector<std::string> damaged = testsupport::FixtureNames(kDamagedOgg, ".ogg");
    ASSERT_FALSE(damaged.empty());
    struct Case {
        bool damagedTrack;
        int prefetchMode, loadMode;
        bool fileKept;
        bool loads;
    };
    const Case cases[] = {
        {false, 3, 3, false, true},                              // taken from the prefetch
        {false, 0, 0, false, true},  {false, 0, 3, true, true},  // other mode: decoded from the file again
        {false, 0, 3, false, false},                             // ... which is gone
        {true, 3, 3, true, false},   {true, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        const std::string path =
            c.damagedTrack ? WriteTemp("ahead_bad.ogg", testsupport::ReadFixture(kDamagedOgg + damaged[0]))
                           : WriteTemp("ahead_good.ogg", good);
        SetSoundLoadMode(c.prefetchMode);
        EXPECT_EQ(PrefetchSound(path.c_str()), 0);
        EXPECT_EQ(PrefetchSound(path.c_str()), 0);  // one job per path
        EXPECT_EQ(DecodeAhead(0), 0);
        if (!c.fileKept) std::remove(path.c_str());
        SetSoundLoadMode(c.loadMode);
        const int handle = LoadSoundFile(path.c_str(), 3, -1);
        EXPECT_EQ(handle != -1, c.loads) << path << " modes " << c.prefetchMode << "/" << c.loadMode;
        if (handle != -1) {
            EXPECT_EQ(PlaySoundHandle(handle, kPlayBackground, 1), 0);
            EXPECT_EQ(IsSoundPlaying(handle), 1);
            ReleaseSoundHandle(handle, 0);
        }
        std::remove(path.c_str());
    }
    SetSoundLoadMode(0);
}

}  // namespace
