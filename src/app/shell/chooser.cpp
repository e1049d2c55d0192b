// Layout and selection rules of the window-mode chooser.
#include "app/shell/chooser.h"

#include <cstdlib>

// Works out where the chooser's controls stand and how input changes its state, without drawing or
// touching a window. The layout counts the prompt's lines to place the rows below it, and clicks
// are tested against those same rectangles. The input functions share one ChooserState, whose
// result stays -2 until a start or a close settles it.
int PromptLineCount(const std::string& prompt) {
    int lines = 1;
    for (char c : prompt)
        if (c == '\n') ++lines;
    return lines;
}

ChooserLayout ComputeChooserLayout(const std::string& prompt, int n, int screenWidth, int screenHeight,
                                   int captionWidth) {
    constexpr int kFrame = 3;   // the frame of the window the sizes are given for
    constexpr int kMargin = 8;  // below the start button
    ChooserLayout l;
    int L = PromptLineCount(prompt);
    l.width = 180;
    l.height = (n + L) * 15 + 65;
    const int framed = l.width - 2 * kFrame;
    // The client area grows for a long caption, and dx shifts the controls by half the gain. With
    // a caption width of 200 against 174, dx is 13 and the prompt starts at x 22.
    l.clientWidth = captionWidth > framed ? captionWidth : framed;
    const int dx = (l.clientWidth - framed) / 2;
    const int across = l.clientWidth > l.width ? l.clientWidth : l.width;
    l.x = (screenWidth - across) / 2;
    l.y = (screenHeight - l.height) / 2;
    l.prompt = {9 + dx, 5, 156, L * 15};
    for (int i = 0; i < n; ++i) l.radios.push_back({11 + dx, (i + L) * 15 + 8, 152, 15});
    l.start = {49 + dx, (n + L) * 15 + 13, 76, 24};
    // For two choices and a one-line prompt the start button is at y 58, so the client height is
    // 58 + 24 + 8 = 90.
    l.clientHeight = l.start.y + l.start.height + kMargin;
    return l;
}

int StepChooserStick(int selection, int n, int stickY, int& latch) {
    bool up = stickY < 0x3FFF;
    bool down = stickY > 0xBFFF;
    // A stick held up moves on one poll, clears the latch on the next and moves again on the
    // third, so it steps every second poll. Swinging straight to the other side moves at once.
    // Both ends wrap around.
    if (latch != 1 && up) {
        selection = selection - 1 < 0 ? n - 1 : selection - 1;
        latch = 1;
    } else if (latch != -1 && down) {
        selection = selection + 1 >= n ? 0 : selection + 1;
        latch = -1;
    } else {
        latch = 0;
    }
    return selection;
}

ChooserState OpenChooser(int defaultIndex) {
    ChooserState s;
    s.selection = defaultIndex;
    return s;
}

void ChooserClick(ChooserState& s, const ChooserLayout& layout, int x, int y) {
    for (size_t i = 0; i < layout.radios.size(); ++i) {
        // Contains leaves out the bottom edge, so a click on the border of two rows selects just
        // the lower one.
        if (layout.radios[i].Contains(x, y)) {
            s.selection = static_cast<int>(i);
            s.startHasFocus = false;
        }
    }
    if (layout.start.Contains(x, y)) {
        s.startHasFocus = true;
        s.result = s.selection;
    }
}

void ChooserEnterReleased(ChooserState& s) {
    if (s.startHasFocus) s.result = s.selection;
}

void ChooserSpacePressed(ChooserState& s) {
    if (s.startHasFocus) s.result = s.selection;
}

void ChooserClosed(ChooserState& s) {
    s.result = -1;
}

void ChooserJoystickPoll(ChooserState& s, int choiceCount, bool button1, int stickY) {
    // Taken before the stick is applied, so a poll with both button and movement returns the
    // choice that was selected before the move.
    if (button1) s.result = s.selection;
    s.selection = StepChooserStick(s.selection, choiceCount, stickY, s.latch);
}

int SelectWindowMode(const char* caption, int defaultIndex) {
    int result = RunRadioButtonSelecter(caption, "Start", "Choose the window mode.",
                                        {"Full screen", "Windowed"}, defaultIndex);
    // A chooser that could not be built also gives -1, so that ends the process here too.
    if (result == -1) std::exit(0);
    return result;
}
