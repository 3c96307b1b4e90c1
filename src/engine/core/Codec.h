#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Reader.h"

namespace bb {

// How a field of type T is read. A new field type specialises this with:
//   static void Read(const Data&, T&, Reader&);     never given null; leaves the value alone after a problem
//   static Data Write(const T&);                    only if it appears in stored records
//   static void Remap(T&, const RefMap&);           only if it holds references to objects or components
// A struct with a Describe function needs no codec of its own.
template <class T>
struct Codec;

// Null keeps the value as it is.
template <class T>
void ReadValue(const Data& data, T& value, Reader& reader) {
    if (!data.IsNull()) {
        Codec<T>::Read(data, value, reader);
    }
}

template <class T>
Data WriteValue(const T& value) {
    if constexpr (requires { Codec<T>::Write(value); }) {
        return Codec<T>::Write(value);
    } else {
        return {};
    }
}

template <class T>
void RemapValue(T& value, const RefMap& copies) {
    if constexpr (requires { Codec<T>::Remap(value, copies); }) {
        Codec<T>::Remap(value, copies);
    }
}

// A vector is [x, y] or one number for all parts; a rectangle is [left, bottom, right, top]; a colour is "#rrggbb",
// "#rrggbbaa", [r, g, b, a], or a palette name with an optional opacity, as in "plum/0.5".
template <class T>
concept BasicValue =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Rect> || std::same_as<T, Color> || std::same_as<T, Data>;

template <class T>
void ReadBasic(const Data& data, T& value, Reader& reader);
template <class T>
Data WriteBasic(const T& value);

template <BasicValue T>
struct Codec<T> {
    static void Read(const Data& data, T& value, Reader& reader) { ReadBasic(data, value, reader); }
    static Data Write(const T& value) { return WriteBasic(value); }
};

int ReadEnum(const Data& data, int current, const EnumNames& names, Reader& reader);
// Each reports a problem when the answer is no.
bool ExpectList(const Data& data, Reader& reader);
bool ExpectMap(const Data& data, Reader& reader);
// A map's key as a value of its own.
Data KeyAsData(const Data& map, std::size_t index);

// By name in content, by number in stored records.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Data& data, E& value, Reader& reader) {
        value = static_cast<E>(ReadEnum(data, static_cast<int>(value), EnumNames::Of<E>(), reader));
    }
    static Data Write(E value) { return Data::Integer(static_cast<int>(value)); }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Data& data, Ref<T>& value, Reader& reader) {
        const auto accepts = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        RefKind kind = RefKind::Any;
        if constexpr (requires { T::REF_KIND; }) {
            kind = T::REF_KIND;
        }
        value = dynamic_cast<T*>(reader.Resolve(data, {kind, typeid(T), accepts}));
    }

    static void Remap(Ref<T>& value, const RefMap& copies) {
        const auto copy = copies.find(dynamic_cast<const Tracked*>(value.Get()));
        if (copy != copies.end()) {
            value = dynamic_cast<T*>(copy->second);
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Data& data, std::optional<T>& value, Reader& reader) {
        value = T{};
        ReadValue(data, *value, reader);
    }
    static Data Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Data{}; }
    static void Remap(std::optional<T>& value, const RefMap& copies) {
        if (value) {
            RemapValue(*value, copies);
        }
    }
};

// A record that copies share. Null, as in a list, leaves it absent.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Data& data, std::shared_ptr<T>& value, Reader& reader) {
        value = std::make_shared<T>();
        ReadValue(data, *value, reader);
    }
    static Data Write(const std::shared_ptr<T>& value) { return value ? WriteValue(*value) : Data{}; }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Data& data, std::vector<T>& list, Reader& reader) {
        if (!ExpectList(data, reader)) {
            return;
        }
        list.clear();
        for (const Data& item : data.Items()) {
            T value{};
            ReadValue(item, value, reader);
            list.push_back(std::move(value));
        }
    }

    static Data Write(const std::vector<T>& list) {
        Data data = Data::List();
        for (const T& value : list) {
            data.Add(WriteValue(value));
        }
        return data;
    }

    static void Remap(std::vector<T>& list, const RefMap& copies) {
        if constexpr (!BasicValue<T>) {
            for (T& value : list) {
                RemapValue(value, copies);
            }
        }
    }
};

// A map in the order it was written.
template <class K, class V>
using OrderedMap = std::vector<std::pair<K, V>>;

// Keys may be texts, numbers, enums or assets.
template <class Map, class K, class V>
struct MapCodec {
    static void Read(const Data& data, Map& map, Reader& reader) {
        if (!ExpectMap(data, reader)) {
            return;
        }
        map.clear();
        for (std::size_t i = 0; i < data.Size(); ++i) {
            std::pair<K, V> entry{};
            ReadValue(KeyAsData(data, i), entry.first, reader);
            ReadValue(data.Items()[i], entry.second, reader);
            map.insert(map.end(), std::move(entry));
        }
    }

    static void Remap(Map& map, const RefMap& copies) {
        for (auto& entry : map) {
            RemapValue(entry.second, copies);
        }
    }
};

template <class K, class V, class Less>
struct Codec<std::map<K, V, Less>> : MapCodec<std::map<K, V, Less>, K, V> {};

template <class K, class V>
struct Codec<OrderedMap<K, V>> : MapCodec<OrderedMap<K, V>, K, V> {};

} // namespace bb
