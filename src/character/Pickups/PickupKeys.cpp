/*
 * Walks a tree of object data and gives keys to saved pickups that have none. Codes are counted
 * separately for each info text, so pickups of different items can get the same one. One giver
 * serves all the roots, so the counts run on from one to the next.
 */
#include "character/Pickups/PickupKeys.h"

#include <map>
#include <string>

#include "character/Pickups/CurrencyPickupSaved.h"
#include "engine/core/Data.h"

namespace bb {

namespace {

// Good for two thousand keys.
std::string AsUtf8(int code) {
    if (code < 0x80) {
        return {static_cast<char>(code)};
    }
    // Two-byte form, enough up to 0x7FF. Code 233 gives 0xC0 | 3 = 0xC3 and 0x80 | 41 = 0xA9.
    return {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
}

class KeyGiver {
public:
    void Visit(Data& object) {
        if (!object.IsMap()) {
            return;
        }
        // A default instance is made just to ask its type for the first character.
        Give(object, TypeOf<SavedPickup>().Name, SavedPickup()._firstCharKey());
        Give(object, TypeOf<CurrencyPickupSaved>().Name, CurrencyPickupSaved()._firstCharKey());
        if (Data* children = object.Find("children"); children && children->IsList()) {
            for (Data& child : children->Items()) {
                Visit(child);
            }
        }
    }

private:
    void Give(Data& object, const std::string& type, char first) {
        Data* pickup = object.Find(type);
        if (!pickup || !pickup->IsMap()) {
            return;
        }
        // A key that is already there stays, so the pickup keeps its identity.
        if (const Data* key = pickup->Find("Key"); key && !key->Text().empty()) {
            return;
        }
        const Data* info = pickup->Find("_info");
        // The count is raised after use: with '!' (33) as first character, pickups of one item get
        // 33, 34, 35. Those without info share a count.
        const int code = first + _counts[info ? info->Text() : ""]++;
        pickup->Set("Char", Data::Integer(code));
        pickup->Set("Key", Data::String(AsUtf8(code)));
    }

    std::map<std::string, int> _counts;
};

} // namespace

void GivePickupKeys(Data& objects) {
    KeyGiver giver;
    for (Data& object : objects.Items()) {
        giver.Visit(object);
    }
}

} // namespace bb
