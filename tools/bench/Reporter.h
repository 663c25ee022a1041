#pragma once

#include <benchmark/benchmark.h>

namespace Orvanstead::Bench {

/// Google Benchmark's own report, told about the measuring process in place of this one, which only waits.
class Reporter final : public benchmark::BenchmarkReporter {
public:
    /// The counter in which a benchmark leaves its processor time, in seconds.
    static constexpr const char* PROCESSOR_TIME = "processor_time";

    bool ReportContext(const Context& context) override { return _shown->ReportContext(context); }
    void Finalize() override { _shown->Finalize(); }

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> told = runs;
        for (Run& run : told) {
            run.run_name.iterations.clear();
            run.run_name.time_type.clear();
            if (const auto time = run.counters.extract(PROCESSOR_TIME))
                run.cpu_accumulated_time = time.mapped() * static_cast<double>(run.iterations);
        }
        _shown->ReportRuns(told);
    }

private:
    BenchmarkReporter* _shown = benchmark::CreateDefaultDisplayReporter();
};

}
