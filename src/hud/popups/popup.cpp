/*
 * Turns presses of the close and submit buttons into the popup's Closed and Submitted events, by
 * way of virtual handlers that a derived view can replace. The decorator's handlers leave a
 * breadcrumb before they raise the event.
 */
#include "hud/popups/popup.h"

#include "core/breadcrumbs.h"
#include "engine/core/type_name.h"
#include "frame/logging/logger.h"

namespace brim::hud {

// Does nothing for a popup that was built without a close button.
void Popup::SetActiveCloseButton(bool isActive) {
    if (_closeButton) {
        _closeButton->Owner().SetActive(isActive);
    }
}

void Popup::InitializeButtons() {
    if (_closeButton) {
        _closeButton->Clicked.Add(this, &Popup::PopupOnCloseButtonClicked);
    }
    if (_submitButton) {
        _submitButton->Clicked.Add(this, &Popup::PopupOnSubmitButtonClicked);
    }
}

void BasePopupDecorator::PopupOnSubmitted() {
    LeaveBreadcrumb(core::TracelogConstants::POPUP_SUBMIT_CLICKED);
    Submitted();
}

void BasePopupDecorator::PopupOnClose() {
    LeaveBreadcrumb(core::TracelogConstants::POPUP_CLOSE_CLICKED);
    Closed();
}

void BasePopupDecorator::LeaveBreadcrumb(std::string_view text) const {
    // typeid(*this) gives the derived class, so each popup logs under its own name.
    frame::LogManager::GetLogger(SimpleName(typeid(*this))).Trace(text);
}

}  // namespace brim::hud
