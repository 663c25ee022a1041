#pragma once

#include <string>

/// Named traces in the phone's performance-monitoring SDK. Where there is none, each call is only a warning.
namespace FirebasePerformance {

void StartTrace(const std::string& traceName);
void StopTrace(const std::string& traceName);
/// Forgets the trace without stopping it.
void CancelTrace(const std::string& traceName);
void PutAttribute(const std::string& traceName, const std::string& key, const std::string& value);
void IncrementMetric(const std::string& traceName, const std::string& metricName, int value);

}
