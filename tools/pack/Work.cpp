/*
 * Spreads numbered jobs over threads, and runs outside programs while collecting what they print.
 */
#include "pack/Work.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <glib.h>

namespace pack {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        try {
            // Each thread claims the next free index, so a long job holds up no other thread.
            for (std::size_t index = next++; index < count; index = next++) work(index);
        } catch (...) {
            // Leaves no index to claim, so the other threads stop after the job they are on.
            next = count;
            throw;
        }
    };
    // The library may report 0 when it cannot tell the number of cores.
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers(std::min(count, cores));
    for (auto& worker : workers) worker = std::async(std::launch::async, drain);
    // Passes on a worker's exception. The remaining futures then wait for their threads as they
    // are destroyed, before `next` and `drain` go.
    for (auto& worker : workers) worker.get();
}

std::string RunProcess(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    g_autofree char* out = nullptr;
    g_autofree char* err = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    // The exit status is looked at only if the program started; a failure of either step fills in
    // `error`.
    const bool succeeded = g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out,
                                        &err, &status, &error) &&
                           g_spawn_check_wait_status(status, &error);
    std::string printed = std::string(out ? out : "") + (err ? err : "");
    if (!succeeded)
        throw std::runtime_error(fmt::format("{}: {}\n{}", fmt::join(arguments, " "), error->message, printed));
    return printed;
}

}  // namespace pack
