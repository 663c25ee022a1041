/*
 * Sets up enough of the game for a view to run on plain widgets: loaded records, facades and a
 * template for the popup layer. A test makes the widgets under chosen names with Make, and later
 * reads or clicks them by those names. They all hang below the one screen object, where Find looks
 * them up.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupFader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/ProgramLoader.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "state/popups/PopupBehaviourBase.h"
#include "state/popups/PopupManager.h"
#include "state/popups/PopupManagerBehaviour.h"
#include "state/saves/SaveDataManager.h"
#include "support/Frames.h"

namespace Orvanstead {

/// A new game's records and a popup layer, for views that are made of bare widgets.
class InterfaceTest : public testing::Test {
protected:
    InterfaceTest() {
        // The same order as in LoadSavedGame, without the release at its start.
        ProgramLoader::LoadDatas();
        SaveDataManager::LoadAll();
        ProgramLoader::InitFacade();
        Templates::Register(PopupManager::RESOURCE_PATH,
                            [](Object& root) { root.Add<PopupManagerBehaviour>({.canvas = Canvas::OnScreen(root)}); });
    }

    /// A widget that `Find` knows by that name.
    template <class T>
    Ref<T> Make(const std::string& name = {}) {
        return RectTransform::AddChild(*screen, name, RectLayout()).GetObject().Add<T>();
    }

    template <class T>
    Ref<T> Find(const std::string& name) const {
        return screen->Find(name)->Get<T>();
    }

    std::string Text(const std::string& name) const { return Find<Label>(name)->Text(); }
    bool IsShown(const std::string& name) const { return screen->Find(name)->IsActiveSelf(); }
    // Raises the click directly, with no pointer involved.
    void Click(const std::string& name) const { Find<Button>(name)->OnClick(); }
    static PopupFrame Frame(Object& root) { return {Canvas::OnScreen(root), root.Add<GroupFader>(), {}}; }

    // Made before the constructor's body runs, so it exists before the records are loaded.
    Ref<Object> screen = Canvas::OnScreen(Object::Create("Screen")).GetObject();
};

}
