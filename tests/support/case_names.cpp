/*
 * Joins word and number without a space, which gtest names forbid.
 */
#include "support/case_names.h"

std::string FloorName(const ::testing::TestParamInfo<int>& info) {
    return "Floor" + std::to_string(info.param);
}
