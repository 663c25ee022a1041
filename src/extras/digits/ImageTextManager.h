#pragma once

#include "extras/digits/ThemePools.h"

namespace Quillfern::inline UI {

/// The pools that all printers share. Empty when the settings give each printer its own.
class ImageTextManager : public ThemePools {
public:
    static ImageTextManager& Instance();

    /// Destroys everything, this manager too. The next `Instance` builds a new one.
    void Release();

private:
    void Init();

    Ref<Object> _rootTF;
};

}
