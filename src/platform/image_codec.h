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

// Writes opaque RGB rows; pitch in pixels.
bool WritePng(const char* path, const uint32_t* pixels, int width, int height, int pitch);

}  // namespace platform
