#pragma once
// A program started for a test: its standard output goes to a pipe the test reads line by line,
// its standard error to a log file. The process is killed when the object goes away.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::filesystem::path& stderrLog);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of standard output; none at the end of output or after the timeout.
    std::optional<std::string> ReadLine(std::chrono::seconds timeout);
    // Every line until the output ends (the process exits or closes it), within the timeout.
    std::vector<std::string> ReadAll(std::chrono::seconds timeout);
    // Waits for the exit; the exit code, 128 + signal when killed, none after the timeout.
    std::optional<int> Wait(std::chrono::seconds timeout);
    void Kill();
    pid_t Pid() const { return pid_; }

private:
    bool FillBuffer(std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int stdoutFd_ = -1;
    std::string buffer_;
    bool outputClosed_ = false;
    std::optional<int> exitCode_;
};

}  // namespace e2e
