/*
 * Binds a UDP socket to a loopback port that the system picks, for a test to play one end of an
 * exchange. Receive() hands back the sender's address with the bytes, and that address can go
 * straight into Send() as the destination.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <arpa/inet.h>
#include <sys/socket.h>

#include "platform/Descriptor.h"

/// A UDP socket on a free loopback port. It says nothing unless told to.
class UdpPeer {
public:
    struct Datagram {
        std::vector<std::uint8_t> bytes;
        sockaddr_in sender{};
    };

    UdpPeer() {
        auto* address = reinterpret_cast<sockaddr*>(&m_address);
        socklen_t size = sizeof m_address;
        // m_address starts with port 0, which asks for any free port. getsockname then writes the
        // chosen one back, and Port() reads it from there.
        if (bind(m_socket.Get(), address, size) != 0 || getsockname(m_socket.Get(), address, &size) != 0) {
            throw std::runtime_error("cannot bind a loopback port");
        }
    }

    std::uint16_t Port() const { return ntohs(m_address.sin_port); }

    Datagram Receive() const {
        // Waits until a datagram comes. One longer than 1024 bytes is cut to that length.
        Datagram datagram{std::vector<std::uint8_t>(1024)};
        socklen_t size = sizeof datagram.sender;
        datagram.bytes.resize(recvfrom(m_socket.Get(), datagram.bytes.data(), datagram.bytes.size(), 0,
                                       reinterpret_cast<sockaddr*>(&datagram.sender), &size));
        return datagram;
    }

    void Send(const sockaddr_in& to, const std::vector<std::uint8_t>& bytes) const {
        sendto(m_socket.Get(), bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

private:
    platform::Descriptor m_socket{socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)};
    sockaddr_in m_address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};
