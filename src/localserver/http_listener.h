#pragma once

#include <memory>
#include <thread>

#include "localserver/http_exchange.h"

namespace httplib {
class Server;
}

namespace brim::localserver {

// Listens on 127.0.0.1 for as long as it exists, and hands each request to the handler on a thread of its own pool.
class HttpListener {
public:
    static constexpr std::size_t kMaxBodyBytes = 4 << 20;
    // How many requests are answered at once; the rest wait their turn.
    static constexpr std::size_t kThreads = 6;

    // Port 0 takes a free one. Throws IOException when the port cannot be had.
    HttpListener(int port, Handler handler);
    ~HttpListener();

    int Port() const { return _port; }

private:
    void Route(const Handler& handler);

    std::unique_ptr<httplib::Server> _server;
    int _port;
    std::thread _thread;
};

}  // namespace brim::localserver
