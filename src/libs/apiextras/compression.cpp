/*
 * Offers compression to the server and wraps a compressed reply in a body that unpacks itself. The
 * handler adds the request header, awaits the inner handler, and picks the wrapper by the reply's
 * Content-Encoding. The wrapper keeps the compressed bytes and unpacks them each time it is copied
 * out.
 */
#include "libs/apiextras/compression.h"

#include <algorithm>
#include <sstream>

#include "engine/data/codec.h"
#include "libs/core/stream_extensions.h"

namespace brim::libs {
namespace {

bool IsEncodedWith(const platform::HttpBody& body, const std::string& encoding) {
    // Commas at both ends let whole names match: "br, GZIP" becomes ",br,gzip,", which contains
    // ",gzip,". A missing header leaves ",,", which matches neither encoding.
    auto listed = "," + platform::HeaderValue(body.Headers, "Content-Encoding").value_or("") + ",";
    std::erase(listed, ' ');
    std::ranges::transform(listed, listed.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return listed.find("," + encoding + ",") != std::string::npos;
}

}  // namespace

Task<> CompressedHttpContent::CopyToAsync(std::shared_ptr<std::ostream> target) const {
    co_await StreamExtensions::FastCopyToAsync(DecompressStream(_compressed), std::move(target));
}

std::shared_ptr<std::istream> GZipHttpContent::DecompressStream(std::string_view compressed) const {
    return std::make_shared<std::istringstream>(codec::Decompress(compressed, codec::Compression::Gzip));
}

std::shared_ptr<std::istream> DeflateHttpContent::DecompressStream(std::string_view compressed) const {
    return std::make_shared<std::istringstream>(codec::Decompress(compressed, codec::Compression::RawDeflate));
}

Task<platform::HttpResponseMessage> CompressedHttpClientHandler::Handle(platform::HttpMessage request,
                                                                        std::stop_token token) {
    // Read for each request, so a changed setting applies from the next one.
    const auto settings = Settings();
    const bool deflate = settings.IsCompressionDeflateEnabled;
    const bool gzip = settings.IsCompressionGzipEnabled;
    if (!deflate && !gzip) {
        co_return co_await DelegatingHandler::Handle(std::move(request), token);
    }
    request.Headers.emplace_back("Accept-Encoding", deflate && gzip ? "deflate, gzip" : deflate ? "deflate" : "gzip");

    auto response = co_await DelegatingHandler::Handle(std::move(request), token);
    const auto received = response.Content;
    // Goes by what the reply says, not by what was asked for. The whole compressed body is read
    // here, before the response is handed on.
    if (IsEncodedWith(*received, "deflate")) {
        response.Content =
            std::make_shared<DeflateHttpContent>(co_await received->ReadAsStringAsync(), received->Headers);
    } else if (IsEncodedWith(*received, "gzip")) {
        response.Content = std::make_shared<GZipHttpContent>(co_await received->ReadAsStringAsync(), received->Headers);
    }
    co_return response;
}

}  // namespace brim::libs
