#pragma once

#include <memory>
#include <vector>

#include "hud/rewardflight/atob_data.h"

namespace brim::hud {

enum class MotionsPresetEnum {
    TwirlWorld2World,
    TwirlMinimal,
    TwirlSimpleFast,
    TwirlSimple,
    TwirlMiddle,
    TwirlComplex,
    TwirlBounceInvert,
    TwirlBounce,
    Ui2UiMinimal,
    PumpkinPointPath,
};

struct MotionPresetAsset {
    MotionsPresetEnum Identifier;
    std::shared_ptr<const core::MotionData> Data;
};

struct AtoBSettings {
    ObjectTemplate MovingObjectContainer;  // Carries an AtoBItem.
};

struct AtoBTemplates {
    ObjectTemplate StarMovingObject;
    ObjectTemplate CoinMovingObject;
    ObjectTemplate PackMovingObject;
    ObjectTemplate HomesteadCurrencyMovingObject;
    ObjectTemplate CrmDecorationCurrencyMovingObject;
};

// How rewards look and move in flight.
class AtoBConfiguration {
public:
    AtoBConfiguration();

    // Null for a preset that the game does not have; a flight then takes its defaults.
    std::shared_ptr<const core::MotionData> GetMotionPresetData(MotionsPresetEnum identifier) const;
    std::shared_ptr<const core::MotionData> DefaultMotionPresetData() const { return _presets.front().Data; }

    AtoBSettings Settings;
    AtoBTemplates Templates;

private:
    std::vector<MotionPresetAsset> _presets;
};

// A body for a flight that shows one icon.
ObjectTemplate FlyingIcon(std::string icon);

}  // namespace brim::hud
