#pragma once

#include <functional>

#include "foundation/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Quillfern::inline Util {

/// Advances jobs once a frame, for code that has no object of its own. It makes its object when first needed.
class UpdateService : public Behaviour {
public:
    /// Does one step, and gives true while it wants more.
    using Job = std::function<bool()>;

    /// Runs the first step before it returns a key that no other running job has. `callback` gets that key when the
    /// job finishes, but not when it is removed or fails.
    static int AddJob(Job job, Action<int> callback = {});
    static bool ContainsJob(int key);
    static bool RemoveJob(int key);

private:
    void OnCreate() override;
    void Update() override { UpdateJob(); }

    static void UpdateJob();
    static void IterateJob(int key);
};

}
