/*
 * Fits a panel to the usable part of the screen by turning a pixel rectangle into anchors.
 * SafeArea polls that rectangle and sets the anchors only when it has changed. In an editor a
 * simulation can supply it instead, from stored fractions of a phone's screen that are scaled to
 * the present one.
 */
#include "frame/scene/safe_area.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "engine/runtime.h"

namespace brim::frame {
namespace {

// As fractions of the screen: portrait, then landscape.
struct NormalArea {
    Vec2 Corner;
    // An extent, not the far corner: GetSafeArea adds Corner to it.
    Vec2 Size;
};

constexpr NormalArea NormalAreasIPhoneX[] = {{{0, 0.04187192f}, {1, 0.9039409f}},
                                             {{0.054187194f, 0.056f}, {0.89162564f, 0.944f}}};
constexpr NormalArea NormalAreasIPhoneXsMax[] = {{{0, 0.03794643f}, {1, 0.9129464f}},
                                                 {{0.04910714f, 0.050724637f}, {0.90178573f, 0.9492754f}}};

}  // namespace

Rect SafeAreaSimulationData::GetSafeArea() const {
    if (!kIsEditor || Sim == SimDevice::None) {
        return screen::SafeArea();
    }
    const Vec2 size = screen::Size();
    // A square screen counts as landscape.
    const auto& area =
        (Sim == SimDevice::iPhoneX ? NormalAreasIPhoneX : NormalAreasIPhoneXsMax)[size.y > size.x ? 0 : 1];
    // For iPhoneX on a 1000 by 2000 screen, y runs from about 84 to about 1892.
    return {area.Corner * size, (area.Corner + area.Size) * size};
}

void SafeAreaSimulation::ToggleSafeArea() {
    auto& sim = _safeAreaSim.Sim;
    // Wraps round after the last device: (2 + 1) % 3 is 0, which is None. This needs enum values
    // that count up from 0 without gaps.
    sim = static_cast<SimDevice>((static_cast<std::size_t>(sim) + 1) % EntriesOf<SimDevice>().size());
    console::Log(fmt::format("Switched to sim device {0} with debug key '{1}'", NameOf(sim), Key));
}

void SafeAreaSimulation::Awake() {
    if (!kIsEditor) {
        Destroy();
    }
}

void SafeAreaSimulation::Update() {
    // Typed letters are raised to upper case, so Key has to be given in upper case to match.
    if (std::ranges::any_of(input::TypedText(), [this](unsigned char typed) { return std::toupper(typed) == Key; })) {
        ToggleSafeArea();
    }
}

void SafeArea::Refresh() {
    if (const auto area = GetSafeArea(); area != _lastSafeArea) {
        ApplySafeArea(area);
    }
}

Rect SafeArea::GetSafeArea() const {
    return kIsEditor && _simulation ? _simulation->GetSafeArea() : screen::SafeArea();
}

void SafeArea::ApplySafeArea(const Rect& area) {
    _lastSafeArea = area;
    const Vec2 size = screen::Size();
    const Vec2 min{_safe.Right ? area.Min.x : 0, _safe.Bottom ? area.Min.y : 0};
    const Vec2 max{_safe.Left ? area.Max.x : size.x, _safe.Top ? area.Max.y : size.y};
    Owner().SetAnchors(min / size, max / size);
}

}  // namespace brim::frame
