/*
 * Declares the controller of the mission briefing and that of the lesson it runs. The briefing
 * needs its mission id from SetArg before it starts, since Run looks up both cost and reward by
 * it. The lesson ends with a small result object, which the briefing awaits to decide whether to
 * submit itself.
 */
#pragma once

#include "homestead/model/homestead_constants.h"
#include "homestead/tile/mission_popups_contract.h"
#include "hud/popups/popup_controller.h"

namespace brim::frame {
class ILocalStorage;
}

namespace brim::homestead {

// Forward declarations are enough here, because a shared_ptr can hold, move and destroy a pointer
// to an incomplete type.
class IHomesteadAnalyticsService;
class IHomesteadCurrencyModel;
class IHomesteadEconomicModel;
class IHomesteadService;

// The briefing of a mission: what it asks for and what it pays. Takes the mission's id.
class HomesteadMissionPopupController final : public hud::PopupController<IHomesteadMissionPopupView>,
                                              public frame::IControllerArgsProvider<int> {
public:
    HomesteadMissionPopupController(std::shared_ptr<hud::IAudioManager> audio,
                                    std::shared_ptr<IHomesteadAnalyticsService> analytics,
                                    std::shared_ptr<IHomesteadMissionPopupView> popup,
                                    std::shared_ptr<IHomesteadService> homesteadService,
                                    std::shared_ptr<IHomesteadEconomicModel> economy,
                                    std::shared_ptr<IHomesteadCurrencyModel> tokens);

    void SetArg(int missionId) override { _missionId = missionId; }

private:
    std::string TriggeredBy() const override;
    std::string PopupOpenSound() const override { return HomesteadAudioMap::PopupOpen; }
    std::string PopupCloseSound() const override { return HomesteadAudioMap::PopupClose; }
    // Run calls PopupController::OnStart itself as its first step, so this override must not call
    // it as well.
    void OnStart() override { FailOnError(Run()); }

    Task<> Run();
    void ShowMission(double raresNeeded);
    void ReportGoal(double raresNeeded);

    // Kept under its own type for SendHomesteadGoalEvent; the base class gets the same object.
    const std::shared_ptr<IHomesteadAnalyticsService> _homesteadAnalytics;
    const std::shared_ptr<IHomesteadService> _homesteadService;
    const std::shared_ptr<IHomesteadEconomicModel> _economy;
    const std::shared_ptr<IHomesteadCurrencyModel> _tokens;
    // Stays 0 until SetArg is called.
    int _missionId = 0;
};

// IsOpenTile is true when a press ended the lesson, and false when the lesson was skipped.
struct HomesteadMissionPopupTutorialResult : frame::IControllerResult {
    explicit HomesteadMissionPopupTutorialResult(bool isOpenTile) : IsOpenTile(isOpenTile) {}

    bool IsOpenTile;
};

// Points at the briefing's button, once on a device, and takes a press anywhere for a press on it.
class HomesteadMissionPopupTutorialController final
    : public frame::ControllerWithResultBase<HomesteadMissionPopupTutorialResult> {
public:
    HomesteadMissionPopupTutorialController(std::shared_ptr<IHomesteadMissionPopupView> popup,
                                            std::shared_ptr<IHomesteadService> homesteadService,
                                            std::shared_ptr<frame::ILocalStorage> storage)
        : _popup(std::move(popup)), _homesteadService(std::move(homesteadService)), _storage(std::move(storage)) {}

private:
    void OnStart() override;
    void OnStop() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;

    const std::shared_ptr<IHomesteadMissionPopupView> _popup;
    const std::shared_ptr<IHomesteadService> _homesteadService;
    // Holds the flag that the lesson was seen: OnStart reads it and OnStop writes it.
    const std::shared_ptr<frame::ILocalStorage> _storage;
};

}  // namespace brim::homestead
