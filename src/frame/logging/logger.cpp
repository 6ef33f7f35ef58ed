#include "frame/logging/logger.h"

#include "engine/core/errors.h"
#include "frame/logging/log_config.h"

namespace brim::frame {

bool Logger::IsEnabled(LogLevel level) const {
    return _config->IsLogEnabled(_tag, level);
}

void Logger::Write(LogLevel level, LogCategory category, Text message, Cause error) const {
    if (!_config->IsLogEnabled(_tag, level, category)) {
        return;
    }
    const Entry entry(level, _tag, std::string(message), category, error);
    const auto formatter = _config->Formatter();
    for (const auto& each : _config->TargetConfigs()) {
        try {
            if (each.SupportsLevel(level)) {
                each.Target->Write(entry, *formatter);
            }
        } catch (...) {
            continue;  // There is nowhere to report a broken log; the other targets still get the entry.
        }
    }
}

LogManager& LogManager::Default() {
    static LogConfig config;
    static LogManager manager{config};
    return manager;
}

Logger LogManager::GetLogger(std::string tag, LogConfig* config) {
    if (tag.empty()) {
        throw ArgumentNullException("tag");
    }
    return {std::move(tag), config ? *config : Default().Config};
}

}  // namespace brim::frame
