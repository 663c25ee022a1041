#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Quillfern::inline Core {

/// One encoded file of the data folder, never written over unless what it held was read. A file that holds no record
/// is set aside untouched, renamed to end in ".corrupt"; one that cannot be opened is left as it is and not written,
/// since nothing may be wrong with it but its permissions.
class EncodedFile {
public:
    /// `tag` heads its lines in the log.
    EncodedFile(std::string_view name, std::string_view tag) : _name(name), _tag(tag) {}

    /// Hands the decoded text to `read`, which throws `std::runtime_error` when it can make no record of it. False
    /// when there is no file or no record in it; either failure is logged as one error.
    bool Read(const std::function<void(const std::string& text)>& read);
    /// Of several failures in a row only the first is logged. A file that could not be opened is left as it is, and
    /// counts as written.
    bool Write(std::string_view text);
    bool HasLastWriteFailed() const { return _hasLastWriteFailed; }

    std::string Path() const;

private:
    std::string SetAside();

    std::string _name;
    std::string _tag;
    bool _isDamagedInPlace = false;
    bool _isLeftAlone = false;
    bool _hasLastWriteFailed = false;
};

}
