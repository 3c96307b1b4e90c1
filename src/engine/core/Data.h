#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

// Where in the content sources a value was written.
struct SourcePlace {
    std::shared_ptr<const std::string> File;
    int Line = 0;

    // "file:line", or "content" when unknown.
    std::string ToString() const;
};

// A tree of plain values, as read from content or JSON. Maps keep their order; scalars keep their text.
class Data {
public:
    enum class Kind : std::uint8_t { Null, Bool, Number, String, List, Map };

    Data() = default;
    Data(Kind kind, std::string text) : _kind(kind), _text(std::move(text)) {}
    static Data Bool(bool value) { return {Kind::Bool, value ? "true" : "false"}; }
    static Data Integer(std::int64_t value);
    static Data Number(float value);
    static Data Number(double value);
    static Data String(std::string text) { return {Kind::String, std::move(text)}; }
    // An unquoted scalar: a bool or a number when it looks like one, else a string.
    static Data Plain(std::string text);
    static Data List() { return {Kind::List, {}}; }
    static Data Map() { return {Kind::Map, {}}; }

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

    const std::string& Text() const { return _text; }
    std::optional<bool> ToBool() const;
    std::optional<std::int64_t> ToInteger() const;
    // Finite numbers only.
    std::optional<double> ToNumber() const;

    // The entries of a list or the values of a map.
    const std::vector<Data>& Items() const { return _items; }
    std::vector<Data>& Items() { return _items; }
    std::size_t Size() const { return _items.size(); }
    const std::string& KeyAt(std::size_t index) const { return _keys[index]; }
    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);
    // Null when the key is absent.
    const Data& operator[](std::string_view key) const;

    Data& Add(Data item);
    // Replaces the key's value where it stands, or appends it.
    Data& Set(std::string_view key, Data value);
    void Erase(std::string_view key);

    SourcePlace Place;

private:
    Kind _kind = Kind::Null;
    std::string _text;
    std::vector<std::string> _keys;
    std::vector<Data> _items;
};

} // namespace bb
