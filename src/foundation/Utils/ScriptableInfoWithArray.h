#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Asset.h"

namespace bb {

// A catalogue: an ordered list of content assets. A slot may be empty.
template <class T>
class ScriptableInfoWithArray : public Asset {
public:
    static void Describe(Type<ScriptableInfoWithArray>& type) { type.Field("Infos", &ScriptableInfoWithArray::Infos); }

    int Count() const { return static_cast<int>(Infos.size()); }
    // None when out of range.
    T* At(int index) const { return index >= 0 && index < Count() ? Infos[index].Get() : nullptr; }
    T* Random() const { return bb::Random::Pick(Infos); }
    bool Contains(const T* value) const { return IndexOf(value) >= 0; }

    // -1 when it is not listed.
    int IndexOf(const T* value) const {
        for (int i = 0; i < Count(); ++i) {
            if (Infos[i].Get() == value) {
                return i;
            }
        }
        return -1;
    }

    std::vector<Ref<T>> Infos;
};

} // namespace bb
