#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Ref.h"

namespace Platform {

/// What every action has, whatever its arguments.
struct Binding {
    /// The bytes of a member-function pointer, so that the same method can be told again; zero for a lambda.
    using MethodId = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class Method>
    static MethodId IdOf(const Method& method) {
        MethodId id{};
        if constexpr (std::is_member_function_pointer_v<Method>) std::memcpy(id.data(), &method, sizeof method);
        return id;
    }

    virtual ~Binding() = default;
    bool IsAlive() const { return !hasOwner || owner; }

    Ref<Tracked> owner;
    bool hasOwner = false;
    MethodId method{};
};

/// One callback. Bound to an owner, it knows its target and is empty once that is destroyed.
/// Calling an empty action does nothing.
///
///     Action<int> onPicked{this, &Desk::Assign};
///     Action<> onDone{this, [this] { Close(); }};
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    /// Without an owner: for functions, and lambdas that hold nothing but values and `Ref`s.
    template <class Function>
        requires(!std::is_same_v<Function, Action> && std::is_invocable_v<Function&, Args...>)
    Action(Function function) : _binding(Bind(std::move(function))) {}

    /// `function` is a method of the owner, or anything callable with the arguments.
    template <class Owner, class Function>
    Action(Owner* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _binding = Bind([owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); });
            _binding->method = Binding::IdOf(function);
        } else {
            _binding = Bind(std::move(function));
        }
        _binding->owner = dynamic_cast<Tracked*>(owner);
        _binding->hasOwner = true;
        static_assert(std::is_base_of_v<Tracked, Owner> || std::is_abstract_v<Owner>, "An owner must be Tracked");
    }

    template <class Owner, class Function>
    Action(const Ref<Owner>& owner, Function function) : Action(owner.Get(), std::move(function)) {}

    explicit operator bool() const { return _binding && _binding->IsAlive(); }
    Ref<Tracked> Target() const { return _binding ? _binding->owner : nullptr; }

    void operator()(Args... args) const {
        // The callback may well replace the action that it is called through.
        const auto binding = _binding;
        if (binding && binding->IsAlive()) static_cast<Callable&>(*binding).Call(std::forward<Args>(args)...);
    }

private:
    template <class...>
    friend class Event;

    struct Callable : Binding {
        virtual void Call(Args... args) = 0;
    };

    template <class Function>
    static std::shared_ptr<Binding> Bind(Function function) {
        struct Bound final : Callable {
            explicit Bound(Function&& source) : function(std::move(source)) {}
            void Call(Args... args) override { function(std::forward<Args>(args)...); }
            Function function;
        };
        // One control-block type for all bindings keeps the build small.
        Binding* const bound = new Bound(std::move(function));
        return std::shared_ptr<Binding>(bound);
    }

    std::shared_ptr<Binding> _binding;
};

}
