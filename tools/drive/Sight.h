#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

/// What the driver reads from the screen and the scene. Nothing here changes the game or lets time pass.
namespace Orvanstead::Drive::Sight {

/// A label or a control that is active and not faded to nothing.
struct Shown {
    Ref<Object> object;
    std::string name;
    /// Without colour tags. For a control, its labels joined by blanks.
    std::string text;
};

/// On the screen or in the world.
std::vector<Shown> Texts();
std::vector<Shown> TextsWithin(const Object& object);
bool HasText(std::string_view part);
/// A label within the object shows just that text.
bool HasLabel(const Object& object, std::string_view text);

std::vector<Shown> Buttons();
/// The control is shown and takes presses.
bool IsWilling(const Object& control);
/// The first shown button, or other control, of that name whose text contains `part`.
Ref<Object> FindControl(std::string_view name, std::string_view part = {});
/// The screen point in the middle of an object on a canvas.
Vec2 CentreOf(const Object& object);

/// Each active object with a component of that class, named without namespaces, or of one derived from it.
std::vector<Ref<Object>> FindByClass(std::string_view className);
/// False when no active object has that id.
Ref<Object> FindById(int id);

}
