// Button input: press signal and repeat rules.
#include <gtest/gtest.h>

#include <vector>

#include "app/key_input.h"
#include "platform/platform.h"

namespace {

// Holds one button down on a fresh CKeyInput and lists the frames, counted from 1, on which it
// reads as pressed.
std::vector<int> PressFrames(int button, int frames) {
    CKeyInput input;
    std::vector<int> pressed;
    for (int f = 1; f <= frames; ++f) {
        input.UpdateFromBits(ButtonPadBit(button));
        if (input.IsPressed(button)) pressed.push_back(f);
    }
    return pressed;
}

TEST(AppInput, RepeatSchedules) {
    // While held, Up repeats every 12 frames (1, 13, 25) and Decide every 16 (1, 17, 33); Extra
    // gives just its first press in 16 frames.
    EXPECT_EQ(PressFrames(kButtonUp, 25), (std::vector<int>{1, 13, 25}));
    EXPECT_EQ(PressFrames(kButtonDecide, 33), (std::vector<int>{1, 17, 33}));
    EXPECT_EQ(PressFrames(kButtonExtra, 16), (std::vector<int>{1}));
}

TEST(AppInput, ButtonBitsFollowThePadWord) {
    // Ordered by button number, so bits[b - 1] belongs to button b.
    const int bits[8] = {kPadUp, kPadDown, kPadLeft, kPadRight, kPadDecide, kPadCancel, kPadMap, kPadExtra};
    for (int b = 1; b <= 8; ++b) {
        CKeyInput input;
        input.UpdateFromBits(bits[b - 1]);
        for (int other = 1; other <= 8; ++other) EXPECT_EQ(input.IsPressed(other), other == b ? 1 : 0) << b;
    }
    CKeyInput input;
    input.UpdateFromBits(kPadButton3);
    for (int b = 1; b <= 8; ++b) EXPECT_EQ(input.IsPressed(b), 0);
}

TEST(AppInput, ReleaseRestartsAndOutOfRangeIsZero) {
    CKeyInput input;
    input.UpdateFromBits(kPadCancel);
    input.UpdateFromBits(kPadCancel);
    EXPECT_EQ(input.IsPressed(kButtonCancel), 0);
    input.UpdateFromBits(0);
    EXPECT_EQ(input.button[kButtonCancel - 1].heldFrames, 0);
    input.UpdateFromBits(kPadCancel);
    EXPECT_EQ(input.IsPressed(kButtonCancel), 1);
    EXPECT_EQ(input.IsPressed(0), 0);
    EXPECT_EQ(input.IsPressed(9), 0);
    EXPECT_EQ(input.IsPressed(-3), 0);
    // Consume drops the press but leaves heldFrames at 1, so the hold keeps its count instead of
    // starting again.
    input.Consume(kButtonCancel);
    EXPECT_EQ(input.IsPressed(kButtonCancel), 0);
    EXPECT_EQ(input.button[kButtonCancel - 1].heldFrames, 1);
    // Nothing is checked afterwards: an out-of-range button just has to be harmless.
    input.Consume(42);
}

}  // namespace
