/*
 * Keeps an event's handlers as shared slots in the order they were added. Raising walks a copy of
 * the list, so handlers may change the list meanwhile; a removed slot is marked, and the copy
 * passes over it. Slots whose owner is gone are skipped too, and swept out at the next `Append`.
 */
#include "platform/core/Event.h"

#include <algorithm>

namespace Platform {
namespace {

// A plain counter shared by all events, so slots must not be made or freed on two threads at once.
int slotCount = 0;

template <class Slots, class Predicate>
void Drop(Slots& slots, Predicate shouldDrop) {
    // Freed only once the list is whole again, since what a handler holds may touch the event as it goes.
    Slots dropped;
    for (auto& slot : slots) {
        if (!shouldDrop(*slot)) continue;
        // A running `ForEach` may hold this slot in its copy, where the mark is all that tells it
        // of the removal.
        slot->isRemoved = true;
        dropped.push_back(std::move(slot));
    }
    // Moving left null pointers behind, and these are what is erased; the order of the others is
    // kept.
    if (!dropped.empty()) std::erase(slots, nullptr);
}

template <class Slots, class Predicate>
void DropLast(Slots& slots, Predicate matches) {
    // Searching from the back makes the latest of several equal additions go.
    const auto found = std::find_if(slots.rbegin(), slots.rend(), [&](auto& slot) { return matches(*slot->binding); });
    if (found != slots.rend()) Drop(slots, [last = found->get()](auto& slot) { return &slot == last; });
}

}

struct HandlerList::Slot {
    explicit Slot(std::shared_ptr<Binding> bound) : binding(std::move(bound)) { ++slotCount; }
    Slot(const Slot&) = delete;
    ~Slot() { --slotCount; }

    std::shared_ptr<Binding> binding;
    bool isRemoved = false;
};

HandlerList::HandlerList() = default;
HandlerList::HandlerList(HandlerList&& other) noexcept = default;
HandlerList& HandlerList::operator=(HandlerList&& other) noexcept = default;
HandlerList::~HandlerList() = default;

int HandlerList::Count() { return slotCount; }

void HandlerList::Append(std::shared_ptr<Binding> binding) {
    Drop(_slots, [](const Slot& slot) { return !slot.binding->IsAlive(); });
    if (binding && binding->IsAlive()) _slots.push_back(std::make_shared<Slot>(std::move(binding)));
}

void HandlerList::RemoveLast(const Tracked* owner, const Binding::MethodId& method) {
    DropLast(_slots, [&](const Binding& binding) { return binding.owner == owner && binding.method == method; });
}

void HandlerList::RemoveLast(const Binding* binding) {
    if (!binding) return;
    // A method is matched by owner and method, so a newly made equal action removes it. A lambda
    // has no such identity and needs the added action or a copy sharing its binding.
    if (binding->method != Binding::MethodId{}) return RemoveLast(binding->owner.Get(), binding->method);
    DropLast(_slots, [&](const Binding& other) { return &other == binding; });
}

void HandlerList::RemoveAll(const Tracked* owner) {
    // Without the `hasOwner` test, a null owner would match the handlers that never had one.
    Drop(_slots, [&](const Slot& slot) { return slot.binding->hasOwner && slot.binding->owner == owner; });
}

void HandlerList::Clear() {
    Drop(_slots, [](const Slot&) { return true; });
}

bool HandlerList::IsEmpty() const {
    return std::none_of(_slots.begin(), _slots.end(), [](const auto& slot) { return slot->binding->IsAlive(); });
}

void HandlerList::ForEach(void (*visit)(Binding&, void*), void* context) const {
    // The copy keeps each slot and its binding alive during the calls, and the loop touches
    // nothing of the event itself, which a handler may destroy.
    const auto snapshot = _slots;
    for (const auto& slot : snapshot) {
        if (!slot->isRemoved && slot->binding->IsAlive()) visit(*slot->binding, context);
    }
}

}
