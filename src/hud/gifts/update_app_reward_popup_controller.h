/*
 * Compares the stored version with the running one and, if the stored one is older and no tutorial
 * is active, credits the coins, saves them together with the new version and opens the popup.
 * Either answer then flies the coins to the counter. The payment comes before the popup, so a stop
 * midway costs only the animation. Until the coins land, _notLanded tells how many of them the
 * counter still hides.
 */
#pragma once

#include "engine/data/shape.h"
#include "frame/controllers/controller.h"
#include "hud/popups/popup_contract.h"
#include "hud/rewardflight/rewards_in_flight.h"

namespace brim::frame {
class ILocalStorage;
}
namespace brim::hud {
class ICoinsView;
}
namespace brim::progress {
class ICoinsModel;
class IGameModel;
class ILocalPlayerProgressDataService;
}  // namespace brim::progress

namespace brim::hud {

class AtoBConfiguration;

// The version of the last run that looked for an update gift.
struct SavedAppVersionData {
    // The key of the entry that is saved together with the coins. It has to match the one under
    // which GetData looks for this type.
    static constexpr std::string_view kTypeName = "SavedAppVersionData";

    std::string SavedAppVersion;

    void Fields(FieldList& fields) { fields("SavedAppVersion", SavedAppVersion); }
};

class IUpdateAppRewardPopup : public virtual IPopup, public virtual IBesierPointable {
public:
    virtual int CoinsParticlesCount() const = 0;
    virtual void SetCoinsAmountValue(std::int64_t coins) = 0;
};

// Gives coins once after each update of the game, though not before the tutorial is over. Otherwise it ends unseen.
class UpdateAppRewardPopupController final : public frame::ControllerWithUnitResult {
public:
    static constexpr std::int64_t RewardAmount = 200;

    UpdateAppRewardPopupController(std::shared_ptr<IUpdateAppRewardPopup> popup,
                                   std::shared_ptr<frame::ILocalStorage> localStorage,
                                   std::shared_ptr<hud::ICoinsView> coinsView,
                                   std::shared_ptr<const AtoBConfiguration> flights,
                                   std::shared_ptr<progress::ICoinsModel> coins,
                                   std::shared_ptr<progress::IGameModel> gameModel,
                                   std::shared_ptr<progress::ILocalPlayerProgressDataService> progress);

protected:
    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;

private:
    // A version that cannot be read is logged and counts as not older: no gift is given, and
    // OnStart stores the running version in its place.
    bool IsOlderThanThisVersion(const std::string& version) const;
    void OnPopupAnswered() { FailOnError(FlyCoins()); }
    Task<> FlyCoins();
    // Lowers the held sum as particles land, by whole-number division. With 200 coins and 10
    // particles, the first landing leaves 9 and holds back 200 - 200 / 9 = 178, the eighth leaves
    // 2 and holds back 100, and the last two hold back nothing.
    void OnCompleteItem();
    void ShowCoins();

    const std::shared_ptr<IUpdateAppRewardPopup> _popup;
    const std::shared_ptr<frame::ILocalStorage> _localStorage;
    const std::shared_ptr<hud::ICoinsView> _coinsView;
    const std::shared_ptr<const AtoBConfiguration> _flights;
    const std::shared_ptr<progress::ICoinsModel> _coins;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<progress::ILocalPlayerProgressDataService> _progress;
    int _reachedParticlesCount = 0;
    // Set from the payment until the flight ends. If OnStop still finds it set, the counter has to
    // be brought up to the full balance.
    std::optional<RewardsInFlight::Hold> _notLanded;
};

}  // namespace brim::hud
