/*
 * Builds, searches and edits the value tree. Scalars stay as text and are parsed on each request,
 * so their spelling survives. A map keeps its keys and values in two parallel vectors, where equal
 * positions belong together; Set and Erase must change both, and lookups scan the keys in order.
 */
#include "engine/core/Data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/core.h>

namespace bb {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12px" and an empty text give nothing.
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

template <class T>
Data Fractional(T value) {
    // Infinities and NaN are written as zero, since ToNumber would refuse them.
    std::string text = fmt::format("{}", std::isfinite(value) ? value : 0);
    // Marks the number as fractional: 3 becomes "3.0", which ToInteger does not accept.
    if (text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return {Data::Kind::Number, std::move(text)};
}

} // namespace

std::string SourcePlace::ToString() const {
    return File ? fmt::format("{}:{}", *File, Line) : "content";
}

Data Data::Integer(std::int64_t value) {
    return {Kind::Number, std::to_string(value)};
}

Data Data::Number(float value) {
    return Fractional(value);
}

Data Data::Number(double value) {
    return Fractional(value);
}

Data Data::Plain(std::string text) {
    if (text == "true" || text == "false") {
        return {Kind::Bool, std::move(text)};
    }
    Data data(Kind::Number, std::move(text));
    // "inf" and "nan" parse but are not finite, so they become strings, as ordinary words do.
    if (!data.ToNumber()) {
        data._kind = Kind::String;
    }
    return data;
}

std::optional<bool> Data::ToBool() const {
    return _kind == Kind::Bool ? std::optional(_text == "true") : std::nullopt;
}

std::optional<std::int64_t> Data::ToInteger() const {
    return _kind == Kind::Number ? ParseWhole<std::int64_t>(_text) : std::nullopt;
}

std::optional<double> Data::ToNumber() const {
    const auto number = _kind == Kind::Number ? ParseWhole<double>(_text) : std::nullopt;
    return number && std::isfinite(*number) ? number : std::nullopt;
}

const Data* Data::Find(std::string_view key) const {
    const auto found = std::ranges::find(_keys, key);
    return found == _keys.end() ? nullptr : &_items[found - _keys.begin()];
}

Data* Data::Find(std::string_view key) {
    return const_cast<Data*>(std::as_const(*this).Find(key));
}

const Data& Data::operator[](std::string_view key) const {
    // One shared null that outlives every call, so lookups can be chained through absent keys.
    static const Data ABSENT;
    const Data* found = Find(key);
    return found ? *found : ABSENT;
}

Data& Data::Add(Data item) {
    _kind = Kind::List;
    // The reference lasts only until the next append, which may move the items.
    return _items.emplace_back(std::move(item));
}

Data& Data::Set(std::string_view key, Data value) {
    if (Data* existing = Find(key)) {
        return *existing = std::move(value);
    }
    _kind = Kind::Map;
    _keys.emplace_back(key);
    return _items.emplace_back(std::move(value));
}

void Data::Erase(std::string_view key) {
    const auto found = std::ranges::find(_keys, key);
    if (found != _keys.end()) {
        // The value goes first, because erasing the key invalidates `found`, which gives the
        // position.
        _items.erase(_items.begin() + (found - _keys.begin()));
        _keys.erase(found);
    }
}

} // namespace bb
