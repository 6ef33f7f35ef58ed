#pragma once

#include <string>

#include "engine/time/time_span.h"
#include "frame/view.h"
#include "hud/audio/audio_manager.h"
#include "hud/panels/coins_view_contract.h"
#include "hud/rewardflight/besier_point_input.h"

namespace brim::hud {

// How far the panel reaches down from the top edge, in canvas units.
inline constexpr float kTopPanelHeight = 180;

enum class TopPanelComponentType { COINS, ENERGY, STARS };

// The bar with the three balances. A counter keeps the visibility that it was last given while the scene lasts.
class ITopPanelView : public virtual frame::IAnimatedView, public virtual hud::IViewAudioRequester {
public:
    virtual Vec3 InputAPoint() const = 0;
    virtual void SetVisibleOfComponent(TopPanelComponentType type, bool visible) = 0;
    virtual void HideAllComponents() = 0;

    // Every frame while the panel is showing.
    Event<> DoUpdate;
};

// The energy counter, with the countdown to the next refill.
class IBlockBoxView : public virtual frame::IView, public virtual hud::IBesierPointable {
public:
    virtual std::string TimeValue() const = 0;
    virtual void SetTimeValue(const std::string& text) = 0;
    virtual void SetAmount(int amount) = 0;
    virtual void UpdateNextEnergyTimer(TimeSpan timeLeft) = 0;

    // Each time the number is written, also as a flight lands on it.
    Event<int> AmountShown;
    // Each time the countdown's text changes, with the new text.
    Event<const std::string&> TimeValueChanged;
};

class IStarsView : public virtual frame::IView, public virtual hud::IBesierPointable {
public:
    virtual void SetAmount(int amount) = 0;
};

}  // namespace brim::hud
