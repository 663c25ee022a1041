/*
 * Turns NAME=VALUE arguments into fields of a prepared hotel and writes its save files. Each name
 * leads through a table to a function made for that one field, which parses the text by the
 * field's type. Writing comes after all arguments have been taken, so a bad one leaves the save
 * files untouched.
 */
#include <cstdlib>
#include <iostream>
#include <map>
#include <span>
#include <type_traits>

#include "drive/PreparedHotel.h"
#include "foundation/Namespaces.h"
#include "platform/core/Format.h"

namespace {

using namespace Orvanstead;
using Drive::PreparedHotel;

constexpr std::string_view USAGE =
    "usage: orvanstead-prepare [NAME=VALUE]...\n"
    "Writes the save files of a prepared hotel into $XDG_DATA_HOME/orvanstead/, for the driver to start from.\n"
    "NAME is a field of PreparedHotel: rooms, lockedRooms, spareLevels, roomLevel, roomState, machines, hasRestroom,\n"
    "day, hour, lobbyTrash, money, energy, tutorial, progress or inventory. Enumerations and flags take numbers.\n";

/// False when the text is no value of the field's type.
template <auto FIELD>
bool Take(PreparedHotel& hotel, std::string_view text) {
    // The field keeps its earlier value when the text cannot be parsed.
    auto& field = hotel.*FIELD;
    using Field = std::remove_reference_t<decltype(field)>;
    if constexpr (std::is_same_v<Field, std::string>) {
        field = text;
        return true;
    } else if constexpr (std::is_same_v<Field, Money>) {
        const auto value = Parse<double>(text);
        if (value) field = Money::FromReal(*value);
        return value.has_value();
    } else {
        using Number = std::conditional_t<std::is_floating_point_v<Field>, Field, int>;
        // Flags and enumerations are read as int and then cast, so hasRestroom=1 becomes true. The
        // cast does not check that an enumeration has such a value.
        const auto value = Parse<Number>(text);
        if (value) field = static_cast<Field>(*value);
        return value.has_value();
    }
}

// The keys are what the user types and may differ from the member, as progress does from
// progressEntries. A new field needs an entry here and a mention in USAGE.
const std::map<std::string_view, bool (*)(PreparedHotel&, std::string_view)> FIELDS{
    {"rooms", Take<&PreparedHotel::rooms>},
    {"lockedRooms", Take<&PreparedHotel::lockedRooms>},
    {"spareLevels", Take<&PreparedHotel::spareLevels>},
    {"roomLevel", Take<&PreparedHotel::roomLevel>},
    {"roomState", Take<&PreparedHotel::roomState>},
    {"machines", Take<&PreparedHotel::machines>},
    {"hasRestroom", Take<&PreparedHotel::hasRestroom>},
    {"day", Take<&PreparedHotel::day>},
    {"hour", Take<&PreparedHotel::hour>},
    {"lobbyTrash", Take<&PreparedHotel::lobbyTrash>},
    {"money", Take<&PreparedHotel::money>},
    {"energy", Take<&PreparedHotel::energy>},
    {"tutorial", Take<&PreparedHotel::tutorial>},
    {"progress", Take<&PreparedHotel::progressEntries>},
    {"inventory", Take<&PreparedHotel::inventoryEntries>},
};

}

int main(int argc, char** argv) {
    PreparedHotel hotel;
    for (const std::string_view argument : std::span(argv + 1, argv + argc)) {
        // The first equals sign splits, so later ones belong to the value: inventory=a=b gives
        // "a=b". A repeated name overwrites the earlier value.
        const std::size_t equals = argument.find('=');
        const auto field = FIELDS.find(argument.substr(0, equals));
        // The order matters: the function is called after the sign and the name are known to be
        // there.
        if (equals == std::string_view::npos || field == FIELDS.end() ||
            !field->second(hotel, argument.substr(equals + 1))) {
            std::cerr << "orvanstead-prepare: cannot take \"" << argument << "\"\n" << USAGE;
            return EXIT_FAILURE;
        }
    }
    hotel.Write();
    return EXIT_SUCCESS;
}
