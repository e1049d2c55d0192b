/*
 * Loads fixture bytes and lists fixture names; an empty result is recorded as a non-fatal failure,
 * so the caller runs on with an empty vector.
 */
#include "support/fixture_files.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace testsupport {

std::vector<unsigned char> ReadFixture(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(f), {});
    if (!f.good() && !f.eof()) bytes.clear();
    if (bytes.empty()) ADD_FAILURE() << "test fixture missing or empty: " << path;
    return bytes;
}

std::vector<std::string> FixtureNames(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            // The size test keeps the subtraction from wrapping and leaves out a name that is
            // nothing but the suffix.
            if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
                names.push_back(n);
        }
        closedir(d);
    }
    // readdir promises no order, so sorting keeps the list the same between runs.
    std::sort(names.begin(), names.end());
    if (names.empty()) ADD_FAILURE() << "no test fixtures *" << suffix << " in " << folder;
    return names;
}

}  // namespace testsupport
