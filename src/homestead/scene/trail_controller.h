/*
 * Declares the trail screen and the result it completes with. Its argument, the result of the
 * previous tile screen, decides both how missions are first drawn and which opening sequence runs.
 * After that, the result comes from the back button, as plain defaults, or from a tap whose
 * navigation succeeded. Several coroutines share the controller's fields, and _isNavigating keeps
 * two of them from navigating at once.
 */
#pragma once

#include "frame/controllers/controller.h"
#include "homestead/model/homestead_models_contract.h"
#include "homestead/scene/trail_contract.h"
#include "homestead/service/homestead_service_contract.h"
#include "homestead/tile/tile_screen_contract.h"
#include "hud/audio/audio_manager.h"
#include "lobby/tutorial/screen_blocker_contract.h"

namespace brim::homestead {

struct HomesteadTrailControllerResult : frame::IControllerResult {
    int MissionId = -1;
    bool IsCompleted = false;
    TrailTileStatus ScreenType = TrailTileStatus::Idle;
    bool NeedToOpenMission = false;  // Otherwise the player leaves the mode.
};

// The mode's main screen, given the result of the tile screen before it. It first plays out a mission that was just
// finished and pays any chest that is due; only then can a tile be chosen.
class HomesteadTrailController final : public frame::ControllerWithResultBase<HomesteadTrailControllerResult>,
                                       public frame::IControllerArgsProvider<HomesteadTileViewResult> {
public:
    // Pause, with the screen blocked, between showing the trail and playing the completion of the
    // finished mission.
    static constexpr auto WAIT_FOR_UNLOCK_NEXT_MISSION = TimeSpan::FromMilliseconds(1000);

    HomesteadTrailController(std::shared_ptr<IHomesteadTrailView> view,
                             std::shared_ptr<IHomesteadTrailBottomPanel> bottomPanel,
                             std::shared_ptr<IHomesteadService> service, std::shared_ptr<IHomesteadModel> missions,
                             std::shared_ptr<hud::IAudioManager> audio,
                             std::shared_ptr<lobby::IScreenBlocker> screenBlocker)
        : _view(std::move(view)),
          _bottomPanel(std::move(bottomPanel)),
          _service(std::move(service)),
          _missions(std::move(missions)),
          _audio(std::move(audio)),
          _screenBlocker(std::move(screenBlocker)) {}

    // Has to come before the start, because Run hands _lastScreen to the view model and branches
    // on it.
    void SetArg(HomesteadTileViewResult lastScreen) override { _lastScreen = lastScreen; }

private:
    void OnStart() override { FailOnError(Run()); }
    void OnStop() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;

    Task<> Run();
    void ShowTrailScreen();
    std::vector<HomesteadMissionData> GetMissionsViewModel() const;
    void AddControllers();
    void StartBackgroundMusic() { _audio->PlayMusic(HomesteadAudioMap::Background); }
    // Defined in the source file, so it can be instantiated only there.
    template <class T>
    Task<> AddTutorialController();

    Task<> OpenNextMission();
    Task<> RestoreChestPopup();
    std::optional<HomesteadChestRewardData> UnopenedChestOf(int missionId) const;
    // The chest is passed by value because the coroutine reads it again after its popup has
    // closed, when a reference might no longer be valid.
    Task<> ShowChestRewardPopup(HomesteadChestRewardData chest);
    Task<> BlockScreenDuring(Task<> wait);

    Task<> OnTileClicked(HomesteadTrailTileDto tile);
    bool IsShouldShowTooltip(const HomesteadTrailTileDto& tile) const;
    void HideEnabledToolTips();

    const std::shared_ptr<IHomesteadTrailView> _view;
    const std::shared_ptr<IHomesteadTrailBottomPanel> _bottomPanel;
    const std::shared_ptr<IHomesteadService> _service;
    const std::shared_ptr<IHomesteadModel> _missions;
    const std::shared_ptr<hud::IAudioManager> _audio;
    const std::shared_ptr<lobby::IScreenBlocker> _screenBlocker;
    HomesteadTileViewResult _lastScreen;
    // True from the moment a tap is accepted for navigation until its strategy has ended, popups
    // included; taps that arrive meanwhile are dropped.
    bool _isNavigating = false;
};

}  // namespace brim::homestead
