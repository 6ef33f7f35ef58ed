#pragma once

#include "engine/core/math.h"
#include "frame/view.h"

namespace brim::lobby {

// The invitation to tap a tile, on a map where none has been opened.
class IMapTilesIndicatorView {
public:
    virtual ~IMapTilesIndicatorView() = default;

    virtual bool IsActivated() const = 0;

    // The hand points at a place in the world; the zero vector leaves it out.
    virtual void FadeIn(Vec3 tipHandPosition) = 0;
    virtual void FadeOut() = 0;
    virtual void FadeInWithDelay() = 0;
    virtual void Deactivate() = 0;
};

// The ribbon that announces a newly unlocked map.
class IMapUnlockedWidget : public virtual frame::IAnimatedView {
public:
    Event<> Clicked;
};

}  // namespace brim::lobby
