#pragma once
// The fixture of the deep fathoms' introductions: the real pictures, so that every slot holds a
// handle of its own, and frames run with decide down or not (the record kept across frames; the
// tests clear it where they read one frame alone).
#include <gtest/gtest.h>

#include <cstdint>

#include "app/key_input.h"
#include "events/frame/event.h"
#include "platform/platform.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

class ArrivalSceneTest : public ::testing::Test {
  protected:
    void SetUp() override { BorrowGeneratedPictures(); }
    void TearDown() override { ClearRecordedCalls(); }

    // One frame, decide pressed or not; the event's result.
    int Frame(CEvent& ev, bool decide) {
        if (decide) {
            world.Press(kButtonDecide);
        } else {
            world.Release();
        }
        return ev.Update();
    }
    std::int32_t* States() { return world.events->eventState; }

    TownWorld world;
};
