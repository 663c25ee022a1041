// Feeds the text of a save file to the reader and to each record. Whatever is accepted must be written in a form
// that reads back as the same.
//
//     build/asan/bin/fuzz-saves -dict=tools/fuzz/saves.dict SCRATCH_FOLDER tools/fuzz/corpus

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "platform/core/Log.h"
#include "state/saves/SaveData_GameProgress.h"
#include "state/saves/SaveData_Inventory.h"
#include "state/saves/SaveData_StorageItem.h"
#include "state/saves/SaveReader.h"

namespace {

using namespace Orvanstead;

void RequireSameWhenReadBack(const SaveNode& node) {
    const std::string text = node.ToText();
    if (SaveReader::Read(text).ToText() != text) std::abort();
}

template <class Record>
void LoadAndSave(const SaveNode& root) {
    Record record;
    record.OnLoad(&root);
    SaveNode saved;
    record.OnSave(saved);
    RequireSameWhenReadBack(saved);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetFilter(LogLevel::Error);
    SaveNode root;
    try {
        root = SaveReader::Read({reinterpret_cast<const char*>(data), size});
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (root.IsObject()) RequireSameWhenReadBack(root);
    LoadAndSave<SaveData_GameProgress>(root);
    LoadAndSave<SaveData_Inventory>(root);
    LoadAndSave<SaveData_StorageItem>(root);
    return 0;
}
