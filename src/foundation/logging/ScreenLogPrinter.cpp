/*
 * Draws keyed debug lines on a canvas of its own. A caller fetches a handler by key and sets its
 * text; on each late update the overlay's behaviour reads the handlers and creates, fills and
 * places a label for each. The handlers belong to the singleton, not to the overlay, so the texts
 * survive when the overlay is destroyed and created again.
 */
#include "foundation/logging/ScreenLogPrinter.h"

#include <algorithm>
#include <array>

#include "platform/system/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace Quillfern::inline Util {
namespace {

constexpr int SORTING_ORDER = 32767;
/// In pixels.
constexpr float MARGIN = 15;
/// In canvas units: the smallest size that the game's screens allow.
constexpr float LARGEST_FONT = 20;
constexpr float WIDTH_NORMAL = 0.1F;
constexpr std::array<Color, 6> LINE_COLORS{
    {{1, 0.92156863F, 0.015686275F}, {0, 1, 1}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {0, 0, 1}}};

class PrinterHandler final : public ScreenLogPrinter::IPrinterHandler {
public:
    explicit PrinterHandler(std::string_view key) : _key(key) {}

    const std::string& Key() const override { return _key; }
    const std::string& Log() const override { return _log; }
    void SetLog(std::string log) override { _log = std::move(log); }

private:
    // A copy, since the view passed in need not outlive the constructor call.
    std::string _key;
    std::string _log;
};

}

/// Keeps one label for each line.
class ScreenLogPrinter::Printer final : public Behaviour {
    void LateUpdate() override {
        const ScreenLogPrinter& overlay = Instance();
        for (std::size_t i = 0; i < overlay._handlers.size(); ++i) {
            // Handlers are only ever appended, so one new label at a time is enough and label `i`
            // stays with handler `i`.
            if (i == _labels.size()) AddLabel();
            const IPrinterHandler& line = *overlay._handlers[i];
            _labels[i]->SetText("[" + line.Key() + "] " + line.Log());
            Place(*_labels[i], i, overlay);
        }
    }

    void AddLabel() {
        Object& object =
            RectTransform::AddChild(GetObject(), "Line", RectLayout::At(Anchor::TopLeft, Vec2(0), Vec2(0))).GetObject();
        // The label count is still the new line's index here. Colours repeat after six, so index 6
        // looks like index 0.
        Label& label = object.Add<Label>({.color = LINE_COLORS[_labels.size() % LINE_COLORS.size()],
                                          .alignment = Alignment::TopLeft,
                                          .wrap = false,
                                          .effect = {.outline = Color::Black()}});
        // Text in angle brackets is to appear as it was logged, not be taken as markup.
        label.SetRichText(false);
        _labels.emplace_back(label);
    }

    static void Place(Label& label, std::size_t index, const ScreenLogPrinter& overlay) {
        // Pixels divided by this give canvas units, in which everything below is laid out.
        const float scale = Canvas::ScaleFactor();
        const Vec2 screen = Screen::Size() / scale;
        const float fontSize = std::min(static_cast<float>(overlay._fontSize) / scale, LARGEST_FONT);
        // The font size is the lower limit that keeps lines apart: on a screen 600 units high,
        // 0.025 gives 15, so a font of 20 makes the pitch 20.
        const float pitch = std::max(overlay._spacingNormal * screen.y, fontSize);
        // The distance from the screen's top edge down to the margin inside the safe area. With
        // 2000 pixels, a scale of 2 and a safe area ending at 1900, it is 1000 - 1885 / 2 = 57.5
        // units.
        const float top = screen.y - (Screen::SafeArea().max.y - MARGIN) / scale;

        const Vec2 position(MARGIN / scale, -top - pitch * static_cast<float>(index));
        const Vec2 size = screen * Vec2(WIDTH_NORMAL, overlay._heightNormal);
        RectTransform& rect = label.RectTransform();
        // Sets the layout only on a change; the tolerance keeps rounding in the position from
        // causing a new layout on each update.
        if (rect.SizeDelta() != size || Distance(rect.AnchoredPosition(), position) > 0.01F) {
            rect.SetLayout(RectLayout::At(Anchor::TopLeft, position, size));
        }
        label.SetFontSize(fontSize);
    }

    std::vector<Ref<Label>> _labels;
};

ScreenLogPrinter& ScreenLogPrinter::Instance() {
    static ScreenLogPrinter instance;
    return instance;
}

void ScreenLogPrinter::CreatePrinter() {
    // Also runs in the constructor, while the static in `Instance` is still being initialised, so
    // nothing called from here may enter `Instance`. With an overlay already present, a later
    // `Init` does nothing.
    if (_printer || !_useDebugLogScreen) return;
    _printer = Object::Create("DebugScreenPrinter");
    _printer->KeepAcrossLoads();
    Canvas::OnScreen(*_printer, SORTING_ORDER);
    _printer->Add<Printer>();
}

ScreenLogPrinter::IPrinterHandler& ScreenLogPrinter::GetPrinterHandler(std::string_view key) {
    for (const auto& handler : _handlers) {
        if (handler->Key() == key) return *handler;
    }
    // The handler is held by pointer, so the returned reference stays valid when the vector grows.
    return *_handlers.emplace_back(std::make_unique<PrinterHandler>(key));
}

void ScreenLogPrinter::SetUseDebugLogScreen(bool use) {
    // The flag has to be set first, since `CreatePrinter` reads it.
    _useDebugLogScreen = use;
    use ? CreatePrinter() : DestroyPrinter();
}

void ScreenLogPrinter::DestroyPrinter() {
    if (_printer) _printer->Destroy();
    // Cleared so that `CreatePrinter` can build a new overlay later.
    _printer = nullptr;
}

}
