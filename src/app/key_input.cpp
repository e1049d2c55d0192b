// The eight logical buttons with their repeat rules.
#include "app/key_input.h"

#include "platform/platform.h"

namespace {

// Turns a pad word into eight press signals: UpdateFromBits counts held frames per button and
// derives the press from the table's period, which IsPressed reads and Consume clears.
struct ButtonRule {
    int padBit;
    int repeat;
};

constexpr ButtonRule kButtons[8] = {
    {kPadUp, 12},     {kPadDown, 12},   {kPadLeft, 12}, {kPadRight, 12},
    {kPadDecide, 16}, {kPadCancel, 16}, {kPadMap, 16},  {kPadExtra, 16},
};

}  // namespace

int ButtonPadBit(int button) {
    return button >= 1 && button <= 8 ? kButtons[button - 1].padBit : 0;
}

int ButtonRepeatPeriod(int button) {
    return button >= 1 && button <= 8 ? kButtons[button - 1].repeat : 0;
}

CKeyInput::CKeyInput() = default;

void CKeyInput::Update() {
    UpdateFromBits(GetPadInputBits(kPadSourceKeyAndJoy1));
}

void CKeyInput::UpdateFromBits(int padBits) {
    for (int i = 0; i < 8; ++i) {
        ButtonState& b = button[i];
        b.heldFrames = (padBits & kButtons[i].padBit) ? b.heldFrames + 1 : 0;
        // With a period of 12 a held button reports on frames 1, 13, 25 and so on; a released one
        // has 0 % 12 = 0 and reports nothing.
        b.pressed = b.heldFrames % kButtons[i].repeat == 1 ? 1 : 0;
    }
}

int CKeyInput::IsPressed(int n) const {
    return n >= 1 && n <= 8 ? button[n - 1].pressed : 0;
}

void CKeyInput::Consume(int n) {
    // Leaves heldFrames alone, so a button still held reports again at its next period.
    if (n >= 1 && n <= 8) button[n - 1].pressed = 0;
}
