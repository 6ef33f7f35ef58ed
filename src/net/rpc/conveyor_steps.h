#pragma once

#include <memory>

#include "net/rpc/request_conveyor.h"

namespace brim::net {

class CommunicationPause;
class IClientHttpSettings;
class ILoginService;
class INetworkStatusMonitor;
class Stopwatch;
struct CommunicationSettings;

// Refuses every call while server communication is switched off, or paused because the server did not answer.
class EnableCommunicationConveyorStep : public Object, public IRequestConveyorStep {
public:
    EnableCommunicationConveyorStep(std::shared_ptr<const CommunicationSettings> communicationSettings,
                                    std::shared_ptr<CommunicationPause> pause)
        : _communicationSettings(std::move(communicationSettings)), _pause(std::move(pause)) {}

    Task<Outcome> Process(AsyncCall<Outcome> func, RequestExecutionParams reqParams) override;

private:
    std::shared_ptr<const CommunicationSettings> _communicationSettings;
    std::shared_ptr<CommunicationPause> _pause;
};

// Repeats a call that got no response, if the call allows it, giving each attempt its slice of time.
class RepeatRequestConveyorStep : public Object, public IRequestConveyorStep {
public:
    RepeatRequestConveyorStep(std::shared_ptr<IClientHttpSettings> httpSettings,
                              std::shared_ptr<INetworkStatusMonitor> networkMonitor)
        : _httpSettings(std::move(httpSettings)), _networkMonitor(std::move(networkMonitor)) {}

    Task<Outcome> Process(AsyncCall<Outcome> func, RequestExecutionParams reqParams) override;

private:
    Task<> WaitOut(TimeSpan minimalTimeSlice, Stopwatch attempt);
    bool IsConnected();

    std::shared_ptr<IClientHttpSettings> _httpSettings;
    std::shared_ptr<INetworkStatusMonitor> _networkMonitor;
};

class IReloginExecutorRequestConveyorStep : public IRequestConveyorStep {
public:
    virtual void SetLoginExecutor(std::shared_ptr<ILoginService> auth) = 0;
};

// Logs in again when the session has expired. The call still fails, and is not repeated.
class ExpiredSessionTokenRequestConveyorStep : public Object, public IReloginExecutorRequestConveyorStep {
public:
    void SetLoginExecutor(std::shared_ptr<ILoginService> auth) override { _auth = auth; }
    Task<Outcome> Process(AsyncCall<Outcome> func, RequestExecutionParams reqParams) override;

private:
    std::weak_ptr<ILoginService> _auth;  // The login itself goes through a conveyor.
};

// The game's conveyor. It leaves the expired-session step out: the recovery strategies around each service call
// log in again, and repeat the call as well.
class Requester : public RequestConveyor {
public:
    Requester(std::shared_ptr<RepeatRequestConveyorStep> repeat,
              std::shared_ptr<EnableCommunicationConveyorStep> communication,
              std::shared_ptr<ApiRequestManager> apiRequestManager)
        : RequestConveyor(std::move(apiRequestManager)) {
        Steps = {std::move(communication), std::move(repeat)};
    }
};

}  // namespace brim::net
