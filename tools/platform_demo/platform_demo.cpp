// Opens the game window and draws a few seconds of text, turning sprites, an additive glow, an
// alpha veil and a tinted, mirrored picture; plays a sound when one is given. Escape or closing
// the window ends it early.
//   platform_demo [--frames N] [--capture window.png] [--screen screen.png] [--sound file]
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

// Builds two kinds of picture in memory, a round glow and a shield, then runs a frame loop that
// draws them with the tint, blend and transform calls of the platform layer. Pictures and sound
// are made once, after StartLibrary has succeeded, and reused in each frame. Tint and blend mode
// are shared drawing state, so the loop sets them back before the drawing that needs plain
// colours. The optional pictures are saved after the loop, before EndLibrary.
int MakeGlow(int size, uint32_t rgb) {
    std::vector<uint32_t> px(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The half-pixel offset samples pixel centres and keeps the glow symmetric: at size
            // 32, x = 0 gives -0.96875 and x = 31 gives 0.96875.
            double dx = (x + 0.5) / size * 2 - 1, dy = (y + 0.5) / size * 2 - 1;
            double r = std::sqrt(dx * dx + dy * dy);
            // Opacity falls with the square of the distance left to the rim: r = 0.5 gives 255 *
            // 0.25, cut to 63. From r = 1 outwards it is 0, which leaves the corners clear.
            uint32_t a = r >= 1 ? 0 : static_cast<uint32_t>(255 * (1 - r) * (1 - r));
            px[static_cast<size_t>(y) * size + x] = (a << 24) | rgb;
        }
    return CreateGraphFromPixels(size, size, px.data());
}

int MakeEmblem() {
    // A shield-like shape: a blue field with a gold border, transparent outside.
    const int w = 48, h = 56;
    // Pixels start as 0, fully transparent, so the loop can skip those outside the shape.
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double nx = (x + 0.5 - w / 2.0) / (w / 2.0), ny = (y + 0.5) / h;
            // Half the shield's width at this height: full down to 0.6, then narrowing to a point.
            // At ny = 0.8 it is 1 - 0.2 / 0.4 = 0.5.
            double half = ny < 0.6 ? 1.0 : 1.0 - (ny - 0.6) / 0.4;
            if (std::fabs(nx) > half) continue;
            bool border = std::fabs(nx) > half - 0.12 || y < 4;
            px[static_cast<size_t>(y) * w + x] =
                border ? 0xFFE0B040u : (x < w / 2 ? 0xFF2050C0u : 0xFF3070E0u);
        }
    return CreateGraphFromPixels(w, h, px.data());
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 180;
    std::string capture, screen, sound;
    // Options are read as flag and value pairs; an unknown pair is skipped, and so is a last flag
    // without a value.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--frames"))
            frames = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--capture"))
            capture = argv[i + 1];
        else if (!std::strcmp(argv[i], "--screen"))
            screen = argv[i + 1];
        else if (!std::strcmp(argv[i], "--sound"))
            sound = argv[i + 1];
    }
    SetWindowCaption("Thirty Fathoms - library demo");
    ChangeWindowMode(1);
    SetLogFileOutput(0);
    if (StartLibrary() != 0) {
        std::fprintf(stderr, "the game library could not open its window\n");
        return 1;
    }
    SetDefaultFontType(3);
    SetDefaultFontThickness(4);
    SetDefaultFontSize(15);
    SetDefaultFontFace("HG創英角ﾎﾟｯﾌﾟ体", -1);
    SetSamplingMode(1);
    SetSoundLoadMode(3);
    SelectDrawTarget(kBackScreen);
    int glow = MakeGlow(32, 0xFFB050);
    int blueGlow = MakeGlow(32, 0x50A0FF);
    int emblem = MakeEmblem();
    int music = sound.empty() ? -1 : LoadSoundFile(sound.c_str(), 3, -1);
    if (music != -1) PlaySoundHandle(music, kPlayLoop, 1);
    int f = 0;
    // Messages are pumped before the key is tested, on each pass. f rises only after PresentFrame,
    // so it ends as the number of frames shown.
    for (; f < frames && PumpWindowMessages() == 0 && !IsKeyHeld(kKeyEscape); ++f) {
        ClearDrawTarget();
        for (int band = 0; band < 24; ++band)
            DrawRectangle(0, band * 20, 640, band * 20 + 20, MakeColorCode(10, 20 + band * 3, 50 + band * 6),
                          1);
        DrawGraphAt(60, 80, emblem, 1);
        SetDrawTint(255, 160, 160);
        DrawGraphMirrored(130, 80, emblem, 1);
        SetDrawTint(255, 255, 255);
        DrawGraphRotated(260, 110, 1.0 + 0.5 * std::sin(f * 0.05), f * 0.03, emblem, 1, 0);
        DrawGraphWarped(340, 70, 420, 90, 410, 150, 330, 140, emblem, 1);
        SetBlendMode(kBlendAdd, 220);
        for (int i = 0; i < 60; ++i) {
            // 60 steps of 0.1047 make about one full turn, which spreads the glows evenly round
            // the ellipse; the f term turns the ring.
            double a = i * 0.1047 + f * 0.02;
            DrawGraphRotated(320 + static_cast<int>(150 * std::cos(a)),
                             300 + static_cast<int>(60 * std::sin(a)), 0.6 + 0.4 * std::sin(a * 3 + f * 0.1),
                             a, i % 2 ? glow : blueGlow, 1, 0);
        }
        SetBlendMode(kBlendAlpha, 150);
        DrawRectangle(20, 380, 620, 460, 0x000000, 1);
        // Blending ends here so that the frame and text over the veil are drawn solid.
        SetBlendMode(kBlendNone, 0);
        DrawRectangle(20, 380, 620, 460, 0xE0B040, 0);
        DrawFormattedText(36, 392, 0xFFFFFF, "Thirty Fathoms  frame %d  (Escape quits)", f);
        DrawFormattedText(36, 420, 0xFFE080, "深淵へようこそ  ＤＡＴＡ %.1f％", 12.5 + f % 10);
        PresentFrame();
    }
    if (!screen.empty()) SaveScreenPng(screen.c_str());
    // With no capture path the call is skipped and counts as success, so only a requested capture
    // that fails changes the exit code.
    bool captured = capture.empty() || SaveWindowPng(capture.c_str());
    std::printf("presented %d frames%s\n", f, captured ? "" : " (window capture failed)");
    EndLibrary();
    return captured ? 0 : 1;
}
