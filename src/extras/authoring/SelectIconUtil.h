#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Format.h"
#include "platform/scene/Object.h"

/// The icons that mark objects in an authoring tool. The running game shows none, so setting one has no effect.
namespace Quillfern::inline Util::SelectIconUtil {

enum class LabelIcon { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };
enum class Icon {
    CircleGray,
    CircleBlue,
    CircleTeal,
    CircleGreen,
    CircleYellow,
    CircleOrange,
    CircleRed,
    CirclePurple,
    DiamondGray,
    DiamondBlue,
    DiamondTeal,
    DiamondGreen,
    DiamondYellow,
    DiamondOrange,
    DiamondRed,
    DiamondPurple
};

inline void SetIconForObject(Object& /*obj*/, std::string_view /*icon*/) {}
inline void SetIcon(Object& object, std::string_view contentName) { SetIconForObject(object, contentName); }
inline void SetIcon(Object& object, LabelIcon icon) { SetIcon(object, Format("sv_label_{0}", static_cast<int>(icon))); }
inline void SetIcon(Object& object, Icon icon) {
    SetIcon(object, Format("sv_icon_dot{0}_pix16_gizmo", static_cast<int>(icon)));
}
inline void RemoveIcon(Object& object) { SetIconForObject(object, {}); }

}
