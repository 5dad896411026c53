// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/ProblemRandom.h"

#include <chrono>
#include <cmath>

namespace {

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace

ProblemRandom::ProblemRandom() : seedSource_(clockSeed), engine_(clockSeed()) {}

void ProblemRandom::setSeedSource(SeedSource source) {
    // An empty source falls back to the clock, and reseeding at once makes the new source govern
    // the very next draw.
    seedSource_ = source ? std::move(source) : SeedSource(clockSeed);
    reseed();
}

void ProblemRandom::reseed() {
    engine_.seed(seedSource_());
}

double ProblemRandom::next() {
    // 53 random bits scaled by 2^-53 can never reach 1, unlike some library distributions.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int ProblemRandom::draw(int n) {
    return roundHalfEven(n * next());
}

int ProblemRandom::drawDown(int base, int spread) {
    return roundHalfEven(base - spread * next());
}

int ProblemRandom::roundHalfEven(double value) {
    const double whole = std::floor(value);
    const double fraction = value - whole;
    int result = static_cast<int>(whole);
    // Halves go to the even side: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, odd) gives -2.
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
        ++result;
    return result;
}
