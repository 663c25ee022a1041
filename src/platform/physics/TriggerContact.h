#pragma once

#include <string>
#include <string_view>

#include "platform/core/Ref.h"

namespace Platform {

class Collider;

/// Who has entered or left a trigger.
struct TriggerContact {
    /// False in the exit of a visitor that has been destroyed.
    Ref<Collider> collider;
    /// The tag that the visitor's object had when it entered.
    std::string tag;

    bool CompareTag(std::string_view wanted) const { return tag == wanted; }
};

/// For a component on the same object as a trigger collider. Every enter is followed by one exit, also when the visitor
/// is destroyed or either side is switched off. A listener whose object is off hears its exits once it is on again.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    virtual void OnTriggerEnter(const TriggerContact& other) = 0;
    virtual void OnTriggerExit(const TriggerContact& other) = 0;
};

}
