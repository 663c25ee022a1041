#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Template.h"

namespace Platform::Scenes {

/// Scenes take their indices in the order they are registered. A name registered again keeps its index.
void Register(std::string name, Recipe recipe);

/// Asks for a scene. At the end of the frame it replaces every object that is not kept across loads.
/// An unknown scene is an error and changes nothing.
void Load(int index);
void Load(std::string_view name);

/// Empty before the first load.
std::string ActiveName();

/// Whether a scene waits to replace this one at the end of the frame.
bool IsLoadRequested();
/// The frame loop's last step.
void LoadRequested();

}
