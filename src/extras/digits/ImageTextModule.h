/*
 * Keeps one template and lends it out by reference, so after `Release` a reference taken earlier
 * shows the emptied template as well.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace Quillfern::inline UI {

/// Holds a character template for whoever asks.
class ImageTextModule : public Behaviour {
public:
    explicit ImageTextModule(Template<> basePrefab) : _basePrefab(std::move(basePrefab)) {}

    const Template<>& GetBasePrefab() const { return _basePrefab; }
    void Release() { _basePrefab = {}; }

private:
    Template<> _basePrefab;
};

}
