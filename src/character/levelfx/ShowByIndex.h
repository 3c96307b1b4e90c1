#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

// What an index beyond the list means.
enum class ShowByIndexOutOfRange { Clamp, Loop };

// Shows the element of a list that a shared number points at, each time it is enabled.
template <class T>
class ShowByIndex : public Component {
public:
    using OutOfRange = ShowByIndexOutOfRange;

    static void Describe(Type<ShowByIndex>& type) {
        type.Field("_indexValue", &ShowByIndex::_indexValue, Required)
            .Field("_outOfRange", &ShowByIndex::_outOfRange)
            .Field("_objects", &ShowByIndex::_objects);
    }

protected:
    virtual void Apply() = 0;

    // May lie outside the list: a negative value stays negative when it loops.
    int Index() const {
        const int value = _indexValue->Value();
        const auto count = static_cast<int>(_objects.size());
        if (_outOfRange == OutOfRange::Loop) {
            return count == 0 ? value : value % count;
        }
        return value < 0 ? 0 : std::min(value, count - 1);
    }

    // The element at the index. Logs and answers nothing when there is none.
    std::optional<T> Chosen() const {
        const int index = Index();
        if (index < 0 || std::cmp_greater_equal(index, _objects.size())) {
            Log::Warning("'{}' has nothing to show for the index {}", GetObject().Path(), index);
            return std::nullopt;
        }
        return _objects[index];
    }

    std::vector<T> _objects;

private:
    void OnEnable() override {
        if (_indexValue) {
            Apply();
        }
    }

    Ref<ValueInt> _indexValue;
    OutOfRange _outOfRange = OutOfRange::Clamp;
};

} // namespace bb
