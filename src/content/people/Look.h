#pragma once

#include <span>
#include <string_view>

#include "foundation/Namespaces.h"
#include "hotel/guests/EGuestType.h"
#include "platform/core/Color.h"

namespace Orvanstead::Content {

enum class Hairdo { Short, Quiff, Curls, Balding, Tuft, Ponytail, Long, Bob, Bun, Pigtails };
enum class Hat { None, Cap, Straw, Bowler, Pillbox, Bow };
enum class Outfit { Stripes, Jacket, Suit, Dress, Dungarees, Uniform };
enum class Luggage { None, RollingCase, Backpack, Handbag };

/// All that tells one person from another.
struct Look {
    /// Unique: the meshes are shared under it.
    std::string_view name;
    EGuestType type = EGuestType::M_Normal;
    float size = 1;
    /// Widens the trunk.
    float girth = 1;
    Color skin;
    Color eyes = Color::Hex(0x6B4226);
    Hairdo hairdo = Hairdo::Short;
    Color hair;
    Hat hat = Hat::None;
    Outfit outfit = Outfit::Stripes;
    Color top;
    /// Of the stripes, the shirt under a jacket, the collar, the braid.
    Color trim;
    /// Of the trousers or the skirt.
    Color bottom;
    Color shoes;
    /// Of the hat, the hair band, the tie and the luggage.
    Color accent;
    Luggage luggage = Luggage::None;
    bool hasSkirt = false;
    bool hasShorts = false;
    bool hasShortSleeves = false;
    bool hasGlasses = false;
    bool hasMoustache = false;
};

/// One for each `EGuestType`.
std::span<const Look> GuestLooks();
std::span<const Look> StaffLooks();

}
