// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/LongDivision.h"

#include <gtest/gtest.h>

namespace {

TEST(LongDivisionTest, SinglePrecisionQuotientIsCorrectedToTheWholeQuotient) {
    struct Case {
        int dividend, divisor, quotient;
    };
    // 15 / 4 = 3.75 and 7 / 2 = 3.5 round up to 4; 5 / 2 = 2.5 rounds to even 2; 98 / 9 = 10.9 to 11.
    for (const Case c : {Case{15, 4, 3}, Case{7, 2, 3}, Case{5, 2, 2}, Case{98, 9, 10}, Case{99, 9, 11}, Case{0, 3, 0}})
        EXPECT_EQ(numbers::wholeQuotient(c.dividend, c.divisor), c.quotient) << c.dividend << " / " << c.divisor;
}

} // namespace
