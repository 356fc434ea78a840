/*
 * Spreads numbered tasks over forked processes and gives their results back in order, so that a
 * crash or a hang costs one task. RunInWorkers keeps up to the wanted number of Workers, and each
 * talks to the parent over its own socket pair: Assign sends a number, Serve answers it in the
 * child, Collect takes the answer or finds out how the process ended. AwaitAny picks a worker that
 * has something to collect.
 */
#include "playtest/Workers.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <list>
#include <map>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace playtest {
namespace {

using Task = std::function<std::string(std::size_t)>;

constexpr unsigned kSecondsPerTask = 300;
// Collect takes an answer as one packet into a buffer of this many bytes, so an answer must fit in
// it.
constexpr std::size_t kLongestAnswer = 1 << 16;

// Reads errno, so it must be called before anything else can change it.
[[noreturn]] void ThrowLastError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

/// The first line of a sanitizer's report, without the process number; empty when there is none.
std::string FirstReportLine(const std::string& said) {
    // From "==123==ERROR: AddressSanitizer: heap-use-after-free on address 0x10" this leaves
    // "ERROR: AddressSanitizer: heap-use-after-free". The address is cut off as it differs from
    // run to run.
    for (const std::string_view mark : {"runtime error:", "ERROR: "}) {
        const std::size_t at = said.find(mark);
        if (at == std::string::npos) continue;
        const std::size_t begin = said.rfind('\n', at) + 1;  // npos + 1 is the start
        std::string line = said.substr(begin, said.find('\n', at) - begin);
        if (line.starts_with("==")) line.erase(0, line.find("==", 2) + 2);
        return line.substr(0, line.find(" on address"));
    }
    return {};
}

/// A forked process that is sent the numbers of tasks, one at a time, and sends back their answers. What it writes to
/// standard error during a task is kept until the next, and passed on when the task ends its process.
class Worker {
public:
    explicit Worker(const Task& task) {
        int ends[2];
        // This socket type keeps the borders of messages, so one recv takes one whole number or
        // answer and no length needs to be sent.
        if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0) ThrowLastError("cannot make a socket");
        m_errors = memfd_create("worker errors", 0);
        // Assign empties this file between tasks. With O_APPEND the child then writes from the new
        // end, not from its old offset behind a gap of zeros.
        if (m_errors >= 0) fcntl(m_errors, F_SETFL, O_APPEND);
        // Text still buffered at the fork would be copied into the child and could be written
        // twice.
        std::fflush(nullptr);
        m_process = fork();
        if (m_process < 0) ThrowLastError("cannot start a process");
        // The parent takes end 0 and the child end 1. Each closes the other's end, so that the
        // death of the child reaches the parent as the end of the connection.
        m_socket = ends[m_process == 0];
        close(ends[m_process != 0]);
        if (m_process == 0) {
            if (m_errors >= 0) dup2(m_errors, STDERR_FILENO);
            // Does not return, so the child never runs on into the caller's code.
            Serve(task);
        }
    }
    Worker(const Worker&) = delete;
    ~Worker() {
        AwaitEnd();
        close(m_socket);
        if (m_errors >= 0) close(m_errors);
    }

    int Socket() const { return m_socket; }
    std::size_t Number() const { return m_number; }

    // The worker must be idle, since it holds one number at a time. If its process has died,
    // MSG_NOSIGNAL keeps the send from raising SIGPIPE, and the next Collect reports the end.
    void Assign(std::size_t number) {
        m_number = number;
        if (m_errors >= 0) ftruncate(m_errors, 0);
        send(m_socket, &number, sizeof number, MSG_NOSIGNAL);
    }

    // Blocks until there is an answer or the connection ends. After a result that is not done the
    // process is gone, and the worker must be dropped.
    WorkResult Collect() {
        std::string answer(kLongestAnswer, '\0');
        if (const ssize_t size = recv(m_socket, answer.data(), answer.size(), 0); size > 0) {
            return {true, answer.substr(0, size)};
        }
        // Waiting first makes sure that the process has written all it will before its errors are
        // read.
        const int status = AwaitEnd();
        const std::string said = TakeErrors();
        std::fwrite(said.data(), 1, said.size(), stderr);
        std::string text = !WIFSIGNALED(status)          ? fmt::format("crashed with exit code {}", WEXITSTATUS(status))
                           : WTERMSIG(status) == SIGALRM ? fmt::format("hung for {} s", kSecondsPerTask)
                                                         : fmt::format("crashed: {}", strsignal(WTERMSIG(status)));
        if (const std::string report = FirstReportLine(said); !report.empty()) text += ": " + report;
        return {false, text};
    }

private:
    // The alarm is not handled here, so SIGALRM ends a task that overruns, and Collect calls that
    // hung. An exception from the task ends the process too, because of noexcept. The loop stops
    // when the parent shuts the connection down.
    [[noreturn]] void Serve(const Task& task) const noexcept {
        for (std::size_t number = 0; recv(m_socket, &number, sizeof number, 0) > 0;) {
            alarm(kSecondsPerTask);
            const std::string answer = task(number);
            alarm(0);
            send(m_socket, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        // Leaves without running the exit handlers and static destructors inherited from the
        // parent.
        _exit(0);
    }

    std::string TakeErrors() const {
        std::string said;
        std::array<char, 4096> chunk;
        for (off_t at = 0; m_errors >= 0;) {
            // Reads at a given position, as the offset of the file is shared with the child.
            const ssize_t size = pread(m_errors, chunk.data(), chunk.size(), at);
            if (size <= 0) break;
            said.append(chunk.data(), size);
            at += size;
        }
        return said;
    }

    int AwaitEnd() {
        // Closing would not do: younger workers have inherited this end.
        shutdown(m_socket, SHUT_RDWR);
        int status = 0;
        // The process number is set to 0 once waited for, so that the destructor, coming after
        // Collect, does not wait a second time.
        if (m_process > 0) waitpid(std::exchange(m_process, 0), &status, 0);
        return status;
    }

    pid_t m_process = 0;
    int m_socket = -1;
    int m_errors = -1;  ///< Its standard error, in memory.
    std::size_t m_number = 0;
};

// The list must not be empty, or the wait would have no end. A process that died also makes its
// socket ready, through the hang-up that poll reports.
std::list<Worker>::iterator AwaitAny(std::list<Worker>& workers) {
    std::vector<pollfd> sockets;
    for (const Worker& worker : workers) sockets.push_back({worker.Socket(), POLLIN, 0});
    while (poll(sockets.data(), sockets.size(), -1) < 0) {
        if (errno != EINTR) ThrowLastError("cannot wait for the workers");
    }
    const auto ready = std::ranges::find_if(sockets, [](const pollfd& socket) { return socket.revents != 0; });
    // The sockets were gathered in the order of the list, so an index into one holds for the
    // other.
    return std::next(workers.begin(), ready - sockets.begin());
}

}  // namespace

void RunInWorkers(std::size_t count, int jobs, const Task& task,
                  const std::function<void(const WorkResult&)>& onResult) {
    std::list<Worker> workers;
    std::map<std::size_t, WorkResult> early;
    std::size_t assigned = 0;
    for (std::size_t reported = 0; reported < count;) {
        // Also replaces workers dropped below, as long as tasks are left. Fewer than one job
        // counts as one.
        while (assigned < count && std::ssize(workers) < std::max(jobs, 1))
            workers.emplace_back(task).Assign(assigned++);

        const auto worker = AwaitAny(workers);
        const WorkResult& result = early[worker->Number()] = worker->Collect();
        if (result.isDone && assigned < count) {
            worker->Assign(assigned++);
        } else {
            workers.erase(worker);
        }
        // With two jobs, if task 1 ends before task 0 its result waits in the map; when 0 arrives,
        // both are handed on, 0 first.
        for (; early.contains(reported); early.erase(reported++)) onResult(early[reported]);
    }
}

}  // namespace playtest
