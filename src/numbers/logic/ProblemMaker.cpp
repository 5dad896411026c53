// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/ProblemMaker.h"

#include <algorithm>

Problem ProblemMaker::make(int kind, bool harder) {
    Problem problem;
    problem.usesSecondArray = kind == multiplyKind || kind == divideKind || kind == subtractBelowZeroKind;
    problem.used.fill(usedStartValue(kind));
    // Reseeding before any draw means a fixed seed source gives the same operands, right place and
    // answers each time, since they all come from the engine in this order.
    random_.reseed();
    drawOperands(problem, kind, harder);
    problem.rightPlace = static_cast<std::int16_t>(random_.draw(3));
    fillAnswers(problem, kind, harder);
    return problem;
}

void ProblemMaker::drawOperands(Problem& p, int kind, bool harder) {
    auto draw = [this](int n) { return static_cast<std::int16_t>(random_.draw(n)); };
    switch (kind) {
    case subtractKind:
        p.firstValue = draw(harder ? 110 : 10);
        // Redrawing keeps the second operand no larger than the first, so the answer never drops
        // below zero; a first value of 0 repeats until 0 is drawn.
        do
            p.secondValue = draw(10);
        while (p.secondValue > p.firstValue);
        p.rightAnswer = static_cast<std::int16_t>(p.firstValue - p.secondValue);
        break;
    case subtractBelowZeroKind:
        p.firstValue = draw(harder ? 20 : 10);
        p.secondValue = draw(harder ? 20 : 10);
        p.rightAnswer = static_cast<std::int16_t>(p.firstValue - p.secondValue);
        break;
    case multiplyKind:
        p.firstValue = draw(harder ? 10 : 5);
        p.secondValue = draw(harder ? 9 : 5);
        p.rightAnswer = static_cast<std::int16_t>(p.firstValue * p.secondValue);
        break;
    case divideKind:
        p.firstValue = draw(harder ? 10 : 5);
        // A divisor of 0 would make a problem without an answer.
        do
            p.secondValue = draw(harder ? 9 : 5);
        while (p.secondValue == 0);
        // The dividend is built as quotient times divisor, so every division comes out exact: 4
        // and 3 give 12 / 3 = 4.
        p.dividend = static_cast<std::int16_t>(p.firstValue * p.secondValue);
        p.rightAnswer = p.firstValue;
        break;
    default:
        p.firstValue = draw(harder ? 99 : 10);
        p.secondValue = draw(10);
        p.rightAnswer = static_cast<std::int16_t>(p.firstValue + p.secondValue);
        break;
    }
    if (harder)
        p.wrongRange = static_cast<std::int16_t>(wrongRangeFor(kind, p.rightAnswer));
}

int ProblemMaker::wrongRangeFor(int kind, int right) {
    if (kind == addKind || kind == subtractKind)
        return right >= 80 ? 110 : right >= 40 ? 80 : right >= 20 ? 50 : 30;
    if (kind == multiplyKind)
        return right >= 40 ? 92 : right >= 20 ? 50 : 30;
    return 0;
}

bool ProblemMaker::tooFarBelow(int kind, bool harder, int right, int candidate) {
    if (!harder)
        return false;
    // A right answer of 55 rejects candidates under 40, and one of 35 rejects those under 20; add
    // and subtract also reject candidates under 70 when the answer is 80 or more.
    const bool nearRule = (right >= 50 && candidate < 40) || (right >= 30 && candidate < 20);
    if (kind == addKind || kind == subtractKind)
        return (right >= 80 && candidate < 70) || nearRule;
    if (kind == multiplyKind)
        return nearRule;
    return false;
}

std::int16_t ProblemMaker::usedStartValue(int kind) {
    return kind == subtractBelowZeroKind ? -11 : -1;
}

int ProblemMaker::drawCandidate(int kind, bool harder, int wrongRange) {
    switch (kind) {
    case subtractKind:
        return random_.draw(harder ? wrongRange : 10);
    case subtractBelowZeroKind:
        // Below-zero candidates count down from base: 20 - 40r lands in -20..20, and 10 - 20r in
        // -10..10.
        return harder ? random_.drawDown(20, 40) : random_.drawDown(10, 20);
    case multiplyKind:
        return random_.draw(harder ? wrongRange : 25);
    case divideKind:
        return random_.draw(harder ? 10 : 5);
    default:
        return random_.draw(harder ? wrongRange : 20);
    }
}

void ProblemMaker::fillAnswers(Problem& p, int kind, bool harder) {
    for (std::size_t place = 0; place < p.answers.size(); ++place) {
        int candidate = 0;
        // A candidate is redrawn until it is not too far below, differs from the right answer and
        // differs from every candidate kept so far, so the shown wrong answers are all different.
        do
            candidate = drawCandidate(kind, harder, p.wrongRange);
        while (tooFarBelow(kind, harder, p.rightAnswer, candidate) ||
               std::find(p.used.begin(), p.used.end(), candidate) != p.used.end() || candidate == p.rightAnswer);
        p.wrongAnswer = static_cast<std::int16_t>(candidate);
        // The right place's candidate is still recorded, so it blocks later candidates even though
        // the right answer replaces it on screen.
        p.used[place] = p.wrongAnswer;
        p.answers[place] = static_cast<int>(place) == p.rightPlace ? p.rightAnswer : p.wrongAnswer;
    }
}
