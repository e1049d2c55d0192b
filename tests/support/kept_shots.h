#pragma once
// Pictures tests save for people to look at. A test writes (and reads back) each one in a folder of
// its process's own; when the program ends they are moved under shots/ of the build, each replacing
// the one of its name in a single rename, so that a run beside this one never meets half a picture.
// The names are the tests' own: no two tests save the same name.
#include <string>

// Where the test writes picture `name` (a path relative to shots/ of the build; its folders are made).
std::string ShotPath(const std::string& name);
