#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <typeinfo>

namespace bb {

// What a Ref shares with its target.
struct Life {
    std::uint64_t Id = 0;
    bool Alive = true;
};

// Base of everything that a Ref can point to, and so of everything that can own a subscription or a task.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    bool IsDestroyed() const { return !_life->Alive; }

protected:
    // Makes every Ref read as absent ahead of the destructor.
    void Expire() { _life->Alive = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<Life> _life;
};

[[noreturn]] void ThrowMissingReference(const std::type_info& pointerType);

// A pointer that reads as absent once its target is destroyed. T is a Tracked or an interface that one implements.
// Going through an absent Ref throws; the engine logs that and abandons only the handler it was running.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _life(LifeOf(target)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other._life) {}

    T* Get() const { return _life && _life->Alive ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) {
            ThrowMissingReference(typeid(T*));
        }
        return target;
    }

    // The target as another type, or none.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    // Rises with the order of creation and outlasts the target, so a Ref stays usable as a map key. 0 when never set.
    std::uint64_t Id() const { return _life ? _life->Id : 0; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Id() == other.Id();
    }
    bool operator<(const Ref& other) const { return Id() < other.Id(); }

private:
    template <class>
    friend class Ref;

    template <class U>
    static std::shared_ptr<Life> LifeOf(U* target) {
        const Tracked* tracked = dynamic_cast<const Tracked*>(target);
        return tracked ? tracked->_life : nullptr;
    }

    T* _target = nullptr;
    std::shared_ptr<Life> _life;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace bb

template <class T>
struct std::hash<bb::Ref<T>> {
    std::size_t operator()(const bb::Ref<T>& ref) const { return ref.Id(); }
};
