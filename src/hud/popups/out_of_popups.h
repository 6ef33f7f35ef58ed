#pragma once

#include "engine/time/date_time.h"
#include "hud/popups/out_of_popup_controllers.h"
#include "hud/popups/popup.h"

namespace brim::hud {
class IBlockBoxView;
class SwitchView;
}  // namespace brim::hud
namespace brim::progress {
class GameManager;
}

namespace brim::hud {

// A popup with a video button, whose caption is the offer or the time until it is back. Whether the button can be
// pressed is decided once for each showing.
class VideoOfferPopup : public BasePopupDecorator, public virtual IVideoOfferPopup {
public:
    void SetLastUnlockedMapID(const std::string& mapId) override { _lastUnlockedMapId = mapId; }

protected:
    explicit VideoOfferPopup(std::shared_ptr<progress::GameManager> gameManager)
        : _gameManager(std::move(gameManager)) {}

    virtual bool IsOfferAvailable() const = 0;
    virtual DateTime NextOfferDate() const = 0;
    virtual std::string OfferText() const = 0;

    // As the popup is shown, and then once a second.
    virtual void Refresh();

    void AddVideoButton(ui::Node& panel);
    void OnEnable() override;
    void Update() override;

    const std::shared_ptr<progress::GameManager> _gameManager;
    std::string _lastUnlockedMapId;

private:
    void OnVideoButtonClicked();

    kit::Button _videoButton;
    kit::Label _rewardRVLabel;
    kit::Label _hint;
    float _secondsSinceRefresh = 0;
};

class OutOfCoinsPopup final : public VideoOfferPopup, public IOutOfCoinsPopup {
public:
    explicit OutOfCoinsPopup(std::shared_ptr<progress::GameManager> gameManager)
        : VideoOfferPopup(std::move(gameManager)) {}

    void SetCoinsRVAmount(float coins) override { _coinsRVAmount = coins; }

private:
    void Build(ui::Node& root) override;
    bool IsOfferAvailable() const override;
    DateTime NextOfferDate() const override;
    std::string OfferText() const override;

    float _coinsRVAmount = 0;
};

// Also shows the top panel's countdown to the next refill, as the counter's caption changes, and the switch for being
// told of it.
class OutOfEnergyPopup final : public VideoOfferPopup, public IOutOfEnergyPopup {
public:
    OutOfEnergyPopup(std::shared_ptr<progress::GameManager> gameManager,
                     std::shared_ptr<const progress::GameResourcesConfig> resourcesConfig,
                     std::shared_ptr<hud::IBlockBoxView> blockBoxView)
        : VideoOfferPopup(std::move(gameManager)),
          _resourcesConfig(std::move(resourcesConfig)),
          _blockBoxView(std::move(blockBoxView)) {}

private:
    void Build(ui::Node& root) override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowRefill(const std::string& countdown);
    bool IsOfferAvailable() const override;
    DateTime NextOfferDate() const override;
    std::string OfferText() const override;

    const std::shared_ptr<const progress::GameResourcesConfig> _resourcesConfig;
    const std::shared_ptr<hud::IBlockBoxView> _blockBoxView;
    std::shared_ptr<hud::SwitchView> _notifyMe;
    kit::Label _timerCaption;
    kit::Label _timerValue;
};

}  // namespace brim::hud
