#pragma once
// PNG decoding into premultiplied 0xAARRGGBB, and PNG writing of the back screen.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace platform {

// Leaves new elements uninitialised on resize: a decoder writes every pixel anyway, and clearing
// a picture first costs as much again as filling it.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

using PixelBuffer = std::vector<uint32_t, UninitialisedAllocator<uint32_t>>;

struct Image {
    int width = 0, height = 0;
    PixelBuffer pixels;    // premultiplied, row by row
    bool opaque = false;   // every pixel has alpha 255: transparency changes nothing
    uint32_t version = 0;  // raised whenever pixels change after decoding
};

// Straight 0xAARRGGBB to premultiplied (in may equal out); true when every pixel has alpha 255.
bool Premultiply(const uint32_t* in, uint32_t* out, size_t count);

// False (and out untouched) for anything that is not a whole, sane PNG.
bool DecodePng(const unsigned char* data, size_t size, Image& out);

// A PNG decoded some rows at a time, so that a large picture can be spread over several frames'
// spare time; the result is the same as DecodePng's. The bytes must stay alive and unchanged until
// the decoder is done.
class PngDecoder {
  public:
    PngDecoder(const unsigned char* data, size_t size);
    ~PngDecoder();
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;

    // Decodes up to `rows` more rows (an interlaced picture passes over its rows seven times);
    // true while there is more to do.
    bool Step(int rows);
    bool Failed() const { return state_ == State::failed; }
    // The picture's width once the first step has read the header (0 before).
    int Width() const { return static_cast<int>(width_); }
    // The rows decoded so far, over all passes.
    int64_t RowsDone() const { return rowsDone_; }
    // Once Step has returned false: the picture; false (and out untouched) when it did not decode.
    bool Take(Image& out);

  private:
    enum class State { reading, done, failed };
    void ReadHeader();
    void Close();

    struct Reader {
        const unsigned char* data;
        size_t size;
        size_t pos;
    };
    Reader reader_;
    void* png_ = nullptr;   // png_structp
    void* info_ = nullptr;  // png_infop
    State state_ = State::reading;
    bool started_ = false;
    std::unique_ptr<Image> image_;
    uint32_t width_ = 0, height_ = 0, y_ = 0;
    int pass_ = 0, passes_ = 1;
    int64_t rowsDone_ = 0;
    bool opaque_ = true;
};

// The size a PNG's header gives, read without decoding; false when there is no header to read.
bool PngSize(const unsigned char* data, size_t size, int& width, int& height);

// Writes opaque RGB rows; pitch in pixels.
bool WritePng(const char* path, const uint32_t* pixels, int width, int height, int pitch);

}  // namespace platform
