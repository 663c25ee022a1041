#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/Tracked.h"

namespace Platform {

[[noreturn]] void ThrowEmptyRef();

/// A pointer that never dangles: it is false once its target is destroyed. Following a false one throws, which the
/// frame loop logs, ending only the hook or routine that did it.
///
/// `T` may be incomplete where a `Ref` is only held or passed on, and may be an interface of a `Tracked` class.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : _target(target), _life(target ? LifeOf(*target) : Lifeline()) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : _target(&target), _life(LifeOf(target)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other._life) {}

    /// Null when false. Good for this frame only.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _life.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAlive()) ThrowEmptyRef();
        return _target;
    }

    /// The same target as another of its types; false when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// All false `Ref`s are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    template <class U>
    static const Lifeline& LifeOf(const U& target) {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return static_cast<const Tracked&>(target).Life();
        } else {
            return dynamic_cast<const Tracked&>(target).Life();
        }
    }

    T* _target = nullptr;
    Lifeline _life;
};

template <class T>
Ref(T*) -> Ref<T>;

}
