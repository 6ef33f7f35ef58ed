#pragma once

#include "engine/kit/kit.h"
#include "frame/view_component.h"
#include "hud/popups/popup_contract.h"

namespace brim::hud {

// Base of the popup views. Build assigns the two buttons, either of which may be left out; a view that has an Awake
// of its own runs this one first.
class Popup : public frame::ViewComponent, public virtual IPopup, public virtual INotSkippablePopup {
public:
    void SetActiveCloseButton(bool isActive) override;
    virtual kit::Button GetSubmitButtonForTutorial() const { return _submitButton; }

protected:
    void Awake() override { InitializeButtons(); }

    virtual void PopupOnSubmitButtonClicked() { Submitted(); }
    virtual void PopupOnCloseButtonClicked() { Closed(); }

    kit::Button _closeButton;
    kit::Button _submitButton;

private:
    void InitializeButtons();
};

// A popup that leaves a breadcrumb for the crash reporter at each press: the base of nearly all of them.
class BasePopupDecorator : public Popup {
protected:
    virtual void PopupOnSubmitted();
    virtual void PopupOnClose();

private:
    void PopupOnSubmitButtonClicked() final { PopupOnSubmitted(); }
    void PopupOnCloseButtonClicked() final { PopupOnClose(); }
    void LeaveBreadcrumb(std::string_view text) const;
};

}  // namespace brim::hud
