/*
 * Fills in the heading that console items share, and keeps a live text up to date by calling a
 * function at intervals.
 */
#include "cheats/panel/CheatItemView.h"

#include "platform/core/Time.h"

namespace Quillfern {

void CheatItemView::InitHeading(const Heading& heading, const ICheatContext& cheatContext) {
    SetText(heading.textName, cheatContext.Name);
    SetText(heading.textDescription, cheatContext.Description);
    SetShown(heading.objDescription, false);
    // Captures the description object alone, so both buttons flip the same one and need no pointer
    // to the view.
    const auto flip = [description = heading.objDescription] { description->SetActive(!description->IsActiveSelf()); };
    SetOnClick(heading.btnDescription, flip);
    SetOnClick(heading.buttonInfo, flip);
}

void CheatItemView::KeepFresh(const Ref<Label>& label, CheatText onUpdate) {
    _liveLabel = label;
    _onUpdate = std::move(onUpdate);
    // Shows the first text at once, not at the next frame.
    CheatItemView::Update();
}

void CheatItemView::Update() {
    // Items without a live text stop here. After a refresh at 3.0, the next comes at 3.2 or later.
    if (!_onUpdate || Time::Now() < _nextLabelUpdateTime) return;
    _nextLabelUpdateTime = Time::Now() + UPDATE_INTERVAL;
    SetText(_liveLabel, _onUpdate());
}

}
