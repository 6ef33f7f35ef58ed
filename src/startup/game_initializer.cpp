/*
 * Prepares logging and then creates and starts the root controller. GameInitializer::Run drives
 * both steps and lets them happen once per instance. The log configuration is the default log
 * manager's, shared with the rest of the process, while the root controller lives in a slot that
 * belongs to the current run.
 */
#include "startup/game_initializer.h"

#include "engine/core/per_run.h"
#include "engine/runtime.h"
#include "frame/logging/log_config.h"
#include "frame/logging/log_groups.h"
#include "frame/logging/log_setup.h"
#include "net/account/game_session.h"
#include "net/communication_settings.h"
#include "net/rpc/json_formatter.h"
#include "startup/chain/root_controller.h"

namespace brim::startup {
namespace {

const auto Log = frame::LogManager::GetLogger("GameInitializer");

}  // namespace

LoggingInitializer::LoggingInitializer(std::shared_ptr<const frame::LoggerConfiguration> configuration,
                                       std::shared_ptr<const frame::TraceHallTarget::Settings> collector,
                                       std::shared_ptr<const net::CommunicationSettings> communication,
                                       std::shared_ptr<platform::CrashReporter> crashReporter,
                                       std::shared_ptr<net::GameSession> session)
    : _configuration(std::move(configuration)),
      _collector(std::move(collector)),
      _communication(std::move(communication)),
      _crashReporter(std::move(crashReporter)),
      _session(std::move(session)) {}

void LoggingInitializer::Initialize() {
    auto& config = frame::LogManager::Default().Config;
    // The configuration is not owned by this object, so it is reset at shutdown; otherwise the
    // targets of one run would still be there for the next in the same process.
    AtShutdown([&config] { config.Reset(); });
    const auto categories = frame::SetUpLogging(config, _configuration.get());
    if (kIsDebugBuild) {
        // Its batches name the device, so they wait for the terms, and they go nowhere without a server.
        const auto collector = _communication->EnableServerCommunication ? MakeCollector(categories) : nullptr;
        if (collector) {
            // Holding comes before the handler is attached, so a release for terms that are
            // already accepted cannot be undone by a later hold.
            collector->Hold();
            const auto accepted = _session->TermsAccepted();
            // Both locals are captured by value because the handler may run after this method has
            // returned. If the wait for the terms ends in anything but success, the collector
            // stays held.
            accepted.OnSettled([collector, accepted] {
                if (accepted.IsSucceeded()) {
                    collector->Release();
                }
            });
        }
        // The collector is null here when server communication is off.
        frame::AddDevelopmentTargets(config, _crashReporter, collector);
    }
}

void LoggingInitializer::AddTarget(frame::LogLevel minLevel, frame::LogLevel maxLevel,
                                   std::shared_ptr<frame::Target> target) {
    frame::LogManager::Default().Config.AddTarget(minLevel, maxLevel, std::move(target));
}

std::shared_ptr<frame::TraceHallTarget> LoggingInitializer::MakeCollector(
    std::shared_ptr<frame::ICategoryFormatter> categories) const {
    // Works on a copy, so that the address set below does not change the shared settings. A
    // non-empty collector address from the communication settings wins over the one in the copy.
    auto settings = *_collector;
    if (!_communication->LogCollectorUrl.empty()) {
        settings.Uri = _communication->LogCollectorUrl;
    }
    return std::make_shared<frame::TraceHallTarget>(std::make_shared<net::JsonFormatter>(), std::move(categories),
                                                    settings);
}

void GameInitializer::Run() {
    // The flag is set before any work, so a nested call returns at once, and a run that threw is
    // not tried again.
    if (std::exchange(_isRunned, true)) {
        return;
    }
    InitializeLogging();
    Log.Trace(frame::LogGroups::Initialization, "Run");
    InitializeControllers();
}

void GameInitializer::InitializeControllers() {
    // This is a reference to the run's slot, not a local pointer: the slot keeps the controller
    // alive after this method returns. It is filled before Start, so code that runs inside Start
    // already finds the root there.
    auto& root = PerRun<std::shared_ptr<RootController>>();
    root = frame::ControllerFactory::Create<RootController>();
    if (!root) {
        throw InvalidOperationException("There is no root controller");
    }
    root->Start();
}

}  // namespace brim::startup
