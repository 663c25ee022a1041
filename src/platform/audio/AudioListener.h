#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// The ears for positional sound. Of several, the one enabled last hears; with none, the origin does.
class AudioListener : public Component {
public:
    static Ref<AudioListener> Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}
