/*
 * Shows one cleaning tool at a time and plays the blower's sound. Each new tool first goes through
 * StopCleaningToolAndComplete, so that nothing of the previous hold remains.
 */
#include "state/scene/CleaningToolManager.h"

#include "foundation/audio/AudioUtil.h"
#include "state/scene/SetActiveIfSet.h"

namespace Orvanstead {
namespace {

constexpr auto BLOWER_SOUND = AudioUtil::ESFXType::Cleaning_Blower;

}

void CleaningToolManager::Init(const Ref<PlayerUnit>& /*playerUnit*/) { HideTools(); }

// A day may end in the middle of a hold, and the blower's sound would outlive the scene.
void CleaningToolManager::Release() { StopCleaningToolAndComplete(); }

void CleaningToolManager::SetCleaningTool(ECleaningTool tool, const Ref<Object>& trashPos) {
    // None leaves a running hold as it is; StopCleaningToolAndComplete is what ends one.
    if (tool == ECleaningTool::None) return;
    StopCleaningToolAndComplete();
    SetActiveIfSet(_setup.cleaningTool, true);
    if (tool != ECleaningTool::Brush) return AudioUtil::PlaySFX(BLOWER_SOUND, 1, 1, true);

    const Ref<Object>& brush = _setup.cleaningTools[0];
    // Without a brush or a place for it, the shared cleaningTool object stays shown on its own.
    if (!brush || !trashPos) return;
    brush->SetPosition(trashPos->Position());
    brush->SetRotation(trashPos->Rotation());
    brush->SetActive(true);
}

void CleaningToolManager::StopCleaningToolAndComplete() {
    AudioUtil::StopSFX(BLOWER_SOUND);
    HideTools();
}

void CleaningToolManager::HideTools() {
    for (const Ref<Object>& tool : _setup.cleaningTools) SetActiveIfSet(tool, false);
    SetActiveIfSet(_setup.cleaningTool, false);
}

}
