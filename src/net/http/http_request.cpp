#include "net/http/http_request.h"

#include "engine/data/json.h"
#include "net/http/uri_query_builder.h"

namespace brim::net {

BodyFormat BodyFormat::Json() {
    return {[](const Dto& request) { return WriteJsonText(request.Value()); }, MediaTypes::Json};
}

HttpRequest::HttpRequest(HttpMethod method, std::string uri, Dto request, net::RequestPlacement requestPlacement,
                         const BodyFormat& format, bool ensureResponseHasSuccessStatusCode)
    : Method(method),
      Uri(std::move(uri)),
      RequestPlacement(requestPlacement),
      Request(std::move(request)),
      EnsureResponseHasSuccessStatusCode(ensureResponseHasSuccessStatusCode),
      _mediaType(format.MediaType) {
    if (!Request) {
        return;
    }
    if (method == HttpMethod::Get || requestPlacement == RequestPlacement::QueryString) {
        Uri = UriQueryBuilder::Build(Uri, Request.Value(), false);
    } else {
        Query = format.CreateQuery ? format.CreateQuery(Request) : UriQueryBuilder::Build({}, Request.Value(), true);
    }
}

std::optional<platform::HttpContent> HttpRequest::GetContent() const {
    if (Method == HttpMethod::Get) {
        return std::nullopt;
    }
    return platform::HttpContent{Query, _mediaType + "; charset=utf-8"};
}

}  // namespace brim::net
