/*
 * Keeps unfinished jobs in a map and advances them by key. `AddJob` runs the first step itself and
 * stores the job only if it wants more. `UpdateJob` copies the keys, then `IterateJob` looks each
 * one up again, as an earlier job in the same pass may have removed it.
 */
#include "extras/tweens/UpdateService.h"

#include <limits>
#include <map>
#include <stdexcept>

#include "extras/pools/Capacity.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace Quillfern::inline Util {
namespace {

struct Entry {
    UpdateService::Job job;
    Action<int> callback;
};

Ref<UpdateService> instance;
/// Shared, as a job may remove itself in the middle of its step.
std::map<int, std::shared_ptr<Entry>> jobs;
/// What a pass walks, so that jobs may come and go meanwhile.
std::vector<int> keys;

int NextKey() {
    // Runs from 1 to the largest int and wraps to 1, so 0 is never a key. Keys still in the map
    // are passed over.
    static int last = 0;
    do {
        last = last % std::numeric_limits<int>::max() + 1;
    } while (jobs.contains(last));
    return last;
}

}

int UpdateService::AddJob(Job job, Action<int> callback) {
    if (!job) throw std::invalid_argument("UpdateService : job is null");
    if (!instance) instance = Object::Create("UpdateService").Add<UpdateService>();

    const int key = NextKey();
    if (job()) {
        jobs[key] = std::make_shared<Entry>(Entry{std::move(job), std::move(callback)});
    } else {
        // A job that ends in its first step never enters the map, and its callback runs before the
        // caller has the key.
        callback(key);
    }
    return key;
}

bool UpdateService::ContainsJob(int key) { return jobs.contains(key); }

bool UpdateService::RemoveJob(int key) { return jobs.erase(key) > 0; }

void UpdateService::OnCreate() {
    if (instance && instance != this) {
        SetEnabled(false);
        DestroyComponent();
        return;
    }
    instance = this;
    GetObject().KeepAcrossLoads();
}

void UpdateService::UpdateJob() {
    keys.clear();
    keys.reserve(GetOptimalCapacity(static_cast<int>(jobs.size())));
    for (const auto& [key, entry] : jobs) keys.push_back(key);
    for (const int key : keys) IterateJob(key);
}

void UpdateService::IterateJob(int key) {
    const auto found = jobs.find(key);
    if (found == jobs.end()) return;
    const std::shared_ptr<Entry> entry = found->second;
    try {
        // The job leaves the map before its callback runs. One that removed itself in its last
        // step gets no callback, as `RemoveJob` then gives false.
        if (!entry->job() && RemoveJob(key)) entry->callback(key);
    } catch (...) {
        Log::Exception(std::current_exception());
        RemoveJob(key);
    }
}

}
