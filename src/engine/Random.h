#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A small seeded generator (SplitMix64) whose draws are the same on every machine and in every build.
/// C++ leaves the order of a call's arguments open: never draw twice within one argument list.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    /// From `min` up to but not including `end`; `min` when that leaves nothing.
    int Range(int min, int end) {
        if (end <= min) return min;
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % (std::int64_t{end} - min)));
    }
    float Range(float min, float max) { return min + (max - min) * Fraction(); }
    /// From 0 up to but not including 1.
    float Fraction() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    bool CoinFlip() { return Range(0, 2) == 1; }

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t m_state;
};

/// The generator for everything that decides how a game goes. Nothing that merely shows may draw from it.
Random& RulesRandom();
/// The generator for what only shows or sounds. No rule may depend on its draws.
Random& LooksRandom();

}  // namespace engine
