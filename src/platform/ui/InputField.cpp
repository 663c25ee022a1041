/*
 * Edits one line of UTF-8 text around a single caret and displays it through a label. Each edit
 * goes through Replace, which sets the caret through MoveCaret, which redraws through Show. One
 * file-level reference names the field with focus, so only one field at a time consumes
 * keystrokes, and Update passes these to the Apply overloads. Offsets are bytes and must stay on
 * character boundaries, hence the steps with Utf8::Next and Utf8::Previous.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Utf8.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Platform {
namespace {

constexpr float CARET_WIDTH = 2;
constexpr double BLINK_SECONDS = 1;

Ref<InputField> focused;

}

Ref<InputField> InputField::Focused() { return focused; }

void InputField::SetText(std::string_view text) { Replace(0, _text.size(), text); }

void InputField::OnPointerClick(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    // Blur turns typing off, so it has to run before SetTyping(true), also when this same field is
    // clicked again.
    if (focused) focused->Blur();
    focused = this;
    Input::SetTyping(true);

    const RectTransform& box = _setup.label->RectTransform();
    const float x = box.GetObject().InverseTransformPoint({event.position, 0}).x - box.LocalRect().min.x;
    std::size_t offset = _firstShown;
    while (offset < _text.size()) {
        const std::size_t next = Utf8::Next(_text, offset);
        // The caret goes to the nearer side of a character. With characters 10 wide, x = 14 passes
        // the first (5) and stops at the second (15), so the caret lands between them.
        if (WidthOf(_firstShown, offset) + WidthOf(offset, next) / 2 > x) break;
        offset = next;
    }
    MoveCaret(offset);
}

void InputField::OnCreate() {
    Label& label = *_setup.label;
    label.SetRichText(false);
    label.SetWrap(false);
    label.SetAlignment(Alignment::Left);
    label.RectTransform().OnResized.Add(this, &InputField::Show);

    const Vec2 size(CARET_WIDTH, label.FontSize() * Label::LINE_HEIGHT);
    _caretMark = RectTransform::AddChild(label.GetObject(), "Caret", RectLayout::At(Anchor::Left, Vec2(0), size));
    _caretMark->GetObject().Add<Image>({.color = label.Color(), .raycastTarget = false});
    _caretMark->GetObject().SetActive(false);
    Show();
}

void InputField::Update() {
    if (!HasFocus()) return;
    if (!AcceptsInput() || IsPressedElsewhere()) return Blur();

    _caretMark->GetObject().SetActive(std::fmod(Time::Unscaled() - _blinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2);
    for (const Input::Keystroke& keystroke : Input::Keystrokes()) {
        // Focus is tested per keystroke, as Cancel, Submit or a listener can end it halfway
        // through the batch; the rest is then dropped.
        if (HasFocus()) std::visit([this](const auto& stroke) { Apply(stroke); }, keystroke);
    }
}

void InputField::Blur() {
    // OnDisable calls this on unfocused fields too, which must not take the focus from another.
    if (!HasFocus()) return;
    focused = nullptr;
    Input::SetTyping(false);
    _caretMark->GetObject().SetActive(false);
}

bool InputField::IsPressedElsewhere() const {
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && EventSystem::PressTargetAt(touch.position) != &GetObject();
    });
}

void InputField::Apply(const std::string& typed) {
    std::size_t end = 0;
    // One step per free place: with 126 of 128 characters used, only the first two typed are kept.
    // SetText is not held to this limit.
    for (std::size_t count = Utf8::CountCharacters(_text); count < _setup.characterLimit; ++count) {
        end = Utf8::Next(typed, end);
    }
    Replace(_caret, _caret, std::string_view(typed).substr(0, end));
}

void InputField::Apply(Input::EditKey key) {
    using enum Input::EditKey;
    switch (key) {
    case Backspace: return Replace(Utf8::Previous(_text, _caret), _caret, {});
    case Delete: return Replace(_caret, Utf8::Next(_text, _caret), {});
    case Left: return MoveCaret(Utf8::Previous(_text, _caret));
    case Right: return MoveCaret(Utf8::Next(_text, _caret));
    case Home: return MoveCaret(0);
    case End: return MoveCaret(_text.size());
    case Cancel: return Blur();
    case Submit: Blur(); return OnSubmit(_text);
    }
}

void InputField::Replace(std::size_t begin, std::size_t end, std::string_view text) {
    // Compared before the text is overwritten. Backspace at offset 0 replaces nothing with
    // nothing, so listeners hear nothing.
    const bool changes = _text.compare(begin, end - begin, text) != 0;
    _text.replace(begin, end - begin, text);
    // The caret must be valid for the new text before listeners run, as they may call SetText.
    MoveCaret(begin + text.size());
    if (changes) OnValueChanged(_text);
}

void InputField::MoveCaret(std::size_t offset) {
    _caret = offset;
    _blinkStart = Time::Unscaled();
    Show();
}

float InputField::WidthOf(std::size_t begin, std::size_t end) const {
    return _setup.label->WidthOf(std::string_view(_text).substr(begin, end - begin));
}

// Of a text too long for the field, the label gets the stretch that ends at or after the caret.
void InputField::Show() {
    const float room = _setup.label->RectTransform().Size().x - CARET_WIDTH;
    // Leading characters are dropped until the caret fits, then the rest of the room is filled
    // rightwards. With room for 10 equal characters out of 15, a caret at the end shows the last
    // 10, and a caret at 3 shows the first 10.
    _firstShown = 0;
    while (_firstShown < _caret && WidthOf(_firstShown, _caret) > room) _firstShown = Utf8::Next(_text, _firstShown);
    std::size_t end = _caret;
    while (end < _text.size() && WidthOf(_firstShown, Utf8::Next(_text, end)) <= room) end = Utf8::Next(_text, end);

    _setup.label->SetText(std::string_view(_text).substr(_firstShown, end - _firstShown));
    // The mark does not exist until OnCreate, but SetText may be called earlier.
    if (_caretMark) _caretMark->SetAnchoredPosition({WidthOf(_firstShown, _caret), 0});
    if (_setup.placeholder) _setup.placeholder->GetObject().SetActive(_text.empty());
}

}
