#pragma once
// Whether a text an event draws fits the box it is drawn in: the ink of a line in the game's own
// font, and the right edge each box allows.
#include <set>
#include <string>
#include <tuple>

class CSystem;

// The right end of a line's ink drawn at x 0 in the game's own font.
int InkRight(const std::string& text);
// A loaded picture's width, 0 for none.
int GraphWidth(int graph);
// The rightmost x a line drawn at (x, y) may reach in its box (speech bubble, notice, banner or
// answer box); 0 when no box of the events stands there.
int TextRightLimit(const CSystem& system, int x, int y);
// The scratch game folder borrows the generated pictures, so that boxes have their real sizes.
void BorrowGeneratedPictures();

// The lines events draw while a test plays them, each text at each place once.
class DrawnLines {
  public:
    // Takes the text draws recorded since the last call (kept only when `keep`) and clears the record.
    void Collect(bool keep = true);
    // With the game's own font settings, expects every line that stands in a box to end inside it;
    // the number of lines checked.
    int ExpectEachFits(const CSystem& system) const;

  private:
    struct Line {
        std::string text;
        int x, y;
        bool operator<(const Line& o) const { return std::tie(text, x, y) < std::tie(o.text, o.x, o.y); }
    };
    std::set<Line> lines_;
};
