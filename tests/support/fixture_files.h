#pragma once
// Test fixtures kept in tests/data. A missing or unreadable fixture fails the test that asked for it,
// with the path, instead of handing back bytes the test would index into.
#include <string>
#include <vector>

namespace testsupport {

// The bytes of a fixture file; records a test failure (and returns nothing) when it cannot be read.
std::vector<unsigned char> ReadFixture(const std::string& path);

// The names in a fixture folder ending in `suffix`; records a failure when there are none.
std::vector<std::string> FixtureNames(const std::string& folder, const std::string& suffix);

}  // namespace testsupport
