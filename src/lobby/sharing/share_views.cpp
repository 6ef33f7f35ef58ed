#include "lobby/sharing/share_views.h"

#include "engine/core/console.h"
#include "engine/gfx/bitmap.h"
#include "engine/gfx/scene_renderer.h"
#include "engine/runtime.h"
#include "engine/text/number_format.h"
#include "frame/text/text_adapter.h"
#include "hud/widgets/ui_appearance.h"
#include "platform/device.h"
#include "tiles/views/tile_screen_layout.h"

namespace brim::lobby {

PhotoshootHelper::PhotoshootHelper() : SavesPath(Runtime::Current().DataFolder() / "Icons") {
    // An old picture that cannot be removed is no reason to keep the scene from starting.
    std::error_code ignored;
    std::filesystem::remove_all(SavesPath, ignored);
    std::filesystem::create_directories(SavesPath, ignored);
    std::filesystem::permissions(SavesPath, std::filesystem::perms::owner_all, ignored);
}

std::string PhotoshootHelper::SavePhotoForSharing() {
    const auto path = SavesPath / "share.png";
    CaptureScreen().SavePng(path);
    std::error_code ignored;  // Like all else in the data folder, it is the player's own until it is shared.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ignored);
    console::Log("Saved !");
    return path.string();
}

void ShareButton::Build(ui::Node& root) {
    // Beside the tile, however wide the window; it fades as it slides, since the left edge may be far away.
    _button = kit::BareButton(kit::Portrait(root), "Share", {330, theme::RoundButtonSize});
    _button->Owner().Place(anchor::BottomLeft, {theme::Margin, tiles::layout::kAboveSelector});
    _button->Clicked.Add(this, [this] { Clicked(); });
    _appearance = _button->Owner().Add<hud::UIAppearance>(hud::UIAppearance::Options{
        .OffScreen = {-400, tiles::layout::kAboveSelector}, .MovesRect = true, .UseFade = true});

    auto& face = _button->Face();
    face.Add<ui::Box>(theme::Raised(theme::Blue, theme::RoundButtonSize));
    _iconImage = kit::Icon(face, IconOfPlatform(platform::Device::Current().Platform), 76);
    _iconImage->Owner().Place(anchor::Left, {30, 4});
    auto& caption = face.AddChild("Caption").Stretch({.Left = 104, .Right = 20, .Bottom = 10});
    constexpr auto kStyle = theme::OnColor(theme::Body, theme::Blue);
    _shareLabel = kit::Text(caption, "Share", kStyle);
    _priceText = kit::IconCounter(caption, "coin", kStyle)->Owner().Add<frame::TextAdapter>();
    SetShareReward(0);
}

// Each phone has its own picture for sharing.
std::string_view ShareButton::IconOfPlatform(platform::RuntimePlatform platform) {
    return platform == platform::RuntimePlatform::Android ? "share" : "share_ios";
}

void ShareButton::SetShareReward(std::int64_t coins) {
    _priceText->SetText("+" + FormatNumber(coins, "#,0"));
    _priceText->Owner().Parent()->SetActive(coins > 0);
    _shareLabel->Owner().SetActive(coins <= 0);
}

void ShareButton::Show(bool isActive, bool animated) {
    if (isActive || !animated) {
        Owner().SetActive(isActive);
    }
    _appearance->Show(isActive, animated);
}

}  // namespace brim::lobby
