#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

/// A class or an object of the phone's own SDK, reached by names. A failed call throws `std::runtime_error`.
class NativeObject {
public:
    using Argument = std::variant<int, std::string>;

    virtual ~NativeObject() = default;

    /// Gives the method's result; on a class, the method is a static one.
    virtual std::unique_ptr<NativeObject> Call(const std::string& method, const std::vector<Argument>& arguments) = 0;
};

class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    /// Throws `std::runtime_error` when there is no such class.
    virtual std::unique_ptr<NativeObject> FindClass(const std::string& name) = 0;
};

}
