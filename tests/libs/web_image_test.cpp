/*
 * Runs the web image loader against fake HTTP handlers to check retries, the limit on parallel
 * downloads and what reaches local storage. One fixture holds requests open until a test answers
 * them by index; the other replies from a script prepared beforehand. Counting the requests shows
 * when a picture came from storage instead.
 */
#include "engine/data/codec.h"
#include "engine/resources/resources.h"
#include "frame/local_storage.h"
#include "libs/http_fakes.h"
#include "libs/webimage/web_image_loader_service.h"
#include "progress/progress_installer.h"
#include "support/controller_test.h"

namespace brim::libs {
namespace {

using namespace testing;
using namespace fakes;
using frame::LogLevel;

struct WebImageTest : test::ControllerTest {
    static constexpr auto kPicture =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4"><rect width="6" height="4"/></svg>)";

    WebImageTest() {
        progress::InstallLocalStorage(Application());
        Storage = Application().Resolve<frame::ILocalStorage>();
        // The factory may be called for more than one client, but each wraps the same handler, so
        // Held numbers the requests of all loads in one sequence.
        Loader = std::make_shared<WebImageLoaderService>([this] { return HttpPipelineClient{Held}; }, Storage);
    }

    Task<Sprite> Load(std::string url, std::stop_token token = {}) {
        auto task = Loader->LoadAsTexture2DAsync(url, token);
        // Gives the request time to reach the handler, since Answer needs it there.
        Step();
        return task;
    }

    std::shared_ptr<HeldHandler> Held = std::make_shared<HeldHandler>();
    std::shared_ptr<frame::ILocalStorage> Storage;
    std::shared_ptr<WebImageLoaderService> Loader;
};

TEST_F(WebImageTest, AnErrorPageIsRetriedOnceAndOnlyAPictureIsKept) {
    const auto failed = Load("a");
    // The body is a valid picture, so only the status can make the load fail. The retry waits
    // about a second: there is still one request at 0.9 and a second by 1.1.
    Held->Answer(0, kPicture, 404);
    RunFor(0.9);
    EXPECT_THAT(Held->Requests, SizeIs(1));
    RunFor(0.2);
    Held->Answer(1, kPicture, 500);
    EXPECT_EQ(Await(failed), nullptr);
    EXPECT_THAT(Logged(LogLevel::Warn), SizeIs(2));

    const auto garbled = Load("a");
    Held->Answer(2, "<html>");
    EXPECT_EQ(Await(garbled)->Size(), Vec2i(128, 128));
    EXPECT_EQ(Storage->GetData<std::string>(Loader->CreateHash("a")), "");

    // Valid base64 that holds no picture stands in for a spoiled entry. The loader must download
    // again, as request 3, and the last load then finishes without any answer.
    Storage->SetData(Loader->CreateHash("a"), codec::ToBase64("rotten"));
    const auto loaded = Load("a");
    Held->Answer(3, kPicture);
    EXPECT_EQ(Await(loaded)->Size(), Vec2i(6, 4));
    EXPECT_EQ(Loader->LoadAsTexture2DAsync("a").Result()->Size(), Vec2i(6, 4));
}

TEST_F(WebImageTest, ThreeDownloadsRunAtOnceAndACancelledOneIsNeitherSentNorRetried) {
    std::stop_source running, waiting;
    const std::vector loads{Load("a", running.get_token()), Load("b"), Load("c"), Load("d", waiting.get_token()),
                            Load("e")};
    EXPECT_THAT(Held->Requests, SizeIs(3));
    // The waiting load is stopped first, so it cannot take the place that "a" gives up; "e" gets
    // it as the fourth request. Two seconds are longer than the retry delay, so a retry of a
    // cancelled load would show up as a fifth.
    waiting.request_stop();
    running.request_stop();
    RunFor(2);
    EXPECT_EQ(loads[0].Result(), nullptr);
    EXPECT_EQ(loads[3].Result(), nullptr);
    ASSERT_THAT(Held->Requests, SizeIs(4));
    for (const int request : {1, 2, 3}) {
        Held->Answer(request, kPicture);
    }
    EXPECT_NE(Await(loads[4]), nullptr);
}

struct ScriptedWebImageTest : test::ControllerTest {
    std::shared_ptr<ScriptedHandler> Server = std::make_shared<ScriptedHandler>();
};

TEST_F(ScriptedWebImageTest, OnlyAPictureThatDecodedIsCached) {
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
    // Two requests for the failed load, one for the undecodable reply, two for the 503 and its
    // retry, and none for the last load, which is served from storage.
    EXPECT_EQ(Server->Requests.size(), 5u);
}

}  // namespace
}  // namespace brim::libs
