// The chooser's own small SDL window, drawn with the game's software renderer and default font.
#include <SDL.h>

#include <vector>

#include "app/shell/chooser.h"
#include "platform/renderer.h"
#include "platform/text.h"

namespace {

// Shows the chooser in an SDL window and returns the chosen index, or -1 when it is closed or
// cannot be set up. RunRadioButtonSelecter measures the caption, computes the layout from it, fits
// the text size once, then loops: poll the joystick, drain the events, paint, copy to the window,
// sleep. Input changes a ChooserState; each frame its selection and focus are put into a
// ChooserView, which is what DrawChooser paints. One TextRenderer is shared by measuring and
// drawing, so the size set last is the one in use.
constexpr uint32_t kFace = 0xF0F0F0;  // button-face grey
constexpr uint32_t kInk = 0x070000;
constexpr uint32_t kEdge = 0x707070;
constexpr int kChooserTextSize = 12;
constexpr int kChooserLabelIndent = 17;  // a choice's label starts right of its mark

// Four strips one pixel thick, kept inside the rectangle: the right one starts at x + width - 1
// and the bottom one at y + height - 1.
void Frame(const render::Surface& s, const ChooserRect& r, uint32_t colour, const render::DrawState& st) {
    render::FillRect(s, r.x, r.y, r.x + r.width, r.y + 1, colour, st);
    render::FillRect(s, r.x, r.y + r.height - 1, r.x + r.width, r.y + r.height, colour, st);
    render::FillRect(s, r.x, r.y, r.x + 1, r.y + r.height, colour, st);
    render::FillRect(s, r.x + r.width - 1, r.y, r.x + r.width, r.y + r.height, colour, st);
}

// A smooth disc of radius r centred at (cx, cy), four by four samples a pixel.
void Disc(const render::Surface& s, double cx, double cy, double r, uint32_t colour,
          const render::DrawState& st) {
    // The mask has a spare margin around the disc so that its soft edge is not cut. With cx 18.5
    // and r 6 the disc spans 12.5 to 24.5, while the mask starts at 11 and is 15 pixels wide.
    const int x0 = static_cast<int>(cx - r) - 1, y0 = static_cast<int>(cy - r) - 1;
    const int size = static_cast<int>(2 * r) + 3;
    std::vector<uint8_t> mask(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int in = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel, measured from the
                    // disc's centre.
                    const double dx = x0 + x + (sx + 0.5) / 4 - cx, dy = y0 + y + (sy + 0.5) / 4 - cy;
                    in += dx * dx + dy * dy <= r * r ? 1 : 0;
                }
            // Scales 0..16 hits to 0..255, so a pixel with 8 hits gets 127; the multiplication
            // comes first because in / 16 would round down to 0 for nearly every edge pixel.
            mask[static_cast<size_t>(y) * size + x] = static_cast<uint8_t>(in * 255 / 16);
        }
    render::DrawCoverage(s, x0, y0, mask.data(), size, size, size, colour, st);
}

// A line's left and top so that its ink is centred in the rectangle.
void CentreText(platform::TextRenderer& text, const std::string& line, const ChooserRect& r, int& x, int& y) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    x = r.x;
    y = r.y;
    // Without an ink box the line keeps the rectangle's top left corner.
    if (!text.InkBox(line.c_str(), x0, y0, x1, y1)) return;
    // The ink may begin away from the drawing position, so its offset is taken off again. For x
    // 49, width 76 and ink from 3 to 43, x becomes 49 + 18 - 3 = 64, and the ink has 18 pixels on
    // either side.
    x = r.x + (r.width - (x1 - x0)) / 2 - x0;
    y = r.y + (r.height - (y1 - y0)) / 2 - y0;
}

bool FitsIn(platform::TextRenderer& text, const std::string& line, int width, int height) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // A line with no ink box has nothing that could be cut off, so it counts as fitting.
    if (!text.InkBox(line.c_str(), x0, y0, x1, y1)) return true;
    return x1 - x0 <= width && y1 - y0 <= height;
}

}  // namespace

int CaptionRoom(platform::TextRenderer& text, const char* caption) {
    // Title bars set their caption in a bold face of about 15 px, beside an icon and up to three
    // buttons: the caption's width in our face a little widened, and room for those.
    constexpr int kTitleSize = 15, kTitleButtons = 112;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    text.SetSize(kTitleSize);
    const int width = text.InkBox(caption, x0, y0, x1, y1) ? x1 - x0 : 0;
    // A caption 80 pixels wide asks for 80 + 10 + 112 = 202. The renderer is left at the title
    // size, so the chooser's own size has to be set after this call.
    return width + width / 8 + kTitleButtons;
}

void FitChooserText(platform::TextRenderer& text, const ChooserLayout& layout, const ChooserView& view) {
    // Tries 12 down to 8 and returns with the first size that fits still set, which DrawChooser
    // then relies on. If none fits, the text stays at 8.
    for (int size = kChooserTextSize; size >= kChooserTextSize - 4; --size) {
        text.SetSize(size);
        bool fits = true;
        size_t begin = 0;
        while (fits && begin <= view.prompt.size()) {
            size_t end = view.prompt.find('\n', begin);
            if (end == std::string::npos) end = view.prompt.size();
            // 15 is also the step between prompt lines in DrawChooser, so a line that passes does
            // not run into the next.
            fits = FitsIn(text, view.prompt.substr(begin, end - begin), layout.prompt.width, 15);
            begin = end + 1;
        }
        for (size_t i = 0; fits && i < view.items.size() && i < layout.radios.size(); ++i)
            fits = FitsIn(text, view.items[i], layout.radios[i].width - kChooserLabelIndent,
                          layout.radios[i].height);
        // Keeps the label 2 pixels clear of each side of the button, whose outline takes up the
        // outermost one.
        if (fits) fits = FitsIn(text, view.buttonText, layout.start.width - 4, layout.start.height - 4);
        if (fits) return;
    }
}

void DrawChooser(const render::Surface& surface, const ChooserLayout& layout, const ChooserView& view,
                 platform::TextRenderer& text) {
    render::DrawState state;
    // Covers the whole client area first, which wipes the previous frame's dot and focus colour.
    render::FillRect(surface, 0, 0, layout.clientWidth, layout.clientHeight, kFace, state);
    int lineY = layout.prompt.y;
    size_t begin = 0;
    // Splits the prompt exactly as FitChooserText does, including the empty last line after a
    // closing line break, so the lines drawn are the lines that were measured.
    while (begin <= view.prompt.size()) {
        size_t end = view.prompt.find('\n', begin);
        if (end == std::string::npos) end = view.prompt.size();
        text.Draw(surface, layout.prompt.x, lineY, view.prompt.substr(begin, end - begin).c_str(), kInk,
                  state);
        lineY += 15;
        begin = end + 1;
    }
    // Round marks, as radio choices of one are drawn everywhere: a ring, and a dot in the chosen one.
    for (size_t i = 0; i < view.items.size() && i < layout.radios.size(); ++i) {
        const ChooserRect& r = layout.radios[i];
        // The middle of the 15 pixel row, which falls on the centre of a pixel and keeps the mark
        // symmetrical.
        const double cx = r.x + 7.5, cy = r.y + 7.5;
        Disc(surface, cx, cy, 6.0, kEdge, state);
        // The white disc covers all but the outer pixel of the grey one, which leaves the ring;
        // the order of the three discs matters.
        Disc(surface, cx, cy, 5.0, 0xFFFFFF, state);
        if (static_cast<int>(i) == view.selection) Disc(surface, cx, cy, 2.5, kInk, state);
        text.Draw(surface, r.x + kChooserLabelIndent, r.y, view.items[i].c_str(), kInk, state);
    }
    const ChooserRect& b = layout.start;
    render::FillRect(surface, b.x, b.y, b.x + b.width, b.y + b.height, 0xE1E1E1, state);
    Frame(surface, b, view.startHasFocus ? 0x0078D7 : kEdge, state);
    int tx = 0, ty = 0;
    CentreText(text, view.buttonText, b, tx, ty);
    text.Draw(surface, tx, ty, view.buttonText.c_str(), kInk, state);
}

int RunRadioButtonSelecter(const std::string& caption, const std::string& buttonText,
                           const std::string& prompt, const std::vector<std::string>& items,
                           int defaultIndex) {
    const int n = static_cast<int>(items.size());
    // Nothing has been started yet, so there is nothing to undo. Past this point the default index
    // is valid for items.
    if (n < 1 || defaultIndex < 0 || defaultIndex >= n) return -1;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) return -1;

    SDL_DisplayMode mode{};
    int screenW = 640, screenH = 480;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        screenW = mode.w;
        screenH = mode.h;
    }
    // Set up ahead of the layout, because the caption's width decides how wide the client area
    // becomes.
    platform::TextRenderer text;
    text.SetType(2);
    const ChooserLayout layout =
        ComputeChooserLayout(prompt, n, screenW, screenH, CaptionRoom(text, caption.c_str()));
    SDL_Window* window = SDL_CreateWindow(caption.c_str(), layout.x, layout.y, layout.clientWidth,
                                          layout.clientHeight, SDL_WINDOW_ALWAYS_ON_TOP);
    if (window == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
        return -1;
    }
    SDL_Joystick* stick = SDL_NumJoysticks() > 0 ? SDL_JoystickOpen(0) : nullptr;

    // The renderer's row loops may touch a few pixels past the last row.
    std::vector<uint32_t> pixels(static_cast<size_t>(layout.clientWidth) * layout.clientHeight +
                                 render::kSurfacePadding);
    render::Surface surface{pixels.data(), layout.clientWidth, layout.clientHeight, layout.clientWidth};
    // Holds the strings that stay the same for the chooser's whole life; each frame copies it and
    // fills in the selection and the focus.
    const ChooserView words{prompt, items, buttonText, defaultIndex, true};
    // Has to come after CaptionRoom, which leaves the title size set, and before the first
    // DrawChooser, which sets no size itself.
    FitChooserText(text, layout, words);

    ChooserState chooser = OpenChooser(defaultIndex);
    while (chooser.result == -2) {
        if (stick != nullptr) {
            SDL_JoystickUpdate();
            // Moves SDL's -32768..32767 to the 0..65535 that StepChooserStick expects, so a
            // centred stick reads 32768 and lies between its two limits.
            ChooserJoystickPoll(chooser, n, SDL_JoystickGetButton(stick, 0) != 0,
                                SDL_JoystickGetAxis(stick, 1) + 32768);
        }
        SDL_Event e;
        // Ends as soon as the result is settled, so a close that follows a click on start in the
        // queue does not turn the choice into -1.
        while (chooser.result == -2 && SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT ||
                (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
                ChooserClosed(chooser);
            } else if (e.type == SDL_KEYUP && e.key.keysym.sym == SDLK_RETURN) {
                ChooserEnterReleased(chooser);
            } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_SPACE) {
                ChooserSpacePressed(chooser);
            } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
                ChooserClick(chooser, layout, e.button.x, e.button.y);
            }
        }
        if (chooser.result != -2) break;
        ChooserView view = words;
        view.selection = chooser.selection;
        view.startHasFocus = chooser.startHasFocus;
        DrawChooser(surface, layout, view, text);

        if (SDL_Surface* target = SDL_GetWindowSurface(window)) {
            // Borrows the pixel vector instead of copying it, so freeing the surface leaves the
            // vector in place for the next frame. The pitch is given in bytes.
            SDL_Surface* source =
                SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), layout.clientWidth, layout.clientHeight, 32,
                                                   layout.clientWidth * 4, SDL_PIXELFORMAT_ARGB8888);
            if (source != nullptr) {
                SDL_BlitSurface(source, nullptr, target, nullptr);
                SDL_FreeSurface(source);
            }
            SDL_UpdateWindowSurface(window);
        }
        // Also paces the stick: as a held stick steps every second poll, the selection moves about
        // every 120 ms at the fastest.
        SDL_Delay(60);
    }
    int result = chooser.result;
    text.Reset();
    // The joystick and the window are released while their subsystems are still running.
    if (stick != nullptr) SDL_JoystickClose(stick);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
    return result;
}
