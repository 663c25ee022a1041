/*
 * Starts a program with pipes on its input and output, and collects its end exactly once. Reap is
 * the only place that learns the result, and Wait, HasEnded and Signal all go by whether it is
 * there.
 */
#include "play/support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace Testing {
namespace {

constexpr int EXIT_NOT_FOUND = 127;

void Check(bool isDone, const char* call) {
    if (!isDone) throw std::system_error(errno, std::generic_category(), call);
}

}

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int input[2], output[2];
    // The child keeps only the copies made by dup2, which lose the close-on-exec flag. With a
    // spare write end of its own input it would never see that input end.
    Check(pipe2(input, O_CLOEXEC) == 0 && pipe2(output, O_CLOEXEC) == 0, "pipe");
    _id = fork();
    Check(_id >= 0, "fork");
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        execvp(arguments[0], arguments.data());
        // Unlike exit, this runs none of the handlers copied from the parent and flushes none of
        // its buffers.
        _exit(EXIT_NOT_FOUND);
    }
    close(input[0]);
    close(output[1]);
    _input = input[1];
    _output = output[0];
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
    close(_input);
    close(_output);
}

void ChildProcess::Write(std::string_view text) const {
    Check(write(_input, text.data(), text.size()) == std::ssize(text), "write");
}

std::string ChildProcess::ReadLine() const {
    std::string line;
    for (char letter = 0; read(_output, &letter, 1) == 1 && letter != '\n';) line += letter;
    return line;
}

void ChildProcess::Signal(int signal) const {
    // Once the child is reaped, its id may belong to another process.
    if (!_result) kill(_id, signal);
}

int ChildProcess::Wait() {
    while (!_result) Reap(0);
    return *_result;
}

bool ChildProcess::HasEnded() {
    if (!_result) Reap(WNOHANG);
    return _result.has_value();
}

void ChildProcess::Reap(int options) {
    int status = 0;
    // An exit with 3 gives 3, and a death by SIGKILL gives -9.
    if (waitpid(_id, &status, options) == _id) _result = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}
