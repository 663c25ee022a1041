#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/saves/SaveNode.h"

namespace Orvanstead {

/// One record's encoded file. It never writes over bytes that it could not read.
class SaveFile {
public:
    explicit SaveFile(std::string_view name) : _name(name) {}

    /// Nothing when the file is missing or damaged. A damaged one is logged and renamed to end in ".corrupt".
    std::optional<SaveNode> Read();
    /// Of several failures in a row only the first is logged.
    bool Write(const SaveNode& root);
    bool HasLastWriteFailed() const { return _hasLastWriteFailed; }

private:
    std::string Path() const;
    std::string SetAside();

    std::string _name;
    bool _isDamagedInPlace = false;
    bool _hasLastWriteFailed = false;
};

}
