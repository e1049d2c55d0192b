// The window-mode chooser's layout and joystick rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/shell/chooser.h"
#include "platform/renderer.h"
#include "platform/text.h"
#include "support/picture_bounds.h"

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

// The sizes are those of a framed window: the controls stand centred in the client area its frame
// leaves, with a margin under the start button; a caption that needs more room widens the client
// area and the controls keep to its middle.
TEST(AppChooser, ControlsStandInTheMiddleOfTheClientArea) {
    for (int caption : {0, 150, 236}) {
        ChooserLayout l = ComputeChooserLayout("Choose the window mode.", 2, 1920, 1080, caption);
        EXPECT_EQ(l.clientWidth, caption > 174 ? caption : 174) << caption;
        EXPECT_EQ(l.clientHeight, l.start.y + l.start.height + 8);
        EXPECT_LE(std::abs(2 * l.start.x + l.start.width - l.clientWidth), 1) << caption;
        EXPECT_LE(std::abs(2 * l.radios[0].x + l.radios[0].width - l.clientWidth), 1) << caption;
        EXPECT_LE(std::abs(2 * l.prompt.x + l.prompt.width - l.clientWidth), 1) << caption;
        EXPECT_EQ(l.x, (1920 - std::max(l.width, l.clientWidth)) / 2) << caption;
        EXPECT_EQ(l.radios[0].y, 23);
        EXPECT_EQ(l.start.y, 58);
    }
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

namespace {

// The chooser as the player sees it: painted offscreen with the game's own renderer and font.
class ChooserPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        layout = ComputeChooserLayout(view.prompt, 2, 1920, 1080);
        pixels.assign(static_cast<size_t>(layout.clientWidth) * layout.clientHeight + render::kSurfacePadding,
                      0);
        text.SetType(2);
        FitChooserText(text, layout, view);
    }
    void Paint() {
        DrawChooser({pixels.data(), layout.clientWidth, layout.clientHeight, layout.clientWidth}, layout,
                    view, text);
    }
    uint32_t At(int x, int y) const {
        if (!PointOnPicture(x, y, layout.clientWidth, layout.clientHeight)) return 0;
        return pixels[static_cast<size_t>(y) * layout.clientWidth + x] & 0xFFFFFF;
    }
    // The box of the pixels in r that differ from the colour at r's inner top-left corner.
    ChooserRect InkIn(const ChooserRect& r) const {
        const uint32_t ground = At(r.x + 2, r.y + 2);
        int x0 = r.x + r.width, y0 = r.y + r.height, x1 = r.x, y1 = r.y;
        for (int y = r.y + 2; y < r.y + r.height - 2; ++y)
            for (int x = r.x + 2; x < r.x + r.width - 2; ++x) {
                if (At(x, y) == ground) continue;
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    ChooserView view{"Choose the window mode.", {"Full screen", "Windowed"}, "Start", 1, true};
    ChooserLayout layout;
    std::vector<uint32_t> pixels;
    platform::TextRenderer text;
};

// A choice of one is marked by round marks: a ring whose bounding square leaves its corners
// clear, and a round dot in the chosen one only.
TEST_F(ChooserPicture, ChoicesHaveRoundMarks) {
    Paint();
    const uint32_t face = At(1, 1);
    for (int i = 0; i < 2; ++i) {
        const ChooserRect& r = layout.radios[i];
        const int cx = r.x + 7, cy = r.y + 7;
        // The ring's sides are drawn, its square's corners are not.
        EXPECT_NE(At(cx - 6, cy), face) << i;
        EXPECT_NE(At(cx + 6, cy), face) << i;
        EXPECT_NE(At(cx, cy - 6), face) << i;
        for (int dx : {-6, 6})
            for (int dy : {-6, 6})
                EXPECT_EQ(At(cx + dx, cy + dy), face) << i << " corner " << dx << "," << dy;
        // Inside the ring: white, but a dark round dot in the chosen mark.
        const bool chosen = i == view.selection;
        auto dark = [&](int x, int y) { return ((At(x, y) >> 8) & 255) < 100; };
        EXPECT_EQ(dark(cx, cy), chosen) << i;
        EXPECT_EQ(dark(cx + 2, cy), chosen) << i;
        EXPECT_FALSE(dark(cx + 3, cy + 3)) << i;
    }
}

// The start button's word stands in its middle, and every line fits inside its control.
TEST_F(ChooserPicture, StartIsCentredAndNoWordIsCut) {
    for (bool focus : {true, false}) {
        view.startHasFocus = focus;
        Paint();
        const ChooserRect& b = layout.start;
        const ChooserRect ink = InkIn(b);
        ASSERT_GT(ink.width, 10);
        const int left = ink.x - b.x, right = b.x + b.width - (ink.x + ink.width);
        const int top = ink.y - b.y, bottom = b.y + b.height - (ink.y + ink.height);
        EXPECT_LE(std::abs(left - right), 1) << left << " " << right;
        EXPECT_LE(std::abs(top - bottom), 1) << top << " " << bottom;
    }
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_TRUE(text.InkBox(view.prompt.c_str(), x0, y0, x1, y1));
    EXPECT_GE(x0, 0);
    EXPECT_LE(layout.prompt.x + x1, layout.prompt.x + layout.prompt.width);
    EXPECT_LE(layout.prompt.y + y1, layout.radios[0].y + 2);
    for (size_t i = 0; i < view.items.size(); ++i) {
        ASSERT_TRUE(text.InkBox(view.items[i].c_str(), x0, y0, x1, y1));
        EXPECT_LE(layout.radios[i].x + 17 + x1, layout.radios[i].x + layout.radios[i].width) << view.items[i];
    }
}

}  // namespace
