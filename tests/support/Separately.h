#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// When the command line selects more than one test, runs each in a process of its own, as CTest does, and gives the
/// program's exit code. Empty when this process is to run its tests itself: one test, a listing, or a child of ours.
///
/// `arguments` are the program's own, before the test framework has taken its flags from them.
std::optional<int> RunSeparately(const std::vector<std::string>& arguments);

}
