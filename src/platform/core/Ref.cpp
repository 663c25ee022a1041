/*
 * Throws on behalf of `Ref`, outside the template.
 */
#include "platform/core/Ref.h"

#include <stdexcept>

namespace Platform {

void ThrowEmptyRef() { throw std::logic_error("Followed a Ref that is empty or whose target is destroyed"); }

}
