#pragma once

#include <string>
#include <string_view>

namespace Quillfern::inline Util {

class LogClassPrinter;

/// Writes the lines of one function through its class's printer, with markers for how far the function got.
class FuncLogPrinter {
public:
    /// Without a parent the printer is silent.
    FuncLogPrinter(const LogClassPrinter* parent, std::string_view funcName);

    const std::string& FuncName() const { return _funcName; }

    /// A marker line: `type`, then " | " and `log` unless that is empty.
    void Log(std::string_view type, std::string_view log) const;
    void Begin(std::string_view log = {}) const { Log("BEGIN", log); }
    void End(std::string_view log = {}) const { Log("END", log); }
    void Stop(std::string_view log = {}) const { Log("STOP", log); }
    void Proc(std::string_view log = {}) const { Log("PROC", log); }
    void Call(std::string_view callFuncName, std::string_view log = {}) const;
    void Callback(std::string_view callFuncName, std::string_view log = {}) const;

    void Log(std::string_view log) const;
    void Warning(std::string_view log) const;
    void Error(std::string_view log) const;

private:
    const LogClassPrinter* _parent;
    std::string _funcName;
};

}
