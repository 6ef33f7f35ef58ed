#pragma once

#include "engine/kit/kit.h"
#include "frame/view_component.h"
#include "voting/widget/voting_widget_controller.h"

namespace brim::voting {

// A pink button with a heart. A tab on top holds the round's count or the cool-down.
class VotingWidgetView final : public frame::ViewComponent, public IVotingWidgetView {
public:
    ui::Node& RootTransform() const override { return Owner(); }
    ui::Node& TutorialPointerTransform() const override { return *_pointerPlace; }
    void SetProgressText(std::string text) override { _progress->SetText(std::move(text)); }
    void SetProgressTimer(TimeSpan left) override;
    void SetActiveTimer(bool isActive) override { _timer->Owner().Parent()->SetActive(isActive); }
    void SetActiveProgress(bool isActive) override { _progress->Owner().Parent()->SetActive(isActive); }

protected:
    void Build(ui::Node& root) override;

private:
    kit::Label _progress;
    kit::Label _timer;
    std::shared_ptr<ui::Node> _pointerPlace;
};

}  // namespace brim::voting
