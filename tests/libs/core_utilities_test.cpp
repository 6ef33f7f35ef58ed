/*
 * Drives the small core helpers and checks their visible results: collections under racing
 * threads, an object pool, stream copying, MD5 text, a profiling scope, conditional scopes and
 * weak targets. The tests share nothing beyond the engine fixture, so each builds its own objects.
 * Callbacks handed to the helpers capture test locals by reference, so those locals have to
 * outlive the helper that calls back.
 */
#include <fstream>
#include <sstream>

#include "libs/core/concurrent_collections.h"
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
        // The three runners offer the same keys 0 to 9,999, so every key is contested and one
        // TryAdd per key may win, which makes 10,000 wins against 30,000 list entries.
        for (int n = 0; n < kEach; ++n) {
            list.Add(1);
            wins += winners.TryAdd(n, runner);
        }
    };
    {
        // The jthreads join when this block ends, so the reads below run with no writer left.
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
    // Each object made takes the next number and records it on disposal, so the list tells which
    // objects were disposed and in what order.
    ThreadSafeObjectPool<std::shared_ptr<Disposable>> pool(
        [&] { return std::make_shared<Disposable>([&, n = ++made] { disposed.push_back(n); }); }, 2);
    const std::array taken{pool.TakeOne(), pool.TakeOne(), pool.TakeOne()};
    // Objects 3 and 1 go back in that order and 2 stays out, so Dispose reports 3, 1 and leaves 2
    // alone.
    pool.Return(taken[2]);
    pool.Return(taken[0]);
#ifndef NDEBUG
    // A second return of the same object is checked for only in builds without NDEBUG.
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
        // Comparing inside EXPECT_TRUE keeps a failure message to the size instead of printing up
        // to 200,000 random bytes.
        EXPECT_TRUE(copy->str() == bytes) << size;
    }
    std::ifstream missing(DataFolder() / "missing");
    std::ostringstream copy;
    EXPECT_THROW(StreamExtensions::FastCopyTo(missing, copy), IOException);
}

TEST_F(CoreUtilitiesTest, DigestsAndTimingsHaveTheirTextForms) {
    EXPECT_EQ(MD5Core::GetHashString("abc"), "90-01-50-98-3C-D2-4F-B0-D6-96-3F-7D-28-E1-7F-72");
    EXPECT_THROW(MD5Core::GetHash(static_cast<const char*>(nullptr)), ArgumentNullException);
    // Following each ASCII letter with a zero byte gives little-endian UTF-16, so "abc" becomes
    // six bytes and has another digest.
    const MD5Core::Encoding utf16 = [](std::string_view ascii) {
        std::string bytes;
        for (const char letter : ascii) {
            bytes += {letter, '\0'};
        }
        return bytes;
    };
    EXPECT_EQ(MD5Core::GetHashString("abc", utf16), "CE-14-73-CF-80-C6-B3-FD-A8-E3-DF-C0-06-AD-C3-15");
    EXPECT_EQ(MD5Core::GetHash("abc", utf16), MD5Core::GetHash(utf16("abc")));
    // An empty encoding is refused, and the message names the overload that needs none.
    EXPECT_THAT([] { MD5Core::GetHash("abc", {}); },
                ThrowsMessage<ArgumentNullException>(HasSubstr("Consider using the GetHash(string) overload")));
    EXPECT_THAT([] { MD5Core::GetHashString("abc", {}); },
                ThrowsMessage<ArgumentNullException>(HasSubstr("Consider using the GetHashString(string) overload")));

    std::vector<std::string> reports;
    {
        // The braces in the name must survive formatting as plain text and not be taken for a
        // placeholder.
        auto measurement = StopwatchHelper::Profile("{x}", [&](const std::string& format, fmt::format_args args) {
            reports.push_back(fmt::vformat(format, args));
        });
        Step(TimeSpan::FromMilliseconds(1235));
        measurement.Dispose();
    }
    EXPECT_THAT(reports, ElementsAre("{x} took '1,235 ms'"));
}

TEST_F(CoreUtilitiesTest, AConditionalScopeIsMadeOnlyWhenAskedAndALostTargetIsAnError) {
    int made = 0;
    int disposed = 0;
    const auto scope = [&] {
        ++made;
        return std::make_shared<const Disposable>([&] { ++disposed; });
    };
    const auto skipped = Using::Conditional(false, scope);
    // The shared null scope is returned without calling the factory, and it can be disposed like a
    // real one.
    skipped->Dispose();
    EXPECT_EQ(skipped, Disposable::NullDisposable);
    EXPECT_EQ(made, 0);
    Using::Conditional(true, scope)->Dispose();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(disposed, 1);

    auto target = std::make_shared<int>(5);
    const std::weak_ptr weak = target;
    EXPECT_EQ(TypeExtensions::GetUnsafe(weak), target);
    // This was the last owner, so the weak pointer has expired by the next call.
    target.reset();
    EXPECT_THAT([&] { TypeExtensions::GetUnsafe(weak); }, ThrowsMessage<InvalidOperationException>("GetUnsafe failed"));
}

}  // namespace
}  // namespace brim::libs
