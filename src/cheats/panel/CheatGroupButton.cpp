/*
 * Sets a tab's caption and click action, and shows whether it is selected by colouring its
 * background and inner image alike.
 */
#include "cheats/panel/CheatGroupButton.h"

#include "platform/ui/Image.h"

namespace Quillfern {

void CheatGroupButton::Init(const std::string& groupName, const Action<>& onClickGroupTab) {
    SetText(_setup.textName, groupName);
    SetOnClick(_setup.groupBtn, onClickGroupTab);
}

void CheatGroupButton::Select(bool isSelect) {
    for (const auto& image : {_setup.imgBg, _setup.imgInner})
        image->SetColor(isSelect ? COLOR_SELECTED : COLOR_DESELECTED);
}

}
