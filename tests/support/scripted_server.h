#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/connections.h"

namespace brim::test {

// A bare socket on 127.0.0.1 that keeps the bytes of each request and answers from a script.
// When the script has run out, it gives the standing answer if it has one, or else hangs up without a word.
class ScriptedServer {
public:
    ScriptedServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_socket, generic, size) != 0 || listen(_socket, 8) != 0 || getsockname(_socket, generic, &size) != 0) {
            throw std::runtime_error("cannot listen");
        }
        _host = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
        _thread = std::thread([this] {
            for (int peer; (peer = accept(_socket, nullptr, nullptr)) >= 0; close(peer)) {
                Serve(peer);
            }
        });
    }

    ~ScriptedServer() {
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    std::string BaseUrl() const { return "http://" + _host + "/"; }

    void Answer(std::string_view body, int status = 200, std::string_view type = "application/json") {
        AnswerRaw(Reply(body, status, type));
    }

    void AnswerRaw(std::string bytes) {
        const std::scoped_lock lock(_mutex);
        _script.push_back(std::move(bytes));
    }

    void AnswerEveryRequest(std::string_view body, int status, std::string_view type) {
        const std::scoped_lock lock(_mutex);
        _standing = Reply(body, status, type);
    }

    // The requests since the last call, without their Host line and with plain line ends.
    std::vector<std::string> TakeRequests() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_requests, {});
    }

private:
    static std::string Reply(std::string_view body, int status, std::string_view type) {
        return fmt::format("HTTP/1.1 {} X\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", status, type,
                           body.size(), body);
    }

    static bool IsComplete(const std::string& request) {
        constexpr std::string_view kLength = "Content-Length: ";
        const auto head = request.find("\r\n\r\n");
        const auto length = request.find(kLength);
        return head != request.npos &&
               request.size() >= head + 4 + (length < head ? std::stoul(request.substr(length + kLength.size())) : 0);
    }

    void Serve(int peer) {
        std::string request;
        char buffer[4096];
        for (ssize_t size; !IsComplete(request) && (size = recv(peer, buffer, sizeof buffer, 0)) > 0;) {
            request.append(buffer, size);
        }
        std::erase(request, '\r');
        if (const auto host = "Host: " + _host + "\n"; request.find(host) != request.npos) {
            request.erase(request.find(host), host.size());
        }
        const std::scoped_lock lock(_mutex);
        _requests.push_back(request);
        if (!_script.empty()) {
            send(peer, _script.front().data(), _script.front().size(), MSG_NOSIGNAL);
            _script.pop_front();
        } else if (!_standing.empty()) {
            send(peer, _standing.data(), _standing.size(), MSG_NOSIGNAL);
        }
    }

    int _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string _host;
    std::mutex _mutex;
    std::deque<std::string> _script;
    std::string _standing;
    std::vector<std::string> _requests;
    std::thread _thread;
};

// A socket on 127.0.0.1 that accepts every connection, keeps the first line of its request, and never answers.
class StallingServer {
public:
    StallingServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_socket, generic, size) != 0 || listen(_socket, 64) != 0 ||
            getsockname(_socket, generic, &size) != 0) {
            throw std::runtime_error("cannot listen");
        }
        _baseUrl = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        _thread = std::thread([this] {
            for (int peer; (peer = accept(_socket, nullptr, nullptr)) >= 0;) {
                Hold(peer);
            }
        });
    }

    ~StallingServer() {
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
        for (const int peer : _peers) {
            close(peer);
        }
    }

    std::string BaseUrl() const { return _baseUrl; }

    // How many of the game's requests it holds that the game still waits on: for the test's `HeldWorkers`.
    std::function<std::size_t()> Held() {
        return [this] {
            const std::scoped_lock lock(_mutex);
            return static_cast<std::size_t>(std::ranges::count_if(_peers, IsWaitedOn));
        };
    }

    // Such as "GET /config/features.json", in the order in which they came.
    std::vector<std::string> Requests() {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

private:
    void Hold(int peer) {
        std::string head;
        char buffer[4096];
        for (ssize_t size; head.find("\r\n") == head.npos && (size = recv(peer, buffer, sizeof buffer, 0)) > 0;) {
            head.append(buffer, size);
        }
        head = head.substr(0, head.find(" HTTP/"));
        const std::scoped_lock lock(_mutex);
        _peers.push_back(peer);
        // A connection closed before it carried a request, as one can be when the game quits, is no call.
        if (!head.empty()) {
            _requests.push_back(head);
        }
    }

    int _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string _baseUrl;
    std::mutex _mutex;
    std::vector<int> _peers;
    std::vector<std::string> _requests;
    std::thread _thread;
};

}  // namespace brim::test
