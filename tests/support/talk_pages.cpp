/*
 * Turns the recorded platform calls of a single frame into a page that can be held against the
 * rows of a table file. Building a reader makes the event once and fixes, from the image loads of
 * that moment, the name each picture handle goes by. Reading a step then runs one frame of that
 * event and sorts its drawing by handle and position. Both steps clear the shared call record just
 * before the calls they want to see, so what was recorded earlier is lost.
 */
#include "support/talk_pages.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "platform/platform.h"
#include "support/road_steer.h"

std::vector<Row> ReadTalkTable() {
    std::ifstream in(std::string(TESTDATA_DIR) + "/talk_pages.tsv");
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        Row r;
        cells >> r.id >> r.step >> r.page.left >> r.page.right >> r.page.side >> r.page.lines;
        // A row with fewer than six cells, or with an id or step that is not a number, leaves the
        // stream failed and is dropped without a word; cells after the sixth are ignored.
        if (cells) rows.push_back(r);
    }
    return rows;
}

namespace {

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// The file each graph slot of an event just made holds, from the loads recorded since the record
// was last cleared.
std::map<int, std::string> LoadedPictures(const CEvent& ev) {
    std::map<int, std::string> loaded, slots;
    for (const RecordedCall& c : GetRecordedCalls())
        if (c.op == "LoadImageGraph") loaded[c.result] = c.text;
    for (int slot = 1; slot < kEventGraphSlots; ++slot) {
        // An empty slot, or one whose handle has no load in the record, gets no entry, which
        // PathOf later answers with "".
        const auto path = ev.graphs[slot] > 0 ? loaded.find(ev.graphs[slot]) : loaded.end();
        if (path != loaded.end()) slots[slot] = path->second;
    }
    return slots;
}

}  // namespace

std::string StandPath(int k) {
    char path[160];
    return CEventList::StandGraphPath(k, path, sizeof path) ? path : "";
}

PageReader::PageReader(TownWorld& world, int id) : world_(world) {
    std::map<std::string, int> roster;
    for (int k = 0; k < kRosterSize; ++k) roster[StandPath(k)] = k;
    ClearRecordedCalls();
    event_ = MakeArmedEvent(world, id);
    if (event_ == nullptr) return;
    paths_ = LoadedPictures(*event_);
    for (int slot = 1; slot < kEventGraphSlots; ++slot) {
        const int handle = event_->graphs[slot];
        if (handle <= 0) continue;
        const auto k = roster.find(PathOf(slot));
        // With roster member 7's portrait in slot 3 the handle is named "r7"; a picture that is no
        // roster portrait would be "g3" there. If two slots share a handle, the later slot's name
        // stands.
        names_[handle] = k != roster.end() ? "r" + std::to_string(k->second) : "g" + std::to_string(slot);
    }
}

std::string PageReader::PathOf(int slot) const {
    const auto path = paths_.find(slot);
    return path != paths_.end() ? path->second : "";
}

std::string PageReader::PathOf(const std::string& who) const {
    // The "-" of an empty place is one character long and ends here, before stoi could throw on
    // it.
    if (who.size() < 2 || (who[0] != 'r' && who[0] != 'g')) return "";
    const int n = std::stoi(who.substr(1));
    return who[0] == 'r' ? StandPath(n) : PathOf(n);
}

Page PageReader::Read(int step, std::set<Line>& shown) {
    std::fill(std::begin(world_.system->work), std::end(world_.system->work), 0);
    world_.system->fadeMode = 0;
    event_->step = step;
    event_->tick = 0;
    world_.Release();
    ClearRecordedCalls();
    event_->Update();
    Page page;
    std::vector<Line> left, right;
    const int bubble = world_.system->speechBubbleImage;
    for (const RecordedCall& c : GetRecordedCalls()) {
        if (c.op == "DrawGraphAt" || c.op == "DrawGraphMirrored") {
            const int x = static_cast<int>(c.args[0]), y = static_cast<int>(c.args[1]);
            const int graph = static_cast<int>(c.args[2]);
            if (graph == bubble && y == 200) {
                page.side = c.op == "DrawGraphAt" ? "L" : "R";
            } else if (y == 30 && names_.count(graph) != 0) {
                (x < 170 ? page.left : page.right) = names_[graph];
            }
        } else if (c.op == "DrawFormattedText" && c.args[1] >= 225 && c.args[1] < 300 && !Blank(c.text)) {
            const Line line = {c.text, static_cast<int>(c.args[0]), static_cast<int>(c.args[1])};
            if (line.x == 208) left.push_back(line);
            if (line.x == 128) right.push_back(line);
        }
    }
    const std::vector<Line>& beside = page.side == "R" ? right : left;
    // Without a bubble neither column belongs to a speaker, so the count takes both.
    page.lines = std::to_string(page.side == "-" ? left.size() + right.size() : beside.size());
    shown.insert(beside.begin(), beside.end());
    for (const Line& l : beside) page.said.push_back(l.text);
    // The world is left as the dungeon expects a running event; a page's frame never ends it.
    world_.dungeon->active = 0;
    world_.events->running = 1;
    world_.battle->active = 0;
    return page;
}
