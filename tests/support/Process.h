#pragma once

#include <csignal>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

struct CommandResult {
    int exitCode = -1;  ///< -1 when a signal ended it.
    std::string output;
};

/// Runs a shell command to its end and collects its standard output.
inline CommandResult RunCommand(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    CommandResult result;
    for (int c; (c = std::fgetc(pipe)) != EOF;) result.output.push_back(static_cast<char>(c));
    if (const int status = pclose(pipe); WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

/// A process that runs beside the test and never outlives it.
class ChildProcess {
public:
    /// Runs the function in a copy of this process.
    explicit ChildProcess(const std::function<void()>& body) : m_id(fork()) {
        if (m_id < 0) throw std::runtime_error("cannot fork");
        if (m_id > 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        [&]() noexcept { body(); }();
        _exit(0);
    }
    /// Runs one program, given as a shell command.
    explicit ChildProcess(const std::string& command)
        : ChildProcess([&] { execlp("sh", "sh", "-c", ("exec " + command).c_str(), nullptr); }) {}
    ~ChildProcess() { Stop(SIGTERM); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits for the end. Gives the exit code, or -1 when a signal ended it.
    int Wait() { return Stop(0); }
    /// Sends the signal and waits for the end. Gives the exit code, or -1 when a signal ended it.
    int Stop(int signal) {
        if (m_id <= 0) return -1;
        if (signal != 0) kill(m_id, signal);
        int status = 0;
        waitpid(m_id, &status, 0);
        m_id = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_id;
};

/// Waits for something that another process brings about. False when it has not happened after a long while.
inline bool Eventually(const std::function<bool()>& happened) {
    for (int attempt = 0; attempt < 3000; ++attempt) {
        if (happened()) return true;
        usleep(10'000);
    }
    return false;
}
