#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Quillfern::inline UI {

/// Scales its object to its parent's rectangle, once, as it starts.
class UISimpleRectMatchScaler : public Behaviour {
public:
    /// `Expand` matches the side that sticks out further.
    enum class EMatchMode { Width, Height, Expand };

    explicit UISimpleRectMatchScaler(EMatchMode matchMode = EMatchMode::Expand) : _matchMode(matchMode) {}

private:
    void OnStart() override;

    EMatchMode _matchMode;
};

}
