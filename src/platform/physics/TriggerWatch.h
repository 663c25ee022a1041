#pragma once

namespace Platform {

class Collider;

/// Knows which triggers each visitor is in, and reports the difference from one step to the next.
namespace TriggerWatch {

/// For as long as it exists.
void Follow(Collider& visitor);
/// All exits come before all enters, each in the order in which the visitors first appeared.
void Step();

}
}
