/*
 * Changes the base in place, going down into a key that both sides hold.
 */
#include "content/source/Merge.h"

namespace bb {

void Merge(Data& base, Data overrides) {
    if (!base.IsMap() || !overrides.IsMap()) {
        base = std::move(overrides);
        return;
    }
    base.Place = overrides.Place;
    for (std::size_t index = 0; index < overrides.Size(); ++index) {
        const std::string& key = overrides.KeyAt(index);
        Data& value = overrides.Items()[index];
        if (value.IsNull()) {
            base.Erase(key);
        } else if (Data* existing = base.Find(key)) {
            Merge(*existing, std::move(value));
        } else {
            // A map under a new key goes in whole, with any nulls inside it still there.
            base.Set(key, std::move(value));
        }
    }
}

} // namespace bb
