/*
 * Turns a type's Describe function into a TypeInfo whose fields and actions can be used without
 * knowing the type. TypeOf runs Describe once through a Type builder, which wraps member pointers
 * in MemberField and methods in FunctionAction. Objects then travel as void pointers, which
 * AsOwner makes and OwnerAs turns back, so the two must agree on what such a pointer holds. The
 * Codec for records goes through the same description.
 */
#pragma once

#include <functional>

#include "engine/core/Codec.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeName.h"

namespace bb {
namespace detail {

// For a Tracked type the pointer must hold the address of its Tracked base, which can differ from
// that of the whole object when there are several bases. Casting straight to T would then land on
// the wrong address.
template <class T>
T& OwnerAs(void* owner) {
    if constexpr (std::is_base_of_v<Tracked, T>) {
        return *static_cast<T*>(static_cast<Tracked*>(owner));
    } else {
        return *static_cast<T*>(owner);
    }
}

// The const is cast away because FieldInfo takes a plain void pointer even for writing out, which
// only reads the value.
template <class T>
void* AsOwner(const T& value) {
    if constexpr (std::is_base_of_v<Tracked, T>) {
        return const_cast<Tracked*>(static_cast<const Tracked*>(&value));
    } else {
        return const_cast<T*>(&value);
    }
}

template <class T, class F>
class MemberField final : public FieldInfo {
public:
    explicit MemberField(F T::* member) : _member(member) {}
    void Read(void* owner, const Data& data, Reader& reader) const override { ReadValue(data, Of(owner), reader); }
    Data Write(void* owner) const override { return WriteValue(Of(owner)); }
    void Copy(void* from, void* to) const override { Of(to) = Of(from); }
    void Remap(void* owner, const RefMap& copies) const override { RemapValue(Of(owner), copies); }

private:
    F& Of(void* owner) const { return OwnerAs<T>(owner).*_member; }

    F T::* _member;
};

// How an action's argument is kept between calls: objects, components and assets as a Ref, texts as a string.
template <class Parameter, class Bare = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<Parameter>>>>
using Stored = std::conditional_t<std::is_polymorphic_v<Bare>, Ref<Bare>,
                                  std::conditional_t<std::same_as<Bare, std::string_view>, std::string, Bare>>;

// Parameter holds one type or none, so each fold below runs once or not at all. For a method that
// takes a bool, ArgumentType becomes that of bool; for one without parameters it stays null.
template <class T, class Function, class... Parameter>
class FunctionAction final : public ActionInfo {
public:
    explicit FunctionAction(Function function) : _function(function) {
        ((ArgumentType = &typeid(Stored<Parameter>)), ...);
    }

    // Nothing is checked here: the target must be a T, and the argument must point to a value of
    // the type in ArgumentType. An action without a parameter never looks at the argument.
    void Call(Tracked& target, [[maybe_unused]] const void* argument) const override {
        static_cast<void>(std::invoke(_function, static_cast<T&>(target), Unpack<Parameter>(argument)...));
    }

    Argument ReadArgument([[maybe_unused]] const Data& data, [[maybe_unused]] Reader& reader) const override {
        Argument result;
        ((result = std::make_shared<Stored<Parameter>>()), ...);
        (ReadValue(data, *static_cast<Stored<Parameter>*>(result.get()), reader), ...);
        return result;
    }

    // Remaps a fresh copy, so the argument passed in keeps its own references. It must not be null
    // if the action has a parameter.
    Argument RemapArgument([[maybe_unused]] const Argument& argument,
                           [[maybe_unused]] const RefMap& copies) const override {
        Argument result;
        ((result = std::make_shared<Stored<Parameter>>(*static_cast<Stored<Parameter>*>(argument.get()))), ...);
        (RemapValue(*static_cast<Stored<Parameter>*>(result.get()), copies), ...);
        return result;
    }

private:
    // A parameter such as View& gets the object behind the stored Ref, while View* gets the Ref
    // itself, to be converted in the call. A string_view parameter looks into the stored string,
    // so the argument must live as long as the view is used.
    template <class P>
    static decltype(auto) Unpack(const void* argument) {
        const auto& stored = *static_cast<const Stored<P>*>(argument);
        if constexpr (std::is_polymorphic_v<std::remove_cvref_t<P>>) {
            return *stored;
        } else {
            return stored;
        }
    }

    Function _function;
};

} // namespace detail

// What a type's `static void Describe(Type<T>&)` fills in. A type without one takes its base's description.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    // Takes over the fields, actions and wake order of a base class.
    template <class B>
    Type& Base() {
        static_assert(std::is_base_of_v<B, T>);
        // Lookup also finds an inherited Describe. Its parameter then names the base, and Apply
        // works out B from that.
        if constexpr (requires { &B::Describe; }) {
            Apply(&B::Describe);
        }
        return *this;
    }

    // Lower orders wake, are enabled and are updated first.
    Type& WakeOrder(int order) {
        // The last call wins, so a base that sets an order must be taken over before the type sets
        // its own.
        _info.WakeOrder = order;
        return *this;
    }

    // The member may belong to a base of T. The name is kept as a view, so its text must outlive
    // the description, as a literal does.
    template <class F, class C>
    Type& Field(std::string_view name, F C::* member, FieldFlags flags = {}) {
        auto& field = _info.Fields.emplace_back(std::make_unique<detail::MemberField<T, F>>(member));
        field->Name = name;
        field->Flags = flags;
        return *this;
    }

    // Offers a method to designer events. Several actions may share a name if their arguments differ.
    template <class R, class C, class... Parameter>
    Type& Action(std::string_view name, R (C::*method)(Parameter...)) {
        return AddAction<Parameter...>(name, method);
    }

    template <class R, class C, class... Parameter>
    Type& Action(std::string_view name, R (C::*method)(Parameter...) const) {
        return AddAction<Parameter...>(name, method);
    }

    // For overloads and extra arguments: Action("Hide", +[](View& view) { view.Hide(false); }).
    template <class R, class... Parameter>
    Type& Action(std::string_view name, R (*function)(T&, Parameter...)) {
        return AddAction<Parameter...>(name, function);
    }

private:
    // The second builder fills the same TypeInfo, so the base's fields are added where Base is
    // called, and each reaches its owner as a B.
    template <class B>
    void Apply(void (*describe)(Type<B>&)) {
        Type<B> base(_info);
        describe(base);
    }

    template <class... Parameter, class Function>
    Type& AddAction(std::string_view name, Function function) {
        static_assert(sizeof...(Parameter) <= 1, "an action takes one argument at most");
        using Info = detail::FunctionAction<T, Function, Parameter...>;
        _info.Actions.emplace_back(std::make_unique<Info>(function))->Name = name;
        return *this;
    }

    TypeInfo& _info;
};

// Built on the first call and kept at one address from then on, which TypeRegistry relies on to
// tell types apart.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo described = [] {
        TypeInfo info;
        info.Name = TypeName(typeid(T));
        Type<T>(info).template Base<T>();
        // An abstract type is not default constructible, so its Create stays null.
        if constexpr (std::is_base_of_v<Tracked, T> && std::is_default_constructible_v<T>) {
            info.Create = []() -> std::unique_ptr<Tracked> { return std::make_unique<T>(); };
        }
        return info;
    }();
    return described;
}

// A plain struct that describes its fields. Reading fills only the fields that are given.
template <class T>
concept Record = std::is_class_v<T> && requires { &T::Describe; };

template <Record T>
struct Codec<T> {
    static void Read(const Data& data, T& record, Reader& reader) {
        TypeOf<T>().ReadFields(detail::AsOwner(record), data, reader);
    }
    static Data Write(const T& record) { return TypeOf<T>().WriteFields(detail::AsOwner(record)); }
    static void Remap(T& record, const RefMap& copies) { TypeOf<T>().RemapFields(detail::AsOwner(record), copies); }
};

} // namespace bb
