#pragma once
// Measures texts in the game's own font, for the tests that check lines fit their boxes.
#include <string>

// The right end of a line's ink drawn at x 0 (0 for an empty line).
int InkRight(const std::string& text);
// The width of a loaded graph, 0 for none.
int GraphWidth(int graph);
