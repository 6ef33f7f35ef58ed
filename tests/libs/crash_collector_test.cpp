#include "libs/core/crashes/crash_collector.h"

#include <map>
#include <sstream>

#include "support/engine_test.h"

namespace brim::libs {
namespace {

struct MemoryStorage : IPlatformStorage, IPlatformInfoWriter {
    bool Exists(const std::string& name) override { return Files.contains(name); }
    bool Delete(const std::string& name) override { return Files.erase(name) > 0; }
    void Write(std::ostream& writer) override { writer << "desktop"; }

    std::shared_ptr<std::istream> OpenRead(const std::string& name) override {
        return IsBroken ? throw IOException(name) : std::make_shared<std::istringstream>(Files.at(name)->str());
    }

    std::shared_ptr<std::ostream> OpenWrite(const std::string& name) override {
        return IsBroken ? throw IOException(name) : Files[name] = std::make_shared<std::ostringstream>();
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

    std::map<std::string, std::shared_ptr<std::ostringstream>> Files;
    bool IsBroken = false;
};

using CrashCollecting = test::EngineTest;

TEST_F(CrashCollecting, AReportIsStoredOnceAndAFailingStoreNeverReachesTheCaller) {
    const auto storage = std::make_shared<MemoryStorage>();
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

    storage->IsBroken = true;
    reporter.ReportException(std::make_exception_ptr(FormatException("lost")));
    EXPECT_FALSE(collector->GetCrash(ids[0]));
    EXPECT_TRUE(storage->Files.empty());
}

}  // namespace
}  // namespace brim::libs
