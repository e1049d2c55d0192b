#pragma once
// Folders of a test process's own, under the temporary directory ($TMPDIR, else /tmp), for the files
// tests write: no other test, and no other run of the suite beside this one, can reach them.
#include <string>

// A fresh folder tf_<tag>_XXXXXX; its path ("" when none could be made).
std::string MakeScratchDir(const std::string& tag);

// The process's own folder, made on first use and removed when the program ends.
const std::string& ProcessScratchDir();
