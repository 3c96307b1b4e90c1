/*
 * Keeps track of which collectables in the loaded scenes were collected. FillDictionary reads the
 * saved record, gives each listed collectable an id from its place in the search, hides those
 * whose id is in the record and subscribes to their events. When a collectable raises its event,
 * its id is added to the record, which ToJson writes out for the next run. The ids are compared
 * with saved ones, so they match only while the search returns the collectables in the same order.
 */
#include "foundation/Utils/DictionaryForScriptableWithID.h"

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "foundation/Utils/FancyLogger.h"

namespace bb {
namespace {

// "A", "B" and on through the character codes, as UTF-8.
std::string IdAt(std::size_t position) {
    // Position 0 gives code 65, the single byte "A". Position 63 gives 128, the first code to need
    // two bytes: 0xc2 0x80.
    const std::size_t code = 'A' + position;
    const auto tail = [code](int shift) { return static_cast<char>(0x80 | (code >> shift & 0x3f)); };
    if (code < 0x80) {
        return {static_cast<char>(code)};
    }
    if (code < 0x800) {
        return {static_cast<char>(0xc0 | code >> 6), tail(0)};
    }
    return {static_cast<char>(0xe0 | code >> 12), tail(6), tail(0)};
}

} // namespace

void DictionaryForScriptableWithID::Save::AddKey(const std::string& key) {
    // Keys and Values are parallel lists joined by index, so they must grow together.
    Keys.push_back(key);
    Values.emplace_back();
}

void DictionaryForScriptableWithID::Save::AddValue(const std::string& key, const std::string& value) {
    if (std::ranges::find(Keys, key) == Keys.end()) {
        AddKey(key);
    }
    std::string* collected = Find(key);
    // The joined ids act as a set: adding "C" to "AC" changes nothing. A plain substring search is
    // enough because one UTF-8 character is never found inside another.
    if (collected && collected->find(value) == std::string::npos) {
        *collected += value;
    }
}

std::string* DictionaryForScriptableWithID::Save::Find(const std::string& key) {
    const auto index = std::ranges::find(Keys, key) - Keys.begin();
    // A record read from text may hold fewer values than keys; a key without its value counts as
    // absent.
    return index < std::ssize(Keys) && index < std::ssize(Values) ? &Values[index] : nullptr;
}

void DictionaryForScriptableWithID::FillDictionary(const std::vector<Ref<ScriptableWithID>>& whiteList,
                                                   const std::string& saveJson) {
    _save = {};
    if (!saveJson.empty()) {
        FromJson(saveJson);
    }
    // Drops the subscriptions of an earlier fill, which would otherwise stay on collectables that
    // are no longer listed.
    EmptyDictionary();
    // Inactive ones count too: an id must not depend on what happens to be hidden.
    const auto elements = Scenes::FindAll<IDictionaryForScriptableWithID>(Include::Inactive);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Ref item = elements[i]->DictionaryInfo();
        if (item && std::ranges::find(whiteList, item) != whiteList.end()) {
            // The position counts every collectable found, listed or not, so a change to the white
            // list doesn't shift the other ids. The id must be set before the next call, which
            // looks it up in the record.
            elements[i]->DictionaryID = IdAt(i);
            AddToDictionary(*elements[i]);
        }
    }
    for (auto& [item, collectables] : Dictionary) {
        std::ranges::stable_sort(collectables, &SortList);
    }
}

void DictionaryForScriptableWithID::EmptyDictionary() {
    // The exchange leaves the map empty and the loop walks the old contents.
    for (const auto& [item, collectables] : std::exchange(Dictionary, {})) {
        for (const auto& element : collectables) {
            if (element) {
                element->OnDictionaryActivated.Remove(this);
            }
        }
    }
}

std::string DictionaryForScriptableWithID::ToJson() const {
    return Json::Write(_save);
}

void DictionaryForScriptableWithID::FromJson(const std::string& json) {
    _save = {};
    if (!Json::Fill(json, _save)) {
        FancyLogger::LogContent("The record of a level's collectables is unreadable; starting it afresh.", true);
    }
}

void DictionaryForScriptableWithID::AddToDictionary(IDictionaryForScriptableWithID& element) {
    Dictionary[element.DictionaryInfo()].emplace_back(&element);
    if (const std::string* collected = _save.Find(element.DictionaryInfo()->ID)) {
        // Sets the state both ways: with "AC" on record, "A" is hidden and "B" is shown. An item
        // without a key in the record leaves its collectables as they are.
        element.DictionaryTransform().SetActive(collected->find(element.DictionaryID) == std::string::npos);
    }
    element.OnDictionaryActivated.Add(this, &DictionaryForScriptableWithID::OnDictionaryActivated);
}

void DictionaryForScriptableWithID::OnDictionaryActivated(IDictionaryForScriptableWithID& element) {
    _save.AddValue(element.DictionaryInfo()->ID, element.DictionaryID);
}

bool DictionaryForScriptableWithID::SortList(const IDictionaryForScriptableWithID* a,
                                             const IDictionaryForScriptableWithID* b) {
    return a->DictionaryTransform().Position().x < b->DictionaryTransform().Position().x;
}

} // namespace bb
