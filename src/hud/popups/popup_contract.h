#pragma once

#include "frame/controllers/controller_result.h"
#include "frame/view.h"
#include "hud/rewardflight/besier_point_input.h"

namespace brim::hud {

class IPopup : public virtual frame::IView {
public:
    Event<> Closed;
    Event<> Submitted;
};

// A popup whose close button can be hidden while a choice is compulsory.
class INotSkippablePopup {
public:
    virtual ~INotSkippablePopup() = default;
    virtual void SetActiveCloseButton(bool isActive) = 0;
};

struct PopupControllerResult : frame::IControllerResult {
    explicit PopupControllerResult(bool submitted) : Submitted(submitted) {}

    bool Submitted;
};

// Adds where the reward's flight starts.
struct RVPopupControllerResult : PopupControllerResult {
    using PopupControllerResult::PopupControllerResult;

    BesierPointInput Point;
};

}  // namespace brim::hud
