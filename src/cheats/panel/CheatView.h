#pragma once

#include "cheats/registry/CheatItem.h"
#include "foundation/behaviours/BehaviourBase.h"
#include "interface/Widgets.h"

namespace Quillfern {

class CheatGroupButton;

/// The console's panel: a tab for each group, and the items of one of them.
class CheatView final : public BehaviourBase {
public:
    static constexpr const char* TEMPLATE_PATH = "CheatView";

    struct Setup {
        Ref<GroupFader> panelGroup;
        /// The tabs and the item views become children of these two, which lay them out.
        Ref<RectTransform> rtfGroup;
        Ref<RectTransform> rtfItem;
        Ref<Button> btnClose;
    };

    explicit CheatView(Setup setup) : _setup(std::move(setup)) {}

    /// `onClickGroupButton` answers with the index of the tab to light up.
    void Init(const std::vector<std::string>& groupArr, const std::function<int(int)>& onClickGroupButton,
              int selectIndex);
    void RefreshUI(int selectIndex);
    void CreateCheatItemView(const CheatItem& cheatItem, const std::string& status, E_CheatType cheatType);
    void RemoveCheatItemViews();
    Ref<Object> CheatItemViewParent() const;
    void Show();
    void Hide();

private:
    void OnDestroy() override;

    Setup _setup;
    std::vector<Ref<CheatGroupButton>> _groupButtons;
};

}
