/*
 * Keeps items in two lists, those handed out and those waiting, and moves them between the two.
 * `Get` takes from the waiting list and generates an item only when that is empty; `Return` puts
 * one back. The capacity bounds both lists together, and growing, shrinking and clearing all go
 * through the same few private steps. At each step the virtual hook of the pool runs first, then
 * that of the item if it is an `IPoolObject`.
 */
#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "extras/pools/Capacity.h"
#include "extras/pools/IPoolObject.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Quillfern::inline Util {

/// Hands out items and takes them back, last in first out. `Item` is a `Ref` or a shared pointer, made from a `Source`.
///
/// A constructor cannot reach the hooks of a derived class, so the most derived one ends with `Fill(capacity)`.
template <class Item, class Source = Item>
class PoolBase : public IPoolBase {
public:
    using Generator = std::function<Item(const Source&)>;
    using Terminator = std::function<void(const Item&)>;

    static constexpr int Limit = ArrayLimit;

    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    const Source& Origin() const { return _origin; }
    int Capacity() const { return _capacity; }
    int ActiveCount() const { return static_cast<int>(_actives.size()); }
    int InactiveCount() const { return static_cast<int>(_inactives.size()); }
    int Count() const { return ActiveCount() + InactiveCount(); }
    // Counts the waiting items as well as the room for new ones. With a capacity of 10, 3 active
    // and 5 waiting, this is 7 and `EmptyCount` is 2.
    int AvailableCount() const { return _capacity - ActiveCount(); }
    int EmptyCount() const { return _capacity - Count(); }

    /// Good until the pool next changes.
    std::span<const Item> GetActives() const { return _actives; }
    std::span<const Item> GetInactives() const { return _inactives; }
    std::vector<Item> CloneActives() const { return _actives; }
    std::vector<Item> CloneInactives() const { return _inactives; }

    /// None when the pool is exhausted and may not grow, or no item could be made.
    Item Get(bool increaseCapacity = true) {
        // An item that was destroyed from outside gives up its place.
        while (!_inactives.empty() && IsTrueNull(_inactives.back())) _inactives.pop_back();
        // Active items are searched only when a new one may have to be made, as dead ones would
        // use up capacity.
        if (_inactives.empty()) std::erase_if(_actives, IsTrueNull);

        Item item{};
        if (!_inactives.empty()) {
            item = std::move(_inactives.back());
            _inactives.pop_back();
        } else if (MakeRoom(1, increaseCapacity)) {
            item = TryGenerate();
        }
        if (!item) return {};
        // Listed before the hooks run, so a hook that returns or terminates the item finds it
        // among the active ones.
        _actives.push_back(item);
        OnGet(item);
        Notify(item, &IPoolObject::OnGet);
        return item;
    }

    bool Contains(const Item& item) const { return item && (Holds(_actives, item) || Holds(_inactives, item)); }

    // Taken by value: a reference into `_actives` would not survive the erase.
    void Return(Item item) {
        // An item that is not handed out is ignored, so returning one twice cannot put it on the
        // waiting list twice.
        if (!item || std::erase(_actives, item) == 0) return;
        // While these steps run the item is in neither list.
        RunReturnSteps(item);
        _inactives.push_back(std::move(item));
    }

    void ReturnAll() {
        // Walks a copy, because a hook may change the list.
        for (const Item& item : CloneActives()) RunReturnSteps(item);
        // Order is kept, so the item handed out last is the first to go out again.
        _inactives.insert(_inactives.end(), _actives.begin(), _actives.end());
        _actives.clear();
    }

    void Terminate(Item item) {
        if (!Contains(item)) return;
        // An active item goes through its return steps before its end, just as if it had been
        // returned first.
        if (std::erase(_actives, item) > 0) RunReturnSteps(item);
        std::erase(_inactives, item);
        RunTerminateSteps(item);
    }

    /// Makes `count` waiting items, or none if there is no room for them all.
    void Prepare(int count, bool increaseCapacity = true) {
        if (count <= 0 || !MakeRoom(count, increaseCapacity)) return;
        _inactives.reserve(GetOptimalCapacity(InactiveCount() + count));
        for (int i = 0; i < count; ++i) {
            // An item that fails to be made is skipped, so fewer than `count` may be added.
            if (const Item item = TryGenerate()) {
                // New items take the return steps too, so that they wait in the same state as
                // returned ones.
                RunReturnSteps(item);
                _inactives.push_back(item);
            }
        }
    }

    /// Shrinking disposes of waiting items, and is refused below the number that are handed out.
    virtual void Resize(int capacity, bool trimExcess = false) {
        if (capacity < 0) throw std::out_of_range("capacity");
        if (capacity > Limit) {
            Log::Info(Format("{0} : {1} greater than {2}({3}/{4})", "Resize", "capacity", "Limit", capacity, Limit));
            return;
        }
        // The exchange stores the new capacity and yields the old one. Unless that was larger,
        // nothing has to go.
        if (capacity < ActiveCount() || std::exchange(_capacity, capacity) <= capacity) return;
        // The new capacity applies here already. Going from 10 to 6 with 4 active and 5 waiting
        // leaves room for 2, so 3 are disposed of.
        KeepInactives(std::min(InactiveCount(), AvailableCount()));
        if (trimExcess) TrimExcess();
    }

    /// Disposes of every item. The capacity stays.
    virtual void Clear(bool trimExcess = false) {
        for (const Item& item : CloneActives()) {
            RunReturnSteps(item);
            RunTerminateSteps(item);
        }
        _actives.clear();
        KeepInactives(0);
        if (trimExcess) TrimExcess();
    }

    /// The item that sorts last is handed out first.
    void SortInactives(const std::function<bool(const Item&, const Item&)>& isBefore) {
        std::sort(_inactives.begin(), _inactives.end(), isBefore);
    }

    static bool IsTrueNull(const Item& item) { return !item; }

protected:
    PoolBase(Source origin, Generator generator, Terminator terminator)
        : _origin(std::move(origin)), _generator(std::move(generator)), _terminator(std::move(terminator)) {
        if (!_generator) throw std::invalid_argument("PoolBase : generator is null");
        if (!_terminator) throw std::invalid_argument("PoolBase : terminator is null");
    }

    // Setting the capacity first lets `Prepare` find its room without growing.
    void Fill(int capacity) {
        Resize(capacity);
        Prepare(capacity);
    }

    void TrimExcess() {
        _actives.shrink_to_fit();
        _inactives.shrink_to_fit();
        // Keeps some slack, so that the next few returns need no new storage: 5 waiting items
        // reserve 8 places.
        _inactives.reserve(GetOptimalCapacity(InactiveCount()));
    }

    virtual void OnGenerate(const Item&) {}
    virtual void OnGet(const Item&) {}
    virtual void OnReturn(const Item&) {}
    virtual void OnTerminate(const Item&) {}

private:
    // These serve callers that know only `IPoolBase`. What `Match` does not find becomes an empty
    // item, which the public versions ignore.
    bool Contains(const Ref<Tracked>& item) const final { return Contains(Match(item)); }
    void Return(const Ref<Tracked>& item) final { Return(Match(item)); }
    void Terminate(const Ref<Tracked>& item) final { Terminate(Match(item)); }

    /// The pool's own handle to that item, if it has one.
    Item Match(const Ref<Tracked>& wanted) const {
        // The cast below needs a polymorphic type; for others nothing ever matches.
        if constexpr (std::is_polymorphic_v<std::remove_reference_t<decltype(*Item())>>) {
            for (const auto* items : {&_actives, &_inactives}) {
                for (const Item& item : *items) {
                    if (item && wanted && dynamic_cast<const Tracked*>(&*item) == wanted.Get()) return item;
                }
            }
        }
        return {};
    }

    static bool Holds(const std::vector<Item>& items, const Item& item) {
        return std::find(items.begin(), items.end(), item) != items.end();
    }

    // The argument types come from `step` alone, so `this` and `nullptr` convert to the `Ref` that
    // `SetOwnPool` takes.
    template <class... Args>
    static void Notify(const Item& item, void (IPoolObject::*step)(Args...), std::type_identity_t<Args>... arguments) {
        if constexpr (std::is_polymorphic_v<std::remove_reference_t<decltype(*item)>>) {
            if (auto* const listener = item ? dynamic_cast<IPoolObject*>(&*item) : nullptr)
                (listener->*step)(arguments...);
        }
    }

    bool MakeRoom(int count, bool increaseCapacity) {
        // One over the limit is enough to be refused, and cannot overflow.
        if (increaseCapacity && EmptyCount() < count) Resize(_capacity + std::min(count, Limit + 1 - _capacity));
        return EmptyCount() >= count;
    }

    Item TryGenerate() {
        // Declared outside the `try`, so that the handler can dispose of an item whose set-up
        // failed halfway.
        Item item{};
        try {
            item = _generator(_origin);
            if (IsTrueNull(item)) return {};
            // Comes before the generate hooks, which may already ask for the item's pool.
            Notify(item, &IPoolObject::SetOwnPool, this);
            OnGenerate(item);
            Notify(item, &IPoolObject::OnGenerate);
            return item;
        } catch (...) {
            Log::Exception(std::current_exception());
            if (item) RunTerminateSteps(item);
            return {};
        }
    }

    void RunReturnSteps(const Item& item) {
        OnReturn(item);
        Notify(item, &IPoolObject::OnReturn);
    }

    void RunTerminateSteps(const Item& item) {
        Log::Guard([&] {
            OnTerminate(item);
            Notify(item, &IPoolObject::OnTerminate);
            // Cleared last, so the item still knows its pool in `OnTerminate`.
            Notify(item, &IPoolObject::SetOwnPool, nullptr);
        });
        Log::Guard([&] { _terminator(item); });
    }

    // `count` must lie between 0 and the number waiting. The list is shortened before any steps
    // run, so hooks that look at the pool no longer see the surplus.
    void KeepInactives(int count) {
        const std::vector<Item> surplus(_inactives.begin() + count, _inactives.end());
        _inactives.resize(count);
        for (const Item& item : surplus) RunTerminateSteps(item);
    }

    Source _origin;
    Generator _generator;
    Terminator _terminator;
    int _capacity = 0;
    std::vector<Item> _actives;
    // The back is the next to go out.
    std::vector<Item> _inactives;
};

}
