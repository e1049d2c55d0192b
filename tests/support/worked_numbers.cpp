/*
 * Compares sizes first, since the loop indexes both lists by the length of got.
 */
#include "support/worked_numbers.h"

#include <gtest/gtest.h>

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want, const std::string& who) {
    ASSERT_EQ(got.size(), want.size()) << who;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << who << " " << i;
}
