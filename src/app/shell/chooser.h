#pragma once
// The window-mode chooser shown before the game library starts: a prompt, one radio choice per mode
// and a start button, usable with the mouse, Enter and the first joystick.
#include <string>
#include <vector>

namespace render {
struct Surface;
}
namespace platform {
class TextRenderer;
}

struct ChooserRect {
    int x, y, width, height;
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// The chooser's sizes are those of a framed system window: its controls stand in the client area
// that a 3 px frame and the caption leave, centred in its width.
struct ChooserLayout {
    int width = 0, height = 0;              // the window, its frame and caption included
    int x = 0, y = 0;                       // centred on the screen
    int clientWidth = 0, clientHeight = 0;  // what the chooser paints; the controls below lie in it
    ChooserRect prompt{};
    std::vector<ChooserRect> radios;
    ChooserRect start{};
};

// 1 + the number of line breaks.
int PromptLineCount(const std::string& prompt);
// captionWidth: the room the window's caption needs in its title bar; a wider client area keeps the
// controls in its middle.
ChooserLayout ComputeChooserLayout(const std::string& prompt, int choiceCount, int screenWidth,
                                   int screenHeight, int captionWidth = 0);

// Joystick rule: y 0..65535 is up below 0x3FFF and down above 0xBFFF. A move sets the latch to 1 (up)
// or -1 (down); the poll after a move in the same direction only clears it. Returns the selection.
int StepChooserStick(int selection, int choiceCount, int stickY, int& latch);

// The chooser's input rules, apart from any window. The keyboard focus starts on the start button;
// a click on a radio button selects it and takes the focus, after which Enter no longer starts.
struct ChooserState {
    int selection = 0;
    int latch = 0;
    bool startHasFocus = true;
    int result = -2;  // -2 while open, -1 closed, else the chosen index
};
ChooserState OpenChooser(int defaultIndex);
void ChooserClick(ChooserState& s, const ChooserLayout& layout, int x, int y);
void ChooserEnterReleased(ChooserState& s);
void ChooserSpacePressed(ChooserState& s);
void ChooserClosed(ChooserState& s);
// One joystick poll: button 1 held starts, the stick moves the selection.
void ChooserJoystickPoll(ChooserState& s, int choiceCount, bool button1, int stickY);

// What the chooser shows in one frame.
struct ChooserView {
    std::string prompt;
    std::vector<std::string> items;
    std::string buttonText;
    int selection = 0;
    bool startHasFocus = true;
};
// The width a window needs for its caption to show whole in a title bar.
int CaptionRoom(platform::TextRenderer& text, const char* caption);
// Sets the text size: the largest of a few steps down from the usual one at which every line
// fits its control, so that no font cuts a word off.
void FitChooserText(platform::TextRenderer& text, const ChooserLayout& layout, const ChooserView& view);
// Paints the chooser's client area (layout.width x layout.height) into target.
void DrawChooser(const render::Surface& target, const ChooserLayout& layout, const ChooserView& view,
                 platform::TextRenderer& text);

// Shows the chooser and returns the chosen index, or -1 when it was closed or could not be built.
// Preconditions: choiceCount >= 1 and 0 <= defaultIndex < choiceCount (else -1).
int RunRadioButtonSelecter(const std::string& caption, const std::string& buttonText,
                           const std::string& prompt, const std::vector<std::string>& items,
                           int defaultIndex);

// 0 full screen, 1 windowed; closing the chooser ends the process with exit code 0.
int SelectWindowMode(const char* caption, int defaultIndex);
