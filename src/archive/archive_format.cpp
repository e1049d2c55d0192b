// The byte format of data archives: key derivation, scrambling, names and packed entries.
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "archive/archive.h"

namespace {

// Holds the byte-level rules that archive reading and writing share; the functions keep no state
// between calls. A key string becomes twelve key bytes, which ArchiveXor applies by file offset,
// so the same call scrambles and restores. Names are folded to one padded, summed form so that
// they can be compared as bytes. ArchiveEncode writes literals and back-references marked by an
// escape byte, and ArchiveDecode reverses them while checking every length and distance, so a
// change to the token layout has to be made in both.
constexpr uint8_t kNoKeyFill = 0xAA;
// Used as the key bytes directly, whereas kNoKeyFill still goes through TransformKeyByte and so
// differs by position.
constexpr uint8_t kFallbackFill = 0xAB;

// The shift is done in int, and the cast drops what passes bit 7: 0x81 turned by 1 gives 0x03.
uint8_t Rotl(uint8_t b, int n) { return static_cast<uint8_t>((b << n) | (b >> (8 - n))); }

// One fixed bit operation per key position; writer and reader share them.
uint8_t TransformKeyByte(int position, uint8_t b) {
    // Every case is reversible, so two different bytes never meet at the same position. 0x41
    // becomes 0xBE at position 0 and 0x14 at position 1; position 11 takes the default.
    switch (position) {
        case 0: return static_cast<uint8_t>(~b);
        case 1: return Rotl(b, 4);
        case 2: return Rotl(b, 1);
        case 3: return b ^ 0x5A;
        case 4: return static_cast<uint8_t>(~Rotl(b, 3));
        case 5: return static_cast<uint8_t>(~b);
        case 6: return Rotl(b, 2);
        case 7: return b ^ 0xC3;
        case 8: return Rotl(b, 4) ^ 0x27;
        case 9: return Rotl(b, 5);
        case 10: return static_cast<uint8_t>(~(b ^ 0x39));
        default: return Rotl(b, 7) ^ 0x96;
    }
}

uint32_t ReadU32(const uint8_t* p) {
    // The casts come before the shifts because a byte would otherwise be promoted to signed int,
    // where a shift by 24 can reach the sign bit.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Overwrites four bytes in place, low byte first; they must already exist in out.
void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
    out[at + 2] = static_cast<uint8_t>(v >> 16);
    out[at + 3] = static_cast<uint8_t>(v >> 24);
}

bool Convert(const char* to, const char* from, const std::string& in, std::string& out) {
    // Clearing first means a failed conversion leaves out empty, and that in and out must be
    // different strings.
    out.clear();
    if (in.empty()) return true;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // Room for the growth: a one-byte half-width katakana takes three bytes in UTF-8.
    std::string buffer(in.size() * 4 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = buffer.data();
    size_t dstLeft = buffer.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1) || srcLeft != 0) return false;
    out.assign(buffer.data(), buffer.size() - dstLeft);
    return true;
}

}  // namespace

// The gap from 0xA0 to 0xDF is left out because half-width katakana there are single bytes.
bool IsCp932LeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

ArchiveKey BuildArchiveKey(const char* keyString) {
    ArchiveKey key{};
    size_t length = keyString ? strnlen(keyString, 12) : 0;
    for (int i = 0; i < 12; ++i) {
        // A short string repeats, so "abc" fills the twelve places four times before the
        // transform. Length 0 takes the fill, which also keeps the modulo from dividing by zero.
        uint8_t base = length > 0 ? static_cast<uint8_t>(keyString[i % length]) : kNoKeyFill;
        key.bytes[i] = TransformKeyByte(i, base);
    }
    return key;
}

ArchiveKey FallbackArchiveKey() {
    ArchiveKey key{};
    std::fill(std::begin(key.bytes), std::end(key.bytes), kFallbackFill);
    return key;
}

void ArchiveXor(uint8_t* data, size_t n, uint64_t position, const ArchiveKey& key) {
    // The key is tied to the offset in the file, not to the buffer: offset 14 starts at key byte
    // 2. A piece can therefore be processed alone if its true position is passed.
    size_t k = static_cast<size_t>(position % 12);
    for (size_t i = 0; i < n; ++i) {
        data[i] ^= key.bytes[k];
        if (++k == 12) k = 0;
    }
}

ArchiveName MakeArchiveName(const std::string& name) {
    ArchiveName result;
    std::vector<uint8_t> upper;
    const auto* s = reinterpret_cast<const uint8_t*>(name.data());
    size_t n = name.size();
    for (size_t i = 0; i < n; ++i) {
        uint8_t b = s[i];
        // The second byte of a pair may fall in a..z, and upper-casing it would turn it into
        // another character. A lead byte at the very end has no partner and is copied alone.
        if (IsCp932LeadByte(b) && i + 1 < n) {
            upper.push_back(b);
            upper.push_back(s[++i]);
        } else if (b >= 'a' && b <= 'z') {
            upper.push_back(static_cast<uint8_t>(b - 'a' + 'A'));
        } else {
            upper.push_back(b);
        }
    }
    uint32_t sum = 0;
    for (uint8_t b : upper) sum += b;
    // Adding 4 rather than 3 guarantees at least one zero byte at the end: "ABC" takes one unit,
    // "ABCD" takes two.
    size_t units = (upper.size() + 4) / 4;
    upper.resize(units * 4, 0);
    result.upper = std::move(upper);
    result.units = static_cast<uint16_t>(units);
    result.checksum = static_cast<uint16_t>(sum & 0xFFFF);
    return result;
}

int64_t ArchiveDecode(const uint8_t* block, size_t blockSize, uint8_t* dest, size_t destCapacity) {
    if (block == nullptr || blockSize < kArchivePackedHeadSize) return -1;
    uint32_t unpackedSize = ReadU32(block);
    uint32_t packedSize = ReadU32(block + 4);
    if (packedSize < kArchivePackedHeadSize || packedSize > blockSize) return -1;
    // This size is the head's own claim; the tokens have not been checked yet.
    if (dest == nullptr) return unpackedSize;
    if (destCapacity < unpackedSize) return -1;
    const uint8_t escape = block[8];
    const uint8_t* in = block + kArchivePackedHeadSize;
    const uint8_t* end = block + packedSize;
    size_t out = 0;
    while (in < end) {
        uint8_t b = *in++;
        if (b != escape) {
            if (out >= unpackedSize) return -1;
            dest[out++] = b;
            continue;
        }
        if (in >= end) return -1;
        uint8_t c = *in++;
        if (c == escape) {
            if (out >= unpackedSize) return -1;
            dest[out++] = escape;
            continue;
        }
        // A second byte equal to the escape means a literal, so the packer stores codes from that
        // value upwards one higher. With escape 0x10, code 0x10 arrives as 0x11.
        uint32_t code = c > escape ? c - 1u : c;
        uint32_t lengthBits = code >> 3;
        if (code & 4) {
            if (in >= end) return -1;
            // Five bits from the code and eight from this byte give at most 8191, hence a longest
            // copy of 8195.
            lengthBits |= static_cast<uint32_t>(*in++) << 5;
        }
        size_t length = lengthBits + 4;
        uint32_t distance = 0;
        switch (code & 3) {
            case 0:
                if (end - in < 1) return -1;
                distance = in[0];
                in += 1;
                break;
            case 1:
                if (end - in < 2) return -1;
                distance = in[0] | in[1] << 8;
                in += 2;
                break;
            case 2:
                if (end - in < 3) return -1;
                distance = in[0] | in[1] << 8 | static_cast<uint32_t>(in[2]) << 16;
                in += 3;
                break;
            default: return -1;  // the packer never writes width 3
        }
        size_t back = static_cast<size_t>(distance) + 1;
        // out never exceeds unpackedSize, so the subtraction cannot wrap. back is at least 1,
        // which rejects a copy before the first output byte.
        if (back > out || length > unpackedSize - out) return -1;
        // Byte by byte, so that a copy longer than its distance repeats the last bytes.
        for (size_t i = 0; i < length; ++i, ++out) dest[out] = dest[out - back];
    }
    if (out != unpackedSize) return -1;
    return unpackedSize;
}

std::vector<uint8_t> ArchiveEncode(const uint8_t* data, size_t size) {
    // The escape byte: the rarest value, the highest among equals.
    std::array<size_t, 256> counts{};
    for (size_t i = 0; i < size; ++i) ++counts[data[i]];
    int escape = 255;
    for (int v = 255; v >= 0; --v)
        if (counts[v] < counts[escape]) escape = v;

    constexpr size_t kMaxLength = 8195;
    constexpr size_t kMaxDistance = 16777215;
    constexpr int kMaxCandidates = 64;  // bounds the search on long runs of repeated prefixes

    // Chains of earlier positions by their first three bytes.
    constexpr int kHashBits = 17;
    // head holds the latest position for each hash and previous links to the one before it, so
    // candidates come nearest first.
    std::vector<int64_t> head(size_t{1} << kHashBits, -1);
    std::vector<int64_t> previous(size, -1);
    auto key3 = [&](size_t p) {
        uint32_t k = static_cast<uint32_t>(data[p]) << 16 | data[p + 1] << 8 | data[p + 2];
        return (k * 2654435761u) >> (32 - kHashBits);
    };
    auto enter = [&](size_t p) {
        // key3 reads three bytes, so the last two positions are not entered.
        if (p + 3 > size) return;
        uint32_t k = key3(p);
        previous[p] = head[k];
        head[k] = static_cast<int64_t>(p);
    };

    std::vector<uint8_t> out(kArchivePackedHeadSize, 0);
    out.reserve(size + size / 8 + 16);
    size_t pos = 0;
    while (pos < size) {
        size_t bestLength = 0, bestDistance = 0;
        long bestScore = 0;
        if (size - pos >= 5) {
            int tried = 0;
            for (int64_t cand = head[key3(pos)]; cand >= 0 && tried < kMaxCandidates;
                 cand = previous[cand], ++tried) {
                size_t distance = pos - static_cast<size_t>(cand);
                // Later candidates in the chain lie further back still, so the search can stop.
                if (distance > kMaxDistance) break;
                size_t limit = std::min(kMaxLength, size - pos);
                size_t len = 0;
                while (len < limit && data[cand + len] == data[pos + len]) ++len;
                if (len < 4) continue;
                // The cost is the token's size in bytes. Length 40 at distance 300 takes 2 + 1 + 2
                // = 5, for a score of 35; on equal scores the nearer match stays.
                long cost = 2 + (len >= 36 ? 1 : 0) + (distance - 1 < 256 ? 1 : distance - 1 < 65536 ? 2 : 3);
                long score = static_cast<long>(len) - cost;
                if (score > bestScore) {
                    bestScore = score;
                    bestLength = len;
                    bestDistance = distance;
                }
            }
        }
        // Entered after the search, or the position would find itself at distance 0.
        enter(pos);
        if (bestLength >= 4 && bestScore > 0) {
            uint32_t d = static_cast<uint32_t>(bestDistance - 1);
            uint32_t width = d < 256 ? 0 : d < 65536 ? 1 : 2;
            uint32_t extra = bestLength >= 36 ? 4 : 0;
            // Length 40 at distance 300 gives 36 << 3 | 4 | 1 = 293, cut to 37 below, with 36 >> 5
            // = 1 in the extra byte. The decoder rebuilds 4 + 32 + 4 = 40.
            uint32_t code = static_cast<uint32_t>((bestLength - 4) << 3) | extra | width;
            code &= 0xFF;  // the low five length bits; the rest goes in the extra byte
            // Width is at most 2, so code is at most 254 and the step up still fits a byte.
            if (code >= static_cast<uint32_t>(escape)) code += 1;
            out.push_back(static_cast<uint8_t>(escape));
            out.push_back(static_cast<uint8_t>(code));
            if (extra) out.push_back(static_cast<uint8_t>((bestLength - 4) >> 5));
            for (uint32_t i = 0; i <= width; ++i) out.push_back(static_cast<uint8_t>(d >> (8 * i)));
            // The covered positions are entered too, so later matches can start inside this one.
            for (size_t p = pos + 1; p < pos + bestLength; ++p) enter(p);
            pos += bestLength;
        } else {
            out.push_back(data[pos]);
            if (data[pos] == escape) out.push_back(static_cast<uint8_t>(escape));
            ++pos;
        }
    }
    // The head is filled in last because the packed size, which includes the head, is known only
    // now. Empty input gives just the nine head bytes.
    PutU32(out, 0, static_cast<uint32_t>(size));
    PutU32(out, 4, static_cast<uint32_t>(out.size()));
    out[8] = static_cast<uint8_t>(escape);
    return out;
}

bool Utf8ToCp932(const std::string& utf8, std::string& out) { return Convert("CP932", "UTF-8", utf8, out); }
bool Cp932ToUtf8(const std::string& cp932, std::string& out) { return Convert("UTF-8", "CP932", cp932, out); }
