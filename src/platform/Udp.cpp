/*
 * Sends one UDP request and waits for one answer. The host's name is resolved first, on a thread
 * of its own unless it is a numeric address; then a connected socket sends the request and is
 * polled until a deadline. Each step that fails or takes too long ends the exchange with an empty
 * optional, and the socket belongs to the one call.
 */
#include "platform/Udp.h"

#include <cerrno>
#include <future>
#include <thread>

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include "platform/Descriptor.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// More than the 65,507 bytes that a datagram over IPv4 can carry, so an answer is never cut short.
constexpr std::size_t kMaxDatagramSize = 65536;

std::optional<in_addr> LookUp(const std::string& host) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return std::nullopt;
    // Copied out before the list that holds it is freed.
    const in_addr address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return address;
}

std::optional<in_addr> Resolve(const std::string& host, milliseconds timeout) {
    // A numeric address needs no name server, and so no thread.
    if (in_addr numeric{}; inet_pton(AF_INET, host.c_str(), &numeric) == 1) return numeric;

    // A dead name server holds the resolver for half a minute and it cannot be interrupted, so it gets a thread that
    // shares nothing with the game and is left to finish alone.
    std::packaged_task task([host] { return LookUp(host); });
    // The future must be taken before the task moves into the thread. Unlike one from
    // `std::async`, it does not wait for the task when it is destroyed, so giving up after the
    // timeout really returns.
    auto address = task.get_future();
    std::thread(std::move(task)).detach();
    if (address.wait_for(timeout) != std::future_status::ready) return std::nullopt;
    return address.get();
}

bool WaitUntilReadable(const Descriptor& socket, steady_clock::time_point deadline) {
    pollfd watched{.fd = socket.Get(), .events = POLLIN};
    while (true) {
        // Rounded up, or the last fraction of a millisecond would become 0 and end the wait early.
        // The time left is worked out anew after a signal interrupts `poll`, so signals do not
        // prolong the wait.
        const milliseconds left = std::chrono::ceil<milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0) return false;
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        // An error on the socket also counts as readable; `recv` then reports it.
        if (ready >= 0 || errno != EINTR) return ready > 0;
    }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ExchangeDatagram(const std::string& host, std::uint16_t port,
                                                          std::span<const std::uint8_t> request, milliseconds timeout) {
    const std::optional<in_addr> address = Resolve(host, timeout);
    if (!address) return std::nullopt;

    // Once the socket is connected, the system drops what any other sender sends to it.
    const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = *address};
    const Descriptor socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // The order matters: each step needs the one before it, and the time for the answer starts
    // only after the request is sent.
    if (!socket.IsOpen() || connect(socket.Get(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 ||
        send(socket.Get(), request.data(), request.size(), 0) < 0 ||
        !WaitUntilReadable(socket, steady_clock::now() + timeout)) {
        return std::nullopt;
    }

    std::vector<std::uint8_t> answer(kMaxDatagramSize);
    const ssize_t size = recv(socket.Get(), answer.data(), answer.size(), 0);
    if (size < 0) return std::nullopt;
    // An empty datagram is an answer too: it gives an empty vector, not an empty optional.
    answer.resize(size);
    return answer;
}

}  // namespace platform
