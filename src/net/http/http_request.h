#pragma once

#include <functional>
#include <optional>
#include <string>

#include "net/dto.h"
#include "platform/http_client.h"

namespace brim::net {

using platform::HttpMethod;

// Whether the request object becomes the body or the URL's query.
enum class RequestPlacement { WebForms, QueryString };

namespace MediaTypes {
inline constexpr std::string_view XWwwFormUrlencoded = "application/x-www-form-urlencoded";
inline constexpr std::string_view Json = "application/json";
}  // namespace MediaTypes

// How a request object is written as a body. The default is a form.
struct BodyFormat {
    static BodyFormat Json();

    std::function<std::string(const Dto&)> CreateQuery;
    std::string_view MediaType = MediaTypes::XWwwFormUrlencoded;
};

// One request, with its arguments already written into the URL or the body text.
class HttpRequest {
public:
    HttpRequest(HttpMethod method, std::string uri, Dto request, net::RequestPlacement requestPlacement,
                const BodyFormat& format = {}, bool ensureResponseHasSuccessStatusCode = true);

    // A GET has none.
    std::optional<platform::HttpContent> GetContent() const;

    HttpMethod Method;
    std::string Uri;
    std::string Query;  // The body text.
    net::RequestPlacement RequestPlacement;
    Dto Request;
    bool EnsureResponseHasSuccessStatusCode;

private:
    std::string _mediaType;
};

}  // namespace brim::net
