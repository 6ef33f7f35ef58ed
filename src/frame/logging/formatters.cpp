/*
 * Turns a log entry into one line of text: time, level, thread number, tag, optional categories,
 * message and error. The line is built in a buffer borrowed from a small pool, and category names
 * come from a cache keyed by the whole mask.
 */
#include "frame/logging/formatters.h"

#include <thread>

#include <fmt/format.h>

#include "engine/async/main_thread.h"
#include "engine/core/errors.h"
#include "engine/core/scope_guard.h"
#include "frame/logging/log_config.h"

namespace brim::frame {
namespace {

constexpr std::size_t kInitialCapacity = 500;
constexpr std::size_t kMaxKeptCapacity = 5000;

}  // namespace

std::vector<std::string> DefaultCategoryFormatter::GetAsStringArray(LogCategory categories) {
    std::vector<std::string> names;
    for (const auto bit : _categoryRegistry->GetAll()) {
        if ((categories & bit) != 0) {
            names.push_back(_categoryRegistry->Get(bit));
        }
    }
    return names;
}

std::string DefaultCategoryFormatter::GetString(LogCategory categories) {
    const std::scoped_lock lock(_mutex);
    // The text starts as "-" and each name adds itself and another "-", so mask 0 stays "-" and
    // names A and B give "-A-B-". Later calls with the same mask reuse the text of the first.
    const auto [cached, isNew] = _cachedOutputCategories.try_emplace(categories, "-");
    if (isNew) {
        for (const auto& name : GetAsStringArray(categories)) {
            cached->second += name + "-";
        }
    }
    return cached->second;
}

FixedStringBuilderPool::FixedStringBuilderPool() {
    for (auto& builder : _builders) {
        builder.Text.reserve(kInitialCapacity);
    }
}

std::string& FixedStringBuilderPool::Get(std::size_t& slot) {
    while (true) {
        slot = _index++ % _builders.size();
        // The counter only spreads the callers over the slots; the flag is what gives one caller
        // sole use of a buffer.
        if (!_builders[slot].IsOut.test_and_set()) {
            return _builders[slot].Text;
        }
        std::this_thread::yield();
    }
}

void FixedStringBuilderPool::Return(std::size_t slot) {
    auto& [text, isOut] = _builders[slot];
    if (text.capacity() > kMaxKeptCapacity) {
        // shrink_to_fit goes by size, so the resize sets how much room is kept.
        text.resize(kMaxKeptCapacity);
        text.shrink_to_fit();
    }
    // The text is cleared before the flag, since another thread may take the buffer as soon as the
    // flag drops.
    text.clear();
    isOut.clear();
}

std::string SlowLineFormatter::Format(const Entry& entry) {
    std::size_t slot = 0;
    auto& line = _pool.Get(slot);
    // The guard also runs when formatting throws; otherwise the slot would stay taken. On return,
    // the line is copied out first.
    const ScopeGuard giveBack([&] { _pool.Return(slot); });

    fmt::format_to(std::back_inserter(line), "{}|{}|{}|{}|", entry.TimeStamp.ToString("HH:mm:ss:fff"),
                   LogLevels::Levels.at(static_cast<std::size_t>(entry.Level)),
                   LogEnvironment::CurrentManagedThreadId(), entry.Tag);
    if (_categoryFormatter) {
        line.append(_categoryFormatter->GetString(entry.Category)).append("|");
    }
    line += entry.Message;
    if (entry.Exception) {
        const auto error = Describe(entry.Exception);
        line.append(" --> ").append(_doAsyncExceptionCleanup ? ExceptionUtil::CleanStackTrace(error) : error);
    }
    return line;
}

std::string ExceptionUtil::CleanStackTrace(std::string text) {
    for (const std::string_view noise : {"__cxx11::", "__n4861::", "(anonymous namespace)::", "[abi:cxx11]"}) {
        for (auto at = text.find(noise); at != std::string::npos; at = text.find(noise, at)) {
            text.erase(at, noise.size());
        }
    }
    return text;
}

int LogEnvironment::CurrentManagedThreadId() {
    static std::atomic<int> lastId = 1;
    thread_local const int id = main_thread::IsCurrent() ? 1 : ++lastId;
    return id;
}

}  // namespace brim::frame
