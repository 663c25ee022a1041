#pragma once

#include <string>

namespace Platform::StackTrace {

/// The calls that led here, innermost first, one to a line as `file(+offset)`, which addr2line reads.
std::string Capture();

}
