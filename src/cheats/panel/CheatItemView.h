#pragma once

#include "cheats/registry/ICheatContext.h"
#include "foundation/behaviours/BehaviourBase.h"
#include "interface/Widgets.h"

namespace Quillfern {

/// What the five kinds of item have in common: a caption, and a description that two buttons fold in and out.
class CheatItemView : public BehaviourBase {
public:
    /// Seconds of game time between two looks at a live text.
    static constexpr float UPDATE_INTERVAL = 0.2F;

    struct Heading {
        Ref<Label> textName;
        Ref<Object> objDescription;
        Ref<Label> textDescription;
        Ref<Button> btnDescription;
        Ref<Button> buttonInfo;
    };

protected:
    void InitHeading(const Heading& heading, const ICheatContext& cheatContext);
    /// Has `label` follow `onUpdate`, from now on.
    void KeepFresh(const Ref<Label>& label, CheatText onUpdate);

private:
    void Update() override;

    Ref<Label> _liveLabel;
    CheatText _onUpdate;
    double _nextLabelUpdateTime = 0;
};

}
