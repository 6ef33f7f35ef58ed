#pragma once

#include <atomic>
#include <limits>
#include <map>
#include <mutex>
#include <vector>

#include "frame/logging/target.h"

namespace brim::frame {

// Hands out one bit for each category name.
class LogCategoryRegistrar {
public:
    static constexpr LogCategory Mask = std::numeric_limits<LogCategory>::max();

    LogCategory Register(std::string name);
    std::string Get(LogCategory id) const;
    std::vector<LogCategory> GetAll() const;
    static bool IsEnabled(LogCategory mask) { return (mask & ~Mask) == 0; }

private:
    mutable std::mutex _mutex;
    std::map<LogCategory, std::string> _idToNameMap;
};

struct TargetConfig {
    bool SupportsLevel(LogLevel level) const { return MinLevel <= level && level <= MaxLevel; }

    LogLevel MinLevel;
    LogLevel MaxLevel;
    std::shared_ptr<frame::Target> Target;
};

// Decides which entries are written, and where. It starts switched off and is set up in place,
// while other threads may already be logging through it.
class LogConfig {
public:
    struct LevelRange {
        LogLevel Min = LogLevel::Trace;
        LogLevel Max = LogLevel::Fatal;
    };

    bool IsEnabled() const { return _enabled; }
    void SetIsEnabled(bool enabled) { _enabled = enabled; }

    std::shared_ptr<IFormatter> Formatter() const;
    void SetFormatter(std::shared_ptr<IFormatter> formatter);
    std::shared_ptr<LogCategoryRegistrar> CategoryRegistrar() const;

    // Also switches the levels of the range on.
    void AddTarget(LogLevel minLevel, LogLevel maxLevel, std::shared_ptr<Target> target);
    std::vector<TargetConfig> TargetConfigs() const;

    // For that tag or category, the range takes the place of the level switches.
    void SetTagFilter(std::string tag, LevelRange range);
    void SetCategoryFilter(LogCategory category, LevelRange range);

    bool IsLogEnabled(const std::string& tag, LogLevel level, LogCategory category) const;
    bool IsLogEnabled(const std::string& tag, LogLevel level) const;
    bool IsLogEnabled(LogCategory category, LogLevel level) const;

    // Back to the state before start-up. The targets are released.
    void Reset();

private:
    struct Setup {
        std::array<bool, LogLevels::Levels.size()> Levels{};
        std::map<std::string, LevelRange> TagFilters;
        std::map<LogCategory, LevelRange> CategoryFilters;
        std::shared_ptr<IFormatter> Formatter = std::make_shared<NullFormatter>();
        std::shared_ptr<LogCategoryRegistrar> Registrar = std::make_shared<LogCategoryRegistrar>();
        std::vector<TargetConfig> Targets;
    };

    bool Admits(const LevelRange* filter, LogLevel level) const;

    std::atomic<bool> _enabled = false;
    mutable std::mutex _mutex;
    Setup _setup;
};

}  // namespace brim::frame
