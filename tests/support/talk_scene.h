#pragma once
// The talk scenes of the deep fathoms as the player sees them, read by graph slot: which portraits
// stand left and right and where, which side speaks and the lines beside the bubble; each scene played
// with one decide per page at rest and its fixed battle won as soon as it is handed over; the sound
// calls of the hand-over; and a lost battle. The tests keep their own tables of pages.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "support/town_fixture.h"

class CEvent;
class CSystem;

// A page: its step, the graph slots standing left and right (0 = nobody), the side that speaks, the
// lines it shows, and whether its portraits slide in (a page that carries on the one before does not).
struct PageKey {
    int step;
    int left;
    int right;
    int side;
    int lines;
    bool slides = true;
};

// What one frame showed of a talk page.
struct TalkShown {
    int leftHandle = -1;
    int leftX = 0;
    int rightHandle = -1;
    int rightX = 0;
    int side = -1;  // -1: no bubble
    int lines = 0;
    std::vector<std::pair<int, std::string>> texts;  // (y, text) of the lines beside the bubble

    // How many of the lines stand on row y.
    std::size_t LinesAt(int y) const;
};

TalkShown ReadTalkFrame(const CEvent& ev, const CSystem& system);

using PagesSeen = std::vector<std::pair<int, TalkShown>>;

// The pages seen are the keyed ones in their order: their speakers, their lines, and their portraits
// on the first frame at tick 1 of the slide-in (the speaker 16 px out, moving in 4 px a tick) or, on
// a page that carries on, at rest.
void ExpectPagesAsKeyed(const CEvent& ev, const PagesSeen& seen, const std::vector<PageKey>& pages);

// The pictures the record holds loaded, by the handle each was given.
std::map<int, std::string> LoadedByHandle();
// Graph slots 1, 2, ... hold the stand portraits of the roster members `roster`, in order.
void ExpectStandPortraits(const CEvent& ev, const std::map<int, std::string>& loaded,
                          std::span<const int> roster);

// The sound calls of the last frame, in order ("release h", "load file", "stop h", "play h volume
// loop"); `loaded` gets the handle the load gave.
std::vector<std::string> SoundCallsOfFrame(int& loaded);

class TalkSceneTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override { ClearRecordedCalls(); }

    // One frame with decide down or not; the frame's drawing is what GetRecordedCalls holds after it.
    int Frame(CEvent& ev, bool decide);
    // Stands in for a won battle: the battle hands the event back at the step it reached.
    void WinBattle();
    // Plays the scene to its end: each page is read on its first frame and turned once at rest; a
    // battle is won as soon as it is handed over. The pages seen, in order.
    PagesSeen Play(CEvent& ev);
    // Starts the scene `id` on its cell through the event list and plays it until its battle has taken
    // over, then loses the battle: the battle throws the scene away.
    void LoseTheBattle(int id, int floor, int x, int y);

    TownWorld world;
};
