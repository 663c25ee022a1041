/*
 * Defines the records that carry a cheat from its registration to its view: shared texts, a type
 * tag and a callback whose signature suits the type. The registry makes the record and sets the
 * tag; the panel picks a view by the tag and then casts the record to that view's class. Tag and
 * class must therefore agree, or no view appears.
 */
#pragma once

#include <functional>
#include <string>
#include <variant>

#include "foundation/Namespaces.h"

namespace Quillfern {

enum class E_CheatType { Button, CheckBox, InputField, Slider, Label };

using CheatClick = std::function<void()>;
using CheatToggle = std::function<void(bool)>;
using CheatEntry = std::function<void(const std::string&)>;
using CheatValue = std::function<void(float)>;
using CheatText = std::function<std::string()>;
using CheatCallback = std::variant<CheatClick, CheatToggle, CheatEntry, CheatValue, CheatText>;

/// The record of one cheat. `CheatType` tells which of the five below it is.
struct ICheatContext {
    virtual ~ICheatContext() = default;
    // Returns a copy of the callback, and the variant's alternative tells its signature:
    // CheatToggle for a check box, CheatValue for a slider. The function inside may be empty.
    virtual CheatCallback OnCheatExecute() const = 0;

    std::string GroupName;
    /// The caption, and the cheat's identity within its group.
    std::string Name;
    std::string Description;
    E_CheatType CheatType = E_CheatType::Button;
};

struct CheatButtonContext final : ICheatContext {
    CheatCallback OnCheatExecute() const override { return OnClick; }
    CheatClick OnClick;
};

struct CheatCheckboxContext final : ICheatContext {
    CheatCallback OnCheatExecute() const override { return OnToggle; }
    CheatToggle OnToggle;
};

struct CheatInputFieldContext final : ICheatContext {
    CheatCallback OnCheatExecute() const override { return OnClick; }
    CheatEntry OnClick;
    // When this is set, the registry does not save what is entered.
    CheatText OnChangePlaceholder;
};

struct CheatSliderContext final : ICheatContext {
    CheatCallback OnCheatExecute() const override { return OnClick; }
    CheatValue OnClick;
};

struct CheatLabelContext final : ICheatContext {
    CheatCallback OnCheatExecute() const override { return OnUpdate; }
    CheatText OnUpdate;
};

}
