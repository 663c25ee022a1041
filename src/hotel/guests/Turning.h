#pragma once

#include <optional>

#include "foundation/Namespaces.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Platform {
class NavAgent;
class Object;
}

/// How guests and staff turn. A rate is the share of what is left of the turn that is made in a second.
namespace Orvanstead::Turning {

/// The way the agent wants to walk; nothing while it hardly moves.
std::optional<Quat> HeadingOf(const NavAgent& agent);
/// One frame's worth.
void Step(Object& body, Quat target, float rate);
/// Leaves a body that faces that way already untouched, which keeps standing still cheap.
void Snap(Object& body, Quat target);
/// Ends with exactly that rotation.
Routine Face(Ref<Object> body, Quat target, float rate);

}
