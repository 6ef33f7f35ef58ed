/*
 * Takes a controller from Created through Initialized and Running to Stopped, with no way back,
 * and keeps the links along which starts, stops and events travel. Parents own their children,
 * while children refer back weakly. AwaitChild joins this lifecycle to coroutines: it starts a
 * child, waits for its result and removes it, whether the result or a stop comes first.
 */
#include "frame/controllers/controller.h"

#include <fmt/format.h>

#include "engine/async/cancellation.h"
#include "engine/core/console.h"
#include "frame/logging/log_groups.h"

namespace brim::frame {

ControllerBase::ControllerBase() : Logger(LogManager::GetLogger("ControllerBase")) {}

ControllerBase::~ControllerBase() = default;

void ControllerBase::Initialize() {
    if (_state != ControllerState::Created) {
        throw InvalidOperationException("Initialized called from non-'Created' state");
    }
    // In the base constructor typeid would still name ControllerBase, so the logger is replaced
    // here.
    Logger = LogManager::GetLogger(SimpleName(typeid(*this)));
    LogLifecycle(LogLevel::Trace, "Initializing '{0}'", ControllerName());
    OnInitialize();
    _state = ControllerState::Initialized;
}

void ControllerBase::Start() {
    if (_state != ControllerState::Initialized) {
        throw InvalidOperationException(
            fmt::format("Controller should be initialized before adding. Current state: {0}", NameOf(_state)));
    }
    // Keeps this object alive if OnStart leads to its own removal.
    const auto self = shared_from_this();
    _stopToken = {};
    LogLifecycle(LogLevel::Info, "Starting '{0}'", ControllerName());
    // Set before OnStart, so that AddController starts children added there at once and a handler
    // may already call Stop.
    _state = ControllerState::Running;
    AddEventHandlers();
    OnStart();
}

void ControllerBase::Stop() {
    if (_state != ControllerState::Running) {
        throw InvalidOperationException(
            fmt::format("Controller can not be stopped from current state: {0}", NameOf(_state)));
    }
    const auto self = shared_from_this();
    LogLifecycle(LogLevel::Info, "Stopping '{0}'", ControllerName());
    // Comes first, while the state is still Running: the stop callbacks in AwaitChild remove
    // awaited children through RemoveController before the loop below sees the rest.
    _stopToken.request_stop();
    // Walks a copy because RemoveController erases from the list. Stopping one child may stop
    // another, hence the check before each removal.
    for (const auto& child : std::vector(_childControllers)) {
        if (child->IsRunning()) {
            RemoveController(child);
        }
    }
    OnStop();
    RemoveEventHandlers();
    _state = ControllerState::Stopped;
}

std::stop_token ControllerBase::StopToken() const {
    // The source is built without a stop state, and Start gives it one.
    if (!_stopToken.stop_possible()) {
        throw NullReferenceException(ControllerName() + " has no stop token before it starts");
    }
    return _stopToken.get_token();
}

void ControllerBase::AddController(const std::shared_ptr<ControllerBase>& controller) {
    if (!controller) {
        throw NullReferenceException("No controller to add to " + ControllerName());
    }
    Logger.Debug(LogGroups::Controllers,
                 "Add child controller " + controller->ControllerName() + " to " + ControllerName());
    // Set before the child starts, so that events it dispatches from OnStart can already bubble
    // up.
    controller->_parent = Weak(this);
    _childControllers.push_back(controller);
    if (IsRunning()) {
        controller->Start();
    }
}

void ControllerBase::RemoveController(const std::shared_ptr<ControllerBase>& controller) {
    if (!controller) {
        throw NullReferenceException("No controller to remove from " + ControllerName());
    }
    const auto child = controller;  // The caller's pointer may be reset by what the stop sets off.
    const auto self = shared_from_this();
    Logger.Debug("Remove child controller " + child->ControllerName() + " from " + ControllerName());
    // The parent link is cut after the stop, so events sent while the child stops still find their
    // way up.
    child->Stop();
    child->_parent.reset();
    std::erase(_childControllers, child);
}

void ControllerBase::DispatchBubblingEvent(const ControllerEvent& event) {
    const auto self = shared_from_this();
    const auto name = SimpleName(typeid(event));
    if (HandleEvent(event)) {
        LogLifecycle(LogLevel::Trace, "Handled event '{0}' by '{1}'", name);
    } else if (const auto parent = Parent()) {
        LogLifecycle(LogLevel::Trace, "Passing event '{0}' to parent", name);
        parent->DispatchBubblingEvent(event);
    } else {
        LogLifecycle(LogLevel::Warn, "Event '{0}' is unprocessed", name);
    }
}

bool ControllerBase::DispatchDivingEvent(const ControllerEvent& event) {
    const auto self = shared_from_this();
    if (HandleEvent(event)) {
        return true;
    }
    // Handlers may remove children during the walk, so the index is checked against the current
    // size. If the last of three children removes two, index 1 is logged as gone and index 0 still
    // gets the event. A child's answer is dropped: true ends the walk in its own subtree, not
    // among its siblings.
    for (auto index = _childControllers.size(); index-- > 0;) {
        if (index < _childControllers.size()) {
            _childControllers[index]->DispatchDivingEvent(event);
        } else {
            Logger.Error(
                fmt::format("Diving event {0} of {1} was dispatched but target child id:{2} was already disposed!",
                            SimpleName(typeid(event)), ControllerName(), index));
        }
    }
    return false;
}

Task<bool> ControllerBase::AwaitChild(AwaitOptions options, ChildStarter startChild,
                                      std::function<AnyTask(ControllerBase&)> resultOf) {
    const LinkedStopSource linked{StopToken(), options.Token};
    if (linked.Token().stop_requested()) {
        co_return false;
    }
    std::shared_ptr<ControllerBase> child;
    try {
        child = startChild();
    } catch (...) {
        // A start that fails because of a stop or a cancellation counts as not completed, not as
        // an error.
        if (linked.Token().stop_requested() || Is<OperationCanceledException>(std::current_exception())) {
            co_return false;
        }
        throw;
    }
    // Taken while the child is held, since removeOnce lets go of it before the result is read.
    const AnyTask result = resultOf(*child);
    if (options.AddAction) {
        options.AddAction();
    }

    // Letting go of a removed child is what ends a hopeless wait: when the child dies, its result is abandoned.
    // A child whose start has stopped this controller is gone already.
    const auto removeOnce = [&] {
        // Emptying child before the removal makes a second call do nothing, whether it comes from
        // the stop callback, from the line after the wait or from within the removal itself.
        if (const auto leaving = std::exchange(child, nullptr); leaving && (leaving->IsRunning() || IsRunning())) {
            RemoveController(leaving);
        }
    };
    std::exception_ptr error;
    try {
        // Lives inside the try block, so it is gone before removeOnce is called directly below.
        const StopCallback removeOnStop(linked.Token(), [&] { console::Guarded(removeOnce); });
        co_await result;
    } catch (...) {
        error = std::current_exception();
    }
    removeOnce();
    // Rethrown after the removal, so a failed child leaves the tree too. A cancelled or abandoned
    // result is not a fault and gives false.
    if (result.IsFaulted()) {
        std::rethrow_exception(error);
    }
    co_return result.IsSucceeded();
}

// In a pattern {0} is the subject and {1} this controller's name, which is why callers pass one
// argument.
void ControllerBase::LogLifecycle(LogLevel level, std::string_view pattern, std::string_view subject) const {
    if (ShouldLogLifecycle() && Logger.IsEnabled(level)) {
        Logger.Write(level, LogGroups::Controllers, fmt::format(fmt::runtime(pattern), subject, ControllerName()));
    }
}

}  // namespace brim::frame
