/*
 * Hands out layer numbers in order of first use, from one list shared by the whole program, and
 * builds masks from layer names.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Log.h"

namespace bb {
namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}

} // namespace

int Layers::Index(std::string_view name) {
    auto& names = Names();
    const auto index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // A missing name yields the list's size, so only a new name gets here, once all 32 are taken.
    if (index == COUNT) {
        Log::Error("No room for the layer {}: there are {} already", name, COUNT);
        return 0;
    }
    if (index == std::ssize(names)) {
        names.emplace_back(name);
    }
    return index;
}

std::string Layers::Name(int index) {
    return index >= 0 && index < std::ssize(Names()) ? Names()[index] : "";
}

void Codec<LayerMask>::Read(const Data& data, LayerMask& mask, Reader& reader) {
    std::vector<std::string> names;
    ReadValue(data, names, reader);
    mask = {};
    for (const std::string& name : names) {
        // A name not seen before claims a layer here too.
        mask.Bits |= LayerMask::Of(name).Bits;
    }
}

} // namespace bb
