#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reader.h"

namespace bb {

// A row of values over the length of an animation, written as one line: "0 12@.3 0 x2".
// `@` gives a key's time as a fraction of the length; keys without one are spread evenly between their neighbours.
// A closing `xN` plays the row N times, and an opening `linear` joins numbers by straight lines instead of a curve.
template <class T>
struct KeyLine {
    struct Key {
        float Time = 0;
        T Value{};
    };

    std::vector<Key> Keys;
    int Repeats = 1;
    bool Linear = false;
};

using NumberKeys = KeyLine<float>;
using NameKeys = KeyLine<std::string>;

// Both answer a line without keys after reporting a problem.
NameKeys ReadNameKeys(const Data& line, Reader& reader);
NumberKeys ReadNumberKeys(const Data& line, Reader& reader);

// The curve never overshoots a key. It eases at both ends, unless they hold the same value and so join up in a loop.
float Sample(const NumberKeys& line, float fraction);
// The latest name reached, or the first before that.
std::string_view Sample(const NameKeys& line, float fraction);

} // namespace bb
