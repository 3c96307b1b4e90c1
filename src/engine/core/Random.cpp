#include "engine/core/Random.h"

namespace bb {

// A counter scrambled by two rounds of multiply and shift; any seed is a good one.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    constexpr std::uint64_t HIGHEST = (1 << 24) - 1;
    return static_cast<float>(Next() & HIGHEST) / HIGHEST;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

} // namespace bb
