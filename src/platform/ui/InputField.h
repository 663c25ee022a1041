#pragma once

#include <string>

#include "platform/input/Input.h"
#include "platform/ui/Widget.h"

namespace Platform {

class Label;

/// One line of typed text. A click gives it the keyboard; Enter, Escape or a press elsewhere takes that away.
class InputField final : public Widget {
public:
    struct Setup {
        /// The field writes into it and sets it to one line, aligned left.
        Ref<Label> label = {};
        /// Shown while the field is empty.
        Ref<Label> placeholder = {};
        std::size_t characterLimit = 128;
    };

    static Ref<InputField> Focused();

    explicit InputField(Setup setup) : Widget(true, 1), _setup(std::move(setup)) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    bool HasFocus() const { return Focused() == this; }

    void OnPointerClick(const PointerEvent& event) override;

    Event<const std::string&> OnValueChanged;
    /// Raised by Enter.
    Event<const std::string&> OnSubmit;

protected:
    void OnCreate() override;
    void OnDisable() override { Blur(); }
    void Update() override;

private:
    void Blur();
    bool IsPressedElsewhere() const;
    void Apply(const std::string& typed);
    void Apply(Input::EditKey key);
    void Replace(std::size_t begin, std::size_t end, std::string_view text);
    void MoveCaret(std::size_t offset);
    float WidthOf(std::size_t begin, std::size_t end) const;
    void Show();

    Setup _setup;
    std::string _text;
    /// Both count bytes.
    std::size_t _caret = 0;
    std::size_t _firstShown = 0;
    Ref<RectTransform> _caretMark;
    double _blinkStart = 0;
};

}
