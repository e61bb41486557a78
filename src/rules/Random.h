// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's one pseudo-random source. The sequence is the same with every standard library:
// the engine is fully specified and bounded draws use rejection sampling, not a library
// distribution.

#include <cstdint>

// Seeds the source from the clock, or from the number in the environment variable
// CHROMAKOD_SEED where it is set; the game does this once at start-up.
void Randomize();

// Seeds the source with a fixed value, for reproducible runs.
void RandSeed(std::uint64_t Seed);

// A uniform integer in [0, Bound); Bound must be at least 1.
std::uint32_t Random(std::uint32_t Bound);
