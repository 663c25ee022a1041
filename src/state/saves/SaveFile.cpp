#include "state/saves/SaveFile.h"

#include <stdexcept>

#include "state/saves/SaveReader.h"

namespace Orvanstead {

std::optional<SaveNode> SaveFile::Read() {
    std::optional<SaveNode> root;
    const bool isRead = _file.Read([&root](const std::string& text) {
        root = SaveReader::Read(text);
        // Every record is an object, and a new one in its place would be written over whatever this is.
        if (!root->IsObject()) throw std::runtime_error("it holds no object");
    });
    return isRead ? root : std::nullopt;
}

}
