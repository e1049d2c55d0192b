#pragma once
// Names of the cases of value-parameterised suites. ctest lists a case by its gtest name followed by
// its printed parameter, so a suite over floor numbers names each case by its floor.
#include <gtest/gtest.h>

#include <string>

// "Floor7" for the case of floor 7.
std::string FloorName(const ::testing::TestParamInfo<int>& info);
