// The chooser's own small SDL window, drawn with the game's software renderer and default font.
#include <SDL.h>

#include <vector>

#include "app/chooser.h"
#include "platform/renderer.h"
#include "platform/text.h"

namespace {

// Opens a small always-on-top SDL window with a prompt, one radio choice per item and a start
// button, and blocks until the user picks or closes. Each pass of the loop polls the joystick,
// then the event queue, then repaints everything. Input goes through the Chooser functions, which
// change one ChooserState, and the loop runs for as long as its result is -2. Drawing goes to a
// pixel vector in memory, which SDL then copies to the window. Bad arguments or a failed setup
// give -1.
constexpr uint32_t kFace = 0xF0F0F0;  // button-face grey
constexpr uint32_t kInk = 0x070000;
constexpr uint32_t kEdge = 0x707070;

// Draws the outline as four strips one pixel thick that lie inside the rectangle. With x 10 and
// width 11 the right strip runs from 20 to 21, so neighbouring controls are not touched.
void Frame(const render::Surface& s, const ChooserRect& r, uint32_t colour, const render::DrawState& st) {
    render::FillRect(s, r.x, r.y, r.x + r.width, r.y + 1, colour, st);
    render::FillRect(s, r.x, r.y + r.height - 1, r.x + r.width, r.y + r.height, colour, st);
    render::FillRect(s, r.x, r.y, r.x + 1, r.y + r.height, colour, st);
    render::FillRect(s, r.x + r.width - 1, r.y, r.x + r.width, r.y + r.height, colour, st);
}

}  // namespace

int RunRadioButtonSelecter(const std::string& caption, const std::string& buttonText,
                           const std::string& prompt, const std::vector<std::string>& items,
                           int defaultIndex) {
    const int n = static_cast<int>(items.size());
    // Checked before SDL is started, so this return has nothing to undo. Past it, the default
    // index is a valid index into items.
    if (n < 1 || defaultIndex < 0 || defaultIndex >= n) return -1;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) return -1;

    SDL_DisplayMode mode{};
    // Stays in force when the desktop mode cannot be read, so the layout still has a screen size
    // to work with.
    int screenW = 640, screenH = 480;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        screenW = mode.w;
        screenH = mode.h;
    }
    ChooserLayout layout = ComputeChooserLayout(prompt, n, screenW, screenH);
    SDL_Window* window = SDL_CreateWindow(caption.c_str(), layout.x, layout.y, layout.width, layout.height,
                                          SDL_WINDOW_ALWAYS_ON_TOP);
    if (window == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
        return -1;
    }
    // Null without a joystick or when opening it fails; the loop and the clean-up both test for
    // that.
    SDL_Joystick* stick = SDL_NumJoysticks() > 0 ? SDL_JoystickOpen(0) : nullptr;

    std::vector<uint32_t> pixels(static_cast<size_t>(layout.width) * layout.height);
    render::Surface surface{pixels.data(), layout.width, layout.height, layout.width};
    render::DrawState state;
    platform::TextRenderer text;
    text.SetSize(12);
    text.SetType(2);

    ChooserState chooser = OpenChooser(defaultIndex);
    while (chooser.result == -2) {
        if (stick != nullptr) {
            SDL_JoystickUpdate();
            // SDL reports an axis as -32768..32767; the shift makes it 0..65535, with the centre
            // at 32768.
            ChooserJoystickPoll(chooser, n, SDL_JoystickGetButton(stick, 0) != 0,
                                SDL_JoystickGetAxis(stick, 1) + 32768);
        }
        SDL_Event e;
        // Stops at the event that settles the result, so a later event in the queue cannot
        // overwrite the choice. A result set by the joystick skips the queue altogether.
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
        const int selection = chooser.selection;
        const bool startHasFocus = chooser.startHasFocus;

        render::FillRect(surface, 0, 0, layout.width, layout.height, kFace, state);
        int lineY = layout.prompt.y;
        size_t begin = 0;
        // The <= lets an empty prompt, or one ending in a line break, still take a last empty
        // line. For "a\nb" begin goes 0, 2, 4 and the loop ends, as 4 is past the size of 3.
        while (begin <= prompt.size()) {
            size_t end = prompt.find('\n', begin);
            if (end == std::string::npos) end = prompt.size();
            text.Draw(surface, layout.prompt.x, lineY, prompt.substr(begin, end - begin).c_str(), kInk,
                      state);
            lineY += 15;
            begin = end + 1;
        }
        for (int i = 0; i < n; ++i) {
            const ChooserRect& r = layout.radios[i];
            ChooserRect box{r.x + 1, r.y + 2, 11, 11};
            render::FillRect(surface, box.x, box.y, box.x + box.width, box.y + box.height, 0xFFFFFF, state);
            Frame(surface, box, kEdge, state);
            // The mark is a 5 px square in the 11 px box, which leaves 3 px free on each side.
            if (i == selection)
                render::FillRect(surface, box.x + 3, box.y + 3, box.x + 8, box.y + 8, kInk, state);
            text.Draw(surface, r.x + 17, r.y, items[i].c_str(), kInk, state);
        }
        const ChooserRect& b = layout.start;
        render::FillRect(surface, b.x, b.y, b.x + b.width, b.y + b.height, 0xE1E1E1, state);
        Frame(surface, b, startHasFocus ? 0x0078D7 : kEdge, state);
        text.Draw(surface, b.x + 6, b.y + 5, buttonText.c_str(), kInk, state);

        if (SDL_Surface* target = SDL_GetWindowSurface(window)) {
            // Wraps the pixel vector without copying it, so freeing this surface leaves the vector
            // intact. The pitch is in bytes, four per pixel, and the blit converts to the window's
            // own format.
            SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
                pixels.data(), layout.width, layout.height, 32, layout.width * 4, SDL_PIXELFORMAT_ARGB8888);
            if (source != nullptr) {
                SDL_BlitSurface(source, nullptr, target, nullptr);
                SDL_FreeSurface(source);
            }
            SDL_UpdateWindowSurface(window);
        }
        // Sets the pace of the joystick polls as well as of the repaints: at most about 16 a
        // second.
        SDL_Delay(60);
    }
    int result = chooser.result;
    text.Reset();
    // The joystick and the window go before the subsystems they belong to are shut down.
    if (stick != nullptr) SDL_JoystickClose(stick);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
    return result;
}
