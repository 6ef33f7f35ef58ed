#pragma once

#include "engine/time/time_span.h"
#include "frame/view.h"

namespace brim::homestead {

class IHomesteadTopPanelView : public virtual frame::IView {
public:
    virtual void SetActiveLogo(bool isActive) = 0;
};

class IHomesteadBackButtonView : public virtual frame::IView {
public:
    // Lets tokens land on the button, for the screens that hide the token counter.
    virtual void SetActiveTokensAtoBViewHandler(bool isActive) = 0;

    Event<> Clicked;
};

class IHomesteadCurrencyView : public virtual frame::IView {
public:
    virtual void SetAmount(double amount) = 0;
};

class IHomesteadLogoView : public virtual frame::IView {
public:
    virtual void SetRemainTime(TimeSpan time) = 0;

    Event<> Clicked;
};

}  // namespace brim::homestead
