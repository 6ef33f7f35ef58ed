#pragma once

#include <memory>

#include "engine/core/enum_names.h"
#include "engine/scene/scene_object.h"

// Safe areas are in screen pixels, from the bottom left corner.
namespace brim::frame {

enum class SimDevice { None, iPhoneX, iPhoneXsMax };

constexpr auto EnumEntries(SimDevice) {
    using enum SimDevice;
    return std::to_array<EnumEntry>({{None, "None"}, {iPhoneX, "iPhoneX"}, {iPhoneXsMax, "iPhoneXsMax"}});
}

struct SafeAreaSimulationData {
    // The simulated phone's safe area at this screen's size; outside an editor, always the screen's own.
    Rect GetSafeArea() const;

    SimDevice Sim = SimDevice::None;
};

// Steps through the simulated phones at a key press. Outside an editor it removes itself.
class SafeAreaSimulation : public Component {
public:
    Rect GetSafeArea() const { return _safeAreaSim.GetSafeArea(); }
    void ToggleSafeArea();

    char Key = 'A';

protected:
    void Awake() override;
    void Update() override;

private:
    SafeAreaSimulationData _safeAreaSim;
};

// Which insets a panel keeps; on the other sides it reaches the screen's edge.
// Left and Right go crosswise: Left governs the right edge, and Right the left.
struct SafeSides {
    bool Top = true;
    bool Bottom = true;
    bool Left = true;
    bool Right = true;
};

// Fits its object, a child of something that fills the screen, to what notches and round corners leave free.
class SafeArea : public Component {
public:
    explicit SafeArea(SafeSides sides = {}, std::shared_ptr<SafeAreaSimulation> simulation = nullptr)
        : _safe(sides), _simulation(std::move(simulation)) {}

    void Refresh();
    Rect GetSafeArea() const;
    void ApplySafeArea(const Rect& area);

protected:
    void Awake() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    SafeSides _safe;
    std::shared_ptr<SafeAreaSimulation> _simulation;
    Rect _lastSafeArea;
};

}  // namespace brim::frame
