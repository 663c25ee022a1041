/*
 * Runs the selected tests as child processes and sums up their results. RunSeparately has a first
 * child list the tests, then keeps a limited number of children going, each started from this same
 * executable with a filter for one test. Their output goes to files in a temporary folder and is
 * printed only for a failure. When the listing fails or gives at most one test, the work is left
 * to the calling process.
 */
#include "support/Separately.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

namespace Testing {
namespace {

/// Marks a process that we started, which runs what it is given.
constexpr const char* CHILD_VARIABLE = "ORVANSTEAD_TEST_CHILD";
// The code a shell gives for a command it can't find. The parent counts it as a failed test.
constexpr int EXIT_NOT_STARTED = 127;

using Clock = std::chrono::steady_clock;

struct Child {
    std::string test;
    std::filesystem::path output;
    Clock::time_point start;
};

/// Starts this program again with `arguments`, its output going to `output`.
pid_t Start(std::vector<std::string> arguments, const std::filesystem::path& output) {
    // The pointers lead into the by-value arguments, which stay alive until execv has taken them
    // over. The list has to end with a null pointer.
    std::vector<char*> words;
    for (std::string& word : arguments) words.push_back(word.data());
    words.push_back(nullptr);

    const pid_t id = fork();
    if (id != 0) return id;
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // _exit skips the exit handlers and the stream buffers copied from the parent, which would
    // otherwise run or print twice.
    if (file < 0) _exit(EXIT_NOT_STARTED);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    setenv(CHILD_VARIABLE, "1", 1);
    // Names the running program, whatever the working directory. execv comes back only when it
    // fails.
    execv("/proc/self/exe", words.data());
    _exit(EXIT_NOT_STARTED);
}

/// Its exit code, or 128 and the signal that ended it, as a shell would say.
int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

std::string Contents(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// The full names of the tests that `arguments` select, from the framework's own listing.
std::vector<std::string> Selected(std::vector<std::string> arguments, const std::filesystem::path& folder) {
    arguments.emplace_back("--gtest_list_tests");
    const std::filesystem::path listing = folder / "listing";
    int status = 0;
    // After a failed fork the id is -1 and waitpid finds no child to wait for, so that case ends
    // here too.
    if (waitpid(Start(arguments, listing), &status, 0) < 0 || ExitCode(status) != 0) return {};

    std::vector<std::string> tests;
    std::istringstream lines(Contents(listing));
    std::string suite;
    // A suite stands at the start of its line and ends in a dot, and its tests follow, indented by
    // two blanks. A line "Tutorial." and an indented "Resumes" below it give "Tutorial.Resumes".
    // For an indented line the search for the cut begins behind the indent, or it would stop at
    // the first blank.
    for (std::string line; std::getline(lines, line);) {
        // A parameter's value follows its test's name after blanks.
        const std::string name = line.substr(0, line.find_first_of(" #", line.starts_with("  ") ? 2 : 0));
        if (line.starts_with("  ")) {
            tests.push_back(suite + name.substr(2));
        } else if (name.ends_with('.')) {
            suite = name;
        }
    }
    return tests;
}

bool IsFilter(const std::string& argument) { return argument.starts_with("--gtest_filter"); }

/// A filter of one full name, as CTest gives, selects one test at most.
bool IsOneName(const std::string& argument) {
    // Searches from the equals sign on, because the dashes of the flag itself would match as well.
    return IsFilter(argument) && argument.find_first_of("*?:-", argument.find('=')) == std::string::npos;
}

}

std::optional<int> RunSeparately(const std::vector<std::string>& arguments) {
    const auto isListing = [](const std::string& argument) { return argument.starts_with("--gtest_list_tests"); };
    if (std::getenv(CHILD_VARIABLE) || std::ranges::any_of(arguments, isListing) ||
        std::ranges::any_of(arguments, IsOneName))
        return std::nullopt;

    std::string folder = (std::filesystem::temp_directory_path() / "orvanstead-tests-XXXXXX").string();
    // Fills in the X's in place, so the string then holds the real folder name.
    if (!mkdtemp(folder.data())) return std::nullopt;
    const std::vector<std::string> tests = Selected(arguments, folder);
    if (tests.size() <= 1) {
        std::filesystem::remove_all(folder);
        return std::nullopt;
    }

    // As many at once as CTest would run.
    const char* level = std::getenv("CTEST_PARALLEL_LEVEL");
    // At least 1, since either source can give 0, and then no child would be started and the loop
    // would not end.
    const int most = std::max(1, level ? std::atoi(level) : static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<std::string> common = arguments;
    // The children get a filter of their own below, in place of the one given.
    std::erase_if(common, IsFilter);

    std::deque<std::string> waiting(tests.begin(), tests.end());
    std::map<pid_t, Child> running;
    std::vector<std::string> failed;
    const Clock::time_point start = Clock::now();
    std::cout << "Running " << tests.size() << " tests, each in a process of its own, " << most << " at a time\n";
    while (!waiting.empty() || !running.empty()) {
        while (!waiting.empty() && std::ssize(running) < most) {
            std::vector<std::string> command = common;
            command.push_back("--gtest_filter=" + waiting.front());
            // Numbered by how many tests have left the queue: the first writes to 0, the second to
            // 1.
            const std::filesystem::path output =
                std::filesystem::path(folder) / std::to_string(tests.size() - waiting.size());
            const pid_t id = Start(command, output);
            if (id > 0) {
                running.emplace(id, Child{waiting.front(), output, Clock::now()});
            } else {
                std::cout << "[  FAILED  ] " << waiting.front() << " (could not be started)" << std::endl;
                failed.push_back(waiting.front());
            }
            waiting.pop_front();
        }
        // Here the queue is empty too, as the last tests could not be started, so the loop ends
        // without waiting for a child.
        if (running.empty()) continue;
        int status = 0;
        const pid_t id = wait(&status);
        const auto ended = running.find(id);
        if (ended == running.end()) continue;

        const Child& child = ended->second;
        const auto seconds = std::chrono::duration<double>(Clock::now() - child.start).count();
        // Death by a signal counts as a failure; signal 11, for example, is reported as 139.
        const bool isPassed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!isPassed) {
            std::cout << Contents(child.output);
            failed.push_back(child.test);
        }
        const std::string how = isPassed ? "" : ", exit code " + std::to_string(ExitCode(status));
        std::cout << (isPassed ? "[       OK ] " : "[  FAILED  ] ") << child.test << " (" << std::fixed
                  << std::setprecision(1) << seconds << " s" << how << ")" << std::endl;
        // Comes after the last use of child, which refers into this entry.
        running.erase(ended);
    }
    std::filesystem::remove_all(folder);

    const auto seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::cout << tests.size() - failed.size() << " of " << tests.size() << " tests passed in " << seconds << " s\n";
    for (const std::string& test : failed) std::cout << "[  FAILED  ] " << test << '\n';
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}
