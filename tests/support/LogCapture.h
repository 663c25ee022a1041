/*
 * Sorts log messages by level while a test runs, Error and above into one list and the rest into
 * another, for checking afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace Testing {

/// Collects what the main thread logs while it exists.
struct LogCapture : Platform::Tracked {
    LogCapture() {
        Platform::Log::OnMainThreadEntry().Add(this, [this](const std::string& message, Platform::LogLevel level) {
            (level >= Platform::LogLevel::Error ? errors : others).push_back(message);
        });
    }

    std::vector<std::string> errors;
    std::vector<std::string> others;
};

}
