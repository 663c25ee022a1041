/*
 * Declares a console tab that works on widgets made elsewhere and handed over in a Setup. Init has
 * to run before the tab has a caption or reacts to clicks.
 */
#pragma once

#include "foundation/behaviours/BehaviourBase.h"
#include "interface/Widgets.h"
#include "platform/core/Color.h"

namespace Quillfern {

/// One tab of the console.
class CheatGroupButton final : public BehaviourBase {
public:
    static constexpr const char* TEMPLATE_PATH = "CheatGroupButton";
    static constexpr Color COLOR_SELECTED = Color::Hex(0x00DCFF);
    static constexpr Color COLOR_DESELECTED = Color::Hex(0x007589);

    struct Setup {
        Ref<Image> imgBg;
        Ref<Image> imgInner;
        Ref<Label> textName;
        Ref<Button> groupBtn;
    };

    explicit CheatGroupButton(Setup setup) : _setup(std::move(setup)) {}

    void Init(const std::string& groupName, const Action<>& onClickGroupTab);
    void Select(bool isSelect);
    // Undoes the click action from Init; the caption and colours stay.
    void Release() { ClearOnClick({_setup.groupBtn}); }

private:
    Setup _setup;
};

}
