#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/json.h"

namespace brim::localserver {

// Ends a request with an error reply, and undoes whatever it had changed.
struct Refusal : Exception {
    // The code goes into the body. Without one of its own it is the status, because to the game 0 means success.
    Refusal(int status, const std::string& message, int code = 0)
        : Exception(message), Status(status), Code(code != 0 ? code : status) {}

    int Status;
    int Code;
};

struct Request {
    // The name is in lower case. Empty when the header is missing.
    std::string Header(const std::string& name) const;

    // A query argument that must be there, as a whole number.
    std::int64_t Number(const std::string& name) const;

    // A body that does not fit the record is refused.
    template <class T>
    T BodyAs() const {
        return FromJson<T>(BodyObject());
    }
    Json BodyObject() const;

    std::string Method;
    std::string Path;
    std::map<std::string, std::string> Query;
    std::map<std::string, std::string> Headers;
    std::string Body;    // As it was sent: compressed, if its Content-Encoding says so.
    int SenderPort = 0;  // Of the connection that it came on.
};

struct Response {
    static Response Of(const Json& body);
    static Response Of(const Refusal& refusal);

    std::string Body;
    int Status = 200;
    std::string ContentType = "application/json; charset=utf-8";
};

using Handler = std::function<Response(const Request&)>;

}  // namespace brim::localserver
