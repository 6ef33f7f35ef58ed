#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/time/time_span.h"

// Sending the recent log as a report. Records are UTF-8.
namespace brim::frame {

class LogConfig;

// Implemented by a target that keeps its recent records.
class ILogStorage {
public:
    virtual ~ILogStorage() = default;
    virtual std::vector<std::string> GetLastLogs(int count) = 0;
};

class ILogSender {
public:
    virtual ~ILogSender() = default;
    virtual Task<std::string> Send(std::vector<std::string> logs, std::string description) = 0;
};

class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    virtual std::string DeviceName() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string UniqueIdentifier() const = 0;
    virtual std::string OsName() const = 0;
    virtual std::string OsVersion() const = 0;
    virtual std::string ApplicationVersion() const = 0;
};

namespace LogExtensions {

std::vector<std::shared_ptr<ILogStorage>> GetLogStorages(const LogConfig& config);

// The last `count` records of each storage in turn.
std::vector<std::string> GetLogs(const LogConfig& config, int count);

}  // namespace LogExtensions

// Sends the last records of the first storage, with a few lines on the device and the time played.
class LogSenderFacade : public Object {
public:
    static constexpr int LogsCountToSend = 2;

    LogSenderFacade(std::shared_ptr<ILogSender> sender, std::shared_ptr<IDeviceInfo> deviceInfo)
        : _sender(std::move(sender)), _deviceInfo(std::move(deviceInfo)) {}

    Task<std::string> Send(TimeSpan timeFromGameStart);

private:
    std::shared_ptr<ILogSender> _sender;
    std::shared_ptr<IDeviceInfo> _deviceInfo;
};

}  // namespace brim::frame
