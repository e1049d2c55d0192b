#include "platform/image_codec.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// Larger pictures are not ours; refusing them keeps a corrupt header from exhausting memory.
constexpr png_uint_32 kMaxSide = 16384;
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
            uint32_t x = c * a + 128;
            return (x + (x >> 8)) >> 8;
        };
        out[i] = (a << 24) | (pm((p >> 16) & 255) << 16) | (pm((p >> 8) & 255) << 8) | pm(p & 255);
    }
    return count > 0 && (all & 0xFF000000u) == 0xFF000000u;
}

bool DecodePng(const unsigned char* data, size_t size, Image& out) {
    static_assert(std::endian::native == std::endian::little, "rows are read as B, G, R, A bytes");
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, ThrowError, QuietWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    MemoryReader reader{data, size, 0};
    // Everything the longjmp may skip past lives outside this frame's automatic variables.
    Image* image = new Image;
    std::vector<png_bytep>* rows = new std::vector<png_bytep>;
    bool ok = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &reader, ReadFromMemory);
        png_set_user_limits(png, kMaxSide, kMaxSide);
        // Each chunk's CRC already guards the compressed data; the second checksum over the inflated
        // bytes only costs time.
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        png_read_info(png, info);
        png_uint_32 w = 0, h = 0;
        int depth = 0, colourType = 0, interlace = 0;
        png_get_IHDR(png, info, &w, &h, &depth, &colourType, &interlace, nullptr, nullptr);
        if (w == 0 || h == 0 || static_cast<size_t>(w) * h > kMaxPixels) png_error(png, "size");
        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "layout");
        // B, G, R, A bytes land as straight 0xAARRGGBB words, straight into the picture.
        image->pixels.resize(static_cast<size_t>(w) * h);
        rows->resize(h);
        for (png_uint_32 y = 0; y < h; ++y)
            (*rows)[y] = reinterpret_cast<png_bytep>(image->pixels.data() + static_cast<size_t>(y) * w);
        png_read_image(png, rows->data());
        png_read_end(png, nullptr);
        image->width = static_cast<int>(w);
        image->height = static_cast<int>(h);
        image->opaque = Premultiply(image->pixels.data(), image->pixels.data(), image->pixels.size());
        ok = true;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (ok) out = std::move(*image);
    delete image;
    delete rows;
    return ok;
}

bool WritePng(const char* path, const uint32_t* pixels, int width, int height, int pitch) {
    if (!path || !pixels || width <= 0 || height <= 0) return false;
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, ThrowError, QuietWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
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
    return std::fclose(f) == 0 && ok;
}

}  // namespace platform
