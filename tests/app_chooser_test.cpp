// The window-mode chooser's layout and joystick rule.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/chooser.h"

namespace {

TEST(AppChooser, OneLinePromptTwoChoices) {
    ChooserLayout l = ComputeChooserLayout("Choose the window mode.", 2, 1920, 1080);
    EXPECT_EQ(l.width, 180);
    EXPECT_EQ(l.height, 110);
    EXPECT_EQ(l.x, 870);
    EXPECT_EQ(l.y, 485);
    ASSERT_EQ(l.radios.size(), 2u);
    EXPECT_EQ(l.radios[0].y, 23);
    EXPECT_EQ(l.radios[1].y, 38);
    EXPECT_EQ(l.radios[0].x, 11);
    EXPECT_EQ(l.radios[0].width, 152);
    EXPECT_EQ(l.start.x, 49);
    EXPECT_EQ(l.start.y, 58);
    EXPECT_EQ(l.start.width, 76);
    EXPECT_EQ(l.start.height, 24);
    EXPECT_EQ(l.prompt.height, 15);
}

TEST(AppChooser, EachPromptLineShiftsTheControls) {
    ChooserLayout l = ComputeChooserLayout("one\ntwo\nthree", 2, 181, 101);
    EXPECT_EQ(PromptLineCount("one\ntwo\nthree"), 3);
    EXPECT_EQ(l.height, 140);
    EXPECT_EQ(l.radios[0].y, 53);
    EXPECT_EQ(l.start.y, 88);
    EXPECT_EQ(l.x, 0);
    EXPECT_EQ(l.y, -19);
}

TEST(AppChooser, StickWrapsAndLatches) {
    int latch = 0;
    EXPECT_EQ(StepChooserStick(0, 2, 0, latch), 1);  // up on the first wraps to the last
    EXPECT_EQ(latch, 1);
    latch = 0;
    EXPECT_EQ(StepChooserStick(1, 2, 65535, latch), 0);  // down on the last wraps to the first
    // Held down: moves on polls 1, 3, 5.
    latch = 0;
    int sel = 0;
    std::vector<int> seen;
    for (int poll = 1; poll <= 5; ++poll) {
        sel = StepChooserStick(sel, 3, 65535, latch);
        seen.push_back(sel);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 2, 0}));
    // Centre, then down again: moves at once.
    sel = StepChooserStick(sel, 3, 32767, latch);
    EXPECT_EQ(latch, 0);
    EXPECT_EQ(StepChooserStick(sel, 3, 65535, latch), 1);
}

TEST(AppChooser, BadRequestsFail) {
    EXPECT_EQ(RunRadioButtonSelecter("c", "b", "p", {}, 0), -1);
    EXPECT_EQ(RunRadioButtonSelecter("c", "b", "p", {"a", "b"}, 2), -1);
    EXPECT_EQ(RunRadioButtonSelecter("c", "b", "p", {"a", "b"}, -1), -1);
}

}  // namespace

namespace {

TEST(AppChooserRules, EnterStartsWithThePreselectedChoice) {
    ChooserState s = OpenChooser(1);
    ChooserEnterReleased(s);
    EXPECT_EQ(s.result, 1);
}

TEST(AppChooserRules, ClickOnARadioTakesTheFocus) {
    ChooserLayout l = ComputeChooserLayout("p", 2, 640, 480);
    ChooserState s = OpenChooser(1);
    ChooserClick(s, l, l.radios[0].x + 5, l.radios[0].y + 5);
    EXPECT_EQ(s.selection, 0);
    EXPECT_EQ(s.result, -2);
    ChooserEnterReleased(s);  // the focus left the start button
    ChooserSpacePressed(s);
    EXPECT_EQ(s.result, -2);
    ChooserJoystickPoll(s, 2, true, 32767);  // joystick button 1 still starts
    EXPECT_EQ(s.result, 0);
}

TEST(AppChooserRules, StartButtonClickAndClose) {
    ChooserLayout l = ComputeChooserLayout("p", 2, 640, 480);
    ChooserState s = OpenChooser(0);
    ChooserClick(s, l, 0, 0);  // outside every control
    EXPECT_EQ(s.result, -2);
    ChooserClick(s, l, l.start.x + 1, l.start.y + 1);
    EXPECT_EQ(s.result, 0);
    ChooserState closed = OpenChooser(1);
    ChooserClosed(closed);
    EXPECT_EQ(closed.result, -1);
}

// The README tells a newcomer what the rules above do: Enter starts only while no choice was
// clicked; after a click, Start (or the joypad's button) does.
TEST(AppChooserRules, ReadmeDescribesTheChooserAsItBehaves) {
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/../README.md");
    std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (char& c : readme) c = c == '\n' ? ' ' : c;
    ASSERT_FALSE(readme.empty());
    EXPECT_NE(readme.find("Enter or Space while nothing else was clicked"), std::string::npos);
    EXPECT_NE(readme.find("only a click on Start"), std::string::npos);
    EXPECT_EQ(readme.find("Enter, the mouse or the joypad choose"), std::string::npos);
}

}  // namespace
