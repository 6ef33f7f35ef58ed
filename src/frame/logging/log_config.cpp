#include "frame/logging/log_config.h"

#include "engine/core/errors.h"
#include "engine/core/ordered_map.h"

namespace brim::frame {

LogCategory LogCategoryRegistrar::Register(std::string name) {
    const std::scoped_lock lock(_mutex);
    if (_idToNameMap.size() >= std::numeric_limits<LogCategory>::digits) {
        throw InvalidOperationException("Too many log categories");
    }
    const auto bit = LogCategory{1} << _idToNameMap.size();
    _idToNameMap[bit] = std::move(name);
    return bit;
}

std::string LogCategoryRegistrar::Get(LogCategory id) const {
    const std::scoped_lock lock(_mutex);
    return _idToNameMap.at(id);
}

std::vector<LogCategory> LogCategoryRegistrar::GetAll() const {
    const std::scoped_lock lock(_mutex);
    std::vector<LogCategory> all;
    for (const auto& [id, name] : _idToNameMap) {
        all.push_back(id);
    }
    return all;
}

std::shared_ptr<IFormatter> LogConfig::Formatter() const {
    const std::scoped_lock lock(_mutex);
    return _setup.Formatter;
}

void LogConfig::SetFormatter(std::shared_ptr<IFormatter> formatter) {
    const std::scoped_lock lock(_mutex);
    _setup.Formatter = std::move(formatter);
}

std::shared_ptr<LogCategoryRegistrar> LogConfig::CategoryRegistrar() const {
    const std::scoped_lock lock(_mutex);
    return _setup.Registrar;
}

void LogConfig::AddTarget(LogLevel minLevel, LogLevel maxLevel, std::shared_ptr<Target> target) {
    const std::scoped_lock lock(_mutex);
    const auto& added = _setup.Targets.emplace_back(minLevel, maxLevel, std::move(target));
    for (std::size_t level = 0; level < _setup.Levels.size(); ++level) {
        _setup.Levels[level] = _setup.Levels[level] || added.SupportsLevel(static_cast<LogLevel>(level));
    }
}

std::vector<TargetConfig> LogConfig::TargetConfigs() const {
    const std::scoped_lock lock(_mutex);
    return _setup.Targets;
}

void LogConfig::SetTagFilter(std::string tag, LevelRange range) {
    const std::scoped_lock lock(_mutex);
    _setup.TagFilters[std::move(tag)] = range;
}

void LogConfig::SetCategoryFilter(LogCategory category, LevelRange range) {
    const std::scoped_lock lock(_mutex);
    _setup.CategoryFilters[category] = range;
}

bool LogConfig::IsLogEnabled(const std::string& tag, LogLevel level, LogCategory category) const {
    return _enabled && IsLogEnabled(tag, level) && LogCategoryRegistrar::IsEnabled(category) &&
           IsLogEnabled(category, level);
}

bool LogConfig::IsLogEnabled(const std::string& tag, LogLevel level) const {
    const std::scoped_lock lock(_mutex);
    return Admits(Find(_setup.TagFilters, tag), level);
}

bool LogConfig::IsLogEnabled(LogCategory category, LogLevel level) const {
    const std::scoped_lock lock(_mutex);
    return Admits(Find(_setup.CategoryFilters, category), level);
}

void LogConfig::Reset() {
    _enabled = false;
    Setup released;  // Outlives the lock: a target may log as it goes.
    const std::scoped_lock lock(_mutex);
    std::swap(_setup, released);
}

bool LogConfig::Admits(const LevelRange* filter, LogLevel level) const {
    return filter ? filter->Min <= level && level <= filter->Max : _setup.Levels.at(static_cast<std::size_t>(level));
}

}  // namespace brim::frame
