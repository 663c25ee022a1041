/*
 * Opens the configured address when the click handler is given the configured button.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/system/UrlOpener.h"
#include "platform/ui/Button.h"

namespace Quillfern::inline UIv2 {

/// Opens a web address for its button.
class SimpleOpenURLBtn : public Behaviour {
public:
    struct Setup {
        std::string url = {};
        Ref<Button> button = {};
    };

    explicit SimpleOpenURLBtn(Setup setup) : _setup(std::move(setup)) {}

    void OnClickButton_OpenUrlEvent(const Ref<Button>& button) const {
        // Buttons are compared by identity, so a click passed on from another button does nothing,
        // and neither does one with an empty address.
        if (button.Get() == _setup.button.Get() && !_setup.url.empty()) UrlOpener::Open(_setup.url);
    }

private:
    Setup _setup;
};

}
