#include "frame/logging/log_sending.h"

#include "frame/logging/log_config.h"
#include "frame/logging/logger.h"
#include "frame/tools/collection_extensions.h"

namespace brim::frame {

std::vector<std::shared_ptr<ILogStorage>> LogExtensions::GetLogStorages(const LogConfig& config) {
    std::vector<std::shared_ptr<ILogStorage>> storages;
    for (const auto& each : config.TargetConfigs()) {
        if (auto storage = std::dynamic_pointer_cast<ILogStorage>(each.Target)) {
            storages.push_back(std::move(storage));
        }
    }
    return storages;
}

std::vector<std::string> LogExtensions::GetLogs(const LogConfig& config, int count) {
    std::vector<std::string> logs;
    for (const auto& storage : GetLogStorages(config)) {
        CollectionExtensions::AddRange(logs, storage->GetLastLogs(count));
    }
    return logs;
}

Task<std::string> LogSenderFacade::Send(TimeSpan timeFromGameStart) {
    const auto storages = LogExtensions::GetLogStorages(LogManager::Default().Config);
    if (storages.empty()) {
        throw InvalidOperationException("No log target keeps its records");
    }
    const auto description =
        fmt::format("{}\n{} {}\n{}\nGameTime: {:02}:{:02}:{:02}\n", _deviceInfo->DeviceName(), _deviceInfo->OsName(),
                    _deviceInfo->OsVersion(), _deviceInfo->ApplicationVersion(), timeFromGameStart.Hours(),
                    timeFromGameStart.Minutes(), timeFromGameStart.Seconds());
    co_return co_await _sender->Send(storages.front()->GetLastLogs(LogsCountToSend), description);
}

}  // namespace brim::frame
