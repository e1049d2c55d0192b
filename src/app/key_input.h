#pragma once
// The eight logical buttons of the keyboard and the first joypad, with a press signal that repeats
// while a button is held.
#include <cstdint>

enum Button : int {
    kButtonUp = 1,
    kButtonDown = 2,
    kButtonLeft = 3,
    kButtonRight = 4,
    kButtonDecide = 5,
    kButtonCancel = 6,
    kButtonMap = 7,
    kButtonExtra = 8,
};

struct ButtonState {
    int32_t pressed = 0;     // 1 on a frame on which the button reports a press
    int32_t heldFrames = 0;  // consecutive held frames, this one included; 0 while released
};

class CKeyInput {
  public:
    ButtonState button[8];

    CKeyInput();
    // Samples the pad word once; called at the top of every frame.
    void Update();
    // Same as Update, from a pad word already read (tests, tools).
    void UpdateFromBits(int padBits);
    int IsPressed(int button) const;
    void Consume(int button);
};

// The pad bit that drives a button (1..8), and its repeat period in frames; 0 for other numbers.
int ButtonPadBit(int button);
int ButtonRepeatPeriod(int button);
