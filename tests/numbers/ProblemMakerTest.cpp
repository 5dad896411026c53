// SPDX-License-Identifier: GPL-3.0-or-later
// The Problem Board's random draws and problem making, without a window.
#include "numbers/ProblemMaker.h"
#include "numbers/ProblemRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Each call of the seed source returns the next number, starting at first. Successive reseeds
// therefore get first, first + 1, and so on, and the same first always gives the same run of
// draws.
ProblemRandom seededRandom(std::uint64_t first) {
    ProblemRandom random;
    random.setSeedSource([seed = first]() mutable { return seed++; });
    return random;
}

} // namespace

// Ties go to the even neighbour in both signs: 0.5 gives 0, 2.5 gives 2, -2.5 gives -2. Values off
// the half round to the nearest integer as usual: 2.49 gives 2, 2.51 gives 3, -2.6 gives -3.
TEST(ProblemRandomTest, RoundsHalvesToTheEvenNeighbour) {
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},   {2.49, 2}, {2.51, 3}, {-0.5, 0},
                                            {-1.5, -2}, {-2.5, -2}, {-2.6, -3}, {9.5, 10}, {0.0, 0}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(ProblemRandom::roundHalfEven(value), rounded) << value;
}

// draw(n) yields 0..n, with the two ends weighted half as much as each value between them.
TEST(ProblemRandomTest, EndsOfADrawComeHalfAsOftenAsInnerValues) {
    ProblemRandom random = seededRandom(7);
    for (const int n : {3, 10}) {
        std::map<int, int> counts;
        const int draws = 240000;
        for (int i = 0; i < draws; ++i)
            ++counts[random.draw(n)];
        // The map is ordered by value, so begin() is the smallest draw and rbegin() the largest.
        // Together with a size of n + 1, this proves every integer from 0 to n came up.
        ASSERT_EQ(counts.begin()->first, 0);
        ASSERT_EQ(counts.rbegin()->first, n);
        ASSERT_EQ(int(counts.size()), n + 1) << "every value 0.." << n << " comes up";
        // The n - 1 inner values take a full share each and the two ends take half a share each,
        // which is n shares in all. For n = 10 that is 24000 per inner value and about 12000 per
        // end, each within 720.
        const double inner = double(draws) / n; // each inner value
        for (int v = 1; v < n; ++v)
            EXPECT_NEAR(counts[v], inner, inner * 0.03) << "n " << n << " value " << v;
        EXPECT_NEAR(counts[0], inner / 2, inner * 0.03) << "n " << n;
        EXPECT_NEAR(counts[n], inner / 2, inner * 0.03) << "n " << n;
    }
}

// The seed source always returns 42, so two problems can only match if make reseeds before each
// problem. Without the reseed, the second problem would continue the first one's draws.
TEST(ProblemRandomTest, TheSameSeedGivesTheSameProblemBecauseEachProblemReseeds) {
    ProblemRandom random;
    random.setSeedSource([] { return std::uint64_t{42}; });
    ProblemMaker maker(random);
    const Problem first = maker.make(addKind, true);
    const Problem second = maker.make(addKind, true);
    EXPECT_EQ(first.firstValue, second.firstValue);
    EXPECT_EQ(first.secondValue, second.secondValue);
    EXPECT_EQ(first.answers, second.answers);
    EXPECT_EQ(first.rightPlace, second.rightPlace);
}

// One row of the parameter table. usedStart is the value that is never offered as an answer: -11
// for the below-zero kind and -1 for the rest. A wrongMax of 0 selects the harder scale from
// harderWrongMax.
struct KindRule {
    const char* name;
    int kind;
    bool harder;
    int firstMax, secondMax; // operand ranges (division: quotient and divisor)
    int wrongMin, wrongMax;  // the wrong-answer range before any harder rejection
    std::int16_t usedStart;
};

class ProblemKindTest : public testing::TestWithParam<KindRule> {};

namespace {

// For division, the right answer is dividend / secondValue. This equals firstValue, because the
// test also asserts dividend == firstValue * secondValue. The default branch covers addKind.
int expectedRight(const KindRule& rule, const Problem& p) {
    switch (rule.kind) {
    case subtractKind:
    case subtractBelowZeroKind:
        return p.firstValue - p.secondValue;
    case multiplyKind:
        return p.firstValue * p.secondValue;
    case divideKind:
        return p.dividend / p.secondValue;
    default:
        return p.firstValue + p.secondValue;
    }
}

// The harder rules keep wrong answers near a big right answer.
bool inRejectedBand(const KindRule& rule, int right, int wrong) {
    // Plain problems, division and below-zero subtraction have no rejected band.
    if (!rule.harder || rule.kind == divideKind || rule.kind == subtractBelowZeroKind)
        return false;
    const bool addOrSubtract = rule.kind == addKind || rule.kind == subtractKind;
    // Worked cases: a harder add with right answer 85 rejects any wrong answer below 70, a right
    // answer of 55 rejects below 40, and a right answer of 35 rejects below 20. The 80 rule
    // applies only to add and subtract, and it subsumes the two lower bands.
    return (addOrSubtract && right >= 80 && wrong < 70) || (right >= 50 && wrong < 40) || (right >= 30 && wrong < 20);
}

// The upper limit for wrong answers rises with the right answer. Multiplication has its own scale:
// right 45 caps at 92, right 25 at 50, below 20 at 30. The other kinds use a second scale: right
// 85 caps at 110, right 45 at 80.
int harderWrongMax(const KindRule& rule, int right) {
    if (rule.kind == multiplyKind)
        return right >= 40 ? 92 : right >= 20 ? 50 : 30;
    return right >= 80 ? 110 : right >= 40 ? 80 : right >= 20 ? 50 : 30;
}

} // namespace

TEST_P(ProblemKindTest, ManyProblemsKeepEveryRule) {
    const KindRule rule = GetParam();
    // The seed is 1000 + kind * 10 + harder, so each of the ten rules runs on its own reproducible
    // sequence.
    ProblemRandom random = seededRandom(1000 + std::uint64_t(rule.kind) * 10 + rule.harder);
    ProblemMaker maker(random);
    std::set<int> places;
    // 3000 problems are enough to expect the right answer in every one of the four places, which
    // is checked after the loop.
    for (int n = 0; n < 3000; ++n) {
        const Problem p = maker.make(rule.kind, rule.harder);
        ASSERT_GE(p.firstValue, 0);
        ASSERT_LE(p.firstValue, rule.firstMax);
        // Division never draws a divisor of 0.
        ASSERT_GE(p.secondValue, rule.kind == divideKind ? 1 : 0);
        ASSERT_LE(p.secondValue, rule.secondMax);
        if (rule.kind == subtractKind) {
            ASSERT_LE(p.secondValue, p.firstValue);
        }
        if (rule.kind == divideKind) {
            ASSERT_EQ(p.dividend, p.firstValue * p.secondValue);
        }
        ASSERT_EQ(p.rightAnswer, expectedRight(rule, p));
        // The right answer sits at rightPlace. The other three places show the drawn wrong
        // candidates, as checked below.
        ASSERT_EQ(p.answers[std::size_t(p.rightPlace)], p.rightAnswer);
        places.insert(p.rightPlace);
        ASSERT_EQ(std::set<int>(p.answers.begin(), p.answers.end()).size(), 4u) << "four different answers";
        // The second array is used by both below-zero rules (start value -11) and by
        // multiplication and division.
        ASSERT_EQ(p.usesSecondArray, rule.usedStart == -11 || rule.kind == multiplyKind || rule.kind == divideKind);
        ASSERT_EQ(ProblemMaker::usedStartValue(rule.kind), rule.usedStart);
        const int wrongMax = rule.wrongMax > 0 ? rule.wrongMax : harderWrongMax(rule, p.rightAnswer);
        // All four entries of used must obey the wrong-answer rules, including the entry at
        // rightPlace whose place in answers is taken by the right answer.
        for (std::size_t i = 0; i < 4; ++i) {
            const int candidate = p.used[i];
            ASSERT_NE(candidate, p.rightAnswer);
            ASSERT_NE(candidate, rule.usedStart) << "the start value is never offered";
            ASSERT_GE(candidate, rule.wrongMin);
            ASSERT_LE(candidate, wrongMax) << "right " << p.rightAnswer;
            ASSERT_FALSE(inRejectedBand(rule, p.rightAnswer, candidate)) << "right " << p.rightAnswer;
            if (int(i) != p.rightPlace) {
                ASSERT_EQ(p.answers[i], candidate);
            }
        }
    }
    EXPECT_EQ(places, (std::set<int>{0, 1, 2, 3}));
}

// wrongMax 0: the harder scale that depends on the right answer.
INSTANTIATE_TEST_SUITE_P(EveryKind, ProblemKindTest,
                         testing::Values(KindRule{"add", addKind, false, 10, 10, 0, 20, -1},
                                         KindRule{"harderAdd", addKind, true, 99, 10, 0, 0, -1},
                                         KindRule{"subtract", subtractKind, false, 10, 10, 0, 10, -1},
                                         KindRule{"harderSubtract", subtractKind, true, 110, 10, 0, 0, -1},
                                         KindRule{"belowZero", subtractBelowZeroKind, false, 10, 10, -10, 10, -11},
                                         KindRule{"harderBelowZero", subtractBelowZeroKind, true, 20, 20, -20, 20, -11},
                                         KindRule{"multiply", multiplyKind, false, 5, 5, 0, 25, -1},
                                         KindRule{"harderMultiply", multiplyKind, true, 10, 9, 0, 0, -1},
                                         KindRule{"divide", divideKind, false, 5, 5, 0, 5, -1},
                                         KindRule{"harderDivide", divideKind, true, 10, 9, 0, 10, -1}),
                         [](const testing::TestParamInfo<KindRule>& param) { return std::string(param.param.name); });

// Each round makes one harder add, one plain divide and one plain subtract. Over 20000 rounds
// every rare edge case must appear at least once.
TEST(ProblemMakerTest, EdgeProblemsOfTheKinds) {
    ProblemRandom random = seededRandom(99);
    ProblemMaker maker(random);
    bool sawHarderAdd85 = false, sawPlainDivideByZeroQuotient = false, sawSubtractFromZero = false;
    for (int n = 0; n < 20000; ++n) {
        const Problem add = maker.make(addKind, true);
        // 85 is at least 80, so for add the rejected band leaves wrong answers from 70 up to the
        // cap of 110.
        if (add.rightAnswer == 85) {
            sawHarderAdd85 = true;
            for (std::size_t i = 0; i < 4; ++i) {
                if (int(i) != add.rightPlace) {
                    EXPECT_GE(add.answers[i], 70);
                    EXPECT_LE(add.answers[i], 110);
                }
            }
        }
        const Problem divide = maker.make(divideKind, false);
        // A quotient of 0 gives a dividend of 0, but the divisor stays at least 1 and every
        // offered answer stays within 0..5.
        if (divide.firstValue == 0) {
            sawPlainDivideByZeroQuotient = true;
            EXPECT_EQ(divide.dividend, 0);
            EXPECT_GE(divide.secondValue, 1);
            for (const int answer : divide.answers) {
                EXPECT_GE(answer, 0);
                EXPECT_LE(answer, 5);
            }
        }
        const Problem subtract = maker.make(subtractKind, false);
        // Subtraction keeps secondValue <= firstValue, so subtracting from 0 forces the second
        // operand to be 0.
        if (subtract.firstValue == 0) {
            sawSubtractFromZero = true;
            EXPECT_EQ(subtract.secondValue, 0);
        }
    }
    EXPECT_TRUE(sawHarderAdd85);
    EXPECT_TRUE(sawPlainDivideByZeroQuotient);
    EXPECT_TRUE(sawSubtractFromZero);
}
