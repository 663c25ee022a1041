#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/system/TypeName.h"
#include "state/EnumUtil.h"
#include "state/saves/SaveNode.h"

/// Copies between a record and text. The record lists its fields once:
///
///     static void Fields(auto& self, auto visit) {
///         visit("name", self.name);
///         visit("nights", self.nights);
///     }
///
/// An enumeration is known by name too if it has `ALL_VALUES` and a `ToString(value)`.
namespace Quillfern::inline Util::StringExtensions {

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);

template <class T>
concept NamedEnum = requires(T value) {
    ToString(value);
    Orvanstead::EnumUtil::ALL_VALUES<T>.size();
};

/// The type's name, then a line for each field.
template <class T>
std::string Obj2String(const T& record) {
    std::string text = TypeName::Full(typeid(T)) + "\n";
    T::Fields(record, [&]<class Field>(std::string_view name, const Field& field) {
        std::string value;
        if constexpr (NamedEnum<Field>) {
            value = ToString(field);
        } else if constexpr (std::is_enum_v<Field>) {
            value = ToText(static_cast<int>(field));
        } else if constexpr (std::is_convertible_v<Field, FormatArgument>) {
            value = ToText(field);
        } else {
            value = TypeName::Full(typeid(Field));
        }
        text += Format("{0}:{1}\n", name, value);
    });
    return text;
}

/// Leaves out empty strings, 64-bit integers and whatever is not a scalar.
template <class T>
Orvanstead::SaveNode EncodeToJsonClass(const T& record) {
    Orvanstead::SaveNode node;
    T::Fields(record, [&]<class Field>(std::string_view name, const Field& field) {
        if constexpr (OneOf<Field, bool, int, float>) {
            node.Add(name, field);
        } else if constexpr (std::is_enum_v<Field>) {
            node.Add(name, static_cast<int>(field));
        } else if constexpr (std::same_as<Field, double>) {
            node.Add(name, ToText(field));
        } else if constexpr (std::same_as<Field, std::string>) {
            if (!field.empty()) node.Add(name, field);
        }
    });
    return node;
}

template <class Field>
void DecodeField(const Orvanstead::SaveNode& member, Field& field) {
    if constexpr (OneOf<Field, bool, int, float>) {
        field = member.As<Field>();
    } else if constexpr (std::same_as<Field, std::int64_t>) {
        field = Parse<std::int64_t>(member.Text()).value_or(0);
    } else if constexpr (std::same_as<Field, std::string>) {
        field = member.Text();
    } else if constexpr (std::is_enum_v<Field>) {
        field = static_cast<Field>(member.As<int>());
        if constexpr (NamedEnum<Field>) {
            for (const Field value : Orvanstead::EnumUtil::ALL_VALUES<Field>) {
                if (ToString(value) == member.Text()) field = value;
            }
        }
    }
}

/// A field without a member becomes false, 0 or empty. Doubles and what is not a scalar are left alone.
template <class T>
bool DecodeTo(const Orvanstead::SaveNode* jsonNode, T& record) {
    if (!jsonNode) {
        Log::Info("Not JsonClass!!!");
        return false;
    }
    const Orvanstead::SaveNode missing{std::string()};
    T::Fields(record, [&](std::string_view name, auto& field) {
        const Orvanstead::SaveNode* const member = jsonNode->Find(name);
        DecodeField(member ? *member : missing, field);
    });
    return true;
}

}
