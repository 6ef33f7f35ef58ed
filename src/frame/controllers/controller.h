#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/enum_names.h"
#include "frame/controllers/controller_event.h"
#include "frame/controllers/controller_factory.h"
#include "frame/controllers/controller_result.h"
#include "frame/logging/logger.h"

namespace brim::frame {

enum class ControllerState { Created, Initialized, Running, Stopped };

constexpr auto EnumEntries(ControllerState) {
    using enum ControllerState;
    return std::to_array<EnumEntry>(
        {{Created, "Created"}, {Initialized, "Initialized"}, {Running, "Running"}, {Stopped, "Stopped"}});
}

// Implemented by a controller that takes a start argument. The compiler then holds its callers to that type.
template <class TArgs>
class IControllerArgsProvider {
public:
    using Args = TArgs;

    virtual void SetArg(TArgs arg) = 0;

protected:
    ~IControllerArgsProvider() = default;
};

// The less usual ways to await a child.
struct AwaitOptions {
    std::function<void()> AddAction;  // Runs once the child has started.
    std::stop_token Token;            // Removes the child, as the parent's own stop does.
};

// A node of the one tree that the whole game runs as. The container supplies its constructor's arguments.
// A controller may be stopped from inside its own handlers, and its coroutines run on after that:
// look at StopToken() after every wait.
class ControllerBase : public Object {
public:
    ~ControllerBase() override;

    void Initialize();
    void Start();
    void Stop();

    const std::string& ControllerName() const { return Logger.Tag(); }
    bool IsRunning() const { return _state == ControllerState::Running; }

    // Stops as the first step of Stop. There is none before Start.
    std::stop_token StopToken() const;

    // Starts a child and leaves it running.
    template <class T, class... TArg>
    std::shared_ptr<T> CreateAndStart(TArg&&... arg) {
        auto child = ControllerFactory::Create<T>(std::forward<TArg>(arg)...);
        AddController(child);
        return child;
    }

    // Runs a child to its result, then removes it. Should this controller stop first, the child is removed at once,
    // and the wait goes on only if the child still sets a result: otherwise it is abandoned.
    template <class T, class... TArg>
    Task<OperationResult<typename T::ResultType>> CreateAndAddController(TArg... arg) {
        return CreateAndAddControllerWith<T>({}, std::move(arg)...);
    }

    template <class T, class... TArg>
    Task<OperationResult<typename T::ResultType>> CreateAndAddControllerWith(AwaitOptions options, TArg... arg) {
        // The child is made before the first wait, so the references hold.
        return AwaitResult<typename T::ResultType>(std::move(options),
                                                   [&] { return CreateAndStart<T>(std::move(arg)...); });
    }

    void RemoveController(const std::shared_ptr<ControllerBase>& controller);

protected:
    ControllerBase();

    virtual bool ShouldLogLifecycle() const { return true; }
    virtual void OnInitialize() {}
    virtual void OnStart() = 0;
    virtual void OnStop() {}
    virtual void AddEventHandlers() {}
    virtual void RemoveEventHandlers() {}

    // True keeps the event from travelling further along this path.
    virtual bool HandleEvent(const ControllerEvent& /*event*/) { return false; }

    std::shared_ptr<ControllerBase> Parent() const { return _parent.lock(); }
    void AddController(const std::shared_ptr<ControllerBase>& controller);

    // To this controller, then up through its ancestors.
    void DispatchBubblingEvent(const ControllerEvent& event);

    // To this controller, then to each child's subtree from the last to the first.
    bool DispatchDivingEvent(const ControllerEvent& event);

    // Tagged with the concrete class's name once the constructor has run.
    frame::Logger Logger;

private:
    using ChildStarter = std::function<std::shared_ptr<ControllerBase>()>;

    template <class TResult>
    Task<OperationResult<TResult>> AwaitResult(AwaitOptions options, ChildStarter startChild);

    // Answers whether the child completed.
    Task<bool> AwaitChild(AwaitOptions options, ChildStarter startChild,
                          std::function<AnyTask(ControllerBase&)> resultOf);
    void LogLifecycle(LogLevel level, std::string_view pattern, std::string_view subject) const;

    std::weak_ptr<ControllerBase> _parent;
    std::vector<std::shared_ptr<ControllerBase>> _childControllers;
    std::stop_source _stopToken{std::nostopstate};
    ControllerState _state = ControllerState::Created;
};

// A controller that ends with an answer. The first of Complete, Cancel and Fail decides it; the controller runs on
// until its parent, woken through the main-thread queue, removes it.
template <class TResult>
class ControllerWithResultBase : public ControllerBase {
public:
    using ResultType = TResult;

    Task<TResult> Result() const { return _resultSource.GetTask(); }

protected:
    void OnStart() override {}

    void Complete(TResult result) { _resultSource.TrySetResult(std::move(result)); }
    void Cancel() { _resultSource.TrySetCanceled(); }
    void Fail(std::exception_ptr error) { _resultSource.TrySetException(std::move(error)); }

    // Hands the error of a flow to whoever awaits this controller, who would otherwise wait for ever:
    // void OnStart() override { FailOnError(Run()); }
    Task<> FailOnError(AnyTask flow) {
        try {
            co_await flow;
        } catch (...) {
            Fail(std::current_exception());
        }
    }

private:
    TaskCompletionSource<TResult> _resultSource{Resume::Queued};
};

class ControllerWithUnitResult : public ControllerWithResultBase<UnitControllerResult> {
protected:
    void Complete() { ControllerWithResultBase::Complete(UnitControllerResult::Default); }
};

template <class TResult>
Task<OperationResult<TResult>> ControllerBase::AwaitResult(AwaitOptions options, ChildStarter startChild) {
    std::optional<Task<TResult>> result;
    const bool completed =
        co_await AwaitChild(std::move(options), std::move(startChild), [&result](ControllerBase& child) {
            return result.emplace(static_cast<ControllerWithResultBase<TResult>&>(child).Result());
        });
    co_return completed ? OperationResult<TResult>(result->Result()) : OperationResult<TResult>();
}

}  // namespace brim::frame
