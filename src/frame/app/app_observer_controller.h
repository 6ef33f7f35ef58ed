#pragma once

#include <vector>

#include "frame/controllers/controller.h"

namespace brim::frame {

class ApplicationEvents;
class IObserver;

struct ApplicationQuttingEvent : ControllerEvent {};

// Runs the application's observers for as long as it runs itself, and tells the tree when the application quits.
class AppObserverController : public ControllerBase {
public:
    AppObserverController(std::vector<std::shared_ptr<IObserver>> observers,
                          std::shared_ptr<ApplicationEvents> appEvents)
        : _observers(std::move(observers)), _appEvents(std::move(appEvents)) {}

protected:
    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;

private:
    void OnApplicationQutting();

    std::vector<std::shared_ptr<IObserver>> _observers;
    std::shared_ptr<ApplicationEvents> _appEvents;
};

}  // namespace brim::frame
