#pragma once

#include <stop_token>

#include "engine/anim/animator.h"
#include "engine/async/task.h"
#include "engine/kit/kit.h"
#include "engine/time/time_span.h"
#include "frame/view_component.h"

namespace brim::voting {

enum class VoteProgressBarState { Progress, Pending, NoContent };

class IVoteProgressBarView : public virtual frame::IView {
public:
    virtual void SetState(VoteProgressBarState state) = 0;
    virtual void SetPendingTimer(TimeSpan left) = 0;
    virtual Vec3 BoxWorldPosition() const = 0;
    virtual void UpdateProgress(int current, int max) = 0;

    // A stop leaves the bar where it has got to, and ends the task.
    virtual Task<> UpdateProgressAnimated(int current, int max, std::stop_token stopToken) = 0;
};

// The way to the round's gift: the votes cast, or else the wait until votes count again.
class VoteProgressBarView final : public frame::ViewComponent, public IVoteProgressBarView {
public:
    void SetState(VoteProgressBarState state) override;
    void SetPendingTimer(TimeSpan left) override;
    Vec3 BoxWorldPosition() const override { return _box->Owner().Position(); }
    void UpdateProgress(int current, int max) override;
    Task<> UpdateProgressAnimated(int current, int max, std::stop_token stopToken) override;

protected:
    void Build(ui::Node& root) override;

private:
    std::shared_ptr<kit::ProgressBar> _slider;
    std::shared_ptr<ui::Node> _pending;
    kit::Label _pendingTimer;
    kit::Label _noContent;
    kit::Image _box;
    std::shared_ptr<Animator> _boxAnimator;
};

}  // namespace brim::voting
