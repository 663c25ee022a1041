/*
 * Queues the topmost objects whose layout is out of date and arranges their trees on request.
 * Invalidate climbs to the root and queues it once; Flush empties the queue, widths before
 * heights. Both share the queue and the pointer to the tree in progress.
 */
#include "platform/ui/layout/Layout.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace Platform::Layout {
namespace {

/// Arranging one tree may resize another that lies deeper. The limit ends a layout that never settles.
constexpr int MAX_ROUNDS = 8;

std::vector<Ref<const Object>> staleRoots;
const Object* arranging = nullptr;

template <class T>
T* Enabled(const Object& object) {
    T* const component = object.Get<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

// Sizes the object first, because its group then reads that size, and goes down to the children
// only after the group has placed them.
void Arrange(const Object& object, Axis axis) {
    if (auto* const fitter = Enabled<ContentSizeFitter>(object)) fitter->Fit(axis);
    auto* const group = Enabled<LayoutGroup>(object);
    if (!group) return;

    group->Arrange(axis);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveSelf()) Arrange(object.Child(i), axis);
    }
}

}

void Invalidate(const Object& object) {
    const Object* root = &object;
    while (root->Parent() && Enabled<LayoutGroup>(*root->Parent())) root = root->Parent().Get();
    // Changes made while a tree is being arranged must not queue that same tree again.
    if (root == arranging || (!Enabled<LayoutGroup>(*root) && !Enabled<ContentSizeFitter>(*root))) return;
    if (std::ranges::none_of(staleRoots, [root](const auto& stale) { return stale == root; }))
        staleRoots.emplace_back(root);
}

void Flush() {
    if (arranging) return;
    for (int round = 0; round < MAX_ROUNDS && !staleRoots.empty(); ++round) {
        // The queue is swapped out first, so roots added during the loop wait for the next round.
        for (const Ref<const Object>& root : std::exchange(staleRoots, {})) {
            if (!root || !root->Get<RectTransform>()) continue;
            arranging = root.Get();
            Log::Guard([&] {
                Arrange(*root, X_AXIS);
                Arrange(*root, Y_AXIS);
            });
        }
        arranging = nullptr;
    }
}

}
