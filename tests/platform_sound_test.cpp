#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sound_codec.h"
#include "platform/sound_mixer.h"
#include "support/fixture_files.h"
#include "support/platform_harness.h"

namespace {

const std::string kAudio = std::string(TESTDATA_DIR) + "/audio/";

std::string WriteTemp(const std::string& name, const std::vector<unsigned char>& bytes) {
    std::string path = testing::TempDir() + "/" + name;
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
            ASSERT_TRUE(platform::DecodeSound(testsupport::ReadFixture(kAudio + s.file), stream, d)) << s.file;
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

}  // namespace
