#pragma once

#include "homestead/vote/sending_to_vote_popup_controller.h"
#include "hud/popups/popup.h"

namespace brim::homestead {

// The dot of one page.
class CircleBorderView final : public Component {
public:
    void SetIsActive(bool isActive);

protected:
    void Build(ui::Node& root) override { root.SetSize({32, 32}).Add<ui::Box>(); }
};

// A strip of pictures, one showing at a time. Its button can be used once the last has been seen.
class HomesteadSendingToVotePopupView final : public hud::BasePopupDecorator, public IHomesteadSendingToVotePopupView {
public:
    int CurrentPageIndex() const override { return _page; }
    void SetIsEnableSubmitButton(bool isEnabled) override { _submitButton->SetInteractable(isEnabled); }
    void SetDescriptionText(std::string text) override { _description->SetText(std::move(text)); }
    void GoToNextPage() override { TurnTo(_page + 1); }
    void NavigateToPage(hud::SwipeDirection direction) override;

protected:
    void Build(ui::Node& root) override;

private:
    void TurnTo(int page);

    std::shared_ptr<ui::Node> _strip;
    kit::Label _description;
    std::vector<std::shared_ptr<CircleBorderView>> _dots;
    int _page = 0;
};

}  // namespace brim::homestead
