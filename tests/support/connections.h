#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

// For a test's own server in this process: which of its connections the game still waits on.
namespace brim::test {

namespace connections {

inline int PortOf(const sockaddr_in& address) {
    return address.sin_family == AF_INET ? ntohs(address.sin_port) : -1;
}

// The port on the other side of a connected socket, or -1.
inline int PeerPort(int socket) {
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    return getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0 ? PortOf(peer) : -1;
}

inline int LocalPort(int socket) {
    sockaddr_in own{};
    socklen_t size = sizeof own;
    return getsockname(socket, reinterpret_cast<sockaddr*>(&own), &size) == 0 ? PortOf(own) : -1;
}

// Every socket of this process that is connected, as found among its open files.
template <class Found>
void EachConnected(Found found) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int socket = std::stoi(entry.path().filename().string());
        if (PeerPort(socket) >= 0) {
            found(socket);
        }
    }
}

}  // namespace connections

// The server's end of the connection that came from this port; -1 if none.
inline int ServerEndOf(int senderPort) {
    int end = -1;
    connections::EachConnected([&](int socket) {
        if (connections::PeerPort(socket) == senderPort) {
            end = socket;
        }
    });
    return end;
}

// The server's ends of the connections to this port.
inline std::vector<int> ConnectionsTo(int port) {
    std::vector<int> ends;
    connections::EachConnected([&](int socket) {
        if (connections::LocalPort(socket) == port) {
            ends.push_back(socket);
        }
    });
    return ends;
}

// The sender hangs up once it no longer waits for the answer, as when its time-out has passed; whatever it sent may
// still be unread.
inline bool IsWaitedOn(int connection) {
    pollfd watch{.fd = connection, .events = POLLRDHUP};
    return poll(&watch, 1, 0) == 0;
}

}  // namespace brim::test
