/*
 * Wraps a server call in steps, each of which gets the rest of the chain as func and decides
 * whether to run it, and how often. The first guards the call with the pause and reports back to
 * it how the exchange ended, the second repeats calls without a response, and the third renews the
 * login. Failures may be thrown or carried in the response, so the last two use Try to see both
 * alike.
 */
#include "net/rpc/conveyor_steps.h"

#include "engine/time/timer.h"
#include "net/account/login_contract.h"
#include "net/app_exception.h"
#include "net/communication_settings.h"
#include "net/http/http_settings.h"
#include "net/http/network_status_monitor.h"
#include "net/http/stopwatch.h"
#include "net/rpc/communication_pause.h"

namespace brim::net {
namespace {

using Outcome = IRequestConveyor::Outcome;

// One run of the inner chain, with its failure whether that was thrown or carried in the response.
struct Attempt {
    Outcome Response;
    std::exception_ptr Error;
};

Task<Attempt> Try(AsyncCall<Outcome> func) {
    try {
        const auto response = co_await func();
        co_return Attempt{response, response ? response->Error() : nullptr};
    } catch (...) {
        // Response stays empty here, so whoever returns it passes on no exception.
        co_return Attempt{.Error = std::current_exception()};
    }
}

}  // namespace

// The trial is asked for last, so it is used up only while the server has stalled.
Task<Outcome> EnableCommunicationConveyorStep::Process(AsyncCall<Outcome> func, RequestExecutionParams reqParams) {
    if (!_communicationSettings->EnableServerCommunication) {
        throw ApiResponseException("Communications with server is disabled");
    }
    // A call that may be repeated paces its own attempts.
    // One that no screen waits on may be the trial of a stalled server.
    if (!reqParams.IsRetryAllowed &&
        (reqParams.IsUnwatched ? _pause->HasStalled() && !_pause->TakeTrial() : _pause->IsPaused())) {
        throw ApiResponseException("Communications with server is paused: it did not answer");
    }
    auto response = co_await func();
    // Any status counts as an answer, even an error status. A failure that is neither a status nor
    // a time-out leaves the pause as it was.
    if (response && response->HttpResponse.StatusCode) {
        _pause->Note(true);
    } else if (response && Is<TimeoutException>(response->HttpResponse.Exception)) {
        _pause->Note(false);
    }
    co_return response;
}

Task<Outcome> RepeatRequestConveyorStep::Process(AsyncCall<Outcome> func, RequestExecutionParams reqParams) {
    if (!reqParams.IsRetryAllowed) {
        co_return co_await func();
    }
    const auto slices = _httpSettings->MinimalResponseTimesInMs();
    for (std::size_t trial = 0;; ++trial) {
        const Stopwatch stopwatch;
        const auto attempt = co_await Try(func);
        // Two slices allow three attempts. The last has no slice to wait out, and this test also
        // keeps slices[trial] in range.
        if (!Is<NoResponseException>(attempt.Error) || trial == slices.size()) {
            co_return attempt.Response;
        }
        co_await WaitOut(TimeSpan::FromMilliseconds(slices[trial]), stopwatch);
    }
}

// Offline, the wait ends as soon as the network is back.
Task<> RepeatRequestConveyorStep::WaitOut(TimeSpan minimalTimeSlice, Stopwatch attempt) {
    // Online, an attempt that took 2 s of a 5 s slice is followed by a 3 s wait; one that
    // outlasted its slice is repeated at once.
    if (attempt.Elapsed() < minimalTimeSlice && IsConnected()) {
        co_await Delay(minimalTimeSlice - attempt.Elapsed());
        co_return;
    }
    while (attempt.Elapsed() < minimalTimeSlice && !IsConnected()) {
        co_await Delay(TimeSpan::FromMilliseconds(_httpSettings->NetworkCheckIntervalMs()));
    }
}

bool RepeatRequestConveyorStep::IsConnected() {
    // The status is only as fresh as the last check, so each poll asks again.
    _networkMonitor->Check();
    return _networkMonitor->Status().IsConnected();
}

Task<Outcome> ExpiredSessionTokenRequestConveyorStep::Process(AsyncCall<Outcome> func,
                                                              RequestExecutionParams reqParams) {
    const auto attempt = co_await Try(func);
    if (attempt.Error && !reqParams.IsSessionLess && IsAuthError(attempt.Error)) {
        // If the login service is gone, the call just fails with its own error.
        if (const auto auth = _auth.lock()) {
            co_await auth->Authenticate();
        }
        std::rethrow_exception(attempt.Error);
    }
    co_return attempt.Response;
}

}  // namespace brim::net
