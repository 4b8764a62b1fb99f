// The searches' source of variety: a xorshift generator. Cheap, and the
// same sequence on every machine, so that a search takes the same path
// (and the same time) wherever it runs. Not for anything that needs good
// randomness.
#pragma once

#include <cstdint>

namespace kicktab::clinch {

// A state for a seed (never 0, which would stay 0).
inline uint64_t XorshiftSeed(uint64_t seed) { return 0x9E3779B97F4A7C15ull * (seed + 1); }

// The next number; advances the state.
inline uint64_t Xorshift(uint64_t& state) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

}  // namespace kicktab::clinch
