#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// The application's private data folder, `$XDG_DATA_HOME/orvanstead`. It is made when first asked for.
namespace Platform::DataFolder {

/// Without a closing slash.
std::string Path();
std::string Path(std::string_view fileName);

/// Keeps every other process that asks for one out of the folder while it lives. The kernel lets go of it when its
/// process ends, however it ends, so a game that was killed never keeps the next one out.
class Lock {
public:
    /// Nothing while another process holds the folder. A folder in which no lock can be made is not locked.
    static std::optional<Lock> Take();

    Lock(Lock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    Lock& operator=(Lock&&) = delete;
    ~Lock();

private:
    explicit Lock(int descriptor) : _descriptor(descriptor) {}

    int _descriptor;
};

/// For a wipe: from now on `Files::Replace` passes over every file in the folder, on whichever thread.
void Seal();
bool IsSealed(std::string_view path);

}
