#pragma once

#include "core/game_feature.h"
#include "engine/gfx/texture.h"
#include "hud/popups/popup_controller.h"

namespace brim::frame {
class ILocalStorage;
}
namespace brim::net {
class GameSession;
}

namespace brim::hud {

class ICrmPopup : public virtual IPopup {
public:
    virtual std::string Descriptions() const = 0;
    virtual void SetDescriptions(const std::string& text) = 0;
    virtual Sprite LogoIcon() const = 0;
    virtual void SetLogoIcon(Sprite icon) = 0;
    virtual void SetAccent(Color accent) = 0;  // The ribbon's colour: the feature's own.
};

// Invites the player to a feature at every opportunity, until the invitation has been accepted once.
// A subclass says when there is something to play, and fills the view.
class BaseCrmPopupController : public hud::PopupController<ICrmPopup>,
                               public frame::IControllerArgsProvider<core::GameFeature> {
public:
    void SetArg(core::GameFeature feature) override { _gameFeature = feature; }

protected:
    BaseCrmPopupController(std::shared_ptr<IAudioManager> audio, std::shared_ptr<ICrmPopup> popup,
                           std::shared_ptr<frame::ILocalStorage> localStorage,
                           std::shared_ptr<net::GameSession> gameSession);

    virtual void SetDescription() {}
    virtual void SetIcon() {}
    virtual bool IsSpecialCondition() const { return false; }

    void OnStart() override;
    void PopupOnSubmitButtonClicked() override;
    std::string PopupCloseSound() const override;

private:
    void InitPopup();
    bool IsFeatureEnabled() const;
    std::string AgreementKey() const;

    const std::shared_ptr<frame::ILocalStorage> _localStorage;
    const std::shared_ptr<net::GameSession> _gameSession;
    core::GameFeature _gameFeature{};
    bool _isShown = false;
};

}  // namespace brim::hud
