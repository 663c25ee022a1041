/*
 * Keeps Firebase traces by name and forwards calls to them over the native bridge. StartTrace
 * makes the entry that the other functions look up, and StopTrace and CancelTrace remove it. An
 * unknown name, a trace that could not be made and a runtime error from the bridge each end in a
 * warning, so game code can call these functions without handling errors.
 */
#include "foundation/performance/FirebasePerformance.h"

#include <map>
#include <stdexcept>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/system/Device.h"
#include "platform/system/sdk/Sdks.h"

namespace FirebasePerformance {
namespace {

using namespace Platform;

/// A trace that could not be made stays here as none, so that it is not tried again.
std::map<std::string, std::unique_ptr<NativeObject>> traceInstances;

void WarnUnavailable(const std::runtime_error& error) {
    Log::Warning(std::string("Firebase Performance Monitoring is not available: ") + error.what());
}

// Null means no trace: on a platform other than Android, when the SDK gives no instance, or when
// the bridge throws.
std::unique_ptr<NativeObject> NewTrace(const std::string& traceName) {
    if (Device::Current().platform != RuntimePlatform::Android) {
        Log::Warning("Firebase Performance Monitoring is only supported on Android.");
        return nullptr;
    }
    try {
        const auto sdk = Sdks::Current().bridge->FindClass("com.google.firebase.perf.FirebasePerformance");
        const auto instance = sdk->Call("getInstance", {});
        return instance ? instance->Call("newTrace", {traceName}) : nullptr;
    } catch (const std::runtime_error& error) {
        WarnUnavailable(error);
        return nullptr;
    }
}

bool CheckExists(const std::string& traceName) {
    const bool exists = traceInstances.contains(traceName);
    if (!exists) Log::Warning("Trace '" + traceName + "' does not exist.");
    return exists;
}

// The shared path to a trace. `failure` is logged only for a name that is kept with no trace
// behind it; an unknown name has already been reported by CheckExists.
void CallTrace(const std::string& traceName, const std::string& method,
               const std::vector<NativeObject::Argument>& arguments, const std::string& failure) {
    if (!CheckExists(traceName)) return;
    // The name is known to be present here, so the index operator cannot add an empty entry.
    const auto& trace = traceInstances[traceName];
    if (!trace) {
        Log::Warning(failure + " Firebase Performance Monitoring may not be initialized.");
        return;
    }
    try {
        trace->Call(method, arguments);
    } catch (const std::runtime_error& error) {
        WarnUnavailable(error);
    }
}

}

void StartTrace(const std::string& traceName) {
    // A name still in the map keeps its object, so starting it twice calls "start" on the same
    // trace. A kept null is likewise not replaced until StopTrace or CancelTrace removes the name.
    if (!traceInstances.contains(traceName)) traceInstances[traceName] = NewTrace(traceName);
    CallTrace(traceName, "start", {}, "Trace '" + traceName + "' could not be started.");
}

void StopTrace(const std::string& traceName) {
    CallTrace(traceName, "stop", {}, "Trace '" + traceName + "' could not be stopped.");
    // Removed even if the call failed, so the next StartTrace makes a new trace.
    traceInstances.erase(traceName);
}

void CancelTrace(const std::string& traceName) {
    if (CheckExists(traceName)) traceInstances.erase(traceName);
}

void PutAttribute(const std::string& traceName, const std::string& key, const std::string& value) {
    CallTrace(traceName, "putAttribute", {key, value},
              Format("Attribute could not be added to trace '{0} - {1} : {2}'.", traceName, key, value));
}

void IncrementMetric(const std::string& traceName, const std::string& metricName, int value) {
    CallTrace(traceName, "incrementMetric", {metricName, value},
              Format("Attribute could not be increced to trace '{0} - {1} : {2}'.", traceName, metricName, value));
}

}
