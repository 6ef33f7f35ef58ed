#pragma once

#include "hud/popups/popup_controller.h"

namespace brim::progress {
class IStarsModel;
}

namespace brim::liveops {

class IStyleMyTileService;
struct SmtProgress;

class IExplanationPopup : public virtual hud::IPopup {
public:
    virtual void SetIsFirstGiftCollected(bool collected) = 0;
    virtual void SetIsSecondGiftCollected(bool collected) = 0;

    // Without a count there is no such gift, and none is shown.
    virtual void SetFirstGiftStarsCount(std::optional<int> stars) = 0;
    virtual void SetSecondGiftStarsCount(std::optional<int> stars) = 0;

    virtual void SetProgress(const SmtProgress& progress) = 0;
    virtual void SetDescription(const std::string& description) = 0;
};

// Explains the way to Style My Tile's next map and the gifts along it. Only for while that feature is active.
// Takes the text that analytics name as its cause.
class ExplanationPopupController final : public hud::PopupController<IExplanationPopup>,
                                         public frame::IControllerArgsProvider<std::string> {
public:
    ExplanationPopupController(std::shared_ptr<hud::IAudioManager> audio,
                               std::shared_ptr<services::IPopupAnalytics> analytics,
                               std::shared_ptr<IExplanationPopup> popup,
                               std::shared_ptr<IStyleMyTileService> styleMyTileService,
                               std::shared_ptr<progress::IStarsModel> starsModel);

    void SetArg(std::string triggeredBy) override { _triggeredBy = std::move(triggeredBy); }

protected:
    std::string TriggeredBy() const override { return _triggeredBy; }
    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;

private:
    void ShowProgress();

    const std::shared_ptr<IStyleMyTileService> _styleMyTileService;
    const std::shared_ptr<progress::IStarsModel> _starsModel;
    std::string _triggeredBy;
};

}  // namespace brim::liveops
