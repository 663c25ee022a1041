/*
 * Declares one view class for each kind of cheat, all to one pattern, so that a single function
 * template can make any of them. That template, AddItemView, casts the cheat's record to the
 * view's Context, loads the object at TEMPLATE_PATH and calls Init. A view thus gets its widgets
 * first, through the Setup given to its constructor, and its cheat second. The check box, input
 * field and slider also take the saved status, while the button and label have none to restore.
 */
#pragma once

#include <memory>

#include "cheats/panel/CheatItemView.h"

namespace Platform {
class InputField;
}

/// The five kinds of item in the console's list.
namespace Quillfern {

class CheatItemButton final : public CheatItemView {
public:
    using Context = CheatButtonContext;
    static constexpr const char* TEMPLATE_PATH = "CheatItemButton";

    struct Setup {
        Heading heading;
        Ref<Button> buttonExecute;
    };

    explicit CheatItemButton(Setup setup) : _setup(std::move(setup)) {}
    void Init(const std::shared_ptr<Context>& cheatContext);

private:
    Setup _setup;
};

class CheatItemCheckBox final : public CheatItemView {
public:
    using Context = CheatCheckboxContext;
    static constexpr const char* TEMPLATE_PATH = "CheatItemCheckBox";

    struct Setup {
        Heading heading;
        Ref<Button> buttonExecute;
        Ref<Object> iconCheck;
    };

    explicit CheatItemCheckBox(Setup setup) : _setup(std::move(setup)) {}
    // `status` is the text last saved for this check box, or empty when none was saved, so it must
    // not be assumed to name either state.
    void Init(const std::shared_ptr<Context>& cheatContext, const std::string& status);

private:
    Setup _setup;
};

class CheatItemInputField final : public CheatItemView {
public:
    using Context = CheatInputFieldContext;
    static constexpr const char* TEMPLATE_PATH = "CheatItemInputField";

    struct Setup {
        Heading heading;
        Ref<InputField> inputField;
        /// Shows the last entry while the field is empty.
        Ref<Label> placeholder;
        Ref<Button> buttonExecute;
    };

    explicit CheatItemInputField(Setup setup) : _setup(std::move(setup)) {}
    // `status` is the last entry only for a cheat registered without a placeholder function, since
    // the entries of the others are not saved.
    void Init(const std::shared_ptr<Context>& cheatContext, const std::string& status);

private:
    Setup _setup;
};

class CheatItemSlider final : public CheatItemView {
public:
    using Context = CheatSliderContext;
    static constexpr const char* TEMPLATE_PATH = "CheatItemSlider";

    struct Setup {
        Heading heading;
        Ref<Button> buttonExecute;
        Ref<Slider> slider;
    };

    explicit CheatItemSlider(Setup setup) : _setup(std::move(setup)) {}
    // The saved value arrives as text and still has to be parsed; it is empty until a value has
    // been saved.
    void Init(const std::shared_ptr<Context>& cheatContext, const std::string& status);

private:
    Setup _setup;
};

class CheatItemLabel final : public CheatItemView {
public:
    using Context = CheatLabelContext;
    static constexpr const char* TEMPLATE_PATH = "CheatItemLabel";

    struct Setup {
        Heading heading;
        Ref<Label> label;
    };

    explicit CheatItemLabel(Setup setup) : _setup(std::move(setup)) {}
    void Init(const std::shared_ptr<Context>& cheatContext);

private:
    Setup _setup;
};

}
