#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace bb {

// A small generator that gives the same numbers for a seed on every machine.
// Effects that only change the picture keep their own, so that drawing never changes a run.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    // From 0 to 1, both included.
    float Value();
    // Both ends included.
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
    // Up to but not including max; min when the range is empty.
    int Range(int min, int max);

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

// The generator that all game rules share.
class Random {
public:
    static void Seed(std::uint64_t seed) { _stream = RandomStream(seed); }
    static float Value() { return _stream.Value(); }
    static float Range(float min, float max) { return _stream.Range(min, max); }
    static int Range(int min, int max) { return _stream.Range(min, max); }

    // An entry of the list, or a default value when the list is empty.
    template <class List>
    static typename List::value_type Pick(const List& list) {
        return list.empty() ? typename List::value_type{} : list[Range(0, static_cast<int>(list.size()))];
    }

private:
    static inline RandomStream _stream;
};

} // namespace bb
