#pragma once
// The talk pages of the town and the fathoms as the player sees them: the table of who stands,
// who speaks and how many lines (tests/data/talk_pages.tsv), and a reader that takes each page
// off the drawing of one frame of its event.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "events/frame/event.h"
#include "support/town_fixture.h"

// A page as the table writes it: rK a roster member, gN the picture of graph slot N, - nobody;
// the side L, R or - (a pose without a bubble); the lines, or * for any number. A page read off
// the screen also holds the lines beside its bubble.
struct Page {
    std::string left = "-";
    std::string right = "-";
    std::string side = "-";
    std::string lines = "0";
    std::vector<std::string> said;
};

struct Row {
    int id = 0;
    int step = 0;
    Page page;
};

// The rows of tests/data/talk_pages.tsv, in its order.
std::vector<Row> ReadTalkTable();

struct Line {
    std::string text;
    int x;
    int y;
    bool operator<(const Line& o) const { return std::tie(text, x, y) < std::tie(o.text, o.x, o.y); }
};

// The file of roster member k's standing portrait.
std::string StandPath(int k);

// Reads one event's pages off its drawing. The event is built once; each step is shown for one
// frame from tick 0 with no key down and the shared counters at 0.
class PageReader {
  public:
    PageReader(TownWorld& world, int id);

    bool Made() const { return event_ != nullptr; }
    // The file of the picture in a graph slot, "" for none.
    std::string PathOf(int slot) const;
    // The file of the picture a page names (rK or gN), "" for nobody.
    std::string PathOf(const std::string& who) const;
    // The page of a step; the lines beside its bubble are also added to shown.
    Page Read(int step, std::set<Line>& shown);

  private:
    TownWorld& world_;
    std::unique_ptr<CEvent> event_;
    std::map<int, std::string> names_;
    std::map<int, std::string> paths_;
};
