#pragma once

#include <atomic>
#include <vector>

#include "engine/data/shape.h"
#include "frame/logging/entry.h"

namespace brim::frame {

class LogConfig;

struct LogGroup {
    std::string Name = "Default";
    bool Enabled = true;

    void Fields(FieldList& fields) {
        fields("_name", Name);
        fields("_enabled", Enabled);
    }
};

// Settings: which categories are written.
struct LoggerConfiguration {
    std::vector<LogGroup> Groups;

    std::vector<std::string> EnabledGroups() const;
    void Fields(FieldList& fields) { fields("_logGroups", Groups); }
};

// The game's log categories. Each is 0 until start-up, then its bit, or -1 when it is switched off.
class LogGroups {
public:
    // Without settings, all are on.
    static void Initialize(LogConfig& config, const LoggerConfiguration* loggerConfiguration);

    static inline std::atomic<LogCategory> Initialization;
    static inline std::atomic<LogCategory> Authentification;
    static inline std::atomic<LogCategory> Controllers;
    static inline std::atomic<LogCategory> Network;
    static inline std::atomic<LogCategory> PopUp;
    static inline std::atomic<LogCategory> MainThreadDispatcher;
};

}  // namespace brim::frame
