/*
 * Keeps one entry per concrete class of view, looked up by its type_index.
 */
#include "state/widgets/UIManager.h"

namespace Orvanstead {

bool UIManager::Regist(ManagedUI& ui) {
    Instance()._dict[typeid(ui)] = ui;
    return true;
}

bool UIManager::Unregist(ManagedUI& ui) {
    auto& views = Instance()._dict;
    if (!views.contains(typeid(ui))) return false;
    // The key stays with an empty reference, so Find returns null and a repeated Unregist still
    // returns true.
    views[typeid(ui)] = {};
    return true;
}

Ref<ManagedUI> UIManager::Find(std::type_index type) {
    const auto& views = Instance()._dict;
    const auto entry = views.find(type);
    return entry == views.end() ? nullptr : entry->second;
}

void UIManager::OnRelease() {
    // Iterates over a copy, because Release comes back through Unregist and writes to _dict.
    const auto views = _dict;
    for (const auto& [type, ui] : views) {
        if (ui) ui->Release();
    }
    _dict.clear();
}

}
