#pragma once

#include <stdexcept>

namespace Orvanstead::Drive {

/// Something that was asked could not be done. The game goes on, and takes the next command as usual.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}
