#pragma once

#include <filesystem>

#include "engine/kit/kit.h"
#include "tiles/sharing/share_contract.h"

namespace brim::frame {
class TextAdapter;
}

namespace brim::hud {
class UIAppearance;
}

namespace brim::platform {
enum class RuntimePlatform;
}

namespace brim::lobby {

// Takes the picture that a share hands on. It is kept until the next scene with a camera like this one starts.
class PhotoshootHelper final : public Object, public tiles::IPhotoshootHelper {
public:
    PhotoshootHelper();

    std::string SavePhotoForSharing() override;

    const std::filesystem::path SavesPath;
};

// Offers to share a finished tile, and shows what that pays.
class ShareButton final : public Component, public tiles::IShareTileButton {
public:
    void SetActive(bool isActive) override { Show(isActive, false); }
    void SetActiveAnimated(bool isActive) override { Show(isActive, true); }
    void SetIsInteractable(bool isInteractable) override { _button->SetInteractable(isInteractable); }
    void SetShareReward(std::int64_t coins) override;

    const Sprite& Icon() const { return _iconImage->Picture; }
    static std::string_view IconOfPlatform(platform::RuntimePlatform platform);

protected:
    void Build(ui::Node& root) override;

private:
    void Show(bool isActive, bool animated);

    kit::Button _button;
    kit::Image _iconImage;
    std::shared_ptr<frame::TextAdapter> _priceText;
    kit::Label _shareLabel;
    std::shared_ptr<hud::UIAppearance> _appearance;
};

}  // namespace brim::lobby
