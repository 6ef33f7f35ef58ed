#include "localserver/http_listener.h"

#include <algorithm>
#include <atomic>

#include <httplib.h>

namespace brim::localserver {
namespace {

constexpr auto kHost = "127.0.0.1";

// Stopping waits for the connections that are open, so none may idle for long.
constexpr time_t kPatienceSeconds = 1;

Request Translate(const httplib::Request& incoming) {
    Request request{.Method = incoming.method, .Path = incoming.path, .SenderPort = incoming.remote_port};
    request.Query.insert(incoming.params.begin(), incoming.params.end());
    for (const auto& [name, value] : incoming.headers) {
        auto lower = name;
        std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
        request.Headers.emplace(lower, value);
    }
    return request;
}

void Send(const Response& response, httplib::Response& outgoing) {
    outgoing.status = response.Status;
    outgoing.set_content(response.Body, response.ContentType);
}

Response ReadAndHandle(const httplib::Request& incoming, const httplib::ContentReader& read, const Handler& handler) {
    if (incoming.is_multipart_form_data()) {
        return Response::Of(Refusal(415, "Multipart bodies are not read"));
    }
    auto request = Translate(incoming);
    // The library would inflate the body with no bound on its size. That is left to the routes that expect it.
    const_cast<httplib::Request&>(incoming).headers.erase("Content-Encoding");

    std::size_t received = 0;
    const bool complete = read([&](const char* data, std::size_t size) {
        // What is too much is still read, or the sender would see a broken connection instead of the answer.
        if ((received += size) <= HttpListener::kMaxBodyBytes) {
            request.Body.append(data, size);
        }
        return true;
    });
    if (received > HttpListener::kMaxBodyBytes) {
        return Response::Of(Refusal(413, "The body is too large"));
    }
    return complete ? handler(request) : Response::Of(Refusal(400, "The body is incomplete"));
}

}  // namespace

HttpListener::HttpListener(int port, Handler handler) : _server(std::make_unique<httplib::Server>()), _port(port) {
    _server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    _server->set_keep_alive_max_count(1).set_keep_alive_timeout(kPatienceSeconds);
    _server->set_read_timeout(kPatienceSeconds).set_write_timeout(kPatienceSeconds).set_tcp_nodelay(true);
    // By default a second server could share the port, and would take half of the requests.
    _server->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    Route(handler);

    _port = port == 0 ? _server->bind_to_any_port(kHost) : _server->bind_to_port(kHost, port) ? port : -1;
    if (_port < 0) {
        throw IOException("Cannot listen on port " + std::to_string(port));
    }
    const auto ended = std::make_shared<std::atomic<bool>>(false);
    _thread = std::thread([this, ended] {
        _server->listen_after_bind();
        *ended = true;
    });
    // A stop that came before the server runs would be lost.
    while (!_server->is_running() && !*ended) {
        std::this_thread::yield();
    }
}

HttpListener::~HttpListener() {
    _server->stop();
    _thread.join();
}

void HttpListener::Route(const Handler& handler) {
    // Ahead of the library's own routing, which matches paths with recursive regular expressions.
    _server->set_pre_routing_handler([handler](const httplib::Request& incoming, httplib::Response& outgoing) {
        constexpr std::size_t kMaxPathLength = 256;
        if (incoming.method == "POST" && incoming.path.size() <= kMaxPathLength) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        Send(handler(Translate(incoming)), outgoing);
        return httplib::Server::HandlerResponse::Handled;
    });
    _server->Post(".*", [handler](const httplib::Request& incoming, httplib::Response& outgoing,
                                  const httplib::ContentReader& read) {
        Send(ReadAndHandle(incoming, read, handler), outgoing);
    });
}

}  // namespace brim::localserver
