/*
 * Follows log lines from the logger to the console, to the crash reporter's breadcrumbs and to
 * batches posted over HTTP. The receiving end is a small server run in this process, whose free
 * port is written into the target's settings before logging is set up. Tests write lines, step the
 * loop so that batches go out, and then take what the server has gathered.
 */
#include <httplib.h>

#include "core/breadcrumbs.h"
#include "engine/data/json.h"
#include "engine/resources/resources.h"
#include "frame/logging/formatters.h"
#include "frame/logging/json_formatter_contract.h"
#include "frame/logging/local_targets.h"
#include "frame/logging/log_config.h"
#include "frame/logging/log_groups.h"
#include "frame/logging/log_setup.h"
#include "frame/logging/logger.h"
#include "platform/crash_reporter.h"
#include "support/engine_test.h"

namespace brim::frame {
namespace {

using namespace testing;

struct PlainJson : IJsonFormatter {
    std::string WriteText(ValueRef value) override { return WriteJsonText(value); }
    void ReadText(std::string_view text, ValueRef target) override { ReadJsonText(text, target); }
};

// Keeps the parsed body of each request, even when it answers with a failure, so tests can see
// attempts as well as deliveries. Requests are handled away from the test's thread, hence the lock
// around the batches.
class Collector {
public:
    // Waits until the server is running, so that the first batch cannot arrive before it listens.
    Collector() : Port(_server.bind_to_any_port("127.0.0.1")) {
        _server.Post("/push_logs", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(_mutex);
            _batches.push_back(ParseJson(request.body));
            response.status = Status;
        });
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }
    // Stopping the server ends its listening loop. The thread is declared after the server and the
    // batches, so it is joined before they are destroyed.
    ~Collector() { _server.stop(); }

    // Empties the list as well, so each call gives only what came since the one before.
    std::vector<Json> Take() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_batches, {});
    }

    // Atomic, because a test sets it while the server's thread reads it.
    std::atomic<int> Status = 200;

private:
    httplib::Server _server;
    std::mutex _mutex;
    std::vector<Json> _batches;
    std::jthread _thread;

public:
    const int Port;
};

struct LoggingTest : test::EngineTest {
    LoggingTest() {
        const LoggerConfiguration groups{{{"Controllers"}, {"Network"}, {"PopUp", false}}};
        // Works on a copy, so the address set here does not reach the loaded settings.
        auto settings = *resources::LoadSettings<TraceHallTarget::Settings>("log_collector");
        settings.Uri = fmt::format("http://127.0.0.1:{}/push_logs", Remote.Port);
        const auto categories = SetUpLogging(Config, &groups);
        AddDevelopmentTargets(Config, Crashes,
                              std::make_shared<TraceHallTarget>(std::make_shared<PlainJson>(), categories, settings));
    }

    // The groups are static and outlast the fixture, so they are initialised again with a scratch
    // configuration.
    ~LoggingTest() override {
        LogConfig scratch;
        LogGroups::Initialize(scratch, nullptr);
    }

    void WriteLines(int count) {
        for (int i = 0; i < count; ++i) {
            Log.Debug(std::to_string(i));
        }
        Step();
    }

    std::vector<int> NumbersReceived() {
        std::vector<int> numbers;
        for (const auto& batch : Remote.Take()) {
            numbers.push_back(batch["seq_number"]);
        }
        return numbers;
    }

    // The order matters: the constructor needs the server's port, and the logger is made with the
    // address of the configuration declared before it.
    Collector Remote;
    LogConfig Config;
    std::shared_ptr<platform::CrashReporter> Crashes = std::make_shared<platform::CrashReporter>();
    Logger Log = LogManager::GetLogger("Root", &Config);
};

TEST_F(LoggingTest, LinesHaveTheirExactFormAndOnlyTaggedTracesBecomeBreadcrumbs) {
    game_clock::SetNow(DateTime(2026, 1, 5, 14, 3, 7, DateTimeKind::Local) + TimeSpan::FromMilliseconds(42));
    // The hour is taken from an entry's own time stamp instead of being written as 14, so the test
    // does not depend on how the stamp treats the time zone.
    const auto time = Entry(LogLevel::Info, "Root", "").TimeStamp.ToString("HH") + ":03:07:042";

    Log.Error(LogGroups::Controllers | LogGroups::Network, "Lost", std::make_exception_ptr(IOException("no route")));
    // The fixture switches this group off, so the line must not reach the console.
    Log.Error(LogGroups::PopUp, "Switched off");
    Log.Trace(core::TracelogConstants::LOBBY_STARTED);
    // The same text as a debug line leaves no breadcrumb, and neither does a trace without the
    // tag.
    Log.Debug(core::TracelogConstants::LOBBY_STARTED);
    Log.Trace("Untagged");

    EXPECT_THAT(TakeConsoleErrors(),
                ElementsAre(time + "|ERROR|1|Root|-Controllers-Network-|Lost --> IOException: no route"));
    EXPECT_THAT(Crashes->Breadcrumbs(), ElementsAre(time + "|TRACE|1|Root|-|[Quillet] Lobby Started."));
}

TEST_F(LoggingTest, ABatchIsCutByCountOrByTimeAndParametersGoOutOnce) {
    const auto written = DateTime::UtcNow() - DateTime::UnixEpoch();
    Log.Info(LogGroups::Network, "First");
    // With the line above this makes 50, which fills a batch, so it goes out without waiting for
    // time to pass.
    WriteLines(49);
    const auto first = Remote.Take().at(0);
    EXPECT_EQ(first["additional_parameters"]["app_name"], "Brim Field");
    EXPECT_EQ(first["logs"].size(), 50u);
    EXPECT_EQ(DumpJson(first["logs"][0]),
              fmt::format(R"({{"timestamp":{},"thread":1,"level":"INFO ","tag":"Root","message":"First",)"
                          R"("categories":["Network"]}})",
                          written.Ticks() / TimeSpan::kTicksPerMillisecond));

    // The wait is counted from the first line of a batch, not from the last sending. After these 3
    // idle seconds one line is written; 4.9 seconds later nothing has gone out, and at 5.1 it has.
    RunFor(3);
    std::jthread([this] { Log.Info("From a worker"); }).join();
    RunFor(4.9);
    EXPECT_THAT(Remote.Take(), IsEmpty());
    RunFor(0.2);
    const auto second = Remote.Take().at(0);
    EXPECT_EQ(second["seq_number"], 2);
    EXPECT_TRUE(second["additional_parameters"].is_null());
    EXPECT_EQ(second["session_id"], first["session_id"]);
}

TEST_F(LoggingTest, AFailedBatchKeepsItsNumberAndItsPlace) {
    Remote.Status = 500;
    for (int flush = 0; flush < 3; ++flush) {
        WriteLines(50);
    }
    // Each flush tries the oldest batch once and goes no further when it fails, so the server sees
    // number 1 three times and never 2 or 3.
    EXPECT_THAT(NumbersReceived(), ElementsAre(1, 1, 1));

    Remote.Status = 200;
    WriteLines(50);
    // The fourth flush sends the three batches held back and then its own, in order.
    EXPECT_THAT(NumbersReceived(), ElementsAre(1, 2, 3, 4));
}

TEST_F(LoggingTest, ManyThreadsLoseNoLine) {
    {
        // The threads are joined when this block closes, so all lines are written before the step
        // that sends them.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 10; ++i) {
            threads.emplace_back([this] {
                for (int line = 0; line < 100; ++line) {
                    Log.Debug("line");
                }
            });
        }
    }
    Step();
    // Ten threads with 100 lines each make 1000 lines, which is 20 full batches of 50. A lost line
    // would leave the last batch short and unsent.
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(NumbersReceived(), expected);
}

}  // namespace
}  // namespace brim::frame
