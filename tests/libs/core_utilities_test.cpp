#include <fstream>
#include <sstream>

#include "libs/core/concurrent_collections.h"
#include "libs/core/crashes/crash_collector.h"
#include "libs/core/md5_core.h"
#include "libs/core/small_utilities.h"
#include "libs/core/stopwatch_helper.h"
#include "libs/core/stream_extensions.h"
#include "support/engine_test.h"

namespace brim::libs {
namespace {

using namespace testing;
using CoreUtilitiesTest = test::EngineTest;

TEST_F(CoreUtilitiesTest, RacingThreadsLoseNothing) {
    constexpr int kEach = 10'000;
    ConcurrentLinkedList<int> list;
    ConcurrentDictionary<int, int> winners;
    std::atomic<int> wins = 0;
    const auto race = [&](int runner) {
        for (int n = 0; n < kEach; ++n) {
            list.Add(1);
            wins += winners.TryAdd(n, runner);
        }
    };
    {
        const std::jthread first(race, 1), second(race, 2), third(race, 3);
    }

    int listed = 0;
    for (const int one : list) {
        listed += one;
    }
    EXPECT_EQ(listed, 3 * kEach);
    EXPECT_EQ(wins, kEach);
    EXPECT_THAT(winners.Keys(), SizeIs(kEach));
    EXPECT_TRUE(winners.TryRemove(0));
    EXPECT_THROW(winners.Get(0), KeyNotFoundException);
    EXPECT_THAT(winners.ToArray(), SizeIs(kEach - 1));

    list.Clear();
    list.Add(7);
    EXPECT_EQ(*list.begin(), 7);
}

TEST_F(CoreUtilitiesTest, APoolGivesItsOldestFirstAndDisposesWhatIsIdle) {
    int made = 0;
    std::vector<int> disposed;
    ThreadSafeObjectPool<std::shared_ptr<Disposable>> pool(
        [&] { return std::make_shared<Disposable>([&, n = ++made] { disposed.push_back(n); }); }, 2);
    const std::array taken{pool.TakeOne(), pool.TakeOne(), pool.TakeOne()};
    pool.Return(taken[2]);
    pool.Return(taken[0]);
#ifndef NDEBUG
    EXPECT_THROW(pool.Return(taken[0]), net::AppException);
#endif
    pool.Dispose();
    EXPECT_THAT(disposed, ElementsAre(3, 1));
}

TEST_F(CoreUtilitiesTest, StreamsAreCopiedWholeWhateverTheirSize) {
    for (const std::size_t size : {0, 81'920, 200'000}) {
        const auto bytes = codec::RandomBytes(size);
        const auto copy = std::make_shared<std::ostringstream>();
        Await(StreamExtensions::FastCopyToAsync(std::make_shared<std::istringstream>(bytes), copy));
        EXPECT_TRUE(copy->str() == bytes) << size;
    }
    std::ifstream missing(DataFolder() / "missing");
    std::ostringstream copy;
    EXPECT_THROW(StreamExtensions::FastCopyTo(missing, copy), IOException);
}

TEST_F(CoreUtilitiesTest, DigestsAndTimingsHaveTheirTextForms) {
    EXPECT_EQ(MD5Core::GetHashString("abc"), "90-01-50-98-3C-D2-4F-B0-D6-96-3F-7D-28-E1-7F-72");
    EXPECT_THROW(MD5Core::GetHash(static_cast<const char*>(nullptr)), ArgumentNullException);

    std::vector<std::string> reports;
    {
        auto measurement = StopwatchHelper::Profile("{x}", [&](const std::string& format, fmt::format_args args) {
            reports.push_back(fmt::vformat(format, args));
        });
        Step(TimeSpan::FromMilliseconds(1235));
        measurement.Dispose();
    }
    EXPECT_THAT(reports, ElementsAre("{x} took '1,235 ms'"));
}

std::exception_ptr ErrorAt(std::string message, std::string trace, std::exception_ptr cause = nullptr) {
    return std::make_exception_ptr(AppStackTraceExcension(message, cause, trace));
}

TEST(ExceptionWriterTest, CausesAreListedAsFarAsTheyHaveATrace) {
    const auto aggregate = std::make_exception_ptr(
        AggregateException({ErrorAt("a", "ta", ErrorAt("b", "tb", ErrorAt("c", "", ErrorAt("d", "td")))),
                            std::make_exception_ptr(IOException())}));
    EXPECT_EQ(ExceptionWriter().Format(aggregate),
              "brim::engine::AggregateException: One or more errors occurred.\n  at unknown location\n"
              "\nAggregated Exception [0]: brim::libs::AppStackTraceExcension: a\nta\n"
              "Caused by: brim::libs::AppStackTraceExcension: b\ntb\n"
              "\nAggregated Exception [1]: brim::engine::IOException: No reason\n  at unknown location\n");

    std::exception_ptr chain;
    for (int depth = 7; depth >= 0; --depth) {
        chain = std::make_exception_ptr(Traced(IOException(fmt::format("depth {}", depth), chain)));
    }
    EXPECT_THAT(ExceptionWriter().Format(chain), AllOf(HasSubstr("depth 5\n  at "), Not(HasSubstr("depth 6"))));
}

// Keeps files in memory. Those with the broken extension cannot be opened.
struct CrashRig : IPlatformStorage, IPlatformInfoWriter, ICrashSender {
    bool Exists(const std::string& name) override { return Files.contains(name); }
    bool Delete(const std::string& name) override { return Files.erase(name); }
    std::shared_ptr<std::istream> OpenRead(const std::string& name) override {
        return std::make_shared<std::istringstream>(Files.at(Checked(name))->str());
    }
    std::shared_ptr<std::ostream> OpenWrite(const std::string& name) override {
        return Files[Checked(name)] = std::make_shared<std::ostringstream>();
    }
    std::vector<std::string> GetFileNames(const std::string& pattern) override {
        std::vector<std::string> names;
        for (const auto& [name, file] : Files) {
            if (name.ends_with(pattern.substr(1))) {
                names.push_back(name.substr(0, name.find('.')));
            }
        }
        return names;
    }
    void Write(std::ostream& writer) override { writer << "desktop"; }
    ICrashSender& Configure(CrashCollector&) override { return *this; }
    Task<int> Send() override { return FromResult(0); }

    std::string Checked(const std::string& name) const {
        return name.ends_with(Broken) ? throw IOException(name) : name;
    }

    std::map<std::string, std::shared_ptr<std::ostringstream>> Files;
    std::string Broken = ".none";
};

struct CrashCollectorTest : test::EngineTest {
    CrashCollectorTest() {
        Collector.SetUserId("ada").SetDescriptionLoader(MessageOf);
        Collector.InternalExceptionOccured.Subscribe([this](const auto&) { ++Troubles; });
    }

    std::shared_ptr<CrashRig> Rig = std::make_shared<CrashRig>();
    CrashCollector& Collector = CrashCollector::Init(Rig, Rig, Rig);
    int Troubles = 0;
};

TEST_F(CrashCollectorTest, AReportIsStoredOnceAndReadBack) {
    EXPECT_THROW(CrashCollector::Init(Rig, Rig, Rig), InvalidOperationException);
    ExceptionReporter reporter;
    Collector.SubscribeOnReporter(reporter);
    Collector.SubscribeOnReporter(reporter);
    reporter.ReportException(ErrorAt("boom", "here"));

    const auto ids = Collector.GetCrashIds();
    ASSERT_THAT(ids, SizeIs(1));
    EXPECT_THAT(Collector.GetCrash(ids[0]),
                Optional(FieldsAre("desktop", "brim::libs::AppStackTraceExcension: boom\nhere\n", "boom", "ada",
                                   std::nullopt)));

    Rig->Broken = ".user";
    EXPECT_EQ(Collector.GetCrash(ids[0])->UserId, std::nullopt);
    Rig->Broken = ".stacktrace";
    EXPECT_FALSE(Collector.GetCrash(ids[0]));
    EXPECT_THAT(Rig->Files, IsEmpty());
    EXPECT_EQ(Troubles, 2);
}

TEST_F(CrashCollectorTest, OnlyAFailedTraceEndsACollection) {
    for (const auto& [broken, files] :
         {std::pair{".stacktrace", 0}, {".platforminfo", 3}, {".description", 3}, {".user", 3}}) {
        Rig->Files.clear();
        Rig->Broken = broken;
        Collector.Collect(ErrorAt("boom", "here"));
        EXPECT_THAT(Rig->Files, SizeIs(files)) << broken;
        EXPECT_EQ(std::exchange(Troubles, 0), 1) << broken;
    }
}

}  // namespace
}  // namespace brim::libs
