#pragma once

#include <optional>
#include <string_view>

#include "foundation/files/EncodedFile.h"
#include "state/saves/SaveNode.h"

namespace Orvanstead {

/// One record's encoded file. It never writes over bytes that it could not read.
class SaveFile {
public:
    explicit SaveFile(std::string_view name) : _file(name, "SaveDataBase") {}

    /// Nothing when the file is missing, damaged or cannot be opened. A damaged one, whose text is no object, is logged
    /// and renamed to end in ".corrupt"; one that cannot be opened is logged and never written.
    std::optional<SaveNode> Read();
    /// Of several failures in a row only the first is logged.
    bool Write(const SaveNode& root) { return _file.Write(root.ToText()); }
    bool HasLastWriteFailed() const { return _file.HasLastWriteFailed(); }

private:
    Quillfern::EncodedFile _file;
};

}
