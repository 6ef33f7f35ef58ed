/*
 * Covers the screen with the logo and a loading text, and fades that cover in or out. Show and
 * Hide share one tween, and each kills it before starting its own, so the latest call wins. The
 * logo is built by a free function, apart from the view, and its picture can be prepared ahead of
 * time.
 */
#include "lobby/views/loading_screen_view.h"

#include <fmt/format.h>

#include "engine/kit/kit.h"
#include "engine/resources/resources.h"
#include "engine/text/number_format.h"
#include "engine/ui/canvas.h"
#include "frame/logging/logger.h"

namespace brim::lobby {
namespace {

const auto Log = frame::LogManager::GetLogger("LoadingScreenView");

constexpr auto kEmblem = "art/startup/emblem";
// Shared by AddLogo and PrepareLogo: the picture prepared ahead must have the size that is drawn.
constexpr Vec2 kEmblemSize{560, 560};

}  // namespace

void LoadingScreenView::Build(ui::Node& root) {
    kit::Panel(root, {}, theme::Sky).Stretch();
    AddLogo(root);
    kit::Text(root, LoadingScreenDefaultText, theme::OnColor(theme::Strong, theme::Blue))
        ->Owner()
        .Place(anchor::Bottom, {0, 300});
    root.SetActive(false);
}

void LoadingScreenView::Show(bool animated) {
    Log.Debug(fmt::format("Show loading screen. With animation? - {0}!", ToText(animated)));
    // A fade-out left running would go on to switch off the screen that is being shown.
    _fade.Kill();
    _isShown = true;
    // An overlay that is still there goes on from where it is: the screen behind must not flash through.
    const float alpha = !animated ? 1 : Owner().ActiveSelf() ? Owner().Alpha() : 0;
    Owner().SetAlpha(alpha).SetActive(true);
    if (animated) {
        _fade = tween::FadeTo(Owner(), 1, AnimationTimeInSeconds, ease::Linear);
    }
}

void LoadingScreenView::Hide(bool animated) {
    Log.Debug(fmt::format("Hide loading screen. With animation? - {0}!", ToText(animated)));
    _fade.Kill();
    // Cleared at once, while the object stays active until the fade ends; until then IsShown is
    // false and IsCovering true.
    _isShown = false;
    if (animated && Owner().ActiveSelf()) {
        _fade = tween::FadeTo(Owner(), 0, AnimationTimeInSeconds, ease::Linear).OnComplete([this] {
            Owner().SetActive(false);
        });
    } else {
        Owner().SetActive(false);
    }
}

ui::Node& AddLogo(ui::Node& parent) {
    auto& logo = kit::Column(parent, 0);
    kit::Art(logo, kEmblem, kEmblemSize);
    kit::Text(logo, "Brim Field", theme::OnColor(theme::Huge.Sized(150), theme::Blue));
    return logo.SetAnchoredPosition({0, 140});
}

// The emblem is square: it fills its box, and is drawn at the box's size.
void PrepareLogo() {
    if (const auto emblem = resources::LoadSprite(kEmblem)) {
        emblem->Prepare(kEmblemSize * ui::Canvas::ScaleFactor());
    }
}

}  // namespace brim::lobby
