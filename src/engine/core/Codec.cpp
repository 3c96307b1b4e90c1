/*
 * Converts Data nodes to and from the basic field types, and reads enums by name or number. The
 * conversion helpers return nothing when a node does not fit; Expect or Mismatch then reports this
 * to the Reader, and the caller keeps the value it already had. The writers produce forms that the
 * matching readers accept, such as a list of four numbers for a colour.
 */
#include "engine/core/Codec.h"

#include <limits>

namespace bb {
namespace {

// Gives nothing when T cannot hold the number, since a plain cast would wrap or be undefined. For
// an int, both "2.5" and "3000000000" are refused, though the second fits an std::int64_t; for a
// float, "1e39" is refused.
template <class T>
std::optional<T> ToNumberOf(const Data& data) {
    if constexpr (std::is_integral_v<T>) {
        const auto whole = data.ToInteger();
        return whole && std::in_range<T>(*whole) ? std::optional(static_cast<T>(*whole)) : std::nullopt;
    } else {
        const auto number = data.ToNumber();
        const bool fits = number && std::abs(*number) <= std::numeric_limits<T>::max();
        return fits ? std::optional(static_cast<T>(*number)) : std::nullopt;
    }
}

// Exactly `count` numbers, or none.
std::optional<std::vector<float>> ToNumbers(const Data& data, std::size_t count) {
    // A lone number stands for every part: 2 with a count of 3 gives 2, 2, 2.
    if (const auto single = ToNumberOf<float>(data)) {
        return std::vector<float>(count, *single);
    }
    std::vector<float> numbers;
    for (const Data& item : data.Items()) {
        const auto number = ToNumberOf<float>(item);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    // The list check matters because a map's values are also in Items, so a map of the right size
    // would otherwise pass.
    return data.IsList() && numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

std::optional<Color> ToColor(const Data& data, Reader& reader) {
    // Handled apart from other data, because a lone number is not a colour here: its text is
    // looked up as a name.
    if (data.IsList()) {
        const auto parts = ToNumbers(data, 4);
        return parts ? std::optional(Color{(*parts)[0], (*parts)[1], (*parts)[2], (*parts)[3]}) : std::nullopt;
    }
    const std::size_t slash = data.Text().find('/');
    // Without a slash, the length is npos and the whole text is the name.
    const std::string name = data.Text().substr(0, slash);
    const auto color = name.starts_with('#') ? Color::FromHex(name) : reader.NamedColor(name);
    if (!color || slash == std::string::npos) {
        return color;
    }
    const auto opacity = ToNumberOf<float>(Data::Plain(data.Text().substr(slash + 1)));
    // The opacity replaces the colour's own alpha rather than scaling it, so "#ff000080/0.5" has
    // an alpha of 0.5.
    return opacity ? std::optional(color->WithAlpha(*opacity)) : std::nullopt;
}

void Mismatch(const Data& data, const std::string& expected, Reader& reader) {
    const std::string found = data.IsList() ? "this list" : (data.IsMap() ? "a map" : "\"" + data.Text() + "\"");
    reader.Problem(data, "expected " + expected + ", not " + found);
}

// Passes the reading on, reporting a problem when there is none.
template <class T>
std::optional<T> Expect(std::optional<T> reading, const char* expected, const Data& data, Reader& reader) {
    if (!reading) {
        Mismatch(data, expected, reader);
    }
    return reading;
}

Data ListOf(std::initializer_list<float> numbers) {
    Data list = Data::List();
    for (const float number : numbers) {
        list.Add(Data::Number(number));
    }
    return list;
}

} // namespace

// Leaves the value untouched when the data does not fit: scalars fall back on it through value_or,
// and vectors and rectangles are assigned only once all their parts are read.
template <class T>
void ReadBasic(const Data& data, T& value, Reader& reader) {
    if constexpr (std::same_as<T, Data>) {
        value = data;
    } else if constexpr (std::same_as<T, bool>) {
        value = Expect(data.ToBool(), "true or false", data, reader).value_or(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        const char* expected = std::is_integral_v<T> ? "a whole number" : "a number";
        value = Expect(ToNumberOf<T>(data), expected, data, reader).value_or(value);
    } else if constexpr (std::same_as<T, std::string>) {
        // Any scalar will do, so an unquoted 12 or true can fill a text field with its spelling.
        const auto text = data.IsScalar() ? std::optional(data.Text()) : std::nullopt;
        value = Expect(text, "a text", data, reader).value_or(value);
    } else if constexpr (std::same_as<T, Color>) {
        value = Expect(ToColor(data, reader), "a palette name or \"#rrggbb\"", data, reader).value_or(value);
    } else if constexpr (std::same_as<T, Vec2>) {
        if (const auto parts = Expect(ToNumbers(data, 2), "[x, y]", data, reader)) {
            value = {(*parts)[0], (*parts)[1]};
        }
    } else if constexpr (std::same_as<T, Vec3>) {
        if (const auto parts = Expect(ToNumbers(data, 3), "[x, y, z]", data, reader)) {
            value = {(*parts)[0], (*parts)[1], (*parts)[2]};
        }
    } else if (const auto parts = Expect(ToNumbers(data, 4), "[left, bottom, right, top]", data, reader)) {
        // Only Rect is left by this point; the parts go into Min and then Max, the order
        // WriteBasic uses.
        value = {{(*parts)[0], (*parts)[1]}, {(*parts)[2], (*parts)[3]}};
    }
}

template <class T>
Data WriteBasic(const T& value) {
    if constexpr (std::same_as<T, Data>) {
        return value;
    } else if constexpr (std::same_as<T, bool>) {
        return Data::Bool(value);
    } else if constexpr (std::is_integral_v<T>) {
        return Data::Integer(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Keeps the type, so that a float picks the float overload: 0.1f is written "0.1", not
        // with the extra digits it shows as a double.
        return Data::Number(value);
    } else if constexpr (std::same_as<T, std::string>) {
        return Data::String(value);
    } else if constexpr (std::same_as<T, Color>) {
        // Numbers rather than hex digits, which would round each channel to a multiple of 1/255.
        return ListOf({value.R, value.G, value.B, value.A});
    } else if constexpr (std::same_as<T, Vec2>) {
        return ListOf({value.x, value.y});
    } else if constexpr (std::same_as<T, Vec3>) {
        return ListOf({value.x, value.y, value.z});
    } else {
        return ListOf({value.Min.x, value.Min.y, value.Max.x, value.Max.y});
    }
}

// The header only declares these templates, so each type in BasicValue needs an instantiation in
// both lists; one left out fails at link time.
template void ReadBasic(const Data&, bool&, Reader&);
template void ReadBasic(const Data&, int&, Reader&);
template void ReadBasic(const Data&, std::int64_t&, Reader&);
template void ReadBasic(const Data&, float&, Reader&);
template void ReadBasic(const Data&, double&, Reader&);
template void ReadBasic(const Data&, std::string&, Reader&);
template void ReadBasic(const Data&, Vec2&, Reader&);
template void ReadBasic(const Data&, Vec3&, Reader&);
template void ReadBasic(const Data&, Rect&, Reader&);
template void ReadBasic(const Data&, Color&, Reader&);
template void ReadBasic(const Data&, Data&, Reader&);

template Data WriteBasic(const bool&);
template Data WriteBasic(const int&);
template Data WriteBasic(const std::int64_t&);
template Data WriteBasic(const float&);
template Data WriteBasic(const double&);
template Data WriteBasic(const std::string&);
template Data WriteBasic(const Vec2&);
template Data WriteBasic(const Vec3&);
template Data WriteBasic(const Rect&);
template Data WriteBasic(const Color&);
template Data WriteBasic(const Data&);

// Tries the text as a name first, then as a number. A strict reader accepts only numbers that have
// a name; otherwise any that fits an int passes. On a mismatch the caller gets `current` back.
int ReadEnum(const Data& data, int current, const EnumNames& names, Reader& reader) {
    if (const auto named = names.Find(data.Text())) {
        return *named;
    }
    const auto number = ToNumberOf<int>(data);
    if (number && (!reader.IsStrict() || names.IsDefined(*number))) {
        return *number;
    }
    Mismatch(data, "one of " + names.Listed(), reader);
    return current;
}

bool ExpectList(const Data& data, Reader& reader) {
    if (!data.IsList()) {
        Mismatch(data, "a list", reader);
    }
    return data.IsList();
}

bool ExpectMap(const Data& data, Reader& reader) {
    if (!data.IsMap()) {
        Mismatch(data, "a map", reader);
    }
    return data.IsMap();
}

// Plain gives the key its natural kind, so "12" can be read as a number. Keys carry no place of
// their own, so the value's place is borrowed for problem reports. The index must be below the
// map's size.
Data KeyAsData(const Data& map, std::size_t index) {
    Data key = Data::Plain(map.KeyAt(index));
    key.Place = map.Items()[index].Place;
    return key;
}

} // namespace bb
