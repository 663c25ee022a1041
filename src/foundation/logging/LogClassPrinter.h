#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/logging/FuncLogPrinter.h"

namespace Quillfern::inline Util {

/// Tags a class's log lines: "[Quillfern.Class.Function] text". A class keeps one for the life of the process.
class LogClassPrinter {
public:
    static constexpr std::string_view QuillfernSign = "Quillfern";

    LogClassPrinter(std::string_view className, std::string_view colorHex);
    LogClassPrinter(const LogClassPrinter&) = delete;
    LogClassPrinter& operator=(const LogClassPrinter&) = delete;

    const std::string& ClassName() const { return _className; }
    const std::string& ColorHex() const { return _colorHex; }
    bool Enable() const { return _enable; }
    void SetEnable(bool enable) { _enable = enable; }

    void Log(std::string_view funcName, std::string_view log) const;
    void Warning(std::string_view funcName, std::string_view log) const;
    void Error(std::string_view funcName, std::string_view log) const;

    /// The same printer for the same name, for as long as this one lives.
    const FuncLogPrinter& GetFuncPrinter(std::string_view funcName) const;

private:
    std::string Line(std::string_view funcName, std::string_view log) const;

    mutable std::map<std::string, FuncLogPrinter, std::less<>> _funcPrinterSet;
    std::string _className;
    std::string _colorHex;
    bool _enable = true;
};

}
