#pragma once

#include <cstdint>

namespace ruvenhall {

/// A small uniform generator whose draws depend on the seed alone, on every machine.
class RandomSource {
public:
    constexpr explicit RandomSource(std::uint64_t seed = 0) : m_state(seed) {}

    void Seed(std::uint64_t seed) { m_state = seed; }

    std::uint64_t NextBits() {
        std::uint64_t bits = m_state += 0x9E3779B97F4A7C15U;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9U;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBU;
        return bits ^ (bits >> 31);
    }

    /// An integer from `min` up to but not including `max`; `min` when the range is empty.
    int Next(int min, int max) {
        if (max <= min)
            return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
    }

    /// A number between `from` and `to`, both included, in either order.
    float Range(float from, float to) {
        constexpr std::uint64_t steps = (1U << 24) - 1;
        return from + (to - from) * (static_cast<float>(NextBits() & steps) / static_cast<float>(steps));
    }

private:
    std::uint64_t m_state;
};

} // namespace ruvenhall
