/*
 * Declares the two start-up steps that come before any controller runs: setting the log up and
 * launching the root controller. GameInitializer holds the LoggingInitializer and calls it first,
 * so that the controllers start with the log configured.
 */
#pragma once

#include <memory>

#include "frame/app/game_entry_point.h"
#include "frame/logging/log_setup.h"
#include "frame/logging/trace_hall_target.h"

namespace brim::frame {
struct LoggerConfiguration;
}
namespace brim::net {
struct CommunicationSettings;
class GameSession;
}  // namespace brim::net
namespace brim::platform {
class CrashReporter;
}

namespace brim::startup {

// Sets the process's log up. Only a debug build gets targets from here.
class LoggingInitializer final : public frame::ILoggingInitializer {
public:
    LoggingInitializer(std::shared_ptr<const frame::LoggerConfiguration> configuration,
                       std::shared_ptr<const frame::TraceHallTarget::Settings> collector,
                       std::shared_ptr<const net::CommunicationSettings> communication,
                       std::shared_ptr<platform::CrashReporter> crashReporter,
                       std::shared_ptr<net::GameSession> session);

    // Each call registers another reset and, in a debug build, adds the targets again; the flag in
    // GameInitializer keeps it to one call per initializer.
    void Initialize();
    // Adds to the same default configuration that Initialize sets up, so the reset at shutdown
    // concerns these targets too. It has no check for the kind of build.
    void AddTarget(frame::LogLevel minLevel, frame::LogLevel maxLevel, std::shared_ptr<frame::Target> target) override;

private:
    std::shared_ptr<frame::TraceHallTarget> MakeCollector(std::shared_ptr<frame::ICategoryFormatter> categories) const;

    const std::shared_ptr<const frame::LoggerConfiguration> _configuration;
    // The starting values for the collector; MakeCollector copies them before it changes the
    // address.
    const std::shared_ptr<const frame::TraceHallTarget::Settings> _collector;
    const std::shared_ptr<const net::CommunicationSettings> _communication;
    const std::shared_ptr<platform::CrashReporter> _crashReporter;
    const std::shared_ptr<net::GameSession> _session;
};

// Starts the log and then the root controller, once.
class GameInitializer : public frame::IGameInitializer {
public:
    explicit GameInitializer(std::shared_ptr<LoggingInitializer> logging) : _logging(std::move(logging)) {}

    void Run() override;

protected:
    // An override replaces only the controller step; Run still guards against a second call and
    // sets the log up first.
    virtual void InitializeControllers();

private:
    void InitializeLogging() { _logging->Initialize(); }

    const std::shared_ptr<LoggingInitializer> _logging;
    bool _isRunned = false;
};

}  // namespace brim::startup
