#pragma once
// PNG decoding into premultiplied 0xAARRGGBB, and PNG writing of the back screen.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // premultiplied, row by row
    bool opaque = false;           // every pixel has alpha 255: transparency changes nothing
};

// Sets image.opaque from its pixels.
void MarkOpaque(Image& image);

// False (and out untouched) for anything that is not a whole, sane PNG.
bool DecodePng(const unsigned char* data, size_t size, Image& out);

// Writes opaque RGB rows; pitch in pixels.
bool WritePng(const char* path, const uint32_t* pixels, int width, int height, int pitch);

}  // namespace platform
