#pragma once

#include "engine/anim/ease.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace brim::core {

// A reward to credit.
struct RewardData {
    RewardData(std::int64_t amount, int id) : Amount(amount), Id(id) {}
    virtual ~RewardData() = default;

    std::int64_t Amount;
    int Id;  // The number of a BrimfieldRewardTypes value.
};

// How the copies of a flight move. Each Randomize value is the share that may be taken off at random.
struct MotionData {
    float RandomizedRightOffset() const;
    float RandomizedDuration() const;
    float RandomizedStartAngle() const;
    float RandomizedDestinationAngle() const;

    Ease CurveXOffset = [](float) { return 0.0f; };  // Sideways sway.
    Ease CurveProgressRemap = ease::Linear;          // Position and scale.
    Ease CurveRotationRemap = ease::Linear;
    float Duration = 3;
    float RandomizeDuration = 0;
    float StartDelay = 0;  // Between two copies.
    float MaxMotionRadius = 1;
    float RandomizeMotionRadius = 1;
    float ScaleStart = 3;
    float ScaleEnd = 1;
    float StartAngleOffset = 0;
    float StartRandomAngle = 360;
    float RotationTargetAngle = 0;
    float RandomizeRotationTarget = 0;
};

// A reward with its flight.
struct AtoBRewardData : RewardData {
    using Motion = std::shared_ptr<const core::MotionData>;

    AtoBRewardData(std::int64_t amount, Motion motionData, int id, ObjectTemplate movingObject)
        : AtoBRewardData(amount, std::move(motionData), id, Vec3(0), std::move(movingObject)) {}
    AtoBRewardData(std::int64_t amount, Motion motionData, int id, Vec3 inputPointA, ObjectTemplate movingObject)
        : RewardData(amount, id),
          MotionData(std::move(motionData)),
          InputPointA(inputPointA),
          MovingObject(std::move(movingObject)) {}

    Motion MotionData;  // Null for the flight's defaults.
    Vec3 InputPointA;
    ObjectTemplate MovingObject;
};

// A resource that a flying reward is credited to.
class IAtoBRewardModel {
public:
    virtual ~IAtoBRewardModel() = default;

    virtual int RewardId() const = 0;

    // Credits at once and tells no view: the flight counts the counter up.
    virtual void ApplyReward(double rewardAmount) = 0;
    virtual double GetRewardedResourceValue() const = 0;

    // The flight has ended.
    virtual void Applied(const AtoBRewardData& data) { AppliedToUser(data); }

    Event<const AtoBRewardData&> AppliedToUser;
};

}  // namespace brim::core
