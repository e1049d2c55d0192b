#pragma once
// The scenes on the fountain square of floor 12 (cell (25, 16)) and Ragna's dialogue: the two
// joins of the square, told in floor12_square.cpp, as a table the floor's includes.
struct FloorRows;
extern const FloorRows kSquareScenes;
