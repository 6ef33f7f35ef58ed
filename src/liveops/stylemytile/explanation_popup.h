/*
 * Declares the view that the explanation popup's controller drives through IExplanationPopup.
 * Calls about a gift are forwarded to one of two Gift values, so both gifts share one
 * implementation, while the other setters write to the bar and the label that Build fills in.
 */
#pragma once

#include "hud/popups/popup.h"
#include "liveops/stylemytile/explanation_popup_controller.h"

namespace brim::liveops {

// The bar towards the next Style My Tile map, under the two gifts that lie on the way.
class ExplanationPopup final : public hud::BasePopupDecorator, public IExplanationPopup {
public:
    void SetIsFirstGiftCollected(bool collected) override { _firstGift.SetCollected(collected); }
    void SetIsSecondGiftCollected(bool collected) override { _secondGift.SetCollected(collected); }
    void SetFirstGiftStarsCount(std::optional<int> stars) override { _firstGift.SetStars(stars); }
    void SetSecondGiftStarsCount(std::optional<int> stars) override { _secondGift.SetStars(stars); }
    void SetProgress(const SmtProgress& progress) override;
    void SetDescription(const std::string& description) override { _description->SetText(description); }

protected:
    void Build(ui::Node& root) override;

private:
    // Handles to one gift's nodes. The setters can be const because they change the nodes pointed
    // to and leave the handles alone.
    struct Gift {
        static Gift AddTo(ui::Node& row);
        void SetCollected(bool collected) const;
        void SetStars(std::optional<int> stars) const;

        kit::Image Image;
        kit::Label Stars;
    };

    Gift _firstGift;
    Gift _secondGift;
    // Null until Build assigns it, and SetProgress uses it without a check.
    std::shared_ptr<kit::ProgressBar> _progressBar;
    kit::Label _description;
};

}  // namespace brim::liveops
