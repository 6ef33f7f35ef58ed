/*
 * Sends requests through chains of handlers and checks what reaches the server, what the caller
 * reads and what is logged. The factory joins an inner handler, the proxy and the delegating
 * stages into one chain, which its clients share until something makes it rebuild. Settings and
 * Proxy are shared with the factory, so a test steers later traffic by changing them. The last
 * tests use the delay, cache, logging and envelope parts directly, without the factory.
 */
#include "engine/data/codec.h"
#include "libs/apiextras/compression.h"
#include "libs/apiextras/rpc_extras.h"
#include "libs/apiextras/tracing_delegating_handler_factory.h"
#include "libs/http_fakes.h"
#include "net/app_exception.h"
#include "net/rpc/error_records.h"
#include "net/rpc/json_formatter.h"
#include "support/controller_test.h"
#include "support/scripted_server.h"

namespace brim::libs {
namespace {

using namespace testing;
using namespace platform;
using namespace fakes;
using frame::LogLevel;

struct HttpChainTest : test::ControllerTest {
    test::ScriptedServer Server;
    std::shared_ptr<HeldHandler> Held = std::make_shared<HeldHandler>();
    std::shared_ptr<FixedSettings> Settings = std::make_shared<FixedSettings>();
    std::shared_ptr<ProxyConfiguratorStub> Proxy = std::make_shared<ProxyConfiguratorStub>();
    // Built from Settings and Proxy, which must therefore be declared above it. The tracing stage
    // comes last in the list and so sits outside decompression, which is why the log shows plain
    // bodies.
    HttpClientFactory Factory{Proxy,
                              std::make_shared<HttpClientHandlerFactory>(),
                              Settings,
                              {std::make_shared<DecompressingDelegatingHandlerFactory>(Settings),
                               std::make_shared<TracingDelegatingHandlerFactory>()}};
};

TEST_F(HttpChainTest, ClientsShareAChainUntilTheProxyChanges) {
    const auto early = Factory.Create();
    EXPECT_EQ(Factory.Create().Handler, early.Handler);
    Proxy->FireProxyChanged();
    EXPECT_NE(Factory.Create().Handler, early.Handler);
    // The proxy change retired the chain that this client still holds, so sending through it fails
    // instead of using the old proxy.
    EXPECT_THROW(Await(early.SendAsync({.Url = Server.BaseUrl()})), InvalidOperationException);

    const auto own = std::make_shared<NullDelegatingHandler>();
    Server.Answer("");
    EXPECT_EQ(Await(Factory.Create(own).SendAsync({.Url = Server.BaseUrl()})).StatusCode, 200);
    // A handler supplied by the caller is linked into one chain, so handing in the same one again
    // is refused.
    EXPECT_THROW(Factory.Create(own), InvalidOperationException);
}

// A proxy that can be switched, and the stages that it is applied to.
struct SwitchableProxy : Object, IProxyConfigurator {
    bool IsProxySupported() const override { return true; }
    bool IsSystemProxy() const override { return Address.empty(); }
    void UseProxy(const std::string& proxyAddress) override {
        // The address is stored before the event is raised, so a listener that rebuilds at once
        // already sees the new one.
        Address = proxyAddress;
        ProxyChanged();
    }
    void UseSystemProxy() override { UseProxy(""); }
    std::shared_ptr<HttpMessageHandler> Configure(std::shared_ptr<HttpMessageHandler> handler) override {
        // Each chain built for a proxy leaves one entry here, so the list gives both the number of
        // builds and the address in force at each.
        Configured.push_back(Address);
        return handler;
    }

    std::string Address;
    std::vector<std::string> Configured;
};

// Each stage writes its letter on the way in; the end of the chain writes a bar and answers.
struct StampedChain {
    struct End : HttpMessageHandler {
        explicit End(std::string& trail) : Trail(trail) {}
        Task<HttpResponseMessage> Handle(HttpMessage, std::stop_token) override {
            Trail += '|';
            co_return HttpResponseMessage{.StatusCode = 200, .Content = std::make_shared<BufferedHttpBody>("")};
        }
        std::string& Trail;
    };

    struct Stage : DelegatingHandler {
        Stage(std::shared_ptr<HttpMessageHandler> inner, std::string& trail, char letter)
            : DelegatingHandler(std::move(inner)), Trail(trail), Letter(letter) {}
        Task<HttpResponseMessage> Handle(HttpMessage request, std::stop_token token) override {
            Trail += Letter;
            return DelegatingHandler::Handle(std::move(request), token);
        }
        std::string& Trail;
        char Letter;
    };

    struct Stamp : Object, IDelegatingHandlerFactory {
        Stamp(std::string& trail, char letter) : Trail(trail), Letter(letter) {}
        std::shared_ptr<DelegatingHandler> Create(std::shared_ptr<HttpMessageHandler> inner) override {
            return std::make_shared<Stage>(std::move(inner), Trail, Letter);
        }
        std::string& Trail;
        char Letter;
    };

    struct Ends : Object, IHttpMessageHandlerFactory {
        explicit Ends(std::string& trail) : Trail(trail) {}
        // The flag is read on every call, so a test can withdraw proxy support while the factory
        // is in use.
        bool IsProxySupported() const override { return Proxies; }
        std::shared_ptr<HttpMessageHandler> Create() override { return std::make_shared<End>(Trail); }
        // The type is not kept; raising the event is enough to make the factory react.
        void SetHandlerType(const std::string& handlerType) override { HandlerTypeChanged(handlerType); }
        std::string& Trail;
        bool Proxies = true;
    };

    std::vector<std::shared_ptr<IDelegatingHandlerFactory>> Stamps(std::string_view letters) {
        std::vector<std::shared_ptr<IDelegatingHandlerFactory>> stamps;
        for (const char letter : letters) {
            stamps.push_back(std::make_shared<Stamp>(Trail, letter));
        }
        return stamps;
    }

    // Stages, ends and factories hold references to this string. It has to be declared before
    // Handlers, and the StampedChain must outlive every handler made from it.
    std::string Trail;
    std::shared_ptr<Ends> Handlers = std::make_shared<Ends>(Trail);
};

TEST_F(HttpChainTest, AProxyChangeRebuildsTheChainOnlyWhereTheHandlersTakeProxies) {
    StampedChain chain;
    const auto proxy = std::make_shared<SwitchableProxy>();
    HttpClientFactory factory(proxy, chain.Handlers, Settings, chain.Stamps("ABC"));
    const auto first = factory.Create();
    EXPECT_EQ(Await(first.SendAsync({})).StatusCode, 200);
    // Each factory wraps what the earlier ones made, so for "ABC" the request meets C first and
    // reaches the end after A.
    EXPECT_EQ(chain.Trail, "CBA|");
    EXPECT_EQ(factory.Create().Handler, first.Handler);

    proxy->UseProxy("http://proxy:3128");
    const auto second = factory.Create();
    EXPECT_NE(second.Handler, first.Handler);
    EXPECT_THROW(Await(first.SendAsync({})), InvalidOperationException);
    // Two entries mean two builds: the repeated Create before the change added none.
    EXPECT_THAT(proxy->Configured, ElementsAre("", "http://proxy:3128"));

    // From here the handlers take no proxy, so the change is logged and the chain stays as it is.
    chain.Handlers->Proxies = false;
    proxy->UseSystemProxy();
    EXPECT_EQ(factory.Create().Handler, second.Handler);
    EXPECT_THAT(Logged(), Contains("Ignoring proxy change."));
    // A new handler type rebuilds the chain with or without proxy support. Configured stays at two
    // entries because the proxy is not applied to a handler that cannot take one.
    chain.Handlers->SetHandlerType("other");
    EXPECT_NE(factory.Create().Handler, second.Handler);
    EXPECT_THAT(proxy->Configured, SizeIs(2));

    factory.Dispose();
    // After Dispose the factory no longer reacts: the message was logged for "other" and must not
    // come again for "again".
    chain.Handlers->SetHandlerType("again");
    EXPECT_THAT(Logged(), Contains("Disposing handler on handlerType change.").Times(1));
}

TEST_F(HttpChainTest, CompressedRepliesAreReadPlainAndTracedWithoutTokens) {
    const std::string body = R"({"sessionToken":"hush"})";
    Settings->Settings.IsCompressionGzipEnabled = true;
    for (const auto& [encoding, format, accepted] : {std::tuple{"gzip", codec::Compression::Gzip, "gzip"},
                                                     {"deflate", codec::Compression::RawDeflate, "deflate, gzip"}}) {
        const auto packed = codec::Compress(body, format);
        // The odd reason phrase and the lower-case header show that the trace prints its own
        // forms, "200 OK" and "Server".
        Server.AnswerRaw(
            fmt::format("HTTP/1.1 200 X\r\nserver: brim\r\ncontent-encoding: {}\r\nContent-Length: {}\r\n\r\n{}",
                        encoding, packed.size(), packed));
        const auto response = Await(
            Factory.Create().SendAsync({HttpMethod::Post, Server.BaseUrl(), {}, {{"loginToken=hush", "text/plain"}}}));

        EXPECT_EQ(Await(response.Content->ReadAsStringAsync()), body);
        EXPECT_THAT(Server.TakeRequests(), ElementsAre(HasSubstr(fmt::format("Accept-Encoding: {}\n", accepted))));
        // The response time varies, so the entry is matched from both sides of it. Content-Length
        // stays 15, the length of "loginToken=hush", because masking alters the logged text and
        // not the message sent. In the reply the length is that of the packed bytes, although the
        // body is shown unpacked.
        EXPECT_THAT(
            Logged().back(),
            AllOf(StartsWith(
                      "\nREQUEST:\nPOST " + Server.BaseUrl() +
                      " HTTP/1.1\nContent-Type: text/plain\nContent-Length: 15\n\nloginToken=***\n\nRESPONSE TIME: "),
                  EndsWith(
                      fmt::format("ms\n\nRESPONSE:\nHTTP/1.1 200 OK\nServer: brim\nDate: \nContent-Length: {}\n\n{}\n",
                                  packed.size(), R"({"sessionToken":"***"})"))));
        // The second round must offer both encodings over the same shared chain, so the setting
        // has to be read again after the chain was built.
        Settings->Settings.IsCompressionDeflateEnabled = true;
    }
}

TEST_F(HttpChainTest, TracingChangesNoOutcome) {
    Settings->Settings.IsCompressionGzipEnabled = true;
    // The four bytes are not gzip. Sending still succeeds and the error comes when the body is
    // read; the tracer meets it first, logs a warning and hands the response on.
    Server.AnswerRaw("HTTP/1.1 200 X\r\nContent-Encoding: gzip\r\nContent-Length: 4\r\n\r\njunk");
    const auto broken = Await(Factory.Create().SendAsync({.Url = Server.BaseUrl()}));
    EXPECT_THROW(Await(broken.Content->ReadAsStringAsync()), FormatException);

    // No second answer is prepared, so sending fails, and the tracer logs the failure and lets the
    // same kind of exception through.
    EXPECT_THROW(Await(Factory.Create().SendAsync({.Url = Server.BaseUrl() + "?sessionToken=hush"})),
                 HttpRequestException);
    EXPECT_THAT(Logged(LogLevel::Warn),
                ElementsAre(StartsWith("Unable to trace request"), StartsWith("Unable to send request")));
    EXPECT_THAT(Logged().back(), HasSubstr("RESPONSE:\nHttpRequestException: "));
    // The token was part of the query here, so masking has to cover addresses as well as bodies.
    EXPECT_THAT(Logged(), Each(Not(HasSubstr("hush"))));
}

TEST_F(HttpChainTest, DelayMakesAnExchangeSixTimesAsLongWithinTheTimeOutAndTheToken) {
    DelayingDelegatingHandlerFactory delaying;
    delaying.Delay = true;
    const auto handler = delaying.Create(Held);
    std::stop_source stop;
    const auto slow = HttpPipelineClient{handler}.SendAsync({});
    const auto cancelled = HttpPipelineClient{handler}.SendAsync({}, stop.get_token());
    const auto late = HttpPipelineClient{handler, TimeSpan::FromSeconds(1)}.SendAsync({});
    // The replies arrive after 200 ms, so six times as long is 1,200 ms. The steps below stop at
    // 1,190 ms, where the exchange is still pending, and at 1,210 ms, where it is done.
    Step(TimeSpan::FromMilliseconds(200));
    for (const int request : {0, 1, 2}) {
        Held->Answer(request, "");
    }
    // The reply is already there, so this stop has to interrupt the added delay.
    stop.request_stop();
    Step(TimeSpan::FromMilliseconds(990));
    EXPECT_TRUE(slow.IsPending());
    Step(TimeSpan::FromMilliseconds(20));
    EXPECT_TRUE(slow.IsSucceeded());
    EXPECT_TRUE(cancelled.IsCanceled());
    // Its reply came in time, but the delay counts towards the one-second limit, which passes
    // first.
    EXPECT_TRUE(Is<TimeoutException>(late.Error()));
}

TEST_F(HttpChainTest, ANoCacheAddressGetsOnlyCacheControl) {
    const CommonServerCommunicator server;
    // The address is given a pointer to the communicator, which is therefore declared first and
    // outlives it.
    net::RpcAddress address(&server, "get", net::RequestPlacement::QueryString);
    (*address.Headers)["Own"] = "1";
    HttpClient plain, uncached;
    CacheControlHttpClientConfigurator().Configure(plain, address);
    CacheControlHttpClientConfigurator().Configure(uncached, address.WithNoCache());
    EXPECT_THAT(plain.DefaultRequestHeaders, ElementsAre(Pair("Own", "1")));
    // The match is exact, so the address's own header must be missing here, while the plain client
    // receives it.
    EXPECT_THAT(uncached.DefaultRequestHeaders, ElementsAre(Pair("Cache-Control", "no-cache, no-store")));

    DefaultApiLogger().OnStart(address, net::Dto::Of(net::JsonErrorResponse{1, "sessionToken=hush"}));
    EXPECT_THAT(Logged(LogLevel::Debug), Contains(HasSubstr("sessionToken=***")));
}

TEST_F(HttpChainTest, TheCommonEnvelopeCarriesItsDataWhateverItsCode) {
    using Data = net::JsonErrorResponse;
    const CommonServerCommunicator server;
    const auto body = [](std::string json) {
        // The text is captured by copy because the returned reader is called after body has ended.
        return [json](net::DtoType type) { return net::JsonFormatter().Deserialize(type, json); };
    };
    // A service part that is absent, null or has code 0 means success; an errorCode of 7 means
    // failure.
    for (const auto& [service, code] : {std::pair{"", 0},
                                        {R"("service":null,)", 0},
                                        {R"("service":{"code":0},)", 0},
                                        {R"("service":{"errorCode":7},)", 7}}) {
        SCOPED_TRACE(service);
        // Doubled braces stand for single ones, so the first case reads
        // {"data":{"errorMessage":"hi"}}. A service fragment brings its own trailing comma.
        const auto read = body(fmt::format(R"({{{}"data":{{"errorMessage":"hi"}}}})", service));
        const auto response = server.ProcessResponse(net::kDtoType<Data>, read).As<Data>();
        EXPECT_EQ(response.IsSuccessful, code == 0);
        EXPECT_EQ(response.ErrorCode, code);
        // The data is filled in for the failing code as well.
        EXPECT_EQ(response.Data->errorMessage, "hi");
        if (code == 0) {
            // Asking a successful envelope for its error is itself an invalid response.
            EXPECT_THROW(server.ProcessErrorResponse(read), net::InvalidResponseException);
        } else {
            EXPECT_EQ(server.ProcessErrorResponse(read).ErrorCode, code);
        }
    }
    EXPECT_THROW(server.ProcessResponse(net::kDtoType<Data>, body("null")), net::InvalidResponseException);
}

}  // namespace
}  // namespace brim::libs
