#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/Utils/ScriptableWithID.h"

namespace bb {

class Object;

// A collectable in a level whose collection can be remembered from one run to the next.
class IDictionaryForScriptableWithID {
public:
    virtual ~IDictionaryForScriptableWithID() = default;

    virtual Object& DictionaryTransform() const = 0;
    virtual ScriptableWithID* DictionaryInfo() const = 0;

    // The collectable raises this when it is collected.
    Event<IDictionaryForScriptableWithID&> OnDictionaryActivated;
    // One character, given by the dictionary.
    std::string DictionaryID;
};

// The record of which of a level's collectables have been collected.
class DictionaryForScriptableWithID : public Tracked {
public:
    // For each item's id, the ids of its collected collectables, joined.
    struct Save {
        static void Describe(Type<Save>& type) { type.Field("Keys", &Save::Keys).Field("Values", &Save::Values); }

        void AddKey(const std::string& key);
        void AddValue(const std::string& key, const std::string& value);
        void Clear() { *this = {}; }
        std::string* Find(const std::string& key);

        std::vector<std::string> Keys;
        std::vector<std::string> Values;
    };

    // Numbers the loaded collectables of those items, and hides the ones that the record says were collected.
    void FillDictionary(const std::vector<Ref<ScriptableWithID>>& whiteList, const std::string& saveJson);
    void EmptyDictionary();
    std::string ToJson() const;
    // An unreadable text counts as an empty record.
    void FromJson(const std::string& json);

    // Each item's collectables, from left to right.
    std::map<Ref<ScriptableWithID>, std::vector<Ref<IDictionaryForScriptableWithID>>> Dictionary;

private:
    void AddToDictionary(IDictionaryForScriptableWithID& element);
    void OnDictionaryActivated(IDictionaryForScriptableWithID& element);
    static bool SortList(const IDictionaryForScriptableWithID* a, const IDictionaryForScriptableWithID* b);

    Save _save;
};

} // namespace bb
