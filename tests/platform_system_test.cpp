/*
 * Checks the platform layer's basic promises in headless mode: seeded random numbers, row-vector
 * matrices, scripted input, raw file access, and starting and ending the library. Tests that need
 * a running library hold a HeadlessLibrary for as long as they use it, while the last test makes
 * the start and end calls itself. The file tests share a fixture that points the raw directory at
 * three small files and restores the process-wide state afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/file_stream.h"
#include "platform/platform.h"
#include "support/platform_harness.h"
#include "support/scratch_dir.h"

namespace {

// PickRandom(n) draws from 0 to n with both ends included, so PickRandom(4) has five outcomes. The
// seed given to HeadlessLibrary fixes the sequence, so the 2000 draws below cannot miss a value by
// chance on some runs only.
TEST(PlatformRandom, SeededDrawsRepeatAndCoverTheInclusiveRange) {
    std::vector<int> first, second;
    {
        HeadlessLibrary lib(99);
        for (int i = 0; i < 50; ++i) first.push_back(PickRandom(1000));
    }
    {
        HeadlessLibrary lib(99);
        for (int i = 0; i < 50; ++i) second.push_back(PickRandom(1000));
    }
    EXPECT_EQ(first, second);
    HeadlessLibrary lib(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int r = PickRandom(4);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 4);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(PickRandom(0), 0);
    EXPECT_EQ(PickRandom(-3), 0);
    // The largest int is a limit of its own: its n + 1 possible values no longer fit a signed int,
    // and a wrapped count could give a negative draw.
    int big = PickRandom(2147483647);
    EXPECT_GE(big, 0);
}

TEST(PlatformRandom, DrawsAreRoughlyUniform) {
    HeadlessLibrary lib(2024);
    int counts[10] = {};
    for (int i = 0; i < 100000; ++i) ++counts[PickRandom(9)];
    // Each value is expected 10000 times with a standard deviation near 95, so 500 leaves more
    // than five deviations of room and still catches a skewed draw.
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
}

TEST(PlatformMatrix, RowVectorConventions) {
    Matrix r, s, t, m;
    MakeRotationZMatrix(&r, 0.5f);
    EXPECT_FLOAT_EQ(r.m[0][0], std::cos(0.5f));
    EXPECT_FLOAT_EQ(r.m[0][1], std::sin(0.5f));
    EXPECT_FLOAT_EQ(r.m[1][0], -std::sin(0.5f));
    EXPECT_FLOAT_EQ(r.m[1][1], std::cos(0.5f));
    EXPECT_FLOAT_EQ(r.m[2][2], 1.0f);
    EXPECT_FLOAT_EQ(r.m[3][3], 1.0f);
    // Rotate a quarter turn, scale x by 2, then move: (1, 0) -> (0, 1) -> (0, 1) -> (10, 21).
    MakeRotationZMatrix(&r, 1.5707963f);
    MakeScaleMatrix(&s, 2.0f, 1.0f, 1.0f);
    MakeTranslationMatrix(&t, 10.0f, 20.0f, 0.0f);
    MakeIdentityMatrix(&m);
    // The output is also the left operand, so the product must not read elements it has already
    // overwritten. With row vectors the left factor acts first, giving rotation, then scaling,
    // then a move that stays unscaled.
    MultiplyMatrix(&m, &m, &r);
    MultiplyMatrix(&m, &m, &s);
    MultiplyMatrix(&m, &m, &t);
    EXPECT_FLOAT_EQ(m.m[3][0], 10.0f);
    EXPECT_FLOAT_EQ(m.m[3][1], 20.0f);
    Vector3 v{1.0f, 0.0f, 0.0f};
    TransformVector(&v, &v, &m);
    EXPECT_NEAR(v.x, 10.0f, 1e-5);
    EXPECT_NEAR(v.y, 21.0f, 1e-5);
    Vector3 w{0.0f, 1.0f, 0.0f};
    TransformVector(&w, &w, &m);
    EXPECT_NEAR(w.x, 8.0f, 1e-5);  // (0, 1) turns to (-1, 0), scales to (-2, 0)
    EXPECT_NEAR(w.y, 20.0f, 1e-5);
    EXPECT_EQ(MultiplyMatrix(nullptr, &m, &m), -1);
}

TEST(PlatformInput, ScriptedInputInHeadlessMode) {
    HeadlessLibrary lib;
    EXPECT_EQ(GetPadInputBits(kPadSourceKeyAndJoy1), 0);
    EXPECT_EQ(IsKeyHeld(kKeyEscape), 0);
    SetScriptedInput(kPadUp | kPadDecide, {kKeyA, kKeyM});
    EXPECT_EQ(GetPadInputBits(kPadSourceKeyAndJoy1), kPadUp | kPadDecide);
    EXPECT_EQ(IsKeyHeld(kKeyA), 1);
    EXPECT_EQ(IsKeyHeld(kKeyM), 1);
    EXPECT_EQ(IsKeyHeld(kKeyS), 0);
    // Scripted input is a held state, not a one-frame press: presenting a frame leaves it in force
    // until the next SetScriptedInput.
    PresentFrame();
    EXPECT_EQ(GetPadInputBits(kPadSourceKeyAndJoy1), kPadUp | kPadDecide);
    EXPECT_EQ(PumpWindowMessages(), 0);
    EXPECT_EQ(GetPresentedFrameCount(), 1);
    SetScriptedInput(0, {});
    EXPECT_EQ(GetPadInputBits(kPadSourceKeyAndJoy1), 0);
}

TEST(PlatformInput, PadBitsMatchTheButtonTable) {
    EXPECT_EQ(kPadDown, 0x1);
    EXPECT_EQ(kPadLeft, 0x2);
    EXPECT_EQ(kPadRight, 0x4);
    EXPECT_EQ(kPadUp, 0x8);
    EXPECT_EQ(kPadDecide, 0x10);
    EXPECT_EQ(kPadCancel, 0x20);
    EXPECT_EQ(kPadMap, 0x80);
    EXPECT_EQ(kPadExtra, 0x100);
}

class PlatformFiles : public ::testing::Test {
  protected:
    // The results of mkdir are ignored because the directories may remain from an earlier test,
    // and opening the files for writing truncates them to known contents. The raw directory is
    // changed last, once old_ holds the value TearDown restores.
    void SetUp() override {
        char buf[256];
        ASSERT_EQ(GetRawDirectory(buf), 0);
        old_ = buf;
        dir_ = ProcessScratchDir() + "/platform_files";
        mkdir(dir_.c_str(), 0755);
        mkdir((dir_ + "/img").c_str(), 0755);
        std::ofstream(dir_ + "/img/A.png", std::ios::binary) << "0123456789";
        std::ofstream(dir_ + "/img/b.png", std::ios::binary) << "xy";
        std::ofstream(dir_ + "/img/c.txt", std::ios::binary) << "z";
        ASSERT_EQ(ChangeRawDirectory(dir_.c_str()), 0);
    }
    void TearDown() override {
        SetStreamFunctionTable(nullptr);
        ChangeRawDirectory(old_.c_str());
    }
    std::string old_, dir_;
};

TEST_F(PlatformFiles, RawLayerReadsSeeksAndSearches) {
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(ReadAssetFile("img/A.png", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "0123456789");
    // A backslash separates directories too. This read leaves xy in bytes, so the failed read
    // after it shows that failure clears the buffer.
    EXPECT_TRUE(ReadAssetFile("img\\b.png", bytes));
    EXPECT_FALSE(ReadAssetFile("img/none.png", bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(ReadAssetFile("img", bytes));  // a directory is not an asset

    StreamHandle h = OpenRawFile("img/A.png", nullptr, 1, 0);
    ASSERT_NE(h, 0u);
    // Seeking to 4 from the start and reading two bytes gives the characters 4 and 5 and leaves
    // the position at 6. The zeroed third char ends the string.
    EXPECT_EQ(SeekRawFile(h, 4, 0), 0);
    char c[3] = {};
    EXPECT_EQ(ReadRawFile(c, 1, 2, h), 2u);
    EXPECT_EQ(std::string(c), "45");
    EXPECT_EQ(TellRawFile(h), 6);
    EXPECT_EQ(IsRawFileIdle(h), 1);
    EXPECT_EQ(CloseRawFile(h), 0);
    EXPECT_EQ(CloseRawFile(h), -1);
    EXPECT_EQ(TellRawFile(h), -1);
    EXPECT_EQ(CloseRawFile(0), -1);
    EXPECT_EQ(OpenRawFile("img/none.png", nullptr, 1, 0), 0u);

    FileInfo info;
    SearchHandle s = FindFirstRawFile("img/*.png", &info);
    ASSERT_NE(s, -1);
    // FindFirstRawFile already delivers one match, which must be kept before the loop asks for
    // more. The set makes the order of the entries irrelevant.
    std::set<std::string> names{info.name};
    while (FindNextRawFile(s, &info) == 0) names.insert(info.name);
    EXPECT_EQ(FindCloseRawFile(s), 0);
    EXPECT_EQ(names, (std::set<std::string>{"A.png", "b.png"}));
    EXPECT_EQ(FindFirstRawFile("img/*.ogg", &info), -1);
}

// The archive layer plugs in here: every asset the library loads goes through the table in force.
TEST_F(PlatformFiles, LoadsGoThroughTheInstalledTable) {
    // Static, so that the lambda can count without a capture. It is zeroed here because a static
    // keeps its value when the test is repeated in one process.
    static int opens = 0;
    opens = 0;
    StreamFunctionTable counting = RawStreamFunctions();
    counting.Open = [](const char* path, const char* mode, int unused, int background) {
        ++opens;
        return OpenRawFile(path, mode, unused, background);
    };
    SetStreamFunctionTable(&counting);
    HeadlessLibrary lib;
    EXPECT_EQ(LoadImageGraph("img/A.png", 0), -1);  // not a picture, but asked for through the table
    EXPECT_EQ(LoadSoundFile("img/b.png", 3, -1), -1);
    EXPECT_EQ(opens, 2);
    SetStreamFunctionTable(nullptr);
    EXPECT_EQ(&CurrentStreamFunctions(), &RawStreamFunctions());
}

TEST(PlatformLibrary, StartsAndEndsRepeatedly) {
    for (int i = 0; i < 3; ++i) {
        SetHeadless(true);
        ASSERT_EQ(StartLibrary(), 0);
        EXPECT_TRUE(IsHeadless());
        int g = CreateBlankGraph(8, 8, 0);
        EXPECT_GT(g, 0);
        DrawGraphAt(0, 0, g, 1);
        PresentFrame();
        EXPECT_EQ(EndLibrary(), 0);
        // Ending frees every handle.
        EXPECT_EQ(DrawGraphAt(0, 0, g, 1), -1);
    }
}

}  // namespace
