#include "frame/logging/log_setup.h"

#include "frame/logging/formatters.h"
#include "frame/logging/local_targets.h"
#include "frame/logging/log_config.h"
#include "frame/logging/log_groups.h"
#include "platform/device.h"
#include "platform/share_sheet.h"

namespace brim::frame {

std::shared_ptr<ICategoryFormatter> SetUpLogging(LogConfig& config, const LoggerConfiguration* loggerConfiguration) {
    const auto categoryFormatter = std::make_shared<DefaultCategoryFormatter>(config.CategoryRegistrar());
    config.SetFormatter(std::make_shared<SlowLineFormatter>(categoryFormatter, true));
    LogGroups::Initialize(config, loggerConfiguration);
    config.SetIsEnabled(true);
    return categoryFormatter;
}

void AddDevelopmentTargets(LogConfig& config, std::shared_ptr<platform::CrashReporter> crashReporter,
                           std::shared_ptr<TraceHallTarget> collector) {
    config.AddTarget(LogLevel::Trace, LogLevel::Fatal, std::make_shared<EngineConsoleTarget>());
    config.AddTarget(LogLevel::Trace, LogLevel::Fatal, std::make_shared<CrashReportTarget>(std::move(crashReporter)));
    if (!collector) {
        return;
    }
    auto& device = platform::Device::Current();
    collector->SetParameter("app_name", platform::kProductName);
    collector->SetParameter("os", device.OperatingSystem());
    collector->SetParameter("app_version", device.ApplicationVersion);
    collector->SetParameter("udid", device.UniqueIdentifier());
    collector->SetParameter("device_name", device.Name());
    collector->SetParameter("device_model", device.Model());
    config.AddTarget(LogLevel::Trace, LogLevel::Fatal, std::move(collector));
}

}  // namespace brim::frame
