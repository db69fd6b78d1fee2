/*
 * Runs a program with posix_spawn and lets a test read its output and collect its exit code under
 * timeouts. ReadAll calls ReadLine, which cuts lines from buffer_ and calls FillBuffer for more
 * bytes while no newline is there. Wait stores the exit code in exitCode_, and Kill and the
 * destructor look at it first, so a pid that has been reaped is not signalled again.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>
#include <utility>

extern char** environ;

namespace e2e {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::filesystem::path& stderrLog) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // Appending keeps the output of earlier processes when several use one log, as two client runs
    // in one test do.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrLog.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    // The pointers borrow from program and args, which outlive the posix_spawn call; the list must
    // end with a null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its write end, or read would never report the end of output after the
    // child exits.
    close(pipeFds[1]);
    stdoutFd_ = pipeFds[0];
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program);
}

ChildProcess::~ChildProcess() {
    if (!exitCode_) {
        Kill();
        Wait(std::chrono::seconds(10));
    }
    if (stdoutFd_ >= 0)
        close(stdoutFd_);
}

bool ChildProcess::FillBuffer(std::chrono::steady_clock::time_point deadline) {
    if (outputClosed_)
        return false;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
        return false;
    pollfd descriptor{stdoutFd_, POLLIN, 0};
    // A timeout (0) or an error (-1) leaves outputClosed_ false, so a later call can try again.
    if (poll(&descriptor, 1, static_cast<int>(left.count())) <= 0)
        return false;
    char chunk[4096];
    const ssize_t got = read(stdoutFd_, chunk, sizeof chunk);
    if (got <= 0) {
        outputClosed_ = true;
        return false;
    }
    buffer_.append(chunk, static_cast<size_t>(got));
    return true;
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (auto end = buffer_.find('\n'); end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        if (!FillBuffer(deadline)) {
            // Output ending in "abc" without a newline still gives "abc" once; after a mere
            // timeout the partial line stays buffered for the next call.
            if (outputClosed_ && !buffer_.empty())
                return std::exchange(buffer_, {});
            return std::nullopt;
        }
    }
}

std::vector<std::string> ChildProcess::ReadAll(std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::vector<std::string> lines;
    while (std::chrono::steady_clock::now() < deadline) {
        auto left =
            std::chrono::duration_cast<std::chrono::seconds>(deadline - std::chrono::steady_clock::now());
        // The cast cuts 0.4 s to 0, which would make ReadLine give up at once, so the last wait is
        // a full second and may pass the deadline slightly.
        auto line = ReadLine(std::max(left, std::chrono::seconds(1)));
        if (!line)
            break;
        lines.push_back(*line);
    }
    return lines;
}

std::optional<int> ChildProcess::Wait(std::chrono::seconds timeout) {
    if (exitCode_)
        return exitCode_;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // A process ended by SIGKILL (9) gives 137.
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return exitCode_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

void ChildProcess::Kill() {
    if (pid_ > 0 && !exitCode_)
        kill(pid_, SIGKILL);
}

}  // namespace e2e
