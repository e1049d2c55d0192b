/*
 * Starts and ends the library around a test and puts the recording, blend and tint back to
 * neutral.
 */
#include "support/platform_harness.h"

HeadlessLibrary::HeadlessLibrary(uint32_t seed) {
    // Headless mode and the seed are set before the library starts.
    SetHeadless(true);
    SetRandomSeed(seed);
    ok_ = StartLibrary() == 0;
}

HeadlessLibrary::~HeadlessLibrary() {
    StopRecording();
    ClearRecordedCalls();
    SetBlendMode(0, 0);
    SetDrawTint(255, 255, 255);
    EndLibrary();
}

void FillScreen(uint32_t rgb) {
    // The top byte makes the pixel opaque; this single pixel is then stretched over the screen.
    uint32_t pixel = 0xFF000000u | rgb;
    int g = CreateGraphFromPixels(1, 1, &pixel);
    SetBlendMode(0, 0);
    SetDrawTint(255, 255, 255);
    DrawGraphStretched(0, 0, kScreenWidth, kScreenHeight, g, 0);
    ReleaseGraph(g);
}

std::vector<RecordedCall> RecordedCallsOf(const std::string& op) {
    std::vector<RecordedCall> out;
    for (const RecordedCall& c : GetRecordedCalls())
        if (c.op == op) out.push_back(c);
    return out;
}
