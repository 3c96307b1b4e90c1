#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Type.h"

namespace bb {

// JSON for stored records: compact, in field order.
class Json {
public:
    static std::optional<Data> Parse(std::string_view text);
    static std::string ToText(const Data& data);

    template <class T>
    static std::string Write(const T& record) {
        return ToText(Codec<T>::Write(record));
    }

    // Fills the fields that the text holds and keeps the others. When the text is malformed or holds a value of the
    // wrong type, the answer is false and the record is untouched.
    template <class T>
    [[nodiscard]] static bool Fill(std::string_view text, T& record) {
        const std::optional<Data> data = Parse(text);
        if (!data || data->IsNull()) {
            return false;
        }
        Reader reader;
        T filled = record;
        ReadValue(*data, filled, reader);
        if (reader.ProblemCount() > 0) {
            return false;
        }
        record = std::move(filled);
        return true;
    }

    template <class T>
    static std::optional<T> Read(std::string_view text) {
        T record{};
        return Fill(text, record) ? std::optional(std::move(record)) : std::nullopt;
    }
};

} // namespace bb
