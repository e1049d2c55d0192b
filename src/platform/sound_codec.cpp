#include "platform/sound_codec.h"

#include <vorbis/vorbisfile.h>

#include <cstring>

namespace platform {

namespace {

uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Longer sounds than this are not ours; a corrupt header must not make us allocate gigabytes.
constexpr int64_t kMaxFrames = int64_t{48000} * 60 * 20;

bool DecodeWav(const std::vector<unsigned char>& b, SoundData& out) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    size_t pos = 12;
    int format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;  // kept unsigned until checked: a header's rate may be 2^31 or more
    bool haveFormat = false;
    while (pos + 8 <= b.size()) {
        uint32_t id = Le32(b.data() + pos);
        size_t len = Le32(b.data() + pos + 4);
        size_t body = pos + 8;
        if (len > b.size() - body) return false;  // a chunk cut short: the file is truncated
        if (id == Le32(reinterpret_cast<const unsigned char*>("fmt "))) {
            if (len < 16) return false;
            format = Le16(b.data() + body);
            channels = Le16(b.data() + body + 2);
            rate = Le32(b.data() + body + 4);
            blockAlign = Le16(b.data() + body + 12);
            bits = Le16(b.data() + body + 14);
            if (format == 0xFFFE && len >= 26) format = Le16(b.data() + body + 24);
            haveFormat = true;
        } else if (id == Le32(reinterpret_cast<const unsigned char*>("data"))) {
            if (!haveFormat) return false;
            if (channels < 1 || channels > 8 || !IsPlayableRate(rate)) return false;
            bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            bool flt = format == 3 && bits == 32;
            if (!pcm && !flt) return false;
            int bytesPer = bits / 8;
            if (blockAlign != bytesPer * channels) return false;
            int64_t frames = static_cast<int64_t>(len / blockAlign);
            if (frames <= 0 || frames > kMaxFrames) return false;
            int outCh = channels >= 2 ? 2 : 1;
            out.rate = static_cast<int>(rate);
            out.channels = outCh;
            out.frames = frames;
            out.pcm.assign(static_cast<size_t>(frames) * outCh, 0);
            const unsigned char* p = b.data() + body;
            for (int64_t f = 0; f < frames; ++f) {
                for (int ch = 0; ch < outCh; ++ch) {
                    const unsigned char* s = p + f * blockAlign + ch * bytesPer;
                    int v;
                    if (flt) {
                        float x;
                        std::memcpy(&x, s, 4);
                        x = x > 1.0f ? 1.0f : x < -1.0f ? -1.0f : x;
                        v = static_cast<int>(x * 32767.0f);
                    } else if (bits == 8) {
                        v = (s[0] - 128) << 8;
                    } else if (bits == 16) {
                        v = static_cast<int16_t>(Le16(s));
                    } else if (bits == 24) {
                        v = static_cast<int16_t>(s[1] | (s[2] << 8));
                    } else {
                        v = static_cast<int16_t>(Le16(s + 2));
                    }
                    out.pcm[static_cast<size_t>(f) * outCh + ch] = static_cast<int16_t>(v);
                }
            }
            return true;
        }
        pos = body + len + (len & 1);
    }
    return false;
}

struct MemoryFile {
    const std::vector<unsigned char>* bytes;
    size_t pos;
};

size_t MemRead(void* out, size_t size, size_t count, void* src) {
    auto* m = static_cast<MemoryFile*>(src);
    if (size == 0) return 0;
    size_t avail = (m->bytes->size() - m->pos) / size;
    size_t n = count < avail ? count : avail;
    std::memcpy(out, m->bytes->data() + m->pos, n * size);
    m->pos += n * size;
    return n;
}

int MemSeek(void* src, ogg_int64_t offset, int whence) {
    auto* m = static_cast<MemoryFile*>(src);
    int64_t base = whence == SEEK_CUR   ? static_cast<int64_t>(m->pos)
                   : whence == SEEK_END ? static_cast<int64_t>(m->bytes->size())
                                        : 0;
    int64_t target = base + offset;
    if (target < 0 || target > static_cast<int64_t>(m->bytes->size())) return -1;
    m->pos = static_cast<size_t>(target);
    return 0;
}

long MemTell(void* src) {
    return static_cast<long>(static_cast<MemoryFile*>(src)->pos);
}

const ov_callbacks kMemoryCallbacks = {MemRead, MemSeek, nullptr, MemTell};

// A whole Ogg file ends with a complete page that carries the end-of-stream flag; a cut file does not.
bool EndsWithCompleteLastPage(const std::vector<unsigned char>& b) {
    if (b.size() < 27) return false;
    for (size_t i = b.size() - 27 + 1; i-- > 0;) {
        if (std::memcmp(b.data() + i, "OggS", 4) != 0) continue;
        size_t segments = b[i + 26];
        if (i + 27 + segments > b.size()) return false;
        size_t body = 0;
        for (size_t s = 0; s < segments; ++s) body += b[i + 27 + s];
        return i + 27 + segments + body == b.size() && (b[i + 5] & 0x04) != 0;
    }
    return false;
}

// Frames decoded into out (only counted when out is null), or -1 once the decoder reports any fault
// (a hole, a bad link, a read error). After a fault the decoder's state is not to be trusted again:
// when libvorbis fails to set up a damaged stream's codebooks, a later read on the same decoder can
// divide by zero.
int ReadFrames(OggVorbis_File* vf, int channels, int16_t* out, int maxFrames) {
    int got = 0;
    while (got < maxFrames) {
        float** pcm = nullptr;
        int section = 0;
        long n = ov_read_float(vf, &pcm, maxFrames - got, &section);
        if (n < 0) return -1;
        if (n == 0) break;
        if (out) {
            vorbis_info* vi = ov_info(vf, section);
            int src = vi ? vi->channels : 1;
            for (long f = 0; f < n; ++f) {
                for (int ch = 0; ch < channels; ++ch) {
                    float x = pcm[ch < src ? ch : src - 1][f];
                    x = x > 1.0f ? 1.0f : x < -1.0f ? -1.0f : x;
                    out[(got + f) * channels + ch] = static_cast<int16_t>(x * 32767.0f);
                }
            }
        }
        got += static_cast<int>(n);
    }
    return got;
}

constexpr int kDecodeChunk = 4096;

// Decodes the stream from where it stands to its end, appending the samples to keep when given.
// The length in frames, or -1 when any part of the stream fails or it runs past kMaxFrames.
int64_t DecodeToEnd(OggVorbis_File* vf, int channels, std::vector<int16_t>* keep) {
    std::vector<int16_t> chunk(keep ? static_cast<size_t>(kDecodeChunk) * channels : 0);
    int64_t frames = 0;
    int16_t* into = keep ? chunk.data() : nullptr;
    for (int n; (n = ReadFrames(vf, channels, into, kDecodeChunk)) != 0;) {
        if (n < 0) return -1;
        frames += n;
        if (frames > kMaxFrames) return -1;
        if (keep)
            keep->insert(keep->end(), chunk.begin(), chunk.begin() + static_cast<ptrdiff_t>(n) * channels);
    }
    return frames;
}

// Every Ogg file is decoded whole once here, streamed or not: a damaged packet shows now, as a
// refused load, instead of as a fault in the mixer while the track plays.
bool DecodeOgg(std::vector<unsigned char> bytes, bool stream, SoundData& out) {
    if (!EndsWithCompleteLastPage(bytes)) return false;
    auto shared = std::make_shared<const std::vector<unsigned char>>(std::move(bytes));
    MemoryFile mf{shared.get(), 0};
    OggVorbis_File vf;
    if (ov_open_callbacks(&mf, &vf, nullptr, 0, kMemoryCallbacks) != 0) return false;
    vorbis_info* vi = ov_info(&vf, -1);
    ogg_int64_t total = ov_pcm_total(&vf, -1);
    bool ok = vi && vi->channels >= 1 && IsPlayableRate(vi->rate) && total > 0 && total <= kMaxFrames;
    if (ok) {
        int channels = vi->channels >= 2 ? 2 : 1;
        int64_t frames = DecodeToEnd(&vf, channels, stream ? nullptr : &out.pcm);
        out.pcm.shrink_to_fit();  // grown as decoded: the length in the header is not to be trusted
        ok = frames > 0;
        out.rate = static_cast<int>(vi->rate);
        out.channels = channels;
        out.frames = frames;
        if (stream) out.encoded = shared;
    }
    ov_clear(&vf);
    return ok;
}

}  // namespace

bool DecodeSound(std::vector<unsigned char> bytes, bool stream, SoundData& out) {
    SoundData result;
    bool ok = false;
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0)
        ok = DecodeWav(bytes, result);
    else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
        ok = DecodeOgg(std::move(bytes), stream, result);
    if (ok) out = std::move(result);
    return ok;
}

struct OggStream::Impl {
    std::shared_ptr<const std::vector<unsigned char>> bytes;
    MemoryFile file{nullptr, 0};
    OggVorbis_File vf{};
    int channels = 1;
};

OggStream::OggStream(std::shared_ptr<const std::vector<unsigned char>> bytes) : impl_(new Impl) {
    impl_->bytes = std::move(bytes);
    Open();
}

OggStream::~OggStream() {
    if (open_) ov_clear(&impl_->vf);
}

void OggStream::Open() {
    impl_->file = MemoryFile{impl_->bytes.get(), 0};
    if (!impl_->bytes) return;
    if (ov_open_callbacks(&impl_->file, &impl_->vf, nullptr, 0, kMemoryCallbacks) != 0) return;
    vorbis_info* vi = ov_info(&impl_->vf, -1);
    impl_->channels = vi && vi->channels >= 2 ? 2 : 1;
    open_ = true;
}

int OggStream::Read(int16_t* out, int maxFrames) {
    if (!open_ || failed_) return 0;
    int n = ReadFrames(&impl_->vf, impl_->channels, out, maxFrames);
    if (n >= 0) return n;
    failed_ = true;
    return 0;
}

// Opening afresh walks the file exactly as the load did; a seek would take paths through the
// pages that the load never tried.
void OggStream::Rewind() {
    if (!open_ || failed_) return;
    ov_clear(&impl_->vf);
    open_ = false;
    Open();
    if (!open_) failed_ = true;
}

}  // namespace platform
