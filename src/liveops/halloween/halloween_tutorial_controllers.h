#pragma once

#include "frame/controllers/controller.h"

namespace brim::frame {
class ILocalStorage;
}

namespace brim::liveops {

class IHalloweenMapTutorialView;
class IHalloweenService;
class IHalloweenTileTutorialView;
class IHalloweenWidgetView;
class IHighlightable;

// Lifts a card and the widget out of a dimmed screen, until a tap or for a few seconds, once on each device.
// One that is cut short comes again.
class HalloweenTutorialController : public frame::ControllerWithUnitResult {
protected:
    HalloweenTutorialController(std::string tutorialStepPrefKey, std::shared_ptr<frame::ILocalStorage> localStorage,
                                std::shared_ptr<IHighlightable> card, std::shared_ptr<IHalloweenWidgetView> widgetView);

    void OnStart() override;

private:
    void OnStop() final;
    bool HandleEvent(const frame::ControllerEvent& event) final;
    Task<> Show();
    void CompleteStep();

    const std::string _tutorialStepPrefKey;
    const std::shared_ptr<frame::ILocalStorage> _localStorage;
    const std::shared_ptr<IHighlightable> _card;
    const std::shared_ptr<IHighlightable> _halloweenWidgetView;
    bool _isShown = false;
};

// States the goal, on the first visit to the Halloween map.
class HalloweenMapTutorialController final : public HalloweenTutorialController {
public:
    HalloweenMapTutorialController(std::shared_ptr<frame::ILocalStorage> localStorage,
                                   std::shared_ptr<IHalloweenService> service,
                                   std::shared_ptr<IHalloweenMapTutorialView> view,
                                   std::shared_ptr<IHalloweenWidgetView> widgetView);

private:
    void OnStart() override;

    const std::shared_ptr<IHalloweenService> _halloweenService;
    const std::shared_ptr<IHalloweenMapTutorialView> _halloweenMapTutorialView;
};

// Comes before the first pumpkin takes off.
class HalloweenTileTutorialController final : public HalloweenTutorialController {
public:
    HalloweenTileTutorialController(std::shared_ptr<frame::ILocalStorage> localStorage,
                                    std::shared_ptr<IHalloweenTileTutorialView> view,
                                    std::shared_ptr<IHalloweenWidgetView> widgetView);
};

}  // namespace brim::liveops
