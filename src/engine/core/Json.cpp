/*
 * Converts between text and Data by way of an nlohmann document that keeps object keys in
 * insertion order, with one recursive function for each direction. Malformed text comes back as
 * nullopt, not as an exception.
 */
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

namespace bb {
namespace {

using Document = nlohmann::ordered_json;

// A damaged file must not be able to exhaust the stack.
constexpr int DEEPEST_NESTING = 100;

std::optional<Data> ToData(const Document& value, int depth) {
    if (value.is_null()) {
        return Data{};
    }
    if (value.is_string()) {
        return Data::String(value.get<std::string>());
    }
    if (value.is_primitive()) {
        return Data(value.is_boolean() ? Data::Kind::Bool : Data::Kind::Number, value.dump());
    }
    Data data = value.is_array() ? Data::List() : Data::Map();
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
        // The root has depth 0, so an item at depth 100 is still converted, but a container there
        // may only be empty. One item too deep fails the whole parse, because each level passes
        // the nullopt up.
        auto item = depth < DEEPEST_NESTING ? ToData(*entry, depth + 1) : std::nullopt;
        if (!item) {
            return std::nullopt;
        }
        if (value.is_array()) {
            data.Add(std::move(*item));
        } else {
            data.Set(entry.key(), std::move(*item));
        }
    }
    return data;
}

Document ToDocument(const Data& data) {
    if (data.IsList() || data.IsMap()) {
        Document document = data.IsList() ? Document::array() : Document::object();
        for (std::size_t i = 0; i < data.Size(); ++i) {
            (data.IsList() ? document[i] : document[data.KeyAt(i)]) = ToDocument(data.Items()[i]);
        }
        return document;
    }
    if (const auto flag = data.ToBool()) {
        return *flag;
    }
    // Whole numbers go first because nlohmann writes a floating-point 3 as 3.0.
    if (const auto whole = data.ToInteger()) {
        return *whole;
    }
    if (const auto number = data.ToNumber()) {
        return *number;
    }
    return data.IsNull() ? Document() : Document(data.Text());
}

} // namespace

std::optional<Data> Json::Parse(std::string_view text) {
    const Document document = Document::parse(text, nullptr, false);
    return document.is_discarded() ? std::nullopt : ToData(document, 0);
}

std::string Json::ToText(const Data& data) {
    // An indent of -1 keeps the text on one line. The replace handler substitutes U+FFFD for
    // invalid UTF-8, where the default handler would throw.
    return ToDocument(data).dump(-1, ' ', false, Document::error_handler_t::replace);
}

} // namespace bb
