#pragma once
// Numbers read back from a recorded frame against numbers worked by hand, each within 1e-9.
#include <string>
#include <vector>

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want, const std::string& who);
