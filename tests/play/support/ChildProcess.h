#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// Another program, with this one's environment and a pipe to its input and from its output. It never outlives us.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    /// Kills it, if it still runs.
    ~ChildProcess();

    void Write(std::string_view text) const;
    /// Waits for it. Empty once the output has ended.
    std::string ReadLine() const;
    void Signal(int signal) const;

    /// Its exit code, or minus the signal that ended it.
    int Wait();
    bool HasEnded();

private:
    void Reap(int options);

    pid_t _id = 0;
    int _input = -1;
    int _output = -1;
    std::optional<int> _result;
};

}
