#pragma once

#include "engine/core/event.h"

// Controllers see views only through interfaces. View interfaces inherit virtually, and hold their events as members.
namespace brim::frame {

class IView {
public:
    virtual ~IView() = default;
    virtual void SetActive(bool isActive) = 0;
};

class IAnimatedView : public virtual IView {
public:
    virtual void SetActiveAnimated(bool isActive) = 0;
};

class ICloseView {
public:
    virtual ~ICloseView() = default;

    Event<> Closed;
};

}  // namespace brim::frame
