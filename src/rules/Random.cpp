// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Random.h"

#include <cassert>
#include <chrono>
#include <cstdlib>
#include <random>

namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 Instance;
    return Instance;
}

}  // namespace

void Randomize() {
    // Tests that must meet one game again (a win, a draw, a loss on the last row) name its seed.
    if (const char* Fixed = std::getenv("CHROMAKOD_SEED"); Fixed != nullptr && *Fixed != '\0') {
        RandSeed(std::strtoull(Fixed, nullptr, 10));
        return;
    }
    const auto Ticks = std::chrono::system_clock::now().time_since_epoch().count();
    RandSeed(static_cast<std::uint64_t>(Ticks));
}

void RandSeed(std::uint64_t Seed) {
    Engine().seed(Seed);
}

std::uint32_t Random(std::uint32_t Bound) {
    assert(Bound >= 1);
    const std::uint64_t Range = Bound;
    // 2^64 mod Range: drawing below this would make the low values more likely than the high ones.
    const std::uint64_t BiasedBelow = (0 - Range) % Range;
    std::uint64_t Draw = 0;
    do {
        Draw = Engine()();
    } while (Draw < BiasedBelow);
    return static_cast<std::uint32_t>(Draw % Range);
}
