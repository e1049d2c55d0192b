/*
 * Turns PNG bytes in memory into premultiplied 0xAARRGGBB pixels and writes pixel rows out as an
 * RGB PNG, both through libpng. A decoder is built over the bytes, stepped until it returns false,
 * then asked for its picture. The first step reads the header and sizes the picture; rows are
 * decoded in place and premultiplied on their last pass. Errors while libpng reads or writes come
 * back as a long jump to the setjmp in Step or WritePng, so that work has to run under one of
 * them.
 */
#include "platform/image_codec.h"

#include <png.h>

#include <bit>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// Larger pictures are not ours; refusing them keeps a corrupt header from exhausting memory.
constexpr png_uint_32 kMaxSide = 16384;
// At four bytes a pixel this is 256 MiB: 8192 by 8192 just passes, while 16384 by 16384 is refused
// though each side is allowed.
constexpr size_t kMaxPixels = size_t{64} << 20;

struct MemoryReader {
    const unsigned char* data;
    size_t size;
    size_t pos;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (count > r->size - r->pos) png_error(png, "truncated");
    std::memcpy(out, r->data + r->pos, count);
    r->pos += count;
}

void QuietWarning(png_structp, png_const_charp) {}
void ThrowError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

}  // namespace

// ANDing the pixels together leaves the top byte at 255 only if every alpha was 255. An empty run
// returns false.
bool Premultiply(const uint32_t* in, uint32_t* out, size_t count) {
    uint32_t all = 0xFF000000u;
    for (size_t i = 0; i < count; ++i) {
        uint32_t p = in[i], a = p >> 24;
        all &= p;
        if (a == 255) {
            out[i] = p;
            continue;
        }
        auto pm = [a](uint32_t c) {
            // Rounded division by 255 without dividing: c 200 with a 128 gives x 25728, then
            // (25728 + 100) >> 8 = 100, where 200 * 128 / 255 is about 100.4.
            uint32_t x = c * a + 128;
            return (x + (x >> 8)) >> 8;
        };
        out[i] = (a << 24) | (pm((p >> 16) & 255) << 16) | (pm((p >> 8) & 255) << 8) | pm(p & 255);
    }
    return count > 0 && (all & 0xFF000000u) == 0xFF000000u;
}

bool PngSize(const unsigned char* data, size_t size, int& width, int& height) {
    // The signature, then the header chunk: length, "IHDR", width and height big-endian.
    if (!data || size < 24 || png_sig_cmp(data, 0, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    const auto field = [data](size_t at) {
        return (uint32_t{data[at]} << 24) | (uint32_t{data[at + 1]} << 16) | (uint32_t{data[at + 2]} << 8) |
               uint32_t{data[at + 3]};
    };
    const uint32_t w = field(16), h = field(20);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool DecodePng(const unsigned char* data, size_t size, Image& out) {
    PngDecoder decoder(data, size);
    // One step is enough: at most 16384 rows over seven passes make 114688, far below INT_MAX.
    while (decoder.Step(INT_MAX)) {
    }
    return decoder.Take(out);
}

PngDecoder::PngDecoder(const unsigned char* data, size_t size) : reader_{data, size, 0} {
    static_assert(std::endian::native == std::endian::little, "rows are read as B, G, R, A bytes");
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        state_ = State::failed;
        return;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, ThrowError, QuietWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    png_ = png;
    info_ = info;
    if (!png || !info) state_ = State::failed;
}

PngDecoder::~PngDecoder() {
    Close();
}

// Runs from Step on success or failure and again from the destructor; the nulled pointers make the
// second call do nothing.
void PngDecoder::Close() {
    if (png_ == nullptr) return;
    auto png = static_cast<png_structp>(png_);
    auto info = static_cast<png_infop>(info_);
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    png_ = nullptr;
    info_ = nullptr;
}

// Must run under Step's setjmp: png_error, here and inside libpng, jumps back there.
void PngDecoder::ReadHeader() {
    auto png = static_cast<png_structp>(png_);
    auto info = static_cast<png_infop>(info_);
    png_set_read_fn(png, &reader_, ReadFromMemory);
    png_set_user_limits(png, kMaxSide, kMaxSide);
    // Each chunk's CRC already guards the compressed data; the second checksum over the inflated
    // bytes only costs time.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colourType = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colourType, &interlace, nullptr, nullptr);
    if (w == 0 || h == 0 || static_cast<size_t>(w) * h > kMaxPixels) png_error(png, "size");
    // Palette, grey, low-depth and 16-bit pictures all become 8-bit colour with alpha, 0xFF where
    // the file has none. png_read_update_info must follow these requests, or the row size checked
    // below would not reflect them. A 320-wide picture must give 1280 bytes, since rows are
    // written straight into four-byte pixels.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    passes_ = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "layout");
    // B, G, R, A bytes land as straight 0xAARRGGBB words, straight into the picture.
    image_ = std::make_unique<Image>();
    image_->pixels.resize(static_cast<size_t>(w) * h);
    width_ = w;
    height_ = h;
}

bool PngDecoder::Step(int rows) {
    if (state_ != State::reading) return false;
    auto png = static_cast<png_structp>(png_);
    // Only members change below: a longjmp from the library skips no destructor.
    if (setjmp(png_jmpbuf(png)) != 0) {
        state_ = State::failed;
        image_.reset();
        Close();
        return false;
    }
    if (!started_) {
        started_ = true;
        ReadHeader();
    }
    // An interlaced picture starts y_ over for each pass, so 100 rows count as 700. Below,
    // Premultiply stands before opaque_ in the && so that it still runs once a transparent row has
    // been seen.
    for (int n = 0; n < rows && pass_ < passes_; ++n) {
        uint32_t* row = image_->pixels.data() + static_cast<size_t>(y_) * width_;
        png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
        // A row's last pass leaves it whole (interlaced rows that the last pass skips are whole
        // already): it is premultiplied then.
        if (pass_ == passes_ - 1) opaque_ = Premultiply(row, row, width_) && opaque_;
        ++rowsDone_;
        if (++y_ == height_) {
            y_ = 0;
            ++pass_;
        }
    }
    if (pass_ < passes_) return true;
    // Reads the chunks after the pixels; an error there still jumps to the setjmp above and
    // discards the picture.
    png_read_end(png, nullptr);
    state_ = State::done;
    Close();
    return false;
}

bool PngDecoder::Take(Image& out) {
    if (state_ != State::done || !image_) return false;
    image_->width = static_cast<int>(width_);
    image_->height = static_cast<int>(height_);
    image_->opaque = opaque_;
    out = std::move(*image_);
    image_.reset();
    return true;
}

bool WritePng(const char* path, const uint32_t* pixels, int width, int height, int pitch) {
    if (!path || !pixels || width <= 0 || height <= 0) return false;
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, ThrowError, QuietWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Set before setjmp and not changed after it, so the pointer is still good to delete after a
    // long jump.
    std::vector<unsigned char>* row = new std::vector<unsigned char>(static_cast<size_t>(width) * 3);
    bool ok = false;
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            const uint32_t* s = pixels + static_cast<size_t>(y) * pitch;
            for (int x = 0; x < width; ++x) {
                (*row)[x * 3] = static_cast<unsigned char>(s[x] >> 16);
                (*row)[x * 3 + 1] = static_cast<unsigned char>(s[x] >> 8);
                (*row)[x * 3 + 2] = static_cast<unsigned char>(s[x]);
            }
            png_write_row(png, row->data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    if (png) png_destroy_write_struct(&png, &info);
    delete row;
    // Closing flushes what is still buffered, so a failure there, such as a full disk, also makes
    // the result false. A file that failed midway stays at path.
    return std::fclose(f) == 0 && ok;
}

}  // namespace platform
