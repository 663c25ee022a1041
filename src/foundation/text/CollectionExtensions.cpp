/*
 * Parses text as a double, giving the fallback when that fails.
 */
#include "foundation/text/CollectionExtensions.h"

#include "platform/core/Format.h"

namespace Quillfern::inline Util::CollectionExtensions {

double DoubleValue(std::string_view text, double fallback) { return Platform::Parse<double>(text).value_or(fallback); }

}
