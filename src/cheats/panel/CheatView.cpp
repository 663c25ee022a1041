/*
 * Builds the panel's tabs once and its item views anew whenever a group is shown. A click on a tab
 * goes out through the callback given to Init, whose answer decides which tab lights up. The owner
 * fills the list by calling RemoveCheatItemViews and then CreateCheatItemView for each cheat. Hide
 * empties the list, so Show has to be followed by a refill.
 */
#include "cheats/panel/CheatView.h"

#include "cheats/panel/CheatGroupButton.h"
#include "cheats/panel/CheatItemViews.h"
#include "foundation/objects/ObjectUtil.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupFader.h"

namespace Quillfern {
namespace {

// Adds nothing when the record is not of the class that the view expects, or when the template
// cannot be loaded. `status` is a pack so that views whose Init takes no status can share this
// path: it holds one argument or none.
template <class View>
void AddItemView(const Ref<Object>& list, const CheatItem& item, const auto&... status) {
    const auto context = std::dynamic_pointer_cast<typename View::Context>(item.CheatContext());
    if (!context) return;
    if (const auto view = ObjectUtil::LoadAndInstantiate<View>(View::TEMPLATE_PATH, list))
        view->Init(context, status...);
}

}

void CheatView::Init(const std::vector<std::string>& groupArr, const std::function<int(int)>& onClickGroupButton,
                     int selectIndex) {
    _setup.btnClose->OnClick.Add(this, &CheatView::Hide);
    _groupButtons.clear();
    for (const std::string& groupName : groupArr) {
        // The index is the tab's place in the vector, taken before the tab is added. A tab that
        // failed to load still fills its place with null, so later tabs keep the index of their
        // group.
        const int index = static_cast<int>(_groupButtons.size());
        const auto tab = _groupButtons.emplace_back(ObjectUtil::LoadAndInstantiate<CheatGroupButton>(
            CheatGroupButton::TEMPLATE_PATH, _setup.rtfGroup->GetObject()));
        // The click handler outlives this call, hence the copies of the callback and the index.
        // The callback runs first, and the index it returns is the one lit.
        if (tab) tab->Init(groupName, {this, [=, this] { RefreshUI(onClickGroupButton(index)); }});
    }
    // Lights the starting tab without calling the callback, so no items are built yet.
    RefreshUI(selectIndex);
    _setup.panelGroup->SetShown(false);
}

void CheatView::RefreshUI(int selectIndex) {
    // Null tabs are counted too, to keep step with the group indices. An index outside the range
    // leaves every tab unlit.
    for (int index = 0; const auto& tab : _groupButtons) {
        if (tab) tab->Select(index == selectIndex);
        ++index;
    }
}

void CheatView::CreateCheatItemView(const CheatItem& cheatItem, const std::string& status, E_CheatType cheatType) {
    const Ref<Object> list = CheatItemViewParent();
    switch (cheatType) {
    case E_CheatType::Button: return AddItemView<CheatItemButton>(list, cheatItem);
    case E_CheatType::CheckBox: return AddItemView<CheatItemCheckBox>(list, cheatItem, status);
    case E_CheatType::InputField: return AddItemView<CheatItemInputField>(list, cheatItem, status);
    case E_CheatType::Slider: return AddItemView<CheatItemSlider>(list, cheatItem, status);
    case E_CheatType::Label: return AddItemView<CheatItemLabel>(list, cheatItem);
    }
}

void CheatView::RemoveCheatItemViews() {
    for (const Ref<Object>& view : CheatItemViewParent()->Children()) {
        // It lasts until the end of the frame, and would be drawn among its successors.
        view->SetActive(false);
        view->Destroy();
    }
    // Returns the list to its origin, so that an offset left by the old items does not carry over
    // to the next ones.
    _setup.rtfItem->SetAnchoredPosition(Vec2(0));
}

Ref<Object> CheatView::CheatItemViewParent() const { return _setup.rtfItem->GetObject(); }

void CheatView::Show() {
    _setup.panelGroup->SetShown(true);
    GetObject().SetActive(true);
}

void CheatView::Hide() {
    _setup.panelGroup->SetShown(false);
    // The close button comes straight here, so the clean-up cannot be left to the registry.
    RemoveCheatItemViews();
    GetObject().SetActive(false);
}

void CheatView::OnDestroy() {
    ClearOnClick({_setup.btnClose});
    for (const auto& tab : _groupButtons) {
        if (tab) tab->Release();
    }
}

}
