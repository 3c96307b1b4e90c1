/*
 * Applies one operation to each described field of an object, in the order the fields were added.
 * Reading does more than the rest: it also reports required values that are missing and, for a
 * strict reader, keys that match no field.
 */
#include "engine/core/TypeInfo.h"

#include <algorithm>

#include "engine/core/Codec.h"

namespace bb {
namespace {

// Goes down through nested items, so that each text in a list is checked; empty texts are passed
// over.
void CheckTextKeys(const Data& data, Reader& reader) {
    if (!data.Text().empty()) {
        reader.CheckTextKey(data);
    }
    for (const Data& item : data.Items()) {
        CheckTextKeys(item, reader);
    }
}

std::string ListFields(const TypeInfo& type) {
    std::string list;
    for (const auto& field : type.Fields) {
        list += list.empty() ? "" : ", ";
        list += field->Name;
    }
    return list.empty() ? "none" : list;
}

} // namespace

void TypeInfo::ReadFields(void* owner, const Data& data, Reader& reader, std::string_view ignoredKey) const {
    if (!data.IsNull() && !ExpectMap(data, reader)) {
        return;
    }
    for (const auto& field : Fields) {
        const Data& value = data[field->Name];
        // A missing value is reported but does not stop the reading of this field or the next.
        if (value.IsNull() && field->Flags & Required) {
            reader.Problem(data, Name + " needs a value for " + std::string(field->Name));
        }
        if (field->Flags & TextKey) {
            CheckTextKeys(value, reader);
        }
        field->Read(owner, value, reader);
    }
    for (std::size_t i = 0; reader.IsStrict() && i < data.Size(); ++i) {
        const std::string& key = data.KeyAt(i);
        // For a type Door with fields open and speed, the key opn gives "Door has no field opn (it
        // has open, speed)".
        if (key != ignoredKey && std::ranges::none_of(Fields, [&](const auto& field) { return field->Name == key; })) {
            reader.Problem(data.Items()[i], Name + " has no field " + key + " (it has " + ListFields(*this) + ")");
        }
    }
}

Data TypeInfo::WriteFields(void* owner) const {
    Data data = Data::Map();
    for (const auto& field : Fields) {
        data.Set(field->Name, field->Write(owner));
    }
    return data;
}

void TypeInfo::CopyFields(void* from, void* to) const {
    for (const auto& field : Fields) {
        field->Copy(from, to);
    }
}

void TypeInfo::RemapFields(void* owner, const RefMap& copies) const {
    for (const auto& field : Fields) {
        field->Remap(owner, copies);
    }
}

} // namespace bb
