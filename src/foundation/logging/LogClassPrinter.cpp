/*
 * Puts the class and function name in front of a line and passes it to the platform's log at the
 * matching level. `GetFuncPrinter` hands out cached printers that point back to this object, so
 * they must not be used after it is gone.
 */
#include "foundation/logging/LogClassPrinter.h"

#include "platform/core/Log.h"

namespace Quillfern::inline Util {

// "ff0000" is stored as "#ff0000"; a leading "#" is not doubled.
LogClassPrinter::LogClassPrinter(std::string_view className, std::string_view colorHex)
    : _className(className), _colorHex(std::string(colorHex.starts_with('#') ? "" : "#").append(colorHex)) {}

void LogClassPrinter::Log(std::string_view funcName, std::string_view log) const {
    if (_enable) Platform::Log::Info(Line(funcName, log));
}

void LogClassPrinter::Warning(std::string_view funcName, std::string_view log) const {
    if (_enable) Platform::Log::Warning(Line(funcName, log));
}

void LogClassPrinter::Error(std::string_view funcName, std::string_view log) const {
    // Disabling the printer silences errors as well as plain lines.
    if (_enable) Platform::Log::Error(Line(funcName, log));
}

const FuncLogPrinter& LogClassPrinter::GetFuncPrinter(std::string_view funcName) const {
    // `try_emplace` builds a printer only for a new name, and a map's nodes do not move when it
    // grows, so references given out earlier stay valid.
    return _funcPrinterSet.try_emplace(std::string(funcName), this, funcName).first->second;
}

std::string LogClassPrinter::Line(std::string_view funcName, std::string_view log) const {
    return "[" + std::string(QuillfernSign) + "." + _className + "." + std::string(funcName) + "] " + std::string(log);
}

}
