#pragma once

#include "extras/digits/ImageTextManager.h"
#include "platform/core/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"

namespace Quillfern::inline UI {

/// Shows a whole number in authored images, with the shared sprites of `Theme01`.
class PrintImageTextWithFixedImageComponents : public Behaviour {
public:
    struct Setup {
        /// Leftmost first.
        std::vector<Ref<Image>> printImages = {};
    };

    explicit PrintImageTextWithFixedImageComponents(Setup setup) : _printImages(std::move(setup.printImages)) {}

    /// A negative number shows nothing, and one that does not fit shows all nines.
    void PrintWithFixedImageComponent(int value) {
        std::string digits = value < 0 ? "" : ToText(value);
        if (digits.size() > _printImages.size()) digits.assign(_printImages.size(), '9');
        for (std::size_t slot = 0; slot < _printImages.size(); ++slot) {
            _printImages[slot]->GetObject().SetActive(slot < digits.size());
            if (slot >= digits.size()) continue;
            const auto digit = static_cast<CharacterType>(digits[slot] - '0');
            _printImages[slot]->SetSprite(ImageTextManager::Instance().GetTargetSprite(ImageTextTheme::Theme01, digit));
        }
    }

private:
    std::vector<Ref<Image>> _printImages;
};

}
