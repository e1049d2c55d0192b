// The shared event frame: slide-ins, notices, choices, overlay, battle hand-off and the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "events/frame/event_scene.h"
#include "platform/platform.h"
#include "support/town_fixture.h"

namespace {

// Made-up handles placed in the event's picture slots 1 and 2. They differ so that draws of the
// left and the right figure can be told apart in the recorded calls.
constexpr int kLeftHandle = 7101;
constexpr int kRightHandle = 7102;

// Copies the matching calls in the order they were recorded, so a result stays valid after
// ClearRecordedCalls.
std::vector<RecordedCall> Calls(const std::string& op) {
    std::vector<RecordedCall> out;
    for (const RecordedCall& c : GetRecordedCalls()) {
        if (c.op == op) out.push_back(c);
    }
    return out;
}

// x of every draw of one handle, in order.
std::vector<int> XsOf(int handle) {
    // A draw's recorded arguments begin with x, y and handle. The size check comes before the read
    // of args[2], and mirrored draws count as well because a figure may be drawn either way.
    std::vector<int> xs;
    for (const RecordedCall& c : GetRecordedCalls()) {
        if ((c.op == "DrawGraphAt" || c.op == "DrawGraphMirrored") && c.args.size() >= 3 &&
            c.args[2] == handle)
            xs.push_back(static_cast<int>(c.args[0]));
    }
    return xs;
}

// Googletest builds a new fixture for each test, so steps, ticks and recorded calls do not leak
// from one test to the next. SetUp clears the recording last, so a test sees its own draws and
// none from building the world.
class EventSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ev.graphs[1] = kLeftHandle;
        ev.graphs[2] = kRightHandle;
        ClearRecordedCalls();
    }
    // One frame of a talk page, with decide pressed or not.
    int PageFrame(const TalkPage& page, bool decide) {
        if (decide) {
            world.Press(kButtonDecide);
        } else {
            world.Release();
        }
        // The result is 1 on the frame that leaves the page and 0 while it stays. The step and
        // tick are kept in ev, so calling this repeatedly plays the page frame by frame.
        return scene::TalkPageStep(ev, page);
    }
    // The world has to be declared before ev: members are built in declaration order, and ev takes
    // the pointer to world.events. They are destroyed in reverse, so the event goes before the
    // world it points to.
    TownWorld world;
    CEvent ev{world.events.get()};
};

TEST_F(EventSceneTest, TalkPageSlidesFourPixelsAFrameThenRests) {
    // Expected x of both figures over six frames, and x of the bubble at rest. With the left side
    // speaking, the left figure goes from -12 to 0 in steps of 4 while the right one backs off
    // from 344 to 356. With the right side speaking, both move the other way, to -16 and 340. The
    // fourth frame reaches the resting place and the last two repeat it.
    struct Case {
        int side;
        std::vector<int> left;
        std::vector<int> right;
        int bubbleX;
    };
    const Case cases[] = {
        {kSpeakLeft, {-12, -8, -4, 0, 0, 0}, {344, 348, 352, 356, 356, 356}, 168},
        {kSpeakRight, {-4, -8, -12, -16, -16, -16}, {352, 348, 344, 340, 340, 340}, 88},
    };
    for (const Case& c : cases) {
        // The first number is the step the page belongs to and 20 is the step it leads to. The 1
        // and 2 are the slots filled in SetUp.
        const TalkPage page = {10, 1, 2, c.side, {"one"}, 20, false};
        // Both cases share one event, so step and tick are put back. A tick left over from the
        // first case would start the second one already at rest.
        ev.step = 10;
        ev.tick = 0;
        ClearRecordedCalls();
        for (int f = 0; f < 6; ++f) PageFrame(page, false);
        EXPECT_EQ(XsOf(kLeftHandle), c.left) << "side " << c.side;
        EXPECT_EQ(XsOf(kRightHandle), c.right) << "side " << c.side;
        // The operation looked up depends on the side, so this also checks that the bubble is
        // mirrored for the right speaker and drawn plainly for the left one.
        const auto bubbles = Calls(c.side == kSpeakLeft ? "DrawGraphAt" : "DrawGraphMirrored");
        bool bubbleSeen = false;
        for (const RecordedCall& b : bubbles) {
            if (b.args[2] == world.system->speechBubbleImage && b.args[0] == c.bubbleX && b.args[1] == 200)
                bubbleSeen = true;
        }
        EXPECT_TRUE(bubbleSeen);
        const auto texts = Calls("DrawFormattedText");
        ASSERT_FALSE(texts.empty());
        // The text stands 40 px right of the bubble's x and 30 px below its y: 168 + 40 = 208, 88
        // + 40 = 128, and 200 + 30 = 230.
        EXPECT_EQ(texts.back().args[0], c.side == kSpeakLeft ? 208 : 128);
        EXPECT_EQ(texts.back().args[1], 230);
        // Six frames without decide leave the step alone, so a page does not move on by itself.
        EXPECT_EQ(ev.step, 10);
    }
}

TEST_F(EventSceneTest, DecideOnTheFirstFrameMovesOnKeepingOrResettingTheTick) {
    // The two pages differ in their last field: false puts the tick back to 0 on leaving, kKept
    // carries it over. The first page leads to step 20, which is the second page's own step.
    const TalkPage reset = {10, 1, 2, kSpeakLeft, {"a"}, 20, false};
    const TalkPage kept = {20, 1, 2, kSpeakLeft, {"b"}, 30, kKept};
    ev.step = 10;
    ev.tick = 0;
    EXPECT_EQ(PageFrame(reset, true), 1);
    EXPECT_EQ(ev.step, 20);
    EXPECT_EQ(ev.tick, 0);
    // Two frames without decide bring the tick to 2, and the frame with decide counts as well, so
    // the page is left at 3, one short of the resting tick 4.
    PageFrame(kept, false);
    PageFrame(kept, false);
    EXPECT_EQ(PageFrame(kept, true), 1);
    EXPECT_EQ(ev.step, 30);
    EXPECT_EQ(ev.tick, 3);  // the next page goes on from the same partial slide
}

TEST_F(EventSceneTest, LinesPrintAsWrittenAndEmptyRowsDrawNothing) {
    // Lines with percent signs must be treated as plain text. Used as a format, "third %d %s"
    // would read arguments that were never passed.
    const TalkPage page = {10, 0,    0, kSpeakRight, {"Full to 100% and then some.", "", "third %d %s"},
                           20, false};
    ev.step = 10;
    PageFrame(page, false);
    const auto texts = Calls("DrawFormattedText");
    // Three lines give two draws because the empty one is skipped. It still holds its place: the
    // third line stands two rows down, at 230 + 2 * 17 = 264.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Full to 100% and then some.");
    EXPECT_EQ(texts[1].text, "third %d %s");
    EXPECT_EQ(texts[1].args[1], 230 + 2 * 17);
}

TEST_F(EventSceneTest, NoticeFadesInAndTakesDecideOnlyAtRest) {
    const char* lines[2] = {"A notice.", "Second row."};
    std::vector<int> alphas;
    std::vector<int> accepted;
    for (int f = 1; f <= 5; ++f) {
        // Decide is pressed anew on each of the five frames, so a 0 in accepted comes from the
        // notice's own tick and not from a missing key.
        world.Press(kButtonDecide);
        ClearRecordedCalls();
        accepted.push_back(scene::NoticeBoxStep(ev, lines, 2, false));
        alphas.push_back(static_cast<int>(Calls("SetBlendMode").front().args[1]));
        const auto box = Calls("DrawGraphAt");
        ASSERT_EQ(box.size(), 1u);
        EXPECT_EQ(box[0].args[0], 80);
        EXPECT_EQ(box[0].args[1], 140);
        const auto texts = Calls("DrawFormattedText");
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[1].args[0], 90);
        // The second row is one line height of 17 px below the first, which stands at y 150.
        EXPECT_EQ(texts[1].args[1], 167);
    }
    // Opacity is 66 per tick and stops growing at tick 4: 4 * 66 = 264, and the fifth frame
    // repeats it. Decide is accepted from that same fourth frame on.
    EXPECT_EQ(alphas, (std::vector<int>{66, 132, 198, 264, 264}));
    EXPECT_EQ(accepted, (std::vector<int>{0, 0, 0, 1, 1}));
    // With the last argument true the notice does not wait for its fade: from tick 0 the first
    // frame already takes decide.
    ev.tick = 0;
    world.Press(kButtonDecide);
    EXPECT_EQ(scene::NoticeBoxStep(ev, lines, 2, true), 1);
}

TEST_F(EventSceneTest, FooterNoticeCountsInTheSystemWorkArea) {
    const char* line = "Sealed.";
    // The footer notice is given no event, so its count lives in work[0] and has to start from 0
    // here. Ten frames leave it at 8, where it is capped.
    world.system->work[0] = 0;
    for (int f = 0; f < 10; ++f) scene::FooterNotice(world.system.get(), &line, 1);
    EXPECT_EQ(world.system->work[0], 8);
    // The recording is not cleared between the ten frames, so the first blend call belongs to the
    // first frame, which draws at 32.
    EXPECT_EQ(Calls("SetBlendMode").at(0).args[1], 32);
}

TEST_F(EventSceneTest, ChoiceFormsRestWhereTheirCapsPutThem) {
    struct Case {
        ChoiceForm form;
        int tick;
        int boxX;
        int y1;
        int y2;
        int labelX;
    };
    // The chest choice comes in from the right, from 580 at tick 1 to 420 at tick 5, and tick 9
    // shows that it stays there. The stairs choice comes from the left, from 100 at tick 1 to 380
    // at tick 8. Both average 40 px a tick. The offer choice stands at 400 already at tick 0.
    const Case cases[] = {
        {kChestChoice, 5, 420, 300, 324, 432},  {kChestChoice, 9, 420, 300, 324, 432},
        {kChestChoice, 1, 580, 300, 324, 592},  {kStairsChoice, 8, 380, 190, 212, 390},
        {kStairsChoice, 1, 100, 190, 212, 110}, {kTalkChoice, 4, 360, 300, 324, 372},
        {kOfferChoice, 0, 400, 250, 274, 410},
    };
    for (const Case& c : cases) {
        ClearRecordedCalls();
        scene::DrawChoice(world.system.get(), c.form, c.tick, "Yes", "No");
        const auto boxes = Calls("DrawGraphAt");
        const auto labels = Calls("DrawFormattedText");
        ASSERT_EQ(boxes.size(), 2u);
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(boxes[0].args[0], c.boxX);
        EXPECT_EQ(boxes[0].args[1], c.y1);
        EXPECT_EQ(boxes[1].args[1], c.y2);
        EXPECT_EQ(labels[0].args[0], c.labelX);
        EXPECT_EQ(labels[0].args[1], c.y1 + 2);
        EXPECT_EQ(labels[1].args[1], c.y2 + 2);
        // The form also picks the picture: the small box uses choicesImage, any other box
        // lChoicesImage.
        const int expectedBox =
            c.form.box == ChoiceBox::small ? world.system->choicesImage : world.system->lChoicesImage;
        EXPECT_EQ(boxes[0].args[2], expectedBox);
    }
}

TEST_F(EventSceneTest, ChoiceReadsDecideBeforeCancel) {
    // With both keys down in the same frame the answer is 1, so decide wins over cancel. Neither
    // key gives 0, meaning no answer yet.
    world.Press({kButtonDecide, kButtonCancel});
    EXPECT_EQ(scene::ReadChoice(&world.keys), 1);
    world.Press(kButtonCancel);
    EXPECT_EQ(scene::ReadChoice(&world.keys), 2);
    world.Release();
    EXPECT_EQ(scene::ReadChoice(&world.keys), 0);
}

TEST_F(EventSceneTest, BattleHandOffWaitsFromThePagesTickToSixty) {
    struct Case {
        int bgmSet;
        int startTick;
        const char* track;
    };
    // The same piece under two folders. The party's bgmSet picks one: 0 takes the first path, 1
    // the second.
    const BattleTrack track = {"bgm3/戦闘03.OGG", "bgm/戦闘03.OGG"};
    for (Case c : {Case{0, 4, "bgm3/戦闘03.OGG"}, Case{1, 2, "bgm/戦闘03.OGG"}}) {
        world.party->bgmSet = c.bgmSet;
        // The previous case ends with the event stopped, the battle active and a fade set, so
        // these are put back before the hand-off runs again.
        world.events->running = 1;
        world.battle->active = 0;
        world.system->fadeMode = kFadeNone;
        ev.step = 30;
        ev.tick = c.startTick;
        ClearRecordedCalls();
        scene::BattleHandOff(ev, track, 12, 40);
        EXPECT_EQ(world.battle->battleId, 12);
        EXPECT_EQ(world.system->fadeMode, kFadeWarp);
        EXPECT_EQ(ev.step, 40);
        // The hand-off changes the step but keeps the tick, and the length of the following wait
        // depends on that.
        EXPECT_EQ(ev.tick, c.startTick);
        const auto loads = Calls("LoadSoundFile");
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].text, c.track);
        // Counts the calls that return 0; the + 1 below adds the call that finishes. The wait runs
        // until tick 60, so it takes 56 calls from tick 4 and 58 from tick 2.
        int frames = 0;
        while (scene::BattleWait(ev, 50) == 0) ++frames;
        EXPECT_EQ(frames + 1, 60 - c.startTick);
        // When the wait is over, the event list has stopped and the battle is active, so control
        // has passed from one to the other. The event's step is already set to the page that
        // follows a win.
        EXPECT_EQ(world.events->running, 0);
        EXPECT_EQ(world.battle->active, 1);
        EXPECT_EQ(ev.step, 50);
        EXPECT_EQ(ev.tick, 0);
        // Resumed after a win: forty frames of fade-in, then the next page.
        int after = 1;
        while (scene::AfterBattleWait(ev, 60) == 0) ++after;
        EXPECT_EQ(after, 40);
        EXPECT_EQ(ev.step, 60);
        EXPECT_EQ(ev.tick, 0);
    }
}

TEST_F(EventSceneTest, OverlayIsAdditiveSevenPerTick) {
    // The strength is 7 per tick: 37 * 7 = 259. The recording holds the value as passed, even
    // above 255.
    scene::OverlayFade(world.system.get(), 37);
    const auto blends = Calls("SetBlendMode");
    ASSERT_EQ(blends.size(), 2u);
    EXPECT_EQ(blends[0].args[0], kBlendAdd);
    EXPECT_EQ(blends[0].args[1], 259);
    // The blend mode is set back after the white picture; otherwise whatever is drawn next would
    // be added to the screen too.
    EXPECT_EQ(blends[1].args[0], kBlendNone);
    const auto draws = Calls("DrawGraphAt");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].args[2], world.system->whiteScreenImage);
    EXPECT_EQ(draws[0].args[3], 0);
}

TEST_F(EventSceneTest, EventEndWritesStatesAndHandsBack) {
    struct Case {
        int ownState;
        bool partyLeave;
        int stateAfter;
        int dungeonState;
    };
    // An own state of 0 or more is written to the event's entry, while -1 leaves it as it was,
    // here armed. The flag beside it selects the state in which the dungeon resumes.
    for (Case c : {Case{EventState::done, false, EventState::done, DungeonState::idle},
                   Case{-1, true, EventState::armed, DungeonState::partyLeave}}) {
        world.events->eventState[130] = EventState::armed;
        world.events->running = 1;
        // Running starts at 1 and the dungeon inactive, the reverse of what is expected
        // afterwards, so the checks cannot pass on values that were there before.
        world.dungeon->active = 0;
        world.dungeon->state = DungeonState::idle;
        ev.id = 130;
        EXPECT_EQ(scene::EventEnd(ev, c.ownState, c.partyLeave), 1);
        EXPECT_EQ(world.events->eventState[130], c.stateAfter);
        EXPECT_EQ(world.events->running, 0);
        EXPECT_EQ(world.dungeon->active, 1);
        EXPECT_EQ(world.dungeon->state, c.dungeonState);
    }
}

TEST_F(EventSceneTest, TalkAtRestIsTheFrameOfTickFour) {
    const char* lines[1] = {"x"};
    for (int side : {kSpeakLeft, kSpeakRight}) {
        ev.tick = 4;
        ClearRecordedCalls();
        ev.DrawTalkFrame(1, 2, side, world.system.get());
        // This is a copy, so the frame's calls survive the clear on the next line and can be
        // compared with the second drawing.
        const auto framed = GetRecordedCalls();
        ClearRecordedCalls();
        scene::DrawTalkAtRest(ev, 1, 2, side, lines, 1);
        auto rested = GetRecordedCalls();
        // The resting page may make more calls than the bare frame, since it also has a line to
        // print. The frame's calls must come first, with the same operations and arguments.
        ASSERT_GE(rested.size(), framed.size());
        for (std::size_t i = 0; i < framed.size(); ++i) {
            EXPECT_EQ(rested[i].op, framed[i].op) << i;
            EXPECT_EQ(rested[i].args, framed[i].args) << i;
        }
    }
}

TEST_F(EventSceneTest, FloorFrameShowsTheMeterAndClosesFooterOverlayFade) {
    world.dungeon->floor = 3;
    world.dungeon->encounterMeter = 12.5f;
    // A running fade gives the transition a counter to advance. It starts at 0 and must read 1
    // after the backdrop and the frame end together, so neither may advance it a second time.
    world.system->fadeMode = kFadeOut;
    world.system->fadeCounter = 0;
    scene::DungeonBackdrop(ev);
    const auto meter = Calls("DrawFormattedText");
    ASSERT_EQ(meter.size(), 1u);
    EXPECT_EQ(meter[0].text, "12.5％");
    EXPECT_EQ(meter[0].args[0], 74);
    EXPECT_EQ(meter[0].args[1], 360);
    ClearRecordedCalls();
    // The callback draws the overlay at tick 10, which gives the strength 10 * 7 = 70 looked for
    // below. The floor's title must be recorded before it, so the overlay lies over the footer.
    scene::FloorFrameEnd(ev, [](CEvent& e) { scene::OverlayFade(e.eventList->system, 10); });
    std::vector<std::string> order;
    for (const RecordedCall& c : GetRecordedCalls()) {
        if (c.op == "DrawFormattedText" && c.text == "3F") order.push_back("floor");
        if (c.op == "SetBlendMode" && c.args[0] == kBlendAdd && c.args[1] == 70) order.push_back("overlay");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"floor", "overlay"}));
    EXPECT_EQ(world.system->fadeCounter, 1);  // the transition ran once, after both
}

}  // namespace

namespace {

// The first and last column of row y that differ from the cleared screen.
std::pair<int, int> InkSpan(int y) {
    // The top left pixel stands for the cleared screen, so nothing may be drawn in that corner. A
    // row without ink gives {-1, -1}.
    const uint32_t background = GetScreenPixel(0, 0);
    int first = -1;
    int last = -1;
    for (int x = 0; x < 640; ++x) {
        if (GetScreenPixel(x, y) != background) {
            if (first < 0) first = x;
            last = x;
        }
    }
    return {first, last};
}

TEST_F(EventSceneTest, RenderedBubbleAndNoticeStandWhereThePagesPutThem) {
    CSystem* system = world.system.get();
    // Real pictures replace the fixture's handles because this test reads pixels from the screen
    // and not recorded calls.
    system->speechBubbleImage = LoadImageGraph(GAME_DATA_DIR "/img/System_Fukidashi1.png");
    system->messageBoxImage = LoadImageGraph(GAME_DATA_DIR "/img/System_MessageBox.png");
    // The pictures are built before any test program, so a missing one is a fault, not a reason to skip.
    ASSERT_NE(system->speechBubbleImage, -1);
    ASSERT_NE(system->messageBoxImage, -1);
    struct Case {
        int side;
        int left;
        int right;
    };
    // The bubble's body starts 24 px in from its tail side; the mirrored one has the tail on the right.
    for (Case c : {Case{kSpeakLeft, 168 + 24, 567}, Case{kSpeakRight, 88, 487 - 24}}) {
        ClearDrawTarget();
        ev.tick = 4;
        // Slots 0 and 0 are passed instead of 1 and 2, which hold handles that were never loaded
        // as pictures. Tick 4 is the resting position.
        ev.DrawTalkFrame(0, 0, c.side, system);
        // Row 290 cuts through the bubble 90 px below its top. With the tail side left out, the
        // body should span 192 to 567 for the left speaker and 88 to 463 for the right one, give
        // or take 3 px.
        const auto span = InkSpan(290);
        EXPECT_NEAR(span.first, c.left, 3) << c.side;
        EXPECT_NEAR(span.second, c.right, 3) << c.side;
    }
    ClearDrawTarget();
    // No lines are passed, so the row measured holds the box alone, at full opacity.
    scene::DrawNoticeBox(system, 255, nullptr, 0);
    const auto span = InkSpan(200);
    EXPECT_NEAR(span.first, 80, 3);
    EXPECT_NEAR(span.second, 559, 3);
}

// Rows of column x from y0 to y1 (exclusive) that differ from the cleared screen.
std::vector<int> InkRows(int x, int y0, int y1) {
    const uint32_t background = GetScreenPixel(0, 0);
    std::vector<int> rows;
    for (int y = y0; y < y1; ++y)
        if (GetScreenPixel(x, y) != background) rows.push_back(y);
    return rows;
}

// The join notice's plate (y 180 to 202) stands over the page at rest without touching the bubble
// below it: at the middle of both, rows of bare screen part them, and the bubble begins at y 210.
TEST_F(EventSceneTest, TheJoinNoticeStandsClearOfTheBubbleBelowIt) {
    CSystem* system = world.system.get();
    system->speechBubbleImage = LoadImageGraph(GAME_DATA_DIR "/img/System_Fukidashi1.png");
    system->lllChoicesImage = LoadImageGraph(GAME_DATA_DIR "/img/System_LLLChoices.png");
    if (system->speechBubbleImage == -1 || system->lllChoicesImage == -1) GTEST_SKIP() << "no generated pictures";
    for (int side : {kSpeakLeft, kSpeakRight}) {
        ClearDrawTarget();
        ev.tick = 4;
        ev.DrawTalkFrame(0, 0, side, system);
        // The banner's text is empty, so the ink in the measured column comes from the plate and
        // the bubble.
        scene::BannerBox(system, kBannerJoin, "");
        const std::vector<int> rows = InkRows(320, 170, 230);
        ASSERT_FALSE(rows.empty()) << side;
        EXPECT_EQ(rows.front(), 180) << side;
        // Collects the bare rows from 180 to 229. Requiring exactly 203 to 209 checks more than
        // the gap: the plate must be unbroken down to 202 and the bubble unbroken from 210.
        std::vector<int> gap;
        for (int y = 180; y < 230; ++y)
            if (std::find(rows.begin(), rows.end(), y) == rows.end()) gap.push_back(y);
        EXPECT_EQ(gap, (std::vector<int>{203, 204, 205, 206, 207, 208, 209})) << side;
    }
}

// A notice's lines stand 17 px apart from y 150: the box shows no rule of its own between or under
// them, so down the middle of the box no row jumps in brightness from the row above.
TEST_F(EventSceneTest, TheNoticeBoxDrawsNoRuleUnderItsLines) {
    CSystem* system = world.system.get();
    system->messageBoxImage = LoadImageGraph(GAME_DATA_DIR "/img/System_MessageBox.png");
    if (system->messageBoxImage == -1) GTEST_SKIP() << "no generated pictures";
    ClearDrawTarget();
    scene::DrawNoticeBox(system, 255, nullptr, 0);
    // Plain sum of the three colour channels, 0 to 765. The casts to int matter: the difference of
    // two rows can be negative, and unsigned values would wrap round.
    const auto luma = [](uint32_t p) { return int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF); };
    for (int x : {200, 320, 440}) {
        for (int y = 148; y < 250; ++y) {
            // Compares a row with the one above, starting with 148 against 147. The limit of 12 is
            // on the channel sum, so a grey may shift by 4 per channel, which leaves room for a
            // soft gradient but not for a line.
            EXPECT_LE(std::abs(luma(GetScreenPixel(x, y)) - luma(GetScreenPixel(x, y - 1))), 12) << x << ", " << y;
        }
    }
}

}  // namespace

#include <algorithm>

#include "support/road_steer.h"

namespace {

// The draws of the footer: everything at the card strip's height and the floor's title.
std::vector<RecordedCall> FooterDraws(const std::vector<RecordedCall>& calls) {
    std::vector<RecordedCall> out;
    for (const RecordedCall& c : calls) {
        // rfind with position 0 matches at the very start only, so this tests for the prefix
        // "Draw". The second argument of such a call is its y.
        const bool draw = c.op.rfind("Draw", 0) == 0 && c.args.size() >= 2;
        // The title stands at the top of the screen, so the height limit of 346 would miss it; it
        // is recognised by its two text rows, y 14 and 31.
        const bool title = c.op == "DrawFormattedText" && (c.args[1] == 14 || c.args[1] == 31);
        if (draw && (c.args[1] >= 346 || title)) out.push_back(c);
    }
    return out;
}

// An event's last frame is drawn like the one before it: the cards and the floor's title stay, so
// the dungeon takes the screen back without a blink of bare view.
TEST(EventEndFrame, TheLastFrameKeepsTheFooterOfTheFrameBefore) {
    // An event's id and the cell of the party when it is armed.
    struct Case {
        int id;
        int x;
        int y;
    };
    const Case cases[] = {
        {1229, 0, 0},    // a talk scene, ended from its last page
        {1221, 25, 20},  // a talk scene with its own caption
        {920, 31, 18},   // a star gate putting the party back
        {921, 24, 16},   // a warp
        {1007, 20, 20},  // a colour pushback
        {902, 27, 12},   // a relay point
    };
    for (const Case& c : cases) {
        // A new world for each case keeps states and keys of one event out of the next. The event
        // is declared after it and so is destroyed first.
        TownWorld world;
        std::unique_ptr<CEvent> ev = MakeArmedEvent(world, c.id, c.x, c.y);
        ASSERT_NE(ev, nullptr) << c.id;
        std::vector<RecordedCall> before;
        bool ended = false;
        // The limit of 3000 frames turns an event that never ends into a failure at the last check
        // instead of an endless loop.
        for (int frame = 1; frame <= 3000 && !ended; ++frame) {
            ClearRecordedCalls();
            if (frame % 8 == 0) {
                world.Press(kButtonDecide);
            } else {
                world.Release();
            }
            // Update returns 1 on the event's last frame, and that frame has still drawn, so its
            // footer can be compared.
            ended = ev->Update() == 1;
            std::vector<RecordedCall> footer = FooterDraws(GetRecordedCalls());
            if (!ended) {
                // Overwritten on each unfinished frame, so at the end it holds the footer of the
                // frame just before the last.
                before = std::move(footer);
                continue;
            }
            // Without this, two empty footers would count as equal. It also fails an event that
            // ends on its very first frame.
            ASSERT_FALSE(before.empty()) << c.id;
            EXPECT_EQ(footer.size(), before.size()) << c.id;
            // Stops at the shorter list, so a difference in count is reported above without
            // reading past the end here.
            for (std::size_t i = 0; i < std::min(footer.size(), before.size()); ++i) {
                EXPECT_EQ(footer[i].op, before[i].op) << c.id << " draw " << i;
                EXPECT_EQ(footer[i].args, before[i].args) << c.id << " draw " << i;
                EXPECT_EQ(footer[i].text, before[i].text) << c.id << " draw " << i;
            }
        }
        EXPECT_TRUE(ended) << c.id;
    }
}

}  // namespace
