/*
 * Checks how an exception and its causes become report text, and how a collector stores, lists,
 * reads back and drops reports. CrashRig acts as storage, platform writer and sender at once and
 * keeps its files in a map, so a test can make one kind of file fail through Broken. Reports come
 * in through a reporter or straight through Collect. Trouble with a file does not reach the caller
 * as an exception; the fixture counts it through the collector's event.
 */
#include "libs/core/crashes/crash_collector.h"

#include <map>
#include <sstream>

#include "support/engine_test.h"

namespace brim::libs {
namespace {

using namespace testing;

// The trace is given as text, so the expected report can be compared word for word; a cause nests
// one error in another.
std::exception_ptr ErrorAt(std::string message, std::string trace, std::exception_ptr cause = nullptr) {
    return std::make_exception_ptr(AppStackTraceExcension(message, cause, trace));
}

TEST(ExceptionWriterTest, CausesAreListedAsFarAsTheyHaveATrace) {
    // The error "c" has an empty trace, so the list of causes stops before it and "d" is left out
    // too, although it has a trace. An aggregated error without a trace is still listed, with an
    // unknown location.
    const auto aggregate = std::make_exception_ptr(
        AggregateException({ErrorAt("a", "ta", ErrorAt("b", "tb", ErrorAt("c", "", ErrorAt("d", "td")))),
                            std::make_exception_ptr(IOException())}));
    EXPECT_EQ(ExceptionWriter().Format(aggregate),
              "brim::engine::AggregateException: One or more errors occurred.\n  at unknown location\n"
              "\nAggregated Exception [0]: brim::libs::AppStackTraceExcension: a\nta\n"
              "Caused by: brim::libs::AppStackTraceExcension: b\ntb\n"
              "\nAggregated Exception [1]: brim::engine::IOException: No reason\n  at unknown location\n");

    std::exception_ptr chain;
    // The chain is built from the inside out: depth 7 is made first and depth 0 ends up outermost.
    // The text goes as far as depth 5, which is the outer error and five causes.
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
        // Each reader gets its own stream over a copy of the text. A name that was never written
        // makes at() throw std::out_of_range.
        return std::make_shared<std::istringstream>(Files.at(Checked(name))->str());
    }
    std::shared_ptr<std::ostream> OpenWrite(const std::string& name) override {
        // The map and the caller share the stream, so written text shows in Files without closing
        // anything. Opening a name again starts it empty.
        return Files[Checked(name)] = std::make_shared<std::ostringstream>();
    }
    std::vector<std::string> GetFileNames(const std::string& pattern) override {
        std::vector<std::string> names;
        for (const auto& [name, file] : Files) {
            // The pattern is taken as one wildcard character and a suffix: "*.user" matches
            // "x.user" and yields "x", cut at the first dot.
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
        // Throwing here happens before the map is touched, so a failed OpenWrite leaves no empty
        // entry behind.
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
    // Rig has to be declared above, since members are initialised in order and Init takes it.
    CrashCollector& Collector = CrashCollector::Init(Rig, Rig, Rig);
    int Troubles = 0;
};

TEST_F(CrashCollectorTest, AReportIsStoredOnceAndReadBack) {
    EXPECT_THROW(CrashCollector::Init(Rig, Rig, Rig), InvalidOperationException);
    ExceptionReporter reporter;
    Collector.SubscribeOnReporter(reporter);
    // A second subscription to the same reporter must not store the report twice.
    Collector.SubscribeOnReporter(reporter);
    reporter.ReportException(ErrorAt("boom", "here"));

    const auto ids = Collector.GetCrashIds();
    ASSERT_THAT(ids, SizeIs(1));
    EXPECT_THAT(Collector.GetCrash(ids[0]),
                Optional(FieldsAre("desktop", "brim::libs::AppStackTraceExcension: boom\nhere\n", "boom", "ada",
                                   std::nullopt)));

    // An unreadable user file costs just that field, while an unreadable trace costs the whole
    // report and its files are deleted. Each raises the event once, hence two troubles.
    Rig->Broken = ".user";
    EXPECT_EQ(Collector.GetCrash(ids[0])->UserId, std::nullopt);
    Rig->Broken = ".stacktrace";
    EXPECT_FALSE(Collector.GetCrash(ids[0]));
    EXPECT_THAT(Rig->Files, IsEmpty());
    EXPECT_EQ(Troubles, 2);
}

TEST_F(CrashCollectorTest, OnlyAFailedTraceEndsACollection) {
    // The number is how many files remain: a failed trace stores none, and any other failure still
    // leaves the remaining three of four.
    for (const auto& [broken, files] :
         {std::pair{".stacktrace", 0}, {".platforminfo", 3}, {".description", 3}, {".user", 3}}) {
        Rig->Files.clear();
        Rig->Broken = broken;
        Collector.Collect(ErrorAt("boom", "here"));
        EXPECT_THAT(Rig->Files, SizeIs(files)) << broken;
        // The exchange sets the counter back to zero, so each round counts its own trouble.
        EXPECT_EQ(std::exchange(Troubles, 0), 1) << broken;
    }
}

using CrashCollecting = test::EngineTest;

TEST_F(CrashCollecting, AReportIsStoredOnceAndAFailingStoreNeverReachesTheCaller) {
    const auto storage = std::make_shared<CrashRig>();
    const auto collector = std::make_shared<CrashCollector>(storage, storage);
    ExceptionReporter reporter;
    collector->SetUserId("17").SubscribeOnReporter(reporter);
    collector->SubscribeOnReporter(reporter);
    reporter.ReportException(std::make_exception_ptr(FormatException("bad level")));

    const auto ids = collector->GetCrashIds();
    ASSERT_EQ(ids.size(), 1u);
    const auto crash = collector->GetCrash(ids[0]).value();
    EXPECT_THAT(crash.StackTrace.value(), testing::HasSubstr("bad level"));
    EXPECT_EQ(crash.PlatformInfo, "desktop");
    EXPECT_EQ(crash.UserId, "17");
    EXPECT_FALSE(crash.Contact);

    storage->Broken = "";
    // The report cannot be stored, yet nothing is thrown here. Reading the earlier report then
    // fails on its trace, which removes its files as well.
    reporter.ReportException(std::make_exception_ptr(FormatException("lost")));
    EXPECT_FALSE(collector->GetCrash(ids[0]));
    EXPECT_TRUE(storage->Files.empty());
}

}  // namespace
}  // namespace brim::libs
