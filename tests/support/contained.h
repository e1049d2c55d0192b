#pragma once
// Runs a piece of the game in a child process, for tests of input that could hang it or make it
// read without end: the child gets a time limit and a memory limit.
#include <functional>
#include <string>

// The body's result (0..127), or -1 when the child hung, crashed, threw or ran out of memory.
int RunContained(const std::function<int()>& body, unsigned seconds = 5);

// Something at `path` that is not a regular file.
enum class OddFile { folder, fifo, endlessLink };
bool MakeOddFile(const std::string& path, OddFile kind);
const char* OddFileName(OddFile kind);
