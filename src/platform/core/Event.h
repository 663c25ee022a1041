#pragma once

#include <vector>

#include "platform/core/Action.h"

namespace Platform {

/// The part of `Event` that does not depend on its arguments.
class HandlerList {
public:
    HandlerList();
    HandlerList(HandlerList&& other) noexcept;
    HandlerList& operator=(HandlerList&& other) noexcept;
    ~HandlerList();

    void RemoveAll(const Tracked* owner);
    void Clear();
    bool IsEmpty() const;

    /// Handlers held by all events together.
    static int Count();

protected:
    void Append(std::shared_ptr<Binding> binding);
    void RemoveLast(const Tracked* owner, const Binding::MethodId& method);
    void RemoveLast(const Binding* binding);
    void ForEach(void (*visit)(Binding&, void*), void* context) const;

private:
    struct Slot;

    std::vector<std::shared_ptr<Slot>> _slots;
};

/// Calls its handlers in the order they were added, and drops each when its owner is destroyed.
///
/// It may be changed, even destroyed, while it is being raised: a handler added meanwhile waits for the next time,
/// and one removed meanwhile is not called.
template <class... Args>
class Event : public HandlerList {
public:
    using Handler = Action<Args...>;

    void Add(const Handler& handler) { Append(handler._binding); }

    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    /// Removes the latest addition of that method of that owner, if there is one.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Ref<const Tracked>& owner, Method method) {
        RemoveLast(owner.Get(), Binding::IdOf(method));
    }

    void Remove(const Handler& handler) { RemoveLast(handler._binding.get()); }

    void operator()(Args... args) const {
        auto call = [&](Binding& binding) { static_cast<typename Handler::Callable&>(binding).Call(args...); };
        ForEach([](Binding& binding, void* context) { (*static_cast<decltype(call)*>(context))(binding); }, &call);
    }

    /// Empties the event, then calls what it held: for callbacks that are due once.
    void RaiseOnce(Args... args) {
        const Event due = std::move(*this);
        due(args...);
    }
};

}
