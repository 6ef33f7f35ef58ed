#include <deque>

#include "engine/data/codec.h"
#include "engine/resources/resources.h"
#include "frame/local_storage.h"
#include "libs/apiextras/compression.h"
#include "libs/core/http/dev_handlers.h"
#include "libs/webimage/web_image_loader_service.h"
#include "progress/progress_installer.h"
#include "support/controller_test.h"

namespace brim::libs {
namespace {

using namespace platform;
using testing::HasSubstr;

// The end of a chain, which gives prepared replies.
struct ScriptedHandler : HttpMessageHandler {
    void Reply(int status, std::string body, HttpHeaders bodyHeaders = {}) {
        Replies.push_back({.StatusCode = status,
                           .Content = std::make_shared<BufferedHttpBody>(std::move(body), std::move(bodyHeaders))});
    }

    Task<HttpResponseMessage> Handle(HttpMessage request, std::stop_token) override {
        Requests.push_back(std::move(request));
        if (Replies.empty()) {
            throw HttpRequestException("No reply");
        }
        auto reply = std::move(Replies.front());
        Replies.pop_front();
        co_return reply;
    }

    std::deque<HttpResponseMessage> Replies;
    std::vector<HttpMessage> Requests;
};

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
    Server->Reply(200, "plain");

    while (!Server->Replies.empty()) {
        EXPECT_EQ(Await(Await(chain->SendAsync({})).Content->ReadAsStringAsync()), "plain");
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

    EXPECT_THAT(Await(Await(chain->SendAsync(login)).Content->ReadAsStringAsync()), HasSubstr("secret-out"));
    EXPECT_THROW(Await(chain->SendAsync(login)), HttpRequestException);

    const auto log = Logged(frame::LogLevel::Trace);
    EXPECT_THAT(log, testing::Contains(testing::AllOf(HasSubstr("POST http://host/login"), HasSubstr("hello"))));
    EXPECT_THAT(log, testing::Each(testing::Not(HasSubstr("secret"))));
}

TEST_F(HttpToolkit, OnlyAPictureThatDecodedIsCached) {
    Container application;
    progress::InstallLocalStorage(application);
    const auto loader = std::make_shared<WebImageLoaderService>([this] { return HttpPipelineClient{Server}; },
                                                                application.Resolve<frame::ILocalStorage>());
    const auto load = [&] { return Await(loader->LoadAsTexture2DAsync("http://host/picture")); };
    Bitmap({3, 2}).SavePng(DataFolder() / "picture.png");
    const auto picture = resources::ReadFile(DataFolder() / "picture.png");

    Server->Reply(404, picture);
    Server->Reply(500, "Oops");
    EXPECT_EQ(load(), nullptr);

    Server->Reply(200, "No picture");
    EXPECT_EQ(load()->Size(), Vec2i(128));

    Server->Reply(503, "Later");
    Server->Reply(200, picture);
    EXPECT_EQ(load()->Size(), Vec2i(3, 2));
    EXPECT_EQ(load()->Size(), Vec2i(3, 2));
    EXPECT_EQ(Server->Requests.size(), 5u);
}

}  // namespace
}  // namespace brim::libs
