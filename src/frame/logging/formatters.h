#pragma once

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "frame/logging/target.h"

namespace brim::frame {

class LogCategoryRegistrar;

class ICategoryFormatter {
public:
    virtual ~ICategoryFormatter() = default;
    virtual std::vector<std::string> GetAsStringArray(LogCategory categories) = 0;
    virtual std::string GetString(LogCategory categories) = 0;
};

// Names categories in the order of their registration: "-Initialization-Network-", or "-" for none.
class DefaultCategoryFormatter : public ICategoryFormatter {
public:
    explicit DefaultCategoryFormatter(std::shared_ptr<LogCategoryRegistrar> categoryRegistry)
        : _categoryRegistry(std::move(categoryRegistry)) {}

    std::vector<std::string> GetAsStringArray(LogCategory categories) override;
    std::string GetString(LogCategory categories) override;

private:
    std::shared_ptr<LogCategoryRegistrar> _categoryRegistry;
    std::mutex _mutex;
    std::map<LogCategory, std::string> _cachedOutputCategories;
};

// A few buffers that any thread may borrow, so that building a line does not grow a new one each time.
class FixedStringBuilderPool {
public:
    FixedStringBuilderPool();

    // Spins while all are out.
    std::string& Get(std::size_t& slot);
    void Return(std::size_t slot);

private:
    struct Builder {
        std::string Text;
        std::atomic_flag IsOut;
    };

    std::array<Builder, 7> _builders;
    std::atomic<std::uint32_t> _index = 0;
};

// "14:03:07:042|INFO |1|RootController|-Controllers-|Starting 'RootController'", then " --> " and the error, if any.
class SlowLineFormatter : public IFormatter {
public:
    // Without a category formatter the line has no category column.
    SlowLineFormatter(std::shared_ptr<ICategoryFormatter> categoryFormatter, bool doAsyncExceptionCleanup)
        : _categoryFormatter(std::move(categoryFormatter)), _doAsyncExceptionCleanup(doAsyncExceptionCleanup) {}

    std::string Format(const Entry& entry) override;

private:
    std::shared_ptr<ICategoryFormatter> _categoryFormatter;
    bool _doAsyncExceptionCleanup;
    FixedStringBuilderPool _pool;
};

namespace ExceptionUtil {

// Takes out of an error's text what only the run time put there: its inner namespaces and ABI tags.
std::string CleanStackTrace(std::string text);

}  // namespace ExceptionUtil

namespace LogEnvironment {

// 1 for the main thread; the others are numbered as they first ask.
int CurrentManagedThreadId();

}  // namespace LogEnvironment
}  // namespace brim::frame
