#include "frame/logging/log_groups.h"

#include <algorithm>

#include "frame/logging/log_config.h"

namespace brim::frame {

std::vector<std::string> LoggerConfiguration::EnabledGroups() const {
    std::vector<std::string> names;
    for (const auto& group : Groups) {
        if (group.Enabled) {
            names.push_back(group.Name);
        }
    }
    return names;
}

void LogGroups::Initialize(LogConfig& config, const LoggerConfiguration* loggerConfiguration) {
    const auto category = [&](const std::string& name) -> LogCategory {
        const bool enabled = !loggerConfiguration || std::ranges::count(loggerConfiguration->EnabledGroups(), name) > 0;
        return enabled ? config.CategoryRegistrar()->Register(name) : -1;
    };
    Initialization = category("Initialization");
    Authentification = category("Authentification");
    Controllers = category("Controllers");
    Network = category("Network");
    PopUp = category("PopUp");
    MainThreadDispatcher = category("MainThreadDispatcher");
}

}  // namespace brim::frame
