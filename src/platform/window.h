#pragma once
// The SDL window: presentation with 60 fps pacing, keyboard and the first game controller.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::window {

// Opens the display the chooser and the game's window show on, and keeps it open: "" when one
// opened, else one line for the player saying that none could, which were tried and what to set.
// SDL's invisible drivers (offscreen, dummy) count only when SDL_VIDEODRIVER names them.
std::string OpenDisplay();
bool Open(const std::string& caption, bool windowed);
void Close();
void SetCaption(const std::string& caption);
bool Pump();                           // false once the window has been closed
void Present(const uint32_t* pixels);  // 640 x 480 back screen; waits for the next frame time
int PadBits();
// Renders the last presented frame again and reads back what the window shows; false without a window.
bool Capture(std::vector<uint32_t>& pixels, int& width, int& height);
bool KeyHeld(int scanCode);

}  // namespace platform::window
