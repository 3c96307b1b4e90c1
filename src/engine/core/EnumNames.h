#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bb {

// Enumerators from 0 to below this limit are known by name. Specialise it next to an enum with larger values.
template <class E>
inline constexpr int ENUM_LIMIT = 128;

// The names of an enum's values, read from the way the compiler spells them.
class EnumNames {
public:
    template <class E>
    static const EnumNames& Of() {
        static const EnumNames names(SpellAll<E>(std::make_integer_sequence<int, ENUM_LIMIT<E>>{}));
        return names;
    }

    // Content may also write TopLeft as top-left.
    std::optional<int> Find(std::string_view name) const;
    // The number as text when it has no name.
    std::string NameOf(int value) const;
    bool IsDefined(int value) const;
    // "A, B, C", for error messages.
    std::string Listed() const;

private:
    explicit EnumNames(std::string_view spelling);

    template <auto... Values>
    static const char* Spell() {
        return __PRETTY_FUNCTION__;
    }

    template <class E, int... Values>
    static const char* SpellAll(std::integer_sequence<int, Values...>) {
        return Spell<static_cast<E>(Values)...>();
    }

    std::vector<std::pair<int, std::string>> _entries;
};

template <class E>
std::string EnumName(E value) {
    return EnumNames::Of<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> EnumNamed(std::string_view name) {
    const std::optional<int> value = EnumNames::Of<E>().Find(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

} // namespace bb
