#include "platform/window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

namespace platform::window {

namespace {

SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_texture = nullptr;
SDL_GameController* g_pad = nullptr;
bool g_controllersSought = false;  // after the first frame
bool g_controllers = false;        // the game-controller subsystem is up
bool g_closed = false;
Uint64 g_nextFrame = 0;

// Keyboard scan codes as the game numbers them, to SDL's.
SDL_Scancode ToSdl(int code) {
    static const struct {
        int code;
        SDL_Scancode sdl;
    } kMap[] = {
        {0x01, SDL_SCANCODE_ESCAPE}, {0x02, SDL_SCANCODE_1},        {0x03, SDL_SCANCODE_2},
        {0x04, SDL_SCANCODE_3},      {0x05, SDL_SCANCODE_4},        {0x06, SDL_SCANCODE_5},
        {0x07, SDL_SCANCODE_6},      {0x08, SDL_SCANCODE_7},        {0x09, SDL_SCANCODE_8},
        {0x0A, SDL_SCANCODE_9},      {0x0B, SDL_SCANCODE_0},        {0x0E, SDL_SCANCODE_BACKSPACE},
        {0x0F, SDL_SCANCODE_TAB},    {0x10, SDL_SCANCODE_Q},        {0x11, SDL_SCANCODE_W},
        {0x12, SDL_SCANCODE_E},      {0x13, SDL_SCANCODE_R},        {0x14, SDL_SCANCODE_T},
        {0x15, SDL_SCANCODE_Y},      {0x16, SDL_SCANCODE_U},        {0x17, SDL_SCANCODE_I},
        {0x18, SDL_SCANCODE_O},      {0x19, SDL_SCANCODE_P},        {0x1C, SDL_SCANCODE_RETURN},
        {0x1D, SDL_SCANCODE_LCTRL},  {0x1E, SDL_SCANCODE_A},        {0x1F, SDL_SCANCODE_S},
        {0x20, SDL_SCANCODE_D},      {0x21, SDL_SCANCODE_F},        {0x22, SDL_SCANCODE_G},
        {0x23, SDL_SCANCODE_H},      {0x24, SDL_SCANCODE_J},        {0x25, SDL_SCANCODE_K},
        {0x26, SDL_SCANCODE_L},      {0x2A, SDL_SCANCODE_LSHIFT},   {0x2C, SDL_SCANCODE_Z},
        {0x2D, SDL_SCANCODE_X},      {0x2E, SDL_SCANCODE_C},        {0x2F, SDL_SCANCODE_V},
        {0x30, SDL_SCANCODE_B},      {0x31, SDL_SCANCODE_N},        {0x32, SDL_SCANCODE_M},
        {0x36, SDL_SCANCODE_RSHIFT}, {0x38, SDL_SCANCODE_LALT},     {0x39, SDL_SCANCODE_SPACE},
        {0x47, SDL_SCANCODE_KP_7},   {0x48, SDL_SCANCODE_KP_8},     {0x49, SDL_SCANCODE_KP_9},
        {0x4B, SDL_SCANCODE_KP_4},   {0x4C, SDL_SCANCODE_KP_5},     {0x4D, SDL_SCANCODE_KP_6},
        {0x4F, SDL_SCANCODE_KP_1},   {0x50, SDL_SCANCODE_KP_2},     {0x51, SDL_SCANCODE_KP_3},
        {0x52, SDL_SCANCODE_KP_0},   {0x9C, SDL_SCANCODE_KP_ENTER}, {0xC8, SDL_SCANCODE_UP},
        {0xCB, SDL_SCANCODE_LEFT},   {0xCD, SDL_SCANCODE_RIGHT},    {0xD0, SDL_SCANCODE_DOWN},
    };
    for (const auto& m : kMap)
        if (m.code == code) return m.sdl;
    return SDL_SCANCODE_UNKNOWN;
}

// Drivers that show nothing on any screen: SDL falls back to offscreen when no display answers.
bool IsInvisibleDriver(const char* name) {
    return name != nullptr && (SDL_strcasecmp(name, "offscreen") == 0 || SDL_strcasecmp(name, "dummy") == 0);
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Where libwayland looks for its socket; without one its probe only prints a complaint.
bool WaylandReachable() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return IsSet("WAYLAND_SOCKET") || (display != nullptr && display[0] == '/') || IsSet("XDG_RUNTIME_DIR");
}

// The drivers tried when the player names none: every visible one built in, in SDL's order.
std::string VisibleDrivers() {
    std::string list;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (name == nullptr || IsInvisibleDriver(name) || SDL_strcasecmp(name, "evdev") == 0) continue;
        if (SDL_strcasecmp(name, "wayland") == 0 && !WaylandReachable()) continue;
        list += (list.empty() ? "" : ",") + std::string(name);
    }
    return list;
}

// A driver as the player knows it: with the display it was pointed at.
std::string DriverAndDisplay(const std::string& name) {
    const char* variable = SDL_strcasecmp(name.c_str(), "x11") == 0       ? "DISPLAY"
                           : SDL_strcasecmp(name.c_str(), "wayland") == 0 ? "WAYLAND_DISPLAY"
                                                                          : nullptr;
    if (variable == nullptr) return name;
    const char* value = std::getenv(variable);
    return name + (IsSet(variable) ? " on " + std::string(variable) + "=" + value
                                   : " (" + std::string(variable) + " not set)");
}

std::string DisplayProblem(const std::string& tried) {
    std::string names;
    for (size_t begin = 0; begin < tried.size();) {
        size_t end = tried.find(',', begin);
        if (end == std::string::npos) end = tried.size();
        names += (names.empty() ? "" : ", ") + DriverAndDisplay(tried.substr(begin, end - begin));
        begin = end + 1;
    }
    if (names.empty()) names = "no video driver built in";
    return "no display could be opened (tried " + names +
           "); set DISPLAY or WAYLAND_DISPLAY to a running display, or SDL_VIDEODRIVER=offscreen to run "
           "with no window to see";
}

// Starts SDL's video on a display the player can see, or on the driver SDL_VIDEODRIVER names.
std::string InitVideo() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool named = asked != nullptr && *asked != '\0';
    const std::string tried = named ? asked : VisibleDrivers();
    // An empty list would let SDL try every driver, the invisible ones too.
    if (tried.empty()) return DisplayProblem(tried);
    if (!named) SDL_SetHint(SDL_HINT_VIDEODRIVER, tried.c_str());
    // A window's own surface (the chooser's, the software renderer's) is copied into it directly:
    // SDL would otherwise start the graphics driver for it, which takes most of a second where the
    // driver is itself software.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return DisplayProblem(tried);
    const char* current = SDL_GetCurrentVideoDriver();
    if (IsInvisibleDriver(current) && (!named || SDL_strcasestr(asked, current) == nullptr)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return DisplayProblem(tried);
    }
    return {};
}

void OpenFirstController() {
    if (g_pad) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) {
            g_pad = SDL_GameControllerOpen(i);
            if (g_pad) return;
        }
    }
}

}  // namespace

std::string OpenDisplay() {
    std::string problem = InitVideo();
    // The program ends on this path: a failed video start leaves what SDL opened for it (the
    // message-bus connection among it) up until SDL itself is shut down.
    if (!problem.empty()) SDL_Quit();
    return problem;
}

bool Open(const std::string& caption, bool windowed) {
    if (!InitVideo().empty()) return false;
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    Uint32 flags = windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    g_window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                                kScreenHeight, flags);
    if (!g_window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // A 640 x 480 window shows the picture pixel for pixel: SDL's software renderer copies it into
    // the window without the graphics driver's start-up. Full screen scales the picture and wants
    // the graphics card for it.
    if (!windowed) g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_ACCELERATED);
    if (!g_renderer) g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
    if (g_renderer) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // Full screen shows the 640 x 480 picture scaled to the display, letterboxed.
        SDL_RenderSetLogicalSize(g_renderer, kScreenWidth, kScreenHeight);
        g_texture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      kScreenWidth, kScreenHeight);
    }
    if (!g_renderer || !g_texture) {
        Close();
        return false;
    }
    g_closed = false;
    g_nextFrame = 0;
    return true;
}

void Close() {
    if (g_pad) SDL_GameControllerClose(g_pad);
    if (g_texture) SDL_DestroyTexture(g_texture);
    if (g_renderer) SDL_DestroyRenderer(g_renderer);
    if (g_window) SDL_DestroyWindow(g_window);
    g_pad = nullptr;
    g_texture = nullptr;
    g_renderer = nullptr;
    g_window = nullptr;
    if (g_controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    g_controllers = g_controllersSought = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SetCaption(const std::string& caption) {
    if (g_window) SDL_SetWindowTitle(g_window, caption.c_str());
}

bool Pump() {
    if (!g_window) return !g_closed;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT)
            g_closed = true;
        else if (e.type == SDL_CONTROLLERDEVICEADDED)
            OpenFirstController();
        else if (e.type == SDL_CONTROLLERDEVICEREMOVED && g_pad && !SDL_GameControllerGetAttached(g_pad)) {
            SDL_GameControllerClose(g_pad);
            g_pad = nullptr;
            OpenFirstController();
        }
    }
    return !g_closed;
}

void Present(const uint32_t* pixels) {
    if (!g_window) return;
    SDL_UpdateTexture(g_texture, nullptr, pixels, kScreenWidth * 4);
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_renderer);
    SDL_RenderCopy(g_renderer, g_texture, nullptr, nullptr);
    SDL_RenderPresent(g_renderer);
    // The controllers are looked for once the first frame is on the screen: the first frame reads
    // no buttons, and the search can take a while.
    if (!g_controllersSought) {
        g_controllersSought = true;
        g_controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (g_controllers) OpenFirstController();
    }
    // Pace to 60 frames a second; after a long stall start counting afresh rather than racing.
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 period = freq / 60;
    Uint64 now = SDL_GetPerformanceCounter();
    if (g_nextFrame == 0 || now > g_nextFrame + 4 * period) g_nextFrame = now;
    g_nextFrame += period;
    while ((now = SDL_GetPerformanceCounter()) < g_nextFrame) {
        Uint64 left = (g_nextFrame - now) * 1000 / freq;
        if (left > 1) SDL_Delay(static_cast<Uint32>(left - 1));
    }
}

bool Capture(std::vector<uint32_t>& pixels, int& width, int& height) {
    if (!g_renderer || SDL_GetRendererOutputSize(g_renderer, &width, &height) != 0 || width <= 0 ||
        height <= 0)
        return false;
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_renderer);
    SDL_RenderCopy(g_renderer, g_texture, nullptr, nullptr);
    pixels.assign(static_cast<size_t>(width) * height, 0);
    return SDL_RenderReadPixels(g_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
}

int PadBits() {
    int bits = 0;
    if (!g_window) return 0;
    const Uint8* k = SDL_GetKeyboardState(nullptr);
    if (k[SDL_SCANCODE_DOWN] || k[SDL_SCANCODE_KP_2]) bits |= kPadDown;
    if (k[SDL_SCANCODE_LEFT] || k[SDL_SCANCODE_KP_4]) bits |= kPadLeft;
    if (k[SDL_SCANCODE_RIGHT] || k[SDL_SCANCODE_KP_6]) bits |= kPadRight;
    if (k[SDL_SCANCODE_UP] || k[SDL_SCANCODE_KP_8]) bits |= kPadUp;
    if (k[SDL_SCANCODE_Z]) bits |= kPadDecide;
    if (k[SDL_SCANCODE_X]) bits |= kPadCancel;
    if (k[SDL_SCANCODE_C]) bits |= kPadButton3;
    if (k[SDL_SCANCODE_A]) bits |= kPadMap;
    if (k[SDL_SCANCODE_S]) bits |= kPadExtra;
    if (g_pad) {
        const int dead = 16000;
        auto btn = [](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(g_pad, b) != 0; };
        int ax = SDL_GameControllerGetAxis(g_pad, SDL_CONTROLLER_AXIS_LEFTX);
        int ay = SDL_GameControllerGetAxis(g_pad, SDL_CONTROLLER_AXIS_LEFTY);
        if (btn(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || ay > dead) bits |= kPadDown;
        if (btn(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || ax < -dead) bits |= kPadLeft;
        if (btn(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || ax > dead) bits |= kPadRight;
        if (btn(SDL_CONTROLLER_BUTTON_DPAD_UP) || ay < -dead) bits |= kPadUp;
        if (btn(SDL_CONTROLLER_BUTTON_A)) bits |= kPadDecide;
        if (btn(SDL_CONTROLLER_BUTTON_B)) bits |= kPadCancel;
        if (btn(SDL_CONTROLLER_BUTTON_X)) bits |= kPadButton3;
        if (btn(SDL_CONTROLLER_BUTTON_Y)) bits |= kPadMap;
        if (btn(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)) bits |= kPadExtra;
    }
    return bits;
}

bool KeyHeld(int scanCode) {
    if (!g_window) return false;
    SDL_Scancode s = ToSdl(scanCode);
    if (s == SDL_SCANCODE_UNKNOWN) return false;
    return SDL_GetKeyboardState(nullptr)[s] != 0;
}

}  // namespace platform::window
