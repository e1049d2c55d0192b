/*
 * Checks the archive format's building blocks in memory, without an archive file: name records,
 * key scrambling, the compressed block format and text conversion. Decoder tests assemble blocks
 * by hand, so that each token form and each kind of damage can be tried alone, and expect either
 * the exact bytes or -1. The encoder is then checked through the same decoder, so a round trip
 * proves only that the two agree, while the handmade blocks pin down the format itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "archive/archive.h"

namespace {

// Lays out a block: unpacked size and packed size, both four bytes with the lowest first, then the
// escape byte and the tokens. The packed size includes the 9-byte head, so three literals give 12.
// The unpacked size is taken as given, which lets a test state a false one.
std::vector<uint8_t> Block(uint32_t unpacked, uint8_t escape, std::vector<uint8_t> tokens) {
    std::vector<uint8_t> b(9);
    uint32_t packed = static_cast<uint32_t>(tokens.size() + 9);
    for (int i = 0; i < 4; ++i) {
        b[i] = static_cast<uint8_t>(unpacked >> (8 * i));
        b[4 + i] = static_cast<uint8_t>(packed >> (8 * i));
    }
    b[8] = escape;
    b.insert(b.end(), tokens.begin(), tokens.end());
    return b;
}

// A call with no output buffer asks for the unpacked size. A result of 0 or -1 leaves the buffer
// empty, so a negative size never reaches the cast; the last call then decodes, or reports the
// failure again.
std::vector<uint8_t> Decode(const std::vector<uint8_t>& block, int64_t* result) {
    std::vector<uint8_t> out(ArchiveDecode(block.data(), block.size(), nullptr, 0) > 0
                                 ? static_cast<size_t>(ArchiveDecode(block.data(), block.size(), nullptr, 0))
                                 : 0);
    *result = ArchiveDecode(block.data(), block.size(), out.data(), out.size());
    return out;
}

TEST(ArchiveName, PadsToWholeUnitsAndSumsTheUpperCaseBytes) {
    // Units are four bytes and at least one zero must follow the name, so four letters need a
    // second unit while the three of "img" fit in one.
    ArchiveName four = MakeArchiveName("abcd");
    EXPECT_EQ(four.units, 2);
    EXPECT_EQ(four.upper, (std::vector<uint8_t>{'A', 'B', 'C', 'D', 0, 0, 0, 0}));
    ArchiveName img = MakeArchiveName("img");
    EXPECT_EQ(img.units, 1);
    EXPECT_EQ(img.checksum, 73 + 77 + 71);
    // A double-byte character is copied whole, even when its second byte is a lower-case letter.
    ArchiveName wide = MakeArchiveName(std::string("\x83\x61x", 3));
    EXPECT_EQ(wide.upper[0], 0x83);
    EXPECT_EQ(wide.upper[1], 0x61);
    EXPECT_EQ(wide.upper[2], 'X');
}

TEST(ArchiveKey, ScramblingDependsOnThePositionModuloTwelve) {
    ArchiveKey key = BuildArchiveKey("kelavir591");
    std::vector<uint8_t> a(24, 0x55);
    ArchiveXor(a.data(), a.size(), 0, key);
    EXPECT_EQ(a[0], a[12]);
    // Compares bytes 0 to 10 with bytes 1 to 11; they would match only if all twelve key bytes
    // were equal. The input is uniform, so any difference comes from the key.
    EXPECT_NE(memcmp(a.data(), a.data() + 1, 11), 0);
    // XOR with the same key and position undoes itself, so one function both scrambles and
    // restores.
    ArchiveXor(a.data(), a.size(), 0, key);
    EXPECT_EQ(a, std::vector<uint8_t>(24, 0x55));
    // A ten-character string fills the twelve bytes with its first two again; longer strings are cut.
    EXPECT_EQ(memcmp(BuildArchiveKey("abcdefghijkl").bytes, BuildArchiveKey("abcdefghijklmnop").bytes, 12), 0);
    EXPECT_NE(memcmp(BuildArchiveKey("kelavir591").bytes, BuildArchiveKey(nullptr).bytes, 12), 0);
}

// After the escape comes a code byte: the low two bits are the number of distance bytes less one,
// bit 2 announces an extra length byte, and the upper five bits hold the length less 4. The stored
// distance is also one less than the real one. Code 1 with distance bytes 3, 0 thus copies 4 bytes
// from 4 back. A distance shorter than the length rereads bytes just written, which repeats them.
TEST(ArchiveDecode, TokenForms) {
    const uint8_t esc = 0xF0;
    struct Case {
        const char* what;
        std::vector<uint8_t> block;
        std::vector<uint8_t> expected;
    } cases[] = {
        {"literals only", Block(3, esc, {1, 2, 3}), {1, 2, 3}},
        {"doubled escape", Block(2, esc, {esc, esc, 7}), {esc, 7}},
        // code 6<<3 | 0 = 48: length 10, one distance byte 0 (distance 1).
        {"overlapping copy", Block(11, esc, {0x41, esc, 48, 0}), std::vector<uint8_t>(11, 0x41)},
        // Copy code byte esc+1 stands for code esc (0xF0): length bits 30, width 0.
        {"code byte above the escape", Block(35, esc, {9, esc, esc + 1, 0}), std::vector<uint8_t>(35, 9)},
        // code 0b00000101: extra length byte 2 (length (2 << 5) + 4), two distance bytes.
        {"extra length byte", Block(69, esc, {5, esc, 5, 2, 0, 0}), std::vector<uint8_t>(69, 5)},
        {"two-byte distance", Block(8, esc, {1, 2, 3, 4, esc, 1, 3, 0}), {1, 2, 3, 4, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        int64_t result = 0;
        std::vector<uint8_t> out = Decode(c.block, &result);
        EXPECT_EQ(result, static_cast<int64_t>(c.expected.size())) << c.what;
        EXPECT_EQ(out, c.expected) << c.what;
    }
}

// Most cases break one rule and keep the rest plausible. Code 0 with distance byte 3 copies 4
// bytes from 4 back when only one has been written, although 1 + 4 matches the stated size of 5.
// Code 48 copies 10 bytes where only 5 remain.
TEST(ArchiveDecode, MalformedBlocksFailWithoutTouchingMemoryOutside) {
    const uint8_t esc = 0xF0;
    struct Case {
        const char* what;
        std::vector<uint8_t> block;
    } cases[] = {
        {"copy before the start", Block(5, esc, {1, esc, 0, 3})},
        {"copy past the end", Block(6, esc, {1, esc, 48, 0})},
        {"escape at the end", Block(1, esc, {1, esc})},
        {"missing distance byte", Block(5, esc, {1, esc, 1})},
        {"distance width three", Block(5, esc, {1, esc, 3, 0, 0, 0})},
        {"fewer bytes than the head says", Block(9, esc, {1, 2})},
        {"more bytes than the head says", Block(1, esc, {1, 2})},
    };
    for (const Case& c : cases) {
        int64_t result = 0;
        Decode(c.block, &result);
        EXPECT_EQ(result, -1) << c.what;
    }
    // One byte short of the 9-byte head.
    std::vector<uint8_t> shortHead(8, 0);
    EXPECT_EQ(ArchiveDecode(shortHead.data(), shortHead.size(), nullptr, 0), -1);
    std::vector<uint8_t> lying = Block(1, esc, {1});
    lying[4] = 200;  // packed size beyond the block
    EXPECT_EQ(ArchiveDecode(lying.data(), lying.size(), nullptr, 0), -1);
}

TEST(ArchiveEncode, RoundTripsAndShrinksRepetitiveData) {
    // A fixed seed makes the noise the same on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::vector<std::vector<uint8_t>> inputs;
    inputs.push_back({});
    inputs.push_back({42});
    inputs.push_back(std::vector<uint8_t>(100000, 0));
    std::vector<uint8_t> noise(70000);
    for (auto& b : noise) b = static_cast<uint8_t>(rng());
    inputs.push_back(noise);
    std::vector<uint8_t> text;
    for (int i = 0; i < 5000; ++i)
        for (char ch : std::string("the lantern sinks ") + std::to_string(i % 97)) text.push_back(static_cast<uint8_t>(ch));
    inputs.push_back(text);
    std::vector<uint8_t> every;  // every value present, so the escape byte occurs in the data
    // The multiplier cycles through 1, 2 and 3; the rounds with 1 alone already contain all 256
    // values.
    for (int r = 0; r < 300; ++r)
        for (int v = 0; v < 256; ++v) every.push_back(static_cast<uint8_t>(v * (r % 3 + 1)));
    inputs.push_back(every);
    for (const auto& input : inputs) {
        std::vector<uint8_t> packed = ArchiveEncode(input.data(), input.size());
        int64_t result = 0;
        std::vector<uint8_t> out = Decode(packed, &result);
        ASSERT_EQ(result, static_cast<int64_t>(input.size()));
        EXPECT_EQ(out, input);
    }
    // Index 2 is the run of 100000 zeros, so the order of the push_back calls above matters.
    EXPECT_LT(ArchiveEncode(inputs[2].data(), inputs[2].size()).size(), 1000u);
    EXPECT_LT(ArchiveEncode(text.data(), text.size()).size(), text.size() / 4);
}

TEST(ArchiveText, ConvertsBetweenUtf8AndCodePage932) {
    std::string cp932, back;
    ASSERT_TRUE(Utf8ToCp932("ＤＡＴＡ戦闘.png", cp932));
    // The cast is needed because char may be signed, and 0x82 would then compare as a negative
    // number.
    EXPECT_EQ(static_cast<uint8_t>(cp932[0]), 0x82);
    ASSERT_TRUE(Cp932ToUtf8(cp932, back));
    EXPECT_EQ(back, "ＤＡＴＡ戦闘.png");
    // The bytes 0xFF and 0xFE never occur in UTF-8, so the conversion has to report failure.
    EXPECT_FALSE(Utf8ToCp932("\xff\xfe", cp932));
}

}  // namespace
