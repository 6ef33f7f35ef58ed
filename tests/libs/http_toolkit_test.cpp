/*
 * Runs the compression and tracing handlers over a scripted end, so a test can see both the
 * request that leaves the handler and the reply that the caller reads. The compression handler
 * takes its inner handler when constructed, while the tracer must be given one through
 * SetInnerHandler before the first send. Replies have to be queued before they are asked for.
 */
#include "engine/data/codec.h"
#include "libs/apiextras/compression.h"
#include "libs/core/http/dev_handlers.h"
#include "libs/http_fakes.h"
#include "support/controller_test.h"

namespace brim::libs {
namespace {

using namespace platform;
using namespace fakes;
using testing::HasSubstr;

class HttpToolkit : public test::ControllerTest {
protected:
    std::shared_ptr<ScriptedHandler> Server = std::make_shared<ScriptedHandler>();
};

TEST_F(HttpToolkit, CompressedRepliesReadAsPlainBytes) {
    struct BothEncodings : IHttpSettingsProvider {
        net::HttpSettings GetHttpSettings() const override {
            net::HttpSettings settings;
            settings.IsCompressionGzipEnabled = settings.IsCompressionDeflateEnabled = true;
            return settings;
        }
    };
    const auto chain = std::make_shared<CompressedHttpClientHandler>(Server, std::make_shared<BothEncodings>());
    Server->Reply(200, codec::Compress("plain", codec::Compression::Gzip), {{"Content-Encoding", "gzip"}});
    Server->Reply(200, codec::Compress("plain", codec::Compression::RawDeflate), {{"Content-Encoding", "deflate"}});
    // This reply names no encoding and must pass through unchanged.
    Server->Reply(200, "plain");

    // Every send takes one reply from the queue, so the loop runs once for each of the three.
    while (!Server->Replies.empty()) {
        EXPECT_EQ(Await(Await(chain->SendAsync({})).Content->ReadAsStringAsync()), "plain");
        // Both encodings are offered each time, whichever one the reply then uses.
        EXPECT_EQ(HeaderValue(Server->Requests.back().Headers, "accept-encoding"), "deflate, gzip");
    }
}

TEST_F(HttpToolkit, TracingShowsTheExchangeButNoToken) {
    const auto chain = std::make_shared<TracingHttpClientHandler>();
    chain->SetInnerHandler(Server);
    Server->Reply(200, R"({"sessionToken":"secret-out","greeting":"hello"})");
    const HttpMessage login{.Method = HttpMethod::Post,
                            .Url = "http://host/login",
                            .Content = HttpContent{R"({"loginToken":"secret-in"})", "application/json"}};

    // The caller still reads the real token, because masking is confined to the log.
    EXPECT_THAT(Await(Await(chain->SendAsync(login)).Content->ReadAsStringAsync()), HasSubstr("secret-out"));
    // The queue is empty now, so this send fails; its trace falls under the token check below as
    // well.
    EXPECT_THROW(Await(chain->SendAsync(login)), HttpRequestException);

    const auto log = Logged(frame::LogLevel::Trace);
    EXPECT_THAT(log, testing::Contains(testing::AllOf(HasSubstr("POST http://host/login"), HasSubstr("hello"))));
    // Both token values contain this word, so one search covers the request and the reply.
    EXPECT_THAT(log, testing::Each(testing::Not(HasSubstr("secret"))));
}

}  // namespace
}  // namespace brim::libs
