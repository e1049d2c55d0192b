#pragma once
// Whether event texts fit their boxes: the ink width of a line in the game's own font, and the right
// edge each box picture leaves for the lines drawn at its text places.
#include <string>

class CSystem;

// The right end of a line's ink drawn at x 0.
int InkRight(const std::string& text);
// A loaded picture's width, 0 for none.
int GraphWidth(int graph);
// The right limit of a line drawn at (x, y) by its box: the speech bubble (talk lines), the message
// box (notices), the banner and the two answer forms; 0 when (x, y) is no box's text place.
int TextBoxLimit(const CSystem& system, int x, int y);
// The scratch game folder borrows the generated pictures, so that boxes have their real sizes.
void BorrowGeneratedPictures();
