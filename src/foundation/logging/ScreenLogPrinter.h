#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Quillfern::inline Util {

/// Keyed lines of text in the screen's top left corner, in front of everything and untouchable.
class ScreenLogPrinter {
public:
    /// One line, shown as "[Key] Log". It lives as long as the process.
    class IPrinterHandler {
    public:
        virtual ~IPrinterHandler() = default;

        virtual const std::string& Key() const = 0;
        virtual const std::string& Log() const = 0;
        virtual void SetLog(std::string log) = 0;
    };

    /// Creates the overlay on first use.
    static ScreenLogPrinter& Instance();

    /// Creates the overlay if it is wanted and missing.
    void Init() { CreatePrinter(); }
    /// A new key's line goes below the others.
    IPrinterHandler& GetPrinterHandler(std::string_view key);

    bool UseDebugLogScreen() const { return _useDebugLogScreen; }
    void SetUseDebugLogScreen(bool use);

    /// In pixels, but never so large that the frame-rate line leaves its corner.
    int FontSize() const { return _fontSize; }
    void SetFontSize(int fontSize) { _fontSize = fontSize; }
    /// The pitch and the height of a line, as fractions of the screen's height. Lines never overlap.
    float SpacingNormal() const { return _spacingNormal; }
    void SetSpacingNormal(float spacing) { _spacingNormal = spacing; }
    float HeightNormal() const { return _heightNormal; }
    void SetHeightNormal(float height) { _heightNormal = height; }

private:
    class Printer;

    ScreenLogPrinter() { CreatePrinter(); }

    void CreatePrinter();
    void DestroyPrinter();

    Ref<Object> _printer;
    bool _useDebugLogScreen = true;
    int _fontSize = 25;
    float _spacingNormal = 0.025F;
    float _heightNormal = 0.02F;
    std::vector<std::unique_ptr<IPrinterHandler>> _handlers;
};

}
