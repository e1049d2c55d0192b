#pragma once
// A headless game library for one test: started on construction with a fixed seed, ended after.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

class HeadlessLibrary {
  public:
    explicit HeadlessLibrary(uint32_t seed = 12345u);
    ~HeadlessLibrary();
    HeadlessLibrary(const HeadlessLibrary&) = delete;
    HeadlessLibrary& operator=(const HeadlessLibrary&) = delete;
    bool ok() const { return ok_; }

  private:
    bool ok_ = false;
};

// While it lives, drawing calls are recorded but write no pixels (SetPixelsDrawn(false)), for a test
// that reads only the calls; pixels are drawn again when it goes, however the test leaves.
class PixelsUndrawn {
  public:
    PixelsUndrawn() { SetPixelsDrawn(false); }
    ~PixelsUndrawn() { SetPixelsDrawn(true); }
    PixelsUndrawn(const PixelsUndrawn&) = delete;
    PixelsUndrawn& operator=(const PixelsUndrawn&) = delete;
};

// Fills the whole back screen with one opaque colour (0xRRGGBB); leaves blend none and tint neutral.
// Call it before recording starts: it draws like any caller.
void FillScreen(uint32_t rgb);

// The recorded calls of one operation, in order.
std::vector<RecordedCall> RecordedCallsOf(const std::string& op);
