#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Codec.h"

namespace bb {

// The layers that objects are sorted into. A name gets its number when it is first used; "Default" is 0.
class Layers {
public:
    static constexpr int COUNT = 32;

    static int Index(std::string_view name);
    static std::string Name(int index);
};

// A set of layers; in content, a list of their names.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::string_view name) { return {1u << Layers::Index(name)}; }
    bool Contains(int layer) const { return layer >= 0 && layer < Layers::COUNT && (Bits >> layer & 1) != 0; }
};

template <>
struct Codec<LayerMask> {
    static void Read(const Data& data, LayerMask& mask, Reader& reader);
};

} // namespace bb
