/*
 * Checks how events and log records travel to the server, from a whole game down to single parts.
 * The upper tests send over HTTP to a local server and read back the journal it wrote to the data
 * folder. The lower ones leave the server out and assemble a stream, proxy, storage or retry
 * strategy by hand, with a lambda in place of the sender or the request. Time is the game's own
 * clock, so waits and retries happen as RunFor, Step or Await move it on.
 */
#include "engine/time/clock.h"
#include "frame/logging/logger.h"
#include "net/account/game_session.h"
#include "net/rpc/json_formatter.h"
#include "services/eventstream/simple_container.h"
#include "support/game_test.h"
#include "support/server_journal.h"

namespace brim::services::telemetry {
namespace {

using namespace testing;

class EventStreamTest : public test::GameTest {
protected:
    // For the tests that do not call Play. It has to run before PiecesFor, which reads the
    // server's address through Server.
    void StartServer() { Server.emplace(localserver::LocalServer::Options{.DataFolder = DataFolder() / "server"}); }

    SimpleContainer PiecesFor(HttpContentCompressionMode mode) {
        return SimpleContainer({.DtoFormatter = Formatter,
                                .Endpoint = Server->BaseUrl() + "telemetry/events",
                                .HttpClientSource = [] { return platform::HttpClient(); },
                                .ContentCompressionMode = mode});
    }

    // The short run lets sends under way reach the journal first. Reading does not use the journal
    // up: the first test finds one batch, and later finds that one and the next.
    std::vector<Json> Batches() {
        RunFor(0.1);
        return test::ReadJournal(DataFolder(), "telemetry");
    }

    std::shared_ptr<net::JsonFormatter> Formatter = std::make_shared<net::JsonFormatter>();
};

TEST_F(EventStreamTest, GameSendsTheLogThatTheSegmentAsksForInBatches) {
    ServerSettings.SegmentValues["LogLevel"] = {{"logLevel", 2}};
    Play();
    TolerateErrors("|Probe|");
    const auto log = frame::LogManager::GetLogger("Probe");
    log.Warn("below the level");
    // The join puts all ten errors ahead of the record below, so the first batch holds exactly ten
    // and the eleventh is left waiting.
    std::thread([&] {
        for (int line = 0; line < 10; ++line) {
            log.Error("from a worker");
        }
    }).join();
    // Logged as Info, yet it passes the level that stopped the warning, because a record with a
    // cause goes out as "Exception".
    log.Info("with a cause", std::make_exception_ptr(IOException("disk")));

    // The full batch of ten is there at once; the single record left over arrives within the ten
    // seconds that follow.
    ASSERT_THAT(Batches(), SizeIs(1));
    RunFor(10);
    const auto batches = Batches();
    ASSERT_THAT(batches, SizeIs(2));
    const auto userId = *Get<net::GameSession>()->UserId();
    EXPECT_EQ(batches[0]["userId"], std::stoll(userId));
    EXPECT_EQ(batches[0]["records"].size(), 10);
    EXPECT_THAT(DumpJson(batches[1]["records"]),
                AllOf(StartsWith(R"([{"LogLevel":"Exception","Message":")"), HasSubstr(R"("PlayerId":")" + userId),
                      EndsWith(R"("event_type":"client_logs"}])")));
}

TEST_F(EventStreamTest, EveryEncodingReachesTheServerIntact) {
    StartServer();
    // Plus, ampersand, equals and percent signs and a letter outside ASCII would each come back
    // changed if a step escaped or decoded the text once too often.
    const Json fields = {{"text", "a+b c&d=é%"}, {"count", 1}};
    using enum HttpContentCompressionMode;
    for (const auto mode : {None, Gzip, Deflate}) {
        // The container is a temporary, gone at the end of this statement, while the request may
        // finish later, in Batches.
        PiecesFor(mode).Resolve()->SendImmediatelyAsync({"Any", fields});
    }
    const auto batches = Batches();
    ASSERT_THAT(batches, SizeIs(3));
    for (const auto& batch : batches) {
        // A record consists of the event's fields alone; the name "Any" is not in it.
        EXPECT_EQ(DumpJson(batch["records"]), "[" + DumpJson(fields) + "]");
    }
}

TEST_F(EventStreamTest, FailedBatchStaysStoredUntilItIsAskedFor) {
    StartServer();
    const auto stream = PiecesFor(HttpContentCompressionMode::None).Resolve();
    Server->SetFault(localserver::LocalServer::Fault::Fail);
    stream->SendImmediatelyAsync({"Any", {{"n", 1}}});
    // The request has to meet the fault before the fault is lifted, or the batch would simply
    // arrive.
    RunFor(0.1);
    Server->SetFault(localserver::LocalServer::Fault::None);
    // Neither eleven seconds on a healthy server nor a Flush sends the failed batch again; that
    // takes SendStoredEvents.
    RunFor(11);
    stream->Flush();
    EXPECT_THAT(Batches(), IsEmpty());

    // Asking twice in a row must not put the event into the batch twice.
    stream->SendStoredEvents();
    stream->SendStoredEvents();
    stream->Flush();
    EXPECT_EQ(DumpJson(Batches().at(0)["records"]), R"([{"n":1}])");
}

TEST_F(EventStreamTest, TimeOutsAreRetriedAtTheGivenPace) {
    const auto start = game_clock::RealTime();
    std::vector<int> seconds;
    const auto timeOut = [&] {
        seconds.push_back((game_clock::RealTime() - start).Seconds());
        return FromException<platform::HttpReply>(std::make_exception_ptr(TimeoutException()));
    };
    // Two pauses make three attempts: at 0 s, after 2000 ms at 2 s, and after 3000 ms more at 5 s.
    // Then the strategy gives up and yields false.
    EXPECT_FALSE(
        Await(std::make_shared<HttpRequestSendStrategy>(std::vector{2000, 3000})->TrySendContentAsync(timeOut)));
    EXPECT_THAT(seconds, ElementsAre(0, 2, 5));
}

TEST_F(EventStreamTest, DefinitionsSampleAndEnrich) {
    const auto user = std::make_shared<DynamicFieldDefinition>("user_id", ConfigFieldType::String);
    const auto configuration = std::make_shared<EventsConfiguration>();
    auto& definition = configuration->AllEvents["Win"];
    definition.Percent = 50;
    definition.Fields["game"] = std::make_shared<StaticFieldDefinition>("game", "brim");
    definition.Fields["who"] = std::make_shared<ReferenceFieldDefinition>("who", user);

    std::vector<std::string> sent;
    const auto note = [&](const EventList& events, SendCallback) { sent.push_back(DumpJson(events.at(0).Fields)); };
    const auto context = std::make_shared<AmbientContext>();
    EventStream stream(context, std::make_shared<BufferingEventDispatcher>(std::make_shared<DelegateEventSender>(note)),
                       std::make_shared<EventStreamSettings>(), configuration);

    // At 50 percent, seed 149 is let through and 150 is not, which fits a comparison of the last
    // two digits: 49 is below 50, and 50 is not.
    context->SetUserSeed(149);
    // The null field is dropped, and "who" is left out while the context has no user id. Repeating
    // the static value of "game" is allowed.
    stream.SendImmediatelyAsync({"Win", {{"stars", 3}, {"game", "brim"}, {"none", nullptr}}});
    context->SetUserId("7");
    stream.SendImmediatelyAsync({"Win"});
    // A value that contradicts the static "brim" throws, as does an event that the configuration
    // does not define. Neither adds to what was sent.
    EXPECT_THROW(stream.SendAsync({"Win", {{"game", "other"}}}), InvalidOperationException);
    EXPECT_THROW(stream.SendAsync(Events::LOGGED_IN), ArgumentException);
    context->SetUserSeed(150);
    stream.SendImmediatelyAsync({"Win"});
    EXPECT_THAT(sent, ElementsAre(R"({"game":"brim","stars":3})", R"({"game":"brim","who":"7"})"));
}

TEST_F(EventStreamTest, StoringProxySendsAFailedBatchFirst) {
    std::string attempts;
    StoringEventSenderProxy proxy(
        std::make_shared<DelegateEventSender>([&](const EventList& events, SendCallback done) {
            attempts += events[0].Name;
            // The names are one letter long, so the length counts the attempts: the first fails
            // and later ones succeed. Sending "b" first repeats "a", hence "aab".
            done(attempts.size() > 1);
        }));
    proxy.SendEvents({Event{"a"}}, [](bool) {});
    EXPECT_EQ(proxy.UnsentCount(), 1);
    proxy.SendEvents({Event{"b"}}, [](bool) {});
    EXPECT_EQ(attempts, "aab");
}

TEST_F(EventStreamTest, FilesLoadOldestFirstAndOneThatDoesNotOpenIsKept) {
    const auto files = std::make_shared<EventsStorageFileSystem>(DataFolder());
    EventsStorage storage(Formatter, files);
    storage.SaveEvents({Event{"first", {{"n", 1}}}});
    // A frame passes between the two saves, so that they do not fall on the same moment and one is
    // older.
    Step();
    storage.SaveEvents({Event{"second"}});
    // A folder whose name fits the pattern stands for a file that cannot be opened. Loading must
    // skip it, still return both events, and remove just the files it has read.
    std::filesystem::create_directory(DataFolder() / "Events_0.json");

    const auto events = storage.LoadEvents();
    ASSERT_THAT(events, ElementsAre(testing::Field(&Event::Name, "first"), testing::Field(&Event::Name, "second")));
    EXPECT_EQ(DumpJson(events[0].Fields), R"({"n":1})");
    EXPECT_THAT(files->GetFiles("Events_*.json"), ElementsAre("Events_0.json"));
}

}  // namespace
}  // namespace brim::services::telemetry
