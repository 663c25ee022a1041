/*
 * Builds a function's marker lines and hands them to the class printer, which adds the tag. The
 * marker methods all end in the one-argument `Log`, so a missing parent is checked only there, in
 * `Warning` and in `Error`. The parent is not owned and must outlive this printer.
 */
#include "foundation/logging/FuncLogPrinter.h"

#include "foundation/logging/LogClassPrinter.h"

namespace Quillfern::inline Util {

FuncLogPrinter::FuncLogPrinter(const LogClassPrinter* parent, std::string_view funcName)
    : _parent(parent), _funcName(funcName) {}

void FuncLogPrinter::Log(std::string_view type, std::string_view log) const {
    std::string line(type);
    if (!log.empty()) line.append(" | ").append(log);
    Log(line);
}

void FuncLogPrinter::Call(std::string_view callFuncName, std::string_view log) const {
    // `Call("Load", "a.txt")` gives "CALL | Load | a.txt", and without a log just "CALL | Load".
    Log("CALL | " + std::string(callFuncName), log);
}

void FuncLogPrinter::Callback(std::string_view callFuncName, std::string_view log) const {
    Log("CALLBACK | " + std::string(callFuncName), log);
}

void FuncLogPrinter::Log(std::string_view log) const {
    if (_parent) _parent->Log(_funcName, log);
}

void FuncLogPrinter::Warning(std::string_view log) const {
    if (_parent) _parent->Warning(_funcName, log);
}

void FuncLogPrinter::Error(std::string_view log) const {
    if (_parent) _parent->Error(_funcName, log);
}

}
